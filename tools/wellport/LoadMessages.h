// LoadMessages: while it lives, the message boxes, error-log entries and load
// events that a load on this thread raises are recorded (LoadChannels), its
// questions answered by a question policy, and its messages (unless quiet)
// printed to standard error as "wellport: FILE: message", or kept to be
// printed later. Its handlers are the thread's own, so loads on other threads
// keep theirs.
#pragma once

#include "LoadChannels.h"
#include "QuestionPolicy.h"

#include <string>
#include <vector>

class LoadMessages {
public:
    // Kept: the lines that StandardError would print are kept in Echoed(),
    // for a batch that prints each file's lines in input order.
    enum class Echo { StandardError, Kept, Quiet };

    using Event = LoadEvent;

    LoadMessages(std::string file, QuestionPolicy policy, Echo echo = Echo::StandardError);
    LoadMessages(const LoadMessages&) = delete;
    LoadMessages& operator=(const LoadMessages&) = delete;

    const std::string& File() const { return m_file; }
    QuestionPolicy Policy() const { return m_policy; }
    const std::vector<Event>& Events() const { return m_channels.Events(); }
    const std::string& Echoed() const { return m_echoed; }
    // The header reader reported the file malformed or not read (its
    // malformed-file or unsupported-file box).
    bool Malformed() const { return m_channels.FirstNotice() != nullptr; }
    // A question was answered No, which ends the load.
    bool Declined() const { return m_channels.Declined() != nullptr; }

private:
    bool Answer(const std::string& question);
    void EchoLine(const std::string& message);

    std::string m_file;
    QuestionPolicy m_policy;
    Echo m_echo;
    std::string m_echoed;
    // Last, so that its handlers, which call the members above, go first.
    LoadChannels m_channels;
};
