// Depth range resolution: a rising, step-aligned range with a unit and a
// sample count, handed to the well with its STRT, STOP and STEP items.
#include <wellport/readers/TavReaderLXS.h>
#include <wellport/petrix/TavDepthUnitGuess.h>
#include <wellport/readers/NumericHelpers.h>

#include "external/ProjectServices.h"
#include "external/WellModel.h"
#include "readers/FixedNumber.h"
#include "readers/LoadProblem.h"
#include "readers/MemoryLine.h"
#include "readers/ParseNumber.h"
#include "readers/QuotedWord.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>

using wellport::detail::ParseNumber;
using wellport::detail::ParseNumberWithExponent;
using wellport::detail::AppendFixed;
using wellport::detail::ReadLineInPlace;
using wellport::kTolerance;
using wellport::detail::LogLoadProblem;

namespace {

// Room for the floats of a range that is much longer than the data in the
// file: logs often declare a range and carry only part of it (a sparse log of
// a few kilobytes may declare tens of thousands of feet). The room grows with
// the file, so that a small hostile header cannot make a load take more than
// a few megabytes.
constexpr double kMebibyte = 1024.0 * 1024;
constexpr double kRangeAllowanceBaseBytes = 4 * kMebibyte;
constexpr double kRangeAllowancePerFileByte = 1024.0;
constexpr double kRangeAllowanceMaxBytes = 256 * kMebibyte;

double RangeAllowanceBytes(unsigned long fileSize) {
    return std::min(kRangeAllowanceMaxBytes,
                    kRangeAllowanceBaseBytes + kRangeAllowancePerFileByte * static_cast<double>(fileSize));
}

// A memory size for a message, in whole KiB or MiB rounded up.
std::string MemoryText(double bytes) {
    const bool large = bytes >= kMebibyte;
    const double units = std::ceil(bytes / (large ? kMebibyte : 1024.0));
    return std::to_string(static_cast<long long>(std::min(units, 1e15))) + (large ? " MiB" : " KiB");
}

// Counts the item lines of the header's curve sections with the same line
// reader the load uses, so that the memory its curves will need is known up
// front and agrees with what the load will create.
int CountCurveLines(const char* header) {
    MemoryInStream stream(header, header + std::strlen(header));
    MemoryStreamBuf& bytes = stream.Bytes();
    int count = 0;
    char section = ' ';
    std::string_view line;
    while (ReadLineInPlace(stream, bytes, line)) {
        if (line.size() < 2 || line[0] == '#') continue;
        if (line[0] == '~') {
            section = line[1];
        } else if (section == 'C' || section == 'c') {
            ++count;
        }
    }
    return count;
}

// The range lines of the well section, in the order of the range members.
constexpr const char* kRangeMnemonics[] = {"STRT", "STOP", "STEP"};
constexpr int kRangeLines = 3;

int RangeLineOf(const CString& mnemonic) {
    // Every range mnemonic has four characters.
    if (mnemonic.GetLength() != 4) return -1;
    for (int item = 0; item < kRangeLines; ++item) {
        if (mnemonic.CompareNoCase(kRangeMnemonics[item]) == 0) return item;
    }
    return -1;
}

bool IsUsableDepth(double depth) { return std::isfinite(depth) && !IsNullValue(depth); }

}  // namespace

int TavReaderLXS::TakeRangeLine(const CLXSLine& line) {
    const int item = RangeLineOf(line.m_mnemonic);
    if (item < 0) return 0;
    if (m_rangeSet) {
        // The samples are placed by the range already set; a second value
        // would move them.
        LogLoadProblem(TavLoadEvent::RangeItemRepeated, m_file.GetFileName(), {},
                       "The header gives %s again, in a well section after the depth range was set; its value "
                       "\"%s\" is not used.",
                       kRangeMnemonics[item], QuotedWord(line.m_value.GetString()).GetString());
        return 1;
    }
    double* const members[kRangeLines] = {&m_start, &m_stop, &m_step};
    ParseNumberWithExponent(members[item], line.m_value);
    m_rangeText[item] = line.m_value;
    m_rangeDescription[item] = line.m_description;
    m_rangeGiven[item] = 1;
    if (m_depthUnit.IsEmpty()) m_depthUnit = line.m_unit;
    return 1;
}

void TavReaderLXS::ForgetRangeLines() {
    for (int item = 0; item < kRangeLines; ++item) {
        m_rangeText[item].Empty();
        m_rangeDescription[item].Empty();
        m_rangeGiven[item] = 0;
    }
    m_start = TavPetrix::kNullValue;
    m_stop = TavPetrix::kNullValue;
    m_step = TavPetrix::kNullValue;
    m_rangeSet = 0;
}

int TavReaderLXS::ReportUnusableRangeLines(int depthsFromData) {
    const double values[kRangeLines] = {m_start, m_stop, m_step};
    const char* consequence = depthsFromData ? "the samples take their depths from the data section."
                                             : "without it the samples have no depths, so no data are loaded.";
    int unusable = 0;
    for (int item = 0; item < kRangeLines; ++item) {
        const char* mnemonic = kRangeMnemonics[item];
        const CString& text = m_rangeText[item];
        if (!m_rangeGiven[item]) {
            LogLoadProblem(TavLoadEvent::RangeItemUnusable, m_file.GetFileName(), {},
                           "The well section has no %s item; %s", mnemonic, consequence);
        } else if (!IsNullValue(values[item])) {
            continue;
        } else if (double read = 0; ParseNumberWithExponent(&read, text)) {
            LogLoadProblem(TavLoadEvent::RangeItemUnusable, m_file.GetFileName(), {},
                           "The well section's %s value \"%s\" is the null value; %s", mnemonic,
                         QuotedWord(text.GetString()).GetString(), consequence);
        } else {
            LogLoadProblem(TavLoadEvent::RangeItemUnusable, m_file.GetFileName(), {},
                           "The well section's %s value \"%s\" is not a number; %s", mnemonic,
                         QuotedWord(text.GetString()).GetString(), consequence);
        }
        unusable = 1;
    }
    return unusable;
}

void TavReaderLXS::SetDepthRange(TavPetrix& well) {
    m_rangeSet = 1;
    // Depths taken from the data need no range from the header.
    const int depthsFromData = HasDataDefinedIndex() && DataGivesDepths();
    if (!ReportUnusableRangeLines(depthsFromData) || depthsFromData) {
        ResolveWellParams(well);
        SetupStepValues();
        well.SetNumSamples(m_numSamples);
        return;
    }
    // Without all three limits no depth can be given to a sample, and any
    // guess would make up rows; the well gets the range as the file gives it,
    // with the items that hold a value, and no samples.
    m_declaredStart = m_start;
    m_declaredStop = m_stop;
    m_declaredStep = m_step;
    well.SetStart(m_start);
    well.SetStop(m_stop);
    well.SetStep(m_step);
    CLXSLine line;
    line.m_unit = m_depthUnit;
    const double values[kRangeLines] = {m_start, m_stop, m_step};
    for (int item = 0; item < kRangeLines; ++item) {
        if (IsNullValue(values[item])) continue;
        line.m_mnemonic = kRangeMnemonics[item];
        line.m_description = m_rangeDescription[item];
        line.m_value.Empty();
        AppendFixed(line.m_value.str(), values[item], 0);
        AddFloatParameter(well, line);
    }
    well.SetDepthUnit(m_depthUnit);
    RefuseUnloadableRange();
    well.SetNumSamples(m_numSamples);
}

double TavReaderLXS::SampleFloatBytesAllowed() const {
    // Every value of a file takes at least two bytes (a digit and a
    // separator), so the floats of what a file can hold need at most twice its
    // size; with an allowance on top for ranges longer than their data.
    return 2.0 * static_cast<double>(m_fileSize) + RangeAllowanceBytes(m_fileSize);
}

void TavReaderLXS::ResolveWellParams(TavPetrix& well) {
    m_declaredStart = m_start;
    m_declaredStop = m_stop;
    m_declaredStep = m_step;
    double start = m_start;
    double stop = m_stop;
    double step = m_step;
    if (ApproxLess(step, 0)) {
        m_flipped = 1;
        step = -step;
        m_step = step;
    }
    if (ApproxGreater(start, stop)) {
        m_flipped = 1;
        std::swap(start, stop);
        m_start = start;
        m_stop = stop;
    }
    // The data-defined index keeps the range as the file gives it.
    if (!HasDataDefinedIndex()) {
        start = SnapToStep(start, step);
        m_start = start;
        stop = SnapToStep(stop, step);
        m_stop = stop;
    }

    if (m_depthUnit.IsEmpty()) m_depthUnit = TavGuessDepthUnit(step);

    CLXSLine line;
    line.m_unit = m_depthUnit;
    // Each limit goes to the well unrounded and, as an item, to four decimals,
    // in the writers' own notation, which no locale changes.
    const auto addItem = [&](int item, double value) {
        line.m_mnemonic = kRangeMnemonics[item];
        line.m_description = m_rangeDescription[item];
        line.m_value.Empty();
        AppendFixed(line.m_value.str(), value, 0);
        AddFloatParameter(well, line);
    };
    well.SetStart(start);
    addItem(0, start);
    well.SetStop(stop);
    addItem(1, stop);
    well.SetStep(step);
    addItem(2, step);
    well.SetDepthUnit(m_depthUnit);
}

void TavReaderLXS::SetupStepValues() {
    m_rangeRefused = 0;
    // A file without a data section holds no samples, whatever its range says.
    if (m_noDataSection) {
        RefuseUnloadableRange();
        return;
    }
    if (HasDataDefinedIndex() && DataGivesDepths()) {
        // The data will tell how many samples there are; the header's range
        // neither sizes nor refuses anything.
        m_numSamples = 0;
        return;
    }
    m_numSamples = CountSamples(m_start, m_stop, m_step);
    // Read as the file gives it, a range that starts where it stops holds
    // that one sample.
    if (HasDataDefinedIndex() && ApproxEqual(m_start, m_stop) && IsUsableDepth(m_start)) m_numSamples = 1;
    if (std::fabs(m_step) <= kTolerance) {
        // STEP 0 declares irregular sampling, which cannot be placed by depth.
        LogLoadProblem(TavLoadEvent::IrregularStep, m_file.GetFileName(), {},
                       "The header gives STEP 0 (irregular sampling); samples cannot be placed by depth, "
                       "so no data are loaded.");
        RefuseUnloadableRange();
        return;
    }
    if (!std::isfinite(m_start) || !std::isfinite(m_stop) || !std::isfinite(m_step)) {
        ReportFileProblem(TavLoadEvent::RangeNotFinite,
                          "The depth range of the ~W section is not a finite number; the header is loaded without data.");
        RefuseUnloadableRange();
        return;
    }
    const int curves = std::max(CountCurveLines(m_header ? m_header.get() : ""), 1);
    const double neededBytes = static_cast<double>(m_numSamples) * curves * sizeof(float);
    const double boundBytes = SampleFloatBytesAllowed();
    if (neededBytes > boundBytes) {
        std::string range;
        AppendFixed(range, m_start, 0);
        range += " to ";
        AppendFixed(range, m_stop, 0);
        range += " in steps of ";
        AppendFixed(range, m_step, 0);
        CString message;
        message.Format(
            "The depth range %s asks for %d samples per curve, %s of memory for %d curve%s where a file of %lu "
            "bytes may take %s: far more than this file can hold; the header is loaded without data.",
            range.c_str(), m_numSamples, MemoryText(neededBytes).c_str(), curves, curves == 1 ? "" : "s", m_fileSize,
            MemoryText(boundBytes).c_str());
        ReportFileProblem(TavLoadEvent::RangeBeyondFile, message);
        RefuseUnloadableRange();
    }
}

void TavReaderLXS::RefuseUnloadableRange() {
    m_numSamples = 0;
    m_rangeRefused = 1;
}
