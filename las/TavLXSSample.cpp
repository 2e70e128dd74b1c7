// TavLXSSample: collects a sample's words and converts them with the header
// number parser.
#include "las/TavLXSSample.h"

#include "external/WellModel.h"
#include "readers/FloatDigits.h"
#include "las/SampleCodes.h"
#include "readers/ParseNumber.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>

using wellport::detail::FloatKeepsDecimals;
using wellport::detail::FloatKeepsNumber;
using wellport::detail::kPlainWordBytes;
using wellport::detail::ParsePlainWord;
using wellport::detail::ReadPlainForm;
using wellport::detail::ParseWordWithExponent;

IMPLEMENT_DYNAMIC(TavLXSSample, GSafeObject)

TavLXSSample::TavLXSSample(int numValues) { SetNumValues(numValues); }

TavLXSSample::~TavLXSSample() = default;

void TavLXSSample::SetNumValues(int n) {
    m_texts.Reserve(n);
    m_values.Reserve(n);
}

// Inline for the plain word, which nearly every value is.
[[gnu::always_inline]] inline void TavLXSSample::TakeValue(int position, std::string_view word, bool plain,
                                                           double value, int decimals) {
    if (plain) {
        if (!FloatKeepsDecimals(value, decimals) && position > 0) m_wide.push_back(position);
        m_values.AppendSlot() = value;
        return;
    }
    TakeOtherValue(position, word);
}

void TavLXSSample::TakeOtherValue(int position, std::string_view word) {
    double value = 0;
    bool keeps = true;
    if (ParseWordWithExponent(&value, word) && std::fabs(value) <= FLT_MAX) {
        keeps = FloatKeepsNumber(value, word);
    } else {
        // A number beyond the range of the curves' 32-bit floats would be
        // held as an infinity; it is no number either.
        value = TavPetrix::kNullValue;
        m_failed.push_back(position);
    }
    // The depth is kept as a double in any case.
    if (!keeps && position > 0) m_wide.push_back(position);
    m_values.AppendSlot() = value;
}

int TavLXSSample::AddLine(std::string_view line, int room) {
    const char* p = line.data();
    const char* const end = p + line.size();
    // Words that AddText added are converted first, so that the values
    // follow the words in order.
    if (m_values.GetSize() < m_texts.GetSize()) ConvertTexts();
    room = std::max(room, 0);
    m_texts.Reserve(m_texts.GetSize() + room);
    m_values.Reserve(m_values.GetSize() + room);
    int words = 0;
    for (;; ++words) {
        while (p != end && *p == ' ') ++p;
        if (p == end) break;
        const char* const start = p;
        double value = 0;
        int decimals = 0;
        bool anyDigit = false;
        // The usual word is read as its end is found; any other is found
        // first and read by the whole rule.
        p = words < room ? ReadPlainForm(start, end, value, decimals, anyDigit) : start;
        bool plain = anyDigit && static_cast<std::size_t>(p - start) <= kPlainWordBytes;
        if (p != end && *p != ' ') {
            plain = false;
            const void* space = std::memchr(p, ' ', static_cast<std::size_t>(end - p));
            p = space ? static_cast<const char*>(space) : end;
        }
        if (words >= room) continue;
        const std::string_view word(start, static_cast<std::size_t>(p - start));
        AddText(word);
        TakeValue(m_values.GetSize(), word, plain, value, decimals);
    }
    return words;
}

int TavLXSSample::ConvertTexts() {
    for (int i = m_values.GetSize(); i < m_texts.GetSize(); ++i) {
        double value = 0;
        int decimals = 0;
        const bool plain = ParsePlainWord(m_texts[i], value, decimals);
        TakeValue(i, m_texts[i], plain, value, decimals);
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
