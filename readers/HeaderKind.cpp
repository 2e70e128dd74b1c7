// The kind of a file or header text: a survey of its section lines and of the
// version item, which refuses LAS 3.0 files and files with no header sections
// before anything is loaded.
#include "readers/HeaderKind.h"

#include <wellport/readers/TavReaderLXS.h>

#include "readers/MemoryLine.h"
#include "readers/HeaderLineGrammar.h"
#include "readers/LoadProblem.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

using wellport::detail::ItemLineFields;
using wellport::detail::SplitItemLine;
using wellport::detail::LogLoadProblem;
using wellport::detail::NextLineInPlace;

namespace {

// Only the start of a line tells its section or its version; longer lines of
// a file that is not text are cut to this, so the survey takes little memory.
constexpr std::size_t kKeptLineStart = 256;
constexpr std::size_t kPieceBytes = 64 * 1024;

bool IsHeaderSection(char letter) {
    switch (letter) {
        case 'V':
        case 'v':
        case 'W':
        case 'w':
        case 'C':
        case 'c': return true;
        default: return false;
    }
}

std::string_view TrimmedLine(std::string_view line) {
    while (!line.empty() && CString::IsWhiteSpace(line.front())) line.remove_prefix(1);
    while (!line.empty() && CString::IsWhiteSpace(line.back())) line.remove_suffix(1);
    return line;
}

}  // namespace

void HeaderKind::TakeLine(std::string_view line) {
    if (line.size() < 2 || line[0] == '#') return;
    if (line[0] == '~') {
        m_section = line[1];
        if (IsHeaderSection(m_section)) m_headerSection = true;
        return;
    }
    if (m_section != 'V' && m_section != 'v') return;
    // The version item as the header load reads it: the value, or the unit
    // when the version follows the dot directly.
    const ItemLineFields fields = SplitItemLine(line);
    if (CString(fields.mnemonic).CompareNoCase("VERS") != 0) return;
    const CString version(fields.value.empty() ? fields.unit : fields.value);
    if (version.Left(2) == "1.") m_version1 = true;
    if (version == "3" || version.Left(2) == "3.") m_version3 = true;
}

HeaderKind KindOfHeaderText(const char* header) {
    HeaderKind kind;
    std::string_view text(header);
    std::string_view line;
    while (NextLineInPlace(text, line)) kind.TakeLine(line);
    return kind;
}

HeaderKind KindOfFile(CFile& file) {
    HeaderKind kind;
    std::string line;
    std::vector<char> piece(kPieceBytes);
    ULONGLONG left = file.GetLength();
    file.SeekToBegin();
    while (left > 0 && !kind.IsVersion3()) {
        const UINT wanted = static_cast<UINT>(std::min<ULONGLONG>(left, piece.size()));
        const UINT got = file.Read(piece.data(), wanted);
        if (got == 0) break;
        left -= got;
        for (UINT i = 0; i < got; ++i) {
            const char c = piece[i];
            if (c == '\n' || c == '\r') {
                kind.TakeLine(TrimmedLine(line));
                line.clear();
            } else if (line.size() < kKeptLineStart) {
                line += c;
            }
        }
    }
    kind.TakeLine(TrimmedLine(line));
    return kind;
}

int TavReaderLXS::TakeHeaderWithoutData(unsigned long& headerLength, unsigned long& dataStart) {
    if (m_endOfHeader != "~A") return 0;
    const HeaderKind kind = m_decodedText ? KindOfHeaderText(m_decodedText->c_str()) : KindOfFile(m_file);
    if (kind.IsVersion3() || !kind.HasHeaderSection()) return 0;
    const ULONGLONG length = m_decodedText ? m_decodedText->size() : m_file.GetLength();
    headerLength = static_cast<unsigned long>(length);
    dataStart = headerLength;
    m_noDataSection = 1;
    LogLoadProblem(TavLoadEvent::NoDataSection, m_file.GetFileName(), {},
                   "The file has no ~A section: its header is loaded, with no samples.");
    return 1;
}

void TavReaderLXS::ReportMissingEndOfHeader() {
    // A UTF-16 file is judged by its decoded text.
    const HeaderKind kind = m_decodedText ? KindOfHeaderText(m_decodedText->c_str()) : KindOfFile(m_file);
    if (kind.IsVersion3()) {
        ReportFileProblem(TavLoadEvent::UnsupportedVersion, kVersion3NotSupported);
    } else if (!kind.HasHeaderSection()) {
        const char* family = m_endOfHeader == "~B" ? "an LBS" : "a LAS";
        ReportFileProblem(TavLoadEvent::NotThisKindOfFile, m_file.GetFileName() + " is not " + family + " file: no ~V, ~W, ~C or " + m_endOfHeader +
                    " section");
    } else {
        ReportFileProblem(TavLoadEvent::NoEndOfHeader, "Couldn't find a '" + m_endOfHeader + "' section.");
    }
}
