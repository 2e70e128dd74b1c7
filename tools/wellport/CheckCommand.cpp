// wellport check: loads each file, answering every question Yes, and lists
// every message box and error-log entry that the load raised.
#include "Commands.h"
#include "LoadWell.h"
#include "StandardInput.h"
#include "ToolError.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

struct CheckOptions {
    std::vector<std::string> files;
    DepthIndexChoice index = DepthIndexChoice::FromData;
};

const char* KindLabel(LoadMessages::Event::Kind kind) {
    switch (kind) {
        case LoadMessages::Event::Notice: return "header";
        case LoadMessages::Event::Question: return "question";
        case LoadMessages::Event::LogEntry: return "log";
    }
    return "";
}

// Prints the file's findings and its last line; returns whether it is clean.
bool CheckFile(const std::string& path, DepthIndexChoice index) {
    LoadMessages messages(InputName(path), QuestionPolicy::Continue, LoadMessages::Echo::Quiet);
    std::string failure;
    try {
        LoadWell(path, messages, index);
    } catch (const ToolError& error) {
        failure = error.what();
    }
    for (const auto& event : messages.Events()) {
        std::cout << path << ": " << KindLabel(event.kind) << ": " << event.text << '\n';
    }
    const std::size_t problems = messages.Events().size() + (failure.empty() ? 0 : 1);
    if (!failure.empty()) std::cout << path << ": error: " << failure << '\n';
    if (problems == 0) {
        std::cout << path << ": clean\n";
    } else {
        std::cout << path << ": not clean (" << problems << (problems == 1 ? " problem" : " problems") << ")\n";
    }
    return problems == 0;
}

int RunCheck(const CheckOptions& options) {
    bool clean = true;
    for (const std::string& path : options.files) clean = CheckFile(path, options.index) && clean;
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
    return {command, [options] { return RunCheck(*options); }};
}
