// The curves that a save writes: the well's curves without its depth curves.
#include "readers/SavedCurves.h"

#include "external/WellModel.h"
#include "readers/DepthCurveName.h"

std::vector<const TavLXSCurve*> SavedCurves(const TavPetrix& well) {
    std::vector<const TavLXSCurve*> curves;
    curves.reserve(static_cast<std::size_t>(well.GetNumCurves()));
    for (int i = 0; i < well.GetNumCurves(); ++i) {
        const TavLXSCurve* curve = well.GetCurveAt(i);
        if (!IsDepthCurveName(curve->GetMnem())) curves.push_back(curve);
    }
    return curves;
}
