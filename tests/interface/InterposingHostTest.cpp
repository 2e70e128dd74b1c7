// A host that defines functions and a constant of its own under the names of
// the library's internal helpers. Its symbols are in its dynamic symbol table
// (it links with exports on), where they would take the place of any of the
// library's that the library left exported: the example must still load as
// it does in any other host.
#include <wellport/wellport.h>

#include <gtest/gtest.h>

#include <string>

// The host's own helpers: none of them parses or splits anything.
constexpr double kTolerance = 0.5;
int ParseNumber(double* value, const char*) {
    *value = kTolerance;
    return 0;
}
void SplitField(CString& field, CString& rest, char) {
    field.Empty();
    rest.Empty();
}

namespace {

const std::string kExample = std::string(WELLPORT_EXAMPLES_DIR) + "/ashgrove-4-17.las";

TEST(InterposingHost, ItsOwnHelpersLeaveTheLibrarysLoadAlone) {
    double unused = 0;
    CString field, rest("a.b");
    ASSERT_EQ(ParseNumber(&unused, "1"), 0);  // the host's helpers are the ones it calls
    SplitField(field, rest, '.');
    ASSERT_TRUE(rest.IsEmpty());

    TavPetrix well;
    TavReaderLAS reader;
    reader.Open(kExample.c_str(), CFile::modeRead | CFile::shareDenyWrite);
    reader.Load(well);

    EXPECT_EQ(well.GetNumCurves(), 6);
    EXPECT_EQ(well.GetNumSamples(), 41);
    EXPECT_DOUBLE_EQ(well.GetStart(), 1500.0);
    EXPECT_DOUBLE_EQ(well.GetStop(), 1520.0);
    EXPECT_DOUBLE_EQ(well.GetStep(), 0.5);
    struct Number {
        const char* mnemonic;
        double value;
    };
    for (const Number& item : {Number{"STRT", 1500.0}, Number{"STOP", 1520.0}, Number{"STEP", 0.5},
                               Number{"BHT", 68.5}, Number{"MDEN", 2.65}}) {
        const TavLXSParam* param = well.GetParam(item.mnemonic);
        ASSERT_NE(param, nullptr) << item.mnemonic;
        EXPECT_EQ(param->GetType(), TavLXSParam::NumericParam) << item.mnemonic;
        EXPECT_DOUBLE_EQ(param->GetValue(), item.value) << item.mnemonic;
    }
    const TavLXSParam* company = well.GetInfo("COMP");
    ASSERT_NE(company, nullptr);
    CString text;
    company->GetValue(text);
    EXPECT_STREQ(text, "ASHGROVE ENERGY");
}

}  // namespace
