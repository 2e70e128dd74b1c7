// ReadSampleLines: most lines are plain numbers between single delimiters
// (or runs of spaces and tabs), which one pass reads straight into the rows;
// any other line takes the whole rule of the field splitter and the number
// reader, which also says what is wrong with a line that does not fit. Both
// give the same values: a plain number of at most 15 digits is its digits as
// an exact integer divided by an exact power of ten, which is the correctly
// rounded value that the number reader gives too.
#include "textrane/SampleLines.h"
#include "textrane/FieldNumber.h"
#include "textrane/TextLines.h"

#include <wellport/petrix/TavPetrix.h>

#include <algorithm>
#include <climits>
#include <cstdarg>
#include <cstdint>
#include <cstring>

namespace {

// The most digits whose integer and power of ten a double holds exactly.
constexpr std::size_t kPlainDigits = 15;
constexpr double kPowersOfTen[kPlainDigits + 1] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
constexpr double kNull = TavPetrix::kNullValue;
// How much of a field or name a message quotes, so that a huge one cannot swamp the log.
constexpr std::size_t kQuotedLength = 40;
// The rows a piece makes room for before it knows how long its lines are.
constexpr std::size_t kFirstRows = 64;

int QuotedLength(std::size_t length) { return static_cast<int>(std::min(length, kQuotedLength)); }

unsigned DigitOf(char c) { return static_cast<unsigned>(static_cast<unsigned char>(c)) - unsigned{'0'}; }

// A plain number at p: an optional sign, digits with at most one point, at
// least one and at most 15 digits, and no exponent. Gives the end of the
// number with its value, or null for anything else.
[[gnu::always_inline]] inline const char* ReadPlainNumber(const char* p, const char* end, double& value) {
    bool negative = false;
    if (p != end && (*p == '-' || *p == '+')) {
        negative = *p == '-';
        ++p;
    }
    std::uint64_t digits = 0;
    const char* first = p;
    while (p != end && DigitOf(*p) <= 9) digits = digits * 10 + DigitOf(*p++);
    std::size_t count = static_cast<std::size_t>(p - first);
    std::size_t decimals = 0;
    if (p != end && *p == '.') {
        const char* fraction = ++p;
        while (p != end && DigitOf(*p) <= 9) digits = digits * 10 + DigitOf(*p++);
        decimals = static_cast<std::size_t>(p - fraction);
        count += decimals;
    }
    if (count == 0 || count > kPlainDigits || (p != end && (*p == 'e' || *p == 'E'))) return nullptr;
    const double magnitude = static_cast<double>(digits) / kPowersOfTen[decimals];
    value = negative ? -magnitude : magnitude;
    return p;
}

// True when p is at a line end or the text's end, with next after it.
[[gnu::always_inline]] inline bool LineEndsAt(const char* p, const char* end, const char*& next) {
    if (p == end) {
        next = end;
        return true;
    }
    if (*p == '\n') {
        next = p + 1;
        return true;
    }
    if (*p == '\r') {
        next = p + 1 < end && p[1] == '\n' ? p + 2 : p + 1;
        return true;
    }
    return false;
}

bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }

// A line of plain numbers, or empty fields after the depth, each between two
// delimiters and nothing else: true with the row read and p after its line end.
bool ReadDelimitedRow(const char*& p, const char* end, char delimiter, std::size_t width, double& depth, float* out) {
    const char* q = ReadPlainNumber(p, end, depth);
    if (q == nullptr || depth == kNull) return false;
    for (std::size_t c = 0; c < width; ++c) {
        if (q == end || *q != delimiter) return false;
        ++q;
        if (q == end || *q == delimiter || IsLineEnd(*q)) {
            out[c] = static_cast<float>(kNull);
            continue;
        }
        double value = 0;
        q = ReadPlainNumber(q, end, value);
        if (q == nullptr) return false;
        out[c] = static_cast<float>(value);
    }
    return LineEndsAt(q, end, p);
}

const char* SkipSpacesAndTabs(const char* p, const char* end) {
    while (p != end && (*p == ' ' || *p == '\t')) ++p;
    return p;
}

// A line of plain numbers between runs of spaces and tabs: true with the
// row read and p after its line end.
bool ReadBlankRunRow(const char*& p, const char* end, std::size_t width, double& depth, float* out) {
    const char* q = ReadPlainNumber(SkipSpacesAndTabs(p, end), end, depth);
    if (q == nullptr || depth == kNull) return false;
    for (std::size_t c = 0; c < width; ++c) {
        const char* blanks = q;
        q = SkipSpacesAndTabs(q, end);
        if (q == blanks) return false;
        double value = 0;
        q = ReadPlainNumber(q, end, value);
        if (q == nullptr) return false;
        out[c] = static_cast<float>(value);
    }
    return LineEndsAt(SkipSpacesAndTabs(q, end), end, p);
}

class PieceReader {
public:
    PieceReader(std::string_view text, const FieldSplitter& splitter, const std::vector<CString>& names)
        : m_begin(text.data()),
          m_end(text.data() + text.size()),
          m_splitter(splitter),
          m_names(names),
          m_columns(names.size()),
          // Every sample line holds a byte for each column at least (its
          // delimiters and the depth), so the rows stay in proportion to the text.
          m_mostRows(text.size() / std::max<std::size_t>(names.size(), 1) + 1) {
        m_piece.rows.width = m_columns - 1;
    }

    SamplePiece Read() {
        SampleRows& rows = m_piece.rows;
        const char delimiter = m_splitter.GetDelimiter();
        const bool blankRuns = delimiter == ' ';
        const char* p = m_begin;
        long long line = 0;
        while (p < m_end) {
            ++line;
            if (rows.numRows == rows.capacity) MakeRoom(p);
            float* out = rows.values.get() + rows.numRows * rows.width;
            double depth = 0;
            const bool plain = blankRuns ? ReadBlankRunRow(p, m_end, rows.width, depth, out)
                                         : ReadDelimitedRow(p, m_end, delimiter, rows.width, depth, out);
            if (plain) {
                rows.depths[rows.numRows++] = depth;
                continue;
            }
            const char* lineEnd = LineEnd(p, m_end);
            const std::string_view text(p, static_cast<std::size_t>(lineEnd - p));
            p = AfterLineEnd(lineEnd, m_end);
            try {
                if (ReadLine(text, depth, out)) {
                    rows.depths[rows.numRows++] = depth;
                } else {
                    rows.linesWithoutSample.push_back(rows.numRows);
                }
            } catch (const ColumnTextError& error) {
                m_piece.failure.emplace(static_cast<int>(std::min<long long>(line, INT_MAX)), error.GetReason());
                break;
            }
        }
        m_piece.lines = line;
        FitRoom();
        return std::move(m_piece);
    }

private:
    // The whole rule for one line: false for a line without a sample.
    bool ReadLine(std::string_view line, double& depth, float* out) {
        const std::string_view content = TrimBlanks(line);
        if (content.empty() || content.front() == '#') return false;
        const std::size_t count = m_splitter.Split(line, m_fields, m_columns);
        if (count != m_columns) {
            Fail(FormatReason("The line has %zu fields where the column names give %zu.", count, m_columns));
        }
        for (std::size_t column = 0; column < m_columns; ++column) {
            const std::string_view field = m_fields[column];
            double value = kNull;
            if (!field.empty()) {
                const FieldNumber result = ReadFieldNumber(field, value);
                if (result != FieldNumber::Number) {
                    const CString& name = m_names[column];
                    Fail(FormatReason("Field %zu (%.*s), \"%.*s\", is %s.", column + 1,
                                      QuotedLength(static_cast<std::size_t>(name.GetLength())), name.GetString(),
                                      QuotedLength(field.size()), field.data(),
                                      result == FieldNumber::OutOfRange ? "outside the range of a 32-bit float"
                                                                        : "not a number"));
                }
            }
            if (column == 0) {
                if (value == kNull) Fail(CString("The depth is missing (the field is empty or -999.25)."));
                depth = value;
            } else {
                out[column - 1] = static_cast<float>(value);
            }
        }
        return true;
    }

    [[noreturn]] static void Fail(const CString& reason) { throw ColumnTextError(0, reason); }

    // Room for more rows: once a few rows show how long the lines are, for
    // the rest of the text at that length, and by half as much again when
    // that falls short.
    void MakeRoom(const char* at) {
        SampleRows& rows = m_piece.rows;
        std::size_t wanted = rows.capacity + rows.capacity / 2;
        if (rows.numRows == 0) {
            wanted = kFirstRows;
        } else {
            const std::size_t bytesRead = static_cast<std::size_t>(at - m_begin);
            const std::size_t bytesPerRow = std::max<std::size_t>(bytesRead / rows.numRows, 1);
            const std::size_t expected = rows.numRows + static_cast<std::size_t>(m_end - at) / bytesPerRow;
            wanted = std::max(wanted, expected + expected / 50 + 16);
        }
        Reallocate(std::max(std::min(wanted, m_mostRows), rows.numRows + 1));
    }

    // Gives back room that is far more than the rows.
    void FitRoom() {
        const SampleRows& rows = m_piece.rows;
        if (rows.capacity > rows.numRows + rows.numRows / 4 + kFirstRows) Reallocate(rows.numRows);
    }

    void Reallocate(std::size_t capacity) {
        SampleRows& rows = m_piece.rows;
        auto depths = std::make_unique_for_overwrite<double[]>(capacity);
        auto values = std::make_unique_for_overwrite<float[]>(capacity * rows.width);
        if (rows.numRows > 0) {
            std::memcpy(depths.get(), rows.depths.get(), rows.numRows * sizeof(double));
            std::memcpy(values.get(), rows.values.get(), rows.numRows * rows.width * sizeof(float));
        }
        rows.depths = std::move(depths);
        rows.values = std::move(values);
        rows.capacity = capacity;
    }

    const char* m_begin;
    const char* m_end;
    const FieldSplitter& m_splitter;
    const std::vector<CString>& m_names;
    std::size_t m_columns;
    std::size_t m_mostRows;
    std::vector<std::string_view> m_fields;
    SamplePiece m_piece;
};

}  // namespace

SamplePiece ReadSampleLines(std::string_view text, const FieldSplitter& splitter, const std::vector<CString>& names) {
    return PieceReader(text, splitter, names).Read();
}

CString FormatReason(const char* format, ...) {
    CString text;
    va_list args;
    va_start(args, format);
    text.FormatV(format, args);
    va_end(args);
    return text;
}
