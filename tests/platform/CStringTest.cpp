/*
 * The tests pin the string operations that work on characters: trimming, finding, slicing,
 * formatting and comparing. Indexes count from 0, and those outside the string give -1 or a
 * shortened result, not an error.
 */
#include <wellport/platform/CString.h>

#include <gtest/gtest.h>

TEST(CString, TrimRemovesEveryWhiteSpaceKindAtBothEnds) {
    CString s(" \t\r\n\v\fGR  GAPI \t\r\n");
    s.Trim();
    EXPECT_STREQ(s, "GR  GAPI");
    CString left(" \tA ");
    left.TrimLeft();
    EXPECT_STREQ(left, "A ");
    CString right(" A\r\n");
    right.TrimRight();
    EXPECT_STREQ(right, " A");
    CString blank(" \t ");
    blank.Trim();
    EXPECT_TRUE(blank.IsEmpty());
}

TEST(CString, FindHonoursStartIndexAndReportsMinusOne) {
    const CString s("STEP.M 0.5 : 2:1");
    // Both searches for a point count from the start of the string, so the one that begins at 5
    // answers 8 and not 3.
    EXPECT_EQ(s.Find('.'), 4);
    EXPECT_EQ(s.Find('.', 5), 8);
    EXPECT_EQ(s.Find(':'), 11);
    EXPECT_EQ(s.Find("2:1"), 13);
    EXPECT_EQ(s.Find('#'), -1);
    EXPECT_EQ(s.Find('S', 100), -1);
    EXPECT_EQ(s.Find('S', -1), -1);
}

// A count past the end takes what there is, a negative one takes nothing, and a start past the end
// gives an empty string.
TEST(CString, SlicesClampToTheString) {
    const CString s("DEPTH");
    EXPECT_STREQ(s.Left(4), "DEPT");
    EXPECT_STREQ(s.Left(99), "DEPTH");
    EXPECT_STREQ(s.Mid(2), "PTH");
    EXPECT_STREQ(s.Mid(1, 2), "EP");
    EXPECT_STREQ(s.Mid(9), "");
    EXPECT_STREQ(s.Right(2), "TH");
    EXPECT_STREQ(s.Left(-1), "");
}

TEST(CString, FormatHandlesShortAndLongOutput) {
    CString s;
    s.Format("%s_%d", "GR", 2);
    EXPECT_STREQ(s, "GR_2");
    s.Format("%.4f", -999.25);
    EXPECT_STREQ(s, "-999.2500");
    const std::string longText(1000, 'x');
    s.Format("<%s>", longText.c_str());
    // The 1000 letters and the two brackets must all be there, with nothing cut off.
    EXPECT_EQ(s.GetLength(), 1002);
}

TEST(CString, ComparisonsAndCase) {
    CString s("Depth");
    EXPECT_EQ(s.Compare("Depth"), 0);
    // The order goes by character code, where 'D' (68) comes before 'd' (100).
    EXPECT_LT(s.Compare("depth"), 0);
    EXPECT_EQ(s.CompareNoCase("DEPTH"), 0);
    EXPECT_NE(s.CompareNoCase("DEPTHS"), 0);
    EXPECT_TRUE(s == "Depth");
    EXPECT_TRUE(s != CString("depth"));
    EXPECT_TRUE(CString("A") < CString("B"));
    // Works on a temporary copy, since s must still read "Depth" two lines below.
    EXPECT_STREQ(CString(s).MakeUpper(), "DEPTH");
    EXPECT_STREQ(CString(s).MakeLower(), "depth");
    EXPECT_STREQ(CString("~") + s + '!', "~Depth!");
    EXPECT_EQ(CString('x', 3), "xxx");
}
