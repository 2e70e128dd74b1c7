// wellport plot: a well-formed SVG document with one path per chosen curve,
// logarithmic tracks for resistivity, and a bounded size for long curves.
#include "Fixtures.h"
#include "ToolRunner.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cctype>
#include <utility>

namespace wptest {
namespace {

bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == ':' || c == '_' || c == '.';
}

// Every '&' starts one of XML's predefined entities.
bool EntitiesAreKnown(const std::string& piece) {
    for (std::size_t at = piece.find('&'); at != std::string::npos; at = piece.find('&', at + 1)) {
        bool known = false;
        for (const char* entity : {"&amp;", "&lt;", "&gt;", "&quot;", "&apos;"}) {
            known = known || piece.compare(at, std::char_traits<char>::length(entity), entity) == 0;
        }
        if (!known) return false;
    }
    return true;
}

// The attributes of a tag, after its name: each preceded by blank space,
// a name, '=' and a value in double quotes without '<'.
bool AttributesAreWellFormed(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t start = i;
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        if (i == text.size()) return true;
        if (i == start) return false;
        const std::size_t name = i;
        while (i < text.size() && IsNameChar(text[i])) ++i;
        if (i == name || i + 1 >= text.size() || text[i] != '=' || text[i + 1] != '"') return false;
        const std::size_t close = text.find('"', i + 2);
        if (close == std::string::npos) return false;
        const std::string value = text.substr(i + 2, close - i - 2);
        if (value.find('<') != std::string::npos || !EntitiesAreKnown(value)) return false;
        i = close + 1;
    }
    return true;
}

// Checks the XML rules a browser insists on: one root element, every tag
// closed in order, quoted attributes, known entities, no stray '<' or '&'.
// Returns an empty text when the document is well formed, else what is wrong.
std::string XmlProblem(const std::string& text) {
    std::vector<std::string> open;
    std::size_t i = 0;
    int roots = 0;
    if (text.rfind("<?xml", 0) == 0) i = text.find("?>") + 2;
    while (i < text.size()) {
        const std::size_t lt = text.find('<', i);
        const std::string content = text.substr(i, lt == std::string::npos ? std::string::npos : lt - i);
        if (!EntitiesAreKnown(content)) return "bad entity in text";
        if (open.empty() && content.find_first_not_of(" \n") != std::string::npos) return "text outside the root";
        if (lt == std::string::npos) break;
        const std::size_t gt = text.find('>', lt);
        if (gt == std::string::npos) return "unterminated tag";
        std::string tag = text.substr(lt + 1, gt - lt - 1);
        if (tag.find('<') != std::string::npos) return "'<' inside a tag";
        if (!tag.empty() && tag[0] == '/') {
            if (open.empty() || open.back() != tag.substr(1)) return "mismatched </" + tag.substr(1) + ">";
            open.pop_back();
        } else {
            const bool selfClosing = !tag.empty() && tag.back() == '/';
            if (selfClosing) tag.pop_back();
            std::size_t n = 0;
            while (n < tag.size() && IsNameChar(tag[n])) ++n;
            if (n == 0) return "tag without a name";
            const std::string name = tag.substr(0, n);
            if (!AttributesAreWellFormed(tag.substr(n))) return "bad attributes in <" + name + ">";
            if (open.empty()) ++roots;
            if (!selfClosing) open.push_back(name);
        }
        i = gt + 1;
    }
    if (!open.empty()) return "unclosed <" + open.back() + ">";
    return roots == 1 ? "" : "not exactly one root element";
}

std::size_t Count(const std::string& text, const std::string& piece) {
    std::size_t count = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++count;
    return count;
}

// The d attribute of every path, in document order.
std::vector<std::string> PathData(const std::string& svg) {
    std::vector<std::string> paths;
    const std::string opening = "<path d=\"";
    for (std::size_t at = svg.find(opening); at != std::string::npos; at = svg.find(opening, at + 1)) {
        const std::size_t first = at + opening.size();
        paths.push_back(svg.substr(first, svg.find('"', first) - first));
    }
    return paths;
}

TEST(Plot, TheCheckerRejectsBrokenDocuments) {
    EXPECT_EQ(XmlProblem("<svg><path d=\"M1 2\"/></svg>"), "");
    EXPECT_NE(XmlProblem("<svg><g></svg>"), "");
    EXPECT_NE(XmlProblem("<svg><text>a & b</text></svg>"), "");
    EXPECT_NE(XmlProblem("<svg><path d=M1/></svg>"), "");
    EXPECT_NE(XmlProblem("<svg/><svg/>"), "");
}

TEST(Plot, DrawsEveryCurveButTheDepthByDefault) {
    TempDir dir;
    const ToolRun run = RunTool({"plot", Example("ashgrove-4-17.las"), "-o", dir.File("log.svg")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, Example("ashgrove-4-17.las") + " -> " + dir.File("log.svg") +
                           " (5 curves, depth 1500 to 1520 M)\n");
    const std::string svg = ReadAll(dir.File("log.svg"));
    EXPECT_EQ(XmlProblem(svg), "");
    EXPECT_NE(svg.find("<svg xmlns=\"http://www.w3.org/2000/svg\""), std::string::npos);
    EXPECT_EQ(Count(svg, "<path "), 5u);
    for (const char* mnemonic : {">GR<", ">RHOB<", ">NPHI<", ">ILD<", ">DT<"}) EXPECT_EQ(Count(svg, mnemonic), 1u);
    // Round-number depth ticks, and the resistivity track is logarithmic.
    EXPECT_NE(svg.find(">1510<"), std::string::npos);
    EXPECT_EQ(Count(svg, ">log<"), 1u);
}

TEST(Plot, ChosenCurvesInTheirOrderAndNullsLeaveGaps) {
    TempDir dir;
    const std::string path = dir.Write("small.las", kSmallLas);
    const ToolRun run = RunTool({"plot", path, "-o", dir.File("log.svg"), "--curves", "ILD,GR"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string svg = ReadAll(dir.File("log.svg"));
    EXPECT_EQ(XmlProblem(svg), "");
    EXPECT_EQ(Count(svg, "<path "), 2u);
    EXPECT_LT(svg.find(">ILD<"), svg.find(">GR<"));
    const auto paths = PathData(svg);
    ASSERT_EQ(paths.size(), 2u);
    // ILD: three samples in one line; GR: two samples, then a null.
    EXPECT_EQ(Count(paths[0], "M"), 1u);
    EXPECT_EQ(Count(paths[0], "L"), 2u);
    EXPECT_EQ(Count(paths[1], "M"), 1u);
    EXPECT_EQ(Count(paths[1], "L"), 1u);
}

TEST(Plot, UnknownCurveIsAUsageError) {
    TempDir dir;
    const ToolRun run = RunTool({"plot", Example("ashgrove-4-17.las"), "-o", dir.File("log.svg"), "--curves", "XYZ"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("has no curve XYZ"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir.File("log.svg")));
}

TEST(Plot, LongCurvesAreDecimatedToTheirPixelRows) {
    TempDir dir;
    std::string las =
        "~V\n VERS. 2.0 :\n WRAP. NO :\n~W\n STRT.M 0 :\n STOP.M 9999.9 :\n STEP.M 0.1 :\n"
        "~C\n DEPT.M :\n GR.GAPI :\n SP.MV :\n~A\n";
    for (int i = 0; i < 100000; ++i) {
        las += std::to_string(i / 10) + "." + std::to_string(i % 10) + " " + std::to_string(i % 97) + " " +
               std::to_string(-(i % 13)) + "\n";
    }
    const std::string path = dir.Write("long.las", las);
    const ToolRun run = RunTool({"plot", path, "-o", dir.File("log.svg")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string svg = ReadAll(dir.File("log.svg"));
    EXPECT_EQ(XmlProblem(svg), "");
    const auto paths = PathData(svg);
    ASSERT_EQ(paths.size(), 2u);
    // At most a minimum and a maximum per pixel row of the 1000.
    for (const std::string& d : paths) {
        EXPECT_GT(Count(d, "L"), 1000u);
        EXPECT_LE(Count(d, "L"), 2000u);
    }
    EXPECT_LT(svg.size(), 200000u);
}

TEST(Plot, TopAndBaseChooseTheWindow) {
    TempDir dir;
    const ToolRun run = RunTool(
        {"plot", Example("ashgrove-4-17.las"), "-o", dir.File("log.svg"), "--top", "1505", "--base", "1507.5"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("depth 1505 to 1507.5 M"), std::string::npos);
    const std::string svg = ReadAll(dir.File("log.svg"));
    EXPECT_EQ(XmlProblem(svg), "");
    EXPECT_NE(svg.find(">1506.0<"), std::string::npos);
    EXPECT_EQ(svg.find(">1510"), std::string::npos);
    // Six samples from 1505 to 1507.5: GR has six points.
    EXPECT_EQ(Count(PathData(svg).at(0), "L"), 5u);
}

// Windows wider than doubles reach or narrower than they resolve have no
// round depth step: they draw no ticks, and never a coordinate that is not a number.
TEST(Plot, ExtremeWindowsDrawOnlyNumbers) {
    const std::vector<std::pair<const char*, const char*>> windows = {{"-1e308", "1e308"}, {"0", "5e-324"}};
    for (const auto& [top, base] : windows) {
        SCOPED_TRACE(std::string(top) + " to " + base);
        TempDir dir;
        const ToolRun run = RunTool(
            {"plot", Example("ashgrove-4-17.las"), "-o", dir.File("log.svg"), "--top", top, "--base", base});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::string svg = ReadAll(dir.File("log.svg"));
        EXPECT_EQ(XmlProblem(svg), "");
        EXPECT_EQ(svg.find("nan"), std::string::npos);
        EXPECT_EQ(svg.find("inf"), std::string::npos);
        EXPECT_EQ(Count(svg, "<path "), 5u);
    }
}

}  // namespace
}  // namespace wptest
