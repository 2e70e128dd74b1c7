// The --on-bad-sample option and its default.
#include "QuestionPolicy.h"
#include "ParseErrors.h"

#include <CLI/CLI.hpp>

#include <map>
#include <string>
#include <unistd.h>

// Works out how a load's questions about bad samples are answered, taking the default from whether
// standard input is a terminal when it is called.
QuestionPolicy DefaultQuestionPolicy() { return ::isatty(STDIN_FILENO) ? QuestionPolicy::Ask : QuestionPolicy::Stop; }

void AddQuestionPolicyOption(CLI::App& command, QuestionPolicy& policy) {
    // Set before parsing, so a command run without the option still has a policy; a value the
    // caller stored earlier is lost.
    policy = DefaultQuestionPolicy();
    const std::map<std::string, QuestionPolicy> names{
        {"ask", QuestionPolicy::Ask}, {"continue", QuestionPolicy::Continue}, {"stop", QuestionPolicy::Stop}};
    command
        .add_option("--on-bad-sample", policy,
                    "Answer to a load's questions about bad samples: ask (the question is shown with [y/N] "
                    "and answered on standard input), continue (accept and go on) or stop (end the load). "
                    "Default: ask when standard input is a terminal, stop otherwise")
        ->transform(ChoiceOf(names))
        ->option_text("ask|continue|stop");
}
