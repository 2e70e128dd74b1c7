// The header load driver: follows the tilde sections of the cached header and
// turns item lines into well items and curves, then lets the subclass read
// the data block.
#include <wellport/readers/TavReaderLXS.h>
#include <wellport/petrix/TavCurveNames.h>

#include "external/ProjectServices.h"
#include "external/WellModel.h"
#include "petrix/CurveStorage.h"
#include "readers/DepthCurveName.h"
#include "readers/HeaderKind.h"
#include "readers/HeaderLineGrammar.h"
#include "readers/LoadProblem.h"
#include "readers/MemoryLine.h"
#include "readers/MemoryStream.h"
#include "readers/ParseNumber.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using wellport::detail::CurveStorage;
using wellport::detail::ParseNumber;
using wellport::detail::ParseNumberWithExponent;
using wellport::detail::ItemLineFields;
using wellport::detail::LogLoadProblem;
using wellport::detail::ProblemFacts;
using wellport::detail::SplitItemLine;
using wellport::detail::ReadNulFreeLineInPlace;
using wellport::detail::TakeItemFields;

namespace {

// A value that starts with a zero before another digit, such as the API
// number 05001095820000, is an identifier: read as a number it would lose its
// leading zeros.
bool IsIdentifierText(const CString& value) {
    return value.GetLength() >= 2 && value[0] == '0' && value[1] >= '0' && value[1] <= '9';
}

bool IsWellSection(char letter) { return letter == 'W' || letter == 'w'; }

// A curve line read before the depth range was set.
struct PendingCurve {
    CString mnemonic;
    CString unit;
    CString value;
    CString description;
    int index;
};

// Clears the reader's pointer to the header stream on every way out of Load.
class HeaderStreamScope {
public:
    HeaderStreamScope(std::istream*& slot, std::istream& stream) : m_slot(slot) { m_slot = &stream; }
    ~HeaderStreamScope() { m_slot = nullptr; }
    HeaderStreamScope(const HeaderStreamScope&) = delete;
    HeaderStreamScope& operator=(const HeaderStreamScope&) = delete;

private:
    std::istream*& m_slot;
};

// Gives the curves that a load made without an array, and that its data read
// handed none, their array of nulls on every way out of Load: a declined
// data read, a refused range, a handler that raises. Should memory run out
// here, such a curve makes its array when it is first asked for it.
class NullArraysAtEnd {
public:
    NullArraysAtEnd(TavPetrix& well, int firstNewCurve) : m_well(well), m_firstNewCurve(firstNewCurve) {}
    ~NullArraysAtEnd() {
        for (int position = m_firstNewCurve; position < m_well.GetNumCurves(); ++position) {
            try {
                CurveStorage::MakeNullsIfAwaiting(*m_well.GetCurveAt(position));
            } catch (const std::bad_alloc&) {
            }
        }
    }
    NullArraysAtEnd(const NullArraysAtEnd&) = delete;
    NullArraysAtEnd& operator=(const NullArraysAtEnd&) = delete;

private:
    TavPetrix& m_well;
    int m_firstNewCurve;
};

// Tags the items that one header line added (from the first one on) with the
// section they came from, so that a save writes them back there.
void TagItemSection(TavPetrix& well, int first, char section) {
    TavLXSParam::ItemSection tag = TavLXSParam::FiledByType;
    if (IsWellSection(section)) tag = TavLXSParam::WellSection;
    if (section == 'P' || section == 'p') tag = TavLXSParam::ParameterSection;
    for (int i = first; i < well.GetNumItems(); ++i) well.GetItemAt(i)->SetSection(tag);
}

bool IsOtherSection(char section) { return section == 'O' || section == 'o'; }

// The sections whose lines are items: version, well, curves, parameters.
bool IsItemSection(char section) {
    switch (section) {
        case 'V': case 'v': case 'W': case 'w': case 'C': case 'c': case 'P': case 'p': return true;
        default: return false;
    }
}

// Header lines that break the item grammar in one way, counted over a load
// and logged once, with the first of them.
struct StrayLines {
    int count = 0;
    std::string first;
    char section = ' ';

    void Count(std::string_view text, char inSection) {
        if (count++ > 0) return;
        // A short piece is enough to find the line; it ends on a whole character.
        std::size_t length = std::min<std::size_t>(text.size(), 60);
        while (length < text.size() && length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) {
            --length;
        }
        first.assign(text.substr(0, length));
        section = inSection;
    }
};

void LogStrayLines(const char* file, const StrayLines& withoutDot, const StrayLines& withoutColon) {
    if (withoutDot.count > 0) {
        LogLoadProblem(TavLoadEvent::HeaderLinesNotItems, file, ProblemFacts().Count(withoutDot.count),
                       "Header lines without a '.' are not items; %d skipped, the first in ~%c: \"%s\"",
                       withoutDot.count, withoutDot.section, withoutDot.first.c_str());
    }
    if (withoutColon.count > 0) {
        LogLoadProblem(TavLoadEvent::ItemLinesWithoutColon, file, ProblemFacts().Count(withoutColon.count),
                       "Header item lines without a ':' are read with the text after the unit as the value and no "
                       "description; %d such, the first for %s",
                       withoutColon.count, withoutColon.first.c_str());
    }
}

}  // namespace

void TavReaderLXS::Load(TavPetrix& well) {
    char section = ' ';
    int curveIndex = 1;
    const int firstNewCurve = well.GetNumCurves();
    const NullArraysAtEnd nullArraysAtEnd(well, firstNewCurve);
    m_curveNames.reset();
    ForgetRangeLines();
    SetupHeader();
    const HeaderKind kind = KindOfHeaderText(m_header ? m_header.get() : "");
    if (kind.IsVersion3()) {
        // LAS 3.0 sections and items mean other things; nothing of it is loaded.
        ReportFileProblem(TavLoadEvent::UnsupportedVersion, kVersion3NotSupported);
        m_header.reset();
    }
    // The version sets the field order of the well section even when the
    // version section comes after it.
    if (kind.IsVersion1()) m_version1 = 1;

    const char* header = m_header ? m_header.get() : "";
    MemoryInStream stream(header, header + std::strlen(header));
    HeaderStreamScope scope(m_headerStream, stream);

    // Curve lines read before the depth range is set wait for it, so that
    // every curve gets the sample count of the range whatever the section order.
    std::vector<PendingCurve> pendingCurves;
    const auto setRange = [&] {
        SetDepthRange(well);
        CLXSLine curveLine;
        for (PendingCurve& curve : pendingCurves) {
            curveLine.m_mnemonic = std::move(curve.mnemonic);
            curveLine.m_unit = std::move(curve.unit);
            curveLine.m_value = std::move(curve.value);
            curveLine.m_description = std::move(curve.description);
            AddCurve(well, curveLine, curve.index);
        }
        pendingCurves.clear();
    };

    std::string_view text;
    CLXSLine line;
    StrayLines withoutDot;
    StrayLines withoutColon;
    // The ~O section is free text, kept line by line, comments included.
    std::string otherSection;
    // The header is in memory, up to its first NUL: each line is found in
    // place and read there.
    while (ReadNulFreeLineInPlace(stream, stream.Bytes(), text)) {
        if (IsOtherSection(section) && !text.empty() && text[0] != '~') {
            otherSection.append(text).push_back('\n');
            continue;
        }
        if (text.size() < 2 || text[0] == '#') continue;
        if (text[0] == '~') {
            // The range is set once, when the well section gives way to
            // another; consecutive well sections count as one, in any case.
            if (IsWellSection(section) && !IsWellSection(text[1]) && !m_rangeSet) setRange();
            section = text[1];
            continue;
        }
        const ItemLineFields fields = SplitItemLine(text);
        if (IsItemSection(section)) {
            // A separator such as a row of dashes names nothing: it must not
            // become an item, nor a curve that would shift the later columns.
            if (!fields.hasDot) {
                withoutDot.Count(text, section);
                continue;
            }
            if (!fields.hasColon) withoutColon.Count(fields.mnemonic, section);
        }
        TakeItemFields(line, fields);
        const int firstNewItem = well.GetNumItems();
        switch (section) {
            case 'V':
            case 'v':
                GatherVersionInfo(line);
                well.AddVersionItem(new TavLXSParam(line.m_mnemonic, line.m_unit, line.m_value, line.m_description));
                break;
            case 'W':
            case 'w': SetWellData(well, line); break;
            case 'C':
            case 'c':
                if (m_rangeSet) {
                    AddCurve(well, line, curveIndex);
                } else {
                    pendingCurves.push_back({line.m_mnemonic, line.m_unit, line.m_value, line.m_description, curveIndex});
                }
                ++curveIndex;
                break;
            case 'P':
            case 'p': AddFloatParameter(well, line); break;
            default: break;
        }
        TagItemSection(well, firstNewItem, section);
    }
    if (!otherSection.empty()) well.SetOtherSection(otherSection.c_str());
    LogStrayLines(m_file.GetFileName(), withoutDot, withoutColon);

    // A header whose well section comes last, or is missing, has its range set
    // (or reported missing) at its end.
    if (m_header && !m_rangeSet) setRange();
    if (m_headerOnly) return;

    CheckSizeOfFile(curveIndex - 1);
    TakeIndexFromData(well, firstNewCurve);
    for (int position = 0; position < well.GetNumCurves(); ++position) {
        ReadIntoCRawCurve(*well.GetCurveAt(position));
    }
}

// The version was taken from the survey of the whole header before its lines
// were read (Load). The WRAP flag is read in any case: files write Wrap, yes.
void TavReaderLXS::GatherVersionInfo(CLXSLine& line) {
    if (line.m_mnemonic.CompareNoCase("WRAP") == 0 && line.m_value.CompareNoCase("YES") == 0) m_wrapped = 1;
}

void TavReaderLXS::SetWellData(TavPetrix& well, CLXSLine& line) {
    if (TakeRangeLine(line)) return;
    double value = 0;
    if (line.m_mnemonic.CompareNoCase("NULL") == 0) {
        // Named as the writer names it, so that a save writes it once.
        line.m_mnemonic = "NULL";
        if (ParseNumberWithExponent(&value, line.m_value)) {
            well.AddParameter(new TavLXSParam(line.m_mnemonic, line.m_unit, value, line.m_description));
        } else {
            AddWellTextItem(well, line);
        }
        well.SetNull(static_cast<float>(value));
        return;
    }
    if (!IsIdentifierText(line.m_value) && ParseNumber(&value, line.m_value)) {
        AddFloatParameter(well, line);
    } else {
        AddWellTextItem(well, line);
    }
}

void TavReaderLXS::AddWellTextItem(TavPetrix& well, CLXSLine& line) {
    // A version 1 well section writes the description before the ':' and the
    // data after it; its other sections keep the usual order.
    if (m_version1) std::swap(line.m_value, line.m_description);
    AddStringParameter(well, line);
}

void TavReaderLXS::AddStringParameter(TavPetrix& well, CLXSLine& line) {
    well.AddParameter(new TavLXSParam(line.m_mnemonic, line.m_unit, line.m_value, line.m_description));
}

double TavReaderLXS::AddFloatParameter(TavPetrix& well, CLXSLine& line) {
    double value = 0;
    if (!ParseNumber(&value, line.m_value)) {
        AddStringParameter(well, line);
        return TavPetrix::kNullValue;
    }
    well.AddParameter(new TavLXSParam(line.m_mnemonic, line.m_unit, value, line.m_description));
    return value;
}

void TavReaderLXS::AddCurve(TavPetrix& well, CLXSLine& line, int index) {
    // A first curve line without a name (".M : depth") is the index all the
    // same; it takes the name DEPT, under which a save writes it once.
    if (index == 1 && line.m_mnemonic.IsEmpty()) line.m_mnemonic = "DEPT";
    // A curve named like one the well holds is numbered: GR, GR_1, GR_2, ...
    // Every name given here joins the well at once, so a name the well does
    // not hold is its own.
    if (well.GetCurve(line.m_mnemonic) != nullptr) {
        if (!m_curveNames || &m_curveNames->Well() != &well) m_curveNames = std::make_unique<TavCurveNames>(well);
        line.m_mnemonic = m_curveNames->Unique(line.m_mnemonic);
    }

    if (IsDepthCurveName(line.m_mnemonic)) {
        const char first = line.m_unit.IsEmpty()
                               ? '\0'
                               : static_cast<char>(std::toupper(static_cast<unsigned char>(line.m_unit[0])));
        if (first == 'F' || first == 'M') {
            if (line.m_unit.CompareNoCase(m_depthUnit) != 0) {
                for (const char* mnemonic : {"STRT", "STOP", "STEP"}) {
                    if (TavLXSParam* item = well.GetParam(mnemonic)) item->SetUnit(line.m_unit);
                }
            }
        } else {
            line.m_unit = m_depthUnit;
        }
    }

    // A header-only load's curves hold no samples: each is made with its
    // empty array at once, as no data read will hand it one.
    const bool awaitsData = m_curvesTakeDataBuffers && !m_headerOnly;
    const int numSamples = m_headerOnly ? 0 : m_numSamples;
    well.AddCurve(awaitsData ? CurveStorage::MakeAwaitingSamples(&well, numSamples, index, line.m_mnemonic,
                                                                 line.m_unit, line.m_value, line.m_description)
                             : new TavLXSCurve(&well, numSamples, index, line.m_mnemonic, line.m_unit, line.m_value,
                                               line.m_description));
    // The first curve line is the index, whatever its name.
    if (index == 1) well.SetIndexCurve(line.m_mnemonic);
}
