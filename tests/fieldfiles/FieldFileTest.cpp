// Files as the field writes them, one fixture each in files/, named after the
// fault it shows: each is loaded with every question answered Yes, and what
// the user gets (message boxes, error-log entries) and what the well holds
// are checked.
#include "support/TestSupport.h"

#include <wellport/ascii/TavReaderAscii.h>
#include <wellport/las/TavReaderLAS.h>
#include <wellport/lbs/TavReaderLBS.h>
#include <wellport/petrix/TavPetrix.h>
#include <wellport/platform/CException.h>
#include <wellport/platform/CFile.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A quarter is exact in binary, so the float holds -999.25 without rounding and compares equal to
// the double of the same value.
constexpr float kNull = -999.25f;
using Floats = std::vector<float>;

// One fixture and what loading it must give. Fields left out of a row still count: an empty list
// means that no box or no log entry may appear, whereas a null well means that the well is not
// checked.
struct Row {
    const char* file;
    std::vector<std::string> boxes = {};  // each box's text must contain its entry, in order
    std::vector<std::string> log = {};    // likewise for the error log
    std::function<void(const TavPetrix&)> well = nullptr;
};

// GoogleTest finds this function by argument-dependent lookup and prints the file name for a
// failing row instead of the raw bytes of the struct.
void PrintTo(const Row& row, std::ostream* out) { *out << row.file; }

// The extension is compared as written, case included; whatever is neither .las nor .lbs, such as
// .csv, goes to the column-text reader.
std::unique_ptr<TavFileReader> ReaderFor(const fs::path& file) {
    if (file.extension() == ".las") return std::make_unique<TavReaderLAS>();
    if (file.extension() == ".lbs") return std::make_unique<TavReaderLBS>();
    return std::make_unique<TavReaderAscii>();
}

Floats Values(const TavPetrix& well, const char* mnemonic) {
    const TavLXSCurve* curve = well.GetCurve(mnemonic);
    // A missing curve gives an empty list, so the comparison with the expected samples fails
    // instead of the test crashing on a null pointer.
    if (curve == nullptr) return {};
    return Floats(curve->GetDataPointer(), curve->GetDataPointer() + curve->GetNumSamples());
}

CString InfoValue(const TavPetrix& well, const char* mnemonic) {
    CString value;
    // An item that the well lacks leaves the string empty, which no expected value in the rows
    // matches.
    if (const TavLXSParam* item = well.GetInfo(mnemonic)) item->GetValue(value);
    return value;
}

// The well of the small fixtures: 100 to 101.5 m by 0.5, GR and RHOB.
void ExpectTheSmallWell(const TavPetrix& well) {
    EXPECT_EQ(well.GetStart(), 100);
    EXPECT_EQ(well.GetStop(), 101.5);
    EXPECT_STREQ(well.GetDepthUnit(), "M");
    // The range gives (101.5 - 100) / 0.5 + 1 = 4 samples, and each of these depths is exact in a
    // float, so plain equality holds.
    EXPECT_EQ(Values(well, "DEPT"), (Floats{100, 100.5, 101, 101.5}));
    EXPECT_EQ(Values(well, "GR"), (Floats{50.5, 51, 52.5, 53}));
    EXPECT_EQ(Values(well, "RHOB"), (Floats{2.45f, 2.46f, 2.47f, 2.48f}));
    EXPECT_STREQ(InfoValue(well, "WELL"), "FIELD 7");
}

// The column-text fixtures: 100 to 101 m by 0.5, one empty field.
void ExpectTheSmallTable(const TavPetrix& well) {
    EXPECT_EQ(Values(well, "DEPT"), (Floats{100, 100.5, 101}));
    // The empty field comes back as the null value, while the depth and RHOB of the same line are
    // kept.
    EXPECT_EQ(Values(well, "GR"), (Floats{50.5, 51, kNull}));
    EXPECT_EQ(Values(well, "RHOB"), (Floats{2.45f, 2.46f, 2.47f}));
    EXPECT_STREQ(well.GetCurve("GR")->GetUnit(), "GAPI");
}

// The depth is text because the message repeats the word of the data line: 100.0 keeps its
// decimal, and a depth word that is not a number can stand there too.
std::string NonNumber(const std::string& word, const std::string& depth) {
    return "A non-number '" + word + "' was found in the data section at depth " + depth + ". Continue?";
}

// Messages quote a long word by its first 100 characters and "...".
std::string Repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}
// These strings and the table that uses them are initialised at run time, in the order of their
// definitions within the file, so they must stay above kRows.
const std::string kLongWordQuoted = std::string(100, 'x') + "...";
// The line begins with 15 characters and each repeat adds 8, so the cut at 100 falls after ten
// whole repeats (15 + 80 = 95) and five characters of the next: the quoted part ends in ,-999
// before the dots.
const std::string kCommaLineQuoted = ("101.5,53.0,2.48" + Repeated(",-999.25", 40)).substr(0, 100) + "...";
// The phrase is 25 characters long with its closing space, so the cut at 100 takes exactly four of
// the twelve repeats and the dots follow a space.
const std::string kStartValueQuoted = Repeated("TO BE SET AFTER THE RUN; ", 12).substr(0, 100) + "...";

// Fixtures that share an expectation must give the same well whatever their encoding or line ends,
// and without any message. The figures of the last row follow from its range: 9000000 / 0.5 + 1 =
// 18000001 samples, at 4 bytes each for 2 curves, are 144000008 bytes, or 137.3 MiB, which the
// message rounds up to 138.
const Row kRows[] = {
    // Encodings.
    {.file = "utf8-mark-before-the-version-section.las", .well = ExpectTheSmallWell},
    {.file = "utf16-little-endian-with-mark.las", .well = ExpectTheSmallWell},
    {.file = "utf16-big-endian-with-mark.las", .well = ExpectTheSmallWell},
    {.file = "utf16-little-endian-without-mark.las", .well = ExpectTheSmallWell},
    {.file = "utf16-big-endian-without-mark.las", .well = ExpectTheSmallWell},
    {.file = "latin1-well-name.las",
     .well = [](const TavPetrix& well) { EXPECT_STREQ(InfoValue(well, "WELL"), "M\xDCLLER 7"); }},
    {.file = "utf16-header-of-an-lbs-file.lbs",
     .boxes = {"looks like UTF-16 text, which the header of a file with a binary data block never is; the file is "
               "not read."},
     .well = [](const TavPetrix& well) { EXPECT_EQ(well.GetNumCurves(), 0); }},
    {.file = "utf16-header-without-mark-of-an-lbs-file.lbs",
     .boxes = {"looks like UTF-16 text, which the header of a file with a binary data block never is; the file is "
               "not read."},
     .well = [](const TavPetrix& well) { EXPECT_EQ(well.GetNumCurves(), 0); }},
    {.file = "utf16-column-text-with-mark.csv", .well = ExpectTheSmallTable},
    {.file = "utf16-column-text-big-endian-with-mark.csv", .well = ExpectTheSmallTable},
    {.file = "utf16-column-text-little-endian-without-mark.csv", .well = ExpectTheSmallTable},
    {.file = "utf16-column-text-big-endian-without-mark.csv", .well = ExpectTheSmallTable},
    // Line ends, tabs, long lines and the end of the header.
    {.file = "lone-cr-line-ends.las", .well = ExpectTheSmallWell},
    {.file = "mixed-line-ends.las", .well = ExpectTheSmallWell},
    {.file = "lone-cr-line-ends.csv", .well = ExpectTheSmallTable},
    {.file = "mixed-line-ends.csv", .well = ExpectTheSmallTable},
    {.file = "tab-separated-data.las", .well = ExpectTheSmallWell},
    {.file = "unwrapped-250-curves.las",
     .well =
         [](const TavPetrix& well) {
             ASSERT_EQ(well.GetNumCurves(), 250);
             EXPECT_EQ(Values(well, "C001"), (Floats{1, 1.1f}));
             // A value lost or split anywhere in the long line would shift those after it, so a
             // late column is checked as well as an early one.
             EXPECT_EQ(Values(well, "C249"), (Floats{249, 249.1f}));
         }},
    {.file = "header-line-of-5000-characters.las",
     .well =
         [](const TavPetrix& well) {
             ExpectTheSmallWell(well);
             // The length alone is enough here: a line cut short at some buffer size would leave
             // fewer characters.
             EXPECT_EQ(InfoValue(well, "REMK").GetLength(), 4979);
         }},
    {.file = "long-unreadable-start-value.las",
     .log = {"The well section's STRT value \"" + kStartValueQuoted + "\" is not a number;"},
     .well = [](const TavPetrix& well) { EXPECT_EQ(well.GetCurveAt(1)->GetNumSamples(), 0); }},
    {.file = "comment-naming-the-data-marker.las", .well = ExpectTheSmallWell},
    // Numbers.
    {.file = "numbers-in-exponent-form.las",
     .well =
         [](const TavPetrix& well) {
             EXPECT_EQ(well.GetStart(), 100);
             EXPECT_EQ(well.GetStop(), 101.5);
             EXPECT_EQ(well.GetNull(), kNull);
             // A word such as 1.5E-03 gives 0.0015 and 2e5 gives 200000.
             EXPECT_EQ(Values(well, "GR"), (Floats{50.5, 0.0015f, 200000, 53}));
             EXPECT_EQ(Values(well, "RHOB"), (Floats{2.45f, 2.46f, kNull, 2.48f}));
             // Other header values keep the plain rule: a well name stays text.
             EXPECT_STREQ(InfoValue(well, "WELL"), "1E5");
         }},
    {.file = "lone-sign-and-point-in-the-data.las",
     .boxes = {NonNumber("-", "100.0"), NonNumber(".", "100.5"), NonNumber("1e400", "101.0"), NonNumber("+", "101.5")},
     .well =
         [](const TavPetrix& well) {
             // Each Yes turns only the word in question into the null value: the bad words stand
             // in GR at 100.0 and 101.0 and in RHOB at 100.5 and 101.5, and the other value of
             // each line stays. 1e400 has the form of a number but is beyond the range of a
             // double.
             EXPECT_EQ(Values(well, "GR"), (Floats{kNull, 51, kNull, 53}));
             EXPECT_EQ(Values(well, "RHOB"), (Floats{2.45f, kNull, 2.47f, kNull}));
         }},
    // The curves hold 32-bit floats: a number beyond their range would be an infinity.
    {.file = "numbers-beyond-a-float.las",
     .boxes = {NonNumber("4e38", "100.0"), NonNumber("-1e39", "101.0")},
     .well =
         [](const TavPetrix& well) {
             // 3.4028234e38 rounds to the largest finite float and is kept. 4e38 and -1e39 are
             // beyond it, though well within a double, so reading them as doubles is not enough to
             // catch them.
             EXPECT_EQ(Values(well, "GR"), (Floats{kNull, 3.4028234e38f, 52.5, 53}));
             EXPECT_EQ(Values(well, "RHOB"), (Floats{2.45f, 2.46f, kNull, 2.48f}));
         }},
    {.file = "non-number-before-valid-values.las",
     .boxes = {NonNumber("n/a", "100.5")},
     .well =
         [](const TavPetrix& well) {
             // The non-number costs its own place only; the later GR values do not move up, and
             // RHOB at the same depth is kept.
             EXPECT_EQ(Values(well, "GR"), (Floats{50.5, kNull, 52.5, 53}));
             EXPECT_EQ(Values(well, "RHOB"), (Floats{2.45f, 2.46f, 2.47f, 2.48f}));
         }},
    {.file = "long-words-in-the-data.las",
     .boxes = {NonNumber(kLongWordQuoted, "100.5"),
               "Expected 3 values, found 1 at depth " + kCommaLineQuoted + ". Continue?",
               NonNumber(kCommaLineQuoted, kCommaLineQuoted)},
     .log = {"A data line whose depth, " + kCommaLineQuoted +
             ", is not a number has no place by depth; the line is not loaded."},
     .well =
         [](const TavPetrix& well) {
             // At 101.5 both curves stay null: the line with commas is read as one word, so it has
             // no numeric depth and is left out.
             EXPECT_EQ(Values(well, "GR"), (Floats{50.5, kNull, 52.5, kNull}));
             EXPECT_EQ(Values(well, "RHOB"), (Floats{2.45f, 2.46f, 2.47f, kNull}));
         }},
    // Where the samples go.
    {.file = "data-beginning-above-the-range.las",
     .log = {"Samples outside the depth range of the header were not loaded: 2 in all, the first at depth 98."},
     .well = [](const TavPetrix& well) { EXPECT_EQ(Values(well, "GR"), (Floats{10, 11, 12, 13, 14})); }},
    {.file = "repeated-depth.las",
     .log = {"Samples at a depth that an earlier sample gave replaced its values: 1 in all, the first at depth 101."},
     .well = [](const TavPetrix& well) { EXPECT_EQ(Values(well, "GR"), (Floats{10, 11.5f, 12, 13, 14})); }},
    {.file = "data-lines-beyond-the-range.las",
     .log = {"There is an extra sample in this LAS file! The data lines after the last sample of the depth range "
             "were not read: 3 in all, the first at depth 105.0."},
     .well = [](const TavPetrix& well) { EXPECT_EQ(Values(well, "GR"), (Floats{10, 11, 12, 13, 14})); }},
    // The memory a range may take.
    {.file = "sparse-log-of-a-long-range.las",
     .well =
         [](const TavPetrix& well) {
             const Floats gr = Values(well, "GR");
             // The checks below index far into the list, so a wrong size must stop them.
             ASSERT_EQ(gr.size(), 60001u);
             // Samples 24000 and 24199 hold data while their neighbours outside, 23999 and 24200,
             // are null, so a shift by one sample either way would show.
             EXPECT_EQ(gr[23999], kNull);
             EXPECT_EQ(gr[24000], 40.25f);
             EXPECT_NE(gr[24199], kNull);
             EXPECT_EQ(gr[24200], kNull);
         }},
    {.file = "small-header-declaring-a-huge-range.las",
     .boxes = {"The depth range 0.0000 to 9000000.0000 in steps of 0.5000 asks for 18000001 samples per curve, "
               "138 MiB of memory for 2 curves where a file of 265 bytes may take 5 MiB: far more than this file "
               "can hold; the header is loaded without data."},
     .well = [](const TavPetrix& well) { EXPECT_EQ(well.GetCurveAt(1)->GetNumSamples(), 0); }},
};

class FieldFile : public testing::TestWithParam<Row> {};

TEST_P(FieldFile, LoadsAsItsDataSay) {
    const Row& row = GetParam();
    const fs::path file = fs::path(WELLPORT_FIELD_FILES) / row.file;
    ASSERT_TRUE(fs::exists(file)) << file;
    // Both recorders must exist before the load. Answering Yes lets it go on after each question,
    // so that one row can expect several boxes.
    wptest::MessageBoxRecorder boxes(IDYES);
    wptest::ErrLogRecorder log;
    TavPetrix well;
    const std::unique_ptr<TavFileReader> reader = ReaderFor(file);
    reader->Open(file.string().c_str(), CFile::modeRead);
    // A file that is refused must not raise either: the refusal shows as a box and a well without
    // curves or samples.
    EXPECT_NO_THROW(reader->Load(well));

    const auto expectContaining = [](const std::vector<std::string>& got, const std::vector<std::string>& expected,
                                     const char* what) {
        // Inside a lambda ASSERT returns from the lambda only, so the log is still compared after
        // a wrong number of boxes. Equal sizes also keep expected[i] in range below.
        ASSERT_EQ(got.size(), expected.size()) << what << (got.empty() ? "" : ": " + got.front());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_NE(got[i].find(expected[i]), std::string::npos) << what << ' ' << i << ": " << got[i];
        }
    };
    expectContaining(boxes.Texts(), row.boxes, "message boxes");
    expectContaining(log.Messages(), row.log, "log entries");
    // Calling an empty std::function raises std::bad_function_call, so rows without a check of the
    // well are skipped.
    if (row.well) row.well(well);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, FieldFile, testing::ValuesIn(kRows), [](const testing::TestParamInfo<Row>& row) {
    std::string name = fs::path(row.param.file).filename().string();
    // GoogleTest takes only letters, digits and underscores in these names and needs them unique:
    // mixed-line-ends.las becomes mixed_line_ends_las, and the extension keeps it apart from the
    // .csv fixture of the same name. The cast matters because isalnum is undefined for negative
    // values other than EOF.
    for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});

}  // namespace
