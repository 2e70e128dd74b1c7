// CObList: the platform's list of object pointers; it owns none of them.
#pragma once

#include <wellport/platform/CObject.h>
#include <wellport/platform/CPlatformList.h>

class PLATFORM_API CObList : public CObject, public CPlatformList<CObject*> {};
