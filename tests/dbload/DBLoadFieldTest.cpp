/*
 * Exercises a single field: it looks up one of its synonyms in a section of a well and writes the
 * value, description, unit and matched name into host variables. Each test makes a fresh well,
 * binds a field to local variables, registers synonyms, outputs and defaults, and then calls Load.
 * The return value and the variables are checked separately, because a default is written although
 * Load returns 0, and a matched name is reported even where the item's type is wrong.
 */
#include <wellport/dbload/DBLoadField.h>

#include "dbload/WellFixture.h"

#include <gtest/gtest.h>

namespace {

// Host variables with values that a load must either replace or leave alone.
struct HostRecord {
    CString text = "old text";
    double number = 7.0;
    CString desc = "old desc";
    CString unit = "old unit";
    CString matched = "old match";
};

}  // namespace

TEST(DBLoadField, StringAndNumericFieldsFillValueDescriptionAndUnit) {
    auto well = MakeLoadedWell();
    HostRecord host;
    DBLoadField name(host.text, DBLoadField::InfoSection, "WELL");
    name.GetDesc(host.desc);
    EXPECT_EQ(name.Load(*well, &host.matched), 1);
    EXPECT_STREQ(host.text, "ANY WELL");
    EXPECT_STREQ(host.desc, "WELL NAME");
    EXPECT_STREQ(host.unit, "old unit");  // no unit string registered
    EXPECT_STREQ(host.matched, "WELL");

    // A fresh record: its text must still be the old one at the end, which shows that a numeric
    // field leaves the string variable alone.
    HostRecord numeric;
    DBLoadField bht(&numeric.number, DBLoadField::ParamSection, "BHT");
    bht.GetDesc(numeric.desc);
    bht.GetUnit(numeric.unit);
    // The matched name is optional: with a null pointer the load still returns 1 and fills the
    // number, description and unit.
    EXPECT_EQ(bht.Load(*well, nullptr), 1);
    EXPECT_EQ(numeric.number, 35.5);
    EXPECT_STREQ(numeric.desc, "BOTTOM HOLE TEMPERATURE");
    EXPECT_STREQ(numeric.unit, "DEGC");
    EXPECT_STREQ(numeric.text, "old text");
}

TEST(DBLoadField, SynonymsAreTriedInOrderAndTheFirstFoundDecides) {
    auto well = MakeLoadedWell();
    HostRecord host;
    // BHTEMP is not in the well, so the search moves on to RMF. BHT exists too but stands later in
    // the list, so the result is 0.216 and not 35.5.
    DBLoadField field(&host.number, DBLoadField::ParamSection, "BHTEMP");
    field.AddSynonym("RMF");
    field.AddSynonym("BHT");
    EXPECT_EQ(field.Load(*well, &host.matched), 1);
    EXPECT_EQ(host.number, 0.216);
    EXPECT_STREQ(host.matched, "RMF");
}

TEST(DBLoadField, AbsentEverywhereWithoutDefaultTouchesNothing) {
    auto well = MakeLoadedWell();
    HostRecord host;
    DBLoadField text(host.text, DBLoadField::InfoSection, "UWI");
    text.AddSynonym("API");
    text.GetDesc(host.desc);
    text.GetUnit(host.unit);
    EXPECT_EQ(text.Load(*well, &host.matched), 0);
    DBLoadField number(&host.number, DBLoadField::ParamSection, "BS");
    EXPECT_EQ(number.Load(*well, &host.matched), 0);
    // A default-made record carries the start values, so a stray write by either field shows up as
    // a difference.
    const HostRecord untouched;
    EXPECT_STREQ(host.text, untouched.text);
    EXPECT_EQ(host.number, untouched.number);
    EXPECT_STREQ(host.desc, untouched.desc);
    EXPECT_STREQ(host.unit, untouched.unit);
    EXPECT_STREQ(host.matched, untouched.matched);
}

TEST(DBLoadField, FirstFoundSynonymOfTheWrongTypeEndsTheSearch) {
    auto well = MakeLoadedWell();
    // A string field in the parameter section finds the numeric BHT: wrong
    // type, so the text item WELL, later in the list, is never tried.
    HostRecord host;
    DBLoadField field(host.text, DBLoadField::ParamSection, "MISSING");
    field.AddSynonym("BHT");
    field.AddSynonym("WELL");
    field.AddDefault("fallback");
    field.GetDesc(host.desc);
    EXPECT_EQ(field.Load(*well, &host.matched), 0);
    // The name of the item that ended the search is reported although its type did not fit and
    // Load returned 0.
    EXPECT_STREQ(host.matched, "BHT");
    EXPECT_STREQ(host.text, "fallback");
    // The default replaces only the value; the description of the item of the wrong type is not
    // taken over.
    EXPECT_STREQ(host.desc, "old desc");

    // A numeric field on the well's text item.
    HostRecord numeric;
    DBLoadField number(&numeric.number, DBLoadField::InfoSection, "COMP");
    EXPECT_EQ(number.Load(*well, &numeric.matched), 0);
    EXPECT_STREQ(numeric.matched, "COMP");
    EXPECT_EQ(numeric.number, 7.0);
}

TEST(DBLoadField, DefaultsAreWrittenButNeverCountAsLoaded) {
    auto well = MakeLoadedWell();
    // UWI and BS are both absent from the well, so a changed variable can only come from a
    // default. The variable of the field not in use is expected at its start value, "old text" or
    // 7.0.
    struct Case {
        const char* what;
        bool numeric;
        bool textDefault;
        bool numberDefault;
        const char* expectedText;
        double expectedNumber;
    } cases[] = {
        {"string field, text default", false, true, false, "n/a", 7.0},
        {"string field, only a number default: the empty text", false, false, true, "", 7.0},
        {"numeric field, number default", true, false, true, "old text", 12.5},
        {"numeric field, only a text default: nothing written", true, true, false, "old text", 7.0},
        {"numeric field, both defaults", true, true, true, "old text", 12.5},
    };
    for (const Case& c : cases) {
        HostRecord host;
        DBLoadField stringField(host.text, DBLoadField::InfoSection, "UWI");
        DBLoadField numberField(&host.number, DBLoadField::ParamSection, "BS");
        // Both fields are bound to the record, but just the chosen one gets outputs and defaults
        // and is loaded.
        DBLoadField& used = c.numeric ? numberField : stringField;
        used.GetDesc(host.desc);
        used.GetUnit(host.unit);
        if (c.textDefault) used.AddDefault("n/a");
        if (c.numberDefault) used.AddDefault(12.5);
        EXPECT_EQ(used.Load(*well, &host.matched), 0) << c.what;
        EXPECT_STREQ(host.text, c.expectedText) << c.what;
        EXPECT_EQ(host.number, c.expectedNumber) << c.what;
        EXPECT_STREQ(host.desc, "old desc") << c.what;
        EXPECT_STREQ(host.unit, "old unit") << c.what;
        // No synonym was found here, so the matched name stays as it was, unlike after a find of
        // the wrong type.
        EXPECT_STREQ(host.matched, "old match") << c.what;
    }
}

TEST(DBLoadField, ANumberDefaultOfTheNullValueIsWritten) {
    auto well = MakeLoadedWell();
    double number = 7.0;
    DBLoadField field(&number, DBLoadField::ParamSection, "BS");
    // -999.25 is also the value of the well's NULL item; a default equal to it must not be taken
    // for a missing default.
    field.AddDefault(-999.25);
    EXPECT_EQ(field.Load(*well, nullptr), 0);
    EXPECT_EQ(number, -999.25);
}

TEST(DBLoadField, SectionsOtherThanInfoAndParamFindNothing) {
    auto well = MakeLoadedWell();
    // The cast below turns these numbers into section values that are neither of the two named
    // ones. WELL and BHT both exist in the well, so falling back to either section would change
    // the matched name.
    for (const int section : {2, -1, 1000}) {
        HostRecord host;
        DBLoadField field(host.text, static_cast<DBLoadField::Section>(section), "WELL");
        field.AddSynonym("BHT");
        field.AddDefault("none");
        EXPECT_EQ(field.Load(*well, &host.matched), 0) << section;
        EXPECT_STREQ(host.matched, "old match") << section;
        EXPECT_STREQ(host.text, "none") << section;
    }
    // The two sections are kept apart: info items are not parameters.
    CString text;
    EXPECT_EQ(DBLoadField(text, DBLoadField::ParamSection, "WELL").Load(*well, nullptr), 0);
    double number = 0;
    EXPECT_EQ(DBLoadField(&number, DBLoadField::InfoSection, "BHT").Load(*well, nullptr), 0);
}

TEST(DBLoadField, CreateAddsASynonymAndRetargets) {
    auto well = MakeLoadedWell();
    double first = 1.0;
    double second = 2.0;
    CString matched;
    DBLoadField field(&first, DBLoadField::ParamSection, "BHTEMP");
    // Create on a field already in use puts BHT behind BHTEMP and points the field at the second
    // variable, so the first keeps 1.0.
    field.Create(&second, DBLoadField::ParamSection, "BHT");
    EXPECT_EQ(field.Load(*well, &matched), 1);
    EXPECT_EQ(first, 1.0);
    EXPECT_EQ(second, 35.5);
    EXPECT_STREQ(matched, "BHT");

    // The earlier synonym stays first, and Create may move the section.
    double third = 3.0;
    DBLoadField moved(&first, DBLoadField::InfoSection, "RMF");
    // RMF was registered for the info section, where it does not exist. After the move to the
    // parameters it is still tried before BHT, so the result is 0.216.
    moved.Create(&third, DBLoadField::ParamSection, "BHT");
    EXPECT_EQ(moved.Load(*well, &matched), 1);
    EXPECT_EQ(third, 0.216);
    EXPECT_STREQ(matched, "RMF");

    // A string field made numeric no longer writes its string.
    CString text = "old";
    double number = 0;
    DBLoadField converted(text, DBLoadField::InfoSection, "WELL");
    // Create with a pointer to a number also changes the field's type. WELL is now looked up among
    // the parameters, is not there, and BHT decides.
    converted.Create(&number, DBLoadField::ParamSection, "BHT");
    EXPECT_EQ(converted.Load(*well, &matched), 1);
    EXPECT_EQ(number, 35.5);
    EXPECT_STREQ(text, "old");
}

TEST(DBLoadField, DefaultConstructedFieldMatchesNothingUntilCreated) {
    auto well = MakeLoadedWell();
    CString matched = "old";
    DBLoadField field;
    field.AddSynonym("BHT");
    field.AddDefault("text");
    field.AddDefault(5.0);
    // BHT is in the well, but the field has neither target nor section yet, so nothing matches.
    EXPECT_EQ(field.Load(*well, &matched), 0);
    EXPECT_STREQ(matched, "old");

    double number = 0;
    field.Create(&number, DBLoadField::ParamSection, "RMF");
    EXPECT_EQ(field.Load(*well, &matched), 1);
    EXPECT_EQ(number, 35.5);  // BHT, added before Create, is tried first
    EXPECT_STREQ(matched, "BHT");
}

TEST(DBLoadField, LaterOutputRegistrationReplacesTheEarlier) {
    auto well = MakeLoadedWell();
    CString text;
    CString firstDesc = "first";
    CString secondDesc = "second";
    DBLoadField field(text, DBLoadField::InfoSection, "COMP");
    field.GetDesc(firstDesc);
    // A field holds one description target, so this call replaces the one before instead of adding
    // to it.
    field.GetDesc(secondDesc);
    EXPECT_EQ(field.Load(*well, nullptr), 1);
    EXPECT_STREQ(firstDesc, "first");
    EXPECT_STREQ(secondDesc, "COMPANY");
}

TEST(DBLoadField, ANumericFieldWithoutATargetFillsNothing) {
    auto well = MakeLoadedWell();
    CString matched;
    DBLoadField field(static_cast<double*>(nullptr), DBLoadField::ParamSection, "BHT");
    field.AddDefault(1.0);
    // The item is found, so its name is reported, but there is nowhere to write the value or the
    // default, and the load does not count.
    EXPECT_EQ(field.Load(*well, &matched), 0);
    EXPECT_STREQ(matched, "BHT");
}
