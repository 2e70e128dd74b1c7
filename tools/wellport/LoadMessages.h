// LoadMessages: while it lives, the message boxes and error-log entries that
// a load raises are answered by a question policy, recorded, and (unless
// quiet) printed to standard error as "wellport: FILE: message".
#pragma once

#include "QuestionPolicy.h"

#include <wellport/platform/MessageBox.h>
#include <wellport/quillan/ErrLog.h>

#include <string>
#include <vector>

class LoadMessages {
public:
    enum class Echo { StandardError, Quiet };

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
    // The header reader reported the file malformed (a box with an OK button).
    bool Malformed() const;
    // A question was answered No, which ends the load.
    bool Declined() const;

private:
    int OnMessageBox(const char* text, unsigned int type);
    void OnLogEntry(const char* message);
    bool Answer(const std::string& question);

    std::string m_file;
    QuestionPolicy m_policy;
    Echo m_echo;
    std::vector<Event> m_events;
    MessageBoxHandler m_previousBoxHandler;
    ErrLogHandler m_previousLogHandler;
};
