// GSafeObject: the state code and the base's run-time class.
#include <wellport/quillan/GSafeObject.h>

// Holds a state code that starts at 0, and IsValid takes any other value as valid; Serialize hands
// over to CObject without storing the code.
IMPLEMENT_DYNAMIC(GSafeObject, CObject)

GSafeObject::GSafeObject() : m_objState(0) {}
GSafeObject::~GSafeObject() = default;
void GSafeObject::Serialize(CArchive& archive) { CObject::Serialize(archive); }
void GSafeObject::AssertValid() const { CObject::AssertValid(); }
void GSafeObject::Dump(CDumpContext& context) const { CObject::Dump(context); }
int GSafeObject::IsValid() const { return m_objState != 0; }
