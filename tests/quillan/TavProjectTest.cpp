/*
 * The tests check a project's default curves and units and how the active project is chosen.
 * GetActiveProject gives the calling thread's own project if one is set, then the process-wide
 * one, then a shared empty one. The setters keep only a pointer, so the tests that set a local
 * project take it back before it is destroyed. Lookups and the process-wide setting are also used
 * from several threads at once.
 */
#include <wellport/quillan/TavProject.h>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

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
    // Setting null does not make the active project null but brings back the same empty one as at
    // the start.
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
    // The unit is found by the curve's name, whatever its place in the order.
    EXPECT_STREQ(project.GetDefaultCurve("DT")->GetUnit(), "US/F");
    EXPECT_STREQ(project.GetDefaultCurve(names[0])->GetUnit(), "GAPI");

    CStringArray units;
    project.GetUnitNames(units);
    ASSERT_EQ(units.GetSize(), 2);
    EXPECT_STREQ(units[0], "M");
    EXPECT_STREQ(units[1], "F");
}

// The caller can read the unit without a null check; an empty unit is the sign that the curve is
// not known.
TEST(TavProject, UnknownCurveGivesARecordWithAnEmptyUnitNeverNull) {
    TavProject project;
    project.AddDefaultCurve("GR", "GAPI");
    const TavDefaultCurve* unknown = project.GetDefaultCurve("gr");  // names match exactly
    ASSERT_NE(unknown, nullptr);
    EXPECT_STREQ(unknown->GetUnit(), "");
    EXPECT_STREQ(unknown->GetName(), "gr");
    // The same pointer comes back, so the record was kept at the first request and not made anew.
    EXPECT_EQ(project.GetDefaultCurve("gr"), unknown);
    ASSERT_NE(project.GetDefaultCurve(nullptr), nullptr);

    CStringArray names;
    project.GetDefaultCurveNames(names);
    EXPECT_EQ(names.GetSize(), 1);  // asking does not add a default curve
}

TEST(TavProject, AThreadsOwnProjectComesBeforeTheProcessWideOne) {
    TavProject shared;
    TavProject own;
    SetActiveProject(&shared);
    // The thread had no project of its own before, so null is returned, not the process-wide
    // project.
    EXPECT_EQ(SetThreadActiveProject(&own), nullptr);
    EXPECT_EQ(GetActiveProject(), &own);
    TavProject* seenElsewhere = nullptr;
    // The other thread has set nothing and so sees the process-wide project.
    std::thread([&] { seenElsewhere = GetActiveProject(); }).join();
    EXPECT_EQ(seenElsewhere, &shared);
    EXPECT_EQ(SetThreadActiveProject(nullptr), &own);
    EXPECT_EQ(GetActiveProject(), &shared);
    SetActiveProject(nullptr);
}

TEST(TavProject, UnknownCurvesAskedForOnManyThreadsAtOnceGiveOneRecordEach) {
    TavProject project;
    std::vector<std::thread> threads;
    std::vector<const TavDefaultCurve*> found(8);
    for (std::size_t t = 0; t < found.size(); ++t) {
        threads.emplace_back([&, t] {
            // All threads ask for the same 200 unknown names, so they race to create each record,
            // and the project must still keep one per name.
            for (int i = 0; i < 200; ++i) project.GetDefaultCurve(("C" + std::to_string(i)).c_str());
            // Many records were added after C7 was first asked for, so its address must not change
            // as the others come in.
            found[t] = project.GetDefaultCurve("C7");
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (const TavDefaultCurve* curve : found) EXPECT_EQ(curve, found[0]);
    EXPECT_STREQ(found[0]->GetName(), "C7");
}

TEST(TavProject, TheProcessWideProjectIsReadOnManyThreadsWhileAnotherSetsIt) {
    TavProject first;
    TavProject second;
    first.AddDefaultCurve("GR", "GAPI");
    second.AddDefaultCurve("GR", "API");
    SetActiveProject(&first);
    std::atomic<bool> stop{false};
    std::thread setter([&] {
        // Switches between two projects that both outlive the threads, so a reader gets a usable
        // pointer either way.
        for (int i = 0; !stop; ++i) SetActiveProject(i % 2 == 0 ? &second : &first);
    });
    std::vector<std::thread> readers;
    std::atomic<int> others{0};
    for (int t = 0; t < 4; ++t) {
        readers.emplace_back([&] {
            for (int i = 0; i < 5000; ++i) {
                const TavProject* active = GetActiveProject();
                // Readers must see one of the two projects, not the empty one or a half-written
                // pointer.
                if (active != &first && active != &second) ++others;
            }
        });
    }
    for (std::thread& reader : readers) reader.join();
    stop = true;
    setter.join();
    EXPECT_EQ(others, 0);
    // Both projects are locals, so the process-wide pointer is cleared after the setter has ended
    // and before they go.
    SetActiveProject(nullptr);
}
