// The data-defined index of the LAS reader: every sample of the ~A section is
// read in file order, its depth kept as the double it was written as; the
// samples are then put in rising depth, and their depths give the well a
// regular or an irregular index in place of the header's grid.
#include <wellport/las/TavReaderLAS.h>
#include <wellport/petrix/TavDepthIndex.h>
#include <wellport/petrix/TavDepthUnitGuess.h>
#include <wellport/readers/NumericHelpers.h>

#include "external/ProjectServices.h"
#include "external/WellModel.h"
#include "las/KeptDoubles.h"
#include "las/RowBlock.h"
#include "las/SampleCodes.h"
#include "las/SampleReading.h"
#include "las/TavLXSSample.h"
#include "readers/LoadProblem.h"
#include "readers/QuotedWord.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <numeric>
#include <string>
#include <utility>

using wellport::detail::LogLoadProblem;
using wellport::detail::WorkerThreads;
using wellport::detail::ProblemFacts;

namespace {

std::string NumberText(double value) {
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, value);
    return std::string(text, written.ptr);
}

// A header number that says something: finite and not the null value.
bool IsUsableHeaderNumber(double value) { return std::isfinite(value) && !IsNullValue(value); }

std::string HeaderNumberText(double value) { return IsUsableHeaderNumber(value) ? NumberText(value) : "none"; }

// The line feeds of the text, counted in blocks short enough for a byte
// counter (fifteen vector steps of sixteen bytes), which the compiler turns
// into a few instructions per step; a count into a wide counter widens every
// byte and costs several times as much.
std::size_t CountLineFeeds(const char* text, std::size_t length) {
    constexpr std::size_t kBlock = 240;
    std::size_t count = 0;
    for (std::size_t at = 0; at < length; at += kBlock) {
        const std::size_t end = std::min(length, at + kBlock);
        unsigned char inBlock = 0;
        for (std::size_t i = at; i < end; ++i) inBlock = static_cast<unsigned char>(inBlock + (text[i] == '\n' ? 1 : 0));
        count += inBlock;
    }
    return count;
}

}  // namespace

int TavReaderLAS::DataGivesDepths() const { return 1; }

std::size_t TavReaderLAS::MakeFileOrderBuffers(int numCurves, const char* text, std::size_t textLength,
                                               WorkerThreads* workers) {
    // A sample takes at least one line, so the lines bound the samples; the
    // buffers are made that long at once (pages that no sample reaches are
    // never touched) unless the memory allowed for samples is less, which
    // only lines short of most of their values can reach.
    const std::size_t lines = CountLineFeeds(text, textLength);
    const double sampleBytes = static_cast<double>(std::max(numCurves, 1)) * sizeof(float);
    const double allowance = SampleFloatBytesAllowed();
    const auto mostSamples =
        static_cast<std::size_t>(std::min({static_cast<double>(lines), allowance / sampleBytes, double{INT_MAX}}));
    MakeCurveBlock(numCurves, mostSamples, false, workers);
    m_keptDoubles->Reset(numCurves, mostSamples);
    m_dataDepths.reserve(mostSamples);
    return mostSamples;
}

bool TavReaderLAS::TakeFileOrderPosition(std::size_t& count, std::size_t mostSamples, std::string_view depthText) {
    if (count < mostSamples) return true;
    const CString depth = QuotedWord(depthText);
    LogLoadProblem(TavLoadEvent::TooManySamples, GetFile()->GetFileName(),
                   ProblemFacts().Line(SampleLine()).Depth(depth.str()),
                   "The data section holds more samples than a file of its size is allowed (%zu); the samples from "
                   "depth %s on are not loaded.",
                   count, depth.GetString());
    return false;
}

int TavReaderLAS::ReadSamplesInFileOrder(SampleReading& reading, int numCurves, const char* text,
                                         std::size_t textLength) {
    const std::size_t mostSamples = MakeFileOrderBuffers(numCurves, text, textLength, nullptr);
    StartRowBlock(mostSamples);
    TavLXSSample& sample = reading.sample;
    std::size_t count = 0;
    bool full = false;
    SampleResult result = SampleResult::GoOn;
    while (result == SampleResult::GoOn && !full) {
        int numValues = 0;
        result = SampleResultOf(ReadSampleValues(reading, numCurves, numValues));
        if (result == SampleResult::NoLine) {
            // The data end.
            result = SampleResult::GoOn;
            sample.Clear();
            break;
        }
        // A depth that is no number (the question answered Yes) places nothing.
        if (numValues > 0) {
            if (!TakeFileOrderPosition(count, mostSamples, sample.GetDepthTextView())) {
                full = true;
            } else {
                m_dataDepths.push_back(sample.GetDepth());
                PlaceValues(sample, numValues, count, numCurves);
                m_keptDoubles->Place(sample, numValues, count, count + 1, m_curveBuffers);
                ++count;
            }
        }
        sample.Clear();
    }
    m_rowBlock->Flush();
    if (result != SampleResult::GoOn) return ToInt(result);
    return FinishFileOrder(count);
}

int TavReaderLAS::FinishFileOrder(std::size_t count) {
    m_numBufferSamples = static_cast<int>(count);
    m_dataIndexRead = 1;
    const double firstDepth = count > 0 ? m_dataDepths.front() : TavPetrix::kNullValue;
    const double lastDepth = count > 0 ? m_dataDepths.back() : TavPetrix::kNullValue;
    PutSamplesInRisingDepth();
    const TavDepthIndex index = TavIndexOfDepths(m_dataDepths, GetDeclaredStep());
    m_dataIrregular = index.irregular ? 1 : 0;
    m_dataStep = index.step;
    m_dataDecimals = index.decimals;
    ReportDisagreement(firstDepth, lastDepth);
    return ToInt(SampleResult::GoOn);
}

void TavReaderLAS::PutSamplesInRisingDepth() {
    std::vector<double>& depths = m_dataDepths;
    const std::size_t count = depths.size();
    if (count < 2) return;
    // A file listed from the greatest depth down is turned, as the grid turns it.
    if (depths.back() < depths.front()) {
        std::reverse(depths.begin(), depths.end());
        for (float* buffer : m_curveBuffers) std::reverse(buffer, buffer + count);
        for (auto& buffer : m_keptDoubles->Buffers()) {
            if (buffer) std::reverse(buffer.get(), buffer.get() + count);
        }
    }
    std::size_t numBreaks = 0;
    std::size_t firstBreak = 0;
    for (std::size_t i = 1; i < count; ++i) {
        if (depths[i] > depths[i - 1]) continue;
        if (numBreaks++ == 0) firstBreak = i;
    }
    if (numBreaks == 0) return;
    const std::string firstBreakDepth = NumberText(depths[firstBreak]);
    LogLoadProblem(TavLoadEvent::DepthsOutOfOrder, GetFile()->GetFileName(),
                   ProblemFacts().Depth(firstBreakDepth).Count(static_cast<int>(std::min<std::size_t>(numBreaks, INT_MAX))),
                   "The depths of the data section do not rise line by line: %zu lines repeat or go back on the "
                   "depth before them, the first at depth %s; every line is kept as a sample, in order of depth.",
                   numBreaks, firstBreakDepth.c_str());
    if (std::is_sorted(depths.begin(), depths.end())) return;

    // Lines of one depth keep their file order.
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return depths[a] < depths[b]; });
    std::vector<double> sortedDepths(count);
    for (std::size_t i = 0; i < count; ++i) sortedDepths[i] = depths[order[i]];
    depths = std::move(sortedDepths);
    std::vector<float> column(count);
    for (float* buffer : m_curveBuffers) {
        for (std::size_t i = 0; i < count; ++i) column[i] = buffer[order[i]];
        std::copy(column.begin(), column.end(), buffer);
    }
    std::vector<double> doubles;
    for (auto& buffer : m_keptDoubles->Buffers()) {
        if (!buffer) continue;
        doubles.resize(count);
        for (std::size_t i = 0; i < count; ++i) doubles[i] = buffer[order[i]];
        std::copy(doubles.begin(), doubles.end(), buffer.get());
    }
}

void TavReaderLAS::ReportDisagreement(double firstDepth, double lastDepth) {
    const double start = GetDeclaredStart();
    const double stop = GetDeclaredStop();
    const double step = GetDeclaredStep();
    const std::size_t count = m_dataDepths.size();
    // A header range is compared with the least and greatest depth, whichever
    // way the file runs; a lone STRT names the depth of the first data line
    // and a lone STOP that of the last.
    bool differs = false;
    if (count == 0) {
        differs = IsUsableHeaderNumber(start) || IsUsableHeaderNumber(stop);
    } else if (IsUsableHeaderNumber(start) && IsUsableHeaderNumber(stop)) {
        differs = !ApproxEqual(std::min(start, stop), m_dataDepths.front()) ||
                  !ApproxEqual(std::max(start, stop), m_dataDepths.back());
    } else if (IsUsableHeaderNumber(start)) {
        differs = !ApproxEqual(start, firstDepth);
    } else if (IsUsableHeaderNumber(stop)) {
        differs = !ApproxEqual(stop, lastDepth);
    }
    if (IsUsableHeaderNumber(step) && !ApproxEqual(step, 0) && count > 1) {
        differs = differs || m_dataIrregular || !ApproxEqual(std::fabs(step), m_dataStep);
    }
    if (!differs) return;
    m_headerDisagrees = 1;

    std::string data;
    if (count == 0) {
        data = "no samples";
    } else if (count == 1) {
        data = "one sample, at " + NumberText(firstDepth);
    } else {
        data = NumberText(firstDepth) + " to " + NumberText(lastDepth) + ", " +
               (m_dataIrregular ? std::string("unevenly spaced") : "step " + NumberText(m_dataStep));
    }
    LogLoadProblem(TavLoadEvent::RangeDisagreesWithData, GetFile()->GetFileName(),
                   ProblemFacts().Count(static_cast<int>(std::min<std::size_t>(count, INT_MAX))),
                   "The header's depth range (STRT %s, STOP %s, STEP %s) disagrees with the data section (%s); the "
                   "well takes its %zu samples from the data.",
                   HeaderNumberText(start).c_str(), HeaderNumberText(stop).c_str(), HeaderNumberText(step).c_str(),
                   data.c_str(), count);
}

void TavReaderLAS::TakeIndexFromData(TavPetrix& well, int firstNewCurve) {
    // Every load of LAS data comes here once its data are read: the well
    // learns their layout, which a conversion may keep.
    well.SetFileWrapped(IsWrapped() ? 1 : 0);
    if (!HasDataDefinedIndex() || !m_dataIndexRead) return;
    const int count = m_numBufferSamples;
    m_numSamples = count;
    if (m_dataIrregular && count > 0) {
        well.SetIrregularDepths(std::move(m_dataDepths));
    } else {
        if (count > 0) {
            well.SetStart(m_dataDepths.front());
            well.SetStop(m_dataDepths.back());
        }
        if (m_dataStep > 0) well.SetStep(m_dataStep);
        well.SetNumSamples(count);
        // The depths come back as the file wrote them, its grid rounded to
        // its decimals.
        well.SetDepthDecimals(m_dataDecimals);
    }
    if (m_depthUnit.IsEmpty()) {
        m_depthUnit = TavGuessDepthUnit(well.GetStep());
        well.SetDepthUnit(m_depthUnit);
    }
    // The range items tell the index the well now has, in full precision.
    const auto setItem = [&](const char* mnemonic, double value) {
        if (TavLXSParam* item = well.GetParam(mnemonic)) {
            item->SetValue(value);
        } else {
            well.AddParameter(new TavLXSParam(mnemonic, m_depthUnit, value, ""));
        }
    };
    setItem("STRT", well.GetStart());
    setItem("STOP", well.GetStop());
    setItem("STEP", well.GetStep());
    for (int position = firstNewCurve; position < well.GetNumCurves(); ++position) {
        well.GetCurveAt(position)->SetNumSamples(count);
    }
}
