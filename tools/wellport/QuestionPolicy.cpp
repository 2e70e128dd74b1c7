// The --on-bad-sample option and its default.
#include "QuestionPolicy.h"
#include "ParseErrors.h"
#include "StandardInput.h"
#include "ToolError.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

// The terminal, when the answers are read from it rather than from standard input.
std::unique_ptr<std::ifstream> g_terminal;

}  // namespace

QuestionPolicy DefaultQuestionPolicy() { return ::isatty(STDIN_FILENO) ? QuestionPolicy::Ask : QuestionPolicy::Stop; }

void AddQuestionPolicyOption(CLI::App& command, QuestionPolicy& policy) {
    // Set before the option is registered, so policy holds the default when the command line
    // leaves the option out; whatever the caller had stored there is overwritten.
    policy = DefaultQuestionPolicy();
    const std::map<std::string, QuestionPolicy> names{
        {"ask", QuestionPolicy::Ask}, {"continue", QuestionPolicy::Continue}, {"stop", QuestionPolicy::Stop}};
    command
        .add_option("--on-bad-sample", policy,
                    "Answer to a load's questions about bad samples: ask (the question is shown with [y/N] "
                    "and answered on standard input, or on the terminal when the data are read from standard "
                    "input), continue (accept and go on) or stop (end the load). "
                    "Default: ask when standard input is a terminal, stop otherwise")
        ->transform(ChoiceOf(names))
        ->option_text("ask|continue|stop");
}

void PrepareAnswers(QuestionPolicy policy, const std::vector<std::string>& inputs) {
    // Without "-" among the inputs, or with a policy other than Ask, g_terminal stays unset and
    // AnswerStream falls back to std::cin.
    if (policy != QuestionPolicy::Ask || std::none_of(inputs.begin(), inputs.end(), IsStandardInput)) return;
    auto terminal = std::make_unique<std::ifstream>("/dev/tty");
    if (!terminal->is_open()) {
        throw UsageError(
            "--on-bad-sample ask: the data are read from standard input and there is no terminal to answer on; "
            "give --on-bad-sample continue or stop");
    }
    // Stored only once the open has succeeded, so a throw above leaves g_terminal as it was.
    g_terminal = std::move(terminal);
}

// Call this after PrepareAnswers: a reference taken earlier would still be to std::cin, or to a
// terminal stream that has since been replaced and destroyed.
std::istream& AnswerStream() { return g_terminal ? *g_terminal : std::cin; }

// With data piped in as "-", isatty is false, yet an open g_terminal still makes this true.
bool AnswersFromTerminal() { return g_terminal || ::isatty(STDIN_FILENO); }
