// Curve names against a well's mnemonics.
#include "CurveChoice.h"
#include "CurveValues.h"
#include "ToolError.h"

#include <wellport/petrix/TavLXSCurve.h>
#include <wellport/petrix/TavPetrix.h>

#include <algorithm>

namespace {

// Turns the curve names a user gives into the well's own curve pointers. ChooseCurves resolves the
// names one at a time through CurveNamed, and the first one that matches nothing ends the call
// with an error that quotes CurveList.
std::string CurveList(const TavPetrix& well) {
    std::string known;
    for (int i = 0; i < well.GetNumCurves(); ++i) known += std::string(i ? ", " : "") + well.GetCurveAt(i)->GetMnem();
    return known;
}

const TavLXSCurve* CurveNamed(const TavPetrix& well, const std::string& name) {
    if (const TavLXSCurve* exact = well.GetCurve(name.c_str())) return exact;
    for (int i = 0; i < well.GetNumCurves(); ++i) {
        // Where mnemonics differ only in case and none matches exactly, the first in the well's
        // order is taken.
        if (CString(well.GetCurveAt(i)->GetMnem()).CompareNoCase(name.c_str()) == 0) return well.GetCurveAt(i);
    }
    return nullptr;
}

}  // namespace

std::vector<const TavLXSCurve*> ChooseCurves(const TavPetrix& well, const std::vector<std::string>& names,
                                             const std::string& command, const std::string& file) {
    std::vector<const TavLXSCurve*> curves;
    if (names.empty()) {
        for (int i = 0; i < well.GetNumCurves(); ++i) {
            if (!IsIndexCurve(well, *well.GetCurveAt(i))) curves.push_back(well.GetCurveAt(i));
        }
        return curves;
    }
    for (const std::string& name : names) {
        const TavLXSCurve* curve = CurveNamed(well, name);
        if (curve == nullptr) {
            throw UsageError(command + ": " + file + " has no curve " + name + " (its curves: " + CurveList(well) + ")");
        }
        // Pointers are compared, not names: "GR" and "gr" that resolve to one curve add it once,
        // at the place of the first.
        if (std::find(curves.begin(), curves.end(), curve) == curves.end()) curves.push_back(curve);
    }
    return curves;
}
