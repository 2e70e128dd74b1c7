// TavLXSSample: collects a sample's words and converts them with the header
// number parser.
#include "las/TavLXSSample.h"

#include "external/WellModel.h"
#include "readers/FloatDigits.h"
#include "las/SampleCodes.h"
#include "readers/ParseNumber.h"


#include <cfloat>
#include <cmath>

using wellport::detail::FloatKeepsNumber;

using wellport::detail::ParseNumber;
using wellport::detail::ParseWordWithExponent;

IMPLEMENT_DYNAMIC(TavLXSSample, GSafeObject)

TavLXSSample::TavLXSSample(int numValues) { SetNumValues(numValues); }

TavLXSSample::~TavLXSSample() = default;

void TavLXSSample::SetNumValues(int n) {
    m_texts.Reserve(n);
    m_values.Reserve(n);
}

int TavLXSSample::ConvertTexts() {
    m_failed.clear();
    m_wide.clear();
    for (int i = 0; i < m_texts.GetSize(); ++i) {
        double value = 0;
        // A number beyond the range of the curves' 32-bit floats would be held
        // as an infinity; it is no number either.
        if (!ParseWordWithExponent(&value, m_texts[i]) || !(std::fabs(value) <= FLT_MAX)) {
            value = TavPetrix::kNullValue;
            m_failed.push_back(i);
        } else if (i > 0 && !FloatKeepsNumber(value, m_texts[i])) {
            m_wide.push_back(i);
        }
        m_values.Append(value);
    }
    return ToInt(m_failed.empty() ? Conversion::AllNumbers : Conversion::NotANumber);
}

CString TavLXSSample::GetDepthText() const { return CString(m_depthText); }

CString TavLXSSample::GetFailedText(int n) const {
    return n >= 0 && n < GetNumFailed() ? CString(m_texts[GetFailedPosition(n)]) : CString();
}

void TavLXSSample::Clear() {
    m_values.SetSize(0);
    m_texts.SetSize(0);
    m_failed.clear();
    m_wide.clear();
}
