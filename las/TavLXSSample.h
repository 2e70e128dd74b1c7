// TavLXSSample: the words and numbers of one LAS data sample, one record
// reused for every sample of a load.
#pragma once

#include <wellport/Export.h>
#include <wellport/platform/CString.h>

#include "external/ProjectServices.h"
#include "las/GDynamicArray.h"

class WELLPORT_API TavLXSSample : public GSafeObject {
    DECLARE_DYNAMIC(TavLXSSample)
public:
    explicit TavLXSSample(int numValues);
    ~TavLXSSample() override;

    void SetNumValues(int n);
    void AddText(const char* word);
    void AddText(std::string_view word) { m_texts.AppendSlot().str().assign(word); }
    // 0 when every word is a number, -2 at the first that is not; the
    // numbers before it stay.
    int ConvertTexts();
    int GetNumValues() const { return m_values.GetSize(); }
    float GetSampleValue(int i) const { return static_cast<float>(m_values[i]); }
    // The first value, the depth, as the double it was written as.
    double GetDepth() const { return m_values[0]; }
    // The depth text of the latest sample whose first word was added: Clear
    // keeps the strings, so it outlives the sample.
    CString GetDepthText() const;
    // After ConvertTexts returned -2, the first word that is not a number.
    CString GetFailedText() const;
    void Clear();

private:
    int m_numValues;
    GDynamicArray<CString> m_texts;
    GDynamicArray<double> m_values;
};
