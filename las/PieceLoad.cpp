// PieceLoad: pieces start at line ends (for wrapped data, at a line that
// begins a sample as the first sample begins). A piece's start is only a
// guess that the commit checks: it takes a piece's samples from the one that
// starts where the load has come to, and reads a piece again on the calling
// thread when none does, so that a bad guess costs time and never changes
// what is loaded. The calling thread does little per piece (most pieces are
// plain and taken at once), so that it keeps up with the workers.
#include "las/PieceLoad.h"

#include <wellport/las/TavReaderLAS.h>

#include "external/ProjectServices.h"
#include "external/WellModel.h"
#include "las/DataLineSplitter.h"
#include "las/KeptDoubles.h"
#include "las/SampleReading.h"
#include "las/TavLXSSample.h"
#include "readers/MemoryLine.h"
#include "readers/MemoryStream.h"
#include "readers/WorkerThreads.h"

#include <algorithm>
#include <cstring>

using wellport::detail::ReadLineInPlace;

namespace {

// Pieces of this size keep a piece's samples in the cache while they are
// placed, and the samples held at once small beside the file.
constexpr std::size_t kLargestPiece = 256 * 1024;
constexpr std::size_t kSmallestPiece = 16 * 1024;
// A piece holds at most one sample for this many of its bytes; a piece of
// shorter samples is read on by the calling thread, so that what is held
// stays in proportion to the text.
constexpr std::size_t kBytesPerHeldSample = 8;
// The pieces held at once for each thread: several, so that a thread that
// starts late or reads a slow piece holds up the others little.
constexpr std::size_t kPiecesPerThread = 2;
// Curves placed together by one task: a cache line of each row.
constexpr int kCurvesPerBlock = 16;
// The lines searched for a wrapped sample's start, and the samples whose
// shape must match there.
constexpr int kLinesSearched = 256;
constexpr int kSamplesMatched = 2;

std::size_t PieceBytesFor(std::size_t length, int threads, std::size_t asked) {
    if (asked > 0) return asked;
    const std::size_t share = length / (static_cast<std::size_t>(threads) * 4);
    return std::clamp(share, kSmallestPiece, kLargestPiece);
}

}  // namespace

PieceLoad::PieceLoad(TavReaderLAS& reader, wellport::detail::WorkerThreads& workers, const char* text, std::size_t length,
                     int numCurves, std::size_t pieceBytes)
    : m_reader(reader),
      m_workers(workers),
      m_text(text),
      m_length(length),
      m_numCurves(numCurves),
      m_pieceBytes(PieceBytesFor(length, workers.Count(), pieceBytes)),
      m_mostPieceSamples(std::max<std::size_t>(m_pieceBytes / kBytesPerHeldSample, 1)),
      m_grid(!reader.HasDataDefinedIndex()) {}

int PieceLoad::Run() {
    if (m_grid) {
        m_reader.m_slotFilled.assign(static_cast<std::size_t>(m_reader.GetNumSamples()), false);
        m_reader.m_numFilled = 0;
        m_reader.m_numRepeated = 0;
    } else {
        m_mostSamples = m_reader.MakeFileOrderBuffers(m_numCurves, m_text, m_length, &m_workers);
    }
    if (m_reader.IsWrapped()) m_shape = FirstSampleShape();
    // Wrapped data whose samples cannot be told apart are read as one piece.
    const bool split = !m_reader.IsWrapped() || !m_shape.empty();
    m_nominal.push_back(0);
    for (std::size_t offset = m_pieceBytes; split && offset < m_length; offset += m_pieceBytes) {
        const std::size_t start = LineStartFrom(std::max(offset, m_nominal.back() + 1));
        if (start >= m_length) break;
        m_nominal.push_back(start);
        offset = std::max(offset, start);
    }
    m_nominal.push_back(m_length);
    m_numPieces = m_nominal.size() - 1;

    const std::size_t window = std::min(static_cast<std::size_t>(m_workers.Count()) * kPiecesPerThread, m_numPieces);
    m_pieces = std::vector<Piece>(window);
    m_stages.assign(window, Stage::Free);
    m_spans.assign(window, Span{0, -1});
    m_workers.RunBeside([this] { CommitInOrder(); }, [this](std::size_t) { Work(); });
    return Finish();
}

void PieceLoad::CommitInOrder() {
    // However the commit ends, a question's answer or an exception of the
    // host's handlers, the workers end with it.
    struct StopAtEnd {
        PieceLoad& load;
        ~StopAtEnd() { load.Stop(); }
    } stopAtEnd{*this};
    for (std::size_t p = 0; p < m_numPieces; ++p) {
        Piece& piece = AwaitPiece(p);
        const bool goOn = CommitPiece(piece);
        HandOver(p % m_pieces.size());
        if (!goOn) break;
    }
    AwaitPlaced();
}

void PieceLoad::Work() {
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stopping) {
        if (!RunTask(lock, false)) m_workReady.wait(lock);
    }
}

bool PieceLoad::RunTask(std::unique_lock<std::mutex>& lock, bool placesOnly) {
    if (!m_toPlace.empty()) {
        const std::size_t slot = m_toPlace.front();
        m_toPlace.pop_front();
        lock.unlock();
        PlaceTaken(m_pieces[slot]);
        lock.lock();
        m_stages[slot] = Stage::Free;
        --m_numPlacing;
        // A free piece lets a worker read the next one, and the calling
        // thread may wait for the places.
        m_workReady.notify_one();
        m_progress.notify_one();
        return true;
    }
    if (placesOnly || m_stopping || m_failure || m_nextRead >= m_numPieces) return false;
    const std::size_t slot = m_nextRead % m_pieces.size();
    if (m_stages[slot] != Stage::Free) return false;
    const std::size_t p = m_nextRead++;
    m_stages[slot] = Stage::Reading;
    lock.unlock();
    std::exception_ptr failure;
    try {
        ReadPiece(m_pieces[slot], PieceStart(p), m_nominal[p + 1]);
    } catch (...) {
        failure = std::current_exception();
    }
    lock.lock();
    if (failure && !m_failure) m_failure = failure;
    m_stages[slot] = Stage::Read;
    m_progress.notify_one();
    return true;
}

PieceLoad::Piece& PieceLoad::AwaitPiece(std::size_t p) {
    const std::size_t slot = p % m_pieces.size();
    std::unique_lock<std::mutex> lock(m_mutex);
    // The slot holds piece p once it was read after the piece before it in
    // the slot was placed.
    while (!(m_nextRead > p && m_stages[slot] == Stage::Read) && !m_failure) {
        if (!RunTask(lock, false)) m_progress.wait(lock);
    }
    if (m_failure) std::rethrow_exception(m_failure);
    return m_pieces[slot];
}

void PieceLoad::HandOver(std::size_t slot) {
    const Piece& piece = m_pieces[slot];
    Span span{INT32_MAX, -1};
    for (std::size_t s = piece.firstTaken; s < piece.endTaken; ++s) {
        const std::int32_t target = piece.samples[s].target;
        if (target < 0) continue;
        span.low = std::min(span.low, target);
        span.high = std::max(span.high, target);
    }
    std::unique_lock<std::mutex> lock(m_mutex);
    if (span.high < 0) {
        m_stages[slot] = Stage::Free;
        m_workReady.notify_one();
        return;
    }
    const auto meets = [&] {
        for (std::size_t i = 0; i < m_pieces.size(); ++i) {
            if (m_stages[i] == Stage::Placing && span.low <= m_spans[i].high && m_spans[i].low <= span.high) return true;
        }
        return false;
    };
    while (meets()) {
        if (!RunTask(lock, true)) m_progress.wait(lock);
    }
    m_stages[slot] = Stage::Placing;
    m_spans[slot] = span;
    m_toPlace.push_back(slot);
    ++m_numPlacing;
    m_workReady.notify_one();
}

void PieceLoad::AwaitPlaced() {
    std::unique_lock<std::mutex> lock(m_mutex);
    while (m_numPlacing > 0) {
        if (!RunTask(lock, true)) m_progress.wait(lock);
    }
}

void PieceLoad::Stop() {
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_stopping = true;
    m_workReady.notify_all();
}

std::size_t PieceLoad::LineStartFrom(std::size_t offset) const {
    if (offset == 0 || offset >= m_length) return std::min(offset, m_length);
    if (m_text[offset - 1] == '\n') return offset;
    const void* feed = std::memchr(m_text + offset, '\n', m_length - offset);
    return feed ? static_cast<std::size_t>(static_cast<const char*>(feed) - m_text) + 1 : m_length;
}

std::vector<int> PieceLoad::FirstSampleShape() const {
    MemoryInStream stream(m_text, m_text + m_length);
    DataLineSplitter splitter;
    std::vector<int> shape;
    std::string_view line;
    int words = 0;
    while (words < m_numCurves && ReadLineInPlace(stream, stream.Bytes(), line)) {
        splitter.TokenizeText(line);
        shape.push_back(splitter.GetNumTokens());
        words += shape.back();
    }
    // The depth line alone, and a sample that fills its curves exactly; when
    // every line holds one word a depth line looks like any other.
    const bool oneWordLines = std::all_of(shape.begin(), shape.end(), [](int n) { return n == 1; });
    if (shape.empty() || shape.front() != 1 || words != m_numCurves || oneWordLines) return {};
    return shape;
}

bool PieceLoad::ShapeStartsAt(std::size_t offset) const {
    MemoryInStream stream(m_text + offset, m_text + m_length);
    DataLineSplitter splitter;
    std::string_view line;
    for (int sample = 0; sample < kSamplesMatched; ++sample) {
        for (int words : m_shape) {
            if (!ReadLineInPlace(stream, stream.Bytes(), line)) return sample > 0;
            splitter.TokenizeText(line);
            if (splitter.GetNumTokens() != words) return false;
        }
    }
    return true;
}

std::size_t PieceLoad::PieceStart(std::size_t p) const {
    const std::size_t nominal = m_nominal[p];
    if (p == 0 || !m_reader.IsWrapped()) return nominal;
    std::size_t offset = nominal;
    for (int line = 0; line < kLinesSearched && offset < m_nominal[p + 1]; ++line) {
        if (ShapeStartsAt(offset)) return offset;
        offset = LineStartFrom(offset + 1);
    }
    return m_nominal[p + 1];
}

void PieceLoad::ReadPiece(Piece& piece, std::size_t begin, std::size_t boundary) const {
    piece.begin = begin;
    piece.boundary = boundary;
    piece.samples.clear();
    piece.values.clear();
    piece.wide.clear();
    piece.reports.clear();
    piece.dataEnded = false;
    piece.firstTaken = piece.endTaken = 0;

    MemoryInStream stream(m_text, m_text + m_length);
    stream.Bytes().Skip(begin);
    TavLXSSample sample(m_numCurves);
    DataLineSplitter splitter;
    SampleReports reports;
    reports.ask = [&](int kind, const CString& nonNumber, const CString& depth, int expected, int found) {
        piece.reports.push_back({piece.samples.size(), true, kind, nonNumber, depth, expected, found, CString(), {}});
        return 1;
    };
    reports.log = [&](TavLoadEvent::Kind kind, wellport::detail::ProblemFacts facts, const CString& message) {
        piece.reports.push_back(
            {piece.samples.size(), false, kind, CString(), CString(facts.depth), 0, 0, message, facts});
    };
    const char* lineAt = nullptr;
    SampleReading reading{stream, sample, splitter, reports, lineAt};
    const std::size_t curves = static_cast<std::size_t>(std::max(m_numCurves, 0));
    std::size_t position = begin;
    while (position < boundary && piece.samples.size() < m_mostPieceSamples) {
        int numValues = 0;
        const SampleResult result = SampleResultOf(m_reader.ReadSampleValues(reading, m_numCurves, numValues));
        if (result == SampleResult::NoLine) {
            piece.dataEnded = true;
            break;
        }
        position = static_cast<std::size_t>(stream.Bytes().Unread() - m_text);
        const std::string_view depthText = sample.GetDepthTextView();
        const auto wideAt = static_cast<std::uint32_t>(piece.wide.size());
        for (int n = 0; n < sample.GetNumWide(); ++n) piece.wide.push_back(sample.GetWidePosition(n));
        piece.samples.push_back({numValues > 0 ? sample.GetDepth() : 0.0, position, lineAt, wideAt,
                                 static_cast<std::uint32_t>(sample.GetNumWide()), depthText.data(),
                                 static_cast<std::uint32_t>(depthText.size()), numValues, -1, result});
        const std::size_t row = piece.values.size();
        piece.values.resize(row + curves);
        for (int j = 0; j < numValues; ++j) piece.values[row + static_cast<std::size_t>(j)] = sample.GetDoubleValue(j);
        sample.Clear();
        if (result != SampleResult::GoOn) break;
    }
    piece.plain = MarkPlainSamples(piece);
}

bool PieceLoad::MarkPlainSamples(Piece& piece) const {
    if (!piece.reports.empty()) return false;
    const int numSamples = m_reader.GetNumSamples();
    // The slots rise or fall with the samples, the second sample telling which.
    int rising = 0;
    for (std::size_t s = 0; s < piece.samples.size(); ++s) {
        HeldSample& sample = piece.samples[s];
        if (sample.result != SampleResult::GoOn || sample.numValues <= 0) return false;
        if (!m_grid) continue;
        int slot = 0;
        if (!m_reader.GridSlotOf(sample.depth, slot) || slot >= numSamples) return false;
        if (s > 0) {
            const int last = piece.samples[s - 1].target;
            if (slot == last) return false;
            if (rising == 0) rising = slot > last ? 1 : -1;
            if ((slot > last ? 1 : -1) != rising) return false;
        }
        sample.target = slot;
    }
    return true;
}

bool PieceLoad::CommitPiece(Piece& piece) {
    for (;;) {
        // The first sample of the piece that starts where the load has come to.
        std::size_t s = 0;
        if (piece.begin != m_position) {
            const auto at = std::lower_bound(piece.samples.begin(), piece.samples.end(), m_position,
                                             [](const HeldSample& sample, std::size_t end) { return sample.end < end; });
            if (at != piece.samples.end() && at->end == m_position) {
                s = static_cast<std::size_t>(at - piece.samples.begin()) + 1;
            } else if (m_position >= piece.boundary) {
                return true;  // an earlier piece's samples reached past this one
            } else {
                ReadPiece(piece, m_position, piece.boundary);
            }
        }
        piece.firstTaken = s;
        if (s == 0 && TakePlainPiece(piece)) {
            if (m_grid && m_reader.m_numFilled >= m_reader.GetNumSamples()) return false;
            if (piece.dataEnded) return false;
            if (m_position >= piece.boundary) return true;
            PlaceTakenSoFar(piece);
            ReadPiece(piece, m_position, piece.boundary);
            continue;
        }
        const auto report = std::lower_bound(piece.reports.begin(), piece.reports.end(), s,
                                             [](const HeldReport& held, std::size_t n) { return held.sample < n; });
        std::size_t nextReport = static_cast<std::size_t>(report - piece.reports.begin());
        for (; s < piece.samples.size(); ++s) {
            piece.endTaken = s;
            if (m_grid && m_reader.m_numFilled >= m_reader.GetNumSamples()) return false;
            SampleResult result = SampleResult::GoOn;
            int numValues = piece.samples[s].numValues;
            m_reader.m_sampleLineAt = piece.samples[s].lineAt;
            for (; nextReport < piece.reports.size() && piece.reports[nextReport].sample == s; ++nextReport) {
                const HeldReport& held = piece.reports[nextReport];
                if (!held.question) {
                    wellport::detail::ProblemFacts facts = held.facts;
                    facts.depth = held.depth.str();
                    wellport::detail::LogLoadProblem(static_cast<TavLoadEvent::Kind>(held.kind),
                                                     m_reader.GetFile()->GetFileName(),
                                                     facts.Line(m_reader.SampleLine()), "%s",
                                                     held.message.GetString());
                } else if (!m_reader.QueryForContinue(held.kind, held.nonNumber.GetString(), held.depth.GetString(),
                                                      held.expected, held.found)) {
                    // A No to a word count ends the sample before its values are
                    // read; a No to a non-number keeps the values read.
                    result = SampleResult::Stop;
                    if (QuestionOf(held.kind) != Question::NonNumber) numValues = 0;
                    break;
                }
            }
            if (result == SampleResult::GoOn) result = piece.samples[s].result;
            const bool full = !TakeSample(piece, s, numValues);
            m_position = piece.samples[s].end;
            piece.endTaken = s + 1;
            if (result != SampleResult::GoOn || full) {
                m_result = result;
                return false;
            }
        }
        piece.endTaken = piece.samples.size();
        if (m_grid && m_reader.m_numFilled >= m_reader.GetNumSamples()) return false;
        if (piece.dataEnded) return false;
        if (m_position >= piece.boundary) return true;
        // The piece held as many samples as it may before its boundary: those
        // are placed, and the calling thread reads on.
        PlaceTakenSoFar(piece);
        ReadPiece(piece, m_position, piece.boundary);
    }
}

bool PieceLoad::TakePlainPiece(Piece& piece) {
    if (!piece.plain || piece.begin != m_position || piece.samples.empty()) return false;
    const std::size_t count = piece.samples.size();
    // A value that a float does not hold, first met on its curve, makes that
    // curve's doubles from the floats placed before it.
    if (!piece.wide.empty()) {
        const KeptDoubles& kept = *m_reader.m_keptDoubles;
        for (const HeldSample& sample : piece.samples) {
            if (sample.numWide > 0 &&
                kept.Makes(piece.wide.data() + sample.wideAt, static_cast<int>(sample.numWide), sample.numValues)) {
                return false;
            }
        }
    }
    if (m_grid) {
        // Slots above or below every slot filled so far: none repeats a depth.
        const int low = std::min(piece.samples.front().target, piece.samples.back().target);
        const int high = std::max(piece.samples.front().target, piece.samples.back().target);
        if (m_lowestSlot <= m_highestSlot && low <= m_highestSlot && high >= m_lowestSlot) return false;
        if (static_cast<std::size_t>(m_reader.m_numFilled) + count > static_cast<std::size_t>(m_reader.GetNumSamples())) {
            return false;
        }
        for (const HeldSample& sample : piece.samples) m_reader.m_slotFilled[static_cast<std::size_t>(sample.target)] = true;
        m_reader.m_numFilled += static_cast<int>(count);
        m_lowestSlot = std::min(m_lowestSlot, low);
        m_highestSlot = std::max(m_highestSlot, high);
    } else {
        if (m_count + count > m_mostSamples) return false;
        for (HeldSample& sample : piece.samples) {
            m_reader.m_dataDepths.push_back(sample.depth);
            sample.target = static_cast<std::int32_t>(m_count++);
        }
    }
    m_reader.m_sampleLineAt = piece.samples.back().lineAt;
    m_position = piece.samples.back().end;
    piece.firstTaken = 0;
    piece.endTaken = count;
    return true;
}

bool PieceLoad::TakeSample(Piece& piece, std::size_t s, int numValues) {
    HeldSample& sample = piece.samples[s];
    sample.numValues = numValues;
    sample.target = -1;
    if (numValues <= 0) return true;
    std::size_t target = 0;
    std::size_t filledSlots = 0;
    if (m_grid) {
        int slot = 0;
        if (!m_reader.TakeGridSlot(sample.depth, sample.DepthText(), slot)) return true;
        if (slot < m_reader.GetNumSamples()) {
            m_lowestSlot = std::min(m_lowestSlot, slot);
            m_highestSlot = std::max(m_highestSlot, slot);
        }
        target = static_cast<std::size_t>(slot);
        filledSlots = static_cast<std::size_t>(m_reader.GetNumSamples()) + 1;
    } else {
        if (!m_reader.TakeFileOrderPosition(m_count, m_mostSamples, sample.DepthText())) return false;
        m_reader.m_dataDepths.push_back(sample.depth);
        target = m_count++;
        filledSlots = m_count;
    }
    sample.target = static_cast<std::int32_t>(target);
    KeptDoubles& kept = *m_reader.m_keptDoubles;
    const int* wide = piece.wide.data() + sample.wideAt;
    const int numWide = static_cast<int>(sample.numWide);
    if (kept.Makes(wide, numWide, numValues)) {
        // A curve's first doubles start from its floats as placed so far;
        // this sample's doubles and the later ones are placed with the floats.
        piece.endTaken = s;
        PlaceTakenSoFar(piece);
        kept.Make(wide, numWide, numValues, filledSlots, m_reader.m_curveBuffers);
    }
    return true;
}

void PieceLoad::PlaceTakenSoFar(Piece& piece) {
    AwaitPlaced();
    PlaceTaken(piece);
    piece.firstTaken = piece.endTaken;
}

void PieceLoad::PlaceTaken(const Piece& piece) const {
    float* const* buffers = m_reader.m_curveBuffers.data();
    const std::vector<std::unique_ptr<double[]>>& doubles = m_reader.m_keptDoubles->Buffers();
    const std::size_t keptSlots = m_reader.m_keptDoubles->Slots();
    const std::size_t curves = static_cast<std::size_t>(std::max(m_numCurves, 0));
    // A block of curves at a time, so that the rows of the samples stay in
    // the cache while each curve's slots are written.
    for (std::size_t from = 0; from < curves; from += kCurvesPerBlock) {
        const std::size_t to = std::min(curves, from + kCurvesPerBlock);
        for (std::size_t s = piece.firstTaken; s < piece.endTaken; ++s) {
            const HeldSample& sample = piece.samples[s];
            if (sample.target < 0) continue;
            const std::size_t target = static_cast<std::size_t>(sample.target);
            const double* row = piece.values.data() + s * curves;
            const std::size_t numValues = static_cast<std::size_t>(sample.numValues);
            // On the grid a sample leaves the curves beyond its values as
            // they were; in file order they are null.
            const std::size_t end = m_grid ? std::min(to, numValues) : to;
            for (std::size_t j = from; j < end; ++j) {
                buffers[j][target] = j < numValues ? static_cast<float>(row[j]) : TavPetrix::kNullValue;
            }
            // A curve that keeps doubles gets them on every sample placed,
            // the null past the sample's values.
            if (target >= keptSlots) continue;
            for (std::size_t j = from; j < to; ++j) {
                if (double* kept = doubles[j].get()) kept[target] = j < numValues ? row[j] : double{TavPetrix::kNullValue};
            }
        }
    }
}

int PieceLoad::Finish() {
    if (!m_grid) {
        if (m_result != SampleResult::GoOn) return ToInt(m_result);
        return m_reader.FinishFileOrder(m_count);
    }
    if (m_result == SampleResult::GoOn && m_reader.m_numFilled == m_reader.GetNumSamples()) {
        MemoryInStream rest(m_text + m_position, m_text + m_length);
        m_reader.ReportUnreadLines(rest);
    }
    m_reader.ReportSamplesNotPlaced();
    return ToInt(m_result);
}
