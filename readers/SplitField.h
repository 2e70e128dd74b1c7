// The field splitter of header lines. With a source, the process-wide
// remainder slot is set to it first; without, the previous call's remainder
// is split further. Splits at the first delimiter (a space delimiter means the
// first space or tab), drops the delimiter, and leaves field empty and the
// remainder unchanged when there is none.
#pragma once

#include <wellport/Export.h>
#include <wellport/platform/CString.h>

WELLPORT_API void SplitField(CString& field, CString* source, char delimiter);
