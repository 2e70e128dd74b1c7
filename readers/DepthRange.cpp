// Depth range resolution: a rising, step-aligned range with a unit and a
// sample count, handed to the well with its STRT, STOP and STEP items.
#include <wellport/readers/TavReaderLXS.h>
#include "external/WellModel.h"
#include "external/ProjectServices.h"
#include <wellport/readers/NumericHelpers.h>

#include "readers/FixedNumber.h"
#include "readers/MemoryLine.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace {

// Room for the floats of a range that is much longer than the data in the
// file: logs often declare a range and carry only part of it. The room grows
// with the file, so that a small file cannot make a load take much memory.
constexpr double kRangeAllowanceBaseBytes = 1024.0 * 1024;
constexpr double kRangeAllowancePerFileByte = 16.0;
constexpr double kRangeAllowanceMaxBytes = 64.0 * 1024 * 1024;

double RangeAllowanceBytes(unsigned long fileSize) {
    return std::min(kRangeAllowanceMaxBytes,
                    kRangeAllowanceBaseBytes + kRangeAllowancePerFileByte * static_cast<double>(fileSize));
}

// Counts the item lines of the header's curve sections with the same line
// reader the load uses, so that the memory its curves will need is known up
// front and agrees with what the load will create.
int CountCurveLines(const char* header) {
    MemoryInStream stream(header, header + std::strlen(header));
    MemoryStreamBuf& bytes = *MemoryBufferOf(stream);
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

}  // namespace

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

    if (m_depthUnit.IsEmpty()) m_depthUnit = ApproxLess(step, 0.49) ? "M" : "F";

    CLXSLine line;
    line.m_unit = m_depthUnit;
    // Each limit goes to the well unrounded and, as an item, to four decimals,
    // in the writers' own notation, which no locale changes.
    const auto addItem = [&](const char* mnemonic, double value) {
        line.m_mnemonic = mnemonic;
        line.m_value.Empty();
        AppendFixed(line.m_value.str(), value, 0);
        AddFloatParameter(well, line);
    };
    well.SetStart(start);
    addItem("STRT", start);
    well.SetStop(stop);
    addItem("STOP", stop);
    well.SetStep(step);
    addItem("STEP", step);
    well.SetDepthUnit(m_depthUnit);
}

void TavReaderLXS::SetupStepValues() {
    m_rangeRefused = 0;
    if (HasDataDefinedIndex() && DataGivesDepths()) {
        // The data will tell how many samples there are; the header's range
        // neither sizes nor refuses anything.
        m_numSamples = 0;
        return;
    }
    m_numSamples = CountSamples(m_start, m_stop, m_step);
    if (std::fabs(m_step) <= kTolerance) {
        // STEP 0 declares irregular sampling, which cannot be placed by depth.
        TavSErrLogEx(m_file.GetFileName(),
                     "The header gives STEP 0 (irregular sampling); samples cannot be placed by depth, "
                     "so no data are loaded.");
        RefuseUnloadableRange();
        return;
    }
    if (!std::isfinite(m_start) || !std::isfinite(m_stop) || !std::isfinite(m_step)) {
        InvalidFile("The depth range of the ~W section is not a finite number; the header is loaded without data.");
        RefuseUnloadableRange();
        return;
    }
    // Every value of a file takes at least two bytes (a digit and a
    // separator), so the floats of what a file can hold need at most twice its
    // size; with an allowance on top for ranges longer than their data.
    const int curves = CountCurveLines(m_header ? m_header.get() : "");
    const double neededBytes = static_cast<double>(m_numSamples) * (curves > 0 ? curves : 1) * sizeof(float);
    const double boundBytes = 2.0 * static_cast<double>(m_fileSize) + RangeAllowanceBytes(m_fileSize);
    if (neededBytes > boundBytes) {
        std::string range;
        AppendFixed(range, m_start, 0);
        range += " to ";
        AppendFixed(range, m_stop, 0);
        range += " in steps of ";
        AppendFixed(range, m_step, 0);
        CString message;
        message.Format(
            "The depth range %s asks for %d samples per curve, far more than this file can hold; the header is "
            "loaded without data.",
            range.c_str(), m_numSamples);
        InvalidFile(message);
        RefuseUnloadableRange();
    }
}

void TavReaderLXS::RefuseUnloadableRange() {
    m_numSamples = 0;
    m_rangeRefused = 1;
}
