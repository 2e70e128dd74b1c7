#include <wellport/quillan/TavProject.h>

#include <gtest/gtest.h>

TEST(TavProject, ActiveProjectIsNeverNullAndIsEmptyUntilOneIsSet) {
    TavProject* empty = GetActiveProject();
    ASSERT_NE(empty, nullptr);
    CStringArray names;
    empty->GetDefaultCurveNames(names);
    empty->GetUnitNames(names);
    EXPECT_EQ(names.GetSize(), 0);

    TavProject mine;
    SetActiveProject(&mine);
    EXPECT_EQ(GetActiveProject(), &mine);
    SetActiveProject(nullptr);
    EXPECT_EQ(GetActiveProject(), empty);
}

TEST(TavProject, GivesItsDefaultCurvesAndUnitsInTheOrderAdded) {
    TavProject project;
    project.AddDefaultCurve("GR", "GAPI");
    project.AddDefaultCurve("DT", "US/F");
    project.AddUnitName("M");
    project.AddUnitName("F");

    CStringArray names;
    project.GetDefaultCurveNames(names);
    ASSERT_EQ(names.GetSize(), 2);
    EXPECT_STREQ(names[0], "GR");
    EXPECT_STREQ(names[1], "DT");
    EXPECT_STREQ(project.GetDefaultCurve("DT")->GetUnit(), "US/F");
    EXPECT_STREQ(project.GetDefaultCurve(names[0])->GetUnit(), "GAPI");

    CStringArray units;
    project.GetUnitNames(units);
    ASSERT_EQ(units.GetSize(), 2);
    EXPECT_STREQ(units[0], "M");
    EXPECT_STREQ(units[1], "F");
}

TEST(TavProject, UnknownCurveGivesARecordWithAnEmptyUnitNeverNull) {
    TavProject project;
    project.AddDefaultCurve("GR", "GAPI");
    const TavDefaultCurve* unknown = project.GetDefaultCurve("gr");  // names match exactly
    ASSERT_NE(unknown, nullptr);
    EXPECT_STREQ(unknown->GetUnit(), "");
    EXPECT_STREQ(unknown->GetName(), "gr");
    EXPECT_EQ(project.GetDefaultCurve("gr"), unknown);
    ASSERT_NE(project.GetDefaultCurve(nullptr), nullptr);

    CStringArray names;
    project.GetDefaultCurveNames(names);
    EXPECT_EQ(names.GetSize(), 1);  // asking does not add a default curve
}
