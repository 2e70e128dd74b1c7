/*
 * Drives the column-text reader through opening and loading small files written into a temporary
 * directory, and checks the curves, the recorded path, the exceptions and what reaches the
 * message-box and error-log recorders. Open comes before Load except in the test that leaves it
 * out on purpose. The active project is state outside the reader, so the tests that need one set
 * it through a scope object. Saving is checked to raise and to leave the directory as it was.
 */
#include <wellport/ascii/TavReaderAscii.h>
#include <wellport/petrix/TavPetrix.h>
#include <wellport/platform/CException.h>
#include <wellport/platform/CFile.h>
#include <wellport/quillan/TavProject.h>

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

// The using declaration makes the inherited m_path public here, so that a test can compare the
// recorded path directly.
class ReaderProbe : public TavReaderAscii {
public:
    using TavReaderAscii::m_path;
};

// Makes a project active for one test.
class ActiveProject {
public:
    // Only the project's address is passed on, so the project must outlive this object: declared
    // first, it is destroyed last, after the active project has been cleared.
    explicit ActiveProject(TavProject& project) { SetActiveProject(&project); }
    ~ActiveProject() { SetActiveProject(nullptr); }
    // A copy would clear the active project at its own end, while the first object still relied on
    // it.
    ActiveProject(const ActiveProject&) = delete;
    ActiveProject& operator=(const ActiveProject&) = delete;
};

// The second line gives the units, M for the depth and none for the other two, which leaves two
// samples for three curves.
const char* const kLog = "DEPT,GR,RHOB\nM,,\n100,50,2.5\n100.5,55,2.45\n";

// Writes text as a column-text file, opens it and loads it into well.
void LoadText(const wptest::TempDir& dir, const char* text, TavReaderAscii& reader, TavPetrix& well) {
    // The name is fixed, so two calls on one directory write the same path; the thread test does
    // so with the same text.
    const std::string path = dir.Write("log.csv", text);
    reader.Open(path.c_str(), CFile::modeRead);
    reader.Load(well);
}

}  // namespace

TEST(TavReaderAscii, OpenRecordsThePathAndLoadImportsTheFile) {
    wptest::TempDir dir;
    const std::string path = dir.Write("log.csv", kLog);
    ReaderProbe reader;
    EXPECT_STREQ(reader.m_path, "");
    reader.Open(path.c_str(), CFile::modeRead | CFile::shareDenyWrite);
    EXPECT_STREQ(reader.m_path, path.c_str());
    TavPetrix well;
    wptest::MessageBoxRecorder boxes;
    reader.Load(well);
    ASSERT_EQ(well.GetNumCurves(), 3);
    EXPECT_EQ(well.GetNumSamples(), 2);
    // 2.45 has no exact binary form, so the expected value is a float literal; the double 2.45
    // would not equal the stored float.
    EXPECT_EQ(well.GetCurve("RHOB")->GetValueAt(1), 2.45f);
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST(TavReaderAscii, OpenOfAFileThatCannotBeReadRaisesAndKeepsThePath) {
    wptest::TempDir dir;
    const std::string good = dir.Write("good.csv", kLog);
    const std::string missing = dir.File("missing.csv");
    ReaderProbe reader;
    reader.Open(good.c_str(), 0);
    try {
        reader.Open(missing.c_str(), CFile::modeRead);
        FAIL() << "a missing file opened";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
    }
    EXPECT_THROW(reader.Open(dir.path().string().c_str(), CFile::modeRead), CFileException);
    // After two failed opens, of a missing file and of a directory, the path still names the last
    // file that opened.
    EXPECT_STREQ(reader.m_path, good.c_str());
}

TEST(TavReaderAscii, OpenIgnoresFlagsThatAskForWriting) {
    wptest::TempDir dir;
    const std::string missing = dir.File("new.csv");
    ReaderProbe reader;
    // Obeyed, these flags would create a missing file and empty an existing one, so the first half
    // checks that nothing appears and the second that the contents survive.
    EXPECT_THROW(reader.Open(missing.c_str(), CFile::modeCreate | CFile::modeWrite), CFileException);
    EXPECT_FALSE(std::filesystem::exists(missing));

    const std::string existing = dir.Write("old.csv", kLog);
    reader.Open(existing.c_str(), CFile::modeCreate | CFile::modeReadWrite);
    EXPECT_EQ(wptest::ReadAll(existing), kLog);  // not truncated
}

TEST(TavReaderAscii, AFailedImportRaisesTheSilentExceptionWithTheReasonInTheLog) {
    wptest::TempDir dir;
    const std::string path = dir.Write("bad.csv", "DEPT,GR\n1,x\n2,3\n");
    ReaderProbe reader;
    reader.Open(path.c_str(), CFile::modeRead);
    TavPetrix well;
    wptest::ErrLogRecorder log;
    wptest::MessageBoxRecorder boxes;
    EXPECT_THROW(reader.Load(well), CUserException);
    EXPECT_EQ(log.entries,
              (std::vector<wptest::LogEntry>{{"bad.csv", "Line 2: Field 2 (GR), \"x\", is not a number."}}));
    EXPECT_TRUE(boxes.boxes.empty());
    // Nothing of a failed import may stay in the well, not even the curves its header names.
    EXPECT_EQ(well.GetNumCurves(), 0);
}

TEST(TavReaderAscii, LoadWithoutOpenPassesAnEmptyPath) {
    TavReaderAscii reader;
    TavPetrix well;
    wptest::ErrLogRecorder log;
    EXPECT_THROW(reader.Load(well), CUserException);
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].source, "");
    EXPECT_EQ(log.entries[0].message, "The file cannot be opened for reading: file not found (No such file or directory).");
}

TEST(TavReaderAscii, TheProjectsDefaultCurvesReachTheImportSortedWithTheirUnits) {
    // Sorted by byte, the names are DEPT, GR, RHOB, gr: the column "Gr"
    // matches GR before gr, and each name keeps its own unit.
    TavProject project;
    // The names are added out of order, so a unit paired by position instead of by name would
    // show: unsorted, the second entry has the unit M, not GAPI.
    project.AddDefaultCurve("RHOB", "G/C3");
    project.AddDefaultCurve("DEPT", "M");
    project.AddDefaultCurve("gr", "API");
    project.AddDefaultCurve("GR", "GAPI");
    // The default unit G/C3 differs from this unit name in case only, and the curve is expected to
    // get the project's spelling, g/c3.
    project.AddUnitName("g/c3");
    ActiveProject active(project);
    wptest::TempDir dir;
    TavReaderAscii reader;
    TavPetrix well;
    LoadText(dir, "DEPT,Gr,rhob\n1,2,3\n2,3,4\n", reader, well);
    ASSERT_EQ(well.GetNumCurves(), 3);
    EXPECT_STREQ(well.GetCurveAt(1)->GetUnit(), "GAPI");
    EXPECT_STREQ(well.GetCurveAt(2)->GetUnit(), "g/c3");
}

TEST(TavReaderAscii, AnEmptyProjectStillImports) {
    TavProject project;
    ActiveProject active(project);
    wptest::TempDir dir;
    TavReaderAscii reader;
    TavPetrix well;
    LoadText(dir, kLog, reader, well);
    EXPECT_EQ(well.GetNumCurves(), 3);
    EXPECT_STREQ(well.GetCurveAt(1)->GetUnit(), "");
}

// A save is refused as not supported, never reported done with nothing written.
TEST(TavReaderAscii, SaveIsNotSupportedAndWritesNothing) {
    wptest::TempDir dir;
    TavReaderAscii reader;
    TavPetrix well;
    LoadText(dir, kLog, reader, well);
    wptest::ErrLogRecorder log;
    wptest::MessageBoxRecorder boxes;
    EXPECT_THROW(reader.Save(well), CNotSupportedException);
    TavPetrix empty;
    EXPECT_THROW(reader.Save(empty), CNotSupportedException);
    EXPECT_EQ(wptest::ReadAll(dir.File("log.csv")), kLog);
    // The one entry is log.csv itself, so the refused saves left no other file beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), 1);
    EXPECT_TRUE(log.entries.empty());
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_EQ(well.GetNumCurves(), 3);
}

TEST(TavReaderAscii, ACopyLoadsThePathOfItsOriginal) {
    wptest::TempDir dir;
    const std::string first = dir.Write("first.csv", "DEPT,A\n1,2\n2,3\n");
    const std::string second = dir.Write("second.csv", "DEPT,B,C\n1,2,3\n2,3,4\n");
    TavReaderAscii original;
    original.Open(first.c_str(), CFile::modeRead);
    TavReaderAscii copy(original);
    TavReaderAscii assigned;
    assigned.Open(second.c_str(), CFile::modeRead);
    // The target has already opened second.csv, which has three curves; finding two curves and the
    // name A below shows that the assignment replaced its path.
    assigned = original;
    original.Open(second.c_str(), CFile::modeRead);  // the copies keep their own path
    for (TavReaderAscii* reader : {&copy, &assigned}) {
        TavPetrix well;
        reader->Load(well);
        ASSERT_EQ(well.GetNumCurves(), 2);
        EXPECT_STREQ(well.GetCurveAt(1)->GetMnem(), "A");
    }
}

TEST(TavReaderAscii, WorksThroughTheReaderInterface) {
    wptest::TempDir dir;
    const std::string path = dir.Write("log.csv", kLog);
    std::unique_ptr<TavFileReader> reader = std::make_unique<TavReaderAscii>();
    reader->Open(path.c_str(), CFile::modeRead);
    TavPetrix well;
    reader->Load(well);
    EXPECT_EQ(well.GetNumCurves(), 3);
}

TEST(TavReaderAscii, TheThreadSettingIsKeptByCopiesAndLoadsTheSameWell) {
    TavReaderAscii reader;
    EXPECT_EQ(reader.GetLoadThreads(), 1);
    // A negative setting reads back as 1, whereas the 0 set next is kept as 0 and carried over by
    // both copy and assignment.
    reader.SetLoadThreads(-3);
    EXPECT_EQ(reader.GetLoadThreads(), 1);
    reader.SetLoadThreads(0);
    TavReaderAscii copy(reader);
    TavReaderAscii assigned;
    assigned = reader;
    EXPECT_EQ(copy.GetLoadThreads(), 0);
    EXPECT_EQ(assigned.GetLoadThreads(), 0);

    wptest::TempDir dir;
    TavPetrix one;
    TavReaderAscii serial;
    LoadText(dir, kLog, serial, one);
    TavPetrix many;
    LoadText(dir, kLog, copy, many);
    // The loop below indexes both wells by the first one's count, so a difference must stop the
    // test here.
    ASSERT_EQ(many.GetNumCurves(), one.GetNumCurves());
    for (int c = 0; c < one.GetNumCurves(); ++c) {
        const TavLXSCurve& expected = *one.GetCurveAt(c);
        const TavLXSCurve& got = *many.GetCurveAt(c);
        EXPECT_STREQ(got.GetMnem(), expected.GetMnem());
        // Copying the samples into vectors compares their number and every value at once. Exact
        // equality is meant: the thread setting may not change a value.
        EXPECT_EQ(std::vector<float>(got.GetDataPointer(), got.GetDataPointer() + got.GetNumSamples()),
                  std::vector<float>(expected.GetDataPointer(), expected.GetDataPointer() + expected.GetNumSamples()));
    }
}
