// Conversions that lose nothing: each file, read with the data-defined index,
// holds what its text says, and saved with exact numbers it reloads with every
// depth, value, item (in its section), curve value field and ~O line it had,
// through LAS alone and through LBS; and a second save of the reloaded well
// repeats the first byte for byte.
#include <wellport/las/TavReaderLAS.h>
#include <wellport/lbs/TavReaderLBS.h>
#include <wellport/petrix/TavPetrix.h>
#include <wellport/platform/CFile.h>

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace wptest {
namespace {

// The folder of the fixture files, set by a macro at build time; each test parameter is a file
// name joined to it.
const std::filesystem::path kFiles = WELLPORT_KEPT_FILES;

template <typename Reader>
void Load(const std::string& path, TavPetrix& well) {
    Reader reader;
    // Takes the index from the data lines instead of the header's range, which in several fixtures
    // is missing or disagrees with the data. It is set before Load, which takes no options.
    reader.SetDataDefinedIndex(1);
    reader.Open(path.c_str(), CFile::modeRead | CFile::typeBinary);
    reader.Load(well);
}

// Saves with exact numbers and returns the bytes written. The inner block destroys the writer
// before the file is read back, so whatever it still does on closing is done by then.
template <typename Reader>
std::string Save(const std::string& path, TavPetrix& well) {
    {
        Reader writer;
        writer.SetExactNumbers(1);
        writer.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
        writer.Save(well);
    }
    return ReadAll(path);
}

std::string ValueText(const TavLXSParam& item) {
    CString text;
    item.GetValue(text);
    return text.str();
}

// The items of a reloaded well less the empty LOC and DATE lines that a save
// writes for a well without them.
std::vector<const TavLXSParam*> ItemsOfTheOriginal(const TavPetrix& original, const TavPetrix& reloaded) {
    // These pointers still belong to the reloaded well and must not outlive it.
    std::vector<const TavLXSParam*> items;
    for (int i = 0; i < reloaded.GetNumItems(); ++i) {
        const TavLXSParam* item = reloaded.GetItemAt(i);
        // All three conditions are needed: an empty LOC that the original has too is kept and
        // compared, and a LOC with a value that the original lacks is kept as well, so that it
        // shows up as an extra item.
        const bool placeholder = (std::strcmp(item->GetMnem(), "LOC") == 0 || std::strcmp(item->GetMnem(), "DATE") == 0) &&
                                 ValueText(*item).empty() && !original.GetInfo(item->GetMnem());
        if (!placeholder) items.push_back(item);
    }
    return items;
}

// Everything a file holds, compared field by field so that a failure names it.
void ExpectSameWell(const TavPetrix& expected, const TavPetrix& actual, const std::string& route) {
    SCOPED_TRACE(route);
    EXPECT_EQ(actual.IsIrregular(), expected.IsIrregular());
    EXPECT_EQ(actual.GetNumSamples(), expected.GetNumSamples());
    // Exact equality of the depths, with no tolerance: a digit lost in the saved text fails here.
    EXPECT_EQ(actual.GetDepths(), expected.GetDepths());
    EXPECT_EQ(actual.GetStep(), expected.GetStep());
    EXPECT_STREQ(actual.GetDepthUnit(), expected.GetDepthUnit());
    EXPECT_EQ(actual.GetNull(), expected.GetNull());
    EXPECT_STREQ(actual.GetOtherSection(), expected.GetOtherSection());
    // Guards the next line, which goes through the pointer. A failed ASSERT leaves only this
    // function; the calling test goes on.
    ASSERT_NE(actual.GetIndexCurve(), nullptr);
    EXPECT_STREQ(actual.GetIndexCurve()->GetMnem(), expected.GetIndexCurve()->GetMnem());

    const std::vector<const TavLXSParam*> items = ItemsOfTheOriginal(expected, actual);
    // The loop below indexes items by the original's count, so the sizes must agree first. Items
    // are then paired by position, which makes their order part of the check.
    ASSERT_EQ(items.size(), static_cast<std::size_t>(expected.GetNumItems()));
    for (int i = 0; i < expected.GetNumItems(); ++i) {
        const TavLXSParam& want = *expected.GetItemAt(i);
        const TavLXSParam& got = *items[static_cast<std::size_t>(i)];
        SCOPED_TRACE(want.GetMnem());
        EXPECT_STREQ(got.GetMnem(), want.GetMnem());
        EXPECT_STREQ(got.GetUnit(), want.GetUnit());
        EXPECT_EQ(ValueText(got), ValueText(want));
        EXPECT_STREQ(got.GetDesc(), want.GetDesc());
        EXPECT_EQ(got.GetType(), want.GetType());
        EXPECT_EQ(got.IsWrittenInWellSection(), want.IsWrittenInWellSection());
    }

    ASSERT_EQ(actual.GetNumCurves(), expected.GetNumCurves());
    for (int k = 0; k < expected.GetNumCurves(); ++k) {
        const TavLXSCurve& want = *expected.GetCurveAt(k);
        const TavLXSCurve& got = *actual.GetCurveAt(k);
        SCOPED_TRACE(want.GetMnem());
        EXPECT_STREQ(got.GetMnem(), want.GetMnem());
        EXPECT_STREQ(got.GetUnit(), want.GetUnit());
        EXPECT_STREQ(got.GetValueText(), want.GetValueText());
        EXPECT_STREQ(got.GetDesc(), want.GetDesc());
        ASSERT_EQ(got.GetNumSamples(), want.GetNumSamples());
        // Compares bits, not numbers: a NaN matches the same NaN, which == would refuse, and 0
        // differs from -0. The length is taken from want, and the ASSERT above makes sure that got
        // holds as many.
        EXPECT_EQ(std::memcmp(got.GetDataPointer(), want.GetDataPointer(),
                              sizeof(float) * static_cast<std::size_t>(want.GetNumSamples())),
                  0)
            << "the values differ";
    }
}

// Drops spaces, tabs and the CR that getline leaves at the end of a CR LF line. A text of nothing
// else gives an empty string.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// What the fixture's text says, read by the plainest rules, against the well
// loaded from it: each item of ~W and ~P in its section with its value (the
// range items, which a save always writes first in ~W, take the data's), each
// curve line's value field, the ~O lines (trimmed, as every header line is
// read), and every data line's depth as a double and its numbers as floats,
// in rising depth.
void ExpectWhatTheTextSays(const std::string& text, const TavPetrix& well) {
    std::istringstream lines(text);
    std::string line;
    char section = ' ';
    std::string other;
    int curve = 0;
    std::vector<std::vector<std::string>> rows;
    while (std::getline(lines, line)) {
        if (line.empty()) continue;
        if (line[0] == '~') {
            // Only the letter after the tilde counts, in either case, so a marker may carry a
            // longer title. The cast is needed because toupper is undefined for negative char
            // values.
            section = static_cast<char>(std::toupper(static_cast<unsigned char>(line[1])));
            continue;
        }
        if (section == 'A') {
            // Each data line makes one row, so a fixture must not be wrapped. Reading by words
            // also drops a CR at the line's end.
            std::istringstream words(line);
            rows.emplace_back();
            for (std::string word; words >> word;) rows.back().push_back(word);
            continue;
        }
        if (section == 'O') {
            other += Trimmed(line) + "\n";
            continue;
        }
        if (section != 'W' && section != 'P' && section != 'C') continue;
        // The name ends at the first dot, the unit at the first blank after it and the value at
        // the last colon. For "BHT.DEGF 35.5:TEMP" the dot is at 3, the blank at 8 and the colon
        // at 13, which leaves 35.5. A value may hold colons, such as a time, but a description may
        // not.
        const std::size_t dot = line.find('.');
        const std::size_t colon = line.rfind(':');
        const std::string mnemonic = Trimmed(line.substr(0, dot));
        const std::size_t unitEnd = line.find_first_of(" \t", dot);
        const std::string value = Trimmed(line.substr(unitEnd, colon - unitEnd));
        SCOPED_TRACE(line);
        if (section == 'C') {
            ASSERT_LT(curve, well.GetNumCurves());
            // Curve lines are matched by position, and the index curve is the first of them.
            EXPECT_STREQ(well.GetCurveAt(curve++)->GetValueText(), value.c_str());
            continue;
        }
        const TavLXSParam* item = nullptr;
        // Stops at the first item of that name, compared with case.
        for (int i = 0; i < well.GetNumItems() && !item; ++i) {
            if (mnemonic == well.GetItemAt(i)->GetMnem()) item = well.GetItemAt(i);
        }
        ASSERT_NE(item, nullptr);
        // The range items need only exist, since their values may rightly differ from the text.
        // NULL is not skipped: its value must be the one written.
        if (mnemonic == "STRT" || mnemonic == "STOP" || mnemonic == "STEP") continue;
        EXPECT_EQ(item->IsWrittenInWellSection(), section == 'W');
        // Numbers are compared as doubles, so 35.50 in the text equals 35.5 in the well; any other
        // item must match character by character.
        if (item->GetType() == TavLXSParam::NumericParam) {
            EXPECT_EQ(item->GetValue(), std::strtod(value.c_str(), nullptr));
        } else {
            EXPECT_EQ(ValueText(*item), value);
        }
    }
    // The check inside the loop catches too few curves in the well, this one too many.
    EXPECT_EQ(curve, well.GetNumCurves());
    EXPECT_STREQ(well.GetOtherSection(), other.c_str());

    // A file of decreasing depths is turned round here, as loading does. The sort is stable, so
    // rows of equal depth must keep the order of the file.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return std::strtod(a[0].c_str(), nullptr) < std::strtod(b[0].c_str(), nullptr);
    });
    std::vector<double> depths;
    for (const auto& row : rows) depths.push_back(std::strtod(row[0].c_str(), nullptr));
    EXPECT_EQ(well.GetDepths(), depths);
    // Makes the indexing of each curve's values by row below stay in range.
    ASSERT_EQ(well.GetNumSamples(), static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ASSERT_EQ(rows[i].size(), static_cast<std::size_t>(well.GetNumCurves())) << "data line " << i;
        for (std::size_t k = 0; k < rows[i].size(); ++k) {
            // Column k belongs to curve k, the depth column included, so the index curve's floats
            // are checked too. strtof rounds the text to a float once, without passing through a
            // double.
            EXPECT_EQ(well.GetCurveAt(static_cast<int>(k))->GetDataPointer()[i], std::strtof(rows[i][k].c_str(), nullptr))
                << rows[i][0] << " column " << k;
        }
    }
}

class KeptOnSave : public ::testing::TestWithParam<const char*> {
protected:
    TempDir dir;
    MessageBoxRecorder boxes;
    ErrLogRecorder log;
};

// The original is loaded once and starts both routes. The first LAS save is the reference for
// both: the second save of the reloaded well and the save of the well that went through LBS must
// give the same bytes.
TEST_P(KeptOnSave, LasAndLbsConversionsKeepEverythingAndRepeatTheirBytes) {
    const std::string source = (kFiles / GetParam()).string();
    TavPetrix original;
    Load<TavReaderLAS>(source, original);
    // Without samples the comparisons of depths and values would pass on nothing.
    ASSERT_GT(original.GetNumSamples(), 0);
    ExpectWhatTheTextSays(ReadAll(source), original);

    const std::string first = Save<TavReaderLAS>(dir.File("first.las"), original);
    TavPetrix reloaded;
    Load<TavReaderLAS>(dir.File("first.las"), reloaded);
    ExpectSameWell(original, reloaded, "LAS to LAS");
    // Also covers what ExpectSameWell leaves aside: if the LOC and DATE lines added by the first
    // save were added again by the second, the bytes would differ.
    EXPECT_EQ(Save<TavReaderLAS>(dir.File("second.las"), reloaded), first) << "a second save differs";
    EXPECT_TRUE(boxes.boxes.empty());

    Save<TavReaderLBS>(dir.File("via.lbs"), original);
    TavPetrix fromLbs;
    Load<TavReaderLBS>(dir.File("via.lbs"), fromLbs);
    ExpectSameWell(original, fromLbs, "LAS to LBS");
    EXPECT_EQ(Save<TavReaderLAS>(dir.File("via-lbs.las"), fromLbs), first) << "LAS to LBS to LAS differs";
    // Checked after each route, so that a message box can be traced to the one that raised it.
    EXPECT_TRUE(boxes.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, KeptOnSave,
    ::testing::Values("uneven-depths-under-a-step.las", "step-zero-depths-beyond-a-float.las",
                      "single-sample-start-equals-stop.las", "no-range-in-the-header.las",
                      "range-longer-than-the-data.las", "range-shorter-than-the-data.las", "decreasing-depths.las",
                      "half-foot-metric-step.las", "api-codes-on-curve-lines.las", "other-section-text.las",
                      "items-in-both-sections.las", "index-named-md.las"),
    [](const auto& test) {
        std::string name;
        // Test names may hold only letters, digits and underscores: "index-named-md.las" becomes
        // index_named_md. The loop stops only at a dot, so each file name needs one, and two names
        // that differ only in punctuation would collide.
        for (const char* c = test.param; *c != '.'; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

}  // namespace
}  // namespace wptest
