// The one process-wide empty string that numeric fields point their string
// target at. They never write through it; it only keeps the pointer valid.
#pragma once

#include <wellport/platform/CString.h>

// Defined in DBLoadField.cpp; created before the library's application
// object starts and destroyed after it stops.
extern CString g_numericFieldString;
