// TavLXSSample: the words and numbers of one LAS data sample, one record
// reused for every sample of a load. The record keeps no copy of a word: it
// holds where the word lies, so a word's text must outlive the sample (the
// LAS reader's words lie in its data text, which outlives the load's samples).
#pragma once

#include <wellport/platform/CString.h>

#include "external/ProjectServices.h"
#include "las/GDynamicArray.h"

#include <string_view>
#include <vector>

class TavLXSSample : public GSafeObject {
    DECLARE_DYNAMIC(TavLXSSample)
public:
    explicit TavLXSSample(int numValues);
    ~TavLXSSample() override;

    // Makes room for n words and values.
    void SetNumValues(int n);
    void AddText(const char* word) { AddText(word ? std::string_view(word) : std::string_view()); }
    void AddText(std::string_view word) {
        if (m_texts.GetSize() == 0) m_depthText = word;
        m_texts.AppendSlot() = word;
    }
    // Adds the words of a data line, the runs of characters other than the
    // space, as AddText adds them, at most room of them, and converts them
    // as ConvertTexts does, in the same pass over the line; gives the number
    // of words the line holds, those past room counted and left out.
    int AddLine(std::string_view line, int room);
    // Converts every word added since the last conversion and gives the int
    // of a Conversion (SampleCodes.h) for the sample: AllNumbers when each of
    // its words is a number, NotANumber when any is not (a number beyond the
    // range of a 32-bit float counts as none). A word that is no number gives
    // the null value in its place, so that the values after it stand.
    int ConvertTexts();
    int GetNumValues() const { return m_values.GetSize(); }
    float GetSampleValue(int i) const { return static_cast<float>(m_values[i]); }
    // The value as the double it was written as.
    double GetDoubleValue(int i) const { return m_values[i]; }
    // The values of the latest ConvertTexts, past the depth, whose float
    // does not hold the number as written: how many, and the position of each.
    int GetNumWide() const { return static_cast<int>(m_wide.size()); }
    int GetWidePosition(int n) const { return m_wide[static_cast<std::size_t>(n)]; }
    const int* WidePositions() const { return m_wide.data(); }
    // The values as doubles, for a sample that has any.
    const double* DoubleValues() const { return &m_values[0]; }
    // The words of the latest ConvertTexts that are no number, in order:
    // how many, and the position and the text of each.
    int GetNumFailed() const { return static_cast<int>(m_failed.size()); }
    int GetFailedPosition(int n) const { return m_failed[static_cast<std::size_t>(n)]; }
    // The first value, the depth, as the double it was written as.
    double GetDepth() const { return m_values[0]; }
    // The depth text of the latest sample whose first word was added: Clear
    // keeps it, so it outlives the sample.
    CString GetDepthText() const;
    std::string_view GetDepthTextView() const { return m_depthText; }
    // After ConvertTexts gave NotANumber, the nth word that is not a number.
    CString GetFailedText(int n = 0) const;
    void Clear();

private:
    // Converts the word at position, the next after the values converted;
    // plain tells that the word has the plain form of value and decimals.
    void TakeValue(int position, std::string_view word, bool plain, double value, int decimals);
    // The same for a word that is not plain, read by the whole rule.
    void TakeOtherValue(int position, std::string_view word);

    GDynamicArray<std::string_view> m_texts;
    std::string_view m_depthText;
    GDynamicArray<double> m_values;
    std::vector<int> m_failed;
    std::vector<int> m_wide;
};
