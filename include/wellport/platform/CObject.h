// CObject: the platform's base object with run-time class information.
#pragma once

#include <wellport/Export.h>

class CObject;

// Placeholders for the platform's archive and diagnostic dump; objects in this
// system neither serialise nor dump anything.
class PLATFORM_API CArchive {};
class PLATFORM_API CDumpContext {};

struct PLATFORM_API CRuntimeClass {
    const char* m_lpszClassName;
    int m_nObjectSize;
    unsigned int m_wSchema;
    const CRuntimeClass* m_pBaseClass;

    // True when this class is the given one or derives from it.
    bool IsDerivedFrom(const CRuntimeClass* base) const;
};

class PLATFORM_API CObject {
public:
    virtual const CRuntimeClass* GetRuntimeClass() const;
    virtual ~CObject();
    virtual void Serialize(CArchive& archive);
    virtual void AssertValid() const;
    virtual void Dump(CDumpContext& context) const;

    bool IsKindOf(const CRuntimeClass* runtimeClass) const;

    static const CRuntimeClass classCObject;

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

#define DECLARE_DYNAMIC(class_name)                              \
public:                                                          \
    static const CRuntimeClass class##class_name;                \
    static const CRuntimeClass* GetThisClass();                  \
    const CRuntimeClass* GetRuntimeClass() const override;

#define IMPLEMENT_DYNAMIC(class_name, base_class_name)                                   \
    const CRuntimeClass class_name::class##class_name = {                                \
        #class_name, static_cast<int>(sizeof(class_name)), 0xFFFF,                       \
        RUNTIME_CLASS(base_class_name)};                                                 \
    const CRuntimeClass* class_name::GetThisClass() { return &class_name::class##class_name; } \
    const CRuntimeClass* class_name::GetRuntimeClass() const { return &class_name::class##class_name; }
