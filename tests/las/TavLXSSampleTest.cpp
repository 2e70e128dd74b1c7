// The sample record and its growable array.
#include "las/GDynamicArray.h"
#include "las/TavLXSSample.h"
#include "readers/FloatDigits.h"
#include "readers/ParseNumber.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

using wellport::detail::ParseNumber;
using wellport::detail::FloatKeepsNumber;
using wellport::detail::ParseNumberWithExponent;

// ConvertTexts returns a status and not a count: two bad words give -2 here, and
// ReadsAWordInItsLineAsTheParserReadsItAlone expects the same -2 for a single one. A bad word does
// not stop the conversion, so the 7 after "-" still arrives.
TEST(TavLXSSample, ConvertsEveryWordAndGivesTheNonNumbersAsNull) {
    TavLXSSample sample(5);
    for (const char* word : {"1000.5", "abc", "1.5E+03", "-", "7"}) sample.AddText(word);
    EXPECT_EQ(sample.ConvertTexts(), -2);
    ASSERT_EQ(sample.GetNumValues(), 5);
    EXPECT_EQ(sample.GetSampleValue(0), 1000.5f);
    EXPECT_EQ(sample.GetSampleValue(1), -999.25f);
    EXPECT_EQ(sample.GetSampleValue(2), 1500.0f);
    EXPECT_EQ(sample.GetSampleValue(3), -999.25f);
    EXPECT_EQ(sample.GetSampleValue(4), 7.0f);
    ASSERT_EQ(sample.GetNumFailed(), 2);
    // Positions count from the depth word as 0, so "abc", the second word, is at 1.
    EXPECT_EQ(sample.GetFailedPosition(0), 1);
    EXPECT_STREQ(sample.GetFailedText(0), "abc");
    EXPECT_STREQ(sample.GetFailedText(1), "-");
    EXPECT_STREQ(sample.GetDepthText(), "1000.5");
    sample.Clear();
    EXPECT_EQ(sample.GetNumFailed(), 0);
}

TEST(TavLXSSample, GivesEveryNumberAsA32BitFloat) {
    TavLXSSample sample(3);
    // The view ends after "0.1" with no terminator there, so AddText has to go by the length and
    // not read on into " and more".
    sample.AddText(std::string_view("0.1 and more").substr(0, 3));
    // A number equal to the null value is no failure: ConvertTexts still returns 0. The status and
    // the failed list tell a bad word from a null in the data, which the value alone cannot.
    sample.AddText("-999.25");
    sample.AddText(std::string_view("+.25"));
    EXPECT_EQ(sample.ConvertTexts(), 0);
    ASSERT_EQ(sample.GetNumValues(), 3);
    EXPECT_EQ(sample.GetSampleValue(0), 0.1f);
    EXPECT_EQ(sample.GetSampleValue(1), -999.25f);
    EXPECT_EQ(sample.GetSampleValue(2), 0.25f);
}

TEST(TavLXSSample, DepthTextOutlivesClearUntilTheNextSampleReplacesIt) {
    TavLXSSample sample(2);
    EXPECT_STREQ(sample.GetDepthText(), "");
    sample.AddText("1000.50");
    sample.AddText("a rather long value word");
    sample.ConvertTexts();
    sample.Clear();
    EXPECT_EQ(sample.GetNumValues(), 0);
    EXPECT_STREQ(sample.GetDepthText(), "1000.50");
    // The first word added after Clear replaces the depth text at once, before any conversion.
    // Until then the old depth stays readable, although the sample counts no values.
    sample.AddText(std::string_view("1001"));
    EXPECT_STREQ(sample.GetDepthText(), "1001");
    EXPECT_EQ(sample.ConvertTexts(), 0);
    EXPECT_EQ(sample.GetNumValues(), 1);  // only the words after Clear
}

// A word is read where it lies, cut from a longer line: each gives the very
// double, or the same refusal, that the number parser gives the word alone.
TEST(TavLXSSample, ReadsAWordInItsLineAsTheParserReadsItAlone) {
    // 9007199254740993 is 2^53 + 1, which no double holds, so its result depends on rounding and
    // must round as the parser does.
    const char* const words[] = {"1000.5", "-0.0000", "+.25", "1.", ".5", "-12345.6789", "123456789012345",
                                 "1234567890123456", "0.000000000000001", "0.0000000000000001", "00000000000000012.5",
                                 "9007199254740993", "1.5E+03", "2e5", "\t7", "1.2.3", "-", ".", "+-1", "abc",
                                 "3.5e38", "1e400"};
    for (const char* word : words) {
        // The digit right behind the word catches a read past the view's end: "1000.5" lies in the
        // line as "1000.55 9" and would come out as 1000.55.
        const std::string line = std::string(word) + "5 9";
        TavLXSSample sample(1);
        sample.AddText(std::string_view(line).substr(0, std::string_view(word).size()));
        const int conversion = sample.ConvertTexts();
        double alone = 0;
        // The parser works in doubles, but a sample also refuses what exceeds the float range:
        // 3.5e38 fits a double, yet lies above FLT_MAX, about 3.4028e38, and counts as a
        // non-number.
        const bool number = ParseNumberWithExponent(&alone, word) && std::fabs(alone) <= FLT_MAX;
        EXPECT_EQ(conversion, number ? 0 : -2) << word;
        const double expected = number ? alone : -999.25;
        // Bits are compared because == takes -0.0 and 0.0 as equal, which would hide a lost sign
        // in "-0.0000".
        EXPECT_EQ(std::bit_cast<std::uint64_t>(sample.GetDepth()), std::bit_cast<std::uint64_t>(expected)) << word;
        EXPECT_STREQ(sample.GetDepthText(), word);
    }
}

// A line read in one pass gives, word for word, what the number parser and
// the float rule give each word alone: the value, the non-numbers and the
// values whose float loses digits; the words past the room are counted only.
TEST(TavLXSSample, ReadsALineAsItsWordsReadAlone) {
    // 1339.2188 and 1339.2187 both round to the float 1339.21875, so only the double keeps them
    // apart.
    const std::vector<std::string> pieces = {
        "1000.5", "-0.0000", "+.25", "1.", ".5", "7", "-12345.6789", "2347.9719", "1234.5678", "20080725",
        "1577836800.5", "6543210.12", "123456789012345", "12345678901234.5", "1234567890123456", "0.00000000000001",
        "0.000000000000001", "-99999999999999", "1339.2188", "1339.2187", "1.5E+03", "2e5", "1.2345e-44", "1e400",
        "3.5e38", "1.2.3", "-", ".", "+-1", "abc", "12a", "\v5", "-999.25"};
    // The fixed seed repeats the same lines on every run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937 random(24);
    std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
    std::uniform_int_distribution<int> blanks(1, 3);
    std::uniform_int_distribution<int> count(1, 9);
    for (int n = 0; n < 2000; ++n) {
        std::vector<std::string> words;
        std::string line;
        for (int w = count(random); w > 0; --w) {
            words.push_back(pieces[pick(random)]);
            if (!line.empty()) line.append(static_cast<std::size_t>(blanks(random)), ' ');
            line += words.back();
        }
        // The room is drawn apart from the word count, so it may be smaller or larger. With nine
        // words and room for four, AddLine returns 9 and the sample holds 4 values.
        const int room = count(random);
        TavLXSSample sample(room);
        ASSERT_EQ(sample.AddLine(line, room), static_cast<int>(words.size())) << line;
        const int kept = std::min(room, static_cast<int>(words.size()));
        ASSERT_EQ(sample.GetNumValues(), kept) << line;
        std::vector<int> failed, wide;
        for (int i = 0; i < kept; ++i) {
            const std::string& word = words[static_cast<std::size_t>(i)];
            double alone = 0;
            const bool number = ParseNumberWithExponent(&alone, word.c_str()) && std::fabs(alone) <= FLT_MAX;
            if (!number) failed.push_back(i);
            // The depth at position 0 is never listed as wide, even when its float loses digits;
            // its double is still checked below. Non-numbers are not listed either.
            if (number && i > 0 && !FloatKeepsNumber(alone, word)) wide.push_back(i);
            const double expected = number ? alone : -999.25;
            EXPECT_EQ(std::bit_cast<std::uint64_t>(sample.GetDoubleValue(i)), std::bit_cast<std::uint64_t>(expected))
                << word << " in " << line;
        }
        // The doubles were already compared above, before this call: AddLine converts as it reads,
        // and ConvertTexts then gives the status for the whole line.
        EXPECT_EQ(sample.ConvertTexts(), failed.empty() ? 0 : -2) << line;
        EXPECT_EQ(std::vector<int>(sample.WidePositions(), sample.WidePositions() + sample.GetNumWide()), wide) << line;
        // This has to be an ASSERT, since the loop below indexes the expected list by the sample's
        // own count.
        ASSERT_EQ(sample.GetNumFailed(), static_cast<int>(failed.size())) << line;
        for (int f = 0; f < sample.GetNumFailed(); ++f) EXPECT_EQ(sample.GetFailedPosition(f), failed[static_cast<std::size_t>(f)]);
        // The depth text is the word as written, not its value: "-0.0000" or "abc" must come back
        // unchanged.
        EXPECT_EQ(sample.GetDepthTextView(), words.front());
    }
}

TEST(TavLXSSample, NamesItsOwnRunTimeClassOverGSafeObject) {
    TavLXSSample sample(4);
    const CRuntimeClass* runtimeClass = sample.GetRuntimeClass();
    EXPECT_STREQ(runtimeClass->m_lpszClassName, "TavLXSSample");
    // The same object is expected, not just an equal name, because run-time classes are told apart
    // by address.
    EXPECT_EQ(runtimeClass, TavLXSSample::GetThisClass());
    EXPECT_EQ(runtimeClass->m_pBaseClass, GSafeObject::GetThisClass());
    EXPECT_TRUE(sample.IsKindOf(RUNTIME_CLASS(GSafeObject)));
}

TEST(GDynamicArray, GrowsByItsStepAndKeepsItsElements) {
    GDynamicArray<double> values;
    EXPECT_EQ(values.GetSize(), 0);
    EXPECT_EQ(values.GetCapacity(), 0);
    values.Append(1.5);
    EXPECT_EQ(values.GetCapacity(), 250);
    // The first Append took the capacity from 0 to 250. These 250 more make 251 elements, and the
    // last one forces the second step to 500, so the checks on both ends cover the move to new
    // storage.
    for (int i = 1; i < 251; ++i) values.Append(i);
    EXPECT_EQ(values.GetSize(), 251);
    EXPECT_EQ(values.GetCapacity(), 500);
    EXPECT_EQ(values[0], 1.5);
    EXPECT_EQ(values[250], 250.0);

    // Reserve takes the exact size asked for, 600, and does not round up to a multiple of the step
    // of 250.
    values.Reserve(600);
    EXPECT_EQ(values.GetCapacity(), 600);
    EXPECT_EQ(values[250], 250.0);
    values.Reserve(10);  // never shrinks
    EXPECT_EQ(values.GetCapacity(), 600);
}

TEST(GDynamicArray, EmptyingKeepsStorage) {
    GDynamicArray<CString> texts;
    texts.Reserve(4);
    texts.Append("1000.5");
    texts.SetSize(0);
    EXPECT_EQ(texts.GetSize(), 0);
    EXPECT_EQ(texts.GetCapacity(), 4);
    // SetSize(0) lowers only the count. The element is neither destroyed nor blanked, and indexing
    // reaches it although the size is 0.
    EXPECT_STREQ(texts[0], "1000.5");
}
