// Header block, legends, grids, curves and clip marks of the log display. A
// curve with more samples than its track has pixel rows is drawn as the
// minimum and maximum of each row, so the file stays small and every
// excursion shows.
#include "SvgLogPlot.h"
#include "CurveValues.h"
#include "NumberText.h"
#include "SampleDepths.h"
#include "SvgText.h"

#include <wellport/petrix/TavLXSCurve.h>
#include <wellport/petrix/TavLXSParam.h>
#include <wellport/petrix/TavPetrix.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>

namespace {

using PG = PageGeometry;

constexpr double kGap = 6;
constexpr double kLegendRow = 30;  // one curve's entry in a track's legend
constexpr double kLegendPadding = 6;
constexpr double kTrackPadding = 3;  // keeps a curve at the ends of its scale off the frame
constexpr double kDotRadius = 2.2;   // an irregular well's sample
static_assert(kDotRadius <= kTrackPadding, "a dot at the end of its scale stays inside its track");
constexpr double kClipMarkWidth = 2.5;
constexpr double kFontSize = 11;
constexpr const char* kGridColor = "#d0d0d0";
constexpr const char* kMajorGridColor = "#9a9a9a";

// Where the parts of the page lie, from the top.
struct Page {
    double width = 0;
    double legendTop = 0;
    double dataTop = 0;
    double dataHeight = 0;
    double height = 0;
};

// The text of a well item, or an empty text.
std::string ItemText(const TavPetrix& well, const char* mnemonic) {
    const TavLXSParam* item = well.GetInfo(mnemonic);
    if (item == nullptr) item = well.GetParam(mnemonic);
    if (item == nullptr) return "";
    CString value;
    item->GetValue(value);
    return value.str();
}

double Y(const LogPlot& plot, const Page& page, double depth) {
    return page.dataTop + (depth - plot.top) / (plot.base - plot.top) * page.dataHeight;
}

// ---- the header block ----

// A depth for people to read: at most ten significant digits, so that a stop
// of 9999.900000000001 reads 9999.9.
std::string DepthText(double depth) {
    char text[48];
    std::snprintf(text, sizeof text, "%.10g", depth);
    return text;
}

// A label in grey and its value, as one text's pieces.
std::string Labelled(const std::string& label, const std::string& value) {
    return "<tspan fill=\"#666\">" + svg::Escape(label) + "</tspan> " + svg::Escape(value);
}

// The lines of the header block under the well's name: the items, each a
// label and a value, flowed onto as many lines of width pixels as they need;
// then the file (shortened in its middle to fit) and the index.
struct HeaderLines {
    std::vector<std::string> lines;  // the contents of each line's text element
};

HeaderLines FlowItems(const std::vector<std::pair<std::string, std::string>>& items, double width) {
    HeaderLines flowed;
    double used = 0;
    constexpr double kSpace = 24;
    for (const auto& [label, value] : items) {
        const double labelWidth = svg::TextWidth(label + " ", kFontSize);
        const std::string shown = ShortenInTheMiddle(value, std::max(20.0, width - labelWidth), kFontSize);
        const double itemWidth = labelWidth + svg::TextWidth(shown, kFontSize);
        if (flowed.lines.empty() || used + kSpace + itemWidth > width) {
            flowed.lines.push_back(Labelled(label, shown));
            used = itemWidth;
        } else {
            flowed.lines.back() += "<tspan dx=\"" + svg::Number(kSpace) + "\">" + Labelled(label, shown) + "</tspan>";
            used += kSpace + itemWidth;
        }
    }
    return flowed;
}

std::vector<std::pair<std::string, std::string>> WellItems(const TavPetrix& well) {
    std::vector<std::pair<std::string, std::string>> items;
    auto add = [&](const char* label, const std::string& value) {
        if (!value.empty()) items.emplace_back(label, value);
    };
    add("Company", ItemText(well, "COMP"));
    add("Field", ItemText(well, "FLD"));
    const std::string uwi = ItemText(well, "UWI");
    if (!uwi.empty()) {
        add("UWI", uwi);
    } else {
        add("API", ItemText(well, "API"));
    }
    return items;
}

std::string IndexText(const LogPlot& plot) {
    std::string text = std::string(plot.axis.time ? "Time " : "Depth ") + DepthText(plot.top) + " to " +
                       DepthText(plot.base) + (plot.axis.unit.empty() ? "" : " " + plot.axis.unit);
    if (plot.axis.ratio) text += ", scale " + DepthScaleText(*plot.axis.ratio);
    return text;
}

constexpr double kHeaderLine = 15;
constexpr double kLeastFileRoom = 160;

// The room for the file's name left of the index, which takes a line of its
// own below the name when that room would be too small.
double FileRoom(const LogPlot& plot, double inner) {
    return inner - svg::TextWidth(IndexText(plot), kFontSize) - 24 - svg::TextWidth("File ", kFontSize);
}

double HeaderBlockHeight(const LogPlot& plot, double pageWidth) {
    const double inner = pageWidth - 2 * PG::kMargin - 16;
    std::size_t lines = FlowItems(WellItems(*plot.well), inner).lines.size() + 1;
    if (FileRoom(plot, inner) < kLeastFileRoom) ++lines;
    return 30 + kHeaderLine * static_cast<double>(lines);
}

std::string HeaderBlock(const LogPlot& plot, const Page& page) {
    const TavPetrix& well = *plot.well;
    const double left = PG::kMargin + 8;
    const double inner = page.width - 2 * PG::kMargin - 16;
    std::string wellName = ItemText(well, "WELL");
    // Without a well name, the file's own name: the line below gives its folder.
    if (wellName.empty()) wellName = std::filesystem::path(plot.fileName).filename().string();
    std::string svg =
        svg::Frame(PG::kMargin, PG::kMargin, page.width - 2 * PG::kMargin, page.legendTop - kGap - PG::kMargin);
    svg += svg::Text(left, PG::kMargin + 20, ShortenInTheMiddle(wellName, inner, 16), "start",
                     " font-size=\"16\" font-weight=\"bold\"");
    double y = PG::kMargin + 20;
    for (const std::string& line : FlowItems(WellItems(well), inner).lines) {
        y += kHeaderLine;
        svg += "<text x=\"" + svg::Number(left) + "\" y=\"" + svg::Number(y) + "\">" + line + "</text>\n";
    }
    y += kHeaderLine;
    const bool ownLine = FileRoom(plot, inner) < kLeastFileRoom;
    const double room = ownLine ? inner - svg::TextWidth("File ", kFontSize) : FileRoom(plot, inner);
    const std::string file = ShortenInTheMiddle(plot.fileName, room, kFontSize);
    svg += "<text x=\"" + svg::Number(left) + "\" y=\"" + svg::Number(y) + "\">" + Labelled("File", file) + "</text>\n";
    if (ownLine) {
        y += kHeaderLine;
        svg += svg::Text(left, y, ShortenInTheMiddle(IndexText(plot), inner, kFontSize), "start");
    } else {
        svg += svg::Text(page.width - PG::kMargin - 8, y, IndexText(plot), "end");
    }
    return svg;
}

// ---- the depth track ----

// The frame of a track's data area.
std::string DataFrame(double left, const Page& page, double width) {
    return svg::Rect(left, page.dataTop, width, page.dataHeight, " class=\"data\" fill=\"none\" stroke=\"#444\"");
}

// Round depth steps whose lines lie at least minimum pixels apart.
struct DepthSteps {
    double minor = 0;
    double major = 0;
    int decimals = 0;
    bool usable = false;
};

DepthSteps StepsFor(const LogPlot& plot, const Page& page) {
    DepthSteps steps;
    const double pixelsPerUnit = page.dataHeight / (plot.base - plot.top);
    steps.minor = RoundStep(12 / pixelsPerUnit);
    // A minor step of 1 or 2 has majors at five times it; one of 5 at twice it.
    const double mantissa = steps.minor / std::pow(10.0, std::floor(std::log10(steps.minor)));
    steps.major = steps.minor * (mantissa > 4 ? 2 : 5);
    steps.decimals = std::max(0, static_cast<int>(-std::floor(std::log10(steps.major) + 1e-9)));
    // A window wider than doubles reach, or narrower than they resolve, has
    // no round step to tick at.
    steps.usable = steps.minor > 0 && std::isfinite(steps.minor) && std::isfinite(steps.major);
    return steps;
}

// Calls draw(depth, isMajor) for every minor step in the window.
template <typename Draw>
void ForEachDepthLine(const LogPlot& plot, const DepthSteps& steps, Draw draw) {
    if (!steps.usable) return;
    const double first = std::ceil(plot.top / steps.minor - 1e-9);
    const double count = std::floor(plot.base / steps.minor + 1e-9) - first;
    // Depths so large that their lines cannot be told apart in double
    // precision get none.
    if (!(count >= 0 && count <= 20000)) return;
    const double perMajor = std::round(steps.major / steps.minor);
    for (int n = 0; n <= static_cast<int>(count); ++n) {
        const double k = first + n;
        draw(k * steps.minor, std::fmod(std::fabs(k), perMajor) == 0);
    }
}

std::string DepthTrack(const LogPlot& plot, const Page& page, double left, const DepthSteps& steps) {
    const double width = PG::kDepthTrackWidth;
    const double middle = left + width / 2;
    const double legendHeight = page.dataTop - page.legendTop;
    std::string svg =
        "<g data-track=\"" + std::string(kDepthTrack) + "\">\n" + svg::Frame(left, page.legendTop, width, legendHeight);
    svg += svg::Text(middle, page.legendTop + 16, plot.axis.time ? "TIME" : "DEPTH", "middle", " font-weight=\"bold\"");
    svg += svg::Text(middle, page.legendTop + 30, plot.axis.unit, "middle");
    if (plot.axis.ratio) svg += svg::Text(middle, page.legendTop + 44, DepthScaleText(*plot.axis.ratio), "middle");
    ForEachDepthLine(plot, steps, [&](double depth, bool major) {
        const double y = Y(plot, page, depth);
        const double tick = major ? 8 : 4;
        svg += svg::Line(left, y, left + tick, y, kMajorGridColor);
        svg += svg::Line(left + width - tick, y, left + width, y, kMajorGridColor);
        // A label whose text would reach past the data area's top or bottom
        // is left out, so that none crosses the legends.
        if (major && y - 5 > page.dataTop && y + 5 < page.dataTop + page.dataHeight) {
            char label[64];
            std::snprintf(label, sizeof label, "%.*f", steps.decimals, depth);
            svg += svg::Text(middle, y + 4, label, "middle", " class=\"depth-label\"");
        }
    });
    svg += DataFrame(left, page, width) + "</g>\n";
    return svg;
}

// ---- a curve track ----

bool HoldsValue(float value, float wellNull) { return !IsNullSample(value, wellNull) && std::isfinite(value); }

// Where a value lies across its track, 0 to 1 inside the scale; a value that
// a logarithmic scale cannot show (zero or less) lies beyond its low end.
double Across(const CurveScale& scale, double value) {
    if (scale.logarithmic && !(value > 0)) return scale.left < scale.right ? -1 : 2;
    return scale.Fraction(value);
}

struct CurveDrawing {
    std::string svg;
    int values = 0;   // samples in the window that hold a value
    int clipped = 0;  // of those, the ones beyond the scale
};

// Bars along the track's edges where the curve runs beyond its scale. Runs
// on one side less than a triangle's height apart share one mark, so that a
// noisy curve which often crosses its scale's end gets a bar, not a row of
// triangles.
class ClipMarks {
public:
    ClipMarks(double left, double width, const std::string& color) : m_left(left), m_width(width), m_color(color) {}

    // side: -1 beyond the left edge, 1 beyond the right, 0 inside the scale
    // or no value; samples come in order down the track.
    void At(int side, double y) {
        if (side == 0) {
            m_open = false;
            return;
        }
        const bool joins = m_side == side && (m_open || y - m_to <= kJoinedGap);
        if (!joins) {
            Flush();
            m_side = side;
            m_from = y;
        }
        m_to = y;
        m_open = true;
    }
    std::string Take() {
        Flush();
        return std::move(m_svg);
    }

private:
    void Flush() {
        if (m_side == 0) return;
        const double x = m_side < 0 ? m_left : m_left + m_width - kClipMarkWidth;
        m_svg += svg::Rect(x, m_from - 1.5, kClipMarkWidth, m_to - m_from + 3, " fill=\"" + m_color + "\"");
        // A triangle beside the bar points out of the track, the way the
        // values went.
        const double edge = m_side < 0 ? m_left + kClipMarkWidth : m_left + m_width - kClipMarkWidth;
        const double tip = edge - m_side * 0.5;
        const double back = edge - m_side * 6;
        const double middle = (m_from + m_to) / 2;
        m_svg += "<polygon points=\"" + svg::Number(tip) + ',' + svg::Number(middle) + ' ' + svg::Number(back) + ',' +
                 svg::Number(middle - 4) + ' ' + svg::Number(back) + ',' + svg::Number(middle + 4) + "\" fill=\"" +
                 m_color + "\"/>\n";
        m_side = 0;
    }

    static constexpr double kJoinedGap = 10;

    double m_left;
    double m_width;
    std::string m_color;
    std::string m_svg;
    int m_side = 0;
    bool m_open = false;  // the last sample was beyond the scale on m_side
    double m_from = 0;
    double m_to = 0;
};

int SideOf(double fraction) { return fraction < 0 ? -1 : fraction > 1 ? 1 : 0; }

// The path of one curve: every sample when there is room for them, else the
// minimum and maximum of each pixel row; a null sample (or a row of nulls)
// lifts the pen.
CurveDrawing DrawCurve(const LogPlot& plot, const Page& page, const PlotCurve& curve, const SampleDepths& depths,
                       SampleRange window, double left, double width, const std::string& clipId) {
    CurveDrawing drawing;
    const float wellNull = plot.well->GetNull();
    const double inner = width - 2 * kTrackPadding;
    auto x = [&](double fraction) { return left + kTrackPadding + std::clamp(fraction, 0.0, 1.0) * inner; };
    ClipMarks marks(left, width, curve.color);
    std::string d;
    std::string dots;
    bool penDown = false;
    auto point = [&](double px, double py) {
        d += penDown ? 'L' : 'M';
        d += svg::Number(px) + ' ' + svg::Number(py);
        penDown = true;
    };
    // The line from the sample just outside the window to the one at its
    // end, cut where it crosses the window's edge at edgeY: the curve runs
    // to the edge of the data area rather than stopping short of it.
    auto edge = [&](int outside, int inside, double edgeY) {
        if (outside < 0 || outside >= depths.Count()) return;
        const float outsideValue = curve.curve->GetValueAt(outside);
        const float insideValue = curve.curve->GetValueAt(inside);
        if (!HoldsValue(outsideValue, wellNull) || !HoldsValue(insideValue, wellNull)) return;
        const double outsideY = Y(plot, page, depths.At(outside));
        const double insideY = Y(plot, page, depths.At(inside));
        const double t = (edgeY - insideY) / (outsideY - insideY);
        if (!(t > 0 && t <= 1)) return;
        const double outsideX = x(Across(curve.scale, outsideValue));
        const double insideX = x(Across(curve.scale, insideValue));
        point(insideX + (outsideX - insideX) * t, edgeY);
    };
    const int rows = std::max(1, static_cast<int>(page.dataHeight));
    if (window.Count() <= 2 * rows) {
        if (window.Count() > 0) edge(window.first - 1, window.first, page.dataTop);
        for (int i = window.first; i <= window.last; ++i) {
            const float value = curve.curve->GetValueAt(i);
            if (!HoldsValue(value, wellNull)) {
                penDown = false;
                marks.At(0, 0);
                continue;
            }
            const double fraction = Across(curve.scale, value);
            const double y = Y(plot, page, depths.At(i));
            ++drawing.values;
            if (SideOf(fraction) != 0) ++drawing.clipped;
            marks.At(SideOf(fraction), y);
            point(x(fraction), y);
            // An irregular well's samples are measurements at their own
            // depths, such as core plugs: each gets a dot.
            if (plot.well->IsIrregular()) {
                dots += "<circle cx=\"" + svg::Number(x(fraction)) + "\" cy=\"" + svg::Number(y) + "\" r=\"" +
                        svg::Number(kDotRadius) + "\"/>";
            }
        }
        if (window.Count() > 0) edge(window.last + 1, window.last, page.dataTop + page.dataHeight);
    } else {
        int row = -1;
        int inRow = 0;
        double low = 0;
        double high = 0;
        auto flush = [&] {
            if (row < 0) return;
            const double y = page.dataTop + row + 0.5;
            if (inRow == 0) {
                penDown = false;
                marks.At(0, y);
                return;
            }
            marks.At(SideOf(low) != 0 ? SideOf(low) : SideOf(high), y);
            point(x(low), y);
            if (high != low) point(x(high), y);
        };
        for (int i = window.first; i <= window.last; ++i) {
            const double rowAt = std::clamp(Y(plot, page, depths.At(i)) - page.dataTop, 0.0, rows - 1.0);
            const int sampleRow = static_cast<int>(rowAt);
            if (sampleRow != row) {
                flush();
                row = sampleRow;
                inRow = 0;
            }
            const float value = curve.curve->GetValueAt(i);
            if (!HoldsValue(value, wellNull)) continue;
            const double fraction = Across(curve.scale, value);
            ++drawing.values;
            if (SideOf(fraction) != 0) ++drawing.clipped;
            low = inRow ? std::min(low, fraction) : fraction;
            high = inRow ? std::max(high, fraction) : fraction;
            ++inRow;
        }
        flush();
    }
    std::string dash = curve.dash.empty() ? "" : " stroke-dasharray=\"" + curve.dash + "\"";
    drawing.svg = "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + curve.color + "\" stroke-width=\"1.3\"" + dash +
                  " clip-path=\"url(#" + clipId + ")\"/>\n";
    if (!dots.empty()) {
        // Unclipped: a dot lies inside the track's padding across it, and a
        // sample at the window's top or bottom shows whole.
        drawing.svg += "<g class=\"samples\" fill=\"" + curve.color + "\">" + dots + "</g>\n";
    }
    drawing.svg += marks.Take();
    return drawing;
}

// Vertical grid lines: ten divisions of a linear track, the decades (and
// their 2 to 9) of a logarithmic one, after the track's first curve.
std::string ScaleGrid(const CurveScale& scale, const Page& page, double left, double width) {
    std::string svg;
    const double bottom = page.dataTop + page.dataHeight;
    const double inner = width - 2 * kTrackPadding;
    auto line = [&](double fraction, bool major) {
        if (fraction <= 0.001 || fraction >= 0.999) return;
        const double x = left + kTrackPadding + fraction * inner;
        svg += svg::Line(x, page.dataTop, x, bottom, major ? kMajorGridColor : kGridColor, major ? 0.8 : 0.6);
    };
    if (!scale.logarithmic) {
        for (int tenth = 1; tenth < 10; ++tenth) line(tenth / 10.0, tenth == 5);
        return svg;
    }
    const double low = std::min(scale.left, scale.right);
    const double high = std::max(scale.left, scale.right);
    const double firstDecade = std::floor(std::log10(low));
    // Scales of more decades than a track can show get only their decades.
    const double decades = std::ceil(std::log10(high)) - firstDecade;
    if (!(decades >= 0 && decades <= 60)) return svg;
    for (int k = 0; k <= static_cast<int>(decades); ++k) {
        const double decade = std::pow(10.0, firstDecade + k);
        for (int m = 1; m <= (decades <= 6 ? 9 : 1); ++m) {
            const double value = decade * m;
            if (value >= low && value <= high) line(scale.Fraction(value), m == 1);
        }
    }
    return svg;
}

std::string DepthGridLines(const LogPlot& plot, const Page& page, double left, double width, const DepthSteps& steps) {
    std::string svg;
    ForEachDepthLine(plot, steps, [&](double depth, bool major) {
        const double y = Y(plot, page, depth);
        svg += svg::Line(left, y, left + width, y, major ? kMajorGridColor : kGridColor, major ? 0.8 : 0.6);
    });
    return svg;
}

// One curve's entry in its track's legend: mnemonic and unit, and a note on
// the right (log, clipped values); below, the scale ends either side of a
// line in the curve's colour and dashes, or "no data".
std::string LegendEntry(const PlotCurve& curve, const CurveDrawing& drawing, double left, double width, double top) {
    const double inner = width - 8;
    std::string unit = curve.curve->GetUnit();
    const double fullNameWidth = svg::TextWidth(curve.curve->GetMnem(), kFontSize) * 1.08;  // bold
    const double unitWidth = unit.empty() ? 0 : svg::TextWidth(unit, 10) + 4;
    auto noteWidth = [](const std::string& text) { return text.empty() ? 0 : svg::TextWidth(text, 10) + 6; };
    // The note's forms, longest first: "log, 12 clipped", "log, 12 clip",
    // "log, clip", "clip" (a logarithmic track's grid shows its decades). A
    // track takes the longest that leaves the mnemonic and the unit whole,
    // else the longest that leaves the mnemonic whole.
    std::vector<std::string> notes;
    if (drawing.values > 0 && drawing.clipped == 0) {
        notes = {curve.scale.logarithmic ? "log" : "", ""};
    } else if (drawing.values > 0) {
        const std::string log = curve.scale.logarithmic ? "log, " : "";
        const std::string count = std::to_string(drawing.clipped);
        notes = {log + count + " clipped", log + count + " clip", log + "clip", "clip"};
    }
    std::string note = notes.empty() ? "" : notes.back();
    for (const double unitRoom : {unitWidth, 0.0}) {
        const auto fits = std::find_if(notes.begin(), notes.end(), [&](const std::string& text) {
            return fullNameWidth + unitRoom + noteWidth(text) <= inner;
        });
        if (fits != notes.end()) {
            note = *fits;
            break;
        }
    }
    const std::string mnemonic = ShortenInTheMiddle(curve.curve->GetMnem(), inner - noteWidth(note), kFontSize);
    const double nameWidth = svg::TextWidth(mnemonic, kFontSize) * 1.08;
    unit = ShortenInTheMiddle(unit, std::max(0.0, inner - noteWidth(note) - nameWidth - 4), 10);

    std::string svg = "<g data-curve=\"" + svg::Escape(curve.curve->GetMnem()) + "\">\n";
    svg += "<text x=\"" + svg::Number(left + 4) + "\" y=\"" + svg::Number(top + 12) +
           "\" text-anchor=\"start\"><tspan font-weight=\"bold\" fill=\"" + curve.color + "\">" +
           svg::Escape(mnemonic) + "</tspan>";
    if (!unit.empty()) svg += "<tspan font-size=\"10\" fill=\"#555\"> " + svg::Escape(unit) + "</tspan>";
    svg += "</text>\n";
    const std::string noteStyle = " class=\"note\" font-size=\"10\" font-style=\"italic\" fill=\"";
    if (!note.empty()) {
        svg += svg::Text(left + width - 4, top + 12, note, "end",
                         noteStyle + (drawing.clipped > 0 ? "#a00" : "#555") + "\"");
    }
    const double y = top + 25;
    // A curve without values has no scale to show: its second line says so.
    if (drawing.values == 0) return svg + svg::Text(left + 4, y, "no data", "start", noteStyle + "#a00\"") + "</g>\n";
    const std::string low = ScaleEndText(curve.scale.left);
    const std::string high = ScaleEndText(curve.scale.right);
    svg += svg::Text(left + 4, y, low, "start", " class=\"scale-left\" font-size=\"10\"");
    svg += svg::Text(left + width - 4, y, high, "end", " class=\"scale-right\" font-size=\"10\"");
    const double from = left + 10 + svg::TextWidth(low, 10);
    const double to = left + width - 10 - svg::TextWidth(high, 10);
    if (to > from) {
        svg += svg::Line(from, y - 4, to, y - 4, curve.color, 1.6,
                         curve.dash.empty() ? "" : " stroke-dasharray=\"" + curve.dash + "\"");
    }
    return svg + "</g>\n";
}

std::string CurveTrack(const LogPlot& plot, const Page& page, const PlotTrack& track, std::size_t number, double left,
                       const DepthSteps& steps, const SampleDepths& depths, SampleRange window) {
    const double width = plot.trackWidth;
    const std::string clipId = "track" + std::to_string(number);
    std::string svg = "<clipPath id=\"" + clipId + "\">" + svg::Rect(left, page.dataTop, width, page.dataHeight, "") +
                      "</clipPath>\n";
    svg += ScaleGrid(track.curves.front().scale, page, left, width);
    svg += DepthGridLines(plot, page, left, width, steps);
    std::string legend = svg::Frame(left, page.legendTop, width, page.dataTop - page.legendTop);
    std::string empty;  // the words on the data area for curves without values
    double emptyY = page.dataTop + 24;
    for (std::size_t c = 0; c < track.curves.size(); ++c) {
        const PlotCurve& curve = track.curves[c];
        const CurveDrawing drawing = DrawCurve(plot, page, curve, depths, window, left, width, clipId);
        svg += drawing.svg;
        legend += LegendEntry(curve, drawing, left, width,
                              page.legendTop + kLegendPadding / 2 + kLegendRow * static_cast<double>(c));
        if (drawing.values == 0) {
            // "MNEM: no data", or in a track too narrow for that the
            // mnemonic (shortened to fit) above "no data".
            const std::string style = " fill=\"" + curve.color +
                                      "\" font-style=\"italic\" stroke=\"white\" stroke-width=\"3\" "
                                      "paint-order=\"stroke\" clip-path=\"url(#" + clipId + ")\"";
            const std::string mnemonic = curve.curve->GetMnem();
            const std::string words = mnemonic + ": no data";
            if (svg::TextWidth(words, kFontSize) <= width - 8) {
                empty += svg::Text(left + width / 2, emptyY, words, "middle", style);
            } else {
                empty += svg::Text(left + width / 2, emptyY, ShortenInTheMiddle(mnemonic, width - 8, kFontSize),
                                   "middle", style);
                emptyY += 14;
                empty += svg::Text(left + width / 2, emptyY, "no data", "middle", style);
            }
            emptyY += 16;
        }
    }
    svg += empty;
    svg += DataFrame(left, page, width);
    return "<g data-track=\"" + svg::Escape(track.name) + "\">\n" + legend + svg + "</g>\n";
}

}  // namespace

double PageGeometry::TrackWidthFor(std::size_t tracks, double width, bool stretch) {
    if (tracks == 0) return kTrackWidth;
    const double room = (width - 2 * kMargin - kDepthTrackWidth) / static_cast<double>(tracks);
    return std::max(kLeastTrack, stretch ? room : std::min(kTrackWidth, room));
}

double PageGeometry::PageWidth(std::size_t tracks, double trackWidth) {
    return 2 * kMargin + kDepthTrackWidth + trackWidth * static_cast<double>(tracks);
}

std::string ShortenInTheMiddle(const std::string& text, double width, double fontSize) {
    if (svg::TextWidth(text, fontSize) <= width) return text;
    const std::string ellipsis = "\xE2\x80\xA6";
    // Cut on character boundaries of UTF-8: never inside a multi-byte character.
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
    }
    std::size_t keep = starts.size();
    while (keep > 0) {
        --keep;
        const std::size_t head = (keep + 1) / 2;
        const std::size_t tail = keep - head;
        const std::string shortened = text.substr(0, starts[head]) + ellipsis +
                                      (tail == 0 ? std::string() : text.substr(starts[starts.size() - tail]));
        if (svg::TextWidth(shortened, fontSize) <= width || keep == 0) return keep == 0 ? "" : shortened;
    }
    return "";
}

std::string RenderLogPlot(const LogPlot& plot) {
    const TavPetrix& well = *plot.well;
    const SampleDepths depths(well);
    const SampleRange window = depths.Within(plot.top, plot.base);
    const std::vector<PlotTrack>& tracks = plot.layout.tracks;

    std::size_t legendRows = 2;  // the depth track's label, unit and scale
    for (const PlotTrack& track : tracks) legendRows = std::max(legendRows, track.curves.size());
    Page page;
    page.width = PG::PageWidth(tracks.size(), plot.trackWidth);
    page.legendTop = PG::kMargin + HeaderBlockHeight(plot, page.width) + kGap;
    page.dataTop = page.legendTop + kLegendRow * static_cast<double>(legendRows) + kLegendPadding;
    page.dataHeight = plot.axis.height;
    page.height = page.dataTop + page.dataHeight + PG::kMargin;
    const DepthSteps steps = StepsFor(plot, page);

    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + svg::Number(page.width) + "\" height=\"" +
           svg::Number(page.height) + "\" viewBox=\"0 0 " + svg::Number(page.width) + ' ' + svg::Number(page.height) +
           "\" font-family=\"sans-serif\" font-size=\"11\">\n";
    svg += "<title>" + svg::Escape(plot.fileName) + "</title>\n";
    svg += "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    svg += HeaderBlock(plot, page);

    double left = PG::kMargin;
    for (std::size_t t = 0; t <= tracks.size(); ++t) {
        if (t == plot.layout.depthTrackAt) {
            svg += DepthTrack(plot, page, left, steps);
            left += PG::kDepthTrackWidth;
        }
        if (t == tracks.size()) break;
        svg += CurveTrack(plot, page, tracks[t], t, left, steps, depths, window);
        left += plot.trackWidth;
    }
    svg += "</svg>\n";
    return svg;
}
