// The LAS data writer: the ~A section as text, one line per depth sample or,
// when one sample's line would be too long, wrapped over several lines.
#include <wellport/las/TavReaderLAS.h>
#include "external/WellModel.h"

#include "readers/FileBlocks.h"
#include "readers/FixedNumber.h"
#include "readers/SavedCurves.h"

#include <algorithm>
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

// Sample i of a curve, or the null value where the curve has fewer samples
// than the well.
float SampleAt(const TavLXSCurve& curve, int i) {
    return i < curve.GetNumSamples() ? curve.GetDataPointer()[i] : kNullSample;
}

void WriteLine(CFile& file, std::string& line) {
    line += "\r\n";
    WriteBlock(file, line.data(), line.size());
}

void TrimTrailingWhiteSpace(std::string& line) {
    while (!line.empty() && CString::IsWhiteSpace(line.back())) line.pop_back();
}

void WriteUnwrapped(CFile& file, const std::vector<const TavLXSCurve*>& curves, int numSamples, double start,
                    double step) {
    std::string line;
    double depth = start;
    for (int i = 0; i < numSamples; ++i) {
        line.clear();
        AppendFixed(line, depth, 10);
        line += ' ';
        for (const TavLXSCurve* curve : curves) {
            double value = SampleAt(*curve, i);
            if (value > kLargestValue || value < -kLargestValue) value = kNullSample;
            AppendFixed(line, value, 10);
            line += ' ';
        }
        depth += step;
        WriteLine(file, line);
    }
}

void WriteWrapped(CFile& file, const std::vector<const TavLXSCurve*>& curves, int numSamples, double start,
                  double step) {
    std::string line;
    std::string value;
    double depth = start;
    for (int i = 0; i < numSamples; ++i) {
        line.clear();
        AppendFixed(line, depth, 9);
        WriteLine(file, line);
        depth += step;

        line.clear();
        for (const TavLXSCurve* curve : curves) {
            value.clear();
            AppendFixed(value, SampleAt(*curve, i), 9);
            if (line.size() + value.size() >= kWrappedLineLimit) {
                TrimTrailingWhiteSpace(line);
                WriteLine(file, line);
                line.clear();
            }
            line += value;
            line += ' ';
        }
        if (!line.empty()) {
            TrimTrailingWhiteSpace(line);
            WriteLine(file, line);
        }
    }
}

}  // namespace

int TavReaderLAS::WritesWrappedLayout(const TavPetrix& well) const {
    // Without a first sample there is nothing to measure, and no data line.
    if (well.GetNumSamples() <= 0) return 0;
    std::string line;
    AppendFixed(line, well.GetStart(), 9);
    line += ' ';
    for (const TavLXSCurve* curve : SavedCurves(well)) {
        AppendFixed(line, SampleAt(*curve, 0), 9);
        line += ' ';
        if (line.size() + 2 > kLongestUnwrappedLine) return 1;
    }
    line += "\r\n";
    return line.size() > kLongestUnwrappedLine ? 1 : 0;
}

int TavReaderLAS::WriteDataBlock(TavPetrix& well) {
    const int wrapped = WritesWrappedLayout(well);
    const std::vector<const TavLXSCurve*> curves = SavedCurves(well);
    const int numSamples = std::max(well.GetNumSamples(), 0);
    if (wrapped) {
        WriteWrapped(m_file, curves, numSamples, well.GetStart(), well.GetStep());
    } else {
        WriteUnwrapped(m_file, curves, numSamples, well.GetStart(), well.GetStep());
    }
    return wrapped;
}
