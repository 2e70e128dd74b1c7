// How a load answers the readers' questions about bad samples, shared by
// every command that loads files (--on-bad-sample ask|continue|stop).
#pragma once

#include <istream>
#include <string>
#include <vector>

namespace CLI {
class App;
}

enum class QuestionPolicy {
    Ask,       // show the question on standard error and read the answer from standard input
    Continue,  // answer Yes, noting the question on standard error
    Stop,      // answer No, noting the question on standard error; the load ends
};

// Ask when standard input is a terminal, Stop otherwise, so that a script
// never hangs and never accepts bad data silently.
QuestionPolicy DefaultQuestionPolicy();

// Adds --on-bad-sample to a command, storing its choice in policy.
void AddQuestionPolicyOption(CLI::App& command, QuestionPolicy& policy);

// Where the answers of Ask come from, for the inputs of a command: standard
// input, or, when one of the inputs is standard input (whose bytes are the
// data), the terminal (/dev/tty). Raises UsageError before anything is read
// when the answers would come from the terminal and there is none. Called
// once by each command that loads with policy, before its first load.
void PrepareAnswers(QuestionPolicy policy, const std::vector<std::string>& inputs);

// The stream that Ask reads its answers from, and whether it is a terminal
// (which echoes the answer itself).
std::istream& AnswerStream();
bool AnswersFromTerminal();
