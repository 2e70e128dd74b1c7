// PieceLoad: the load of a LAS data section on several threads. The text is
// cut into pieces at sample boundaries; the workers read the pieces at once,
// each sample's values into a buffer of the piece, keeping every question and
// log entry instead of putting it; the calling thread then takes the pieces in
// file order, puts the questions and log entries to the host as the load on
// one thread would, and places the samples that this load would place, on the
// workers again, curve by curve. A question answered No ends the load at the
// sample where the load on one thread ends, and the samples after it are not
// placed.
#pragma once

#include "las/SampleCodes.h"
#include "readers/LoadProblem.h"

#include <wellport/platform/CString.h>

#include <cstddef>
#include <cstdint>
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
        std::int32_t target;  // where it is placed, -1 for nowhere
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
        // The samples that the load takes from it, once committed.
        std::size_t firstTaken = 0;
        std::size_t endTaken = 0;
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
    // Takes the samples of a piece that the load takes, from position on;
    // false once the load ends.
    bool CommitPiece(Piece& piece);
    // Decides the place of a sample whose questions and log entries are
    // put, numValues of its values standing; false when the buffers of the
    // data-defined index are full.
    bool TakeSample(Piece& piece, std::size_t s, int numValues);
    // Places what the pieces of the round have taken so far, which are not
    // placed again: before a curve's doubles copy its floats, and before a
    // piece is read on.
    void PlaceTakenSoFar();
    // Places the samples taken from count pieces, on the workers.
    void PlaceCommitted(Piece* pieces, std::size_t count);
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

    // The state of the load on one thread, as far as the commit has come.
    std::size_t m_position = 0;
    SampleResult m_result = SampleResult::GoOn;
    std::size_t m_count = 0;        // file order: the samples taken
    std::size_t m_mostSamples = 0;  // file order: the buffers' length
    Piece* m_round = nullptr;       // the pieces of the round being committed
    std::size_t m_current = 0;      // and the one among them
};
