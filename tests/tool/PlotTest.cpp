// wellport plot: a well-formed SVG document with one path per chosen curve,
// the conventional layout of tracks and scales, honest tracks for empty,
// constant and outlying curves, a page that fits, and a bounded size for
// long curves.
#include "Fixtures.h"
#include "PlotFixtures.h"
#include "ToolRunner.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <tuple>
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

// The piece of text from the element that opens with opening to the end of
// that element, whose tag is tag; empty when there is none.
std::string Element(const std::string& svg, const std::string& opening, const std::string& tag) {
    const std::size_t at = svg.find(opening);
    if (at == std::string::npos) return "";
    const std::size_t end = svg.find("</" + tag + ">", at);
    return svg.substr(at, end - at);
}

std::vector<std::string> TrackNames(const std::string& svg) {
    std::vector<std::string> names;
    const std::string opening = "<g data-track=\"";
    for (std::size_t at = svg.find(opening); at != std::string::npos; at = svg.find(opening, at + 1)) {
        const std::size_t first = at + opening.size();
        names.push_back(svg.substr(first, svg.find('"', first) - first));
    }
    return names;
}

// The text of the first element of that class in piece.
std::string TextOfClass(const std::string& piece, const std::string& name) {
    const std::size_t at = piece.find("class=\"" + name + "\"");
    if (at == std::string::npos) return "";
    const std::size_t first = piece.find('>', at) + 1;
    return piece.substr(first, piece.find('<', first) - first);
}

// A curve's legend: its track, its scale ends and its note.
struct Legend {
    std::string track;
    std::string left;
    std::string right;
    std::string note;
};

std::map<std::string, Legend> Legends(const std::string& svg) {
    std::map<std::string, Legend> legends;
    const std::string opening = "<g data-track=\"";
    for (std::size_t at = svg.find(opening); at != std::string::npos; at = svg.find(opening, at + 1)) {
        const std::size_t first = at + opening.size();
        const std::string track = svg.substr(first, svg.find('"', first) - first);
        const std::string body = svg.substr(at, svg.find(opening, at + 1) - at);
        const std::string curveOpening = "<g data-curve=\"";
        for (std::size_t c = body.find(curveOpening); c != std::string::npos; c = body.find(curveOpening, c + 1)) {
            const std::size_t name = c + curveOpening.size();
            const std::string mnemonic = body.substr(name, body.find('"', name) - name);
            const std::string entry = body.substr(c, body.find("</g>", c) - c);
            legends[mnemonic] = {track, TextOfClass(entry, "scale-left"), TextOfClass(entry, "scale-right"),
                                 TextOfClass(entry, "note")};
        }
    }
    return legends;
}

double Attribute(const std::string& piece, const std::string& name) {
    const std::size_t at = piece.find(" " + name + "=\"");
    return at == std::string::npos ? -1 : std::atof(piece.c_str() + at + name.size() + 3);
}

// The data area of the track whose group opens at track: x, y, width, height.
struct Area {
    double x, y, width, height;
};

Area DataArea(const std::string& track) {
    const std::size_t at = track.find("class=\"data\"");
    const std::size_t start = track.rfind("<rect", at);
    const std::string rect = track.substr(start, track.find('>', start) - start);
    return {Attribute(rect, "x"), Attribute(rect, "y"), Attribute(rect, "width"), Attribute(rect, "height")};
}

// The x coordinates of a path's points.
std::vector<double> PathXs(const std::string& d) {
    std::vector<double> xs;
    for (std::size_t i = 0; i < d.size(); ++i) {
        if (d[i] == 'M' || d[i] == 'L') xs.push_back(std::atof(d.c_str() + i + 1));
    }
    return xs;
}

// The y coordinates of a path's points.
std::vector<double> PathYs(const std::string& d) {
    std::vector<double> ys;
    for (std::size_t i = 0; i < d.size(); ++i) {
        if (d[i] == 'M' || d[i] == 'L') ys.push_back(std::atof(d.c_str() + d.find(' ', i) + 1));
    }
    return ys;
}

std::string PlotOf(const std::string& las, std::vector<std::string> options = {}, ToolRun* run = nullptr) {
    TempDir dir;
    const std::string path = dir.Write("log.las", las);
    std::vector<std::string> arguments = {"plot", path, "-o", dir.File("log.svg")};
    arguments.insert(arguments.end(), options.begin(), options.end());
    const ToolRun done = RunTool(arguments);
    if (run) *run = done;
    EXPECT_EQ(done.exitCode, 0) << done.err;
    const std::string svg = ReadAll(dir.File("log.svg"));
    EXPECT_EQ(XmlProblem(svg), "");
    return svg;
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
    EXPECT_EQ(run.out,
              Example("ashgrove-4-17.las") + " -> " + dir.File("log.svg") + " (5 curves, depth 1500 to 1520 M)\n");
    const std::string svg = ReadAll(dir.File("log.svg"));
    EXPECT_EQ(XmlProblem(svg), "");
    EXPECT_NE(svg.find("<svg xmlns=\"http://www.w3.org/2000/svg\""), std::string::npos);
    EXPECT_EQ(Count(svg, "<path "), 5u);
    for (const char* mnemonic : {">GR<", ">RHOB<", ">NPHI<", ">ILD<", ">DT<"}) EXPECT_EQ(Count(svg, mnemonic), 1u);
    // Round-number depth ticks, and the resistivity track is logarithmic.
    EXPECT_NE(svg.find(">1510<"), std::string::npos);
    EXPECT_EQ(Count(svg, ">log<"), 1u);
}

TEST(Plot, ChosenCurvesGoToTheirTracksAndNullsLeaveGaps) {
    TempDir dir;
    const std::string path = dir.Write("small.las", kSmallLas);
    const ToolRun run = RunTool({"plot", path, "-o", dir.File("log.svg"), "--curves", "ILD,GR"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string svg = ReadAll(dir.File("log.svg"));
    EXPECT_EQ(XmlProblem(svg), "");
    EXPECT_EQ(Count(svg, "<path "), 2u);
    // GR in the correlation track, left of the depth track; ILD right of it.
    EXPECT_EQ(TrackNames(svg), (std::vector<std::string>{"correlation", "depth", "resistivity"}));
    const auto paths = PathData(svg);
    ASSERT_EQ(paths.size(), 2u);
    // GR: two samples, then a null; ILD: three samples in one line.
    EXPECT_EQ(Count(paths[0], "M"), 1u);
    EXPECT_EQ(Count(paths[0], "L"), 1u);
    EXPECT_EQ(Count(paths[1], "M"), 1u);
    EXPECT_EQ(Count(paths[1], "L"), 2u);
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
    const ToolRun run =
        RunTool({"plot", Example("ashgrove-4-17.las"), "-o", dir.File("log.svg"), "--top", "1505", "--base", "1507.5"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("depth 1505 to 1507.5 M"), std::string::npos);
    const std::string svg = ReadAll(dir.File("log.svg"));
    EXPECT_EQ(XmlProblem(svg), "");
    EXPECT_NE(svg.find(">1506.0<"), std::string::npos);
    EXPECT_EQ(svg.find(">1510"), std::string::npos);
    // Six samples from 1505 to 1507.5: GR has six points.
    EXPECT_EQ(Count(PathData(svg).at(0), "L"), 5u);
}

// A window whose ends lie between samples: the curve runs to the data
// area's top and bottom along the lines to the samples outside it, so a
// straight ramp stays one straight line from edge to edge.
TEST(Plot, TheCurveRunsToTheWindowsEdges) {
    const auto rows = PlotRows(21, 1, [](int r, int) { return r * 10.0; });
    const std::string svg = PlotOf(PlotLas({{"RAMP", "X"}}, rows), {"--top", "101.25", "--base", "103.75"});
    const Area area = DataArea(Element(svg, "<g data-track=\"other\"", "svg"));
    const auto paths = PathData(svg);
    ASSERT_EQ(paths.size(), 1u);
    const auto xs = PathXs(paths[0]);
    const auto ys = PathYs(paths[0]);
    ASSERT_EQ(ys.size(), 7u);  // the five samples inside and the two edges
    EXPECT_EQ(ys.front(), area.y);
    EXPECT_EQ(ys.back(), area.y + area.height);
    for (std::size_t i = 1; i + 1 < xs.size(); ++i) {
        const double along = (ys[i] - ys.front()) / (ys.back() - ys.front());
        EXPECT_NEAR(xs[i], xs.front() + along * (xs.back() - xs.front()), 0.15) << i;
    }
}

// Windows wider than doubles reach or narrower than they resolve have no
// round depth step: they draw no ticks, and never a coordinate that is not a number.
TEST(Plot, ExtremeWindowsDrawOnlyNumbers) {
    const std::vector<std::pair<const char*, const char*>> windows = {{"-1e308", "1e308"}, {"0", "5e-324"}};
    for (const auto& [top, base] : windows) {
        SCOPED_TRACE(std::string(top) + " to " + base);
        TempDir dir;
        const ToolRun run =
            RunTool({"plot", Example("ashgrove-4-17.las"), "-o", dir.File("log.svg"), "--top", top, "--base", base});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::string svg = ReadAll(dir.File("log.svg"));
        EXPECT_EQ(XmlProblem(svg), "");
        EXPECT_EQ(svg.find("nan"), std::string::npos);
        EXPECT_EQ(svg.find("inf"), std::string::npos);
        EXPECT_EQ(Count(svg, "<path "), 5u);
    }
}

struct StandardScaleCase {
    const char* mnemonic;
    const char* track;
    const char* left;
    const char* right;
};

// The wrapped example holds a curve of nearly every family of the
// conventional layout; each goes to its track on its standard scale, and the
// deep resistivity comes before the medium one.
TEST(Plot, TheConventionalLayoutOfTheWrappedExample) {
    TempDir dir;
    const ToolRun run = RunTool({"plot", Example("bracken-2-9-wrapped.las"), "-o", dir.File("log.svg")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string svg = ReadAll(dir.File("log.svg"));
    EXPECT_EQ(XmlProblem(svg), "");
    EXPECT_EQ(TrackNames(svg), (std::vector<std::string>{"correlation", "depth", "resistivity", "porosity"}));
    const auto legends = Legends(svg);
    const std::vector<StandardScaleCase> cases = {
        {"GR", "correlation", "0", "150"},     {"CALI", "correlation", "6", "16"},
        {"SP", "correlation", "-80", "20"},    {"ILD", "resistivity", "0.2", "2000"},
        {"ILM", "resistivity", "0.2", "2000"}, {"RHOB", "porosity", "1.95", "2.95"},
        {"NPHI", "porosity", "0.45", "-0.15"}, {"PEF", "porosity", "0", "10"},
        {"DRHO", "porosity", "-0.25", "0.25"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mnemonic);
        ASSERT_EQ(legends.count(c.mnemonic), 1u);
        const Legend& legend = legends.at(c.mnemonic);
        EXPECT_EQ(legend.track, c.track);
        EXPECT_EQ(legend.left, c.left);
        EXPECT_EQ(legend.right, c.right);
    }
    EXPECT_LT(svg.find("data-curve=\"ILD\""), svg.find("data-curve=\"ILM\""));
    EXPECT_EQ(legends.at("ILD").note, "log");
}

// Families know their usual units and take the matching standard scale; a
// unit they do not know gets a scale from the values, in the family's track;
// a gamma ray or resistivity of another name is known by its unit.
TEST(Plot, FamiliesChooseTheScaleOfTheirUnit) {
    const std::vector<PlotCurveSpec> curves = {{"CALI", "MM"},   {"RHOB", "KG/M3"}, {"NPHI", "%"},
                                               {"DT", "US/M"},   {"DTS", "US/FT"},  {"GR", "CPS"},
                                               {"GAMN", "GAPI"}, {"AT90", "ohm.m"}, {"PHIN", ""}};
    const std::vector<double> row = {216, 2400, 21, 300, 150, 512, 80, 12, 0.21};
    const std::string svg = PlotOf(PlotLas(curves, {row, row, row}));
    const auto legends = Legends(svg);
    const std::vector<StandardScaleCase> cases = {
        {"CALI", "correlation", "150", "400"}, {"RHOB", "porosity", "1950", "2950"},
        {"NPHI", "porosity", "45", "-15"},     {"DT", "sonic", "500", "100"},
        {"DTS", "sonic", "240", "40"},         {"GR", "correlation", "420", "620"},
        {"GAMN", "correlation", "0", "150"},   {"AT90", "resistivity", "0.2", "2000"},
        {"PHIN", "porosity", "0.45", "-0.15"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mnemonic);
        ASSERT_EQ(legends.count(c.mnemonic), 1u);
        EXPECT_EQ(legends.at(c.mnemonic).track, c.track);
        EXPECT_EQ(legends.at(c.mnemonic).left, c.left);
        EXPECT_EQ(legends.at(c.mnemonic).right, c.right);
    }
}

// Curves of no family: ten round divisions around their 2nd to 98th
// percentile; a constant curve about a tenth either side; no values, "no
// data"; outliers clipped at the track's edge and counted, never drawn
// outside the track.
TEST(Plot, ScalesFromTheValuesOfCurvesOfNoFamily) {
    const std::vector<PlotCurveSpec> curves = {
        {"RAMP", "X"}, {"SPIKY", "X"}, {"FLAT", "X"}, {"ZERO", "X"}, {"NONE", "X"}};
    const auto rows = PlotRows(100, 5, [](int r, int c) {
        switch (c) {
            case 0: return 0.657 + r * 16.82;
            case 1: return r == 10 ? -2324.0 : r == 20 ? 5000.0 : 60 + 30 * (r % 10) / 9.0;
            case 2: return 2.5;
            case 3: return 0.0;
            default: return -999.25;
        }
    });
    const std::string svg = PlotOf(PlotLas(curves, rows), {"--curves", "RAMP,SPIKY,FLAT,ZERO,NONE", "--width", "1400"});
    const auto legends = Legends(svg);
    const std::vector<std::tuple<const char*, const char*, const char*, const char*>> cases = {
        {"RAMP", "0", "2000", ""}, {"SPIKY", "60", "110", "2 clipped"}, {"FLAT", "2.25", "2.75", ""},
        {"ZERO", "-1", "1", ""},   {"NONE", "", "", "no data"},
    };
    for (const auto& [mnemonic, left, right, note] : cases) {
        SCOPED_TRACE(mnemonic);
        ASSERT_EQ(legends.count(mnemonic), 1u);
        EXPECT_EQ(legends.at(mnemonic).left, left);
        EXPECT_EQ(legends.at(mnemonic).right, right);
        EXPECT_EQ(legends.at(mnemonic).note, note);
    }
    EXPECT_NE(svg.find(">NONE: no data<"), std::string::npos);
    // Every point of every path lies inside its track's data area.
    const std::string opening = "<g data-track=\"";
    for (std::size_t at = svg.find(opening); at != std::string::npos; at = svg.find(opening, at + 1)) {
        const std::string track = svg.substr(at, svg.find(opening, at + 1) - at);
        const Area area = DataArea(track);
        for (const std::string& d : PathData(track)) {
            for (double x : PathXs(d)) {
                EXPECT_GE(x, area.x);
                EXPECT_LE(x, area.x + area.width);
            }
        }
    }
}

// A value beyond its scale gets a bar at the track's edge and a triangle
// pointing out; runs on one side less than a triangle's height apart share
// one mark, so a noisy curve is not lined with triangles. Here 200 samples
// lie about 3.8 pixels apart: every other one of the first 50 beyond the
// right end, one in the middle, and every other one of the last 50 beyond
// the left end make three marks.
TEST(Plot, ClippedRunsCloseTogetherShareOneMark) {
    const auto rows = PlotRows(200, 1, [](int r, int) {
        if (r < 50) return r % 2 ? 20.0 : 5.0;
        if (r >= 150) return r % 2 ? -20.0 : 5.0;
        return r == 100 ? 30.0 : 5.0;
    });
    const std::string svg = PlotOf(PlotLas({{"NOISE", "X"}}, rows), {"--scale", "NOISE=0:10"});
    EXPECT_EQ(Legends(svg).at("NOISE").note, "51 clipped");
    EXPECT_EQ(Count(svg, "<polygon "), 3u);
}

// In a narrow track a legend's note takes its short form before the unit is
// shortened; in a wide one it is written out.
TEST(Plot, ANarrowLegendKeepsTheUnitWhole) {
    const auto rows = PlotRows(20, 1, [](int r, int) { return r % 4 ? 60.0 : 200.0; });
    const std::vector<std::tuple<std::string, const char*>> cases = {{"300", "5 clip"}, {"600", "5 clipped"}};
    for (const auto& [width, note] : cases) {
        SCOPED_TRACE(width);
        const std::string svg = PlotOf(PlotLas({{"GAMMACORRECTION", "GAPI"}}, rows), {"--width", width});
        EXPECT_EQ(Legends(svg).at("GAMMACORRECTION").note, note);
        EXPECT_NE(Element(svg, "<g data-curve=\"GAMMACORRECTION\"", "g").find("> GAPI</tspan>"), std::string::npos);
    }
}

// A scale from the values is the file's: every window of it has the same,
// unless --window-scales asks for the window's own.
TEST(Plot, EveryWindowOfAFileHasTheSameScale) {
    const auto rows = PlotRows(100, 1, [](int r, int) { return r * 10.0; });
    const std::string las = PlotLas({{"RAMP", "X"}}, rows);
    for (const auto& window : std::vector<std::vector<std::string>>{{}, {"--top", "110", "--base", "120"}}) {
        const auto legends = Legends(PlotOf(las, window));
        EXPECT_EQ(legends.at("RAMP").left, "0");
        EXPECT_EQ(legends.at("RAMP").right, "1000");
    }
    const auto own = Legends(PlotOf(las, {"--top", "110", "--base", "120", "--window-scales"}));
    EXPECT_EQ(own.at("RAMP").left, "200");
    EXPECT_EQ(own.at("RAMP").right, "400");
}

TEST(Plot, ScaleOptionSetsACurvesScale) {
    const std::vector<std::tuple<std::string, const char*, const char*, const char*>> cases = {
        {"GR=0:200", "0", "200", ""},
        {"gr=10:1000:log", "10", "1000", "log"},
        {"GR=100:-50", "100", "-50", ""},
    };
    for (const auto& [scale, left, right, note] : cases) {
        SCOPED_TRACE(scale);
        const auto legends = Legends(PlotOf(kSmallLas, {"--scale", scale}));
        EXPECT_EQ(legends.at("GR").left, left);
        EXPECT_EQ(legends.at("GR").right, right);
        EXPECT_EQ(legends.at("GR").note, note);
    }
}

TEST(Plot, BadOptionsAreUsageErrors) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--scale", "GR=5:5"}, "wellport: plot: --scale GR=5:5: give MNEM=LOW:HIGH"},
        {{"--scale", "GR=0:10:log"}, "wellport: plot: --scale GR=0:10:log: give"},
        {{"--scale", "GR=a:b"}, "wellport: plot: --scale GR=a:b: give"},
        {{"--scale", "GR"}, "wellport: plot: --scale GR: give"},
        {{"--scale", "NOPE=0:1"}, "wellport: plot: --scale NOPE=0:1: the plot has no curve NOPE (its curves: GR, ILD)"},
        {{"--depth-scale", "1:x"}, "wellport: plot: --depth-scale 1:x: give a scale such as 1:200"},
        {{"--depth-scale", "1:0.00001"}, "wellport: plot: at 1:1e-05 the window would be"},
    };
    for (const auto& [options, message] : cases) {
        SCOPED_TRACE(message);
        TempDir dir;
        std::vector<std::string> arguments = {"plot", dir.Write("small.las", kSmallLas), "-o", dir.File("log.svg")};
        arguments.insert(arguments.end(), options.begin(), options.end());
        const ToolRun run = RunTool(arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err.rfind(message, 0), 0u) << run.err;
        EXPECT_FALSE(std::filesystem::exists(dir.File("log.svg")));
    }
}

// --depth-scale draws the window at that paper scale (96 pixels to the
// inch); the default is the largest round scale that fits the window into
// 1500 pixels.
TEST(Plot, DepthScaleIsAPaperScale) {
    const std::vector<std::tuple<std::vector<std::string>, const char*, double>> cases = {
        {{}, "1:100", 756},  // 20 m at 1:100: 0.2 m of paper
        {{"--depth-scale", "1:200"}, "1:200", 378},
        {{"--depth-scale", "500"}, "1:500", 151},
    };
    for (const auto& [options, scale, height] : cases) {
        SCOPED_TRACE(scale);
        TempDir dir;
        std::vector<std::string> arguments = {"plot", Example("ashgrove-4-17.las"), "-o", dir.File("log.svg")};
        arguments.insert(arguments.end(), options.begin(), options.end());
        ASSERT_EQ(RunTool(arguments).exitCode, 0);
        const std::string svg = ReadAll(dir.File("log.svg"));
        const std::string depth = Element(svg, "<g data-track=\"depth\"", "g");
        EXPECT_EQ(DataArea(depth).height, height);
        EXPECT_NE(depth.find(std::string(">") + scale + "<"), std::string::npos);
        EXPECT_NE(svg.find(std::string("scale ") + scale), std::string::npos);
        // No depth label reaches past the top or the bottom of the data area.
        const Area area = DataArea(depth);
        for (std::size_t at = depth.find("class=\"depth-label\""); at != std::string::npos;
             at = depth.find("class=\"depth-label\"", at + 1)) {
            const double y = Attribute(depth.substr(depth.rfind("<text", at)), "y");
            EXPECT_GT(y - 10, area.y);
            EXPECT_LT(y, area.y + area.height);
        }
    }
}

// An index in time is labelled as time, and has no paper scale.
TEST(Plot, ATimeIndexIsLabelledAsTime) {
    TempDir dir;
    const auto rows = PlotRows(21, 1, [](int r, int) { return 100.0 + r; });
    const std::string path = dir.Write("station.las", PlotLas({{"PRES", "KPA"}}, rows, 0, 0.5, "S"));
    const ToolRun run = RunTool({"plot", path, "-o", dir.File("log.svg")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, path + " -> " + dir.File("log.svg") + " (1 curve, time 0 to 10 S)\n");
    const std::string depth = Element(ReadAll(dir.File("log.svg")), "<g data-track=\"depth\"", "g");
    EXPECT_NE(depth.find(">TIME<"), std::string::npos);
    EXPECT_EQ(depth.find(">DEPTH<"), std::string::npos);

    const ToolRun scaled = RunTool({"plot", path, "-o", dir.File("scaled.svg"), "--depth-scale", "1:200"});
    EXPECT_EQ(scaled.exitCode, 2);
    EXPECT_EQ(scaled.err.rfind("wellport: plot: --depth-scale needs an index in metres or feet; this file's index "
                               "is in S",
                               0),
              0u)
        << scaled.err;
}

// 35 curves fit a page of at most 1400 pixels, each curve in one legend;
// --width sets the page's width.
TEST(Plot, ManyCurvesFitThePage) {
    std::vector<PlotCurveSpec> curves = {{"GR", "GAPI"}, {"ILD", "OHMM"}, {"RHOB", "G/C3"}, {"DT", "US/FT"}};
    for (int i = 0; i < 31; ++i) curves.push_back({"X" + std::to_string(i), "U"});
    const auto rows = PlotRows(20, 35, [](int r, int c) { return 1.0 + r + c; });
    for (const auto& [options, most] : std::vector<std::pair<std::vector<std::string>, double>>{
             {{}, 1400}, {{"--width", "900"}, 900}, {{"--width", "2400"}, 2400}}) {
        const std::string svg = PlotOf(PlotLas(curves, rows), options);
        const double width = Attribute(svg.substr(svg.find("<svg")), "width");
        EXPECT_LE(width, most);
        if (!options.empty()) {
            EXPECT_EQ(width, most);
        }
        const auto legends = Legends(svg);
        EXPECT_EQ(legends.size(), 35u);
        for (const auto& curve : curves) EXPECT_EQ(Count(svg, "data-curve=\"" + curve.mnemonic + "\""), 1u);
    }
}

// Tracks are never narrower than a legend can be read in: a --width too
// small for the tracks is refused with the least width that holds them; at
// that width, the long mnemonic of an empty curve is shortened to fit, in
// its legend and above its "no data", and a legend drops "log" before it
// shortens a unit.
TEST(Plot, APageTooNarrowForItsTracksIsRefused) {
    const std::vector<PlotCurveSpec> curves = {
        {"GR", "GAPI"}, {"ILD", "OHMM"}, {"RHOB", "G/C3"}, {"DT", "US/FT"}, {"EMPTYCURVEOFALONGNAME", "X"}};
    const std::string las = PlotLas(curves, PlotRows(4, 5, [](int r, int c) { return c == 4 ? -999.25 : 50.0 + r; }));
    TempDir dir;
    const std::string path = dir.Write("log.las", las);
    const ToolRun refused = RunTool({"plot", path, "-o", dir.File("log.svg"), "--width", "400"});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_EQ(refused.err.rfind("wellport: plot: a page 400 pixels wide has too little room for its 5 tracks; give "
                                "--width 488 or more, or fewer curves with --curves\n",
                                0),
              0u)
        << refused.err;
    EXPECT_FALSE(std::filesystem::exists(dir.File("log.svg")));

    const std::string svg = PlotOf(las, {"--width", "488"});
    EXPECT_EQ(Attribute(svg.substr(svg.find("<svg")), "width"), 488);
    const std::string track = Element(svg, "<g data-track=\"other\"", "svg");
    EXPECT_EQ(DataArea(track).width, 80);
    EXPECT_EQ(Legends(svg).at("EMPTYCURVEOFALONGNAME").note, "no data");
    // The resistivity's unit stays whole; its grid shows that it is logarithmic.
    EXPECT_EQ(Legends(svg).at("ILD").note, "");
    EXPECT_NE(Element(svg, "<g data-curve=\"ILD\"", "g").find("> OHMM</tspan>"), std::string::npos);
    // On the data area, the shortened mnemonic above "no data".
    EXPECT_EQ(Count(track, "paint-order=\"stroke\""), 2u);
    EXPECT_EQ(track.find(": no data"), std::string::npos);
    EXPECT_EQ(track.find(">EMPTYCURVEOFALONGNAME<"), std::string::npos);
    EXPECT_EQ(Count(track, "\xE2\x80\xA6"), 2u);
}

// The header block names the well, its company, field and UWI, and the
// file, shortened in its middle so that its start and its name show.
TEST(Plot, TheHeaderBlockNamesTheWellAndTheFile) {
    TempDir dir;
    const std::string folder = dir.File(std::string(120, 'd'));
    std::filesystem::create_directory(folder);
    const std::string items = " WELL. ASH 7 :\n COMP. ACME OIL :\n FLD. NORTH FIELD :\n UWI. 100/07-01-002-03W4 :\n";
    const std::string path = folder + "/well-seven.las";
    {
        std::ofstream out(path);
        out << PlotLas({{"GR", "GAPI"}}, PlotRows(3, 1, [](int r, int) { return 50.0 + r; }), 100, 0.5, "M", items);
    }
    const ToolRun run = RunTool({"plot", path, "-o", dir.File("log.svg")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string svg = ReadAll(dir.File("log.svg"));
    for (const char* text : {">ASH 7<", "ACME OIL", "NORTH FIELD", "100/07-01-002-03W4", "well-seven.las<"}) {
        EXPECT_NE(svg.find(text), std::string::npos) << text;
    }
    EXPECT_NE(svg.find("> " + path.substr(0, 10)), std::string::npos);
    EXPECT_NE(svg.find("\xE2\x80\xA6"), std::string::npos);
    EXPECT_EQ(svg.find(" " + path + "</text>"), std::string::npos);
}

// Without a well name the title is the file's name, its folder left to the
// file line below.
TEST(Plot, WithoutAWellNameTheTitleIsTheFilesName) {
    TempDir dir;
    const std::string path = dir.Write("north-well-7.las",
                                       PlotLas({{"CPOR", "V/V"}}, PlotRows(3, 1, [](int r, int) { return 0.1 * r; })));
    ASSERT_EQ(RunTool({"plot", path, "-o", dir.File("log.svg")}).exitCode, 0);
    const std::string svg = ReadAll(dir.File("log.svg"));
    EXPECT_NE(svg.find("font-weight=\"bold\">north-well-7.las</text>"), std::string::npos);
}

// A template adds families, and tracks of their own after the standard
// ones; it also changes a built-in family's scale.
TEST(Plot, ATemplateAddsFamiliesAndTracks) {
    TempDir dir;
    const std::string templateFile = dir.Write("families.json", R"({
      "families": [
        {"name": "water saturation", "track": "Saturation", "mnemonics": ["SW*"], "color": "#0b6bcb",
         "scales": [{"units": ["V/V"], "left": 1, "right": 0}]},
        {"name": "gamma ray", "track": "correlation", "mnemonics": ["GR"], "scales": [{"left": 0, "right": 200}]}
      ]})");
    const std::vector<PlotCurveSpec> curves = {{"GR", "GAPI"}, {"SWT", "V/V"}, {"ILD", "OHMM"}, {"X", "U"}};
    const std::string svg = PlotOf(PlotLas(curves, {{50, 0.3, 10, 1}, {60, 0.4, 20, 2}}), {"--template", templateFile});
    EXPECT_EQ(TrackNames(svg),
              (std::vector<std::string>{"correlation", "depth", "resistivity", "Saturation", "other"}));
    const auto legends = Legends(svg);
    EXPECT_EQ(legends.at("SWT").left, "1");
    EXPECT_EQ(legends.at("SWT").right, "0");
    EXPECT_EQ(legends.at("GR").right, "200");
    EXPECT_EQ(legends.at("ILD").right, "2000");
}

TEST(Plot, ABadTemplateIsNamedWithWhatIsWrong) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"{\"families\": [", "template: is not JSON: parse error at line 1"},
        {"[]", "template: must hold one JSON object"},
        {"{\"familys\": []}", "template: has an unknown key \"familys\""},
        {R"({"families": [{"name": "a", "track": "t"}]})", "template: families[0]: needs \"mnemonics\""},
        {R"({"families": [{"name": "a", "track": "t", "mnemonics": ["A"], "color": "red\"/>"}]})",
         "template: families[0].color: must be a colour"},
        {R"({"families": [{"name": "a", "track": "t", "mnemonics": ["A"], "scales": [{"left": 0, "right": 10, "log": true}]}]})",
         "template: families[0].scales[0]: a logarithmic scale needs two different ends above zero"},
        {R"({"families": [{"name": "a", "track": "depth", "mnemonics": ["A"]}]})",
         "template: families[0].track: \"depth\" is a track of the plot's own"},
    };
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        TempDir dir;
        const std::string templateFile = dir.Write("t.json", text);
        const ToolRun run =
            RunTool({"plot", dir.Write("small.las", kSmallLas), "-o", dir.File("log.svg"), "--template", templateFile});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err.rfind("wellport: " + templateFile + ": " + message, 0), 0u) << run.err;
        EXPECT_FALSE(std::filesystem::exists(dir.File("log.svg")));
    }
}

// An irregular well (STEP 0) is drawn at its own depths.
TEST(Plot, AnIrregularWellIsDrawnAtItsOwnDepths) {
    const std::string las =
        "~V\n VERS. 2.0 :\n WRAP. NO :\n~W\n STRT.M 1000 :\n STOP.M 1010 :\n STEP.M 0 :\n NULL. -999.25 :\n"
        "~C\n DEPT.M :\n CPOR.V/V :\n~A\n1000.0 0.12\n1000.3 0.15\n1001.9 0.22\n1006.5 0.05\n1010.0 0.19\n";
    const std::vector<double> depths = {1000.0, 1000.3, 1001.9, 1006.5, 1010.0};
    const std::string svg = PlotOf(las);
    // Each sample a dot, those at the window's top and bottom whole: the dots
    // are not cut at the data area's edge.
    const std::string dots = Element(svg, "<g class=\"samples\"", "g");
    EXPECT_EQ(Count(dots, "<circle "), depths.size());
    EXPECT_EQ(dots.find("clip-path"), std::string::npos);
    const auto paths = PathData(svg);
    ASSERT_EQ(paths.size(), 1u);
    const auto ys = PathYs(paths[0]);
    ASSERT_EQ(ys.size(), depths.size());
    for (std::size_t i = 0; i < ys.size(); ++i) {
        EXPECT_NEAR((ys[i] - ys[0]) / (ys.back() - ys[0]), (depths[i] - depths[0]) / 10, 0.002) << depths[i];
    }
}

}  // namespace
}  // namespace wptest
