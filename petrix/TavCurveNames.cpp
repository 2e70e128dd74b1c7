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
    // The name given last waits alone for the next call: a load mostly adds
    // its curve to the well at once, whose own index then holds the name, and
    // only a name that the well does not hold by then joins the given ones.
    if (m_hasLastGiven) {
        const int curves = m_well.GetNumCurves();
        const bool added = (curves > 0 && m_lastGiven == m_well.GetCurveAt(curves - 1)->GetMnem()) ||
                           m_well.GetCurve(m_lastGiven.c_str()) != nullptr;
        if (!added) m_given.insert(std::move(m_lastGiven));
        m_hasLastGiven = false;
    }
    if (m_well.GetCurve(name) != nullptr) return false;
    if (!m_given.empty() && m_given.count(name.str()) != 0) return false;
    m_lastGiven = name.str();
    m_hasLastGiven = true;
    return true;
}
