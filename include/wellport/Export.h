// Symbol visibility for every Wellport library: the libraries are built with
// hidden symbols, and exported classes and functions carry this marker. The
// libraries build with GCC and clang on POSIX systems only.
#pragma once

#define WELLPORT_SYMBOL_EXPORT __attribute__((visibility("default")))
#define WELLPORT_SYMBOL_IMPORT __attribute__((visibility("default")))

#if defined(WELLPORT_BUILDING_PLATFORM)
#  define PLATFORM_API WELLPORT_SYMBOL_EXPORT
#else
#  define PLATFORM_API WELLPORT_SYMBOL_IMPORT
#endif

#if defined(WELLPORT_BUILDING_PETRIX)
#  define PETRIX_API WELLPORT_SYMBOL_EXPORT
#else
#  define PETRIX_API WELLPORT_SYMBOL_IMPORT
#endif

#if defined(WELLPORT_BUILDING_QUILLAN)
#  define QUILLAN_API WELLPORT_SYMBOL_EXPORT
#else
#  define QUILLAN_API WELLPORT_SYMBOL_IMPORT
#endif

#if defined(WELLPORT_BUILDING_TEXTRANE)
#  define TEXTRANE_API WELLPORT_SYMBOL_EXPORT
#else
#  define TEXTRANE_API WELLPORT_SYMBOL_IMPORT
#endif

#if defined(WELLPORT_BUILDING_WELLPORT)
#  define WELLPORT_API WELLPORT_SYMBOL_EXPORT
#else
#  define WELLPORT_API WELLPORT_SYMBOL_IMPORT
#endif
