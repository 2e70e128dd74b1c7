// GSafeObject: a base object that records a state code of its own.
#pragma once

#include <wellport/Export.h>
#include <wellport/platform/CObject.h>

class QUILLAN_API GSafeObject : public CObject {
    DECLARE_DYNAMIC(GSafeObject)
public:
    GSafeObject();
    ~GSafeObject() override;
    void Serialize(CArchive& archive) override;
    void AssertValid() const override;
    void Dump(CDumpContext& context) const override;
    // True once the object has recorded any state.
    virtual int IsValid() const;

protected:
    void SetObjState(int state) { m_objState = state; }
    int GetObjState() const { return m_objState; }

private:
    int m_objState;
};
