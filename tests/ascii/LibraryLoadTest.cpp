// Loads the library into this process and unloads it again, to show that its
// load starts the column-text importer and its unload stops it.
#include <wellport/petrix/TavPetrix.h>
#include <wellport/textrane/Textrane.h>

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace {

// Gives the importer's own result, 1 when the file was imported and 0 when it was not; the name
// and unit lists go in empty.
int ImportInto(TavPetrix& well, const std::string& path) {
    CStringArray names;
    CStringArray units;
    CStringArray unitNames;
    return AsciiImportFileLoad(path.c_str(), well, names, units, unitNames);
}

}  // namespace

TEST(LibraryLoad, LoadStartsTheImporterAndUnloadStopsIt) {
    wptest::TempDir dir;
    const std::string path = dir.Write("log.csv", "DEPT,GR\n1,2\n2,3\n");
    wptest::ErrLogRecorder log;
    {
        TavPetrix well;
        // Holds only if nothing has loaded the library into this process earlier.
        EXPECT_EQ(ImportInto(well, path), 0) << "the importer runs before the library is loaded";
    }

    void* library = dlopen(WELLPORT_LIBRARY_FILE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    {
        TavPetrix well;
        EXPECT_EQ(ImportInto(well, path), 1);
        EXPECT_EQ(well.GetNumCurves(), 2);
    }
    ASSERT_EQ(dlclose(library), 0) << dlerror();
    // RTLD_NOLOAD gives a handle only while the library is still resident, and that handle counts
    // as a further reference, so it is closed again before the test is skipped.
    if (void* still = dlopen(WELLPORT_LIBRARY_FILE, RTLD_NOW | RTLD_NOLOAD)) {
        dlclose(still);
        GTEST_SKIP() << "the library cannot be unloaded from this process";
    }
    {
        TavPetrix well;
        EXPECT_EQ(ImportInto(well, path), 0);
    }
    // One entry from the import before the load and one from the import after the unload; the
    // successful import between them logs nothing.
    ASSERT_EQ(log.entries.size(), 2u);
    EXPECT_EQ(log.entries[0].message, log.entries[1].message);
    EXPECT_NE(log.entries[1].message.find("not started"), std::string::npos) << log.entries[1].message;
}
