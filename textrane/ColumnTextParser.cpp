// ReadColumnText: the name line, the optional units line and the sample lines.
#include "textrane/ColumnTextParser.h"
#include "textrane/ColumnTextError.h"
#include "textrane/FieldNumber.h"
#include "textrane/FieldSplitter.h"
#include "textrane/LineReader.h"

#include <wellport/petrix/TavPetrix.h>

#include <algorithm>
#include <climits>
#include <cstdarg>
#include <optional>
#include <string>
#include <string_view>

namespace {

// Each column becomes a curve of the well, whose bookkeeping costs far more
// than the few bytes of a column's name in the file; beyond this many columns
// a small hostile file could claim a great deal of memory. It is far above
// what logs and spreadsheets carry.
constexpr int kMaxColumns = 100000;

// How much of a field or name a message quotes, so that a huge one cannot swamp the log.
constexpr std::size_t kQuotedLength = 40;

int QuotedLength(std::size_t length) { return static_cast<int>(std::min(length, kQuotedLength)); }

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

class ColumnTextParser {
public:
    explicit ColumnTextParser(CFile& file) : m_lines(file) {}

    ColumnTable Read() {
        std::optional<std::string_view> line;
        if (!(line = NextContentLine())) {
            throw ColumnTextError(m_lines.GetLineNumber(), "The file ends without a line naming the columns.");
        }
        ReadNames(*line);
        if ((line = NextContentLine())) {
            SplitLine(*line);
            if (m_numFields == m_table.names.size() && !AnyNumber(m_fields)) {
                for (std::size_t i = 0; i < m_fields.size(); ++i) m_table.units[i] = BareUnit(m_fields[i]);
                if ((line = NextContentLine())) SplitLine(*line);
            }
        }
        while (line) {
            ReadSample();
            if ((line = NextContentLine())) SplitLine(*line);
        }
        m_table.lastLine = m_lines.GetLineNumber();
        return std::move(m_table);
    }

private:
    // The next line that is neither blank nor a comment. It is not trimmed:
    // a trailing tab still ends an empty last field.
    std::optional<std::string_view> NextContentLine() {
        while (m_lines.ReadLine(m_text)) {
            const std::string_view line = m_text;
            const std::string_view content = TrimBlanks(line);
            if (content.empty() || content.front() == '#') continue;
            return line;
        }
        return std::nullopt;
    }

    void SplitLine(std::string_view line) { m_numFields = m_splitter->Split(line, m_fields, m_table.names.size()); }

    void ReadNames(std::string_view line) {
        m_splitter = FieldSplitter::ForNameLine(line);
        m_numFields = m_splitter->Split(line, m_fields, kMaxColumns);
        if (m_numFields > static_cast<std::size_t>(kMaxColumns)) {
            Fail(Format("The line names %zu columns, more than the %d that can be imported.", m_numFields,
                        kMaxColumns));
        }
        for (std::size_t i = 0; i < m_fields.size(); ++i) {
            if (m_fields[i].empty()) Fail(Format("Column %zu has no name.", i + 1));
            m_table.names.emplace_back(m_fields[i]);
        }
        // Without this, a file that lacks its name line would load with its
        // first sample taken for the names and lost from the data.
        if (AllNumbers(m_fields)) {
            Fail(CString("The line that should name the columns holds only numbers; the name line is missing."));
        }
        m_table.units.resize(m_table.names.size());
    }

    void ReadSample() {
        const std::size_t columns = m_table.names.size();
        if (m_numFields != columns) {
            Fail(Format("The line has %zu fields where the column names give %zu.", m_numFields, columns));
        }
        if (m_table.depths.size() == static_cast<std::size_t>(INT_MAX)) {
            Fail(CString("The file has too many sample lines to import."));
        }
        for (std::size_t column = 0; column < columns; ++column) {
            const std::string_view field = m_fields[column];
            double value = TavPetrix::kNullValue;
            if (!field.empty()) {
                const FieldNumber result = ReadFieldNumber(field, value);
                if (result != FieldNumber::Number) {
                    const CString& name = m_table.names[column];
                    Fail(Format("Field %zu (%.*s), \"%.*s\", is %s.", column + 1, QuotedLength(static_cast<std::size_t>(name.GetLength())),
                                name.GetString(), QuotedLength(field.size()), field.data(),
                                result == FieldNumber::OutOfRange ? "outside the range of a 32-bit float"
                                                                  : "not a number"));
                }
            }
            if (column == 0) {
                if (value == TavPetrix::kNullValue) {
                    Fail(CString("The depth is missing (the field is empty or -999.25)."));
                }
                m_table.depths.push_back(value);
                m_table.rowLines.push_back(m_lines.GetLineNumber());
            }
            m_table.values.push_back(static_cast<float>(value));
        }
    }

    [[noreturn]] void Fail(const CString& reason) const { throw ColumnTextError(m_lines.GetLineNumber(), reason); }

    static CString Format(const char* format, ...) __attribute__((format(printf, 1, 2))) {
        CString text;
        va_list args;
        va_start(args, format);
        text.FormatV(format, args);
        va_end(args);
        return text;
    }

    LineReader m_lines;
    std::string m_text;
    std::optional<FieldSplitter> m_splitter;
    // The fields of the current line, at most one per column, and how many it has.
    std::vector<std::string_view> m_fields;
    std::size_t m_numFields = 0;
    ColumnTable m_table;
};

}  // namespace

ColumnTable ReadColumnText(CFile& file) { return ColumnTextParser(file).Read(); }
