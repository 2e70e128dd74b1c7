// A host that loads and saves on eight threads at once, each with its own
// readers, wells, handlers and project, and answers questions differently on
// different threads: every result is the single-threaded one, and every
// message reaches the handler of the thread whose load raised it.
#include "hosts/LoadTranscript.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kThreads = 8;
constexpr int kRounds = 12;

const std::string kExamples = WELLPORT_EXAMPLES_DIR;

// The bundled examples (unwrapped, wrapped and version 1.2 LAS, column
// text, a short data line that raises a question) and an LBS file.
std::vector<std::string> Fixtures(const wptest::TempDir& dir) {
    std::vector<std::string> files = {kExamples + "/ashgrove-4-17.las", kExamples + "/bracken-2-9-wrapped.las",
                                      kExamples + "/corrie-11-v12.las", kExamples + "/ashgrove-4-17-core.csv",
                                      kExamples + "/problems/short-line.las"};
    const std::filesystem::path lbsDir = dir.path() / "lbs";
    std::filesystem::create_directory(lbsDir);
    wptest::LoadTranscript(files[1], IDYES, lbsDir);
    files.push_back((lbsDir / "bracken-2-9-wrapped.lbs").string());
    return files;
}

int AnswerOfThread(int thread) { return thread % 2 == 0 ? IDYES : IDNO; }

TEST(ConcurrentHost, EightThreadsOfLoadsAndSavesGiveTheSingleThreadedResults) {
    const wptest::TempDir dir;
    const std::vector<std::string> files = Fixtures(dir);

    // Anything that reaches the process-wide handlers came from a thread
    // whose own handlers did not take it.
    std::atomic<int> strayMessages{0};
    const MessageBoxHandler previousBox = AfxSetMessageBoxHandler([&](const char*, const char*, unsigned int) {
        ++strayMessages;
        return IDOK;
    });
    const ErrLogHandler previousLog = TavSSetErrLogHandler([&](const char*, const char*) { ++strayMessages; });

    std::map<std::pair<int, std::string>, std::string> expected;
    const std::filesystem::path single = dir.path() / "single";
    std::filesystem::create_directory(single);
    for (const int answer : {IDYES, IDNO}) {
        for (const std::string& file : files) expected[{answer, file}] = wptest::LoadTranscript(file, answer, single);
    }
    const int fieldsBefore = DBLoader::GetLoadedFields().GetCount();

    std::mutex mismatchMutex;
    std::vector<std::string> mismatches;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            const std::filesystem::path own = dir.path() / ("thread" + std::to_string(t));
            std::filesystem::create_directory(own);
            for (int round = 0; round < kRounds; ++round) {
                for (std::size_t k = 0; k < files.size(); ++k) {
                    // Each thread starts at another file, so that different
                    // kinds of load run side by side.
                    const std::string& file = files[(k + static_cast<std::size_t>(t)) % files.size()];
                    const std::string got = wptest::LoadTranscript(file, AnswerOfThread(t), own);
                    if (got != expected.at({AnswerOfThread(t), file})) {
                        const std::lock_guard<std::mutex> lock(mismatchMutex);
                        mismatches.push_back("thread " + std::to_string(t) + " round " + std::to_string(round) +
                                             " " + file + ":\n" + got);
                    }
                }
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    AfxSetMessageBoxHandler(previousBox);
    TavSSetErrLogHandler(previousLog);

    EXPECT_TRUE(mismatches.empty()) << mismatches.size() << " results differ; the first:\n" << mismatches.front();
    EXPECT_EQ(strayMessages, 0);
    // Every load of a file with a WELL item recorded it in the shared list.
    int wellsPerRound = 0;  // over both answers, as half the threads give each
    for (const std::string& file : files) {
        for (const int answer : {IDYES, IDNO}) {
            wellsPerRound += expected.at({answer, file}).find("field WELL \n") == std::string::npos ? 1 : 0;
        }
    }
    EXPECT_EQ(DBLoader::GetLoadedFields().GetCount() - fieldsBefore, wellsPerRound * (kThreads / 2) * kRounds);
}

}  // namespace
