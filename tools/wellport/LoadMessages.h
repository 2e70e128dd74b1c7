// LoadMessages: while it lives, the message boxes and error-log entries that
// a load on this thread raises are answered by a question policy, recorded,
// and (unless quiet) printed to standard error as "wellport: FILE: message",
// or kept to be printed later. Its handlers are the thread's own, so loads on
// other threads keep theirs.
#pragma once

#include "QuestionPolicy.h"

#include <wellport/platform/MessageBox.h>
#include <wellport/quillan/ErrLog.h>
#include <wellport/readers/TavReaderLXS.h>

#include <string>
#include <vector>

class LoadMessages {
public:
    // Kept: the lines that StandardError would print are kept in Echoed(),
    // for a batch that prints each file's lines in input order.
    enum class Echo { StandardError, Kept, Quiet };

    struct Event {
        enum Kind { Notice, Question, LogEntry };
        Kind kind;
        std::string text;
        bool accepted;  // a question answered Yes
    };

    LoadMessages(std::string file, QuestionPolicy policy, Echo echo = Echo::StandardError);
    ~LoadMessages();
    LoadMessages(const LoadMessages&) = delete;
    LoadMessages& operator=(const LoadMessages&) = delete;

    const std::string& File() const { return m_file; }
    QuestionPolicy Policy() const { return m_policy; }
    const std::vector<Event>& Events() const { return m_events; }
    const std::string& Echoed() const { return m_echoed; }
    // The header reader reported the file malformed (its kMalformedFileBox).
    bool Malformed() const;
    // A question was answered No, which ends the load.
    bool Declined() const;

private:
    int OnMessageBox(const char* text, unsigned int type);
    void OnLogEntry(const char* message);
    bool Answer(const std::string& question);
    void EchoLine(const std::string& message);

    std::string m_file;
    QuestionPolicy m_policy;
    Echo m_echo;
    std::vector<Event> m_events;
    std::string m_echoed;
    MessageBoxHandler m_previousBoxHandler;
    ErrLogHandler m_previousLogHandler;
};
