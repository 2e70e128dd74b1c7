// Headers as files in the field write them, each fixture named after the
// fault it shows: what a LAS load makes of the whole file, items, curves and
// values, and what it reports.
#include <wellport/las/TavReaderLAS.h>
#include <wellport/petrix/TavPetrix.h>

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

namespace {

// One load and all it should leave behind. The flag comes last with a default, so rows that do not
// need it can omit it.
struct HeaderFault {
    const char* fixture;
    const char* well;                  // the dump of the loaded well
    std::vector<std::string> boxes;    // message boxes, in order
    std::vector<std::string> log;      // error-log entries, in order
    bool depthsFromData = false;       // the reader's data-defined index is on
};

// %g keeps six significant digits: 5000.5 prints in full, but a number with more digits is
// shortened, so such a difference would not appear in a dump.
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// Items as I: (text) or P: (number) lines, then each curve with its values.
std::string Dump(const TavPetrix& well) {
    std::string out;
    CString value;
    // Text items are printed as stored, which shows whether leading zeros survived, as in 007.
    for (int i = 0; i < well.GetNumInfo(); ++i) {
        const TavLXSParam* item = well.GetInfoAt(i);
        item->GetValue(value);
        out += std::string("I:") + item->GetMnem() + "." + item->GetUnit() + "=" + value.GetString() + "|" +
               item->GetDesc() + "\n";
    }
    // Numeric items go through Number, so the prefix also tells whether the reader took an item
    // for text or for a number.
    for (int i = 0; i < well.GetNumParams(); ++i) {
        const TavLXSParam* item = well.GetParamAt(i);
        out += std::string("P:") + item->GetMnem() + "." + item->GetUnit() + "=" + Number(item->GetValue()) + "|" +
               item->GetDesc() + "\n";
    }
    for (int i = 0; i < well.GetNumCurves(); ++i) {
        const TavLXSCurve* curve = well.GetCurveAt(i);
        out += std::string("C:") + curve->GetMnem() + "." + curve->GetUnit() + ":";
        // A curve without samples ends right after its colon, which is how the rows show that no
        // data were loaded.
        for (int k = 0; k < curve->GetNumSamples(); ++k) out += " " + Number(curve->GetValueAt(k));
        out += "\n";
    }
    return out;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// HeaderFault. Without it a failing row would be printed as raw bytes.
void PrintTo(const HeaderFault& c, std::ostream* out) { *out << c.fixture; }

class HeaderFaults : public ::testing::TestWithParam<HeaderFault> {};

TEST_P(HeaderFaults, LoadAsTheFileMeans) {
    const HeaderFault& c = GetParam();
    // Both recorders are set up before the load, so that the boxes and entries it raises are there
    // to compare.
    wptest::MessageBoxRecorder boxes(IDNO);
    wptest::ErrLogRecorder log;
    TavReaderLAS reader;
    // Set before Open and Load, since it decides whether a missing STEP leaves the well without
    // data.
    reader.SetDataDefinedIndex(c.depthsFromData ? 1 : 0);
    TavPetrix well;
    // The directory macro must expand to a string literal, because it is joined to "/" by literal
    // concatenation.
    reader.Open((std::string(WELLPORT_HEADER_FAULTS_DIR "/") + c.fixture).c_str(), CFile::modeRead);
    try {
        reader.Load(well);
    } catch (const CUserException&) {
        // Records the failure without leaving the test, so the dump, boxes and log are still
        // compared and show how far the load got.
        ADD_FAILURE() << "the load stopped";
    }
    // For a refused file the expected dump is empty: no items and no curves may be left in the
    // well.
    EXPECT_EQ(Dump(well), c.well);
    EXPECT_EQ(boxes.Texts(), c.boxes);
    // A header the reader refuses is told in the malformed-file box, a
    // version it does not read in the unsupported-file box.
    for (const auto& box : boxes.boxes) {
        // The wording picks the expected type: "LAS 3.0 files are not supported" goes with the
        // unsupported-file box, any other text with the malformed-file box.
        const bool unsupported = box.text.starts_with("LAS 3.0");
        EXPECT_EQ(box.type, unsupported ? TavReaderLXS::kUnsupportedFileBox : TavReaderLXS::kMalformedFileBox)
            << box.text;
    }
    EXPECT_EQ(log.Messages(), c.log);
    // The log names the file alone, without the directory it was opened from.
    for (const auto& entry : log.entries) EXPECT_EQ(entry.source, c.fixture);
}

// Rows compare the complete dump, so an extra, lost or reordered item fails too. The first row
// keeps -9999 in its curve, as its NULL item declares. missing-step.las appears twice: by default
// its curves stay empty and no STEP is added, while with the flag on the depths come from the data
// and a STEP of 0.5 appears with an empty description. An unreadable STRT is logged and gets no
// item.
const HeaderFault kFaults[] = {
    {"mnemonics-in-lower-case.las",
     "I:WELL.=LOWER CASE 1|WELL\n"
     "P:NULL.=-9999|NULL VALUE\n"
     "P:STRT.M=10|START DEPTH\nP:STOP.M=11|STOP DEPTH\nP:STEP.M=0.5|STEP\n"
     "C:DEPT.M: 10 10.5 11\n"
     "C:GR.GAPI: 41.5 42 43.5\n"
     "C:RHOB.G/C3: 2.45 -9999 2.47\n",
     {},
     {}},
    {"version-1-parameter-text.las",
     "I:COMP.=ANY OIL|COMPANY\n"
     "I:MUD.=GEL CHEM|MUD TYPE\n"
     "P:NULL.=-999.25|NULL VALUE\n"
     "P:STRT.M=100|START DEPTH\nP:STOP.M=101|STOP DEPTH\nP:STEP.M=1|STEP\n"
     "P:BHT.DEGC=35.5|BOTTOM HOLE TEMPERATURE\n"
     "C:DEPT.M: 100 101\n"
     "C:GR.GAPI: 50 60\n",
     {},
     {}},
    {"version-section-after-well-section.las",
     "I:COMP.=ANY OIL|COMPANY\n"
     "I:WELL.=ANY WELL 7|WELL\n"
     "P:NULL.=-999.25|NULL VALUE\n"
     "P:STRT.M=100|START DEPTH\nP:STOP.M=101|STOP DEPTH\nP:STEP.M=1|STEP\n"
     "C:DEPT.M: 100 101\n"
     "C:GR.GAPI: 50 60\n",
     {},
     {}},
    {"identifier-with-leading-zero.las",
     "I:API.=05001095820000|API NUMBER\n"
     "I:LEASE.=007|LEASE\n"
     "P:NULL.=-999.25|NULL VALUE\n"
     "P:ELEV.M=0.5|ELEVATION\n"
     "P:PAD.=0|PAD\n"
     "P:STRT.M=100|START DEPTH\nP:STOP.M=101|STOP DEPTH\nP:STEP.M=1|STEP\n"
     "C:DEPT.M: 100 101\n"
     "C:GR.GAPI: 50 60\n",
     {},
     {}},
    {"curves-before-well-section.las",
     "P:BHT.DEGF=180|BOTTOM HOLE TEMPERATURE\n"
     "P:NULL.=-999.25|NULL VALUE\n"
     "P:STRT.FT=5000|START DEPTH\nP:STOP.FT=5001|STOP DEPTH\nP:STEP.FT=0.5|STEP\n"
     "C:DEPT.FT: 5000 5000.5 5001\n"
     "C:GR.GAPI: 61.2 64.8 70.1\n",
     {},
     {}},
    {"missing-step.las",
     "P:NULL.=-999.25|NULL VALUE\n"
     "P:STRT.FT=5000|START DEPTH\nP:STOP.FT=5001|STOP DEPTH\n"
     "C:DEPT.FT:\n"
     "C:GR.GAPI:\n",
     {},
     {"The well section has no STEP item; without it the samples have no depths, so no data are loaded."}},
    {"unreadable-start.las",
     "P:NULL.=-999.25|NULL VALUE\n"
     "P:STOP.FT=5001|STOP DEPTH\nP:STEP.FT=0.5|STEP\n"
     "C:DEPT.FT:\n"
     "C:GR.GAPI:\n",
     {},
     {"The well section's STRT value \"UNKNOWN\" is not a number; without it the samples have no depths, so no data "
      "are loaded."}},
    {"missing-step.las",
     "P:NULL.=-999.25|NULL VALUE\n"
     "P:STRT.FT=5000|START DEPTH\nP:STOP.FT=5001|STOP DEPTH\nP:STEP.FT=0.5|\n"
     "C:DEPT.FT: 5000 5000.5 5001\n"
     "C:GR.GAPI: 61.2 64.8 70.1\n",
     {},
     {"The well section has no STEP item; the samples take their depths from the data section."},
     true},
    {"las-3-0-file.las", "", {"LAS 3.0 files are not supported"}, {}},
    {"not-a-las-file.las", "", {"not-a-las-file.las is not a LAS file: no ~V, ~W, ~C or ~A section"}, {}},
};

// GoogleTest needs a distinct name for each row, made of letters, digits and underscores, so the
// fixture's file name cannot be used directly.
INSTANTIATE_TEST_SUITE_P(Fixtures, HeaderFaults, ::testing::ValuesIn(kFaults),
                         [](const ::testing::TestParamInfo<HeaderFault>& row) {
                             // The prefix keeps the two missing-step.las rows apart; the same name
                             // twice would be rejected.
                             std::string name = row.param.depthsFromData ? "DepthsFromData_" : "";
                             // Stops at the first dot to drop the extension, and skips hyphens:
                             // las-3-0-file.las becomes las30file.
                             for (const char* c = row.param.fixture; *c != '\0' && *c != '.'; ++c) {
                                 if (*c != '-') name += *c;
                             }
                             return name;
                         });

}  // namespace
