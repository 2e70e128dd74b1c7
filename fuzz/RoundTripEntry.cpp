// Fuzz entry point for the round trip: the input is loaded as a LAS file (or
// as an LBS file when its "~B" comes before any "~A"), saved in the same
// format (LAS with classic numbers and again with exact ones) and loaded
// again. The second well must hold what the first one did, to the precision
// that the written text keeps: four decimals for classic numbers, every
// float as it was for exact ones, the range as "%.4f" text, depths read back
// as 32-bit floats. Inputs whose range that precision cannot carry are loaded
// and saved but not compared.
#include "fuzz/FuzzEntries.h"
#include "fuzz/FuzzSupport.h"

#include <wellport/las/TavReaderLAS.h>
#include <wellport/lbs/TavReaderLBS.h>
#include <wellport/petrix/TavPetrix.h>
#include <wellport/platform/CException.h>
#include <wellport/platform/MessageBox.h>

#include "readers/ParseNumber.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <strings.h>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

using wellport::detail::ParseNumber;

namespace wpfuzz {
namespace {

constexpr long long kMostValuesCarried = 1 << 16;

bool IsLbs(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::size_t lbs = text.find("~B");
    return lbs != std::string_view::npos && lbs < text.find("~A");
}

template <typename Reader>
void Load(const char* path, TavPetrix& well) {
    Reader reader;
    reader.Open(path, CFile::modeRead);
    reader.Load(well);
}

template <typename Reader>
void Save(const char* path, TavPetrix& well, bool exact) {
    Reader reader;
    reader.SetExactNumbers(exact ? 1 : 0);
    reader.Open(path, CFile::modeCreate | CFile::modeWrite);
    reader.Save(well);
}

// Answers every question Yes while it lives, so that the second load takes
// all that the saved file holds.
class AnswerYes {
public:
    AnswerYes() : m_previous(AfxSetMessageBoxHandler([](const char*, const char*, unsigned int type) {
                      return (type & MB_TYPEMASK) == MB_YESNO ? IDYES : IDOK;
                  })) {}
    ~AnswerYes() { AfxSetMessageBoxHandler(m_previous); }
    AnswerYes(const AnswerYes&) = delete;
    AnswerYes& operator=(const AnswerYes&) = delete;

private:
    MessageBoxHandler m_previous;
};

bool IsDepthName(const char* mnemonic) {
    return strcasecmp(mnemonic, "DEPT") == 0 || strcasecmp(mnemonic, "DEPTH") == 0;
}

// A number that its "%.4f" text gives back.
bool KeptByFourDecimals(double value) {
    if (!std::isfinite(value) || std::fabs(value) > 1e12) return false;
    char text[64];
    std::snprintf(text, sizeof text, "%.4f", value);
    return std::fabs(std::strtod(text, nullptr) - value) <= 1e-9 * std::max(1.0, std::fabs(value));
}

bool HasWhiteSpace(const char* text) {
    for (const char* c = text; *c != '\0'; ++c) {
        if (CString::IsWhiteSpace(*c)) return true;
    }
    return false;
}

// The range survives its text, and every written depth, read back as a
// float, still falls on its own slot.
bool RangeCarried(const TavPetrix& well, bool lbs) {
    const double start = well.GetStart();
    const double stop = well.GetStop();
    const double step = well.GetStep();
    if (well.GetNumSamples() <= 0 || !KeptByFourDecimals(start) || !KeptByFourDecimals(stop) ||
        !KeptByFourDecimals(step) || step < 0.001 || HasWhiteSpace(well.GetDepthUnit())) {
        return false;
    }
    if (lbs) return true;
    const double depthError = std::max(std::fabs(start), std::fabs(stop)) / 8388608.0 + 1e-4;
    return depthError < step / 8;
}

// Written texts carry no line breaks: the writer turns them into spaces.
std::string Written(const char* text) {
    std::string written(text);
    for (char& c : written) {
        if (c == '\r' || c == '\n') c = ' ';
    }
    return written;
}

// A unit ends at the first blank when it is read back.
std::string WrittenUnit(const char* unit) {
    const std::string written = Written(unit);
    return written.substr(0, written.find(' '));
}

bool Close(double expected, double got) {
    return std::fabs(expected - got) <= 1e-4 + 1e-6 * std::fabs(expected);
}

// The saved curves are the well's curves other than its index, after the
// index curve that the writer writes first: the well's index curve when it
// names one, else the curves named DEPT or DEPTH.
std::vector<const TavLXSCurve*> SavedCurves(const TavPetrix& well) {
    const TavLXSCurve* index = well.GetIndexCurve();
    std::vector<const TavLXSCurve*> curves;
    for (int i = 0; i < well.GetNumCurves(); ++i) {
        const TavLXSCurve* curve = well.GetCurveAt(i);
        if (index != nullptr ? curve != index : !IsDepthName(curve->GetMnem())) curves.push_back(curve);
    }
    return curves;
}

// The name under which the index is written: the index curve's own, else DEPT.
std::string WrittenIndexName(const TavPetrix& well) {
    const TavLXSCurve* index = well.GetIndexCurve();
    return index != nullptr ? Written(index->GetMnem()) : std::string("DEPT");
}

// How a save writes the values: LBS or LAS, wrapped or not, exact numbers
// or classic ones.
struct Writing {
    bool lbs;
    bool wrapped;
    bool exact;
};

// What a save writes for a loaded value: a gap (the -999.25 that marks a
// sample no file filled) as the well's null where that differs; in text also
// a NaN or an infinity, and with classic numbers in the unwrapped layout a
// value beyond +-1e20. Exact numbers write every other value as it is, in
// the text that reads back as the same float.
float WrittenValue(float value, float null, const Writing& writing) {
    const float gap = TavPetrix::kNullValue;
    const float writtenNull = std::isfinite(null) ? null : gap;
    if (writing.lbs) return value == gap && std::isfinite(null) ? null : value;
    if (!std::isfinite(value) || value == gap) return writtenNull;
    if (!writing.wrapped && !writing.exact && std::fabs(value) > 1e20) return writtenNull;
    return value;
}

void CheckSamples(const std::vector<const TavLXSCurve*>& first, float null, const TavPetrix& second,
                  const Writing& writing) {
    const int n = second.GetNumSamples();
    for (int i = 0; i < n; ++i) {
        for (std::size_t c = 0; c < first.size(); ++c) {
            const TavLXSCurve& before = *first[c];
            const float got = second.GetCurveAt(static_cast<int>(c) + 1)->GetDataPointer()[i];
            const float value = i < before.GetNumSamples() ? before.GetDataPointer()[i] : TavPetrix::kNullValue;
            const float expected = WrittenValue(value, null, writing);
            if (writing.lbs) {
                Require(std::memcmp(&expected, &got, sizeof expected) == 0, "round trip: an LBS sample changed");
            } else if (writing.exact) {
                Require(expected == got, "round trip: an exact LAS sample changed");
            } else {
                Require(Close(expected, got), "round trip: a LAS sample changed");
            }
        }
    }
}

bool IsRangeName(const char* mnemonic) {
    for (const char* name : {"STRT", "STOP", "STEP", "NULL"}) {
        if (std::strcmp(mnemonic, name) == 0) return true;
    }
    return false;
}

// A colon with a blank or tab before it ends a value wherever it stands, so
// a description holding one cannot follow a value that is not empty.
bool DescriptionEndsAValue(const char* description) {
    for (const char* colon = std::strchr(description, ':'); colon != nullptr; colon = std::strchr(colon + 1, ':')) {
        if (colon > description && (colon[-1] == ' ' || colon[-1] == '\t')) return true;
    }
    return false;
}

// An item whose texts come back as they stand: no line break inside, a
// value that neither holds a ':' nor, for a text item, reads as a number,
// and no description that the line grammar would split before a value.
bool ItemCarried(const TavLXSParam& item) {
    CString value;
    item.GetValue(value);
    if (IsRangeName(item.GetMnem())) return false;
    for (const char* text : {item.GetMnem(), item.GetUnit(), value.GetString(), item.GetDesc()}) {
        if (std::strpbrk(text, "\r\n") != nullptr) return false;
    }
    if (!value.IsEmpty() && DescriptionEndsAValue(item.GetDesc())) return false;
    if (item.GetType() == TavLXSParam::NumericParam) return std::isfinite(item.GetValue());
    double number = 0;
    return std::strchr(value, ':') == nullptr && !ParseNumber(&number, value);
}

bool SameItem(const TavLXSParam& before, const TavLXSParam& after) {
    if (std::strcmp(before.GetMnem(), after.GetMnem()) != 0 || std::strcmp(before.GetUnit(), after.GetUnit()) != 0 ||
        std::strcmp(before.GetDesc(), after.GetDesc()) != 0 || before.GetType() != after.GetType()) {
        return false;
    }
    if (before.GetType() == TavLXSParam::NumericParam) return Close(before.GetValue(), after.GetValue());
    CString a;
    CString b;
    before.GetValue(a);
    after.GetValue(b);
    return a == b;
}

// Every item that its texts carry is found again, in the same order within
// its section (a save writes each section's items together, so items of
// sections that a file repeats or interleaves come back grouped); the second
// well may hold more (the range items, the LOC and DATE defaults).
void CheckItems(const std::vector<const TavLXSParam*>& first, const std::vector<const TavLXSParam*>& second) {
    for (const bool wellSection : {true, false}) {
        std::size_t at = 0;
        for (const TavLXSParam* item : first) {
            if (item->IsWrittenInWellSection() != wellSection || !ItemCarried(*item)) continue;
            while (at < second.size() &&
                   (second[at]->IsWrittenInWellSection() != wellSection || !SameItem(*item, *second[at]))) {
                ++at;
            }
            Require(at < second.size(), "round trip: a header item was lost or changed");
            ++at;
        }
    }
}

std::vector<const TavLXSParam*> InfoItems(const TavPetrix& well) {
    std::vector<const TavLXSParam*> items;
    for (int i = 0; i < well.GetNumInfo(); ++i) items.push_back(well.GetInfoAt(i));
    return items;
}

std::vector<const TavLXSParam*> Parameters(const TavPetrix& well) {
    std::vector<const TavLXSParam*> items;
    for (int i = 0; i < well.GetNumParams(); ++i) items.push_back(well.GetParamAt(i));
    return items;
}

void CheckSameWell(const TavPetrix& first, const TavPetrix& second, const Writing& writing) {
    Require(second.GetNumSamples() == first.GetNumSamples(), "round trip: the sample count changed");
    Require(std::fabs(second.GetStart() - first.GetStart()) <= 1e-6, "round trip: the start changed");
    Require(std::fabs(second.GetStop() - first.GetStop()) <= 1e-6, "round trip: the stop changed");
    Require(std::fabs(second.GetStep() - first.GetStep()) <= 1e-9, "round trip: the step changed");
    if (std::isfinite(first.GetNull())) {
        Require(Close(first.GetNull(), second.GetNull()), "round trip: the null value changed");
    }

    const std::vector<const TavLXSCurve*> saved = SavedCurves(first);
    Require(second.GetNumCurves() == static_cast<int>(saved.size()) + 1, "round trip: curves lost or added");
    Require(WrittenIndexName(first) == second.GetCurveAt(0)->GetMnem(), "round trip: the index curve is not first");
    for (std::size_t c = 0; c < saved.size(); ++c) {
        const TavLXSCurve& before = *saved[c];
        const TavLXSCurve& after = *second.GetCurveAt(static_cast<int>(c) + 1);
        Require(Written(before.GetMnem()) == after.GetMnem(), "round trip: a curve's name changed");
        Require(WrittenUnit(before.GetUnit()) == after.GetUnit(), "round trip: a curve's unit changed");
        // A line break in the unit is written as a blank, which ends the
        // unit there and moves its rest in front of the description.
        const bool unitCarried = Written(before.GetUnit()) == WrittenUnit(before.GetUnit());
        Require(!unitCarried || Written(before.GetDesc()) == after.GetDesc(),
                "round trip: a curve's description changed");
        Require(after.GetIndex() == static_cast<int>(c) + 2, "round trip: a curve's index changed");
        Require(after.GetNumSamples() == second.GetNumSamples(), "round trip: a curve's length changed");
    }
    CheckSamples(saved, first.GetNull(), second, writing);
    CheckItems(InfoItems(first), InfoItems(second));
    CheckItems(Parameters(first), Parameters(second));
}

template <typename Reader>
void RoundTrip(const char* input, MemoryFile& output, std::size_t size, bool lbs, bool exact) {
    TavPetrix first;
    try {
        Load<Reader>(input, first);
    } catch (const CUserException&) {
        return;  // a declined load keeps no data to carry
    }
    CheckWellAfterLoad(first, size);
    // A short header can declare a long range; the loads fuzz those, and
    // here they would only make every run slow.
    if (static_cast<long long>(first.GetNumSamples()) * first.GetNumCurves() > kMostValuesCarried) return;
    Save<Reader>(output.Path(), first, exact);

    const bool comparable = RangeCarried(first, lbs);
    const std::string saved = output.Contents();
    const bool wrapped = saved.find("WRAP. YES:") != std::string::npos;
    TavPetrix second;
    AnswerYes yes;
    try {
        Load<Reader>(output.Path(), second);
    } catch (const CUserException&) {
        Require(!comparable, "round trip: the saved file does not load");
        return;
    }
    if (comparable) CheckSameWell(first, second, Writing{lbs, wrapped, exact});
}

}  // namespace

int FuzzRoundTrip(const std::uint8_t* data, std::size_t size) {
    static MemoryFile input;
    static MemoryFile output;
    input.Assign(data, size);
    InputAnswers answers(data, size);
    try {
        if (IsLbs(data, size)) {
            RoundTrip<TavReaderLBS>(input.Path(), output, size, true, false);
        } else {
            // With classic numbers and with exact ones.
            RoundTrip<TavReaderLAS>(input.Path(), output, size, false, false);
            RoundTrip<TavReaderLAS>(input.Path(), output, size, false, true);
        }
    } catch (const CFileException&) {
        Fail("round trip: a file operation failed on a file in memory");
    }
    return 0;
}

}  // namespace wpfuzz
