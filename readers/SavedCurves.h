// The curves that a save writes, in the well's order: all but the depth
// curves, whose line and column every save writes from the depth range.
// The header writer and the data writers share this list, so that the curve
// lines of the header and the columns of the data always match.
#pragma once

#include <vector>

class TavLXSCurve;
class TavPetrix;

std::vector<const TavLXSCurve*> SavedCurves(const TavPetrix& well);
