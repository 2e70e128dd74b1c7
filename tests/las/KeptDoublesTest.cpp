// Curves whose floats cannot hold the numbers as written keep them as
// doubles beside the floats, whichever way the samples are placed; curves
// whose floats hold them keep floats only.
#include "las/LasFile.h"

#include <string>
#include <vector>

using namespace lastest;

namespace {

using Doubles = std::vector<double>;

struct KeptCase {
    const char* name;
    bool dataDefinedIndex;
    bool wrapped;
    std::string data;
    Doubles date;  // in rising depth
};

void PrintTo(const KeptCase& c, std::ostream* out) { *out << c.name; }

// DATE needs doubles from its second sample on; GR never does.
const KeptCase kCases[] = {
    {"OnTheGrid", false, false, "1000 45.6 20080725.5\n1000.5 2.35 20080726\n1001 -999.25 1.25\n",
     {20080725.5, 20080726, 1.25}},
    {"OnTheGridWrapped", false, true, "1000\n45.6 20080725.5\n1000.5\n2.35 20080726\n1001\n-999.25 1.25\n",
     {20080725.5, 20080726, 1.25}},
    {"ShortValueBeforeTheFirstWideOne", false, false, "1000 45.6 1.25\n1000.5 2.35 20080725\n1001 -999.25 0.3\n",
     {1.25, 20080725, 0.3}},
    {"AtTheDataDepths", true, false, "1000 45.6 1.25\n1000.5 2.35 20080726\n1001 -999.25 6543210.12\n",
     {1.25, 20080726, 6543210.12}},
    {"AtTheDataDepthsListedUpwards", true, false, "1001 -999.25 6543210.12\n1000.5 2.35 20080726\n1000 45.6 1.25\n",
     {1.25, 20080726, 6543210.12}},
    {"AtTheDataDepthsOutOfOrder", true, false, "1000.5 2.35 20080726\n1000 45.6 1.25\n1001 -999.25 6543210.12\n",
     {1.25, 20080726, 6543210.12}},
};

class WideCurves : public LasLoad, public ::testing::WithParamInterface<KeptCase> {};

Doubles KeptValues(const TavLXSCurve& curve) {
    return Doubles(curve.GetDoubleDataPointer(), curve.GetDoubleDataPointer() + curve.GetNumSamples());
}

}  // namespace

TEST_P(WideCurves, WideCurvesKeepTheNumbersAsWritten) {
    const KeptCase& c = GetParam();
    LasFile file;
    file.wrapped = c.wrapped;
    file.stop = "1001";
    file.curves = {"DEPT.M", "GR.GAPI", "DATE."};
    file.data = c.data;
    reader.SetDataDefinedIndex(c.dataDefinedIndex ? 1 : 0);
    ASSERT_FALSE(LoadEnds(file));

    const TavLXSCurve& date = *well.GetCurve("DATE");
    ASSERT_TRUE(date.HasDoubleValues());
    ASSERT_EQ(KeptValues(date), c.date);
    // Hosts read the floats as before.
    Floats floats;
    for (double value : c.date) floats.push_back(static_cast<float>(value));
    EXPECT_EQ(Values(well, "DATE"), floats);
    for (int i = 0; i < date.GetNumSamples(); ++i) EXPECT_EQ(date.GetDoubleValueAt(i), c.date[static_cast<std::size_t>(i)]);
    EXPECT_FALSE(well.GetCurve("GR")->HasDoubleValues());
    EXPECT_EQ(well.GetCurve("GR")->GetDoubleValueAt(0), 45.6f);
}

INSTANTIATE_TEST_SUITE_P(Rows, WideCurves, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(LasLoad, TimeIndexedFileKeepsEverySecond) {
    // Epoch seconds as depths, a step of one: every sample has a slot of its own.
    LasFile file;
    file.start = "1577836800";
    file.stop = "1577836804";
    file.step = "1";
    file.curves = {"TIME.S", "GR.GAPI"};
    for (int i = 0; i <= 4; ++i) file.data += std::to_string(1577836800 + i) + " " + std::to_string(i) + "\n";
    ASSERT_FALSE(LoadEnds(file));
    EXPECT_EQ(Values(well, "GR"), (Floats{0, 1, 2, 3, 4}));
    EXPECT_TRUE(log.entries.empty());
}

// A depth that is no number, answered Yes, leaves its line out and says so.
TEST_F(LasLoad, LineWhoseDepthIsNoNumberIsLeftOutAndLogged) {
    for (const bool fromData : {false, true}) {
        LasFile file;
        file.curves = {"DEPT.M", "GR.GAPI"};
        file.stop = "1001";
        file.data = "1000 1\nn/a 9\n1000.5 2\n1001 3\n";
        TavPetrix loaded;
        LasReader lines;
        lines.SetDataDefinedIndex(fromData ? 1 : 0);
        log.entries.clear();
        lines.Open(dir.Write("nan.las", file.Text()).c_str(), CFile::modeRead);
        lines.Load(loaded);
        EXPECT_EQ(Values(loaded, "GR"), (Floats{1, 2, 3})) << fromData;
        EXPECT_EQ(log.Messages(), std::vector<std::string>{"A data line whose depth, n/a, is not a number has no "
                                                           "place by depth; the line is not loaded."})
            << fromData;
    }
}
