// The LAS data writer: the ~A section as text, one line per depth sample or,
// when one sample's line would be too long, wrapped over several lines.
// Lines are composed straight into a block of memory and written a block of
// whole lines at a time.
#include <wellport/las/TavReaderLAS.h>
#include "external/WellModel.h"

#include "readers/FileBlocks.h"
#include "readers/FixedNumber.h"
#include "readers/SavedCurves.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr float kNullSample = -999.25f;
// A sample's line longer than this, CR LF included, makes the layout wrapped.
constexpr std::size_t kLongestUnwrappedLine = 200;
// A wrapped value line is ended before it would reach this many characters.
constexpr std::size_t kWrappedLineLimit = 78;
// Values beyond these bounds are written as the null value in the unwrapped layout.
constexpr double kLargestValue = 1e20;
// The lines gathered before they are written.
constexpr std::size_t kBlockBytes = std::size_t{1} << 20;

// The samples of one saved curve; where the curve has fewer samples than the
// well, the null value.
class CurveSamples {
public:
    explicit CurveSamples(const TavLXSCurve& curve) : m_data(curve.GetDataPointer()), m_count(curve.GetNumSamples()) {}
    float At(int i) const { return i < m_count ? m_data[i] : kNullSample; }

private:
    const float* m_data;
    int m_count;
};

std::vector<CurveSamples> SamplesOf(const std::vector<const TavLXSCurve*>& curves) {
    std::vector<CurveSamples> samples;
    samples.reserve(curves.size());
    for (const TavLXSCurve* curve : curves) samples.emplace_back(*curve);
    return samples;
}

// Whole lines gathered in memory and written in blocks: a data section of
// many short lines takes a few large writes instead of one write per line.
class LineBlock {
public:
    // longestPiece: the most characters one call of Room may be asked to hold.
    LineBlock(CFile& file, std::size_t longestPiece)
        : m_file(file),
          m_longestPiece(longestPiece),
          m_capacity(std::max(kBlockBytes, 2 * longestPiece)),
          m_buffer(std::make_unique_for_overwrite<char[]>(m_capacity)),
          m_end(m_buffer.get()) {}

    // Where the next piece goes; the lines gathered so far are written first
    // when they leave less room than the longest piece.
    char* Room() {
        if (m_capacity - static_cast<std::size_t>(m_end - m_buffer.get()) < m_longestPiece) Flush();
        return m_end;
    }
    void Taken(char* end) { m_end = end; }

    void Flush() {
        WriteBlock(m_file, m_buffer.get(), static_cast<std::uint64_t>(m_end - m_buffer.get()));
        m_end = m_buffer.get();
    }

private:
    CFile& m_file;
    std::size_t m_longestPiece;
    std::size_t m_capacity;
    std::unique_ptr<char[]> m_buffer;
    char* m_end;
};

char* PutLineEnd(char* out) {
    out[0] = '\r';
    out[1] = '\n';
    return out + 2;
}

// The end of the text from begin to end without its trailing white space.
char* TrimmedEnd(char* begin, char* end) {
    while (end > begin && CString::IsWhiteSpace(end[-1])) --end;
    return end;
}

void WriteUnwrapped(CFile& file, const std::vector<CurveSamples>& curves, int numSamples, double start,
                    double step) {
    // The depth, then every value with its space, then CR LF.
    LineBlock block(file, kFixed4MaxChars + 1 + curves.size() * (kFloatFixed4MaxChars + 1) + 2);
    double depth = start;
    for (int i = 0; i < numSamples; ++i) {
        char* out = block.Room();
        out = PutFixed4(out, depth, 10);
        *out++ = ' ';
        for (const CurveSamples& curve : curves) {
            double value = curve.At(i);
            if (value > kLargestValue || value < -kLargestValue) value = kNullSample;
            out = PutFixed4(out, value, 10);
            *out++ = ' ';
        }
        block.Taken(PutLineEnd(out));
        depth += step;
    }
    block.Flush();
}

void WriteWrapped(CFile& file, const std::vector<CurveSamples>& curves, int numSamples, double start, double step) {
    // The depth line, then every value with its space and perhaps a line end
    // before it, then the last line end.
    LineBlock block(file, kFixed4MaxChars + 2 + curves.size() * (kFloatFixed4MaxChars + 3) + 2);
    double depth = start;
    for (int i = 0; i < numSamples; ++i) {
        char* out = PutLineEnd(PutFixed4(block.Room(), depth, 9));
        depth += step;

        char* line = out;
        for (const CurveSamples& curve : curves) {
            char* value = out;
            char* end = PutFixed4(value, curve.At(i), 9);
            const std::size_t length = static_cast<std::size_t>(end - value);
            if (static_cast<std::size_t>(value - line) + length >= kWrappedLineLimit) {
                // The line is ended before this value, which moves to the next.
                char* kept = TrimmedEnd(line, value);
                std::memmove(kept + 2, value, length);
                line = PutLineEnd(kept);
                end = line + length;
            }
            out = end;
            *out++ = ' ';
        }
        if (out != line) out = PutLineEnd(TrimmedEnd(line, out));
        block.Taken(out);
    }
    block.Flush();
}

}  // namespace

int TavReaderLAS::WritesWrappedLayout(const TavPetrix& well) const {
    // Without a first sample there is nothing to measure, and no data line.
    if (well.GetNumSamples() <= 0) return 0;
    std::string line;
    AppendFixed(line, well.GetStart(), 9);
    line += ' ';
    for (const TavLXSCurve* curve : SavedCurves(well)) {
        AppendFixed(line, CurveSamples(*curve).At(0), 9);
        line += ' ';
        if (line.size() + 2 > kLongestUnwrappedLine) return 1;
    }
    line += "\r\n";
    return line.size() > kLongestUnwrappedLine ? 1 : 0;
}

int TavReaderLAS::WriteDataBlock(TavPetrix& well) {
    const int wrapped = WritesWrappedLayout(well);
    const std::vector<CurveSamples> curves = SamplesOf(SavedCurves(well));
    const int numSamples = std::max(well.GetNumSamples(), 0);
    if (wrapped) {
        WriteWrapped(m_file, curves, numSamples, well.GetStart(), well.GetStep());
    } else {
        WriteUnwrapped(m_file, curves, numSamples, well.GetStart(), well.GetStep());
    }
    return wrapped;
}
