// The curves that a save writes: the well's curves without its index.
#include "readers/SavedCurves.h"


#include "external/WellModel.h"
#include "readers/DepthCurveName.h"

// Compares pointers rather than names when the well has an index curve, so another curve that is
// merely named DEPT is still written; the result holds the well's own pointers and owns none.
std::vector<const TavLXSCurve*> SavedCurves(const TavPetrix& well) {
    std::vector<const TavLXSCurve*> curves;
    curves.reserve(static_cast<std::size_t>(well.GetNumCurves()));
    const TavLXSCurve* index = well.GetIndexCurve();
    for (int i = 0; i < well.GetNumCurves(); ++i) {
        const TavLXSCurve* curve = well.GetCurveAt(i);
        const bool isIndex = index != nullptr ? curve == index : IsDepthCurveName(curve->GetMnem());
        if (!isIndex) curves.push_back(curve);
    }
    return curves;
}
