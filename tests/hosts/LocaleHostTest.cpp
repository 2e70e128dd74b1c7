// A host that has set a locale whose decimal mark is a comma loads and saves
// exactly what it does in the C locale: numbers are read and written in the
// files' own notation, whatever the locale.
#include "hosts/LoadTranscript.h"
#include "readers/FixedNumber.h"
#include "readers/ParseNumber.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>
#include <vector>

using wellport::detail::ParseNumber;
using wellport::detail::AppendFixed;

namespace {

const std::string kExamples = WELLPORT_EXAMPLES_DIR;

// Makes the comma-decimal locale the global one, of C and of C++, for the
// life of the object; the C locale comes back after it.
class CommaDecimalLocale {
public:
    CommaDecimalLocale() {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8"}) {
            try {
                std::locale::global(std::locale(name));
                m_active = true;
                break;
            } catch (const std::runtime_error&) {
            }
        }
    }
    ~CommaDecimalLocale() { std::locale::global(std::locale::classic()); }
    CommaDecimalLocale(const CommaDecimalLocale&) = delete;
    CommaDecimalLocale& operator=(const CommaDecimalLocale&) = delete;

    bool Active() const { return m_active; }

private:
    bool m_active = false;
};

// Header numbers with decimals and a data value longer than nine digits,
// which takes the parser's long-number path.
const char kDecimalRangeAndLongNumbers[] =
    "~V\r\nVERS. 2.0:\r\nWRAP. NO:\r\n~W\r\nSTRT.M 1500.25:\r\nSTOP.M 1500.75:\r\nSTEP.M 0.25:\r\n"
    "NULL. -999.25:\r\nWELL. LONG 1:\r\n~C\r\nDEPT.M :\r\nBIG.M :\r\n~P\r\nBHT.DEGC 35.75:\r\n"
    "~A\r\n1500.25 12345678901.5\r\n1500.50 -98765432109876\r\n1500.75 0.000012345678\r\n";
// A range far longer than the file could hold, whose message gives its numbers.
const char kRangeBeyondTheFile[] =
    "~V\r\nVERS. 2.0:\r\n~W\r\nSTRT.M 0.5:\r\nSTOP.M 90000000.5:\r\nSTEP.M 0.25:\r\nNULL. -999.25:\r\n"
    "~C\r\nDEPT.M :\r\nGR.GAPI :\r\n~A\r\n0.5 1.5\r\n";

std::vector<std::string> Transcripts(const std::vector<std::string>& files, const std::filesystem::path& outDir) {
    std::vector<std::string> transcripts;
    for (const std::string& file : files) transcripts.push_back(wptest::LoadTranscript(file, IDYES, outDir));
    return transcripts;
}

TEST(LocaleHost, ACommaDecimalLocaleLoadsAndSavesByteForByteAsTheCLocale) {
    const wptest::TempDir dir;
    std::vector<std::string> files = {kExamples + "/ashgrove-4-17.las", kExamples + "/bracken-2-9-wrapped.las",
                                      kExamples + "/corrie-11-v12.las", kExamples + "/ashgrove-4-17-core.csv",
                                      dir.Write("decimal-range-and-long-numbers.las", kDecimalRangeAndLongNumbers),
                                      dir.Write("range-beyond-the-file.las", kRangeBeyondTheFile)};
    std::filesystem::create_directory(dir.path() / "c");
    std::filesystem::create_directory(dir.path() / "comma");
    wptest::LoadTranscript(files[0], IDYES, dir.path());
    files.push_back(dir.File("ashgrove-4-17.lbs"));

    const std::vector<std::string> inCLocale = Transcripts(files, dir.path() / "c");
    const CommaDecimalLocale locale;
    if (!locale.Active()) GTEST_SKIP() << "the locale de_DE.UTF-8 is not installed (scripts/install-deps makes it)";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    const std::vector<std::string> inCommaLocale = Transcripts(files, dir.path() / "comma");
    for (std::size_t i = 0; i < files.size(); ++i) EXPECT_EQ(inCommaLocale[i], inCLocale[i]) << files[i];
    EXPECT_NE(inCLocale[4].find("STRT.M 1500.2500:"), std::string::npos);
    EXPECT_NE(inCLocale[5].find("The depth range 0.5000 to 90000000.5000 in steps of 0.2500"), std::string::npos);
}

struct NumberCase {
    const char* text;
    double value;
};

class LocaleNumber : public testing::TestWithParam<NumberCase> {};

TEST_P(LocaleNumber, ReadsAndWritesThePointNotation) {
    const CommaDecimalLocale locale;
    if (!locale.Active()) GTEST_SKIP() << "the locale de_DE.UTF-8 is not installed (scripts/install-deps makes it)";
    double value = 0;
    EXPECT_EQ(ParseNumber(&value, GetParam().text), 1);
    EXPECT_EQ(value, GetParam().value);
    std::string text;
    AppendFixed(text, GetParam().value, 0);
    char expected[400];
    std::snprintf(expected, sizeof expected, "%.4f", GetParam().value);
    for (char& c : expected) c = c == ',' ? '.' : c;  // what the C locale writes
    EXPECT_EQ(text, expected);
}

INSTANTIATE_TEST_SUITE_P(LongAndShort, LocaleNumber,
                         testing::Values(NumberCase{"1500.25", 1500.25}, NumberCase{"12345678901.5", 12345678901.5},
                                         NumberCase{"-98765432109876.25", -98765432109876.25},
                                         NumberCase{"1234567890123456789012", 1234567890123456789012.0},
                                         NumberCase{"123456789012345678.5", 123456789012345678.5}));

}  // namespace
