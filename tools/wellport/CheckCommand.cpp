// wellport check: loads each file, answering every question Yes, and lists
// every message box and error-log entry that the load raised.
#include "Commands.h"
#include "InputOrder.h"
#include "JobsOption.h"
#include "LoadWell.h"
#include "StandardInput.h"
#include "ToolError.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct CheckOptions {
    std::vector<std::string> files;
    DepthIndexChoice index = DepthIndexChoice::FromData;
    unsigned jobs = 1;
};

// What checking one file printed.
struct CheckResult {
    std::string text;
    bool clean = false;
};

const char* KindLabel(LoadMessages::Event::Kind kind) {
    switch (kind) {
        case LoadMessages::Event::Notice: return "header";
        case LoadMessages::Event::Question: return "question";
        case LoadMessages::Event::LogEntry: return "log";
    }
    return "";
}

// The file's findings and its last line, and whether it is clean.
CheckResult CheckFile(const std::string& path, DepthIndexChoice index) {
    LoadMessages messages(InputName(path), QuestionPolicy::Continue, LoadMessages::Echo::Quiet);
    std::string failure;
    try {
        LoadWell(path, messages, index);
    } catch (const ToolError& error) {
        failure = error.what();
    }
    std::ostringstream out;
    for (const auto& event : messages.Events()) {
        out << path << ": " << KindLabel(event.kind) << ": " << event.text << '\n';
    }
    const std::size_t problems = messages.Events().size() + (failure.empty() ? 0 : 1);
    if (!failure.empty()) out << path << ": error: " << failure << '\n';
    if (problems == 0) {
        out << path << ": clean\n";
    } else {
        out << path << ": not clean (" << problems << (problems == 1 ? " problem" : " problems") << ")\n";
    }
    return {out.str(), problems == 0};
}

int RunCheck(const CheckOptions& options) {
    bool clean = true;
    // Standard input is read by one load at a time.
    const bool sequential = std::any_of(options.files.begin(), options.files.end(), IsStandardInput);
    RunInInputOrder(
        options.files.size(), sequential ? 1u : options.jobs, [&](std::size_t i) { return CheckFile(options.files[i], options.index); },
        [&](std::size_t, const CheckResult& result) {
            std::cout << result.text << std::flush;
            clean = result.clean && clean;
        });
    return clean ? kExitSuccess : kExitFileError;
}

}  // namespace

Command AddCheckCommand(CLI::App& application) {
    auto options = std::make_shared<CheckOptions>();
    CLI::App* command = application.add_subcommand(
        "check",
        "Load each file, answering every question Yes, and print every message and error-log entry of the load; "
        "the last line for each file says whether it is clean. Exit code 1 when any file is not clean");
    command->add_option("FILE", options->files, "LAS, LBS or column-text files")->required();
    AddDepthIndexOption(*command, options->index);
    AddJobsOption(*command, options->jobs);
    return {command, [options] { return RunCheck(*options); }};
}
