/*
 * The tests pin the list and array classes. Lists are walked with a POSITION that is null at the
 * end or in an empty list, arrays by an index from 0. CObList stores only pointers, so its objects
 * belong to the caller.
 */
#include <wellport/platform/CObList.h>
#include <wellport/platform/CStringArray.h>
#include <wellport/platform/CStringList.h>

#include <gtest/gtest.h>

TEST(CStringList, PositionsWalkInOrderAndSurviveRemovals) {
    CStringList list;
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.GetHeadPosition(), nullptr);
    list.AddTail("GR");
    list.AddTail(CString("RHOB"));
    list.AddHead("DEPT");
    std::vector<std::string> seen;
    // GetNext returns the current item and moves pos on to the next, so the loop header has no
    // step of its own.
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) seen.push_back(list.GetNext(pos).GetString());
    EXPECT_EQ(seen, (std::vector<std::string>{"DEPT", "GR", "RHOB"}));
    EXPECT_EQ(list.RemoveHead(), "DEPT");
    EXPECT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.GetHead(), "GR");
    EXPECT_EQ(list.GetTail(), "RHOB");
    list.RemoveAll();
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.GetTailPosition(), nullptr);
}

TEST(CStringArray, AddGetSetRemove) {
    CStringArray array;
    // Add returns the index of the new element.
    EXPECT_EQ(array.Add("b"), 0);
    EXPECT_EQ(array.Add("a"), 1);
    array.SetAt(0, "c");
    EXPECT_EQ(array.GetSize(), 2);
    EXPECT_EQ(array.GetAt(0), "c");
    EXPECT_EQ(array[1], "a");
    array.RemoveAll();
    EXPECT_TRUE(array.IsEmpty());
}

TEST(CObList, HoldsPointersWithoutOwningThem) {
    CObList list;
    // Locals are destroyed in reverse order, so both arrays are gone before the list, which must
    // not touch them then.
    CStringArray a;
    CStringArray b;
    list.AddTail(&a);
    list.AddTail(&b);
    POSITION pos = list.GetHeadPosition();
    EXPECT_EQ(list.GetNext(pos), &a);
    EXPECT_EQ(list.GetAt(pos), &b);
    EXPECT_TRUE(list.GetHead()->IsKindOf(RUNTIME_CLASS(CObject)));
}
