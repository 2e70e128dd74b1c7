/*
 * The tests follow an error entry from the printf-like call to the handler that receives it. The
 * message is formatted first, then handed with its source to the calling thread's own handler, or
 * to the process-wide one if the thread has none. With no handler set, the entry goes to standard
 * error. Setting a handler returns the previous one, which a test that changes it puts back at its
 * end.
 */
#include <wellport/quillan/ErrLog.h>

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

TEST(ErrLog, FormatsLikePrintfAndPassesTheSource) {
    wptest::ErrLogRecorder log;
    // The depth is passed as text, so the entry shows it exactly as written.
    TavSErrLogEx("a.las", "Expected %d values, found %d at depth %s.", 4, 5, "1000.5");
    TavSErrLogEx("b.las", "plain text");
    ASSERT_EQ(log.entries.size(), 2u);
    EXPECT_EQ(log.entries[0], (wptest::LogEntry{"a.las", "Expected 4 values, found 5 at depth 1000.5."}));
    EXPECT_EQ(log.entries[1], (wptest::LogEntry{"b.las", "plain text"}));
}

// The message is 3002 characters long with its brackets and must arrive uncut.
TEST(ErrLog, KeepsMessagesLongerThanAnyFixedBuffer) {
    wptest::ErrLogRecorder log;
    const std::string word(3000, 'x');
    TavSErrLogEx("a.las", "[%s]", word.c_str());
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].message, "[" + word + "]");
}

TEST(ErrLog, DefaultHandlerWritesOneLineToStandardError) {
    // No recorder is made in this test, so the entry reaches the default handler.
    testing::internal::CaptureStderr();
    TavSErrLogEx("a.las", "There is an extra sample in this LAS file!");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "a.las: There is an extra sample in this LAS file!\n");
}

TEST(ErrLog, SettingAHandlerReturnsThePreviousAndAnEmptyOneRestoresTheDefault) {
    std::string seen;
    ErrLogHandler previous = TavSSetErrLogHandler([&](const char* source, const char* message) {
        seen = std::string(source) + "|" + message;
    });
    TavSErrLogEx("s", "m %d", 1);
    EXPECT_EQ(seen, "s|m 1");

    ErrLogHandler mine = TavSSetErrLogHandler(ErrLogHandler());
    ASSERT_TRUE(static_cast<bool>(mine));
    // The returned handler is still a working function after its removal and can be called
    // directly.
    mine("t", "direct");
    EXPECT_EQ(seen, "t|direct");

    testing::internal::CaptureStderr();
    TavSErrLogEx("s", "back to the default");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "s: back to the default\n");
    // Unchanged, which shows that the removed handler did not get the last entry.
    EXPECT_EQ(seen, "t|direct");
    TavSSetErrLogHandler(previous);
}

TEST(ErrLog, EachThreadsOwnHandlerReceivesItsEntriesAndTheRestGoToTheProcessWideOne) {
    // The process-wide handler is called from every thread at once.
    std::mutex sharedMutex;
    std::vector<std::string> shared;
    const ErrLogHandler previous = TavSSetErrLogHandler([&](const char*, const char* message) {
        // The four threads may log their closing entries together, and appending to a vector from
        // several threads needs the lock.
        const std::lock_guard<std::mutex> lock(sharedMutex);
        shared.emplace_back(message);
    });
    constexpr int kThreads = 4;
    // Sized before the threads start, so the outer vector does not move and each thread appends
    // only to its own element, without a lock.
    std::vector<std::vector<std::string>> own(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&own, t] {
            TavSSetThreadErrLogHandler([&own, t](const char*, const char* message) { own[static_cast<std::size_t>(t)].push_back(message); });
            for (int i = 0; i < 100; ++i) TavSErrLogEx("s", "%d", t);
            // Once the thread's own handler is removed, the entry after it goes to the shared
            // list.
            TavSSetThreadErrLogHandler(ErrLogHandler());
            TavSErrLogEx("s", "after %d", t);
        });
    }
    for (std::thread& thread : threads) thread.join();
    // Comes after the joins, since the handler refers to locals that the threads still use until
    // then.
    TavSSetErrLogHandler(previous);
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(own[static_cast<std::size_t>(t)], std::vector<std::string>(100, std::to_string(t)));
    // The threads finish in no fixed order, so the entries are sorted before they are compared.
    std::sort(shared.begin(), shared.end());
    EXPECT_EQ(shared, (std::vector<std::string>{"after 0", "after 1", "after 2", "after 3"}));
}

TEST(ErrLog, AHandlerThatReplacesItselfRunsToItsEnd) {
    std::string seen;
    // The captured tail is read after the handler has replaced itself, so the running closure must
    // outlive its replacement.
    ErrLogHandler previous = TavSSetErrLogHandler([&seen, tail = std::string(64, 't')](const char*, const char* m) {
        TavSSetErrLogHandler([&seen](const char*, const char*) { seen += "|second"; });
        seen += std::string(m) + tail.substr(0, 1);
    });
    TavSErrLogEx("s", "first");
    TavSErrLogEx("s", "again");
    // The first entry gives "first" plus one letter of the tail, hence the double t; the second
    // goes to the replacement, which adds "|second".
    EXPECT_EQ(seen, "firstt|second");
    TavSSetErrLogHandler(previous);
}
