// ReadColumnText: the name line and the optional units line, read line by
// line, then the sample lines, window by window, each window cut at line ends
// into pieces that are parsed at once and joined in the order of the file.
#include "textrane/ColumnTextParser.h"
#include "textrane/ColumnTextError.h"
#include "textrane/FieldNumber.h"
#include "textrane/FieldSplitter.h"
#include "textrane/ImportThreads.h"
#include "textrane/SampleLines.h"
#include "textrane/TextLines.h"
#include "textrane/TextWindows.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <optional>
#include <string_view>

namespace {

// Each column becomes a curve of the well, whose bookkeeping costs far more
// than the few bytes of a column's name in the file; beyond this many columns
// a small hostile file could claim a great deal of memory. It is far above
// what logs and spreadsheets carry.
constexpr int kMaxColumns = 100000;
// The sample text a thread parses at a time, and the pieces a window of the
// file holds for each thread. Each piece's rows are blocks of their own until
// they are copied into the curves, and the system's giving back of a large
// block holds up every thread of the process: pieces of a few megabytes keep
// those few.
constexpr std::size_t kPieceBytes = 4u << 20;
constexpr std::size_t kPiecesPerThread = 2;

// A unit may be written in brackets or parentheses: "[M]", "(GAPI)".
CString BareUnit(std::string_view unit) {
    const bool enclosed = unit.size() >= 2 && ((unit.front() == '[' && unit.back() == ']') ||
                                               (unit.front() == '(' && unit.back() == ')'));
    if (enclosed) {
        unit = TrimBlanks(unit.substr(1, unit.size() - 2));
    }
    return CString(unit);
}

bool AnyNumber(const std::vector<std::string_view>& fields) {
    double ignored = 0;
    for (const std::string_view field : fields) {
        if (ReadFieldNumber(field, ignored) != FieldNumber::NotANumber) return true;
    }
    return false;
}

bool AllNumbers(const std::vector<std::string_view>& fields) {
    double ignored = 0;
    for (const std::string_view field : fields) {
        if (ReadFieldNumber(field, ignored) == FieldNumber::NotANumber) return false;
    }
    return true;
}

std::size_t PiecesPerWindow(const ImportThreads& threads) {
    return threads.Count() > 1 ? kPiecesPerThread * static_cast<std::size_t>(threads.Count()) : 1;
}

class ColumnTextParser {
public:
    ColumnTextParser(CFile& file, ImportThreads& threads, std::size_t pieceBytes)
        : m_threads(threads),
          m_pieceBytes(pieceBytes > 0 ? pieceBytes : kPieceBytes),
          m_windows(file, m_pieceBytes * PiecesPerWindow(threads)) {}

    ColumnTable Read() {
        std::optional<std::string_view> line;
        if (!(line = NextContentLine())) {
            throw ColumnTextError(LineNumber(), "The file ends without a line naming the columns.");
        }
        ReadNames(*line);
        if ((line = NextContentLine())) {
            const std::size_t count = m_splitter->Split(*line, m_fields, m_table.names.size());
            if (count == m_table.names.size() && !AnyNumber(m_fields)) {
                for (std::size_t i = 0; i < m_fields.size(); ++i) m_table.units[i] = BareUnit(m_fields[i]);
            } else {
                // The line is the first sample: the samples start with it.
                m_at = static_cast<std::size_t>(line->data() - m_window.data());
                --m_lineNumber;
            }
        }
        ReadSamples();
        m_table.lastLine = LineNumber();
        JoinDepths();
        return std::move(m_table);
    }

private:
    int LineNumber() const { return static_cast<int>(m_lineNumber); }

    // The next line of the windows, without its line end.
    std::optional<std::string_view> NextLine() {
        while (m_at == m_window.size()) {
            if (!m_windows.Next(m_window, Threads())) return std::nullopt;
            m_at = 0;
        }
        if (m_lineNumber == INT_MAX) throw ColumnTextError(LineNumber(), "The file has too many lines to import.");
        const char* end = m_window.data() + m_window.size();
        const char* lineEnd = LineEnd(m_window.data() + m_at, end);
        const std::string_view line(m_window.data() + m_at, static_cast<std::size_t>(lineEnd - m_window.data()) - m_at);
        m_at = static_cast<std::size_t>(AfterLineEnd(lineEnd, end) - m_window.data());
        ++m_lineNumber;
        return line;
    }

    // The next line that is neither blank nor a comment. It is not trimmed:
    // a trailing tab still ends an empty last field.
    std::optional<std::string_view> NextContentLine() {
        while (std::optional<std::string_view> line = NextLine()) {
            const std::string_view content = TrimBlanks(*line);
            if (content.empty() || content.front() == '#') continue;
            return line;
        }
        return std::nullopt;
    }

    void ReadNames(std::string_view line) {
        m_splitter = FieldSplitter::ForNameLine(line);
        const std::size_t count = m_splitter->Split(line, m_fields, kMaxColumns);
        if (count > static_cast<std::size_t>(kMaxColumns)) {
            Fail(FormatReason("The line names %zu columns, more than the %d that can be imported.", count,
                              kMaxColumns));
        }
        for (std::size_t i = 0; i < m_fields.size(); ++i) {
            if (m_fields[i].empty()) Fail(FormatReason("Column %zu has no name.", i + 1));
            m_table.names.emplace_back(m_fields[i]);
        }
        // Without this, a file that lacks its name line would load with its
        // first sample taken for the names and lost from the data.
        if (AllNumbers(m_fields)) {
            Fail(CString("The line that should name the columns holds only numbers; the name line is missing."));
        }
        m_table.units.resize(m_table.names.size());
    }

    ImportThreads* Threads() const { return m_threads.Count() > 1 ? &m_threads : nullptr; }

    // The rest of the window the header ended in, then every further window.
    void ReadSamples() {
        std::string_view text = m_window.substr(m_at);
        m_at = m_window.size();
        do {
            if (!text.empty()) ReadSampleText(text);
        } while (m_windows.Next(text, Threads()));
    }

    void ReadSampleText(std::string_view text) {
        std::vector<std::size_t> starts = {0};
        if (Threads() != nullptr) {
            const std::size_t pieces = (text.size() + m_pieceBytes - 1) / m_pieceBytes;
            for (std::size_t i = 1; i < pieces; ++i) {
                const std::size_t start = NextLineStart(text, std::max(starts.back(), i * text.size() / pieces));
                if (start < text.size() && start > starts.back()) starts.push_back(start);
            }
        }
        starts.push_back(text.size());
        std::vector<SamplePiece> pieces(starts.size() - 1);
        const auto read = [&](std::size_t i) {
            pieces[i] = ReadSampleLines(text.substr(starts[i], starts[i + 1] - starts[i]), *m_splitter, m_table.names);
        };
        if (pieces.size() == 1) {
            read(0);
        } else {
            m_threads.Run(pieces.size(), read);
        }
        for (SamplePiece& piece : pieces) Join(piece);
    }

    // Adds a piece's rows to the table, or raises what a reader on one thread
    // would raise at the first line of the piece that ends the import.
    void Join(SamplePiece& piece) {
        SampleRows& rows = piece.rows;
        rows.lineBefore = m_lineNumber;
        const std::size_t rowsLeft = static_cast<std::size_t>(INT_MAX) - m_numRows;
        if (rows.numRows > rowsLeft && rows.LineOf(rowsLeft) <= INT_MAX) {
            throw ColumnTextError(static_cast<int>(rows.LineOf(rowsLeft)),
                                  "The file has too many sample lines to import.");
        }
        if (m_lineNumber + piece.lines > INT_MAX) {
            throw ColumnTextError(INT_MAX, "The file has too many lines to import.");
        }
        if (piece.failure) {
            throw ColumnTextError(static_cast<int>(m_lineNumber + piece.failure->GetLine()),
                                  piece.failure->GetReason());
        }
        m_lineNumber += piece.lines;
        m_numRows += rows.numRows;
        if (rows.numRows > 0) m_table.pieces.push_back(std::move(rows));
    }

    void JoinDepths() {
        m_table.depths.reserve(m_numRows);
        for (SampleRows& rows : m_table.pieces) {
            m_table.depths.insert(m_table.depths.end(), rows.depths.get(), rows.depths.get() + rows.numRows);
            rows.depths.reset();
        }
    }

    [[noreturn]] void Fail(const CString& reason) const { throw ColumnTextError(LineNumber(), reason); }

    ImportThreads& m_threads;
    std::size_t m_pieceBytes;
    TextWindows m_windows;
    std::string_view m_window;
    std::size_t m_at = 0;
    long long m_lineNumber = 0;
    std::size_t m_numRows = 0;
    std::optional<FieldSplitter> m_splitter;
    // The fields of the current header line, at most one per column.
    std::vector<std::string_view> m_fields;
    ColumnTable m_table;
};

}  // namespace

ColumnTable ReadColumnText(CFile& file, ImportThreads& threads, std::size_t pieceBytes) {
    return ColumnTextParser(file, threads, pieceBytes).Read();
}
