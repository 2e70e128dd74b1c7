// LoadChannels: while it lives, the message boxes, error-log entries and load
// events that a load on this thread raises are recorded in order, each box or
// entry with the facts of the event that follows it, and the questions about
// bad samples are answered by the given answerer. The handlers are the
// thread's own, so loads on other threads keep their own messages and
// answers. The tool and the Python module record their loads with it.
#pragma once

#include <wellport/platform/MessageBox.h>
#include <wellport/quillan/ErrLog.h>
#include <wellport/readers/LoadEvent.h>
#include <wellport/readers/TavReaderLXS.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct LoadEvent {
    enum Kind {
        Notice,    // the reader's malformed-file or unsupported-file box
        Question,  // its continue question about a bad sample
        LogEntry,  // an error-log entry: a data problem
    };
    LoadEvent(Kind told, std::string message, bool yes = false)
        : kind(told), text(std::move(message)), accepted(yes) {}

    Kind kind;
    std::string text;
    bool accepted = false;  // a question answered Yes
    // The library's event of the box or the entry, with the problem's facts;
    // none for an entry that came without one (the column-text importer's).
    std::optional<TavLoadEvent::Kind> problem;
    int line = 0;          // the file's line, from 1; 0 when none
    std::string depth;     // the depth as written; empty when none
    int expected = -1;     // the values a sample should have; -1 when not counted
    int found = -1;        // the values it has, or how many samples; -1 when not counted

    // The problem's stable name: its event kind's ("too_few_values"), else
    // "notice", "question" or "log".
    std::string ProblemName() const;
    // The depth as a number, when it is one.
    std::optional<double> DepthValue() const;
    // A notice of a kind of file or a version that is not read.
    bool Unsupported() const { return problem && TavLoadEventIsUnsupported(*problem); }
};

// Answers a question: true to go on past the sample, false to stop the load.
using QuestionAnswerer = std::function<bool(const std::string& question)>;
// Hears each notice and log entry as it is recorded.
using TellingListener = std::function<void(const std::string& text)>;

class LoadChannels {
public:
    explicit LoadChannels(QuestionAnswerer answerer, TellingListener listener = {});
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
    void OnLoadEvent(const TavLoadEvent& event);

    QuestionAnswerer m_answerer;
    TellingListener m_listener;
    std::vector<LoadEvent> m_events;
    MessageBoxHandler m_previousBoxHandler;
    ErrLogHandler m_previousLogHandler;
    LoadEventHandler m_previousEventHandler;
};
