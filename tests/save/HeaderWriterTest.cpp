// The written header: its fixed lines, its items and curves, the WRAP line,
// and what it leaves out or changes so that a saved file loads back whole.
#include <wellport/las/TavReaderLAS.h>
#include <wellport/lbs/TavReaderLBS.h>
#include <wellport/petrix/TavPetrix.h>

#include "support/TestSupport.h"
#include "support/WellFiles.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using wptest::AddCurve;
using wptest::HeaderLines;
using wptest::SetRange;

namespace {

// The well of the documented example: feet, 1000 to 1002 by 0.5, one info
// item, one curve, one parameter.
void BuildExampleWell(TavPetrix& well, int numSamples) {
    // With numSamples 0 a saved file ends at its data marker, yet the header still gives the full
    // range, since STRT, STOP and STEP come from this call and not from the samples. A caller that
    // wants data passes 5, which is what 1000 to 1002 by 0.5 holds.
    SetRange(well, 1000, 1002, 0.5, "F", numSamples);
    // A text value makes an item of the ~W section, while the number given to BHT below makes a
    // parameter of ~P. The tests rely on this split to steer an item into a section.
    well.AddParameter(new TavLXSParam("WELL", "", "ANY WELL", "WELL NAME"));
    AddCurve(well, "GR", "GAPI", "GAMMA RAY", std::vector<float>(static_cast<std::size_t>(numSamples), 45.5f));
    well.AddParameter(new TavLXSParam("BHT", "DEGF", 35.5, "BOTTOM HOLE TEMPERATURE"));
}

// The lines of the well section after STRT, STOP, STEP and NULL.
std::vector<std::string> WellItemLines(const std::vector<std::string>& header) {
    // The 5 steps over the ~W line itself and the four range and null lines after it. The header
    // must therefore hold ~W with at least those four lines behind it.
    const auto first = std::find(header.begin(), header.end(), "~W") + 5;
    const auto end = std::find(header.begin(), header.end(), "~C");
    return {first, end};
}

// Returns the lines strictly between head and next, both compared as whole lines. The search for
// next starts after head, and when next does not occur the result runs to the end of the header.
// Any line may serve as next, so a test can stop at "LOC. :LOCATION" to cut off the default items.
std::vector<std::string> SectionLines(const std::vector<std::string>& header, const char* head, const char* next) {
    const auto first = std::find(header.begin(), header.end(), head) + 1;
    const auto end = std::find(first, header.end(), next);
    return {first, end};
}

// Each helper saves under one fixed name, so a later save in the same test replaces the earlier
// file. The file stays in m_dir after the call, and tests load it back from there by the same
// name.
class HeaderWriter : public ::testing::Test {
protected:
    std::string SaveLas(TavPetrix& well) { return wptest::SaveAs<TavReaderLAS>(m_dir.File("well.las"), well); }
    std::string SaveLbs(TavPetrix& well) { return wptest::SaveAs<TavReaderLBS>(m_dir.File("well.lbs"), well); }

    wptest::TempDir m_dir;
};

}  // namespace

// The well has no samples, so the expected text can end at the ~A line and cover the whole file.
// It also fixes the order in ~W: the range lines, the well's own WELL item, then the LOC and DATE
// defaults.
TEST_F(HeaderWriter, WritesTheExampleHeaderByteForByte) {
    TavPetrix well;
    BuildExampleWell(well, 0);
    EXPECT_EQ(SaveLas(well),
              "~V\r\n"
              "VERS. 2.00: Ver 2.00\r\n"
              "WRAP. NO:\r\n"
              "VEND. TESKA:Calderwick\r\n"
              "~W\r\n"
              "STRT.F 1000.0000:START DEPTH\r\n"
              "STOP.F 1002.0000:STOP DEPTH\r\n"
              "STEP.F 0.5000:STEP\r\n"
              "NULL. -999.2500:NULL VALUE\r\n"
              "WELL. ANY WELL:WELL NAME\r\n"
              "LOC. :LOCATION\r\n"
              "DATE. :LOG DATE\r\n"
              "~C\r\n"
              "DEPT.F :DEPTH\r\n"
              "GR.GAPI :GAMMA RAY\r\n"
              "~P\r\n"
              "BHT.DEGF 35.5000:BOTTOM HOLE TEMPERATURE\r\n"
              "~A\r\n");
}

// A version 1.2 header gives the well section's text items their
// description first; numbers keep their value first. It loads back as the
// same items.
TEST_F(HeaderWriter, Version1HeaderPutsTheWellSectionsDescriptionsFirst) {
    TavPetrix well;
    BuildExampleWell(well, 0);
    // The well brings its own DATE, so no default is written for it. LOC stays missing, and its
    // default line follows the version 1.2 order as well: "LOC. LOCATION:" instead of "LOC.
    // :LOCATION".
    well.AddParameter(new TavLXSParam("DATE", "", "12:30 01-JAN-2020", "LOG DATE"));
    auto numeric = std::make_unique<TavLXSParam>("EKB", "F", 812.5, "KELLY BUSHING");
    // A numeric item would otherwise be written to ~P like BHT. Setting the section moves it to
    // ~W, where it shows that numbers are not turned round as texts are.
    numeric->SetSection(TavLXSParam::WellSection);
    // The smart pointer gives the item up here, because the well takes the raw pointer over.
    well.AddParameter(numeric.release());
    // The fixture's SaveLas makes its own writer, so this test needs one it can switch to version
    // 1.2 before the save.
    TavReaderLAS writer;
    writer.SetWritesVersion1(1);
    writer.Open(m_dir.File("v1.las").c_str(), CFile::modeCreate | CFile::modeWrite);
    writer.Save(well);
    const std::vector<std::string> lines = HeaderLines(wptest::ReadAll(m_dir.File("v1.las")));
    EXPECT_EQ(lines[1], "VERS. 1.20: Ver 1.20");
    EXPECT_THAT(WellItemLines(lines), ElementsAre("WELL. WELL NAME:ANY WELL", "DATE. LOG DATE:12:30 01-JAN-2020",
                                                  "EKB.F 812.5000:KELLY BUSHING", "LOC. LOCATION:"));
    EXPECT_THAT(SectionLines(lines, "~P", "~A"), ElementsAre("BHT.DEGF 35.5000:BOTTOM HOLE TEMPERATURE"));

    TavPetrix back;
    TavReaderLAS reader;
    reader.Open(m_dir.File("v1.las").c_str(), CFile::modeRead);
    reader.Load(back);
    EXPECT_EQ(reader.IsVersion1(), 1);
    // The file has the description before the colon, so these checks pass only if the loader swaps
    // the two fields back for a version 1.2 file.
    CString value;
    back.GetInfo("WELL")->GetValue(value);
    EXPECT_STREQ(value.GetString(), "ANY WELL");
    EXPECT_STREQ(back.GetInfo("WELL")->GetDesc(), "WELL NAME");
    back.GetInfo("DATE")->GetValue(value);
    EXPECT_STREQ(value.GetString(), "12:30 01-JAN-2020");
    // EKB is looked up among the parameters although it was written in ~W: a numeric item is found
    // through GetParam, a text item through GetInfo.
    ASSERT_NE(back.GetParam("EKB"), nullptr);
    EXPECT_EQ(back.GetParam("EKB")->GetValue(), 812.5);
}

TEST_F(HeaderWriter, DataFollowTheMarkerLineDirectly) {
    TavPetrix well;
    BuildExampleWell(well, 5);
    const std::string las = SaveLas(well);
    // The 4 skips "~A" and its line end. The 12 characters are the first depth with its leading
    // blank, then two blanks that come before the digits of the GR value.
    EXPECT_EQ(las.substr(las.find("~A\r\n") + 4, 12), " 1000.0000  ");

    const std::string lbs = SaveLbs(well);
    std::vector<std::string> lasHeader = HeaderLines(las);
    // HeaderLines keeps the marker as its last line, and the marker is the one line in which the
    // two headers differ here, so it is exchanged before they are compared.
    lasHeader.back() = "~B";
    EXPECT_EQ(HeaderLines(lbs, "~B"), lasHeader);
    const std::size_t block = lbs.find("~B\r\n") + 4;
    // Five samples of two floats, depth and GR, make 5 * 2 * 4 = 40 bytes. The exact size also
    // proves that nothing follows the block.
    EXPECT_EQ(lbs.size() - block, 5u * 2 * sizeof(float));
    float first = 0;
    // The bytes are copied because their place in the string need not be aligned for a float.
    std::memcpy(&first, lbs.data() + block, sizeof first);
    EXPECT_EQ(first, 1000.0f);
}

// The well's own items come first in the order they were added, then the missing defaults, LOC
// before DATE. The names must match exactly: "loc", "LOCATION" and "Date" do not count as LOC or
// DATE, so the last case gets both defaults.
TEST_F(HeaderWriter, WritesLocationAndDateDefaultsOnlyForMissingItems) {
    const struct {
        std::vector<const char*> items;
        std::vector<std::string> lines;
    } cases[] = {
        {{}, {"LOC. :LOCATION", "DATE. :LOG DATE"}},
        {{"LOC", "DATE"}, {"LOC. here:", "DATE. here:"}},
        {{"DATE", "COMP"}, {"DATE. here:", "COMP. here:", "LOC. :LOCATION"}},
        {{"LOC"}, {"LOC. here:", "DATE. :LOG DATE"}},
        {{"loc", "LOCATION", "Date"},
         {"loc. here:", "LOCATION. here:", "Date. here:", "LOC. :LOCATION", "DATE. :LOG DATE"}},
    };
    for (const auto& c : cases) {
        TavPetrix well;
        SetRange(well, 0, 1, 1, "M", 0);
        for (const char* item : c.items) well.AddParameter(new TavLXSParam(item, "", "here", ""));
        EXPECT_THAT(WellItemLines(HeaderLines(SaveLas(well))), ElementsAreArray(c.lines)) << c.items.size();
    }
}

TEST_F(HeaderWriter, WellWithoutCurvesOrParametersKeepsItsSections) {
    TavPetrix well;
    // With an empty unit the dot is followed directly by the blank before the value, as in "STRT.
    // 0.0000".
    SetRange(well, 0, 0, 0.5, "", 0);
    EXPECT_THAT(HeaderLines(SaveLas(well)),
                ElementsAre("~V", "VERS. 2.00: Ver 2.00", "WRAP. NO:", "VEND. TESKA:Calderwick", "~W",
                            "STRT. 0.0000:START DEPTH", "STOP. 0.0000:STOP DEPTH", "STEP. 0.5000:STEP",
                            "NULL. -999.2500:NULL VALUE", "LOC. :LOCATION", "DATE. :LOG DATE", "~C", "DEPT. :DEPTH",
                            "~P", "~A"));
}

TEST_F(HeaderWriter, WritesNegativeValuesAsTheyAre) {
    TavPetrix well;
    // The range runs downwards and crosses zero, so STOP and STEP are both negative. The null
    // value is changed too, to show that the NULL line follows the well and is not fixed at
    // -999.25.
    SetRange(well, 1002, -1000.125, -0.5, "M", 0);
    well.SetNull(-1.0f);
    well.AddParameter(new TavLXSParam("ELEV", "M", -12.34567, "ELEVATION"));
    const std::vector<std::string> header = HeaderLines(SaveLas(well));
    EXPECT_THAT(SectionLines(header, "~W", "LOC. :LOCATION"),
                ElementsAre("STRT.M 1002.0000:START DEPTH", "STOP.M -1000.1250:STOP DEPTH", "STEP.M -0.5000:STEP",
                            "NULL. -1.0000:NULL VALUE"));
    // Five decimals, since four would not read back as the same number.
    EXPECT_THAT(SectionLines(header, "~P", "~A"), ElementsAre("ELEV.M -12.34567:ELEVATION"));
}

TEST_F(HeaderWriter, WrappedLasHeaderDiffersOnlyInItsWrapLine) {
    TavPetrix well;
    SetRange(well, 100, 100, 0.5, "M", 1);
    // Nineteen curves and the depth make twenty columns, enough for the LAS writer to wrap its
    // rows. The example well with its single curve is written with "WRAP. NO:".
    for (int k = 0; k < 19; ++k) AddCurve(well, ("C" + std::to_string(k)).c_str(), "", "", {1.5f});
    const std::string las = SaveLas(well);
    const std::string lbs = SaveLbs(well);
    std::vector<std::string> lasHeader = HeaderLines(las);
    std::vector<std::string> lbsHeader = HeaderLines(lbs, "~B");
    EXPECT_THAT(std::vector<std::string>(lasHeader.begin(), lasHeader.begin() + 4),
                ElementsAre("~V", "VERS. 2.00: Ver 2.00", "WRAP. YES:", "VEND. TESKA:Calderwick"));
    EXPECT_EQ(lbsHeader[2], "WRAP. NO:");  // the float block is never wrapped

    // The WRAP line and the marker are set to the LBS form, so the comparison that follows proves
    // that every other line is the same.
    lasHeader[2] = "WRAP. NO:";
    lasHeader.back() = "~B";
    EXPECT_EQ(lasHeader, lbsHeader);
    // "WRAP. YES:" is one character longer than "WRAP. NO:", so the LAS marker stands exactly one
    // byte later.
    EXPECT_EQ(las.find("~A\r\n"), lbs.find("~B\r\n") + 1);
}

TEST_F(HeaderWriter, LeavesOutItemsThatTheRangeLinesAlreadyWrite) {
    // A loaded well holds these items; writing them again would repeat them
    // in every load and save.
    TavPetrix well;
    SetRange(well, 10, 20, 1, "M", 0);
    // Each name is added as a number, which would go to ~P, and as a text, which would go to ~W,
    // so both ways into the header are covered. The values differ from the range, so a line that
    // slipped through would be seen.
    for (const char* name : {"STRT", "STOP", "STEP", "NULL"}) {
        well.AddParameter(new TavLXSParam(name, "M", 5.0, "numeric"));
        well.AddParameter(new TavLXSParam(name, "M", "text", "info"));
    }
    // The names left out are matched whole and in their exact case: "strt" stays in ~W and "NULLS"
    // stays in ~P.
    well.AddParameter(new TavLXSParam("strt", "", "lower case is an ordinary item", ""));
    well.AddParameter(new TavLXSParam("NULLS", "", 3.0, ""));
    const std::vector<std::string> header = HeaderLines(SaveLas(well));
    EXPECT_THAT(SectionLines(header, "~W", "~C"),
                ElementsAre("STRT.M 10.0000:START DEPTH", "STOP.M 20.0000:STOP DEPTH", "STEP.M 1.0000:STEP",
                            "NULL. -999.2500:NULL VALUE", "strt. lower case is an ordinary item:", "LOC. :LOCATION",
                            "DATE. :LOG DATE"));
    EXPECT_THAT(SectionLines(header, "~P", "~A"), ElementsAre("NULLS. 3.0000:"));
}

TEST_F(HeaderWriter, LeavesOutDepthCurvesSinceTheDeptLineIsAlwaysWritten) {
    TavPetrix well;
    SetRange(well, 0, 1, 1, "F", 0);
    // Unlike the range names, the depth names are matched in any case: "DEPT", "depth" and "Dept"
    // are dropped. "DEPT_1" and "DEPTHS" stay, since a name that merely begins like a depth name
    // is an ordinary curve. The DEPT line takes its unit F from the range, not U from the dropped
    // curve.
    for (const char* name : {"DEPT", "GR", "depth", "Dept", "DEPT_1", "DEPTHS"}) AddCurve(well, name, "U", "d", {});
    EXPECT_THAT(SectionLines(HeaderLines(SaveLas(well)), "~C", "~P"),
                ElementsAre("DEPT.F :DEPTH", "GR.U :d", "DEPT_1.U :d", "DEPTHS.U :d"));
}

TEST_F(HeaderWriter, ParametersKeepTheirDoublePrecision) {
    TavPetrix well;
    SetRange(well, 0, 1, 1, "F", 0);
    // As a float this value would be 123456792. The next one needs a fifth decimal, since four
    // cannot hold 0.00005, and 1e17 must come out in plain digits without an exponent.
    well.AddParameter(new TavLXSParam("BIG", "", 123456789.1, ""));
    well.AddParameter(new TavLXSParam("FINE", "", 0.00005, ""));
    well.AddParameter(new TavLXSParam("HUGE", "", 1e17, ""));
    EXPECT_THAT(SectionLines(HeaderLines(SaveLas(well)), "~P", "~A"),
                ElementsAre("BIG. 123456789.1000:", "FINE. 0.00005:", "HUGE. 100000000000000000.0000:"));
}

// Each break character becomes one blank, so "\r\n" leaves two: the unit "F\r\n" gives "STRT.F",
// two blanks, the usual separating blank and then the value. Were the breaks kept, "NAME\n~C"
// would start a line that reads as the head of a new section.
TEST_F(HeaderWriter, LineBreaksInsideTextsBecomeSpaces) {
    TavPetrix well;
    SetRange(well, 0, 1, 1, "F\r\n", 0);
    well.AddParameter(new TavLXSParam("WE\nLL", "U\r", "ANY\r\nWELL", "NAME\n~C"));
    AddCurve(well, "GR\r", "GA\nPI", "GAMMA\r\n~A", {});
    well.AddParameter(new TavLXSParam("BHT", "DEG\nF", 35.5, "TEMP\r\n~P"));
    EXPECT_THAT(
        HeaderLines(SaveLas(well)),
        ElementsAre("~V", "VERS. 2.00: Ver 2.00", "WRAP. NO:", "VEND. TESKA:Calderwick", "~W",
                    "STRT.F   0.0000:START DEPTH", "STOP.F   1.0000:STOP DEPTH", "STEP.F   1.0000:STEP",
                    "NULL. -999.2500:NULL VALUE", "WE LL.U  ANY  WELL:NAME ~C", "LOC. :LOCATION", "DATE. :LOG DATE",
                    "~C", "DEPT.F   :DEPTH", "GR .GA PI :GAMMA  ~A", "~P", "BHT.DEG F 35.5000:TEMP  ~P", "~A"));
}

TEST_F(HeaderWriter, WritesAHeaderOfAnyLengthWhole) {
    TavPetrix well;
    SetRange(well, 0, 1, 1, "M", 0);
    const std::string value(60, 'v');
    for (int i = 0; i < 3000; ++i) {
        // A line such as that of ITEM2999 takes 80 bytes with its line end, so 3,000 items come to
        // well over the 200,000 bytes checked below.
        well.AddParameter(new TavLXSParam(("ITEM" + std::to_string(i)).c_str(), "", value.c_str(), "an item"));
    }
    const std::string text = SaveLas(well);
    EXPECT_GT(text.size(), 200000u);
    const std::vector<std::string> header = HeaderLines(text);
    EXPECT_EQ(header.back(), "~A");
    // The first "~A" line must also be the end of the text, so nothing is cut off or written twice
    // after it.
    EXPECT_EQ(text.size(), text.find("~A\r\n") + 4);
    const std::vector<std::string> items = WellItemLines(header);
    // The 3,000 items are followed by the LOC and DATE defaults. Index 2999 is thus the last item
    // added, which shows that the order was kept to the end.
    ASSERT_EQ(items.size(), 3002u);
    EXPECT_EQ(items[2999], "ITEM2999. " + value + ":an item");
}

// Values and descriptions with colons are written so that the line grammar
// reads them back as they were: a colon set off by a blank ends the value
// where the plain one would not.
TEST_F(HeaderWriter, ItemLinesWithColonsReadBackAsTheirFields) {
    // "10:30:45" with "12 hours" gets the blank, since a plain colon would give "10:30:45:12
    // hours", where the value's end is unclear. The last case has no value and a description with
    // a spaced colon of its own, so its separating colon comes straight after the dot.
    const struct {
        const char* value;
        const char* description;
        const char* line;
    } cases[] = {
        {"2020-02-18 08:05:59", "DATE", "DATE. 2020-02-18 08:05:59:DATE"},
        {"21:30 23-JAN-2001", "TIME CIRC STOPPED", "DATE. 21:30 23-JAN-2001:TIME CIRC STOPPED"},
        {"10:30:45", "12 hours", "DATE. 10:30:45 :12 hours"},
        {"1:200", "SCALE", "DATE. 1:200 :SCALE"},
        {"", "Sub-sea TVD: True vertical depth", "DATE. :Sub-sea TVD: True vertical depth"},
        {"12/03/2019 10:11:12", "Date: logged", "DATE. 12/03/2019 10:11:12:Date: logged"},
        {"", "1.0 : WRAP. NO", "DATE.: 1.0 : WRAP. NO"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        TavPetrix well;
        SetRange(well, 0, 1, 1, "M", 0);
        well.AddParameter(new TavLXSParam("DATE", "", c.value, c.description));
        // The well's own item comes before the LOC default, so it is the first line here. The save
        // also leaves well.las in place for the load that follows.
        EXPECT_EQ(WellItemLines(HeaderLines(SaveLas(well))).front(), c.line);
        TavPetrix reloaded;
        wptest::LoadFrom<TavReaderLAS>(m_dir.File("well.las"), reloaded);
        CString value;
        reloaded.GetInfo("DATE")->GetValue(value);
        EXPECT_STREQ(value, c.value);
        EXPECT_STREQ(reloaded.GetInfo("DATE")->GetDesc(), c.description);
    }
}

// A well read from a file keeps that file's header: every ~V item in order
// (VERS and WRAP telling what the saved file is), the range and null lines'
// own descriptions, and no LOC, DATE or VEND line it did not have; through
// LAS and through LBS alike.
TEST_F(HeaderWriter, AReadWellKeepsItsVersionSectionAndDescriptions) {
    // The second case keeps its description although it speaks of version 1.2, because only the
    // number is rewritten. Its "No" keeps its spelling, as it already tells the layout written. In
    // the third case the missing VERS and WRAP lines are put ahead of the item the file did have.
    const struct {
        const char* name;
        const char* version;
        std::vector<std::string> versionLines;
    } cases[] = {
        {"version-2-items",
         "VERS. 2.0 : CWLS LOG ASCII STANDARD - VERSION 2.0\nWRAP. NO : ONE LINE PER DEPTH STEP\n"
         "CREA. 2021-03-14 10:11:12 : CREATION DATE\nPROG. LOGGER 4.1 : PROGRAM\nSOURCE. RIG 7 :\nDLM. SPACE : DELIMITER\n",
         {"VERS. 2.0: CWLS LOG ASCII STANDARD - VERSION 2.0", "WRAP. NO:ONE LINE PER DEPTH STEP",
          "CREA. 2021-03-14 10:11:12:CREATION DATE", "PROG. LOGGER 4.1:PROGRAM", "SOURCE. RIG 7:",
          "DLM. SPACE:DELIMITER"}},
        // A save writes version 2.0, whatever the file was, and the layout it writes.
        {"version-1", "VERS. 1.2 : CWLS LOG ASCII STANDARD -VERSION 1.2\nWRAP. No : ONE LINE\n",
         {"VERS. 2.00: CWLS LOG ASCII STANDARD -VERSION 1.2", "WRAP. No:ONE LINE"}},
        {"no-version-or-wrap-item", "PROD. SOME PRODUCER : PRODUCER\n",
         {"VERS. 2.00: Ver 2.00", "WRAP. NO:", "PROD. SOME PRODUCER:PRODUCER"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string source = m_dir.Write(std::string(c.name) + ".las",
                                               std::string("~V\n") + c.version +
                                                   "~W\nSTRT.M 10 : FIRST DEPTH\nSTOP.M 11 : LAST DEPTH\n"
                                                   "STEP.M 1 : INCREMENT\nNULL. -999.25 : ABSENT\n"
                                                   "~C\nDEPT.M : DEPTH\nGR.GAPI : GAMMA\n"
                                                   "~A\n10 1\n11 2\n");
        TavPetrix read;
        wptest::LoadFrom<TavReaderLAS>(source, read);
        TavPetrix throughLbs;
        // The well goes out as LBS and is loaded again before any comparison, so the second well
        // has its header texts from the LBS file alone.
        SaveLbs(read);
        wptest::LoadFrom<TavReaderLBS>(m_dir.File("well.lbs"), throughLbs);
        // SaveLas writes well.las, which is not the name of any source file, so checking the first
        // well does not disturb the second.
        for (TavPetrix* well : {&read, &throughLbs}) {
            const std::vector<std::string> header = HeaderLines(SaveLas(*well));
            EXPECT_THAT(SectionLines(header, "~V", "~W"), ElementsAreArray(c.versionLines));
            EXPECT_THAT(SectionLines(header, "~W", "~C"),
                        ElementsAre("STRT.M 10.0000:FIRST DEPTH", "STOP.M 11.0000:LAST DEPTH",
                                    "STEP.M 1.0000:INCREMENT", "NULL. -999.2500:ABSENT"));
        }
    }
}
