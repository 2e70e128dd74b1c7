// LoadChannels: while it lives, the message boxes and error-log entries that
// a load on this thread raises are recorded in order, and its questions about
// bad samples are answered by the given answerer. The handlers are the
// thread's own, so loads on other threads keep their own messages and answers.
#pragma once

#include <wellport/platform/MessageBox.h>
#include <wellport/quillan/ErrLog.h>
#include <wellport/readers/TavReaderLXS.h>

#include <functional>
#include <string>
#include <vector>

struct LoadEvent {
    enum class Kind {
        Notice,    // the reader's kMalformedFileBox: it found the file malformed
        Question,  // its kContinueQuestionBox about a bad sample
        LogEntry,  // an error-log entry: a data problem
    };
    Kind kind;
    std::string text;
    bool accepted;  // a question answered Yes
};

// Answers a question: true to go on past the sample, false to stop the load.
using QuestionAnswerer = std::function<bool(const std::string& question)>;

class LoadChannels {
public:
    explicit LoadChannels(QuestionAnswerer answerer);
    ~LoadChannels();
    LoadChannels(const LoadChannels&) = delete;
    LoadChannels& operator=(const LoadChannels&) = delete;

    const std::vector<LoadEvent>& Events() const { return m_events; }
    // The first question answered No, which ended the load; null when none was.
    const LoadEvent* Declined() const;
    // The first notice, or null.
    const LoadEvent* FirstNotice() const;

private:
    int OnMessageBox(const char* text, unsigned int type);
    void OnLogEntry(const char* message);

    QuestionAnswerer m_answerer;
    std::vector<LoadEvent> m_events;
    MessageBoxHandler m_previousBoxHandler;
    ErrLogHandler m_previousLogHandler;
};
