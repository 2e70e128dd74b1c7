// TavLXSCurve: an array of samples that starts as the null value.
#include <wellport/petrix/TavLXSCurve.h>
#include <wellport/petrix/TavPetrix.h>

#include <algorithm>

// Bytes in one stored sample, which follows from m_values being an array of float.
const int TavLXSCurve::nSizeofValue = static_cast<int>(sizeof(float));

TavLXSCurve::TavLXSCurve(TavPetrix* well, int numSamples, int index, const char* mnemonic, const char* unit,
                         const char* valueText, const char* description)
    : m_well(well),
      m_numSamples(std::max(numSamples, 0)),
      m_index(index),
      m_mnemonic(mnemonic),
      m_unit(unit),
      m_valueText(valueText),
      m_description(description) {
    MakeNullValues();
}

TavLXSCurve::~TavLXSCurve() = default;

std::shared_ptr<float[]> TavLXSCurve::MakeArray(std::size_t count) {
    // Curves without samples (a header read alone makes one per curve line)
    // share one array, which none of them can index: it saves an allocation
    // per curve, and a curve given samples gets an array of its own.
    if (count == 0) {
        static const std::shared_ptr<float[]> kEmpty = std::make_shared_for_overwrite<float[]>(1);
        return kEmpty;
    }
    return std::make_shared_for_overwrite<float[]>(count);
}

float* TavLXSCurve::MakeNullValues() const {
    m_values = MakeArray(static_cast<std::size_t>(m_numSamples));
    std::fill_n(m_values.get(), m_numSamples, TavPetrix::kNullValue);
    return m_values.get();
}

float TavLXSCurve::GetValueAt(int i) const {
    if (i < 0 || i >= m_numSamples || !m_values) return TavPetrix::kNullValue;
    return m_values.get()[static_cast<std::size_t>(i)];
}

double TavLXSCurve::GetDoubleValueAt(int i) const {
    if (i < 0 || i >= m_numSamples) return TavPetrix::kNullValue;
    const std::size_t at = static_cast<std::size_t>(i);
    const float value = GetValueAt(i);
    if (m_doubles) {
        const double kept = m_doubles[at];
        // A float that no longer narrows from the double was changed after
        // the read: the float is the value then. NaN never compares equal,
        // so a NaN float is read as a float.
        if (static_cast<float>(kept) == value) return kept;
    }
    return value;
}

void TavLXSCurve::SetNumSamples(int numSamples) {
    numSamples = std::max(numSamples, 0);
    if (numSamples == m_numSamples) return;
    if (m_doubles) {
        auto doubles = std::make_unique_for_overwrite<double[]>(static_cast<std::size_t>(numSamples));
        const int keptDoubles = std::min(numSamples, m_numSamples);
        std::copy_n(m_doubles.get(), keptDoubles, doubles.get());
        std::fill_n(doubles.get() + keptDoubles, numSamples - keptDoubles, double{TavPetrix::kNullValue});
        m_doubles = std::move(doubles);
    }
    // A curve without its array yet holds nulls alone, as many as it is given.
    if (!m_values) {
        m_numSamples = numSamples;
        return;
    }
    auto values = MakeArray(static_cast<std::size_t>(numSamples));
    const int kept = std::min(numSamples, m_numSamples);
    std::copy_n(m_values.get(), kept, values.get());
    std::fill_n(values.get() + kept, numSamples - kept, TavPetrix::kNullValue);
    m_values = std::move(values);
    m_numSamples = numSamples;
}
