// TavPetrix: one well in memory, owning its header items and curves.
#pragma once

#include <wellport/Export.h>
#include <wellport/petrix/TavLXSCurve.h>
#include <wellport/petrix/TavLXSParam.h>
#include <wellport/platform/CString.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace wellport::detail {
class RegularDepths;
}

class PETRIX_API TavPetrix {
public:
    // The null value: an absent depth, range limit, header number or sample.
    // Every part of the library takes it from here.
    static constexpr float kNullValue = -999.25f;

    TavPetrix();
    TavPetrix(const TavPetrix&) = delete;
    TavPetrix& operator=(const TavPetrix&) = delete;
    virtual ~TavPetrix();

    // Take ownership of an object made with new. A text item is filed among
    // the info items, a number among the parameters, each in the order added.
    void AddParameter(TavLXSParam* item);
    void AddCurve(TavLXSCurve* curve);

    // The first entry of that mnemonic, compared case-sensitively, or null.
    TavLXSParam* GetParam(const char* mnemonic) const;
    TavLXSParam* GetInfo(const char* mnemonic) const;
    TavLXSCurve* GetCurve(const char* mnemonic) const;

    int GetNumParams() const { return static_cast<int>(m_params.size()); }
    TavLXSParam* GetParamAt(int i) const { return m_params.at(static_cast<std::size_t>(i)).get(); }
    int GetNumInfo() const { return static_cast<int>(m_info.size()); }
    TavLXSParam* GetInfoAt(int i) const { return m_info.at(static_cast<std::size_t>(i)).get(); }
    int GetNumCurves() const { return static_cast<int>(m_curves.size()); }
    TavLXSCurve* GetCurveAt(int i) const { return m_curves.at(static_cast<std::size_t>(i)).get(); }
    // Every header item, info items and parameters together, in the order added.
    int GetNumItems() const { return static_cast<int>(m_items.size()); }
    TavLXSParam* GetItemAt(int i) const { return m_items.at(static_cast<std::size_t>(i)); }

    // The index curve: the curve whose samples are the depths, the first
    // curve line of a file. A save writes it as the index, under its own name,
    // and never again as a column. Null when the well names none (a well a
    // host builds); a save then writes a DEPT index and leaves out curves
    // named DEPT or DEPTH.
    void SetIndexCurve(const char* mnemonic) { m_indexCurve = mnemonic; }
    TavLXSCurve* GetIndexCurve() const { return m_indexCurve.IsEmpty() ? nullptr : GetCurve(m_indexCurve); }

    // The lines of the ~O section (other information), each ended by a line
    // feed, kept as the file gave them (trimmed of the white space around
    // them, blank lines left out, as every header line is read) and written
    // back by a save.
    void SetOtherSection(const char* text) { m_otherSection = text; }
    const char* GetOtherSection() const { return m_otherSection; }

    // The items of the ~V section (VERS, WRAP and any other, such as CREA or
    // PROG), each a text item as the file gave it, in the file's order; they
    // are not among the info items and parameters. A well that holds them
    // keeps its own header in a save; a well without them (one a host builds)
    // gets the fixed version, range and default lines. Takes ownership of an
    // item made with new.
    void AddVersionItem(TavLXSParam* item) { m_versionItems.emplace_back(item); }
    int GetNumVersionItems() const { return static_cast<int>(m_versionItems.size()); }
    TavLXSParam* GetVersionItemAt(int i) const { return m_versionItems.at(static_cast<std::size_t>(i)).get(); }

    void SetStart(double start);
    void SetStop(double stop) { m_stop = stop; }
    void SetStep(double step);
    double GetStart() const { return m_start; }
    double GetStop() const { return m_stop; }
    double GetStep() const { return m_step; }
    void SetDepthUnit(const char* unit) { m_depthUnit = unit; }
    const char* GetDepthUnit() const { return m_depthUnit; }
    void SetNull(float value) { m_null = value; }
    float GetNull() const { return m_null; }
    void SetNumSamples(int count) { m_numSamples = count; }
    int GetNumSamples() const { return m_numSamples; }

    // The depths of the samples. A regular well's samples lie at start +
    // i * step; an irregular well holds each sample's own depth.
    //
    // Makes the well irregular with these depths, one per sample in
    // increasing order: the sample count becomes their number, the start and
    // stop the first and last of them, the step 0. An empty list leaves the
    // well regular, without samples.
    void SetIrregularDepths(std::vector<double> depths);
    bool IsIrregular() const { return !m_irregularDepths.empty(); }
    // The depth of sample i. Regular: start + i * step for any i, as the
    // decimal numbers of the shortest texts of start and step give it, so
    // that 1000 + 2 * 0.1524 is 1000.3048 and no error builds up from sample
    // to sample. Irregular: the stored depth, the null value outside them.
    double GetDepth(int i) const;
    // The depth of every sample, 0 to GetNumSamples() - 1.
    std::vector<double> GetDepths() const;
    // The decimals a file wrote a regular well's depths with, when it wrote
    // fewer than its grid has (STEP 0.1524, depths 1000.000, 1000.152,
    // 1000.305): GetDepth then gives each depth rounded to them, as the file
    // wrote it. -1, the default, gives the grid's own depths.
    void SetDepthDecimals(int decimals);
    int GetDepthDecimals() const { return m_depthDecimals; }

    // The layout of the LAS data the well was read from: 1 wrapped, 0 one
    // line per sample, -1 (the default) none, for a well read from another
    // kind of file or built by a host. A conversion that keeps the layout
    // asks for it.
    void SetFileWrapped(int wrapped) { m_fileWrapped = wrapped; }
    int GetFileWrapped() const { return m_fileWrapped; }

private:
    // The first entry of each mnemonic, so that lookups stay fast for wells
    // with thousands of curves: a table of open addressing, whose entries
    // lie in one block, since a header load files every item and curve and a
    // node of its own for each cost more than the rest of the filing.
    class Index {
    public:
        void* Find(std::string_view mnemonic) const;
        // Files value (never null) under mnemonic, unless an entry has that
        // mnemonic already.
        void Add(std::string_view mnemonic, void* value);

    private:
        struct Slot {
            std::string mnemonic;
            void* value = nullptr;  // null for a free slot
        };
        // The slot of mnemonic, or the free slot where it would go.
        std::size_t SlotOf(std::string_view mnemonic) const;
        void Grow();

        std::vector<Slot> m_slots;  // a power of two of them, or none
        std::size_t m_count = 0;
    };

    Index m_infoIndex;
    Index m_paramIndex;
    Index m_curveIndex;
    std::vector<std::unique_ptr<TavLXSParam>> m_info;
    std::vector<std::unique_ptr<TavLXSParam>> m_params;
    std::vector<std::unique_ptr<TavLXSCurve>> m_curves;
    std::vector<TavLXSParam*> m_items;
    std::vector<std::unique_ptr<TavLXSParam>> m_versionItems;
    CString m_indexCurve;
    CString m_otherSection;
    double m_start;
    double m_stop;
    double m_step;
    CString m_depthUnit;
    float m_null;
    int m_numSamples;
    std::vector<double> m_irregularDepths;
    int m_depthDecimals = -1;
    int m_fileWrapped = -1;
    // The grid of m_start, m_step and m_depthDecimals, made when any of them
    // is set, so that GetDepth takes constant time.
    std::unique_ptr<wellport::detail::RegularDepths> m_grid;
};
