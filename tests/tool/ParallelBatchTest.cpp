// Batches on many threads: convert and check with -j give, file for file,
// the output, messages, written files and exit code of -j 1, in input order.
#include "Fixtures.h"
#include "ToolRunner.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace wptest {
namespace {

// Clean, doubtful, malformed and missing inputs, several of each, and two
// inputs of one name in different folders.
std::vector<std::string> MixedInputs(const TempDir& dir) {
    // Making the nested folder also makes its parent "in", where the generated files below go.
    fs::create_directories(dir.path() / "in" / "again");
    std::vector<std::string> inputs;
    // A std::map iterates in key order, so each round lists nomarker, short, small, wrapped,
    // whatever order they are written in here. The input order is therefore the same on every run.
    const std::map<std::string, std::string> kinds = {{"small", kSmallLas},
                                                      {"short", kShortLineLas},
                                                      {"wrapped", kBadWrappedLas},
                                                      {"nomarker", kNoMarkerLas}};
    for (int copy = 0; copy < 6; ++copy) {
        for (const auto& [name, bytes] : kinds) {
            inputs.push_back("in/" + name + std::to_string(copy) + ".las");
            dir.Write(inputs.back(), bytes);
        }
        // Even copies take the wrapped LAS and odd ones the CSV, so over six copies each example
        // is named three times and the batch also holds repeated inputs.
        inputs.push_back(Example(copy % 2 == 0 ? "bracken-2-9-wrapped.las" : "ashgrove-4-17-core.csv"));
    }
    // Listed but not written, so opening it must fail. With six rounds of five and the two entries
    // here, the batch has 32 inputs.
    inputs.push_back("in/missing.las");
    dir.Write("in/again/small0.las", kSmallLas);
    inputs.push_back("in/again/small0.las");
    return inputs;
}

// Maps each file name in the folder to its bytes, so two folders compare equal whatever order the
// directory is listed in. A folder that does not exist gives an empty map, which lets a command
// that writes nothing be compared too.
std::map<std::string, std::string> FolderContents(const fs::path& folder) {
    std::map<std::string, std::string> contents;
    if (!fs::exists(folder)) return contents;
    for (const auto& entry : fs::directory_iterator(folder)) {
        contents[entry.path().filename().string()] = ReadAll(entry.path().string());
    }
    return contents;
}

struct BatchCase {
    const char* name;
    // The command name must come first, because the test inserts the job count right after it. An
    // element that is exactly "OUT" is replaced by the run's own output folder.
    std::vector<std::string> arguments;
};

class ParallelBatch : public testing::TestWithParam<BatchCase> {};

TEST_P(ParallelBatch, ManyJobsGiveWhatOneJobGives) {
    const TempDir dir;
    std::vector<std::string> arguments = GetParam().arguments;
    for (const std::string& input : MixedInputs(dir)) arguments.push_back(input);

    std::map<std::string, ToolRun> runs;
    for (const std::string jobs : {"1", "8"}) {
        const fs::path out = dir.path() / ("out" + jobs);
        std::vector<std::string> withJobs = arguments;
        for (std::string& argument : withJobs) {
            if (argument == "OUT") argument = out.string();
        }
        withJobs.insert(withJobs.begin() + 1, {"--jobs", jobs});
        // The generated inputs are relative paths such as "in/small0.las", so the tool has to run
        // in the temporary folder to find them.
        runs[jobs] = RunTool(withJobs, dir.path().string());
        // The outputs' names say which run made them.
        for (std::string* text : {&runs[jobs].out, &runs[jobs].err}) {
            // Ends because the replacement "OUT" does not contain the folder's path, so each pass
            // leaves one occurrence fewer.
            for (std::size_t at; (at = text->find(out.string())) != std::string::npos;) {
                text->replace(at, out.string().size(), "OUT");
            }
        }
    }
    EXPECT_EQ(runs["8"].exitCode, runs["1"].exitCode);
    EXPECT_EQ(runs["8"].out, runs["1"].out);
    EXPECT_EQ(runs["8"].err, runs["1"].err);
    EXPECT_EQ(FolderContents(dir.path() / "out8"), FolderContents(dir.path() / "out1"));
    // Guards the comparisons above: two runs refused alike as usage errors, exit code 2, would
    // also match each other.
    EXPECT_EQ(runs["1"].exitCode, 1) << "the batch holds files that fail";
    EXPECT_NE(runs["1"].out.find("in/missing.las"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, ParallelBatch,
    testing::Values(BatchCase{"ConvertStopping", {"convert", "--to", "lbs", "--out-dir", "OUT"}},
                    BatchCase{"ConvertContinuing",
                              {"convert", "--to", "las", "--out-dir", "OUT", "--on-bad-sample", "continue"}},
                    BatchCase{"Check", {"check"}}),
    [](const testing::TestParamInfo<BatchCase>& row) { return std::string(row.param.name); });

TEST(BatchSync, EveryModeWritesWhatTheDefaultWrites) {
    const TempDir dir;
    const std::vector<std::string> inputs = MixedInputs(dir);
    std::map<std::string, ToolRun> runs;
    for (const std::string sync : {"", "each", "end", "none"}) {
        std::vector<std::string> arguments = {"convert", "--to", "lbs", "--out-dir", "out" + sync, "-j", "4"};
        // The empty name stands for the default: that run gets no --sync and writes to plain
        // "out", which the other modes are compared with.
        if (!sync.empty()) arguments.insert(arguments.end(), {"--sync", sync});
        arguments.insert(arguments.end(), inputs.begin(), inputs.end());
        runs[sync] = RunTool(arguments, dir.path().string());
        for (std::size_t at; (at = runs[sync].out.find("out" + sync + "/")) != std::string::npos;) {
            // The length is "out" plus the mode plus the slash: for "each", "outeach/" is 4 + 4 =
            // 8 characters. The search is case-sensitive, so "OUT/" is not found again.
            runs[sync].out.replace(at, sync.size() + 4, "OUT/");
        }
    }
    for (const std::string sync : {"each", "end", "none"}) {
        SCOPED_TRACE(sync);
        EXPECT_EQ(runs[sync].exitCode, runs[""].exitCode);
        EXPECT_EQ(runs[sync].out, runs[""].out);
        EXPECT_EQ(FolderContents(dir.path() / ("out" + sync)), FolderContents(dir.path() / "out"));
    }
    const ToolRun single = RunTool({"convert", "--sync", "none", Example("ashgrove-4-17.las"), "x.lbs"}, dir.path().string());
    EXPECT_EQ(single.exitCode, 2);
    EXPECT_NE(single.err.find("--sync goes with --out-dir"), std::string::npos) << single.err;
}

// A lone file takes -j as the threads of its load, and gives what one
// thread gives.
TEST(ParallelLoadOfOneFile, ManyThreadsGiveWhatOneThreadGives) {
    const TempDir dir;
    dir.Write("short.las", kShortLineLas);
    dir.Write("wrapped.las", kBadWrappedLas);
    // Here "OUT" is only a prefix, since a single conversion names its output file and the
    // extension has to survive the replacement.
    const std::vector<std::vector<std::string>> commands = {
        {"check", "--json", "short.las"},
        {"check", "wrapped.las"},
        {"convert", "short.las", "OUT.lbs"},
        {"convert", "--on-bad-sample", "continue", "short.las", "OUT.las"},
        {"convert", Example("bracken-2-9-wrapped.las"), "OUT.las"},
        {"convert", Example("ashgrove-4-17-core.csv"), "OUT.las"},
        {"check", Example("ashgrove-4-17-core.csv")},
    };
    for (const auto& command : commands) {
        std::map<std::string, ToolRun> runs;
        std::map<std::string, std::string> written;
        for (const std::string jobs : {"1", "4"}) {
            std::vector<std::string> arguments = command;
            arguments.insert(arguments.begin() + 1, {"-j", jobs});
            std::string output;
            for (std::string& argument : arguments) {
                // Turns "OUT.lbs" into "out4.lbs" for four jobs and remembers the name. For the
                // check commands nothing matches and output stays empty, which skips the clean-up
                // and the file comparison below.
                if (argument.rfind("OUT", 0) == 0) output = argument = "out" + jobs + argument.substr(3);
            }
            runs[jobs] = RunTool(arguments, dir.path().string());
            if (!output.empty()) {
                for (std::string* text : {&runs[jobs].out, &runs[jobs].err}) {
                    for (std::size_t at; (at = text->find(output)) != std::string::npos;) text->replace(at, output.size(), "OUT");
                }
                // A run that left no file is recorded as empty text, so reading is not attempted
                // on a missing file.
                written[jobs] = fs::exists(dir.path() / output) ? ReadAll((dir.path() / output).string()) : "";
            }
        }
        SCOPED_TRACE(command.front() + " " + command.back());
        EXPECT_EQ(runs["4"].exitCode, runs["1"].exitCode);
        EXPECT_EQ(runs["4"].out, runs["1"].out);
        EXPECT_EQ(runs["4"].err, runs["1"].err);
        // For the check commands neither key was set, so operator[] supplies two empty strings and
        // this holds trivially.
        EXPECT_EQ(written["4"], written["1"]);
    }
}

// The input is an example that exists, which leaves the job count as the reason for exit code 2.
TEST(ParallelBatchJobs, ZeroJobsIsAUsageError) {
    const ToolRun run = RunTool({"check", "--jobs", "0", Example("ashgrove-4-17.las")});
    EXPECT_EQ(run.exitCode, 2);
}

}  // namespace
}  // namespace wptest
