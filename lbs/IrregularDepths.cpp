// The depths of an irregular LBS block: written after the columns and read
// back by a load with the data-defined index.
#include "lbs/IrregularDepths.h"

#include <wellport/lbs/TavReaderLBS.h>

#include <wellport/readers/NumericHelpers.h>

#include "external/ProjectServices.h"
#include "external/WellModel.h"
#include "lbs/FloatByteOrder.h"
#include "readers/FileBlocks.h"
#include "readers/LoadProblem.h"

#include <algorithm>
#include <cmath>

using wellport::kTolerance;
using wellport::detail::LogLoadProblem;

namespace {

// The depths are those of the float depth column, in the column's order,
// and never fall from sample to sample in memory's order: repeated depths
// (two passes of one log, core plugs at one depth) are an irregular well too.
bool DepthsFitTheColumn(const std::vector<double>& depths, const std::vector<float>& column, bool flipped) {
    if (column.size() != depths.size()) return false;
    for (std::size_t i = 0; i < depths.size(); ++i) {
        if (!std::isfinite(depths[i]) || static_cast<float>(depths[i]) != column[i]) return false;
        if (i > 0 && !(flipped ? depths[i] <= depths[i - 1] : depths[i - 1] <= depths[i])) return false;
    }
    return true;
}

}  // namespace

void WriteIrregularDepths(CFile& file, const std::vector<double>& depths) {
    static_assert(sizeof(double) == kIrregularDepthSize);
    WriteInBlockOrder(file, depths.data(), depths.size());
}

bool ReadIrregularDepths(CFile& file, std::vector<double>& depths, std::size_t count) {
    depths.assign(count, 0.0);
    const std::uint64_t bytes = count * kIrregularDepthSize;
    if (ReadBlock(file, depths.data(), bytes) != bytes) return false;
    ConvertDoubleBlockOrder(depths.data(), depths.size());
    return true;
}

int TavReaderLBS::DataGivesDepths() const { return std::fabs(m_step) <= kTolerance ? 1 : 0; }

void TavReaderLBS::ReadIrregularDepths(int numCurves) {
    m_irregularRead = 0;
    m_irregularDepths.clear();
    if (!DataAvailable()) return;
    const std::uint64_t length = m_file.GetLength();
    const std::uint64_t block = length - std::min<std::uint64_t>(m_dataStart, length);
    const std::uint64_t kValueSize = static_cast<std::uint64_t>(TavLXSCurve::nSizeofValue);
    // The depth column is always there, whatever the curve lines say.
    const std::uint64_t sampleBytes =
        static_cast<std::uint64_t>(std::max(numCurves, 1)) * kValueSize + kIrregularDepthSize;
    const std::uint64_t count = block / sampleBytes;
    const char* refusal = nullptr;
    if (block % sampleBytes != 0 || count > static_cast<std::uint64_t>(INT32_MAX) || count == 0) {
        refusal = "The ~B block of this irregular LBS file (STEP 0) does not hold whole samples of its curves and "
                  "their depths; no data are loaded.";
    } else {
        std::vector<float> column(static_cast<std::size_t>(count));
        SeekToData();
        const std::uint64_t columnBytes = count * kValueSize;
        const bool read = ReadBlock(m_file, column.data(), columnBytes) == columnBytes;
        ConvertFloatBlockOrder(column.data(), column.size());
        m_file.Seek(static_cast<LONGLONG>(block - count * kIrregularDepthSize - columnBytes), CFile::current);
        if (!read || !::ReadIrregularDepths(m_file, m_irregularDepths, static_cast<std::size_t>(count)) ||
            !DepthsFitTheColumn(m_irregularDepths, column, IsFlipped() != 0)) {
            refusal = "The depths that end the ~B block of this irregular LBS file (STEP 0) are missing, or do not "
                      "match its depth column or fall back from sample to sample; no data are loaded.";
        }
        // A file listed from the greatest depth down holds its columns, and
        // so its depths, in that order; memory holds them rising.
        if (IsFlipped()) std::reverse(m_irregularDepths.begin(), m_irregularDepths.end());
    }
    if (refusal != nullptr) {
        LogLoadProblem(TavLoadEvent::IrregularDepthsUnread, m_file.GetFileName(), {}, "%s", refusal);
        m_irregularDepths.clear();
        return;
    }
    m_irregularRead = 1;
    m_numSamples = static_cast<int>(count);
}

void TavReaderLBS::TakeIndexFromData(TavPetrix& well, int firstNewCurve) {
    if (!m_irregularRead) return;
    well.SetIrregularDepths(m_irregularDepths);
    for (int position = firstNewCurve; position < well.GetNumCurves(); ++position) {
        well.GetCurveAt(position)->SetNumSamples(m_numSamples);
    }
}
