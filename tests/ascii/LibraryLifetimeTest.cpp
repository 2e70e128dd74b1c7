/*
 * Checks that a LibraryLifetime calls InitInstance and ExitInstance of an application object at
 * the right moments. The application outlives the inner scope that holds the lifetime, so its
 * recorded calls can still be read after the destructor has run.
 */
#include "ascii/LibraryLifetime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// An application object that records its start-up and shut-down.
class RecordingApp : public CWinApp {
public:
    // The result InitInstance reports: 1 counts as started, 0 as failed.
    explicit RecordingApp(int startResult) : m_startResult(startResult) {}
    int InitInstance() override {
        calls.push_back("init");
        return m_startResult;
    }
    int ExitInstance() override {
        calls.push_back("exit");
        return 0;
    }

    std::vector<std::string> calls;

private:
    int m_startResult;
};

}  // namespace

TEST(LibraryLifetime, StartsOnConstructionAndStopsOnDestruction) {
    RecordingApp app(1);
    {
        LibraryLifetime lifetime(app);
        EXPECT_TRUE(lifetime.Started());
        EXPECT_EQ(app.calls, (std::vector<std::string>{"init"}));
    }
    EXPECT_EQ(app.calls, (std::vector<std::string>{"init", "exit"}));
}

TEST(LibraryLifetime, AFailedStartIsShutDownOnceAtOnce) {
    RecordingApp app(0);
    {
        LibraryLifetime lifetime(app);
        EXPECT_FALSE(lifetime.Started());
        EXPECT_EQ(app.calls, (std::vector<std::string>{"init", "exit"}));
    }
    // Still a single "exit": the destructor must not repeat the shut-down made during
    // construction.
    EXPECT_EQ(app.calls, (std::vector<std::string>{"init", "exit"}));
}
