/*
 * Exercises the loader that runs a table of fields against one well and appends the matched name
 * of each field filled from the well to a list shared by all loaders. A test binds fields to
 * variables, adds them with AddField and calls LoadTable, which takes them in the order they were
 * added. The list outlives the loaders and keeps growing until it is emptied, so its content
 * depends on every load made before. While other threads load, the list is read through
 * CopyLoadedFields.
 */
#include <wellport/dbload/DBLoadField.h>
#include <wellport/dbload/DBLoader.h>

#include "dbload/WellFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

// Walks the shared list itself, not a copy, so it is called when no other thread is loading.
// GetNext returns the name at pos and moves pos on, which becomes null after the last.
std::vector<std::string> LoadedNames() {
    std::vector<std::string> names;
    CStringList& list = DBLoader::GetLoadedFields();
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) names.push_back(list.GetNext(pos).str());
    return names;
}

// Empties the shared list before and after each test; names left by one test would otherwise turn
// up in the expectations of the next.
class DBLoaderTest : public ::testing::Test {
protected:
    void SetUp() override { DBLoader::GetLoadedFields().RemoveAll(); }
    void TearDown() override { DBLoader::GetLoadedFields().RemoveAll(); }
};

}  // namespace

TEST_F(DBLoaderTest, LoadsEveryFieldAndRecordsOnlyThoseFilledFromTheWell) {
    auto well = MakeLoadedWell();
    CString name;
    CString company;
    double bht = 0;
    double bitSize = 0;
    CString wrongType;
    DBLoadField nameField(name, DBLoadField::InfoSection, "WELL");
    // CMPY is not in the well, so the synonym added next matches, and COMP is the name recorded.
    DBLoadField companyField(company, DBLoadField::InfoSection, "CMPY");
    companyField.AddSynonym("COMP");
    DBLoadField bhtField(&bht, DBLoadField::ParamSection, "BHT");
    DBLoadField bitSizeField(&bitSize, DBLoadField::ParamSection, "BS");
    bitSizeField.AddDefault(8.5);
    DBLoadField wrongTypeField(wrongType, DBLoadField::ParamSection, "RMF");
    wrongTypeField.AddDefault("none");

    DBLoader loader(*well);
    // The order here differs from the order of the declarations above, and it is this one that the
    // recorded names follow.
    loader.AddField(nameField);
    loader.AddField(bitSizeField);
    loader.AddField(companyField);
    loader.AddField(wrongTypeField);
    loader.AddField(bhtField);
    loader.LoadTable();

    EXPECT_STREQ(name, "ANY WELL");
    EXPECT_STREQ(company, "ANY OIL COMPANY");
    EXPECT_EQ(bht, 35.5);
    EXPECT_EQ(bitSize, 8.5);
    EXPECT_STREQ(wrongType, "none");
    // The matched synonyms, in table order; defaults and wrong types are not recorded.
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"WELL", "COMP", "BHT"}));
    // The loader only reads the well.
    EXPECT_EQ(well->GetNumInfo(), 2);
    EXPECT_EQ(well->GetNumParams(), 3);
}

TEST_F(DBLoaderTest, TheListAccumulatesAcrossCallsAndLoadersUntilTheHostEmptiesIt) {
    auto well = MakeLoadedWell();
    auto other = MakeLoadedWell();
    CString name;
    double bht = 0;
    DBLoadField nameField(name, DBLoadField::InfoSection, "WELL");
    DBLoadField bhtField(&bht, DBLoadField::ParamSection, "BHT");

    DBLoader first(*well);
    first.AddField(nameField);
    first.LoadTable();
    // Loading the same table twice records WELL twice: repeated names are kept.
    first.LoadTable();
    DBLoader second(*other);
    second.AddField(bhtField);
    second.AddField(nameField);
    second.LoadTable();
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"WELL", "WELL", "BHT", "WELL"}));

    DBLoader::GetLoadedFields().RemoveAll();
    // Emptying the list leaves the loader's own table as it was, so the same load records its name
    // again.
    first.LoadTable();
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"WELL"}));
}

TEST_F(DBLoaderTest, FieldsAreReferencedNotCopied) {
    auto well = MakeLoadedWell();
    double value = 0;
    DBLoadField field(&value, DBLoadField::ParamSection, "BS");
    DBLoader loader(*well);
    loader.AddField(field);
    // BS is not in the well, so without this synonym the load would find nothing.
    field.AddSynonym("RMF");  // after AddField: the loader sees it
    loader.LoadTable();
    EXPECT_EQ(value, 0.216);
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"RMF"}));
}

TEST_F(DBLoaderTest, AnEmptyTableRecordsNothing) {
    auto well = MakeLoadedWell();
    DBLoader loader(*well);
    loader.LoadTable();
    EXPECT_TRUE(LoadedNames().empty());
}

TEST_F(DBLoaderTest, LoadersOnManyThreadsAppendWhileTheHostCopiesTheList) {
    constexpr int kThreads = 4;
    constexpr int kLoads = 500;
    std::vector<std::thread> loaders;
    for (int t = 0; t < kThreads; ++t) {
        // Each thread has its own well, variable, field and loader, so the list of loaded names is
        // what the threads share. kLoads needs no capture, being a constexpr of which just the
        // value is used.
        loaders.emplace_back([] {
            auto well = MakeLoadedWell();
            CString name;
            DBLoadField field(name, DBLoadField::InfoSection, "WELL");
            DBLoader loader(*well);
            loader.AddField(field);
            for (int i = 0; i < kLoads; ++i) loader.LoadTable();
        });
    }
    // Every copy taken meanwhile is whole: only complete names, never fewer
    // than the copy before.
    int previousCount = 0;
    // The verdict is gathered in a flag and checked after the join, since leaving the function
    // while a thread is still joinable would end the program.
    bool whole = true;
    for (int copy = 0; copy < 200; ++copy) {
        CStringList names;
        DBLoader::CopyLoadedFields(names);
        whole = whole && names.GetCount() >= previousCount;
        previousCount = names.GetCount();
        for (POSITION pos = names.GetHeadPosition(); pos != nullptr;) whole = whole && names.GetNext(pos) == "WELL";
    }
    // The total is final only once every thread has ended; each LoadTable adds one name, so 4 *
    // 500 = 2000 are expected.
    for (std::thread& loader : loaders) loader.join();
    EXPECT_TRUE(whole);
    CStringList names;
    DBLoader::CopyLoadedFields(names);
    EXPECT_EQ(names.GetCount(), kThreads * kLoads);
    DBLoader::ClearLoadedFields();
    EXPECT_TRUE(LoadedNames().empty());
}
