// wellport plot: a well-formed SVG document with one path per chosen curve,
// the conventional layout of tracks and scales, honest tracks for empty,
// constant and outlying curves, a page that fits, and a bounded size for
// long curves.
#include "Fixtures.h"
#include "PlotFixtures.h"
#include "ToolRunner.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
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

// The points of a path's subpaths, in page coordinates: each subpath starts
// at an absolute M; l takes relative pairs and v relative vertical steps; Z
// closes a subpath.
std::vector<std::vector<std::pair<double, double>>> Subpaths(const std::string& d) {
    std::vector<std::vector<std::pair<double, double>>> subpaths;
    double x = 0;
    double y = 0;
    char command = 0;
    const char* at = d.c_str();
    const char* end = at + d.size();
    while (at < end) {
        if (*at == ' ') {
            ++at;
            continue;
        }
        if (std::isalpha(static_cast<unsigned char>(*at))) {
            command = *at++;
            if (command == 'Z') command = 0;
            continue;
        }
        char* next = nullptr;
        const double first = std::strtod(at, &next);
        EXPECT_NE(next, at) << "a number in " << d;
        if (next == at) break;
        at = next;
        if (command == 'v') {
            y += first;
        } else {
            const double second = std::strtod(at, &next);
            EXPECT_NE(next, at) << "a pair in " << d;
            if (next == at) break;
            at = next;
            if (command == 'M') {
                x = first;
                y = second;
                subpaths.emplace_back();
                command = 'l';
                subpaths.back().emplace_back(x, y);
                continue;
            }
            EXPECT_EQ(command, 'l') << d;
            x += first;
            y += second;
        }
        EXPECT_FALSE(subpaths.empty()) << d;
        if (subpaths.empty()) break;
        subpaths.back().emplace_back(x, y);
    }
    return subpaths;
}

// All the points of a path, in order.
std::vector<std::pair<double, double>> PathPoints(const std::string& d) {
    std::vector<std::pair<double, double>> points;
    for (const auto& subpath : Subpaths(d)) points.insert(points.end(), subpath.begin(), subpath.end());
    return points;
}

std::vector<double> PathXs(const std::string& d) {
    std::vector<double> xs;
    for (const auto& point : PathPoints(d)) xs.push_back(point.first);
    return xs;
}

std::vector<double> PathYs(const std::string& d) {
    std::vector<double> ys;
    for (const auto& point : PathPoints(d)) ys.push_back(point.second);
    return ys;
}

// The group of the track named name, without the legends repeated below.
std::string TrackGroup(const std::string& svg, const std::string& name) {
    const std::size_t at = svg.find("<g data-track=\"" + name + "\"");
    if (at == std::string::npos) return "";
    std::size_t end = std::min(svg.find("<g data-track=", at + 1), svg.find("<g class=\"legend-repeat\"", at));
    return svg.substr(at, end == std::string::npos ? std::string::npos : end - at);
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
    EXPECT_EQ(PathData(svg).size(), 5u);
    for (const char* mnemonic : {"GR", "RHOB", "NPHI", "ILD", "DT"}) {
        EXPECT_EQ(Count(svg, std::string("data-curve=\"") + mnemonic + "\""), 1u);
    }
    // Round-number depth ticks, and the resistivity track is logarithmic.
    EXPECT_NE(svg.find(">1510<"), std::string::npos);
    EXPECT_EQ(Legends(svg).at("ILD").note, "log");
}

TEST(Plot, ChosenCurvesGoToTheirTracksAndNullsLeaveGaps) {
    TempDir dir;
    const std::string path = dir.Write("small.las", kSmallLas);
    const ToolRun run = RunTool({"plot", path, "-o", dir.File("log.svg"), "--curves", "ILD,GR"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string svg = ReadAll(dir.File("log.svg"));
    EXPECT_EQ(XmlProblem(svg), "");
    // GR in the correlation track, left of the depth track; ILD right of it.
    EXPECT_EQ(TrackNames(svg), (std::vector<std::string>{"correlation", "depth", "resistivity"}));
    const auto paths = PathData(svg);
    ASSERT_EQ(paths.size(), 2u);
    // GR: two samples, then a null; ILD: three samples in one line.
    ASSERT_EQ(Subpaths(paths[0]).size(), 1u);
    EXPECT_EQ(Subpaths(paths[0])[0].size(), 2u);
    ASSERT_EQ(Subpaths(paths[1]).size(), 1u);
    EXPECT_EQ(Subpaths(paths[1])[0].size(), 3u);
}

TEST(Plot, CurveNamesMatchInAnyCaseAndOneNamedTwiceIsDrawnOnce) {
    TempDir dir;
    const std::string path = dir.Write("small.las", kSmallLas);
    const ToolRun named = RunTool({"plot", path, "-o", dir.File("named.svg"), "--curves", "ILD,GR"});
    const ToolRun varied = RunTool({"plot", path, "-o", dir.File("varied.svg"), "--curves", "ild,gr,GR,Ild"});
    ASSERT_EQ(varied.exitCode, 0) << varied.err;
    EXPECT_EQ(ReadAll(dir.File("varied.svg")), ReadAll(dir.File("named.svg")));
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
    // A band through the minimum and the maximum of each pixel row, from
    // the top row to the bottom one, at most two points a row.
    const double rows = DataArea(TrackGroup(svg, "correlation")).height;
    for (const std::string& d : paths) {
        const auto ys = PathYs(d);
        EXPECT_LE(static_cast<double>(ys.size()), 2 * rows);
        EXPECT_GT(*std::max_element(ys.begin(), ys.end()) - *std::min_element(ys.begin(), ys.end()), rows - 2);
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
    EXPECT_EQ(PathPoints(PathData(svg).at(0)).size(), 6u);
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
        EXPECT_LE(PathData(svg).size(), 5u);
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
        {"RAMP", "0", "1700", ""}, {"SPIKY", "60", "90", "2 clipped"}, {"FLAT", "2.25", "2.75", ""},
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
    // Each mark a bar and a triangle.
    const std::string marks = Element(svg, "<path class=\"clip-marks\"", "svg");
    const std::size_t start = marks.find(" d=\"") + 4;
    EXPECT_EQ(Subpaths(marks.substr(start, marks.find('"', start) - start)).size(), 6u);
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
    const std::string track = TrackGroup(svg, "other");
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
        {R"({"families": [], "tracks": {"porosity": {"fill": false}}})",
         "template: tracks.porosity: has an unknown key \"fill\""},
        {R"({"families": [], "tracks": {"porosity": {"fills": "no"}}})",
         "template: tracks.porosity.fills: must be true or false"},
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
    // Each sample a dot, never joined to the next; those at the window's top
    // and bottom whole: the dots are not cut at the data area's edge.
    const std::string dots = Element(svg, "<g class=\"samples\"", "g");
    EXPECT_EQ(Count(dots, "<circle "), depths.size());
    EXPECT_EQ(dots.find("clip-path"), std::string::npos);
    EXPECT_TRUE(PathData(svg).empty());
    std::vector<double> ys;
    for (std::size_t at = dots.find(" cy=\""); at != std::string::npos; at = dots.find(" cy=\"", at + 1)) {
        ys.push_back(std::atof(dots.c_str() + at + 5));
    }
    ASSERT_EQ(ys.size(), depths.size());
    for (std::size_t i = 0; i < ys.size(); ++i) {
        EXPECT_NEAR((ys[i] - ys[0]) / (ys.back() - ys[0]), (depths[i] - depths[0]) / 10, 0.002) << depths[i];
    }
}

// ---- log plots as printed ----

// The d attribute of the paths whose opening holds piece (a class, a colour).
std::vector<std::string> PathsWith(const std::string& svg, const std::string& piece) {
    std::vector<std::string> found;
    for (std::size_t at = svg.find("<path "); at != std::string::npos; at = svg.find("<path ", at + 1)) {
        const std::string tag = svg.substr(at, svg.find('>', at) - at);
        if (tag.find(piece) == std::string::npos) continue;
        const std::size_t d = tag.find(" d=\"") + 4;
        found.push_back(tag.substr(d, tag.find('"', d) - d));
    }
    return found;
}

// Every family keeps its direction in every unit it is written in: a unit
// it knows takes its standard scale, one it does not a scale from the values
// that still runs the family's way, so TNPH in PU and NPHI in PERCNT with the
// same values read alike.
TEST(PlotAsPrinted, EveryFamilyReadsItsWayInEveryUnit) {
    struct UnitCase {
        const char* mnemonic;
        const char* unit;
        double value;
        const char* left;  // empty: only the direction is checked
        const char* right;
        bool reversed;
    };
    const std::vector<UnitCase> cases = {
        {"TNPH", "PU", 20, "45", "-15", true},
        {"NPHI", "PERCNT", 20, "45", "-15", true},
        {"NPOR", "%", 20, "45", "-15", true},
        {"CNL", "DEC", 0.2, "0.45", "-0.15", true},
        {"NPL", "P.U", 20, "", "", true},
        {"RHOB", "K/M3", 2400, "1950", "2950", false},
        {"RHOZ", "KG/M3", 2400, "1950", "2950", false},
        {"DEN", "G/CC", 2.4, "1.95", "2.95", false},
        {"ZDEN", "G/C3", 2.4, "1.95", "2.95", false},
        {"SP", "MV", -30, "-80", "20", false},
        {"SSP", "MVOLT", -30, "-80", "20", false},
        {"CALI", "MM", 220, "150", "400", false},
        {"CAL", "CM", 22, "15", "40", false},
        {"HCAL", "IN", 9, "6", "16", false},
        {"BS", "MM", 216, "150", "400", false},
        {"DT", "US/F", 90, "140", "40", true},
        {"DTC", "US/FT", 90, "140", "40", true},
        {"AC", "US/M", 300, "500", "100", true},
        {"DTS", "S/KM", 500, "", "", true},
        {"GR", "CPS", 300, "", "", false},
    };
    std::vector<PlotCurveSpec> curves;
    for (const UnitCase& c : cases) curves.push_back({c.mnemonic, c.unit});
    const auto rows = PlotRows(20, static_cast<int>(cases.size()), [&](int r, int c) {
        return cases[static_cast<std::size_t>(c)].value * (1 + 0.02 * (r % 5));
    });
    const auto legends = Legends(PlotOf(PlotLas(curves, rows), {"--width", "3000"}));
    for (const UnitCase& c : cases) {
        SCOPED_TRACE(std::string(c.mnemonic) + " in " + c.unit);
        ASSERT_EQ(legends.count(c.mnemonic), 1u);
        const Legend& legend = legends.at(c.mnemonic);
        if (*c.left) {
            EXPECT_EQ(legend.left, c.left);
            EXPECT_EQ(legend.right, c.right);
        }
        EXPECT_EQ(std::atof(legend.left.c_str()) > std::atof(legend.right.c_str()), c.reversed);
    }
}

// The x of a path at y, between the points either side of it (within the
// rounding of the path's relative steps); NaN outside.
double XAt(const std::vector<std::pair<double, double>>& points, double y) {
    for (std::size_t i = 1; i < points.size(); ++i) {
        const auto& [x0, y0] = points[i - 1];
        const auto& [x1, y1] = points[i];
        if (y >= std::min(y0, y1) - 0.01 && y <= std::max(y0, y1) + 0.01) {
            return y1 == y0 ? x0 : x0 + (x1 - x0) * std::clamp((y - y0) / (y1 - y0), 0.0, 1.0);
        }
    }
    return std::nan("");
}

// Density and neutron on their compatible scales are shaded between them:
// yellow where the neutron porosity is the smaller (crossover), another
// colour where it is the larger, every point of the shading between the two
// curves; the gamma ray is shaded from its sand line and the caliper against
// the bit size. Each shading is on by default, off with --no-fills, and set
// per track by a template.
TEST(PlotAsPrinted, FillsLieBetweenTheirCurves) {
    const std::vector<PlotCurveSpec> curves = {
        {"GR", "GAPI"}, {"CALI", "IN"}, {"BS", "IN"}, {"RHOB", "G/C3"}, {"NPHI", "V/V"}};
    // The neutron crosses the density halfway down.
    const auto rows = PlotRows(40, 5, [](int r, int c) {
        switch (c) {
            case 0:
                return 40.0 + 2 * r;
            case 1:
                return r < 20 ? 9.5 : 8.0;
            case 2:
                return 8.5;
            case 3:
                return 2.45;
            default:
                return 0.35 - 0.01 * r;
        }
    });
    const std::string las = PlotLas(curves, rows);
    const std::string svg = PlotOf(las);
    const std::string porosity = TrackGroup(svg, "porosity");
    const auto density = PathPoints(PathsWith(porosity, "stroke=\"#c0392b\"").at(0));
    const auto neutron = PathPoints(PathsWith(porosity, "stroke=\"#1f4fb4\"").at(0));
    const std::vector<std::pair<const char*, bool>> sides = {{"density-neutron-left", true},
                                                             {"density-neutron-right", false}};
    for (const auto& [name, neutronLeft] : sides) {
        SCOPED_TRACE(name);
        const auto shapes = PathsWith(porosity, std::string("class=\"fill ") + name + "\"");
        ASSERT_EQ(shapes.size(), 1u);
        const auto points = PathPoints(shapes[0]);
        ASSERT_GT(points.size(), 2u);
        for (const auto& [x, y] : points) {
            const double xd = XAt(density, y);
            const double xn = XAt(neutron, y);
            EXPECT_GE(x, std::min(xd, xn) - 0.15) << y;
            EXPECT_LE(x, std::max(xd, xn) + 0.15) << y;
            // The shape of each colour lies on its side of the crossing.
            if (std::fabs(xd - xn) > 0.5) {
                EXPECT_EQ(xn < xd, neutronLeft) << y;
            }
        }
    }
    EXPECT_NE(porosity.find("class=\"fill density-neutron-right\" d=\"M"), std::string::npos);
    EXPECT_NE(porosity.find("fill=\"#f2d64b\""), std::string::npos);  // the crossover in yellow
    const std::string correlation = TrackGroup(svg, "correlation");
    EXPECT_FALSE(PathsWith(correlation, "class=\"fill sand-line").empty());
    EXPECT_FALSE(PathsWith(correlation, "class=\"fill caliper-bit-size-right\"").empty());  // the washout
    EXPECT_FALSE(PathsWith(correlation, "class=\"fill caliper-bit-size-left\"").empty());   // and the mudcake

    EXPECT_TRUE(PathsWith(PlotOf(las, {"--no-fills"}), "class=\"fill").empty());
    // Off a compatible scale, the shading would mean nothing.
    EXPECT_TRUE(PathsWith(PlotOf(las, {"--scale", "NPHI=0.6:0"}), "density-neutron").empty());
    TempDir dir;
    const std::string templateFile =
        dir.Write("t.json", R"({"families": [], "tracks": {"Porosity": {"fills": false}}})");
    const std::string chosen = PlotOf(las, {"--template", templateFile});
    EXPECT_TRUE(PathsWith(chosen, "density-neutron").empty());
    EXPECT_FALSE(PathsWith(chosen, "sand-line").empty());
}

// In a section with more samples than rows, the shading follows the rows:
// the neutron crosses the density halfway down, so one colour lies above
// the crossing and the other below it, both inside the track.
TEST(PlotAsPrinted, DenseFillsFollowTheirRows) {
    const auto rows = PlotRows(20000, 2, [](int r, int c) { return c == 0 ? 2.45 : 0.35 - 0.4 * r / 19999.0; });
    const std::string svg = PlotOf(PlotLas({{"RHOB", "G/C3"}, {"NPHI", "V/V"}}, rows, 0, 0.1));
    const std::string porosity = TrackGroup(svg, "porosity");
    const Area area = DataArea(porosity);
    ASSERT_GT(20000, 2 * area.height);  // dense
    const double middle = area.y + area.height / 2;
    for (const auto& [name, above] :
         std::vector<std::pair<const char*, bool>>{{"density-neutron-left", true}, {"density-neutron-right", false}}) {
        SCOPED_TRACE(name);
        const auto shapes = PathsWith(porosity, std::string("class=\"fill ") + name + "\"");
        ASSERT_EQ(shapes.size(), 1u);
        for (const auto& [x, y] : PathPoints(shapes[0])) {
            EXPECT_GE(x, area.x);
            EXPECT_LE(x, area.x + area.width);
            // The crossing, within a row of the middle, belongs to both.
            EXPECT_TRUE(above ? y <= middle + 1 : y >= middle - 1) << y;
        }
    }
}

// A curve mostly beyond its standard scale: a raw SP gets a window of the
// same width on its shale baseline, a caliper in millimetres written as
// inches a lighter backup trace on a shifted scale (and no shading against
// the bit size); standard error says so.
// A scale from the values ends on round numbers near them.
TEST(PlotAsPrinted, ScalesFitTheirValues) {
    const std::vector<PlotCurveSpec> curves = {{"SP", "MV"}, {"CALI", "IN"}, {"WIDE", "X"}, {"BS", "IN"}};
    const auto rows = PlotRows(50, 4, [](int r, int c) {
        switch (c) {
            case 0:
                return r % 10 < 3 ? 160.0 : 230.0 + r % 3;
            case 1:
                return 17.0 + (r % 4);
            case 2:
                return 95 + r * 110 / 49.0;
            default:
                return 8.5;
        }
    });
    ToolRun run;
    const std::string svg = PlotOf(PlotLas(curves, rows), {}, &run);
    const auto legends = Legends(svg);
    EXPECT_EQ(legends.at("SP").left, "150");
    EXPECT_EQ(legends.at("SP").right, "250");
    EXPECT_NE(run.err.find("wellport: plot: SP: 50 of 50 values lie beyond the standard scale -80 to 20; drawn "
                           "on 150 to 250 around its shale baseline\n"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(legends.at("CALI").left, "6");
    EXPECT_EQ(legends.at("CALI").right, "16");
    const std::string backup = Element(svg, "<g data-backup=\"CALI\"", "g");
    EXPECT_EQ(TextOfClass(backup, "scale-left"), "16");
    EXPECT_EQ(TextOfClass(backup, "scale-right"), "26");
    EXPECT_NE(run.err.find("CALI: 50 of 50 values lie beyond the standard scale 6 to 16; a lighter backup trace "
                           "shows them on 16 to 26"),
              std::string::npos)
        << run.err;
    // The caliper's own trace shows none of its values; the backup all.
    EXPECT_EQ(PathsWith(TrackGroup(svg, "correlation"), "stroke=\"#222222\" stroke-width=\"1.3\"").size(), 0u);
    EXPECT_EQ(PathsWith(TrackGroup(svg, "correlation"), "stroke-opacity=\"0.45\"").size(), 1u);
    // A caliper beyond its scale is not shaded against the bit size.
    EXPECT_TRUE(PathsWith(svg, "caliper-bit-size").empty());
    EXPECT_EQ(legends.at("WIDE").left, "90");
    EXPECT_EQ(legends.at("WIDE").right, "210");
}

// The data areas of a page, top to bottom.
std::vector<Area> DataAreas(const std::string& track) {
    std::vector<Area> areas;
    for (std::size_t at = track.find("class=\"data\""); at != std::string::npos;
         at = track.find("class=\"data\"", at + 1)) {
        const std::size_t start = track.rfind("<rect", at);
        const std::string rect = track.substr(start, track.find('>', start) - start);
        areas.push_back(
            {Attribute(rect, "x"), Attribute(rect, "y"), Attribute(rect, "width"), Attribute(rect, "height")});
    }
    return areas;
}

// A 3,000 m log at 1:200 is 56,693 pixels tall: its legends repeat every
// 2,000 pixels and at its foot. --page-height splits it into numbered pages,
// each no taller than asked, each with its header block and legends, that
// together hold every pixel of the plot.
TEST(PlotAsPrinted, LongPlotsRepeatTheirLegendsAndSplitIntoPages) {
    const auto rows = PlotRows(3001, 1, [](int r, int) { return 50.0 + r % 40; });
    const std::string las = PlotLas({{"GR", "GAPI"}}, rows, 1000, 1.0);
    const std::string svg = PlotOf(las, {"--depth-scale", "1:200"});
    const auto areas = DataAreas(TrackGroup(svg, "depth"));
    ASSERT_EQ(areas.size(), 29u);
    double total = 0;
    for (const Area& area : areas) {
        EXPECT_LE(area.height, 2000);
        total += area.height;
    }
    EXPECT_EQ(total, 56693);
    EXPECT_EQ(Count(svg, "<g class=\"legend-repeat\">"), 29u);  // above each further section, and at the foot
    const double pageHeight = Attribute(svg.substr(svg.find("<svg")), "height");
    const std::size_t last = svg.rfind("<g class=\"legend-repeat\">");
    EXPECT_GT(Attribute(svg.substr(svg.find("<rect", last)), "y"), areas.back().y + areas.back().height - 1);
    EXPECT_LT(Attribute(svg.substr(svg.find("<rect", last)), "y"), pageHeight);

    TempDir dir;
    const std::string path = dir.Write("long.las", las);
    const ToolRun run =
        RunTool({"plot", path, "-o", dir.File("long.svg"), "--depth-scale", "1:200", "--page-height", "9000"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    int pages = 0;
    while (std::filesystem::exists(dir.File("long-" + std::to_string(pages + 1) + ".svg"))) ++pages;
    EXPECT_GE(pages, 7);  // 56,693 pixels in pages of at most 9,000
    EXPECT_NE(run.out.find(" -> " + dir.File("long-1.svg") + " to " +
                           dir.File("long-" + std::to_string(pages) + ".svg") + " ("),
              std::string::npos)
        << run.out;
    EXPECT_FALSE(std::filesystem::exists(dir.File("long.svg")));
    double pagesTotal = 0;
    for (int page = 1; page <= pages; ++page) {
        SCOPED_TRACE(page);
        const std::string text = ReadAll(dir.File("long-" + std::to_string(page) + ".svg"));
        EXPECT_EQ(XmlProblem(text), "");
        EXPECT_LE(Attribute(text.substr(text.find("<svg")), "height"), 9000);
        EXPECT_NE(text.find("Page " + std::to_string(page) + " of " + std::to_string(pages)), std::string::npos);
        EXPECT_NE(text.find("data-curve=\"GR\""), std::string::npos);
        for (const Area& area : DataAreas(TrackGroup(text, "depth"))) pagesTotal += area.height;
    }
    EXPECT_EQ(pagesTotal, 56693);

    for (const auto& [arguments, message] : std::vector<std::pair<std::vector<std::string>, std::string>>{
             {{"-o", "-", "--page-height", "9000"}, "wellport: plot: --page-height writes several files"},
             {{"-o", dir.File("small.svg"), "--page-height", "150"},
              "wellport: plot: --page-height 150 leaves no room"},
         }) {
        std::vector<std::string> command = {"plot", path};
        command.insert(command.end(), arguments.begin(), arguments.end());
        const ToolRun refused = RunTool(command);
        EXPECT_EQ(refused.exitCode, 2);
        EXPECT_EQ(refused.err.rfind(message, 0), 0u) << refused.err;
    }
}

// Where a curve has more samples than pixel rows it is a solid band without
// dashes; the main curves are drawn over the quality curves (bit size,
// tension), whatever the order they are given in.
TEST(PlotAsPrinted, DenseCurvesAreSolidBandsUnderTheMainCurves) {
    const auto rows = PlotRows(20000, 4, [](int r, int c) {
        return c == 0 ? 60.0 + r % 30 : c == 1 ? 9.0 + r % 7 * 0.1 : c == 2 ? 8.5 : 3000.0 + r % 50;
    });
    const std::string svg =
        PlotOf(PlotLas({{"GR", "GAPI"}, {"CALI", "IN"}, {"BS", "IN"}, {"TENS", "LBF"}}, rows, 0, 0.1),
               {"--curves", "GR,CALI,BS,TENS", "--no-fills"});
    const std::string track = TrackGroup(svg, "correlation");
    std::vector<std::string> colours;
    for (std::size_t at = track.find("<path d=\""); at != std::string::npos; at = track.find("<path d=\"", at + 1)) {
        const std::string tag = track.substr(at, track.find('>', at) - at);
        EXPECT_EQ(tag.find("stroke-dasharray"), std::string::npos) << tag.substr(0, 80);
        const std::size_t fill = tag.find(" fill=\"") + 7;
        colours.push_back(tag.substr(fill, tag.find('"', fill) - fill));
    }
    // Bit size and tension, then the caliper, then the gamma ray on top.
    EXPECT_EQ(colours, (std::vector<std::string>{"#777777", "#9a7b4f", "#222222", "#1a7f37"}));
}

// Core data on a regular grid (values at scattered depths, nulls between)
// are points, never joined across the gaps; permeability is on a
// logarithmic scale in a track of its own.
TEST(PlotAsPrinted, CoreDataArePointsAndPermeabilityIsLogarithmic) {
    const auto rows = PlotRows(40, 2, [](int r, int c) {
        if (r % 7 != 3) return -999.25;
        return c == 0 ? 0.1 + 0.01 * r : 5.0 * (r + 1);
    });
    const std::string svg = PlotOf(PlotLas({{"CPOR", "V/V"}, {"CPERM", "MD"}}, rows));
    EXPECT_TRUE(PathData(svg).empty());
    EXPECT_EQ(Count(svg, "<circle "), 12u);
    const auto legends = Legends(svg);
    EXPECT_EQ(legends.at("CPERM").track, "permeability");
    EXPECT_EQ(legends.at("CPERM").note, "log");
    EXPECT_EQ(legends.at("CPERM").left, "0.01");
    EXPECT_EQ(legends.at("CPERM").right, "10000");
}

// A template family with a dash and no colour draws its dash, in the colour
// of the palette it gets.
TEST(PlotAsPrinted, ATemplateDashWithoutAColourIsDrawn) {
    TempDir dir;
    const std::string templateFile = dir.Write(
        "t.json", R"({"families": [{"name": "tension", "track": "tension", "mnemonics": ["TENS"], "dash": "4 2"}]})");
    const std::string svg = PlotOf(PlotLas({{"TENS", "LBF"}}, PlotRows(5, 1, [](int r, int) { return 1000.0 + r; })),
                                   {"--template", templateFile});
    const std::string track = TrackGroup(svg, "tension");
    EXPECT_EQ(Count(track, "stroke-dasharray=\"4 2\""), 2u);  // the curve and its legend line
}

// The header block gives the location, date, service company, depth
// reference and elevations; a well in feet gets 1:240 and 1:600 among the
// default scales.
TEST(PlotAsPrinted, TheHeaderBlockGivesTheDepthReference) {
    const std::string items =
        " WELL. ASH 7 :\n LOC. 7-1-2-3W4 :\n DATE. 2019-11-02 :\n SRVC. LOGCO :\n PDAT. GL :\n LMF. KB :\n"
        " EKB.M 745.2 :\n EGL.M 740.1 :\n";
    const std::string svg =
        PlotOf(PlotLas({{"GR", "GAPI"}}, PlotRows(3, 1, [](int r, int) { return 50.0 + r; }), 100, 0.5, "M", items));
    for (const char* text :
         {"Location</tspan> 7-1-2-3W4", "Date</tspan> 2019-11-02", "Service company</tspan> LOGCO",
          "Permanent datum</tspan> GL", "Log measured from</tspan> KB", "EKB</tspan> 745.2 M", "EGL</tspan> 740.1 M"}) {
        EXPECT_NE(svg.find(text), std::string::npos) << text;
    }
    const std::vector<std::pair<int, const char*>> feet = {{300, "1:240"}, {700, "1:600"}, {1000, "1:1000"}};
    for (const auto& [length, scale] : feet) {
        SCOPED_TRACE(length);
        const auto rows = PlotRows(length + 1, 1, [](int r, int) { return 50.0 + r % 9; });
        const std::string plotted = PlotOf(PlotLas({{"GR", "GAPI"}}, rows, 1000, 1.0, "FT"));
        EXPECT_NE(plotted.find(std::string("scale ") + scale + "<"), std::string::npos);
    }
}

// The plot leaves out the well's own index curve, not any curve named DEPTH:
// a time-indexed well plots its DEPTH curve.
TEST(PlotAsPrinted, TheIndexIsTheWellsOwnIndexCurve) {
    const std::string las =
        "~V\n VERS. 2.0 :\n WRAP. NO :\n~W\n STRT.S 0 :\n STOP.S 2 :\n STEP.S 1 :\n NULL. -999.25 :\n"
        "~C\n TIME.S :\n DEPTH.M :\n PRES.KPA :\n~A\n0 1500 100\n1 1500.5 101\n2 1501 102\n";
    ToolRun run;
    const std::string svg = PlotOf(las, {}, &run);
    EXPECT_NE(run.out.find("(2 curves, time 0 to 2 S)"), std::string::npos) << run.out;
    EXPECT_EQ(Count(svg, "data-curve=\"DEPTH\""), 1u);
    EXPECT_EQ(Count(svg, "data-curve=\"TIME\""), 0u);
}

}  // namespace
}  // namespace wptest
