/*
 * Writes short LAS texts to a temporary file, loads them through a recording reader into a well
 * and compares what the well then holds with what the text says. LoadInto does the loading and
 * returns the data slots called, the message boxes, the log and the reader's own counts. Items
 * turns the well into one string, so a single comparison covers names, units, values, order and
 * sample counts. Many cases are kHeader20 with a piece exchanged by Replace; the others spell out
 * a header of their own.
 */
#include "readers/ReaderProbe.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Ends with the marker line and has no data lines, so a test may append its own bytes. The range
// gives (1010 - 1000) / 0.5 + 1 = 21 samples, the n=21 of the expected curve lines. Replace looks
// for exact pieces of this text, blanks included.
const char* const kHeader20 =
    "~VERSION INFORMATION\n"
    "VERS.   2.0 : CWLS LOG ASCII STANDARD\n"
    "WRAP.   NO  : ONE LINE PER DEPTH STEP\n"
    "~WELL INFORMATION\n"
    "STRT.F 1000 : START DEPTH\n"
    "STOP.F 1010 : STOP DEPTH\n"
    "STEP.F 0.5 : STEP\n"
    "NULL. -999.25 : NULL VALUE\n"
    "COMP. ANY OIL COMPANY : COMPANY\n"
    "WELL. ANY WELL : WELL\n"
    "~CURVE INFORMATION\n"
    "DEPT.F : DEPTH\n"
    "GR.GAPI : GAMMA RAY\n"
    "~PARAMETER INFORMATION\n"
    "BHT.DEGC 35.5 : BOTTOM HOLE TEMPERATURE\n"
    "~A DEPT GR\n";

// Lists info items, then parameters, then curves, each group in the order the well keeps it and
// not in the order of the header lines. A curve shows its index and sample count in place of a
// value.
std::string Items(const TavPetrix& well) {
    std::string out;
    for (int i = 0; i < well.GetNumInfo(); ++i) {
        CString value;
        well.GetInfoAt(i)->GetValue(value);
        out += std::string("I:") + well.GetInfoAt(i)->GetMnem() + "." + well.GetInfoAt(i)->GetUnit() + "=" +
               value.GetString() + "|" + well.GetInfoAt(i)->GetDesc() + "\n";
    }
    for (int i = 0; i < well.GetNumParams(); ++i) {
        CString value;
        well.GetParamAt(i)->GetValue(value);
        out += std::string("P:") + well.GetParamAt(i)->GetMnem() + "." + well.GetParamAt(i)->GetUnit() + "=" +
               value.GetString() + "|" + well.GetParamAt(i)->GetDesc() + "\n";
    }
    for (int i = 0; i < well.GetNumCurves(); ++i) {
        const TavLXSCurve* c = well.GetCurveAt(i);
        out += std::string("C:") + c->GetMnem() + "." + c->GetUnit() + " #" + std::to_string(c->GetIndex()) + " n=" +
               std::to_string(c->GetNumSamples()) + "|" + c->GetDesc() + "\n";
    }
    return out;
}

// What a load leaves outside the well. The strings are copies and stay valid once the reader and
// the recorders of LoadInto are gone.
struct Loaded {
    std::vector<std::string> calls;
    std::vector<std::string> boxes;
    std::vector<std::string> log;
    int numSamples;
    int flipped;
    int wrapped;
};

// The recorders are created before the reader, so they cover opening as well as loading. Each call
// makes a new reader and a new file; nothing carries over between calls but what the caller's well
// already holds.
Loaded LoadInto(TavPetrix& well, const std::string& bytes, bool headerOnly = false) {
    wptest::TempDir dir;
    const std::string path = dir.Write("well.las", bytes);
    wptest::MessageBoxRecorder boxes;
    wptest::ErrLogRecorder log;
    SlotRecorder reader;
    reader.SetHeaderOnly(headerOnly ? 1 : 0);
    reader.Open(path.c_str(), CFile::modeRead);
    reader.Load(well);
    return {reader.calls, boxes.Texts(), log.Messages(), reader.NumSamples(), reader.Flipped(), reader.Wrapped()};
}

// Exchanges the first occurrence only, which must exist: otherwise find gives npos and
// std::string::replace throws std::out_of_range, so an edit that no longer matches fails the test
// instead of testing the unedited text.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

}  // namespace

TEST(HeaderLoad, Version20HeaderFillsTheWellInOrder) {
    TavPetrix well;
    const Loaded got = LoadInto(well, kHeader20);
    // Text values become info items, numeric ones parameters. NULL stands after STEP in the header
    // but before STRT here: the three range items follow the other numeric item of the well
    // section and precede BHT of the next section.
    EXPECT_EQ(Items(well),
              "I:COMP.=ANY OIL COMPANY|COMPANY\n"
              "I:WELL.=ANY WELL|WELL\n"
              "P:NULL.=-999.25|NULL VALUE\n"
              "P:STRT.F=1000|START DEPTH\n"
              "P:STOP.F=1010|STOP DEPTH\n"
              "P:STEP.F=0.5|STEP\n"
              "P:BHT.DEGC=35.5|BOTTOM HOLE TEMPERATURE\n"
              "C:DEPT.F #1 n=21|DEPTH\n"
              "C:GR.GAPI #2 n=21|GAMMA RAY\n");
    // The number after CheckSizeOfFile matches the curve lines of the header, DEPT and GR; each
    // curve is then read once, in header order.
    EXPECT_EQ(got.calls, (std::vector<std::string>{"CheckSizeOfFile 2", "ReadIntoCRawCurve DEPT",
                                                   "ReadIntoCRawCurve GR"}));
    EXPECT_EQ(well.GetStart(), 1000);
    EXPECT_EQ(well.GetStop(), 1010);
    EXPECT_EQ(well.GetStep(), 0.5);
    EXPECT_STREQ(well.GetDepthUnit(), "F");
    EXPECT_EQ(well.GetNumSamples(), 21);
    EXPECT_EQ(well.GetNull(), -999.25f);
    EXPECT_TRUE(got.boxes.empty());
    EXPECT_TRUE(got.log.empty());
}

// Header only: the same items, range and curve definitions, no data slot
// called and no curve values, whatever follows the marker.
TEST(HeaderLoad, HeaderOnlyStopsAtTheMarker) {
    TavPetrix whole;
    const Loaded all = LoadInto(whole, kHeader20);
    TavPetrix well;
    const Loaded got = LoadInto(well, std::string(kHeader20) + "not data at all\n\x01\x02", true);
    // Only the counts per curve differ from a full load: they are 0, as no values are read, while
    // the well and the reader still report the 21 samples that the range implies.
    EXPECT_EQ(Items(well), Replace(Replace(Items(whole), "#1 n=21", "#1 n=0"), "#2 n=21", "#2 n=0"));
    EXPECT_TRUE(got.calls.empty());
    EXPECT_EQ(got.numSamples, all.numSamples);
    EXPECT_EQ(well.GetNumSamples(), 21);
    EXPECT_EQ(well.GetStart(), 1000);
    EXPECT_EQ(well.GetStep(), 0.5);
    EXPECT_TRUE(got.boxes.empty());
    EXPECT_TRUE(got.log.empty());
}

TEST(HeaderLoad, Version12SwapsValueAndDescriptionOfWellTextItemsOnly) {
    TavPetrix well;
    std::string header = Replace(kHeader20, "VERS.   2.0 :", "VERS.   1.2 :");
    // In version 1.2 the description of such an item stands before the colon and the value after
    // it, so COMPANY is first cut as the value and must change places with ANY OIL.
    header = Replace(header, "COMP. ANY OIL COMPANY : COMPANY", "COMP. COMPANY: ANY OIL");
    // HOT is no number, so BHT becomes an info item like COMP. That it is not swapped shows that
    // the section matters, not just the kind of value.
    header = Replace(header, "BHT.DEGC 35.5 :", "BHT.DEGC HOT :");
    LoadInto(well, header);
    CString value;
    well.GetInfo("COMP")->GetValue(value);
    EXPECT_STREQ(value, "ANY OIL");
    EXPECT_STREQ(well.GetInfo("COMP")->GetDesc(), "COMPANY");
    well.GetInfo("BHT")->GetValue(value);
    EXPECT_STREQ(value, "HOT");
    EXPECT_STREQ(well.GetInfo("BHT")->GetDesc(), "BOTTOM HOLE TEMPERATURE");
}

TEST(HeaderLoad, VersionAndWrapFlags) {
    const struct {
        const char* versionSection;
        int wrapped;
    } cases[] = {
        {"~V\nWRAP. YES : X\n", 1},
        {"~V\nWRAP. yes : X\n", 1},
        {"~V\nwrap. Yes : X\n", 1},
        {"~V\nWRAP. NO : X\n", 0},
        {"~V\nWRAP.YES : X\n", 0},  // YES stands in the unit field
        {"~v\nWRAP. YES :\n", 1},
    };
    for (const auto& c : cases) {
        TavPetrix well;
        const Loaded got = LoadInto(well, std::string(c.versionSection) + "~A\n");
        EXPECT_EQ(got.wrapped, c.wrapped) << c.versionSection;
    }
    // A version written right after the dot lands in the unit and still counts.
    TavPetrix well;
    // The line is cut into the unit 1.2 and an empty value. The swap of COMPANY and ANY OIL is the
    // visible sign that the version was taken as 1.2.
    LoadInto(well, "~V\nVERS.1.2 : X\n~W\nCOMP. COMPANY: ANY OIL\n~C\n~A\n");
    CString value;
    well.GetInfo("COMP")->GetValue(value);
    EXPECT_STREQ(value, "ANY OIL");
}

// Lines that break the item grammar: a line without a '.' (a separator of
// dashes) is no item and takes no curve column; a line without a ':' keeps its
// value and unit. Each kind is logged once per file, with the first line.
TEST(HeaderLoad, LinesWithoutADotOrAColon) {
    const struct {
        const char* name;
        std::string header;
        std::string items;
        // The complete log expected. "First" means first in the file: in the first case the dashes
        // in ~W are quoted, not those in ~C.
        std::vector<std::string> log;
    } cases[] = {
        {"dashes-between-curve-lines",
         Replace(Replace(kHeader20, "GR.GAPI : GAMMA RAY\n", "-------------------\nGR.GAPI : GAMMA RAY\n"),
                 "WELL. ANY WELL : WELL\n", "WELL. ANY WELL : WELL\n----- ------\n"),
         "I:COMP.=ANY OIL COMPANY|COMPANY\nI:WELL.=ANY WELL|WELL\nP:NULL.=-999.25|NULL VALUE\nP:STRT.F=1000|START DEPTH\n"
         "P:STOP.F=1010|STOP DEPTH\nP:STEP.F=0.5|STEP\nP:BHT.DEGC=35.5|BOTTOM HOLE TEMPERATURE\nC:DEPT.F #1 n=21|DEPTH\n"
         "C:GR.GAPI #2 n=21|GAMMA RAY\n",
         {"Header lines without a '.' are not items; 2 skipped, the first in ~W: \"----- ------\""}},
        {"parameter-without-a-colon",
         Replace(Replace(kHeader20, "BHT.DEGC 35.5 : BOTTOM HOLE TEMPERATURE", "BHT .DEGC 35.5\nDT .US/M"),
                 "~PARAMETER INFORMATION\n", "~PARAMETER INFORMATION\nNotes on the run\n"),
         "I:COMP.=ANY OIL COMPANY|COMPANY\nI:WELL.=ANY WELL|WELL\nI:DT.US/M=|\nP:NULL.=-999.25|NULL VALUE\n"
         "P:STRT.F=1000|START DEPTH\nP:STOP.F=1010|STOP DEPTH\nP:STEP.F=0.5|STEP\nP:BHT.DEGC=35.5|\nC:DEPT.F #1 n=21|DEPTH\n"
         "C:GR.GAPI #2 n=21|GAMMA RAY\n",
         {"Header lines without a '.' are not items; 1 skipped, the first in ~P: \"Notes on the run\"",
          "Header item lines without a ':' are read with the text after the unit as the value and no description; "
          "2 such, the first for BHT"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TavPetrix well;
        const Loaded got = LoadInto(well, c.header);
        // DT has a unit but an empty value, which is no number, so it is listed as an info item,
        // while BHT with 35.5 stays a parameter.
        EXPECT_EQ(Items(well), c.items);
        EXPECT_EQ(got.log, c.log);
        // Two columns in both cases: counting the dashes between DEPT and GR as a curve would move
        // GR to a third column of the data.
        EXPECT_EQ(got.calls.front(), "CheckSizeOfFile 2");
    }
}

TEST(HeaderLoad, RangeIsSetOnceInAnySectionOrder) {
    const char* const orders[] = {
        "~V\nVERS. 2.0 :\n~W\nSTRT.M 0 :\nSTOP.M 10 :\nSTEP.M 1 :\n~C\nDEPT.M :\n~A\n",
        "~V\nVERS. 2.0 :\n~C\nDEPT.M :\n~W\nSTRT.M 0 :\nSTOP.M 10 :\nSTEP.M 1 :\n~A\n",
        "~C\nDEPT.M :\n~P\nBHT.DEGC 35 :\n~W\nSTRT.M 0 :\nSTOP.M 10 :\n~W\nSTEP.M 1 :\n~P\n~A\n",
    };
    // Each order gives (10 - 0) / 1 + 1 = 11 samples. In the second and third the curve is defined
    // before the range is known and must still get its 11. The third spreads the range over two
    // well sections, so a STEP missing at the end of the first must not be logged.
    for (const char* header : orders) {
        TavPetrix well;
        const Loaded got = LoadInto(well, header);
        EXPECT_EQ(got.numSamples, 11) << header;
        EXPECT_EQ(well.GetNumSamples(), 11) << header;
        EXPECT_EQ(well.GetCurveAt(0)->GetNumSamples(), 11) << header;
        EXPECT_EQ(well.GetCurveAt(0)->GetIndex(), 1) << header;
        EXPECT_STREQ(well.GetParam("STRT")->GetUnit(), "M") << header;
        EXPECT_TRUE(got.log.empty()) << header;
    }
}

TEST(HeaderLoad, RangeLinesMissingOrUnusableAreLoggedAndLoadNoSamples) {
    const struct {
        const char* wellLines;
        std::vector<std::string> log;
        // -999.25 stands for an item that is missing or unusable; the well then reports this null
        // value in its place.
        double start, stop, step;
    } cases[] = {
        {"STRT.M 0 :\nSTOP.M 10 :\n",
         {"The well section has no STEP item; without it the samples have no depths, so no data are loaded."},
         0, 10, -999.25},
        {"STRT.M abc :\nSTOP.M 10 :\nSTEP.M 1 :\n",
         {"The well section's STRT value \"abc\" is not a number; without it the samples have no depths, so no data "
          "are loaded."},
         -999.25, 10, 1},
        {"STRT.M 0 :\nSTOP.M -999.25 :\nSTEP.M -999.25 :\n",
         {"The well section's STOP value \"-999.25\" is the null value; without it the samples have no depths, so no "
          "data are loaded.",
          "The well section's STEP value \"-999.25\" is the null value; without it the samples have no depths, so no "
          "data are loaded."},
         0, -999.25, -999.25},
        {"",
         {"The well section has no STRT item; without it the samples have no depths, so no data are loaded.",
          "The well section has no STOP item; without it the samples have no depths, so no data are loaded.",
          "The well section has no STEP item; without it the samples have no depths, so no data are loaded."},
         -999.25, -999.25, -999.25},
    };
    for (const auto& c : cases) {
        TavPetrix well;
        const Loaded got = LoadInto(well, std::string("~W\n") + c.wellLines + "~C\nDEPT. :\n~A\n1\n");
        EXPECT_EQ(got.log, c.log) << c.wellLines;
        EXPECT_EQ(got.numSamples, 0) << c.wellLines;
        EXPECT_EQ(well.GetCurveAt(0)->GetNumSamples(), 0) << c.wellLines;
        // The range as the file gives it: nothing flipped, snapped or guessed.
        EXPECT_EQ(well.GetStart(), c.start) << c.wellLines;
        EXPECT_EQ(well.GetStop(), c.stop) << c.wellLines;
        EXPECT_EQ(well.GetStep(), c.step) << c.wellLines;
        EXPECT_EQ(got.flipped, 0) << c.wellLines;
        EXPECT_EQ(well.GetParam("STRT") != nullptr, c.start != -999.25) << c.wellLines;
        // The unit is taken even when the STRT value is unusable, as with abc; with no range lines
        // at all it is empty.
        EXPECT_STREQ(well.GetDepthUnit(), c.wellLines[0] != '\0' ? "M" : "") << c.wellLines;
    }
}

TEST(HeaderLoad, ManyWellSectionsSetTheRangeOnce) {
    // Each section line once resolved the range again and counted the curve
    // lines of the whole header: time that grew with the square of the header.
    std::string header = "~W\nSTRT.M 0 :\nSTOP.M 10 :\nSTEP.M 1 :\n";
    for (int i = 0; i < 40000; ++i) header += "~W\n";
    TavPetrix well;
    const Loaded got = LoadInto(well, header + "~C\nDEPT.M :\n~W\nSTRT.M 5 :\n~A\n");
    // The second STRT, given after the curves, adds no fourth parameter: the start stays 0, and
    // the 5 shows up only in the log.
    EXPECT_EQ(well.GetNumParams(), 3);
    EXPECT_EQ(well.GetCurveAt(0)->GetNumSamples(), 11);
    EXPECT_EQ(well.GetStart(), 0);
    EXPECT_EQ(got.log, std::vector<std::string>{"The header gives STRT again, in a well section after the depth range "
                                                "was set; its value \"5\" is not used."});
}

TEST(HeaderLoad, LowerCaseWellSectionIsResolved) {
    TavPetrix well;
    // The sections are accepted in lower case, but the marker stays ~A, since a line ~a does not
    // start the data.
    const Loaded got = LoadInto(well, "~w\nSTRT.M 0 :\nSTOP.M 10 :\nSTEP.M 1 :\n~c\nDEPT.M :\n~A\n");
    EXPECT_EQ(got.numSamples, 11);
    EXPECT_EQ(well.GetCurveAt(0)->GetNumSamples(), 11);
    EXPECT_NE(well.GetParam("STRT"), nullptr);
}

TEST(HeaderLoad, CurveNamesAndDepthUnits) {
    TavPetrix well;
    LoadInto(well,
             "~W\nSTRT.F 0 :\nSTOP.F 10 :\nSTEP.F 1 :\n"
             "~C\nDEPT.M : DEPTH\nGR.GAPI :\nGR.API : SECOND\nGR. : THIRD\nDEPT. : OTHER\n~A\n");
    // The depth curve's M replaces the F of STRT, STOP and STEP, with their values unchanged. A
    // repeated name gets the number of its earlier uses, counted per name: GR, GR_1, GR_2, and
    // then DEPT_1.
    EXPECT_EQ(Items(well).substr(Items(well).find("P:STRT")),
              "P:STRT.M=0|\nP:STOP.M=10|\nP:STEP.M=1|\n"
              "C:DEPT.M #1 n=11|DEPTH\n"
              "C:GR.GAPI #2 n=11|\n"
              "C:GR_1.API #3 n=11|SECOND\n"
              "C:GR_2. #4 n=11|THIRD\n"
              "C:DEPT_1. #5 n=11|OTHER\n");

    // A depth curve without a foot or metre unit takes the reader's depth unit.
    for (const char* curveLine : {"DEPTH. :", "depth.S :"}) {
        TavPetrix other;
        LoadInto(other, std::string("~W\nSTRT.FT 0 :\nSTOP.FT 1 :\nSTEP.FT 1 :\n~C\n") + curveLine + "\n~A\n");
        EXPECT_STREQ(other.GetCurveAt(0)->GetUnit(), "FT") << curveLine;
        EXPECT_STREQ(other.GetParam("STRT")->GetUnit(), "FT") << curveLine;
    }
}

TEST(HeaderLoad, ANamelessFirstCurveIsTheIndexNamedDept) {
    TavPetrix well;
    // A line that starts with '.' has an empty mnemonic but is still an item and takes a curve
    // position, unlike a line without any '.'.
    LoadInto(well, "~W\nSTRT.M 0 :\nSTOP.M 1 :\nSTEP.M 1 :\n~C\n.M : depth\nGR.GAPI :\n. : nameless value\n~A\n");
    ASSERT_NE(well.GetIndexCurve(), nullptr);
    EXPECT_EQ(well.GetIndexCurve(), well.GetCurveAt(0));
    EXPECT_STREQ(well.GetIndexCurve()->GetMnem(), "DEPT");
    // Only the first curve line is the index.
    EXPECT_STREQ(well.GetCurveAt(2)->GetMnem(), "");
}

TEST(HeaderLoad, CommentsBlankLinesAndUnknownSectionsAreSkipped) {
    TavPetrix well;
    // Only WELL may come through. A '#' makes a comment at the start of a line, so STRT is dropped
    // while A#1 keeps its '#'. The other lines stand before any section, under ~O, under a '~'
    // followed by a blank or under a lone '~'.
    LoadInto(well,
             "# leading comment\nIGNORED. line before any section :\n~W\n\n# STRT.M 5 :\n"
             "WELL. A#1 : name\n~O\nOTHER. stuff :\n~ W\nLOST. item :\n~\nX\n~A\n");
    ASSERT_EQ(well.GetNumInfo(), 1);
    CString value;
    well.GetInfoAt(0)->GetValue(value);
    EXPECT_STREQ(value, "A#1");
}

TEST(HeaderLoad, ItemLineThatNamesTheMarkerIsRead) {
    TavPetrix well;
    // The marker counts only where it starts a line. Were the ~A inside COMP taken for it, the
    // header would end there and COMP would be lost.
    LoadInto(well, "~W\nWELL. KEPT :\nCOMP. ALSO ~A KEPT :\n~A\n1\n");
    EXPECT_NE(well.GetInfo("WELL"), nullptr);
    EXPECT_NE(well.GetInfo("COMP"), nullptr);
}

TEST(HeaderLoad, NullItemSetsTheWellNull) {
    const struct {
        const char* line;
        float null;
        bool numeric;
    } cases[] = {{"NULL. -9999 :", -9999.f, true}, {"NULL. none :", -999.25f, false}};
    for (const auto& c : cases) {
        TavPetrix well;
        LoadInto(well, std::string("~W\n") + c.line + "\n~A\n");
        // A number replaces the well's null value and is kept as a parameter; text leaves the
        // default -999.25 and is kept as an info item.
        EXPECT_EQ(well.GetNull(), c.null) << c.line;
        EXPECT_EQ(well.GetParam("NULL") != nullptr, c.numeric) << c.line;
        EXPECT_EQ(well.GetInfo("NULL") != nullptr, !c.numeric) << c.line;
    }
}

TEST(HeaderLoad, MissingMarkerStillCallsTheSlots) {
    TavPetrix well;
    well.AddCurve(new TavLXSCurve(&well, 3, 1, "OLD", "", "", ""));
    // The marker line has no line end, so the whole header is refused and not even WELL is added.
    const Loaded got = LoadInto(well, "~W\nWELL. X :\n~A");
    EXPECT_EQ(got.boxes, std::vector<std::string>{"Couldn't find a newline after '~A'"});
    // The 0 counts the header's curves, not the well's; the curve slot is still called for OLD,
    // which the well held before the load.
    EXPECT_EQ(got.calls, (std::vector<std::string>{"CheckSizeOfFile 0", "ReadIntoCRawCurve OLD"}));
    EXPECT_EQ(well.GetNumInfo(), 0);
}

TEST(HeaderLoad, ZeroStepIsLoggedAndLoadsNoSamples) {
    TavPetrix well;
    // A step of 0 would make the sample count a division by zero. The load then gives no samples
    // and says so in the log, not in a box.
    const Loaded got = LoadInto(well, "~W\nSTRT.M 100 :\nSTOP.M 200 :\nSTEP.M 0 :\n~C\nDEPT.M :\n~A\n1 2\n");
    EXPECT_EQ(got.numSamples, 0);
    EXPECT_EQ(well.GetStart(), 100);  // unsnapped, as read
    EXPECT_EQ(well.GetStop(), 200);
    ASSERT_EQ(got.log.size(), 1u);
    EXPECT_NE(got.log[0].find("STEP 0"), std::string::npos);
    EXPECT_TRUE(got.boxes.empty());
}

TEST(HeaderLoad, RangesThatCannotBeHeldAreRefused) {
    const char* const hostile[] = {
        "~W\nSTRT.M 0 :\nSTOP.M 1000000000 :\nSTEP.M 0.001 :\n~C\nDEPT.M :\nGR. :\n~A\n",
        "~W\nSTRT.M -1000000000000 :\nSTOP.M 1000000000000 :\nSTEP.M 0.5 :\n~C\nDEPT.M :\n~A\n",
        "~W\nSTRT.M -1E308 :\nSTOP.M 1.7e308 :\nSTEP.M 1 :\n~C\nDEPT.M :\n~A\n",
    };
    // The first range asks for 1000000000 / 0.001 + 1, about 10^12 samples, the second for about 4
    // * 10^12. In the third the span, 1.7e308 + 1e308, exceeds the largest double, about 1.8e308,
    // and becomes infinite, so the count has to be checked before any conversion to an integer.
    for (const std::string header : hostile) {
        TavPetrix well;
        const Loaded got = LoadInto(well, header);
        EXPECT_EQ(got.numSamples, 0) << header;
        EXPECT_EQ(well.GetCurveAt(0)->GetNumSamples(), 0) << header;
        ASSERT_EQ(got.boxes.size(), 1u) << header;
        EXPECT_NE(got.boxes[0].find("far more than this file can hold"), std::string::npos) << got.boxes[0];
    }
}

TEST(HeaderLoad, HeaderOnlyFileWithALongRangeLoads) {
    TavPetrix well;
    // Decreasing depths: (1000 - 5000) / -0.5 + 1 = 8001 samples. The file has no data lines, yet
    // this range is accepted, unlike the far larger ones above. The header-only flag is not set
    // here.
    const Loaded got = LoadInto(well, "~W\nSTRT. 5000 :\nSTOP. 1000 :\nSTEP. -0.5 :\n~C\nDEPT. :\nGR. :\nRHOB. :\n~A\n");
    EXPECT_EQ(got.numSamples, 8001);
    EXPECT_EQ(well.GetCurveAt(2)->GetNumSamples(), 8001);
    EXPECT_TRUE(got.boxes.empty());
}

TEST(HeaderLoad, TenThousandCurvesOfOneNameAreNumbered) {
    std::string header = "~C\n";
    for (int i = 0; i < 10000; ++i) header += "GR. :\n";
    TavPetrix well;
    LoadInto(well, header + "~A\n");
    ASSERT_EQ(well.GetNumCurves(), 10000);
    // The first curve keeps the plain name, so the last of 10000 is GR_9999, while indexes count
    // from 1.
    EXPECT_STREQ(well.GetCurveAt(9999)->GetMnem(), "GR_9999");
    EXPECT_EQ(well.GetCurveAt(9999)->GetIndex(), 10000);
}

TEST(HeaderLoad, SecondLoadAddsTheItemsAgain) {
    wptest::TempDir dir;
    const std::string path = dir.Write("well.las", kHeader20);
    SlotRecorder reader;
    reader.Open(path.c_str(), CFile::modeRead);
    TavPetrix well;
    reader.Load(well);
    reader.Load(well);
    // The well is not emptied before the second load: 2 + 2 curves and 5 + 5 parameters. The
    // second DEPT comes third and is numbered as a repeated name.
    EXPECT_EQ(well.GetNumCurves(), 4);
    EXPECT_STREQ(well.GetCurveAt(2)->GetMnem(), "DEPT_1");
    EXPECT_EQ(well.GetNumParams(), 10);
}
