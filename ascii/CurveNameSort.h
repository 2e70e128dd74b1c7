// The order in which the project's default curve names reach the import
// library: ascending by unsigned byte, case-sensitive, equal names kept.
#pragma once

#include <wellport/Export.h>
#include <wellport/platform/CStringArray.h>

WELLPORT_API void SortCurveNames(CStringArray& names);
