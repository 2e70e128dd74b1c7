// PieceLoad: the load of a LAS data section on several threads. The text is
// cut into pieces at sample boundaries; the workers read the pieces ahead of
// the calling thread, each sample's values into a buffer of the piece, keeping
// every question and log entry instead of putting it. The calling thread takes
// the pieces in file order as they are read, puts the questions and log
// entries to the host as the load on one thread would and decides where the
// samples go; the workers then place each piece taken while they read the
// later ones, so that no thread waits for a whole round of pieces. A question
// answered No ends the load at the sample where the load on one thread ends,
// and the samples after it are not placed.
#pragma once

#include "las/SampleCodes.h"
#include "readers/LoadProblem.h"

#include <wellport/platform/CString.h>

#include <climits>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <mutex>
#include <string_view>
#include <vector>

class TavReaderLAS;
namespace wellport::detail {
class WorkerThreads;
}

class PieceLoad {
public:
    // pieceBytes 0 picks the pieces' size from the text's.
    PieceLoad(TavReaderLAS& reader, wellport::detail::WorkerThreads& workers, const char* text, std::size_t length, int numCurves,
              std::size_t pieceBytes);

    // Reads and places the samples; the result is a code of SampleCodes.h,
    // the one that the load on one thread gives.
    int Run();

private:
    // A question or a log entry that a sample raised, in the order raised.
    struct HeldReport {
        std::size_t sample;  // its sample's position in the piece
        bool question;
        int kind;  // of a question, or the event of a log entry
        CString nonNumber;
        CString depth;
        int expected;
        int found;
        CString message;  // of a log entry
        wellport::detail::ProblemFacts facts;  // of a log entry; its depth is depth
    };
    // What reading one sample gave, every question answered Yes.
    struct HeldSample {
        double depth;     // as read, when numValues > 0
        std::size_t end;  // the text offset after the sample
        const char* lineAt;  // where its first line starts
        std::uint32_t wideAt;  // its values that a float does not hold, in the piece's wide
        std::uint32_t numWide;
        const char* depthText;
        std::uint32_t depthLength;
        std::int32_t numValues;
        // Where it is placed, -1 for nowhere; until the sample is taken, on
        // the grid, the slot of its depth as read (-1 for none).
        std::int32_t target;
        SampleResult result;
        std::string_view DepthText() const { return {depthText, depthLength}; }
    };
    // Each piece on cache lines of its own, so that the workers filling
    // neighbouring pieces do not share a line.
    struct alignas(128) Piece {
        std::size_t begin = 0;     // where its reading started
        std::size_t boundary = 0;  // a sample starting here or later is the next piece's
        std::vector<HeldSample> samples;
        std::vector<double> values;  // numCurves per sample
        std::vector<int> wide;
        std::vector<HeldReport> reports;
        bool dataEnded = false;  // no line followed its last sample
        // Every sample read whole, without a question or a log entry, with
        // its values on a curve buffer and, on the grid, on a slot of the
        // range, the slots rising or falling from sample to sample: such
        // samples can be taken at once, when none of their slots was filled
        // before.
        bool plain = false;
        // The samples that the load takes from it, once committed.
        std::size_t firstTaken = 0;
        std::size_t endTaken = 0;
    };
    // Where a piece of the window is: free for the next piece to read, being
    // read, read and waiting for the commit, or handed to the workers to place.
    enum class Stage : unsigned char { Free, Reading, Read, Placing };
    // The lowest and highest place of the samples a piece hands over.
    struct Span {
        std::int32_t low;
        std::int32_t high;
    };

    // The offset of the line start at or after offset.
    std::size_t LineStartFrom(std::size_t offset) const;
    // Where piece p's reading starts: its nominal start, or for wrapped data
    // the first line there that begins a sample of the first sample's shape.
    std::size_t PieceStart(std::size_t p) const;
    // The word counts of the lines of the first wrapped sample; empty when
    // they cannot tell a depth line from a value line.
    std::vector<int> FirstSampleShape() const;
    bool ShapeStartsAt(std::size_t offset) const;
    // Reads samples from begin while they start before boundary (at most a
    // piece's share), on any thread.
    void ReadPiece(Piece& piece, std::size_t begin, std::size_t boundary) const;
    // Whether the samples of a piece just read are plain (Piece::plain), each
    // given the slot of its depth on the grid.
    bool MarkPlainSamples(Piece& piece) const;

    // The calling thread's part: takes the pieces in file order as they are
    // read and hands each to the workers to place.
    void CommitInOrder();
    // A worker's part: places the pieces handed over and reads the next ones
    // until the load ends.
    void Work();
    // Runs one task that is ready, placing before reading, with the lock
    // released while it runs; false when none is ready.
    bool RunTask(std::unique_lock<std::mutex>& lock, bool placesOnly);
    // Waits until piece p is read, running tasks meanwhile; raises what a
    // worker's read raised.
    Piece& AwaitPiece(std::size_t p);
    // Hands a committed piece to the workers to place; when its places meet
    // those of a piece still being placed, once that one is placed, so that
    // the later sample on a slot is written last.
    void HandOver(std::size_t slot);
    // Waits until every piece handed over is placed, placing meanwhile.
    void AwaitPlaced();
    // Ends the workers' parts.
    void Stop();

    // Takes the samples of a piece that the load takes, from position on;
    // false once the load ends.
    bool CommitPiece(Piece& piece);
    // Takes a plain piece read from where the load has come to at once,
    // when none of its slots was filled before and the buffers hold all of
    // it; false, taking nothing, when it must be taken sample by sample.
    bool TakePlainPiece(Piece& piece);
    // Decides the place of a sample whose questions and log entries are
    // put, numValues of its values standing; false when the buffers of the
    // data-defined index are full.
    bool TakeSample(Piece& piece, std::size_t s, int numValues);
    // Places what the load has taken so far, which is not placed again:
    // before a curve's doubles copy its floats, and before a piece is read on.
    void PlaceTakenSoFar(Piece& piece);
    // Places the samples taken from a piece, on the thread that calls it.
    void PlaceTaken(const Piece& piece) const;
    int Finish();

    TavReaderLAS& m_reader;
    wellport::detail::WorkerThreads& m_workers;
    const char* m_text;
    std::size_t m_length;
    int m_numCurves;
    std::size_t m_pieceBytes;
    std::size_t m_mostPieceSamples;
    bool m_grid;
    std::vector<int> m_shape;
    std::vector<std::size_t> m_nominal;  // the nominal starts of the pieces, and the length
    std::size_t m_numPieces = 0;

    // The window of pieces held at once; piece p lies in m_pieces[p % size].
    // What the lock guards: the stages, the next piece to read, the pieces
    // handed over and not yet placed, the end and a worker's failure.
    std::vector<Piece> m_pieces;
    std::mutex m_mutex;
    std::condition_variable m_workReady;  // a piece to place or to read, or the end, for the workers
    std::condition_variable m_progress;   // a piece read or placed, for the calling thread
    std::vector<Stage> m_stages;
    std::vector<Span> m_spans;  // of the pieces being placed
    std::size_t m_nextRead = 0;
    std::deque<std::size_t> m_toPlace;
    std::size_t m_numPlacing = 0;  // handed over and not yet placed
    bool m_stopping = false;
    std::exception_ptr m_failure;

    // The state of the load on one thread, as far as the commit has come.
    std::size_t m_position = 0;
    SampleResult m_result = SampleResult::GoOn;
    std::size_t m_count = 0;        // file order: the samples taken
    std::size_t m_mostSamples = 0;  // file order: the buffers' length
    // Grid: the lowest and highest slots of the range filled (none while
    // the lowest lies above the highest).
    int m_lowestSlot = INT_MAX;
    int m_highestSlot = -1;
};
