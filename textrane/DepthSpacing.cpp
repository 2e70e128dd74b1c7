// FindDepthSpacing: the step from the first and last depth, then every depth
// checked against its place on the progression.
#include "textrane/DepthSpacing.h"
#include "textrane/ColumnTextError.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

constexpr double kAllowedStray = 0.01;  // of a step

// A depth in messages, as "%.10g" gives it in the C locale, whatever locale
// the host has set.
std::string DepthText(double depth) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, depth, std::chars_format::general, 10);
    return {text, written.ptr};
}

}  // namespace

DepthSpacing FindDepthSpacing(const ColumnTable& table) {
    const int rows = table.GetNumRows();
    if (rows == 0) throw ColumnTextError(table.lastLine, "The file ends without a sample line.");
    if (rows == 1) {
        throw ColumnTextError(table.rowLines[0],
                              "The file has only one sample line; the depth step cannot be found from one depth.");
    }
    const double first = table.depths.front();
    const double last = table.depths.back();
    const double step = (last - first) / (rows - 1);
    if (step == 0) {
        CString reason;
        reason.Format("The last depth equals the first (%s); the depths must rise or fall by a constant step.",
                      DepthText(last).c_str());
        throw ColumnTextError(table.rowLines.back(), reason);
    }
    const double allowed = kAllowedStray * std::fabs(step);
    for (int row = 1; row < rows - 1; ++row) {
        const double expected = first + row * step;
        const double depth = table.depths[static_cast<std::size_t>(row)];
        if (std::fabs(depth - expected) > allowed) {
            CString reason;
            reason.Format("The depth %s breaks the even spacing of the depths (%s expected for the step %s); "
                          "uneven depths cannot be kept.",
                          DepthText(depth).c_str(), DepthText(expected).c_str(), DepthText(step).c_str());
            throw ColumnTextError(table.rowLines[static_cast<std::size_t>(row)], reason);
        }
    }
    if (step < 0) return {last, first, -step, true};
    return {first, last, step, false};
}
