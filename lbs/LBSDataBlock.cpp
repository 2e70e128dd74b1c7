// The LBS data block: every curve as one column of little-endian 32-bit floats
// after the ~B line, column k for the curve of index k, the depth first. Read
// one curve or a slice of it with one seek and one read; written whole.
#include <wellport/lbs/TavReaderLBS.h>

#include "external/ProjectServices.h"
#include "external/WellModel.h"
#include "lbs/FloatByteOrder.h"
#include "lbs/IrregularDepths.h"
#include "readers/FileBlocks.h"
#include "readers/FloatDigits.h"
#include "readers/LoadProblem.h"
#include "readers/SavedCurves.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

using wellport::detail::DoubleOfShortestFloat;
using wellport::detail::LogLoadProblem;
using wellport::detail::ProblemFacts;

namespace {

const std::uint64_t kValueSize = static_cast<std::uint64_t>(TavLXSCurve::nSizeofValue);

// The first of the curve's n samples whose float does not hold the double
// the curve keeps for it, or n.
int FirstSampleLosingDigits(const TavLXSCurve& curve, int n) {
    const int own = std::min(curve.GetNumSamples(), n);
    if (!curve.HasDoubleValues()) return n;
    const float* values = curve.GetDataPointer();
    for (int i = 0; i < own; ++i) {
        if (DoubleOfShortestFloat(values[i]) != curve.GetDoubleValueAt(i)) return i;
    }
    return n;
}

// The block holds floats only: a curve that keeps doubles its floats cannot
// hold loses those digits in the file, which the log says once per save.
void ReportDigitsLost(const CFile& file, const TavPetrix& well, const std::vector<const TavLXSCurve*>& curves, int n) {
    std::string names;
    int first = n;
    for (const TavLXSCurve* curve : curves) {
        const int lost = FirstSampleLosingDigits(*curve, n);
        if (lost == n) continue;
        if (!names.empty()) names += ", ";
        names += curve->GetMnem();
        first = std::min(first, lost);
    }
    if (names.empty()) return;
    char depth[64];
    const auto written = std::to_chars(depth, depth + sizeof depth, well.GetDepth(first));
    const std::string_view depthText(depth, static_cast<std::size_t>(written.ptr - depth));
    LogLoadProblem(TavLoadEvent::DigitsLostInLbs, file.GetFileName(), ProblemFacts().Depth(depthText),
                   "The LBS data block holds 32-bit floats, which do not keep every digit of the curves %s, the first "
                   "at depth %.*s; their values are written as the nearest floats.",
                   names.c_str(), static_cast<int>(depthText.size()), depthText.data());
}

}  // namespace

unsigned long TavReaderLBS::SeekToCurveDataAt(int index, int numSamples) {
    SeekToData();
    const std::uint64_t offset =
        static_cast<std::uint64_t>(index - 1) * static_cast<std::uint64_t>(numSamples) * kValueSize;
    // A column that starts beyond the file's end holds nothing to read; the
    // file stops at its end rather than at an offset it cannot represent.
    const std::uint64_t length = m_file.GetLength();
    const std::uint64_t left = length - std::min<std::uint64_t>(m_dataStart, length);
    return static_cast<unsigned long>(m_file.Seek(static_cast<LONGLONG>(std::min(offset, left)), CFile::current));
}

int TavReaderLBS::ReadCurveValues(TavLXSCurve& curve, int first, int count) {
    if (!DataAvailable()) return 0;
    const int n = curve.GetNumSamples();
    // A run outside the curve, or a curve without a column, reads nothing.
    if (first < 0 || count <= 0 || first > n || count > n - first || curve.GetIndex() < 1) return 0;

    const bool flipped = IsFlipped() != 0;
    SeekToCurveDataAt(curve.GetIndex(), n);
    const int skip = flipped ? n - first - count : first;
    m_file.Seek(static_cast<LONGLONG>(skip) * TavLXSCurve::nSizeofValue, CFile::current);

    float* run = curve.GetDataPointer() + first;
    const std::uint64_t got = ReadBlock(m_file, run, static_cast<std::uint64_t>(count) * kValueSize);
    const int values = static_cast<int>(got / kValueSize);
    ConvertFloatBlockOrder(run, static_cast<std::size_t>(values));
    // The samples that the block does not cover, a partly read one included,
    // hold the null value.
    std::fill(run + values, run + count, TavPetrix::kNullValue);
    // The file's samples run from the deepest; memory holds them rising, and
    // the covered ones are the deepest of the run.
    if (flipped) std::reverse(run, run + count);
    return values;
}

int TavReaderLBS::ReadIntoCRawCurve(TavLXSCurve& curve) {
    const int read = ReadCurveValues(curve, 0, curve.GetNumSamples());
    // Column 1 holds the depths: one that is no finite number cannot place
    // its sample, which the load says once.
    if (curve.GetIndex() != 1) return read;
    const float* depths = curve.GetDataPointer();
    int bad = 0;
    int first = 0;
    for (int i = 0; i < read; ++i) {
        if (std::isfinite(depths[i])) continue;
        if (bad++ == 0) first = i;
    }
    if (bad > 0) {
        LogLoadProblem(TavLoadEvent::DepthNotFinite, m_file.GetFileName(), ProblemFacts().Count(bad),
                       "The depth column of the ~B data block holds %d depths that are not finite numbers, the first "
                       "at sample %d.",
                       bad, first + 1);
    }
    return read;
}

void TavReaderLBS::CheckSizeOfFile(int numCurves) {
    m_irregularRead = 0;
    if (HasDataDefinedIndex() && DataGivesDepths()) {
        ReadIrregularDepths(numCurves);
        return;
    }
    // The block is not examined beyond its size: a block shorter than the
    // header describes leaves the samples it does not cover at the null value,
    // one longer has values that no curve takes, and the load says so once.
    if (!DataAvailable()) return;
    if (numCurves <= 0) {
        LogLoadProblem(TavLoadEvent::NoCurveSection, m_file.GetFileName(), {},
                       "The header has no curve lines (no ~C section); the ~B data block is not read.");
        return;
    }
    if (m_numSamples <= 0) return;
    const std::uint64_t expected = static_cast<std::uint64_t>(numCurves) * static_cast<std::uint64_t>(m_numSamples);
    const std::uint64_t length = m_file.GetLength();
    const std::uint64_t bytes = length - std::min<std::uint64_t>(m_dataStart, length);
    const std::uint64_t present = bytes / kValueSize;
    if (present == expected && bytes % kValueSize == 0) return;
    if (present >= expected) {
        LogLoadProblem(TavLoadEvent::DataBlockLong, m_file.GetFileName(), {},
                       "The ~B data block is longer than the header describes: %llu bytes after its %llu values "
                       "(%d samples of %d columns) are not loaded.",
                       static_cast<unsigned long long>(bytes - expected * kValueSize),
                       static_cast<unsigned long long>(expected), m_numSamples, numCurves);
        return;
    }
    LogLoadProblem(TavLoadEvent::DataBlockShort, m_file.GetFileName(), {},
                   "The ~B data block is shorter than the header describes: %llu of %llu values are missing and "
                   "are loaded as the null value.",
                 static_cast<unsigned long long>(expected - present), static_cast<unsigned long long>(expected));
}

int TavReaderLBS::WriteDataBlock(TavPetrix& well) {
    const int n = std::max(m_numSamples, 0);
    const bool irregular = well.IsIrregular();

    std::vector<float> column(static_cast<std::size_t>(n));
    const std::vector<double> depths = irregular ? well.GetDepths() : std::vector<double>();
    double depth = well.GetStart();
    for (std::size_t i = 0; i < column.size(); ++i) {
        column[i] = static_cast<float>(irregular ? depths[i] : depth);
        depth += well.GetStep();
    }
    WriteInBlockOrder(m_file, column.data(), column.size());

    // A curve with fewer samples than the block's columns is completed with
    // the null value; nothing is read beyond its samples. Where the well's
    // null differs from the -999.25 that marks a gap, gaps are written as the
    // well's null, which the header names.
    const float null = well.GetNull();
    const bool gapsAsNull = null != TavPetrix::kNullValue && std::isfinite(null);
    const std::vector<const TavLXSCurve*> curves = SavedCurves(well);
    ReportDigitsLost(m_file, well, curves, n);
    for (const TavLXSCurve* curve : curves) {
        const std::size_t own = static_cast<std::size_t>(std::min(curve->GetNumSamples(), n));
        const float* values = curve->GetDataPointer();
        if (gapsAsNull && std::find(values, values + own, TavPetrix::kNullValue) != values + own) {
            std::replace_copy(values, values + own, column.begin(), TavPetrix::kNullValue, null);
            values = column.data();
        }
        WriteInBlockOrder(m_file, values, own);
        if (own == static_cast<std::size_t>(n)) continue;
        std::fill(column.begin(), column.end(), gapsAsNull ? null : TavPetrix::kNullValue);
        WriteInBlockOrder(m_file, column.data(), static_cast<std::size_t>(n) - own);
    }
    if (irregular) WriteIrregularDepths(m_file, depths);
    return 0;
}
