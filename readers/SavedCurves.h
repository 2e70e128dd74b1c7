// The curves that a save writes, in the well's order: all but the index,
// whose line and column every save writes from the depths of the well. The
// index is the well's index curve; a well that names none has the curves
// named DEPT or DEPTH as its index.
// The header writer and the data writers share this list, so that the curve
// lines of the header and the columns of the data always match.
#pragma once

#include <vector>

class TavLXSCurve;
class TavPetrix;

std::vector<const TavLXSCurve*> SavedCurves(const TavPetrix& well);
