#include <wellport/platform/MessageBox.h>

#include <gtest/gtest.h>

TEST(MessageBox, ValuesAreThePlatforms) {
    EXPECT_EQ(MB_OK, 0x0u);
    EXPECT_EQ(MB_YESNO, 0x4u);
    EXPECT_EQ(MB_ICONERROR, 0x10u);
    EXPECT_EQ(IDOK, 1);
    EXPECT_EQ(IDYES, 6);
    EXPECT_EQ(IDNO, 7);
}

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
