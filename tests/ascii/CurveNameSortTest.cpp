/*
 * Checks the in-place sort of a curve-name array: each table row is copied into a CStringArray,
 * sorted, copied back and compared whole, so a dropped or added name fails as surely as a wrong
 * order. The order expected is that of unsigned bytes.
 */
#include "ascii/CurveNameSort.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using wellport::detail::SortCurveNames;

namespace {

std::vector<std::string> Sorted(const std::vector<std::string>& names) {
    CStringArray array;
    for (const auto& name : names) array.Add(name.c_str());
    SortCurveNames(array);
    std::vector<std::string> sorted;
    for (int i = 0; i < array.GetSize(); ++i) sorted.push_back(array[i].str());
    return sorted;
}

}  // namespace

TEST(SortCurveNames, AscendingByUnsignedByteWithEqualNamesKept) {
    const struct {
        const char* what;
        std::vector<std::string> names;
        std::vector<std::string> sorted;
    } cases[] = {
        {"upper case before lower case", {"RHOB", "DEPT", "gr", "GR"}, {"DEPT", "GR", "RHOB", "gr"}},
        {"a prefix first", {"GRC", "GR", "G"}, {"G", "GR", "GRC"}},
        {"digits and punctuation by code", {"GR_1", "GR1", "GR-1", "GR"}, {"GR", "GR-1", "GR1", "GR_1"}},
        {"bytes above 127 after every ASCII letter", {"\xC4X", "z", "A"}, {"A", "z", "\xC4X"}},
        {"duplicates stay side by side", {"NPHI", "GR", "NPHI", "GR"}, {"GR", "GR", "NPHI", "NPHI"}},
        {"empty names first", {"GR", "", "DEPT"}, {"", "DEPT", "GR"}},
        {"one name", {"GR"}, {"GR"}},
        {"no names", {}, {}},
    };
    // All rows share this one statement, so the label is what tells a failing row from the others;
    // EXPECT lets the later rows run after a mismatch.
    for (const auto& c : cases) EXPECT_EQ(Sorted(c.names), c.sorted) << c.what;
}
