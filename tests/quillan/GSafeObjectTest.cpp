/*
 * The tests check that an object is invalid until it is given a state, and that its run-time class
 * leads back to CObject.
 */
#include <wellport/quillan/GSafeObject.h>

#include <gtest/gtest.h>

namespace {

// Makes the two state methods public so that a test can call them.
class StatefulObject : public GSafeObject {
public:
    using GSafeObject::GetObjState;
    using GSafeObject::SetObjState;
};

}  // namespace

TEST(GSafeObject, RecordsItsStateAndIsValidOnceItHasOne) {
    StatefulObject object;
    EXPECT_EQ(object.IsValid(), 0);
    object.SetObjState(100);
    EXPECT_EQ(object.GetObjState(), 100);
    EXPECT_NE(object.IsValid(), 0);
}

TEST(GSafeObject, RunTimeClassDerivesFromCObject) {
    StatefulObject object;
    const CRuntimeClass* runtimeClass = object.GetRuntimeClass();
    // StatefulObject declares no run-time class of its own, so it reports that of its base.
    EXPECT_STREQ(runtimeClass->m_lpszClassName, "GSafeObject");
    EXPECT_EQ(runtimeClass->m_pBaseClass, RUNTIME_CLASS(CObject));
    EXPECT_TRUE(object.IsKindOf(RUNTIME_CLASS(CObject)));
}
