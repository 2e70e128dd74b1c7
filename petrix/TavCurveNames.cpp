// Curve names of their own: numbered as GR, GR_1, GR_2, ...
#include <wellport/petrix/TavCurveNames.h>
#include <wellport/petrix/TavPetrix.h>

TavCurveNames::TavCurveNames(const TavPetrix& well) : m_well(well) {}

TavCurveNames::~TavCurveNames() = default;

CString TavCurveNames::Unique(const CString& name) {
    if (Take(name)) return name;
    // Suffixes below the remembered one were all taken when it was chosen,
    // and a well only ever gains curves.
    int& next = m_nextSuffix.try_emplace(name.str(), 1).first->second;
    CString numbered;
    for (;; ++next) {
        numbered.Format("%s_%d", name.GetString(), next);
        if (Take(numbered)) break;
    }
    ++next;
    return numbered;
}

bool TavCurveNames::Take(const CString& name) {
    return m_well.GetCurve(name) == nullptr && m_given.insert(name.str()).second;
}
