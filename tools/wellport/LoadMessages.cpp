// The tool's answers to the questions of one file's load, and its echo of
// the load's messages.
#include "LoadMessages.h"
#include "QuestionPolicy.h"
#include "ToolError.h"

#include <iostream>
#include <unistd.h>

LoadMessages::LoadMessages(std::string file, QuestionPolicy policy, Echo echo)
    : m_file(std::move(file)),
      m_policy(policy),
      m_echo(echo),
      m_channels([this](const std::string& question) { return Answer(question); },
                 [this](const std::string& text) { EchoLine(text); }) {}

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
    std::cerr << "wellport: " << m_file << ": " << question << " [y/N] " << std::flush;
    std::string answer;
    const bool read = static_cast<bool>(std::getline(AnswerStream(), answer));
    // A terminal echoes the answer; an answer from a pipe is shown here, so
    // that the question keeps a line of its own.
    if (!AnswersFromTerminal() || !read) std::cerr << answer << '\n';
    if (!read) return false;
    const auto first = answer.find_first_not_of(" \t");
    return first != std::string::npos && (answer[first] == 'y' || answer[first] == 'Y');
}
