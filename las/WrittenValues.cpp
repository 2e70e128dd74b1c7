// WrittenValues: the saved curves' arrays and the null value that marks gaps.
#include "las/WrittenValues.h"


#include "external/WellModel.h"
#include "readers/SavedCurves.h"

WrittenValues::WrittenValues(const TavPetrix& well)
    // A null value that is not a number would not read back; -999.25 stands in.
    : m_null(std::isfinite(well.GetNull()) ? well.GetNull() : kGap) {
    const std::vector<const TavLXSCurve*> curves = SavedCurves(well);
    m_curves.reserve(curves.size());
    for (const TavLXSCurve* curve : curves) {
        m_curves.push_back({curve->GetDataPointer(), curve->GetDoubleDataPointer(), curve->GetNumSamples()});
    }
}
