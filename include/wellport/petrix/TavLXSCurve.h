// TavLXSCurve: one curve of a well, its samples held as 32-bit floats and,
// when the floats cannot hold the digits its values were written with, as
// doubles beside them.
#pragma once

#include <wellport/Export.h>
#include <wellport/platform/CObject.h>
#include <wellport/platform/CString.h>

#include <cstddef>
#include <memory>

class TavPetrix;
namespace wellport::detail {
class CurveStorage;
}

class PETRIX_API TavLXSCurve : public CObject {
public:
    // Bytes per stored value.
    static const int nSizeofValue;

    // index is the curve's 1-based position among the header's curve lines.
    // The samples start as the null value -999.25 (the array is written once, by that fill).
    TavLXSCurve(TavPetrix* well, int numSamples, int index, const char* mnemonic, const char* unit,
                const char* valueText, const char* description);
    TavLXSCurve(const TavLXSCurve&) = delete;
    TavLXSCurve& operator=(const TavLXSCurve&) = delete;
    ~TavLXSCurve() override;

    const char* GetMnem() const { return m_mnemonic; }
    const char* GetUnit() const { return m_unit; }
    const char* GetDesc() const { return m_description; }
    const char* GetValueText() const { return m_valueText; }
    int GetIndex() const { return m_index; }
    int GetNumSamples() const { return m_numSamples; }
    TavPetrix* GetWell() const { return m_well; }

    // The curve's own array of GetNumSamples() floats.
    float* GetDataPointer() { return Values(); }
    const float* GetDataPointer() const { return Values(); }
    // One sample; outside 0 .. GetNumSamples() - 1 the null value.
    float GetValueAt(int i) const;
    // Gives the curve numSamples samples: the first ones keep their values,
    // any added ones are the null value. A reader that learns the sample count
    // only from the data sets it after the curve was made from its header line.
    void SetNumSamples(int numSamples);

    // The values as doubles, kept beside the float array for a curve whose
    // values need more digits than a float holds (dates written as numbers,
    // epoch times, coordinates). The float array stays what hosts read and
    // fill; the doubles are only read back where they still narrow to the
    // float beside them, so a host that changes a float changes the value.
    bool HasDoubleValues() const { return m_doubles != nullptr; }
    // GetNumSamples() doubles, or null when the curve keeps none.
    const double* GetDoubleDataPointer() const { return m_doubles.get(); }
    // One sample as a double: the kept double where it narrows to the float
    // of that sample, otherwise the float widened; outside 0 ..
    // GetNumSamples() - 1 the null value.
    double GetDoubleValueAt(int i) const;
    // Keeps GetNumSamples() doubles beside the floats (a reader that read
    // them); null drops them.
    void SetDoubleValues(std::unique_ptr<double[]> values) { m_doubles = std::move(values); }

private:
    // The library's loaders make curves and hand them their arrays through
    // wellport::detail::CurveStorage, a part of the well model that hosts do
    // not reach.
    friend class wellport::detail::CurveStorage;
    // An array of count floats, not written, shared by whoever holds a part of it.
    static std::shared_ptr<float[]> MakeArray(std::size_t count);
    float* Values() const { return m_values ? m_values.get() : MakeNullValues(); }
    // Gives a curve without an array its array of nulls, and returns it.
    float* MakeNullValues() const;

    TavPetrix* m_well;
    int m_numSamples;
    int m_index;
    CString m_mnemonic;
    CString m_unit;
    CString m_valueText;
    CString m_description;
    // The samples: an array of the curve's own, or its part of the buffers
    // that a load filled and handed it. None while a load that made the curve
    // has yet to hand it its samples: they are the null value then, and their
    // array is made when first asked for. A load gives every curve it made
    // its array before it returns.
    mutable std::shared_ptr<float[]> m_values;
    std::unique_ptr<double[]> m_doubles;
};
