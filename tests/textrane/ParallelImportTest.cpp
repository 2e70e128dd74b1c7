// A column-text import on several threads gives what the import on one
// thread gives: the same well, the same log entries in the same order, and
// the same failure at the same line. Every column-text file of the test
// suites and the fuzz corpus, and a table of files built to cut samples,
// comments, line ends and failures across pieces, are imported both ways,
// with pieces small enough that every file is cut many times.
#include "regression/WellDump.h"
#include "support/TestSupport.h"
#include "textrane/ColumnTextImport.h"

#include <wellport/petrix/TavPetrix.h>
#include <wellport/platform/CStringArray.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// What an import gives, as text: its result, the well and every log entry.
std::string ImportOutcome(const std::string& path, ImportSettings settings) {
    // The recorder is set up before the import so that it is there while the import logs; its
    // entries are read afterwards, for the text returned below.
    wptest::ErrLogRecorder log;
    CStringArray names;
    CStringArray units;
    CStringArray unitNames;
    for (const char* name : {"DEPT", "GR", "RHOB"}) names.Add(name);
    for (const char* unit : {"M", "GAPI", "G/C3"}) units.Add(unit);
    for (const char* unit : {"M", "F", "GAPI"}) unitNames.Add(unit);
    TavPetrix well;
    // Goes to ImportColumnText directly even for {1, 0}, where the Import helper of
    // ImportSupport.h would take AsciiImportFileLoad, so both sides of a comparison run the same
    // function.
    const int imported = ImportColumnText(path.c_str(), well, ProjectUnits{names, units, unitNames}, settings);
    // The well and the log go into the text whatever the result was, so what a failed import
    // leaves in the well has to match too.
    return "result " + std::to_string(imported) + "\n" + wptest::DumpWell(well) +
           wptest::DumpMessages({}, log.entries);
}

// Imports the file with {1, 0} as the reference, then once per entry of many, and compares the
// texts. EXPECT lets the remaining settings run after a difference, so the output shows which
// thread counts and piece sizes are affected.
void ExpectSameOnManyThreads(const std::string& path) {
    const std::string one = ImportOutcome(path, {1, 0});
    // {1, 7} stays on one thread, so a difference there points at the cutting rather than at the
    // threads; {3, 1} and {3, 40} differ in piece size alone.
    const ImportSettings many[] = {{1, 7}, {3, 1}, {3, 40}, {4, 257}, {2, 4096}, {0, 0}};
    for (const ImportSettings& settings : many) {
        EXPECT_EQ(ImportOutcome(path, settings), one)
            << path << ", " << settings.threads << " threads, pieces of " << settings.pieceBytes;
    }
}

// A comma-separated log of rows samples from depth first in steps of step,
// each with values of a few kinds.
std::string Rows(int rows, double first, double step, const char* delimiter = ",", const char* lineEnd = "\n") {
    std::string text;
    for (int i = 0; i < rows; ++i) {
        // With first 1000 and step 0.5, row 3 is "1001.500000,111.25," with an empty last field,
        // as 3 % 11 is 3, and row 4 is "1002.000000,148.25,4.5". The second field wraps at 1000:
        // row 27 has 999.25, row 28 has 36.25.
        text += std::to_string(first + i * step) + delimiter + std::to_string((i * 37) % 1000) + ".25" + delimiter +
                (i % 11 == 3 ? "" : std::to_string(i % 7) + ".5") + lineEnd;
    }
    return text;
}

// The name becomes both the file name and, with '-' turned into '_', the test name, so it must be
// unique in the table and otherwise hold just letters, digits and underscores.
struct Built {
    const char* name;
    std::string text;
};

std::vector<Built> BuiltFiles() {
    const std::string names = "DEPT,GR,RHOB\n";
    std::vector<Built> files;
    files.push_back({"rising-with-units", names + "M,GAPI,G/C3\n" + Rows(300, 1000, 0.5)});
    files.push_back({"falling", names + Rows(300, 1200, -0.5)});
    // The first run ends at 1049.5, the single line steps back to 1010.25, and the second run goes
    // on from 1050.
    files.push_back(
        {"out-of-order-in-the-middle", names + Rows(100, 1000, 0.5) + "1010.25,1,2\n" + Rows(100, 1050, 0.5)});
    files.push_back({"irregular", names + Rows(50, 1000, 0.5) + Rows(50, 1030, 0.3)});
    files.push_back({"comments-and-blank-lines", "# made by hand\n\n" + names + "# units\n\nM,GAPI,G/C3\n" +
                                                     Rows(60, 1000, 0.5) + "\n# middle\n   \n" + Rows(60, 1030, 0.5) +
                                                     "# end\n\n"});
    files.push_back({"cr-lf", "DEPT,GR,RHOB\r\n" + Rows(200, 1000, 0.25, ",", "\r\n")});
    files.push_back({"lone-cr-without-last-end", "DEPT;GR;RHOB\r" + Rows(200, 1000, 0.25, ";", "\r") + "1100;1;2"});
    files.push_back({"mixed-line-ends", "DEPT\tGR\tRHOB\r\n" + Rows(50, 1000, 1, "\t", "\n") +
                                            Rows(50, 1050, 1, "\t", "\r") + Rows(50, 1100, 1, "\t", "\r\n")});
    std::string blanks = "  DEPT    GR   RHOB  \n";
    for (int i = 0; i < 200; ++i) blanks += "  " + std::to_string(1000 + i) + " \t " + std::to_string(i) + ".5   7 \n";
    files.push_back({"runs-of-blanks", blanks});
    std::string forms = names;
    for (int i = 0; i < 150; ++i) {
        const char* kinds[] = {"1.5e2", "+7", "-0", "\"3.25\"", " 4 ", "12345678901234567890.5", "0.000000000000001234",
                               "-999.25", ".5", "5.", "1E-3"};
        // As 7 and 11 share no factor, both columns go through all eleven forms, in different
        // orders; row 1 is "1001,+7,-999.25".
        forms += std::to_string(1000 + i) + "," + kinds[i % 11] + "," + kinds[(i * 7) % 11] + "\n";
    }
    files.push_back({"number-forms", forms});
    std::string wide = "DEPT";
    for (int c = 1; c < 120; ++c) wide += ",C" + std::to_string(c);
    wide += "\n";
    for (int i = 0; i < 30; ++i) {
        wide += std::to_string(1000 + i);
        // The shortest sample line has 719 bytes, 4 of depth, 119 fields of 6 and the line end, so
        // it spans several pieces of 257 bytes but fits in one of 4096.
        for (int c = 1; c < 120; ++c) wide += "," + std::to_string(c * i % 97) + ".125";
        wide += "\n";
    }
    files.push_back({"lines-longer-than-a-piece", wide});
    files.push_back({"no-sample-line", names + "M,GAPI,G/C3\n\n# nothing\n\n"});
    // The rows before end at 1059.5 and those after start at 1060, so a line put between them at
    // 1059.9 keeps the depths rising and differs just in the fault it carries.
    const std::string before = names + Rows(120, 1000, 0.5);
    const std::string after = Rows(120, 1060, 0.5);
    files.push_back({"too-few-fields-late", before + "1059.9,1\n" + after});
    files.push_back({"text-in-a-field-late", before + "1059.9,1,abc\n" + after});
    files.push_back({"missing-depth-late", before + ",1,2\n" + after});
    files.push_back({"null-depth-late", before + "-999.25,1,2\n" + after});
    files.push_back({"beyond-a-float-late", before + "1059.9,1,3.5e38\n" + after});
    // The second fault lies in a later piece than the first when pieces are small, so a thread may
    // meet it first; the outcome must still be that of reading from the top.
    files.push_back({"two-failures", before + "1059.9,x,2\n" + after + "bad,1,2\n"});
    files.push_back({"failure-on-the-last-line-without-end", before + "1059.9,1,2,3"});
    files.push_back({"one-sample", names + "1000,1,2\n"});
    files.push_back({"second-line-is-a-sample", "DEPT GR\n\n# c\n1000 1\n1001 2\n"});
    return files;
}

class ManyThreadsBuilt : public testing::TestWithParam<Built> {};

TEST_P(ManyThreadsBuilt, ImportsAsOnOneThread) {
    wptest::TempDir dir;
    ExpectSameOnManyThreads(dir.Write(std::string(GetParam().name) + ".csv", GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Files, ManyThreadsBuilt, testing::ValuesIn(BuiltFiles()),
                         [](const testing::TestParamInfo<Built>& row) {
                             // GoogleTest takes letters, digits and underscores in a parameter's
                             // name, so the hyphens have to go.
                             std::string name = row.param.name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// The column-text files of the suites: every file of the column-text corpus
// and its regressions, and the .csv, .tsv and .txt files of the others.
std::vector<std::string> SuiteFiles() {
    std::vector<std::string> paths;
    const fs::path source = WELLPORT_SOURCE_DIR;
    for (const char* folder : {"tests/regression/files", "tests/fieldfiles/files", "examples",
                               "fuzz/corpus/ascii_import", "fuzz/regressions/ascii_import"}) {
        // directory_iterator throws on a folder that does not exist, so such a folder is passed
        // over.
        if (!fs::is_directory(source / folder)) continue;
        const bool all = std::string(folder).find("ascii_import") != std::string::npos;
        for (const auto& entry : fs::directory_iterator(source / folder)) {
            const std::string extension = entry.path().extension().string();
            if (entry.is_regular_file() && (all || extension == ".csv" || extension == ".tsv" || extension == ".txt")) {
                paths.push_back(entry.path().string());
            }
        }
    }
    // The order of a directory_iterator is unspecified; sorting keeps the order of the tests the
    // same from run to run.
    std::sort(paths.begin(), paths.end());
    return paths;
}

class ManyThreadsSuiteFile : public testing::TestWithParam<std::string> {};

TEST_P(ManyThreadsSuiteFile, ImportsAsOnOneThread) { ExpectSameOnManyThreads(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Files, ManyThreadsSuiteFile, testing::ValuesIn(SuiteFiles()),
                         [](const testing::TestParamInfo<std::string>& row) {
                             // The folder's name goes in front, so that equal file names in
                             // differently named folders stay apart: examples/a-b.csv becomes
                             // examples_a_b_csv.
                             std::string name = fs::path(row.param).parent_path().filename().string() + "_" +
                                                fs::path(row.param).filename().string();
                             for (char& c : name) {
                                 // isalnum is undefined for negative values, which a plain char
                                 // can hold for bytes beyond ASCII, hence the cast.
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return name;
                         });

}  // namespace
