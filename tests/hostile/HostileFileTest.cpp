// Hostile files, one row each: what the user gets (the message boxes, the
// error-log entries, the exception) and that nothing outside the file was
// touched: the test's folder holds what it held, the file is unchanged
// unless it was being saved, and no file handle is left open.
#include "support/TestSupport.h"

#include <wellport/las/TavReaderLAS.h>
#include <wellport/lbs/TavReaderLBS.h>
#include <wellport/petrix/TavPetrix.h>
#include <wellport/platform/CException.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Picks the reader class and, in Run, whether Load or Save is called. It also decides what the
// well holds beforehand: nothing for a load, SmallWell for a save.
enum class Action { LoadLas, LoadLbs, SaveLas, SaveLbs };
// Where the reader is pointed: a file holding the row's bytes, the test's
// folder itself, such a file with no permissions, the full device, or such a
// file with read permission only.
enum class Target { File, Folder, NoPermissions, DevFull, ReadOnlyFile };
// How Open followed by Load or Save ended. An exception of another type has no value here: RunRow
// lets it pass, and the test fails on it.
enum class Ending { Normally, UserException, FileException };

// Fields are given by name, so a row must list them in the order declared here. A field left out
// is still checked against its default: a row without boxes or log states that no box was shown
// and nothing was logged.
struct Row {
    const char* name;
    Action action;
    std::function<std::string()> bytes;
    Ending ending = Ending::Normally;
    // Compared in every row, so it stays none unless the row ends in a CFileException.
    int fileCause = CFileException::none;
    std::vector<std::string> boxes = {};  // each box's text must contain its entry
    std::vector<std::string> log = {};    // likewise for the error log
    Target target = Target::File;
    // The default suits loads. SaveToAFileOpenedForReading relies on it too: it saves through a
    // file opened for reading.
    unsigned int openFlags = CFile::modeRead | CFile::shareDenyWrite;
    int answer = IDNO;  // to every question
    // Checks on the well after the run, made after an exception as well, to show what a broken-off
    // load left behind. Null means no such check.
    std::function<void(const TavPetrix&)> well = nullptr;
};

// What a run of one row gave.
struct Outcome {
    // Same starting values as in Row, so a run that throws nothing matches a row that names no
    // ending.
    Ending ending = Ending::Normally;
    int fileCause = CFileException::none;
    std::vector<std::string> boxes;
    std::vector<std::string> log;
};

// A LAS header of the given well lines and curve lines, ended by "~A".
std::string LasHeader(const std::string& wellLines, const std::string& curveLines) {
    // Both arguments are pasted in as they are, so each of their lines must bring its own line
    // feed. The NULL line gives the value that kNulls and the expected samples use for a missing
    // sample.
    return "~VERSION INFORMATION\nVERS. 2.0 :\nWRAP. NO :\n~WELL INFORMATION\n" + wellLines +
           "NULL. -999.25 :\n~CURVE INFORMATION\n" + curveLines + "~A DEPT GR\n";
}

// Five samples: (1002 - 1000) / 0.5 + 1. kNulls and the expected vectors of the rows that use this
// range have that length, so a change here must be made there too.
const std::string kRange = "STRT.M 1000 :\nSTOP.M 1002 :\nSTEP.M 0.5 :\n";
const std::string kCurves = "DEPT.M : DEPTH\nGR.GAPI : GAMMA RAY\n";

std::string Las(const std::string& data) { return LasHeader(kRange, kCurves) + data; }

// Copies the floats byte for byte, in the byte order of the machine running the test. Seven values
// give 28 bytes.
std::string Floats(const std::vector<float>& values) {
    std::string bytes(values.size() * sizeof(float), '\0');
    std::memcpy(bytes.data(), values.data(), bytes.size());
    return bytes;
}

// After "~B" the rows append raw floats. Two curves of five samples make a full block of 10
// values, 40 bytes. Unlike LasHeader this header has no NULL line.
std::string LbsHeader() {
    return "~V\r\nVERS. 2.00:\r\nWRAP. NO:\r\n~W\r\n" + kRange + "~C\r\n" + kCurves + "~B\r\n";
}

// Bytes of every value but the line feed, the space and NUL, the same on
// every run: for a LAS reader one word on one line.
std::string Garbage(std::size_t size) {
    // The fixed seed matters beyond repeatable runs: LbsBinaryGarbageAfterAValidHeader calls
    // Garbage(40) a second time to know what the file held. The generator is used directly because
    // the standard fixes its output, while that of the distributions may differ between libraries.
    std::mt19937 random(20240611);
    std::string bytes(size, '\0');
    for (char& c : bytes) {
        // Draws again until the byte is allowed. A space would split the word, a line feed would
        // end the line, and a NUL has rows of its own.
        do {
            c = static_cast<char>(random());
        } while (c == '\n' || c == ' ' || c == '\0');
    }
    return bytes;
}

// Copies the samples into a vector. Two pointers cannot form a list of floats, so the braces pick
// the constructor taking a range; a curve without samples gives an empty vector.
std::vector<float> Values(const TavLXSCurve& curve) {
    return {curve.GetDataPointer(), curve.GetDataPointer() + curve.GetNumSamples()};
}

// One null for each sample of kRange. -999.25 is exact in binary, so comparing with == is sound.
const std::vector<float> kNulls(5, -999.25f);

// A well of five samples, 1000 to 1002 by 0.5, with one curve.
std::unique_ptr<TavPetrix> SmallWell() {
    // The count of five is set on the well and again on the curve, and has to agree with start,
    // stop and step. The loop below writes through the raw pointer, so it must not run past the
    // curve's count.
    auto well = std::make_unique<TavPetrix>();
    well->SetStart(1000);
    well->SetStop(1002);
    well->SetStep(0.5);
    well->SetDepthUnit("M");
    well->SetNumSamples(5);
    auto* gr = new TavLXSCurve(well.get(), 5, 1, "GR", "GAPI", "", "GAMMA RAY");
    for (int i = 0; i < 5; ++i) gr->GetDataPointer()[i] = 10.0f * static_cast<float>(i);
    well->AddCurve(gr);
    return well;
}

// Linux lists a process's open descriptors in this folder. The iterator holds one itself while
// counting, which adds the same one to each call, so only the difference between two calls means
// anything.
int OpenFileHandles() {
    int count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator("/proc/self/fd")) ++count;
    return count;
}

// Maps each path below the folder to its content, so that comparing two snapshots shows a file
// added, removed or changed. Whatever is not a regular file maps to an empty text. Permissions are
// not recorded, but the files must be readable when this is called.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        std::error_code ignored;
        files[entry.path().string()] = entry.is_regular_file(ignored) ? wptest::ReadAll(entry.path().string()) : "";
    }
    return files;
}

// A template, so that both reader classes go through the same calls. Open comes under the caller's
// try block as well, since some rows expect the exception from a path that cannot be opened.
template <typename Reader>
void Run(Reader& reader, const Row& row, const char* path, TavPetrix& well) {
    reader.Open(path, row.openFlags);
    if (row.action == Action::LoadLas || row.action == Action::LoadLbs) {
        reader.Load(well);
    } else {
        reader.Save(well);
    }
}

// threads is the LAS reader's thread setting.
Outcome RunRow(const Row& row, const char* path, TavPetrix& well, int threads = 1) {
    Outcome outcome;
    // Both recorders stand outside the try block, so they keep what was shown before an exception:
    // NanInTheDataAnsweredNo expects its box as well as the CUserException. The reader lives
    // inside the block and is destroyed before this function returns, which the count of file
    // handles in the test depends on.
    wptest::MessageBoxRecorder boxes(row.answer);
    wptest::ErrLogRecorder log;
    try {
        if (row.action == Action::LoadLas || row.action == Action::SaveLas) {
            TavReaderLAS reader;
            reader.SetLoadThreads(threads);
            Run(reader, row, path, well);
        } else {
            TavReaderLBS reader;
            Run(reader, row, path, well);
        }
    } catch (const CUserException&) {
        outcome.ending = Ending::UserException;
    } catch (const CFileException& error) {
        outcome.ending = Ending::FileException;
        outcome.fileCause = error.m_cause;
    }
    outcome.boxes = boxes.Texts();
    outcome.log = log.Messages();
    return outcome;
}

// Each text is cut to 300 characters to keep a failure message readable, as some rows work with
// lines of ten megabytes.
std::string Describe(const std::vector<std::string>& texts) {
    std::string out;
    for (const auto& text : texts) out += "\n  [" + text.substr(0, 300) + "]";
    return out.empty() ? " none" : out;
}

// Compares by position, so order counts, and asks only that each text contain its entry. A
// differing count is reported first; the loop then stops at the shorter list, so neither is read
// past its end.
void ExpectTexts(const std::vector<std::string>& got, const std::vector<std::string>& expected, const char* what) {
    EXPECT_EQ(got.size(), expected.size()) << what << ":" << Describe(got);
    for (std::size_t i = 0; i < std::min(got.size(), expected.size()); ++i) {
        EXPECT_NE(got[i].find(expected[i]), std::string::npos) << what << " " << i << ":" << Describe(got);
    }
}

// The inputs are functions, so the large ones are built only when a test asks for them, not while
// this table is set up. kRange, kCurves and kNulls must stay above it, because constants in one
// file are initialised in order.
const Row kRows[] = {
    {.name = "BillionSamples",
     .action = Action::LoadLas,
     .bytes = [] { return LasHeader("STRT.M 0 :\nSTOP.M 999999999 :\nSTEP.M 1 :\n", kCurves) + "0 1\n1 2\n"; },
     .boxes = {"The depth range 0.0000 to 999999999.0000 in steps of 1.0000 asks for 1000000000 samples per curve, "
               "7630 MiB of memory for 2 curves where a file of "},
     .well = [](const TavPetrix& well) {
         // The box's figures: 999999999 steps of 1 make 1000000000 samples, and two curves of
         // four-byte floats take 8000000000 bytes, about 7629.4 MiB, shown as 7630. The curves
         // themselves are still there, only without samples.
         ASSERT_EQ(well.GetNumCurves(), 2);
         EXPECT_EQ(well.GetCurveAt(1)->GetNumSamples(), 0);
     }},
    {.name = "BillionSamplesInALargeFile",
     .action = Action::LoadLas,
     .bytes =
         [] {
             // 400,000 bytes: the allowance for ranges longer than their data
             // stops growing with the file at 256 MiB.
             const std::string header = LasHeader("STRT.M 0 :\nSTOP.M 999999999 :\nSTEP.M 1 :\n", kCurves);
             // The filler is whatever is left after the header and the final line feed, so the
             // file has exactly the 400000 bytes that the box names.
             return header + std::string(400000 - header.size() - 1, '7') + "\n";
         },
     .boxes = {"7630 MiB of memory for 2 curves where a file of 400000 bytes may take 257 MiB: far more than this "
               "file can hold"},
     .well = [](const TavPetrix& well) { EXPECT_EQ(well.GetCurveAt(1)->GetNumSamples(), 0); }},
    {.name = "ZeroStep",
     .action = Action::LoadLas,
     .bytes = [] { return LasHeader("STRT.M 1000 :\nSTOP.M 1002 :\nSTEP.M 0 :\n", kCurves) + "1000 1\n"; },
     .log = {"The header gives STEP 0 (irregular sampling); samples cannot be placed by depth, so no data are "
             "loaded."},
     .well = [](const TavPetrix& well) { EXPECT_EQ(well.GetCurveAt(1)->GetNumSamples(), 0); }},
    {.name = "NanAndInfTextsInTheHeaderAreNoNumbers",
     .action = Action::LoadLas,
     .bytes = [] { return LasHeader("STRT.M NaN :\nSTOP.M inf :\nSTEP.M 0.5 :\nX.M -nan :\n", kCurves); },
     .log = {"STRT value \"NaN\" is not a number", "STOP value \"inf\" is not a number"},
     .well = [](const TavPetrix& well) {
         // Both limits are unknown: the range stays as read, with no samples.
         EXPECT_EQ(well.GetStart(), -999.25);
         EXPECT_EQ(well.GetNumSamples(), 0);
         // X holds "-nan", yet the expected log has just the entries for STRT and STOP: such a
         // text is reported for the range, while an ordinary line is kept without one.
         ASSERT_NE(well.GetInfo("X"), nullptr);
     }},
    {.name = "RangeToTheEdgeOfTheDoubles",
     .action = Action::LoadLas,
     .bytes = [] { return LasHeader("STRT.M -1.7E308 :\nSTOP.M 1.7e308 :\nSTEP.M 1 :\n", kCurves); },
     .boxes = {"far more than this file can hold"},
     .well = [](const TavPetrix& well) { EXPECT_EQ(well.GetCurveAt(1)->GetNumSamples(), 0); }},
    {.name = "NanInfiniteAndFourHundredDigitsInTheData",
     .action = Action::LoadLas,
     .bytes = [] {
         return Las("1000 " + std::string(400, '9') + "\n1000.5 -" + std::string(400, '9') + "\n1001 nan\n1001.5 inf\n");
     },
     // The long words are quoted by their first 100 characters.
     .boxes = {"A non-number '" + std::string(100, '9') + "...' was found in the data section at depth 1000. Continue?",
               "A non-number '-" + std::string(99, '9') + "...' was found in the data section at depth 1000.5. Continue?",
               "A non-number 'nan' was found in the data section at depth 1001. Continue?",
               "A non-number 'inf' was found in the data section at depth 1001.5. Continue?"},
     .answer = IDYES,
     .well = [](const TavPetrix& well) {
         // Numbers beyond the double range are no numbers either: each
         // leaves its sample null.
         EXPECT_EQ(Values(*well.GetCurveAt(1)), kNulls);
         // Sample 3 lies at 1000 + 3 * 0.5. Its depth is kept although the value beside it was
         // refused.
         EXPECT_EQ(Values(*well.GetCurveAt(0))[3], 1001.5f);
     }},
    {.name = "NanInTheDataAnsweredNo",
     .action = Action::LoadLas,
     .bytes = [] { return Las("1000 1\n1000.5 NaN\n1001 3\n"); },
     .ending = Ending::UserException,
     .boxes = {"A non-number 'NaN' was found in the data section at depth 1000.5. Continue?"},
     .well = [](const TavPetrix& well) { EXPECT_EQ(Values(*well.GetCurveAt(1)), kNulls); }},
    {.name = "DepthsFarOutsideTheRange",
     .action = Action::LoadLas,
     .bytes = [] { return Las("99999999999999999999 5\n-99999999999 6\n1000.5 2\n1003.5 7\n"); },
     .log = {"Samples outside the depth range of the header were not loaded: 3 in all, the first at depth "
             "99999999999999999999."},
     .well = [](const TavPetrix& well) {
         // Depth 1000.5 is sample (1000.5 - 1000) / 0.5 = 1. Depth 1003.5 would be sample 7, past
         // the last one, 4, and so counts with the two huge depths as the third in the log.
         EXPECT_EQ(Values(*well.GetCurveAt(1)), (std::vector<float>{-999.25f, 2, -999.25f, -999.25f, -999.25f}));
     }},
    {.name = "TenThousandCurveLines",
     .action = Action::LoadLas,
     .bytes = [] {
         std::string curves = "DEPT.M :\n";
         // DEPT and C1 to C9999 make 10000 curves, with C9999 at index 9999.
         for (int i = 1; i < 10000; ++i) curves += "C" + std::to_string(i) + ".U : curve\n";
         std::string data;
         for (int sample = 0; sample < 5; ++sample) {
             data += std::to_string(1000 + 0.5 * sample) + "\n";
             // Curve i gets i % 100, and a line ends after each 99. Curve 9999 ends its line too,
             // so the line feed added after this loop leaves an empty line between samples, which
             // the reader has to pass over.
             for (int i = 1; i < 10000; ++i) data += std::to_string(i % 100) + (i % 100 == 99 ? "\n" : " ");
             data += "\n";
         }
         // Written out here because LasHeader says WRAP NO, while these samples run over many
         // lines.
         return "~V\nWRAP. YES :\n~W\n" + kRange + "~C\n" + curves + "~A\n" + data;
     },
     .well = [](const TavPetrix& well) {
         ASSERT_EQ(well.GetNumCurves(), 10000);
         EXPECT_EQ(Values(*well.GetCurveAt(9999)), std::vector<float>(5, 99.0f));
         EXPECT_EQ(Values(*well.GetCurveAt(0))[4], 1002.0f);
     }},
    {.name = "TenMegabyteDataLine",
     .action = Action::LoadLas,
     .bytes = [] { return Las("1000 1\n1000.5 " + std::string(10 << 20, ' ') + "2\n1001 3\n"); },
     .well = [](const TavPetrix& well) {
         // However far apart, 1000.5 and 2 belong to one line. The file has no data for the last
         // two samples, so they stay null.
         EXPECT_EQ(Values(*well.GetCurveAt(1)), (std::vector<float>{1, 2, 3, -999.25f, -999.25f}));
     }},
    {.name = "NulInTheData",
     .action = Action::LoadLas,
     .bytes = [] { return Las(std::string("1000 1\n1000.5 2\0\n1001 3\n", 23)); },
     .log = {"The data section holds a NUL byte"},
     .well = [](const TavPetrix& well) {
         // The value just before the NUL is kept; the line for 1001 after it is not loaded.
         EXPECT_EQ(Values(*well.GetCurveAt(1)), (std::vector<float>{1, 2, -999.25f, -999.25f, -999.25f}));
     }},
    {.name = "LasBinaryGarbageAfterAValidHeader",
     .action = Action::LoadLas,
     .bytes = [] { return Las(Garbage(64) + "\n" + Garbage(64)); },
     .ending = Ending::UserException,
     .boxes = {"Error: there were not enough curve values in the ~A section to match the ~C definitions. Expected 2 "
               "values, found 1 at depth"},
     .well = [](const TavPetrix& well) { EXPECT_EQ(Values(*well.GetCurveAt(1)), kNulls); }},
    {.name = "TenMegabyteHeaderLine",
     .action = Action::LoadLas,
     .bytes = [] { return LasHeader(kRange + "HUGE. " + std::string(10 << 20, 'x') + " :\n", kCurves); },
     .well = [](const TavPetrix& well) {
         ASSERT_NE(well.GetInfo("HUGE"), nullptr);
         CString value;
         well.GetInfo("HUGE")->GetValue(value);
         // 10 << 20 is 10485760 characters: the value arrives whole, not cut.
         EXPECT_EQ(value.GetLength(), 10 << 20);
         EXPECT_EQ(well.GetNumCurves(), 2);
     }},
    {.name = "NulInTheHeader",
     .action = Action::LoadLas,
     .bytes = [] { return LasHeader(kRange + std::string("WELL. A\0B :\n", 12), kCurves); },
     .boxes = {"NUL byte"},
     .well = [](const TavPetrix& well) { EXPECT_EQ(well.GetNumCurves(), 0); }},
    {.name = "FolderInsteadOfAFile",
     .action = Action::LoadLas,
     .bytes = [] { return std::string(); },
     .ending = Ending::FileException,
     .fileCause = CFileException::accessDenied,
     .target = Target::Folder},
    {.name = "UnreadableFile",
     .action = Action::LoadLas,
     .bytes = [] { return Las("1000 1\n"); },
     .ending = Ending::FileException,
     .fileCause = CFileException::accessDenied,
     .target = Target::NoPermissions},
    {.name = "LbsBlockCutInTheMiddleOfAValue",
     .action = Action::LoadLbs,
     .bytes = [] {
         // 28 bytes of floats and 2 more make 30 of the 40 described. The started eighth value
         // counts as missing, hence 3 of 10. The first five values are the depths, as the block
         // holds one curve after the other.
         return LbsHeader() + Floats({1000, 1000.5, 1001, 1001.5, 1002, 1, 2}) + std::string("\x01\x02", 2);
     },
     .log = {"The ~B data block is shorter than the header describes: 3 of 10 values are missing"},
     .well = [](const TavPetrix& well) {
         EXPECT_EQ(Values(*well.GetCurveAt(1)), (std::vector<float>{1, 2, -999.25f, -999.25f, -999.25f}));
     }},
    {.name = "LbsBinaryGarbageAfterAValidHeader",
     .action = Action::LoadLbs,
     .bytes = [] { return LbsHeader() + Garbage(40); },
     .well = [](const TavPetrix& well) {
         // The block is taken as it stands, bit for bit.
         const std::string garbage = Garbage(40);
         // The depths take the first 5 * 4 = 20 bytes, so GR starts at byte 20. Bytes are
         // compared, not floats, because random bits may form a NaN, which is not equal even to
         // itself.
         EXPECT_EQ(std::memcmp(well.GetCurveAt(1)->GetDataPointer(), garbage.data() + 20, 20), 0);
     }},
    {.name = "SaveToAFullDisk",
     .action = Action::SaveLas,
     .bytes = [] { return std::string(); },
     .ending = Ending::FileException,
     .fileCause = CFileException::diskFull,
     .target = Target::DevFull,
     .openFlags = CFile::modeCreate | CFile::modeWrite},
    {.name = "SaveToAFileOpenedForReading",
     .action = Action::SaveLbs,
     .bytes = [] { return LbsHeader() + Floats({1, 2, 3}); },
     .ending = Ending::FileException,
     .fileCause = CFileException::invalidFile},
    {.name = "SaveToAReadOnlyFile",
     .action = Action::SaveLas,
     .bytes = [] { return Las("1000 1\n"); },
     .ending = Ending::FileException,
     .fileCause = CFileException::accessDenied,
     .target = Target::ReadOnlyFile,
     .openFlags = CFile::modeWrite},
};

// GoogleTest finds this by its name and argument type and uses it to show the parameter of a
// failed test.
void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

class HostileFile : public testing::TestWithParam<Row> {};

TEST_P(HostileFile, EndsAsStatedAndTouchesNothingElse) {
    const Row& row = GetParam();
    const bool needsPermissions = row.target == Target::NoPermissions || row.target == Target::ReadOnlyFile;
    // Permission checks do not hold root back, so the expected accessDenied would not come.
    if (needsPermissions && ::geteuid() == 0) {
        GTEST_SKIP() << "runs as root, which reads and writes any file whatever its permissions";
    }

    wptest::TempDir dir;
    const std::string bytes = row.bytes();
    // Written for every target, even when the reader is then pointed at the folder or the device:
    // there it is the file that must stay as it was.
    std::string path = dir.Write("hostile.las", bytes);
    // Has to come before the permissions are taken away, since a snapshot reads the content of
    // each file.
    const auto before = Snapshot(dir.path());
    if (row.target == Target::Folder) {
        path = dir.path().string();
    } else if (row.target == Target::DevFull) {
        // This Linux device opens like a file but fails each write with "no space left", so a full
        // disk can be tested without filling one.
        path = "/dev/full";
    } else if (row.target == Target::NoPermissions) {
        fs::permissions(path, fs::perms::none);
    } else if (row.target == Target::ReadOnlyFile) {
        fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    }

    // Counted once the setup is done, so that a difference afterwards comes from the run.
    const int handles = OpenFileHandles();
    const bool saving = row.action == Action::SaveLas || row.action == Action::SaveLbs;
    std::unique_ptr<TavPetrix> well = saving ? SmallWell() : std::make_unique<TavPetrix>();

    const Outcome outcome = RunRow(row, path.c_str(), *well);

    EXPECT_EQ(outcome.ending, row.ending);
    EXPECT_EQ(outcome.fileCause, row.fileCause);
    ExpectTexts(outcome.boxes, row.boxes, "message boxes");
    ExpectTexts(outcome.log, row.log, "error log");
    if (row.well) row.well(*well);

    // A failed save leaves what was there; a load never writes.
    EXPECT_EQ(OpenFileHandles(), handles) << "a file handle was left open";
    // The file must be readable again for the snapshot below. The changed permissions do not
    // disturb the comparison, as a snapshot leaves them out.
    if (row.target == Target::NoPermissions || row.target == Target::ReadOnlyFile) {
        fs::permissions(path, fs::perms::owner_all);
    }
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both maps on a failure, file
    // contents included.
    EXPECT_TRUE(Snapshot(dir.path()) == before) << "the folder changed";
}

// A LAS load of every row's file on several threads ends as the load on one
// thread, with the same boxes, log entries and values.
TEST_P(HostileFile, LoadsOnManyThreadsAsOnOne) {
    const Row& row = GetParam();
    if (row.action != Action::LoadLas || row.target != Target::File) GTEST_SKIP() << "not a LAS load of a file";
    wptest::TempDir dir;
    const std::string path = dir.Write("hostile.las", row.bytes());
    // Each run gets its own well, and RunRow makes new recorders each time, so nothing carries
    // over from the first load to the second.
    TavPetrix oneWell;
    TavPetrix manyWell;
    const Outcome one = RunRow(row, path.c_str(), oneWell, 1);
    const Outcome many = RunRow(row, path.c_str(), manyWell, 4);
    EXPECT_EQ(many.ending, one.ending);
    EXPECT_EQ(many.fileCause, one.fileCause);
    // Here the texts must be equal in full, where ExpectTexts asks only for a part of each.
    EXPECT_EQ(many.boxes, one.boxes);
    EXPECT_EQ(many.log, one.log);
    // Stops the test on a difference, because the loop below uses the same index for both wells.
    ASSERT_EQ(manyWell.GetNumCurves(), oneWell.GetNumCurves());
    for (int c = 0; c < oneWell.GetNumCurves(); ++c) {
        EXPECT_EQ(Values(*manyWell.GetCurveAt(c)), Values(*oneWell.GetCurveAt(c))) << "curve " << c;
    }
}

// The row's name becomes the end of the test's name, so it must be unique in kRows and made of
// letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Rows, HostileFile, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& row) { return std::string(row.param.name); });

}  // namespace
