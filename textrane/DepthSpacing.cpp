// FindDepthSpacing: the rows put in rising depth, then the well model's rule
// of evenly spaced depths.
#include "textrane/DepthSpacing.h"
#include "textrane/ColumnTextError.h"

#include <wellport/petrix/TavDepthIndex.h>
#include <wellport/petrix/TavPetrix.h>
#include <wellport/quillan/ErrLog.h>

#include <algorithm>
#include <charconv>
#include <numeric>
#include <string>

namespace {

// The shortest text that reads back as the same double, at most 24 characters, so the buffer
// always suffices. to_chars writes no terminating null, hence the string is built from the two
// ends.
std::string DepthText(double depth) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, depth);
    return {text, written.ptr};
}

}  // namespace

DepthSpacing FindDepthSpacing(ColumnTable& table, const char* source) {
    const int count = table.GetNumRows();
    // Must come first: the code below takes front() and back() of the depths.
    if (count == 0) throw ColumnTextError(table.lastLine, "The file ends without a sample line.");
    std::vector<double>& depths = table.depths;
    DepthSpacing spacing{};
    // Only the first and last depth decide this, so a table can count as falling and still be
    // unsorted.
    const bool falling = depths.back() < depths.front();
    spacing.order = falling ? DepthSpacing::Order::Reversed : DepthSpacing::Order::File;
    // Equal neighbours pass as sorted, so repeated depths alone do not lead to Listed.
    const bool sorted =
        falling ? std::is_sorted(depths.rbegin(), depths.rend()) : std::is_sorted(depths.begin(), depths.end());
    if (sorted) {
        spacing.risingDepths = std::move(depths);
        if (falling) std::reverse(spacing.risingDepths.begin(), spacing.risingDepths.end());
    } else {
        spacing.order = DepthSpacing::Order::Listed;
        spacing.rows.resize(static_cast<std::size_t>(count));
        std::iota(spacing.rows.begin(), spacing.rows.end(), 0);
        // Turned before the sort: depths 5, 3, 4, 1 start as rows 3, 2, 1, 0 and end as 3, 1, 2,
        // 0. Rows of one depth in a falling table thus end up in reverse file order, as with
        // Reversed.
        if (falling) std::reverse(spacing.rows.begin(), spacing.rows.end());
        const auto depthOf = [&depths](int row) { return depths[static_cast<std::size_t>(row)]; };
        const auto rises = [&](int a, int b) { return depthOf(a) < depthOf(b); };
        // The first row shallower than the one before it in this order. The failed sort check
        // guarantees one, so back is neither begin() nor end().
        const auto back = std::is_sorted_until(spacing.rows.begin(), spacing.rows.end(), rises);
        TavSErrLogEx(source,
                     "Line %d: the depths do not rise or fall line by line (%s after %s); every line is kept as a "
                     "sample, in order of depth.",
                     table.RowLine(static_cast<std::size_t>(*back)), DepthText(depthOf(*back)).c_str(),
                     DepthText(depthOf(*(back - 1))).c_str());
        std::stable_sort(spacing.rows.begin(), spacing.rows.end(), rises);
        spacing.risingDepths.reserve(spacing.rows.size());
        for (const int row : spacing.rows) spacing.risingDepths.push_back(depthOf(row));
        // Only after the last depthOf call, which reads this vector by reference.
        depths = {};
    }
    const TavDepthIndex index = TavIndexOfDepths(spacing.risingDepths, TavPetrix::kNullValue);
    spacing.start = spacing.risingDepths.front();
    spacing.stop = spacing.risingDepths.back();
    spacing.step = index.step;
    spacing.irregular = index.irregular;
    spacing.decimals = index.decimals;
    return spacing;
}
