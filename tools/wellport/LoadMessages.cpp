// The tool's message-box and error-log handlers for one file's load.
#include "LoadMessages.h"
#include "ToolError.h"

#include <algorithm>
#include <iostream>
#include <unistd.h>

// Catches what the readers say during a load by installing message-box and log handlers for the
// object's lifetime. Each message becomes an event, which Malformed and Declined later search, and
// is echoed as m_echo directs. A continue question is answered by Answer from the policy or from
// standard input. The handlers capture this, so the object must stay where it is until its
// destructor puts the previous ones back.
LoadMessages::LoadMessages(std::string file, QuestionPolicy policy, Echo echo)
    : m_file(std::move(file)), m_policy(policy), m_echo(echo) {
    m_previousBoxHandler = AfxSetThreadMessageBoxHandler(
        [this](const char* text, const char*, unsigned int type) { return OnMessageBox(text, type); });
    m_previousLogHandler =
        TavSSetThreadErrLogHandler([this](const char*, const char* message) { OnLogEntry(message); });
}

LoadMessages::~LoadMessages() {
    AfxSetThreadMessageBoxHandler(m_previousBoxHandler);
    TavSSetThreadErrLogHandler(m_previousLogHandler);
}

bool LoadMessages::Malformed() const {
    return std::any_of(m_events.begin(), m_events.end(), [](const Event& e) { return e.kind == Event::Notice; });
}

bool LoadMessages::Declined() const {
    // An accepted question does not count; one refusal among several is enough.
    return std::any_of(m_events.begin(), m_events.end(),
                       [](const Event& e) { return e.kind == Event::Question && !e.accepted; });
}

int LoadMessages::OnMessageBox(const char* text, unsigned int type) {
    // Besides the continue question a reader raises only its malformed-file box.
    if (type != TavReaderLXS::kContinueQuestionBox) {
        m_events.push_back({Event::Notice, text, false});
        EchoLine(text);
        return IDOK;
    }
    // Answered before the event is stored, because the event records the reply; Answer does its
    // own echoing.
    const bool yes = Answer(text);
    m_events.push_back({Event::Question, text, yes});
    return yes ? IDYES : IDNO;
}

void LoadMessages::OnLogEntry(const char* message) {
    m_events.push_back({Event::LogEntry, message, false});
    EchoLine(message);
}

void LoadMessages::EchoLine(const std::string& message) {
    if (m_echo == Echo::StandardError) ReportProblem(m_file, message);
    // Collects the lines in m_echoed instead of printing them.
    if (m_echo == Echo::Kept) m_echoed += ProblemLine(m_file, message);
}

bool LoadMessages::Answer(const std::string& question) {
    switch (m_policy) {
        case QuestionPolicy::Continue:
            EchoLine(question + " yes (--on-bad-sample continue)");
            return true;
        case QuestionPolicy::Stop:
            EchoLine(question + " no (--on-bad-sample stop)");
            return false;
        case QuestionPolicy::Ask: break;
    }
    // Asking bypasses m_echo: the prompt goes to standard error even when echoes are kept.
    std::cerr << "wellport: " << m_file << ": " << question << " [y/N] " << std::flush;
    std::string answer;
    const bool read = static_cast<bool>(std::getline(std::cin, answer));
    // A terminal echoes the answer; an answer from a pipe is shown here, so
    // that the question keeps a line of its own.
    if (!::isatty(STDIN_FILENO) || !read) std::cerr << answer << '\n';
    // End of input counts as no, so a run without anyone to answer does not continue past a bad
    // sample.
    if (!read) return false;
    // Only the first character after blanks matters: "  Yes" accepts, while an empty line or "ok"
    // declines.
    const auto first = answer.find_first_not_of(" \t");
    return first != std::string::npos && (answer[first] == 'y' || answer[first] == 'Y');
}
