// How a load answers the readers' questions about bad samples, shared by
// every command that loads files (--on-bad-sample ask|continue|stop).
#pragma once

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
