/*
 * The tests check message boxes that are answered by a replaceable handler and not by a window. A
 * box goes to the calling thread's own handler if it has one, else to the process-wide one, which
 * by default writes to standard error. Setting a handler returns the one it replaces, and the
 * tests use that to restore the earlier state, since handlers outlast a single test.
 */
#include <wellport/platform/MessageBox.h>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

TEST(MessageBox, ValuesAreThePlatforms) {
    EXPECT_EQ(MB_OK, 0x0u);
    EXPECT_EQ(MB_YESNO, 0x4u);
    EXPECT_EQ(MB_ICONERROR, 0x10u);
    EXPECT_EQ(IDOK, 1);
    EXPECT_EQ(IDYES, 6);
    EXPECT_EQ(IDNO, 7);
}

// Nobody can answer here, so a yes/no question gets IDNO and a plain notice IDOK. Without a
// caption the box is headed "Wellport".
TEST(MessageBox, DefaultHandlerNeverAcceptsAQuestion) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(MessageBox(nullptr, "Continue?", "a.las", MB_YESNO | MB_ICONERROR), IDNO);
    EXPECT_EQ(AfxMessageBox("Bad header"), IDOK);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("a.las: Continue?"), std::string::npos);
    EXPECT_NE(err.find("Wellport: Bad header"), std::string::npos);
}

TEST(MessageBox, HandlerReceivesCaptionAndTypeAndIsReplaceable) {
    std::string caption;
    // Starts at a value that differs from MB_YESNO, so the check below shows that the handler
    // received the type.
    unsigned int type = 99;
    MessageBoxHandler previous = AfxSetMessageBoxHandler([&](const char*, const char* c, unsigned int t) {
        caption = c;
        type = t;
        return IDYES;
    });
    EXPECT_EQ(AfxMessageBox("text", MB_YESNO), IDYES);
    EXPECT_EQ(caption, "Wellport");
    EXPECT_EQ(type, MB_YESNO);
    MessageBoxHandler mine = AfxSetMessageBoxHandler(previous);
    EXPECT_TRUE(static_cast<bool>(mine));
}

namespace {

// Needs no state of its own: a caption starting with 'y' is answered yes, others no.
int AnswerFromCaption(const char*, const char* caption, unsigned int) { return caption[0] == 'y' ? IDYES : IDNO; }

}  // namespace

TEST(MessageBox, AThreadsOwnHandlerAnswersItsBoxesAndOthersKeepTheProcessWideOne) {
    MessageBoxHandler previous = AfxSetMessageBoxHandler([](const char*, const char*, unsigned int) { return IDNO; });
    // The thread had no handler of its own yet, so the one returned is empty.
    EXPECT_FALSE(static_cast<bool>(AfxSetThreadMessageBoxHandler([](const char*, const char*, unsigned int) {
        return IDYES;
    })));
    EXPECT_EQ(AfxMessageBox("q", MB_YESNO), IDYES);

    int otherThreadAnswer = 0;
    // The new thread has not set a handler, so its box reaches the process-wide one and is
    // answered IDNO. The join comes before the answer is read.
    std::thread([&] { otherThreadAnswer = AfxMessageBox("q", MB_YESNO); }).join();
    EXPECT_EQ(otherThreadAnswer, IDNO);

    // Removing the thread's own handler falls back to the process-wide one.
    EXPECT_TRUE(static_cast<bool>(AfxSetThreadMessageBoxHandler(MessageBoxHandler())));
    EXPECT_EQ(AfxMessageBox("q", MB_YESNO), IDNO);
    AfxSetMessageBoxHandler(previous);
}

TEST(MessageBox, AHandlerThatReplacesItselfRunsToItsEnd) {
    // The handler's state lives in its closure; replacing the handler while it
    // runs must not destroy that closure under it.
    for (const bool ownThread : {false, true}) {
        // Both setters have the same signature, so one body tests the process-wide and the
        // thread's own handler.
        auto set = ownThread ? AfxSetThreadMessageBoxHandler : AfxSetMessageBoxHandler;
        MessageBoxHandler previous = set([set, words = std::string(64, 'w')](const char*, const char*, unsigned int) {
            set(AnswerFromCaption);
            // Reads the captured string after the handler has been replaced, which works only
            // while the running closure is kept alive.
            return words.size() == 64 ? IDYES : IDOK;
        });
        EXPECT_EQ(MessageBox(nullptr, "q", "n", MB_YESNO), IDYES) << ownThread;
        // The replacement now answers, and the caption "n" gives IDNO.
        EXPECT_EQ(MessageBox(nullptr, "q", "n", MB_YESNO), IDNO) << ownThread;
        set(previous);
    }
}

TEST(MessageBox, BoxesOnManyThreadsWhileTheHandlerIsReplaced) {
    MessageBoxHandler previous = AfxSetMessageBoxHandler(AnswerFromCaption);
    std::atomic<bool> stop{false};
    std::thread setter([&] {
        // Each pass installs a new closure with its own string, so handlers are swapped while the
        // callers are using them. IDOK would mean that the string was no longer "y".
        while (!stop) AfxSetMessageBoxHandler([text = std::string("y")](const char*, const char*, unsigned int) {
            return text == "y" ? IDYES : IDOK;
        });
    });
    std::vector<std::thread> callers;
    std::atomic<int> yes{0};
    for (int t = 0; t < 4; ++t) {
        callers.emplace_back([&] {
            // With the caption "y" both kinds of handler answer IDYES, so the count does not
            // depend on which one is installed.
            for (int i = 0; i < 2000; ++i) yes += MessageBox(nullptr, "q", "y", MB_YESNO) == IDYES ? 1 : 0;
        });
    }
    // The callers are joined before stop is set, so the replacing goes on for as long as boxes are
    // shown.
    for (std::thread& caller : callers) caller.join();
    stop = true;
    setter.join();
    EXPECT_EQ(yes, 4 * 2000);
    AfxSetMessageBoxHandler(previous);
}
