// The platform's basic integer and flag types.
#pragma once

#include <cstdint>

using BOOL = int;
using UINT = unsigned int;
using ULONGLONG = std::uint64_t;
using LONGLONG = std::int64_t;

#ifndef TRUE
#  define TRUE 1
#endif
#ifndef FALSE
#  define FALSE 0
#endif

// An opaque position in a platform list; null means "no element".
struct __POSITION {};
using POSITION = __POSITION*;
