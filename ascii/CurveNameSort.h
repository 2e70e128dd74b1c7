// The order in which the project's default curve names reach the import
// library: ascending by unsigned byte, case-sensitive, equal names kept.
#pragma once

#include <wellport/platform/CStringArray.h>

namespace wellport::detail {

void SortCurveNames(CStringArray& names);

}  // namespace wellport::detail
