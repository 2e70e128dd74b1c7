// wellport export of a well whose CSV and JSON take many pieces of the
// output: the text is the same as composed whole, in a file and on standard
// output, and a write that fails between pieces leaves the old output.
#include "ToolRunner.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <string>
#include <vector>

namespace wptest {
namespace {

constexpr int kSamples = 60000;
constexpr int kCurves = 4;

template <typename Number>
std::string Shortest(Number value) {
    char text[64];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

// Values of many widths, with now and then the null value.
float ValueAt(int i, int curve) {
    const int k = (i * 7919 + curve * 104729) % 1000;
    return k < 3 ? -999.25f : static_cast<float>((k - 500) * 1.37 + i * 1e-3);
}

// A LAS file of kSamples samples: kCurves curves of floats, a curve of epoch
// seconds that keeps doubles, and a well name in Latin-1; and the CSV that
// its export must be, composed row by row.
struct LargeWell {
    std::string las;
    std::string csv;
};

LargeWell MakeLargeWell() {
    LargeWell well;
    well.las =
        "~V\r\nVERS. 2.0:\r\nWRAP. NO:\r\n~W\r\nSTRT.M 1000:\r\nSTOP.M " + Shortest(1000 + (kSamples - 1) * 0.25) +
        ":\r\nSTEP.M 0.25:\r\nNULL. -999.25:\r\nWELL. M\xDCLLER 7:WELL\r\n~C\r\nDEPT.M :\r\n";
    well.csv = "DEPT";
    for (int c = 0; c < kCurves; ++c) {
        well.las += "C" + std::to_string(c) + ". :\r\n";
        well.csv += ",C" + std::to_string(c);
    }
    well.las += "TIME.S :\r\n~A\r\n";
    well.csv += ",TIME\n";
    for (int i = 0; i < kSamples; ++i) {
        const std::string depth = Shortest(1000 + i * 0.25);
        well.las += depth;
        well.csv += depth;
        for (int c = 0; c < kCurves; ++c) {
            const float value = ValueAt(i, c);
            well.las += ' ' + Shortest(value);
            well.csv += ',' + (value == -999.25f ? std::string() : Shortest(value));
        }
        const std::string time = Shortest(1577836800.5 + i);
        well.las += ' ' + time + "\r\n";
        well.csv += ',' + time + '\n';
    }
    return well;
}

const LargeWell& Large() {
    static const LargeWell well = MakeLargeWell();
    return well;
}

std::vector<std::string> Names(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    return names;
}

TEST(ExportPieces, ManyPiecesGiveTheTextComposedWhole) {
    TempDir dir;
    const std::string path = dir.Write("large.las", Large().las);
    for (const bool json : {false, true}) {
        for (const bool toFile : {false, true}) {
            SCOPED_TRACE(std::string(json ? "JSON" : "CSV") + (toFile ? " to a file" : " to standard output"));
            const std::string output = dir.File(json ? "large.json" : "large.csv");
            std::vector<std::string> arguments = {"export", path};
            if (toFile) arguments.insert(arguments.end(), {"--force", "-o", output});
            if (json) arguments.push_back("--json");
            const ToolRun run = RunTool(arguments);
            ASSERT_EQ(run.exitCode, 0) << run.err;
            const std::string text = toFile ? ReadAll(output) : run.out;
            EXPECT_GT(text.size(), std::size_t{3} << 20);
            if (!json) {
                EXPECT_TRUE(text == Large().csv);
                continue;
            }
            // The JSON library's own layout of the document, and its values.
            const auto document = nlohmann::ordered_json::parse(text);
            EXPECT_TRUE(document.dump(2) + '\n' == text);
            EXPECT_EQ(document["info"][0]["value"], "M\u00DCLLER 7");
            const auto& curves = document["curves"];
            ASSERT_EQ(curves.size(), std::size_t{kCurves + 2});
            for (const auto& curve : curves) ASSERT_EQ(curve["values"].size(), std::size_t{kSamples});
            EXPECT_EQ(curves[0]["values"][kSamples - 1], 1000 + (kSamples - 1) * 0.25);
            for (const int i : {0, kSamples / 2, kSamples - 1}) {
                EXPECT_EQ(curves[kCurves + 1]["values"][static_cast<std::size_t>(i)], 1577836800.5 + i);
                const auto& value = curves[2]["values"][static_cast<std::size_t>(i)];
                if (ValueAt(i, 1) == -999.25f) {
                    EXPECT_TRUE(value.is_null());
                } else {
                    EXPECT_EQ(static_cast<float>(value.get<double>()), ValueAt(i, 1));
                }
            }
        }
    }
}

TEST(ExportPieces, AWriteThatFailsAfterTheFirstPiecesLeavesTheOldOutput) {
    for (const std::string format : {"csv", "json"}) {
        SCOPED_TRACE(format);
        TempDir dir;
        const std::string path = dir.Write("large.las", Large().las);
        const std::string output = "large." + format;
        dir.Write(output, "precious");
        // Every file of the tool may hold 2.5 MB: two pieces are written, the third fails.
        const ToolRun run = RunTool({"export", "--force", "large.las", "-o", output}, dir.path().string(), "",
                                    5 * (1 << 19));
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find("wellport: " + output + ": cannot write"), std::string::npos) << run.err;
        EXPECT_EQ(ReadAll(dir.File(output)), "precious");
        std::vector<std::string> names = Names(dir.path());
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"large." + format, "large.las"}));
    }
}

}  // namespace
}  // namespace wptest
