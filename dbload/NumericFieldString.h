// The one process-wide empty string that numeric fields point their string
// target at. They never write through it; it only keeps the pointer valid.
#pragma once

#include <wellport/platform/CString.h>

// Defined beside the library's application object, whose file fixes the
// order in which the library's static objects are created and destroyed.
extern CString g_numericFieldString;
