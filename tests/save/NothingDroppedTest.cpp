// What a file holds comes back from a save: curve value fields (API codes),
// the ~O section, items in the section they came from, the index under its
// own name and once, header numbers with their digits, gaps marked by the
// file's own null, identifiers as text, a range that is not there. Each
// fixture is named after the loss it showed; a second save of what the first
// wrote gives the same bytes.
#include <wellport/las/TavReaderLAS.h>
#include <wellport/petrix/TavPetrix.h>

#include "support/TestSupport.h"
#include "support/WellFiles.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using ::testing::ElementsAreArray;
using ::testing::IsSupersetOf;

namespace {

struct Kept {
    const char* file;
    const char* section;  // the head of the section, "~A" for the data lines
    std::vector<std::string> lines;
};

class NothingDropped : public ::testing::TestWithParam<Kept> {
protected:
    // Loads a file and saves the well as LAS, with or without exact numbers.
    std::string LoadAndSave(const std::string& from, const std::string& to, bool exact) {
        TavPetrix well;
        wptest::LoadFrom<TavReaderLAS>(from, well);
        TavReaderLAS writer;
        writer.SetExactNumbers(exact ? 1 : 0);
        writer.Open(m_dir.File(to).c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
        writer.Save(well);
        return wptest::ReadAll(m_dir.File(to));
    }

    wptest::TempDir m_dir;
    wptest::MessageBoxRecorder m_boxes{IDNO};
    wptest::ErrLogRecorder m_log;
};

std::string Fixture(const char* name) { return std::string(WELLPORT_SAVE_FILES) + "/" + name; }

// The lines of a section, up to the next section or the end.
std::vector<std::string> Section(const std::string& text, const std::string& head) {
    const std::vector<std::string> lines = wptest::SplitLines(text);
    auto first = std::find(lines.begin(), lines.end(), head);
    if (first == lines.end()) return {};
    ++first;
    const auto end = std::find_if(first, lines.end(), [](const std::string& line) { return line.rfind('~', 0) == 0; });
    return {first, end};
}

}  // namespace

TEST_P(NothingDropped, TheSaveKeepsItAndSavesAgainToTheSameBytes) {
    const Kept& kept = GetParam();
    const std::string saved = LoadAndSave(Fixture(kept.file), "first.las", false);
    EXPECT_THAT(Section(saved, kept.section), ElementsAreArray(kept.lines));
    EXPECT_EQ(LoadAndSave(m_dir.File("first.las"), "second.las", false), saved);

    const std::string exact = LoadAndSave(Fixture(kept.file), "exact.las", true);
    EXPECT_EQ(LoadAndSave(m_dir.File("exact.las"), "exact-again.las", true), exact);
    EXPECT_TRUE(m_boxes.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, NothingDropped,
    ::testing::Values(
        Kept{"api-codes-dropped.las",
             "~C",
             {"DEPT.M 00 001 00 00:1 DEPTH", "GR.GAPI 45 310 01 00:2 GAMMA RAY",
              "RHOB.G/C3 45 350 02 00:3 BULK DENSITY"}},
        Kept{"other-section-dropped.las",
             "~O",
             {"Logged by the night crew; GR run twice.", "# a comment kept with the section", "Casing at 998.5 m."}},
        Kept{"items-change-section.las",
             "~W",
             {"STRT.M 1000.0000:", "STOP.M 1001.0000:", "STEP.M 0.5000:", "NULL. -999.2500:",
              "COMP. ANY OIL COMPANY:COMPANY", "ELEV.M 123.5000:ELEVATION", "WELL. ANY WELL:WELL"}},
        Kept{"items-change-section.las",
             "~P",
             {"BHT.DEGC 35.5000:TEMPERATURE", "MUD. GEL CHEM:MUD TYPE", "RMF.OHMM 0.2160:MUD FILTRATE"}},
        // The index once, as the index; a curve named DEPTH that is not the
        // index is a column like any other.
        Kept{"index-named-md-written-twice.las",
             "~C",
             {"MD.M :MEASURED DEPTH", "GR.GAPI :GAMMA RAY", "DEPTH.M :TRUE VERTICAL DEPTH"}},
        Kept{"index-named-md-written-twice.las",
             "~A",
             {" 1000.0000    45.5000   990.1000 ", " 1000.5000    46.5000   990.6000 ",
              " 1001.0000    47.5000   991.1000 "}},
        Kept{"header-digits-rounded.las", "~P", {"RMF.OHMM 0.000012345:MUD FILTRATE"}},
        Kept{"gaps-written-as-another-null.las",
             "~A",
             {" 1000.0000    45.5000 ", " 1000.5000 -9999.0000 ", " 1001.0000    47.5000 ", " 1001.5000 -9999.0000 ",
              " 1002.0000 -9999.0000 "}},
        // An identifier with a leading zero stays text; a number stays one.
        Kept{"identifier-written-as-a-number.las",
             "~W",
             {"STRT.M 1000.0000:", "STOP.M 1001.0000:", "STEP.M 0.5000:", "NULL. -999.2500:",
              "API. 05001095820000:API NUMBER", "ELEV.M 0.5000:ELEVATION"}},
        // A well without a usable range keeps the null step and the empty unit
        // it was read with.
        Kept{"no-usable-range-saved-differently.las",
             "~W",
             {"STRT. -999.2500:START DEPTH", "STOP. -999.2500:STOP DEPTH", "STEP. -999.2500:STEP",
              "NULL. -999.2500:", "WELL. NO RANGE:WELL"}}),
    [](const ::testing::TestParamInfo<Kept>& row) {
        std::string name = std::string(row.param.file) + "_" + (row.param.section + 1);
        std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return name;
    });

TEST_F(NothingDropped, HeaderNumbersKeepTheirDigitsInTheirSection) {
    const std::string saved = LoadAndSave(Fixture("header-digits-rounded.las"), "digits.las", false);
    EXPECT_THAT(Section(saved, "~W"), IsSupersetOf({"LAT.DEG 45.1234567:LATITUDE"}));
}
