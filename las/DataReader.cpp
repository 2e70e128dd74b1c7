// The LAS data reader: reads the ~A section into one float buffer per curve,
// placing every sample by its depth, and copies the buffers into the curves.
#include <wellport/las/TavReaderLAS.h>
#include <wellport/platform/CException.h>
#include <wellport/readers/NumericHelpers.h>

#include "external/ProjectServices.h"
#include "external/WellModel.h"
#include "las/DataLineNumbers.h"
#include "las/DataLineShapes.h"
#include "las/DataLineSplitter.h"
#include "las/DataText.h"
#include "las/KeptDoubles.h"
#include "las/PagesAtOnce.h"
#include "las/PieceLoad.h"
#include "las/RowBlock.h"
#include "las/SpareText.h"
#include "readers/FloatDigits.h"
#include "las/SampleCodes.h"
#include "las/SampleReading.h"
#include "las/TavLXSSample.h"
#include "petrix/CurveStorage.h"
#include "readers/MemoryLine.h"
#include "readers/LoadProblem.h"
#include "readers/MemoryStream.h"
#include "readers/QuotedWord.h"
#include "readers/WorkerThreads.h"

#include <algorithm>
#include <cmath>
#include <cstring>

using wellport::detail::BlankCommentLines;
using wellport::detail::CurveStorage;
using wellport::detail::DoubleOfShortestFloat;
using wellport::detail::EveryLineHoldsWords;
using wellport::detail::ReadLineInPlace;
using wellport::detail::DataText;
using wellport::detail::ReadDataTextAtOnce;
using wellport::detail::ReadDataTextInPieces;
using wellport::detail::ReleasedInParts;
using wellport::detail::ReleasePagesAtOnce;
using wellport::detail::SpareText;
using wellport::detail::DataLineNumbers;
using wellport::detail::LogLoadProblem;
using wellport::detail::ThreadsOfSetting;
using wellport::detail::WorkerThreads;
using wellport::detail::ProblemFacts;

namespace {

// A line reported as an extra sample is longer than this.
constexpr std::size_t kExtraSampleMinLength = 7;
// The floats of a curve that one thread copies into the curve at a time.
constexpr std::size_t kCurveCopyPiece = std::size_t{1} << 16;

// The buffer slot of a depth: the nearest step from the start, a fraction of
// one half (less the tolerance) going up. False for a depth that lies outside
// slots 0 to numSamples or is not finite; the slot is worked out in double, so
// no depth, however far off, is converted to an int out of range.
bool SlotOfDepth(double depth, double start, double step, int numSamples, int& slot) {
    const double quotient = (depth - start) / step;
    // ApproxGreaterEqual(quotient - k, 0.5), inline and without a branch: it
    // runs for every sample, and depths on the grid fall just below or just
    // above a whole quotient at random.
    double k = std::trunc(quotient);
    k += static_cast<double>(quotient - k >= 0.5 - wellport::kTolerance);
    if (!(k >= 0 && k <= numSamples)) return false;
    slot = static_cast<int>(k);
    return true;
}

}  // namespace

void TavReaderLAS::CheckSizeOfFile(int numCurves) { ReadASCIIData(numCurves); }

void TavReaderLAS::ReadASCIIData(int numCurves) {
    ForgetDataRead();
    // Without a located header or with a refused range there are no data to
    // read; no curve then receives values of an earlier read.
    if (!DataAvailable()) return;
    const ULONGLONG dataLength = FindDataLength();
    const int threads = ThreadsOfSetting(m_loadThreads);
    if (threads > 1 && dataLength > 0) m_loadWorkers = std::make_unique<WorkerThreads>(threads);
    WorkerThreads* const pool = m_loadWorkers.get();
    MakeCurveBuffers(numCurves, pool);
    std::size_t textLength = 0;
    std::unique_ptr<char[]> text = ReadDataText(dataLength, textLength, pool);
    if (!text) return;  // a short read loads no samples
    TakeDataLineShapes(text.get(), textLength, numCurves, pool);
    // The line numbers point into the text, so they go with it.
    struct LineNumbersOfText {
        TavReaderLAS& reader;
        ~LineNumbersOfText() {
            reader.m_lineNumbers.reset();
            reader.m_sampleLineAt = nullptr;
        }
    } lineNumbersOfText{*this};
    m_lineNumbers = std::make_unique<DataLineNumbers>(text.get(), DataFirstLine());
    int result = 0;
    if (pool) {
        result = PieceLoad(*this, *pool, text.get(), textLength, numCurves, m_loadPieceBytes).Run();
    } else {
        MemoryInStream stream(text.get(), text.get() + textLength);
        const SampleReports reports = HostReports();
        SampleReading reading{stream, *m_sample, *m_splitter, reports, m_sampleLineAt};
        result = HasDataDefinedIndex() ? ReadSamplesInFileOrder(reading, numCurves, text.get(), textLength)
                                       : ReadSamplesOnGrid(reading, numCurves);
    }
    // The curves' arrays are made in the text's memory, which the samples
    // no longer need.
    if (textLength >= SpareText::kLentFrom) {
        m_spareText = std::make_unique<SpareText>(std::shared_ptr<char[]>(std::move(text)), textLength);
    }
    if (SampleResultOf(result) != SampleResult::GoOn) {
        AfxThrowUserException("the data read stopped at a bad sample (a question answered No, or a wrapped sample "
                              "that could not be read)");
    }
}

void TavReaderLAS::TakeDataLineShapes(char* text, std::size_t length, int numCurves, WorkerThreads* workers) {
    // Lines that begin with '#' are comments, which several archives write
    // among the data; skipped, they are told once.
    const int comments = workers ? BlankCommentLines(text, length, *workers) : BlankCommentLines(text, length);
    if (comments > 0) {
        LogLoadProblem(TavLoadEvent::CommentLinesInData, GetFile()->GetFileName(), ProblemFacts().Count(comments),
                       "The ~A section holds comment lines beginning with '#'; %d skipped.", comments);
    }
    // A wrapped sample starts with a line of its depth alone, so data whose
    // every line holds a whole sample are unwrapped, whatever WRAP says.
    if (IsWrapped() && numCurves > 1 && EveryLineHoldsWords({text, length}, numCurves, *m_splitter)) {
        m_wrapped = 0;
        LogLoadProblem(TavLoadEvent::WrapContradicted, GetFile()->GetFileName(), ProblemFacts().Count(numCurves),
                       "The header says WRAP YES, but every data line holds a whole sample of %d values; the data "
                       "are read as unwrapped.",
                       numCurves);
    }
}

SampleReports TavReaderLAS::HostReports() {
    SampleReports reports;
    reports.ask = [this](int kind, const CString& nonNumber, const CString& depth, int expected, int found) {
        return QueryForContinue(kind, nonNumber.GetString(), depth.GetString(), expected, found);
    };
    reports.log = [this](TavLoadEvent::Kind kind, ProblemFacts facts, const CString& message) {
        LogLoadProblem(kind, GetFile()->GetFileName(), facts.Line(SampleLine()), "%s", message.GetString());
    };
    return reports;
}

void TavReaderLAS::ForgetDataRead() {
    m_loadWorkers.reset();
    m_spareText.reset();
    m_curveBuffers.clear();
    ReleaseCurveBlock();
    m_curveBlock.reset();
    m_numCurveBuffers = 0;
    m_numBufferSamples = 0;
    m_sample.reset();
    if (m_keptDoubles) m_keptDoubles->Reset(0, 0);
    m_dataIndexRead = 0;
    m_dataDepths.clear();
    m_headerDisagrees = 0;
    m_lineNumbers.reset();
    m_sampleLineAt = nullptr;
}

int TavReaderLAS::SampleLine() { return LineOf(m_sampleLineAt); }

int TavReaderLAS::LineOf(const char* at) { return m_lineNumbers && at ? m_lineNumbers->LineAt(at) : 0; }

ULONGLONG TavReaderLAS::FindDataLength() {
    // The data of a UTF-16 file come from its decoded text, whose offsets
    // the header location counted in.
    if (const std::string* decoded = GetDecodedText()) {
        return m_dataStart < decoded->size() ? decoded->size() - m_dataStart : 0;
    }
    SeekToData();
    CFile& file = *GetFile();
    const ULONGLONG length = file.GetLength();
    const ULONGLONG position = file.GetPosition();
    return position < length ? length - position : 0;
}

void TavReaderLAS::MakeCurveBlock(int numCurves, std::size_t slots, bool fill, WorkerThreads* workers) {
    const std::size_t curves = static_cast<std::size_t>(std::max(numCurves, 0));
    m_curveBlock = CurveStorage::MakeArray(curves * slots);
    m_curveBlockBytes = curves * slots * sizeof(float);
    m_curveBuffers.clear();
    for (std::size_t i = 0; i < curves; ++i) m_curveBuffers.push_back(m_curveBlock.get() + i * slots);
    m_numCurveBuffers = numCurves;
    if (!fill) return;
    // The first touch of a page costs more than its filling: on the workers
    // the pages of a large block are touched at once.
    const std::size_t total = curves * slots;
    constexpr std::size_t kFillPiece = std::size_t{1} << 20;
    const std::size_t pieces = workers ? (total + kFillPiece - 1) / kFillPiece : 1;
    const auto fillPiece = [&](std::size_t piece) {
        const std::size_t first = piece * kFillPiece;
        const std::size_t count = workers ? std::min(kFillPiece, total - first) : total;
        std::fill_n(m_curveBlock.get() + first, count, TavPetrix::kNullValue);
    };
    if (workers && pieces > 1) {
        workers->Run(pieces, fillPiece);
    } else {
        fillPiece(0);
    }
}

void TavReaderLAS::ReleaseCurveBlock() noexcept {
    // The buffers of a large load on several threads are given back on
    // threads again; when threads cannot be had the free gives them back.
    if (!m_curveBlock || m_loadThreads == 1 || !ReleasedInParts(m_curveBlockBytes)) return;
    const int threads = ThreadsOfSetting(m_loadThreads);
    if (threads < 2) return;
    try {
        WorkerThreads workers(std::min(threads, static_cast<int>(m_curveBlockBytes >> 24)));
        ReleasePagesAtOnce(m_curveBlock.get(), m_curveBlockBytes, &workers);
    } catch (...) {
    }
}

void TavReaderLAS::ReleaseSpareText() noexcept {
    if (!m_spareText) return;
    try {
        m_spareText->ReleaseRest(m_loadWorkers.get());
    } catch (...) {
    }
    m_spareText.reset();
}

void TavReaderLAS::MakeCurveBuffers(int numCurves, WorkerThreads* workers) {
    const std::size_t slots = static_cast<std::size_t>(GetNumSamples()) + 1;
    MakeCurveBlock(numCurves, slots, true, workers);
    m_numBufferSamples = GetNumSamples();
    m_sample = std::make_unique<TavLXSSample>(numCurves);
    if (!m_keptDoubles) m_keptDoubles = std::make_unique<KeptDoubles>();
    m_keptDoubles->Reset(numCurves, slots);
    m_numDropped = 0;
}

std::unique_ptr<char[]> TavReaderLAS::ReadDataText(ULONGLONG dataLength, std::size_t& textLength,
                                                   WorkerThreads* workers) {
    CFile& file = *GetFile();
    // A UTF-16 file's data are copied from its decoded text, any other
    // file's read from the file: on the workers, when there are any and the
    // file can be read at any offset, otherwise in pieces from where it is.
    const std::string* decoded = GetDecodedText();
    const std::size_t length = static_cast<std::size_t>(dataLength);
    DataText data;
    if (workers && (decoded || file.IsRegularFile())) {
        const ULONGLONG start = decoded ? 0 : file.GetPosition();
        data = ReadDataTextAtOnce(
            length,
            [&](char* buffer, std::size_t count, std::size_t offset) -> std::size_t {
                if (!decoded) return file.ReadAt(buffer, static_cast<UINT>(count), start + offset);
                std::memcpy(buffer, decoded->data() + m_dataStart + offset, count);
                return count;
            },
            *workers);
    } else {
        std::size_t copied = 0;
        data = ReadDataTextInPieces(length, [&](char* buffer, std::size_t count) -> std::size_t {
            if (!decoded) return file.Read(buffer, static_cast<UINT>(count));
            std::memcpy(buffer, decoded->data() + m_dataStart + copied, count);
            copied += count;
            return count;
        });
    }
    if (!data.complete) return nullptr;
    // The text ends at its first NUL; what follows it is not read, and the log says so.
    if (data.nulAt) {
        LogLoadProblem(TavLoadEvent::NulInData, file.GetFileName(), {},
                       "The data section holds a NUL byte %zu bytes after its start; the data after it are not read.",
                       *data.nulAt);
    }
    textLength = data.length;
    return std::move(data.bytes);
}

int TavReaderLAS::ReadSamplesOnGrid(SampleReading& reading, int numCurves) {
    // Samples are read until each slot of the range holds one or the data
    // end; a sample outside the range or on a slot filled before does not
    // count, so the data may begin above the range or repeat a depth.
    m_slotFilled.assign(static_cast<std::size_t>(GetNumSamples()), false);
    m_numFilled = 0;
    m_numRepeated = 0;
    StartRowBlock(static_cast<std::size_t>(GetNumSamples()) + 1);
    SampleResult result = SampleResult::GoOn;
    while (m_numFilled < GetNumSamples()) {
        result = SampleResultOf(ProcessSample(reading, numCurves));
        if (result == SampleResult::NoLine) {
            // The data end before the range does: the remaining slots stay null.
            result = SampleResult::GoOn;
            break;
        }
        if (result != SampleResult::GoOn) break;
    }
    m_rowBlock->Flush();
    if (result == SampleResult::GoOn && m_numFilled == GetNumSamples()) ReportUnreadLines(reading.data);
    ReportSamplesNotPlaced();
    return ToInt(result);
}

void TavReaderLAS::ReportSamplesNotPlaced() {
    CFile& file = *GetFile();
    if (m_numDropped > 0) {
        LogLoadProblem(
            TavLoadEvent::SamplesOutsideRange, file.GetFileName(),
            ProblemFacts().Line(m_firstDroppedLine).Depth(m_firstDroppedDepth.str()).Count(m_numDropped),
            "Samples outside the depth range of the header were not loaded: %d in all, the first at depth %s.",
            m_numDropped, m_firstDroppedDepth.GetString());
    }
    if (m_numRepeated > 0) {
        LogLoadProblem(TavLoadEvent::RepeatedDepths, file.GetFileName(),
                       ProblemFacts().Line(m_firstRepeatedLine).Depth(m_firstRepeatedDepth.str()).Count(m_numRepeated),
                       "Samples at a depth that an earlier sample gave replaced its values: %d in all, the first at "
                       "depth %s.",
                       m_numRepeated, m_firstRepeatedDepth.GetString());
    }
}

void TavReaderLAS::ReportUnreadLines(MemoryInStream& data) {
    MemoryStreamBuf& bytes = data.Bytes();
    std::string_view line;
    if (!ReadLineInPlace(data, bytes, line) || line.size() <= kExtraSampleMinLength) return;
    const CString firstWord = QuotedWord(line.substr(0, line.find(' ')));
    const int firstLine = LineOf(line.data());
    int unread = 1;
    while (ReadLineInPlace(data, bytes, line)) ++unread;
    LogLoadProblem(TavLoadEvent::LinesAfterRange, GetFile()->GetFileName(),
                   ProblemFacts().Line(firstLine).Depth(firstWord.str()).Count(unread),
                   "There is an extra sample in this LAS file! The data lines after the last sample of the depth "
                   "range were not read: %d in all, the first at depth %s.",
                   unread, firstWord.GetString());
}

int TavReaderLAS::ReadSampleValues(SampleReading& reading, int numCurves, int& numValues) {
    numValues = 0;
    SampleResult result = SampleResultOf(IsWrapped() ? ParseWrappedSample(reading, numCurves)
                                                     : ParseSample(reading, numCurves));
    if (result != SampleResult::GoOn) return ToInt(result);
    // Each word that is no number is asked about; answered Yes, it leaves its
    // one value null and the sample's other values stand.
    TavLXSSample& sample = reading.sample;
    if (ConversionOf(sample.ConvertTexts()) == Conversion::NotANumber) {
        for (int n = 0; n < sample.GetNumFailed() && result == SampleResult::GoOn; ++n) {
            if (!reading.reports.ask(ToInt(Question::NonNumber), sample.GetFailedText(n), sample.GetDepthText(),
                                     numCurves, 0)) {
                result = SampleResult::Stop;
            }
        }
    }
    // A depth that is no number has no place: the line is left out, which
    // the log says once for it. Without curve lines a wrapped sample's depth
    // has no buffer.
    const bool depthIsNumber = sample.GetNumFailed() == 0 || sample.GetFailedPosition(0) != 0;
    if (!depthIsNumber && result == SampleResult::GoOn) {
        const CString depth = QuotedWord(sample.GetDepthTextView());
        CString message;
        message.Format("A data line whose depth, %s, is not a number has no place by depth; the line is not loaded.",
                       depth.GetString());
        reading.reports.log(TavLoadEvent::DepthNotANumber, ProblemFacts().Depth(depth.str()), message);
    }
    numValues = depthIsNumber ? std::min(sample.GetNumValues(), m_numCurveBuffers) : 0;
    return ToInt(result);
}

void TavReaderLAS::StartRowBlock(std::size_t slots) {
    if (!m_rowBlock) m_rowBlock = std::make_unique<RowBlock>();
    m_rowBlock->Reset(m_curveBuffers.data(), m_numCurveBuffers, slots);
}

void TavReaderLAS::PlaceValues(const TavLXSSample& sample, int numValues, std::size_t slot, int count) {
    RowBlock& rows = *m_rowBlock;
    if (!rows.Used()) {
        for (int j = 0; j < numValues; ++j) m_curveBuffers[static_cast<std::size_t>(j)][slot] = sample.GetSampleValue(j);
        for (int j = numValues; j < count; ++j) m_curveBuffers[static_cast<std::size_t>(j)][slot] = TavPetrix::kNullValue;
        return;
    }
    // A curve's first doubles start from its floats as placed so far, which
    // the rows held must reach first.
    if (m_keptDoubles->Makes(sample.WidePositions(), sample.GetNumWide(), numValues)) rows.Flush();
    float* const row = rows.Add(slot, count);
    for (int j = 0; j < numValues; ++j) row[j] = sample.GetSampleValue(j);
    for (int j = numValues; j < count; ++j) row[j] = TavPetrix::kNullValue;
}

int TavReaderLAS::ProcessSample(SampleReading& reading, int numCurves) {
    int numValues = 0;
    const int result = ReadSampleValues(reading, numCurves, numValues);
    TavLXSSample& sample = reading.sample;
    int slot = 0;
    if (numValues > 0 && TakeGridSlot(sample.GetDepth(), sample.GetDepthTextView(), slot)) {
        PlaceValues(sample, numValues, static_cast<std::size_t>(slot), numValues);
        const std::size_t slots = static_cast<std::size_t>(GetNumSamples()) + 1;
        m_keptDoubles->Place(sample, numValues, static_cast<std::size_t>(slot), slots, m_curveBuffers);
    }
    sample.Clear();
    return result;
}

bool TavReaderLAS::GridSlotOf(double depth, int& slot) const {
    return SlotOfDepth(depth, GetStart(), GetStep(), GetNumSamples(), slot);
}

bool TavReaderLAS::TakeGridSlot(double depth, std::string_view depthText, int& slot) {
    if (GridSlotOf(depth, slot)) {
        CountPlacedSample(slot, depthText);
        return true;
    }
    if (m_numDropped++ == 0) {
        m_firstDroppedDepth = QuotedWord(depthText);
        m_firstDroppedLine = SampleLine();
    }
    return false;
}

void TavReaderLAS::CountPlacedSample(int slot, std::string_view depthText) {
    // The spare slot past the stop depth is never copied into a curve, so
    // what lands there counts for nothing.
    if (slot >= GetNumSamples()) return;
    const std::size_t at = static_cast<std::size_t>(slot);
    if (!m_slotFilled[at]) {
        m_slotFilled[at] = true;
        ++m_numFilled;
    } else if (m_numRepeated++ == 0) {
        m_firstRepeatedDepth = QuotedWord(depthText);
        m_firstRepeatedLine = SampleLine();
    }
}

int TavReaderLAS::ReadCurveValues(TavLXSCurve& curve, int first, int count) {
    const int index = curve.GetIndex();
    if (index < 1 || index > m_numCurveBuffers || first < 0) return 0;
    // A curve that the well held before this load may be longer than the
    // buffer; the spare slot past the stop depth is never copied.
    const int limit = std::min(curve.GetNumSamples(), m_numBufferSamples);
    if (first >= limit || count <= 0) return 0;
    count = std::min(count, limit - first);
    float* const buffer = m_curveBuffers[static_cast<std::size_t>(index - 1)];
    const std::size_t total = static_cast<std::size_t>(count);
    // A curve that this load made has no array yet. When it asks for all its
    // samples it gets one that is not filled with nulls first, since the
    // copy below writes every sample: in the memory of the data text while
    // the load lasts, its pages then already in place, otherwise new (its
    // pages first touched on the load's threads, when it has them). The
    // curve keeps a copy of its own and the buffer stays the file's, as
    // after any load.
    if (CurveStorage::AwaitsSamples(curve) && first == 0 && count == curve.GetNumSamples()) {
        std::shared_ptr<float[]> values = m_spareText ? m_spareText->TakeFloats(total) : nullptr;
        if (values) {
            CurveStorage::GiveArray(curve, std::move(values));
        } else {
            CurveStorage::MakeUnfilledArray(curve);
        }
    }
    const float* const in = buffer + first;
    float* const out = curve.GetDataPointer() + first;
    // A long curve is copied on the load's threads, when it has them.
    if (m_loadWorkers && total >= 2 * kCurveCopyPiece) {
        m_loadWorkers->Run((total + kCurveCopyPiece - 1) / kCurveCopyPiece, [&](std::size_t piece) {
            const std::size_t at = piece * kCurveCopyPiece;
            std::copy_n(in + at, std::min(kCurveCopyPiece, total - at), out + at);
        });
    } else {
        std::copy_n(in, total, out);
    }
    return count;
}

int TavReaderLAS::ReadIntoCRawCurve(TavLXSCurve& curve) {
    const int read = ReadCurveValues(curve, 0, curve.GetNumSamples());
    const double* kept = m_keptDoubles ? m_keptDoubles->Of(curve.GetIndex() - 1) : nullptr;
    if (!kept) return read;
    // Past the samples read the curve keeps its floats.
    const std::size_t count = static_cast<std::size_t>(curve.GetNumSamples());
    auto doubles = std::make_unique_for_overwrite<double[]>(count);
    const float* values = curve.GetDataPointer();
    for (std::size_t i = 0; i < count; ++i) {
        doubles[i] = i < static_cast<std::size_t>(read) ? kept[i] : DoubleOfShortestFloat(values[i]);
    }
    curve.SetDoubleValues(std::move(doubles));
    return read;
}
