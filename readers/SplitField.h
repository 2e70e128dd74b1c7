// The field splitter of header lines: splits rest at its first delimiter (a
// space delimiter means the first space or tab), puts the text before it in
// field and keeps the text after it in rest; leaves field empty and rest
// unchanged when there is none. The caller owns rest, so the splitter keeps
// no state between calls.
#pragma once

#include <wellport/platform/CString.h>

namespace wellport::detail {

void SplitField(CString& field, CString& rest, char delimiter);

}  // namespace wellport::detail
