// The LAS data writer: the ~A section as text, one line per depth sample or,
// when the layout test finds one sample's line too long, wrapped over several
// lines; the numbers either classic (values with four decimals) or exact.
// Lines are composed straight into a block of memory and written a block of
// whole lines at a time.
#include <wellport/las/TavReaderLAS.h>

#include "external/WellModel.h"
#include "las/ExactWidths.h"
#include "las/WrittenValues.h"
#include "readers/FileBlocks.h"
#include "readers/FixedNumber.h"
#include "readers/LoadProblem.h"
#include "readers/SavedCurves.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

using wellport::detail::PutFixed4;
using wellport::detail::AppendFixed;
using wellport::detail::PutFixedAtLeast4;
using wellport::detail::kFloatFixed4MaxChars;
using wellport::detail::kShortestMaxChars;
using wellport::detail::kFloatShortestMaxChars;
using wellport::detail::PutShortestFixed;
using wellport::detail::LogLoadProblem;
using wellport::detail::ProblemFacts;

namespace {

// The layout test: a first sample's line longer than this, measured with
// fields of kWrappedFieldWidth each followed by a space, and CR LF, makes the
// layout wrapped. The lines written unwrapped have wider fields and may be
// longer (211 characters for a depth and 18 values with four decimals).
constexpr std::size_t kLongestUnwrappedLine = 200;
// The narrowest field of a number: unwrapped, and wrapped or in the layout test.
constexpr int kUnwrappedFieldWidth = 10;
constexpr int kWrappedFieldWidth = 9;
// A wrapped value line is ended before it would reach this many characters.
constexpr std::size_t kWrappedLineLimit = 78;
// Values beyond these bounds are written as the null value in the unwrapped layout.
constexpr double kLargestValue = 1e20;
// The lines gathered before they are written.
constexpr std::size_t kBlockBytes = std::size_t{1} << 20;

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

// The classic numbers: values (a curve's doubles where it keeps them) and
// the depths of a regular well with four decimals, those depths reached as always by adding the step to a double
// from the start; the depths of an irregular well, which its data lines alone
// give, with four decimals or, where a depth needs more to read back, as many
// as it needs. Fields are at least as wide as asked; a wider number takes the room
// it needs.
class ClassicFields {
public:
    ClassicFields(const std::vector<double>& depths, bool irregular, const WrittenValues& values)
        : m_depths(depths), m_irregular(irregular), m_values(values) {}

    std::size_t LongestLine() const {
        return kShortestMaxChars + 2 + static_cast<std::size_t>(m_values.NumCurves()) * (kFloatFixed4MaxChars + 3) + 2;
    }
    char* Depth(char* out, int i, int width) const {
        double depth = m_depths[static_cast<std::size_t>(i)];
        if (!std::isfinite(depth)) depth = TavPetrix::kNullValue;
        return m_irregular ? PutFixedAtLeast4(out, depth, width) : PutFixed4(out, depth, width);
    }
    // The unwrapped layout writes values beyond +-1e20 as the null value.
    char* Value(char* out, int curve, int i, int width, bool unwrapped) const {
        double value = m_values.DoubleAt(curve, i);
        if (unwrapped && (value > kLargestValue || value < -kLargestValue)) value = m_values.Null();
        return PutFixed4(out, value, width);
    }

private:
    const std::vector<double>& m_depths;
    bool m_irregular;
    const WrittenValues& m_values;
};

// Exact numbers, each as the shortest text that reads back as itself, in
// columns as wide as their widest text and at least as wide as asked,
// formatted as each line is composed.
class ExactFields {
public:
    ExactFields(const std::vector<double>& depths, const WrittenValues& values, const ExactWidths& widths)
        : m_depths(depths), m_values(values), m_widths(widths) {}

    // Room for any text in every field, whatever the widths say: a number as
    // long as its type can give, and for the wrapped layout a line end
    // before each value.
    std::size_t LongestLine() const {
        std::size_t length = FieldRoom(0, kShortestMaxChars) + 2;
        for (int k = 0; k < m_values.NumCurves(); ++k) {
            const std::size_t longest = m_values.HasDoubles(k) ? kShortestMaxChars : kFloatShortestMaxChars;
            length += FieldRoom(k + 1, longest) + 3;
        }
        return length + 2;
    }
    char* Depth(char* out, int i, int width) const {
        return PutShortestFixed(out, WrittenExactDepth(m_depths[static_cast<std::size_t>(i)]), Field(0, width));
    }
    char* Value(char* out, int curve, int i, int width, bool) const {
        const int field = Field(curve + 1, width);
        return m_values.HasDoubles(curve) ? PutShortestFixed(out, m_values.DoubleAt(curve, i), field)
                                          : PutShortestFixed(out, m_values.At(curve, i), field);
    }

private:
    int Field(int column, int width) const { return std::max(width, m_widths.Widest(column)); }
    std::size_t FieldRoom(int column, std::size_t longest) const {
        return std::max(longest, static_cast<std::size_t>(Field(column, kUnwrappedFieldWidth)));
    }

    const std::vector<double>& m_depths;
    const WrittenValues& m_values;
    const ExactWidths& m_widths;
};

// The classic unwrapped layout writes values beyond +-1e20 as the null
// value; the log names the curves that hold such values and the first depth
// of one, so the change is not silent.
void ReportValuesWrittenAsNull(const CFile& file, const TavPetrix& well, const WrittenValues& values,
                               const std::vector<double>& depths, int numSamples) {
    const std::vector<const TavLXSCurve*> curves = SavedCurves(well);
    std::string names;
    int first = numSamples;
    for (int k = 0; k < values.NumCurves(); ++k) {
        for (int i = 0; i < numSamples; ++i) {
            const double value = values.DoubleAt(k, i);
            if (!(value > kLargestValue || value < -kLargestValue)) continue;
            if (!names.empty()) names += ", ";
            names += curves[static_cast<std::size_t>(k)]->GetMnem();
            first = std::min(first, i);
            break;
        }
    }
    if (names.empty()) return;
    char depth[64];
    const auto written = std::to_chars(depth, depth + sizeof depth, depths[static_cast<std::size_t>(first)]);
    const std::string_view depthText(depth, static_cast<std::size_t>(written.ptr - depth));
    LogLoadProblem(TavLoadEvent::ValuesWrittenAsNull, file.GetFileName(), ProblemFacts().Depth(depthText),
                   "Values beyond +-1e20 of the curves %s are written as the null value, the first at depth %.*s; "
                   "exact numbers write them as they are.",
                   names.c_str(), static_cast<int>(depthText.size()), depthText.data());
}

std::vector<double> AddedDepths(const TavPetrix& well, int numSamples) {
    std::vector<double> depths(static_cast<std::size_t>(numSamples));
    double depth = well.GetStart();
    for (double& at : depths) {
        at = depth;
        depth += well.GetStep();
    }
    return depths;
}

template <typename Fields>
void WriteUnwrapped(CFile& file, Fields& fields, int numSamples, int numCurves) {
    // The depth, then every value with its space, then CR LF.
    LineBlock block(file, fields.LongestLine());
    for (int i = 0; i < numSamples; ++i) {
        char* out = fields.Depth(block.Room(), i, kUnwrappedFieldWidth);
        *out++ = ' ';
        for (int k = 0; k < numCurves; ++k) {
            out = fields.Value(out, k, i, kUnwrappedFieldWidth, true);
            *out++ = ' ';
        }
        block.Taken(PutLineEnd(out));
    }
    block.Flush();
}

template <typename Fields>
void WriteWrapped(CFile& file, Fields& fields, int numSamples, int numCurves) {
    // The depth line, then every value with its space and perhaps a line end
    // before it, then the last line end.
    LineBlock block(file, fields.LongestLine());
    for (int i = 0; i < numSamples; ++i) {
        char* out = PutLineEnd(fields.Depth(block.Room(), i, kWrappedFieldWidth));

        char* line = out;
        for (int k = 0; k < numCurves; ++k) {
            char* value = out;
            char* end = fields.Value(value, k, i, kWrappedFieldWidth, false);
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

// The layout test of exact numbers: the line of one sample with every number
// in a field as wide as its column's widest text, at least 9, each followed
// by a space, then CR LF.
int ExactLayoutIsWrapped(const ExactWidths& widths) {
    std::size_t length = 2;
    for (int column = 0; column < widths.NumColumns(); ++column) {
        length += static_cast<std::size_t>(std::max(widths.Widest(column), kWrappedFieldWidth)) + 1;
    }
    return length > kLongestUnwrappedLine ? 1 : 0;
}

}  // namespace

int TavReaderLAS::WritesWrappedLayout(const TavPetrix& well) const {
    // Without a first sample there is nothing to measure, and no data line.
    if (well.GetNumSamples() <= 0) return 0;
    if (m_layout == kLayoutUnwrapped || m_layout == kLayoutWrapped) return m_layout;
    if (HasExactNumbers()) return ExactLayoutIsWrapped(PreparedExactWidths(well));
    const WrittenValues values(well);
    std::string line;
    AppendFixed(line, well.GetStart(), 9);
    line += ' ';
    for (int k = 0; k < values.NumCurves(); ++k) {
        AppendFixed(line, values.DoubleAt(k, 0), 9);
        line += ' ';
        if (line.size() + 2 > kLongestUnwrappedLine) return 1;
    }
    line += "\r\n";
    return line.size() > kLongestUnwrappedLine ? 1 : 0;
}

const ExactWidths& TavReaderLAS::PreparedExactWidths(const TavPetrix& well) const {
    if (!m_exactWidths || m_exactWidthsWell != &well || m_exactWidths->NumSamples() != well.GetNumSamples()) {
        m_exactWidths = std::make_unique<ExactWidths>(well.GetDepths(), WrittenValues(well));
        m_exactWidthsWell = &well;
    }
    return *m_exactWidths;
}

int TavReaderLAS::WriteDataBlock(TavPetrix& well) {
    const int wrapped = WritesWrappedLayout(well);
    const WrittenValues values(well);
    const int numSamples = std::max(well.GetNumSamples(), 0);
    if (HasExactNumbers() && numSamples > 0) {
        const std::vector<double> depths = well.GetDepths();
        ExactFields fields(depths, values, PreparedExactWidths(well));
        if (wrapped) {
            WriteWrapped(m_file, fields, numSamples, values.NumCurves());
        } else {
            WriteUnwrapped(m_file, fields, numSamples, values.NumCurves());
        }
        // The widths are those of this well as it is now; the next save finds its own.
        m_exactWidths.reset();
        m_exactWidthsWell = nullptr;
        return wrapped;
    }
    const std::vector<double> depths = well.IsIrregular() ? well.GetDepths() : AddedDepths(well, numSamples);
    ClassicFields fields(depths, well.IsIrregular(), values);
    if (wrapped) {
        WriteWrapped(m_file, fields, numSamples, values.NumCurves());
    } else {
        ReportValuesWrittenAsNull(m_file, well, values, depths, numSamples);
        WriteUnwrapped(m_file, fields, numSamples, values.NumCurves());
    }
    return wrapped;
}
