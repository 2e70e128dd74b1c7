// CStringList: the platform's list of strings.
#pragma once

#include <wellport/platform/CObject.h>
#include <wellport/platform/CPlatformList.h>
#include <wellport/platform/CString.h>

// Takes text as const char* or CString and forwards it to the base list, where each node holds its
// own copy; a null pointer becomes an empty string.
class PLATFORM_API CStringList : public CObject, public CPlatformList<CString> {
public:
    POSITION AddTail(const char* text) { return CPlatformList<CString>::AddTail(CString(text)); }
    POSITION AddTail(const CString& text) { return CPlatformList<CString>::AddTail(text); }
    POSITION AddHead(const CString& text) { return CPlatformList<CString>::AddHead(text); }
};
