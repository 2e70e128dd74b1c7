// Small LAS files for the plot's tests, each showing one situation, built
// from a few lines of header and rows of values.
#pragma once

#include <cmath>
#include <string>
#include <vector>

namespace wptest {

struct PlotCurveSpec {
    std::string mnemonic;
    std::string unit;
};

// A LAS 2.0 file indexed by DEPT in unit from start by step, with the given
// well items (lines such as " WELL. NAME :") and one row of values per depth.
inline std::string PlotLas(const std::vector<PlotCurveSpec>& curves, const std::vector<std::vector<double>>& rows,
                           double start = 100, double step = 0.5, const std::string& unit = "M",
                           const std::string& items = "") {
    std::string las = "~V\n VERS. 2.0 :\n WRAP. NO :\n~W\n";
    las += " STRT." + unit + " " + std::to_string(start) + " :\n";
    las += " STOP." + unit + " " + std::to_string(start + step * static_cast<double>(rows.size() - 1)) + " :\n";
    las +=
        " STEP." + unit + " " + std::to_string(step) + " :\n NULL. -999.25 :\n" + items + "~C\n DEPT." + unit + " :\n";
    for (const auto& curve : curves) las += " " + curve.mnemonic + "." + curve.unit + " :\n";
    las += "~A\n";
    for (std::size_t r = 0; r < rows.size(); ++r) {
        las += std::to_string(start + step * static_cast<double>(r));
        for (double value : rows[r]) las += " " + std::to_string(value);
        las += "\n";
    }
    return las;
}

// rows rows of values made by value(row, column) for columns columns.
template <typename Value>
std::vector<std::vector<double>> PlotRows(int rows, int columns, Value value) {
    std::vector<std::vector<double>> table;
    for (int r = 0; r < rows; ++r) {
        table.emplace_back();
        for (int c = 0; c < columns; ++c) table.back().push_back(value(r, c));
    }
    return table;
}

}  // namespace wptest
