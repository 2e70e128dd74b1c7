// The names of the depth curve: DEPT or DEPTH in any case. A load recognises
// the depth curve by them, and a save leaves such curves out, since their line
// and column are always written from the depth range.
#pragma once

#include <wellport/platform/CString.h>

inline bool IsDepthCurveName(const CString& mnemonic) {
    // Most names are neither 4 nor 5 characters long, and are told at once.
    const int length = mnemonic.GetLength();
    if (length == 4) return mnemonic.CompareNoCase("DEPT") == 0;
    return length == 5 && mnemonic.CompareNoCase("DEPTH") == 0;
}
