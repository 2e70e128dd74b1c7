// wellport check: loads each file, answering every question Yes, and lists
// every message box and error-log entry that the load raised.
#include "BatchProgress.h"
#include "Commands.h"
#include "TerminalText.h"
#include "TextDecoding.h"
#include "DisplayName.h"
#include "FolderInputs.h"
#include "InputOrder.h"
#include "JobsOption.h"
#include "LoadWell.h"
#include "ParseErrors.h"
#include "StandardInput.h"
#include "ToolError.h"
#include "WellJson.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

struct CheckOptions {
    std::vector<std::string> files;
    DepthIndexChoice index = DepthIndexChoice::FromData;
    unsigned jobs = 1;
    bool json = false;
    bool formatJson = false;  // --format json, the other spelling of --json
    bool recursive = false;
};

const char* KindLabel(LoadMessages::Event::Kind kind) {
    switch (kind) {
        case LoadMessages::Event::Notice: return "header";
        case LoadMessages::Event::Question: return "question";
        case LoadMessages::Event::LogEntry: return "log";
    }
    return "";
}

// One message of a load, or why the load failed (label "error", no event).
struct Problem {
    std::string label;
    LoadMessages::Event event;
};

// What loading one file raised: the load's messages and, when the load
// failed, why.
struct Findings {
    std::string file;
    std::vector<Problem> problems;
    bool Clean() const { return problems.empty(); }
    // The file could not be read or loaded at all.
    bool Failed() const {
        return std::any_of(problems.begin(), problems.end(), [](const Problem& p) { return p.label == "error"; });
    }
};

Findings CheckFile(const std::string& path, DepthIndexChoice index, int loadThreads) {
    Findings findings{InputName(path), {}};
    LoadMessages messages(findings.file, QuestionPolicy::Continue, LoadMessages::Echo::Quiet);
    std::string failure;
    try {
        LoadWell(path, messages, index, false, loadThreads);
    } catch (const ToolError& error) {
        failure = error.what();
    }
    for (const auto& event : messages.Events()) findings.problems.push_back({KindLabel(event.kind), event});
    if (!failure.empty()) findings.problems.push_back({"error", {LoadMessages::Event::LogEntry, failure}});
    return findings;
}

// The file's findings, one line each, and its last line.
std::string FindingsText(const Findings& findings) {
    std::string text;
    // File names and messages quote file text, shown with visible escapes.
    const std::string name = DisplayName(findings.file);
    for (const Problem& problem : findings.problems) {
        text += name + ": " + problem.label + ": " +
                VisibleText(DisplayText(WithoutLeadingName(problem.event.text, findings.file))) + '\n';
    }
    const std::size_t count = findings.problems.size();
    if (count == 0) return text + name + ": clean\n";
    return text + name + ": not clean (" + std::to_string(count) + (count == 1 ? " problem" : " problems") +
           ")\n";
}

// A count, a line or a depth that is not known is null.
nlohmann::ordered_json KnownOrNull(int value, int unknown) {
    return value == unknown ? nlohmann::ordered_json() : nlohmann::ordered_json(value);
}

// {"kind", "channel", "line", "depth", "expected", "found", "text"}: kind the
// problem's name ("too_few_values"; "error" for a failed load), channel how
// the load told it ("header", "question", "log" or "error").
nlohmann::ordered_json ProblemJson(const Problem& problem) {
    const LoadMessages::Event& event = problem.event;
    const std::optional<double> depth = event.DepthValue();
    return {{"kind", problem.label == "error" ? std::string("error") : event.ProblemName()},
            {"channel", problem.label},
            {"line", KnownOrNull(event.line, 0)},
            {"depth", depth ? nlohmann::ordered_json(*depth) : nlohmann::ordered_json()},
            {"expected", KnownOrNull(event.expected, -1)},
            {"found", KnownOrNull(event.found, -1)},
            {"text", event.text}};
}

// {"file", "clean", "problems": [problem, ...]}
nlohmann::ordered_json FindingsJson(const Findings& findings) {
    auto problems = nlohmann::ordered_json::array();
    for (const Problem& problem : findings.problems) problems.push_back(ProblemJson(problem));
    return {{"file", findings.file}, {"clean", findings.Clean()}, {"problems", problems}};
}

int RunCheck(const CheckOptions& options) {
    const std::vector<std::string> files = InputPaths(ExpandInputs(options.files, options.recursive));
    if (files.empty()) throw UsageError("check: the folders given hold no LAS, LBS or column-text files");
    std::size_t cleanFiles = 0;
    std::size_t failedFiles = 0;
    auto documents = nlohmann::ordered_json::array();
    // Standard input is read by one load at a time.
    const bool sequential = std::any_of(files.begin(), files.end(), IsStandardInput);
    BatchProgress progress(options.json ? 0 : files.size());
    progress.Show(0, files[0]);
    RunInInputOrder(
        files.size(), sequential ? 1u : BatchJobs(options.jobs),
        [&](std::size_t i) { return CheckFile(files[i], options.index, LoadThreadsOf(options.jobs, files.size())); },
        [&](std::size_t i, const Findings& findings) {
            if (findings.Clean()) ++cleanFiles;
            if (findings.Failed()) ++failedFiles;
            if (options.json) {
                documents.push_back(FindingsJson(findings));
                return;
            }
            progress.Clear();
            std::cout << FindingsText(findings) << std::flush;
            if (i + 1 < files.size()) progress.Show(i + 1, files[i + 1]);
        });
    if (options.json) {
        std::cout << JsonText(documents);
    } else {
        const std::size_t notClean = files.size() - cleanFiles - failedFiles;
        std::cout << files.size() << (files.size() == 1 ? " file: " : " files: ") << cleanFiles << " clean, "
                  << notClean << " not clean, " << failedFiles << " failed\n";
    }
    return cleanFiles == files.size() ? kExitSuccess : kExitFileError;
}

}  // namespace

Command AddCheckCommand(CLI::App& application) {
    auto options = std::make_shared<CheckOptions>();
    CLI::App* command = application.add_subcommand(
        "check",
        "Load each file, answering every question Yes, and print every message and error-log entry of the load; "
        "the last line for each file says whether it is clean. Exit code 1 when any file is not clean");
    command->add_option("FILE", options->files, "LAS, LBS or column-text files, or with -r folders")->required();
    command->add_flag("-r,--recursive", options->recursive,
                      "Check the files in the folders given and all their subfolders");
    command->add_flag("--json", options->json,
                      "Print one JSON document: an array with one object per file, its problems and whether it is "
                      "clean");
    AddFormatOption(*command, options->formatJson);
    AddDepthIndexOption(*command, options->index);
    AddJobsOption(*command, options->jobs);
    return {command, [options] {
                options->json = options->json || options->formatJson;
                return RunCheck(*options);
            }};
}
