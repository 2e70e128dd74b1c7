/*
 * Starts the importer for the whole test program and checks that imports are refused while it is
 * stopped. The test stops the importer that all other tests share, so it must start it again
 * before it ends, or later imports would fail.
 */
#include <wellport/textrane/Textrane.h>

#include "support/TestSupport.h"
#include "textrane/ImportSupport.h"

#include <gtest/gtest.h>

namespace {

// The importer is started once for every test of this program, as the
// library's application object starts it in a host.
class StartedImporter : public ::testing::Environment {
public:
    void SetUp() override { InitTextrane(); }
    void TearDown() override { TermTextrane(); }
};

// Initialised before main, so the environment is registered before the tests run. GoogleTest owns
// the object and deletes it.
[[maybe_unused]] ::testing::Environment* const g_startedImporter =
    ::testing::AddGlobalTestEnvironment(new StartedImporter);

}  // namespace

TEST(ImporterState, AnImportBeforeStartOrAfterStopIsRefusedAndLogged) {
    wptest::TempDir dir;
    const std::string path = dir.Write("log.csv", "DEPT,GR\n1,2\n2,3\n");
    TavPetrix well;
    ASSERT_EQ(TermTextrane(), 1);
    EXPECT_EQ(TermTextrane(), 0);  // already stopped
    {
        wptest::ErrLogRecorder log;
        EXPECT_EQ(Import(path, well), 0);
        EXPECT_EQ(log.entries,
                  (std::vector<wptest::LogEntry>{
                      {"log.csv", "The column-text importer is not started (InitTextrane was not called, or "
                                  "TermTextrane was); the file is not imported."}}));
        // The refused import must leave the well empty; the same well then takes the two curves.
        EXPECT_EQ(well.GetNumCurves(), 0);
    }
    EXPECT_EQ(InitTextrane(), 1);
    EXPECT_EQ(Import(path, well), 1);
    EXPECT_EQ(well.GetNumCurves(), 2);
}
