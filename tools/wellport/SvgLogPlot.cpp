// Header block, legends, grids, fills, curves and clip marks of the log
// display. A curve with more samples than its track has pixel rows is drawn
// as a band from the minimum to the maximum of each row, so the file stays
// small and every excursion shows.
#include "SvgLogPlot.h"
#include "CurveValues.h"
#include "NumberText.h"
#include "SampleDepths.h"
#include "SvgPath.h"
#include "SvgText.h"

#include <wellport/petrix/TavLXSCurve.h>
#include <wellport/petrix/TavLXSParam.h>
#include <wellport/petrix/TavPetrix.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <numeric>

namespace {

using PG = PageGeometry;

constexpr double kGap = 6;
constexpr double kLegendRow = 30;  // one curve's entry in a track's legend
constexpr double kLegendPadding = 6;
constexpr double kTrackPadding = 3;  // keeps a curve at the ends of its scale off the frame
constexpr double kDotRadius = 2.2;   // a sample drawn as a point
static_assert(kDotRadius <= kTrackPadding, "a dot at the end of its scale stays inside its track");
constexpr double kClipMarkWidth = 2.5;
constexpr double kFontSize = 11;
constexpr const char* kGridColor = "#d0d0d0";
constexpr const char* kMajorGridColor = "#9a9a9a";
constexpr const char* kBackupOpacity = "0.45";
constexpr const char* kFillOpacity = "0.7";

// A stretch of the window drawn as one data area, under a band of legends.
struct Section {
    double top = 0;   // the depth at the top of the data area
    double base = 0;  // and at its bottom
    double dataTop = 0;
    double dataHeight = 0;
};

// A band of the tracks' legends, above each section and at the page's foot.
struct Band {
    double top = 0;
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

// An item's text with its unit, such as "243.5 M"; empty without a text.
std::string ItemWithUnit(const TavPetrix& well, const char* mnemonic) {
    const std::string value = ItemText(well, mnemonic);
    if (value.empty()) return value;
    const TavLXSParam* item = well.GetInfo(mnemonic);
    if (item == nullptr) item = well.GetParam(mnemonic);
    const std::string unit = item->GetUnit();
    return unit.empty() ? value : value + " " + unit;
}

double Y(const Section& section, double depth) {
    return section.dataTop + (depth - section.top) / (section.base - section.top) * section.dataHeight;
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
    add("Location", ItemText(well, "LOC"));
    const std::string uwi = ItemText(well, "UWI");
    if (!uwi.empty()) {
        add("UWI", uwi);
    } else {
        add("API", ItemText(well, "API"));
    }
    add("Service company", ItemText(well, "SRVC"));
    add("Date", ItemText(well, "DATE"));
    // The depth reference: the permanent datum, the level the log and the
    // drilling were measured from, and the elevations of each.
    const std::string datum = ItemText(well, "PDAT");
    add("Permanent datum", datum.empty() ? ItemText(well, "PD") : datum);
    add("Log measured from", ItemText(well, "LMF"));
    add("Drilling measured from", ItemText(well, "DMF"));
    for (const char* elevation : {"EPD", "EKB", "EDF", "EGL"}) add(elevation, ItemWithUnit(well, elevation));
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

std::string HeaderBlock(const LogPlot& plot, double pageWidth, double height) {
    const TavPetrix& well = *plot.well;
    const double left = PG::kMargin + 8;
    const double inner = pageWidth - 2 * PG::kMargin - 16;
    std::string wellName = ItemText(well, "WELL");
    // Without a well name, the file's own name: the line below gives its folder.
    if (wellName.empty()) wellName = std::filesystem::path(plot.fileName).filename().string();
    std::string svg = svg::Frame(PG::kMargin, PG::kMargin, pageWidth - 2 * PG::kMargin, height);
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
        svg += svg::Text(pageWidth - PG::kMargin - 8, y, IndexText(plot), "end");
    }
    return svg;
}

// ---- the depth track ----

// The frame of a track's data area.
std::string DataFrame(double left, const Section& section, double width) {
    return svg::Rect(left, section.dataTop, width, section.dataHeight, " class=\"data\" fill=\"none\" stroke=\"#444\"");
}

// Round depth steps whose lines lie at least minimum pixels apart.
struct DepthSteps {
    double minor = 0;
    double major = 0;
    int decimals = 0;
    bool usable = false;
};

DepthSteps StepsFor(const LogPlot& plot) {
    DepthSteps steps;
    const double pixelsPerUnit = plot.axis.height / (plot.base - plot.top);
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

// Calls draw(depth, isMajor) for every minor step in the section.
template <typename Draw>
void ForEachDepthLine(const Section& section, const DepthSteps& steps, Draw draw) {
    if (!steps.usable) return;
    const double first = std::ceil(section.top / steps.minor - 1e-9);
    const double count = std::floor(section.base / steps.minor + 1e-9) - first;
    // Depths so large that their lines cannot be told apart in double
    // precision get none.
    if (!(count >= 0 && count <= 20000)) return;
    const double perMajor = std::round(steps.major / steps.minor);
    for (int n = 0; n <= static_cast<int>(count); ++n) {
        const double k = first + n;
        draw(k * steps.minor, std::fmod(std::fabs(k), perMajor) == 0);
    }
}

std::string DepthLegend(const LogPlot& plot, const Band& band, double left) {
    const double middle = left + PG::kDepthTrackWidth / 2;
    std::string svg = svg::Frame(left, band.top, PG::kDepthTrackWidth, band.height);
    svg += svg::Text(middle, band.top + 16, plot.axis.time ? "TIME" : "DEPTH", "middle", " font-weight=\"bold\"");
    svg += svg::Text(middle, band.top + 30, plot.axis.unit, "middle");
    if (plot.axis.ratio) svg += svg::Text(middle, band.top + 44, DepthScaleText(*plot.axis.ratio), "middle");
    return svg;
}

std::string DepthData(const Section& section, double left, const DepthSteps& steps) {
    const double width = PG::kDepthTrackWidth;
    const double middle = left + width / 2;
    std::string svg;
    ForEachDepthLine(section, steps, [&](double depth, bool major) {
        const double y = Y(section, depth);
        const double tick = major ? 8 : 4;
        svg += svg::Line(left, y, left + tick, y, kMajorGridColor);
        svg += svg::Line(left + width - tick, y, left + width, y, kMajorGridColor);
        // A label whose text would reach past the data area's top or bottom
        // is left out, so that none crosses the legends.
        if (major && y - 5 > section.dataTop && y + 5 < section.dataTop + section.dataHeight) {
            char label[64];
            std::snprintf(label, sizeof label, "%.*f", steps.decimals, depth);
            svg += svg::Text(middle, y + 4, label, "middle", " class=\"depth-label\"");
        }
    });
    return svg + DataFrame(left, section, width);
}

// ---- a curve track ----

bool HoldsValue(float value, float wellNull) { return !IsNullSample(value, wellNull) && std::isfinite(value); }

// Where a value lies across its track, 0 to 1 inside the scale; a value that
// a logarithmic scale cannot show (zero or less) lies beyond its low end.
double Across(const CurveScale& scale, double value) {
    if (scale.logarithmic && !(value > 0)) return scale.left < scale.right ? -1 : 2;
    return scale.Fraction(value);
}

int SideOf(double fraction) { return fraction < 0 ? -1 : fraction > 1 ? 1 : 0; }

// Which of a curve's values its trace shows: all of them, but on a curve
// with a backup trace only those its scale holds, and on the backup trace
// only the others.
bool Shown(const PlotCurve& curve, double value, double fraction) {
    if (curve.hasBackup) return SideOf(fraction) == 0;
    if (curve.backupOf) return SideOf(Across(*curve.backupOf, value)) != 0;
    return true;
}

// How many of a curve's samples in the window hold a value, and how many of
// those its trace runs along the track's edge for.
struct CurveCounts {
    int values = 0;
    int clipped = 0;
};

CurveCounts CountValues(const PlotCurve& curve, SampleRange window, float wellNull) {
    CurveCounts counts;
    for (int i = window.first; i <= window.last; ++i) {
        const float value = curve.curve->GetValueAt(i);
        if (!HoldsValue(value, wellNull)) continue;
        ++counts.values;
        const double fraction = Across(curve.scale, value);
        if (Shown(curve, value, fraction) && SideOf(fraction) != 0) ++counts.clipped;
    }
    return counts;
}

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
    // All the marks as one path, each a bar and a triangle.
    std::string Take() {
        Flush();
        if (m_path.Empty()) return "";
        return "<path class=\"clip-marks\" d=\"" + m_path.Take() + "\" fill=\"" + m_color + "\"/>\n";
    }

private:
    void Flush() {
        if (m_side == 0) return;
        const double x = m_side < 0 ? m_left : m_left + m_width - kClipMarkWidth;
        const double top = m_from - 1.5;
        const double bottom = m_to + 1.5;
        m_path.MoveTo(x, top);
        m_path.LineTo(x + kClipMarkWidth, top);
        m_path.LineTo(x + kClipMarkWidth, bottom);
        m_path.LineTo(x, bottom);
        m_path.Close();
        // A triangle beside the bar points out of the track, the way the
        // values went.
        const double edge = m_side < 0 ? m_left + kClipMarkWidth : m_left + m_width - kClipMarkWidth;
        const double tip = edge - m_side * 0.5;
        const double back = edge - m_side * 6;
        const double middle = (m_from + m_to) / 2;
        m_path.MoveTo(tip, middle);
        m_path.LineTo(back, middle - 4);
        m_path.LineTo(back, middle + 4);
        m_path.Close();
        m_side = 0;
    }

    static constexpr double kJoinedGap = 10;

    double m_left;
    double m_width;
    std::string m_color;
    svg::PathData m_path;
    int m_side = 0;
    bool m_open = false;  // the last sample was beyond the scale on m_side
    double m_from = 0;
    double m_to = 0;
};

// Where a curve's track lies across the page, and the samples of a section.
struct TrackSpan {
    double left = 0;
    double width = 0;
    double X(double fraction) const {
        return left + kTrackPadding + std::clamp(fraction, 0.0, 1.0) * (width - 2 * kTrackPadding);
    }
};

// Whether a section has more samples than it can draw one by one: then each
// pixel row is drawn as the minimum and maximum of its samples.
bool Dense(const Section& section, SampleRange window) {
    return window.Count() > 2 * std::max(1, static_cast<int>(section.dataHeight));
}

int RowsOf(const Section& section) { return std::max(1, static_cast<int>(section.dataHeight)); }

// The pixel row of a depth; a depth that no row can be told for (a window
// too narrow for doubles) is the first row.
int RowOf(const Section& section, double depth) {
    const double at = Y(section, depth) - section.dataTop;
    if (!(at > 0)) return 0;
    return at >= RowsOf(section) - 1 ? RowsOf(section) - 1 : static_cast<int>(at);
}

// The attributes of a curve's trace: its colour, a backup trace lighter.
std::string TraceStyle(const PlotCurve& curve, bool band) {
    std::string style =
        band ? " fill=\"" + curve.color + "\" stroke=\"" + curve.color + "\" stroke-width=\"0.8\""
             : " fill=\"none\" stroke=\"" + curve.color + "\" stroke-width=\"" + (curve.backupOf ? "1" : "1.3") + "\"";
    if (curve.backupOf) {
        style += std::string(band ? " fill-opacity=\"" : "") + (band ? kBackupOpacity : "") + (band ? "\"" : "");
        style += std::string(" stroke-opacity=\"") + kBackupOpacity + "\"";
    }
    if (!band && !curve.dash.empty()) style += " stroke-dasharray=\"" + curve.dash + "\"";
    return style;
}

// One curve in one section: a line through its samples, lifted where they
// are null, with a point for each sample of an irregular well and for a
// sample with no neighbour to join; or, in a dense section, a band from the
// minimum to the maximum of each pixel row, broken by rows without values.
std::string DrawCurve(const LogPlot& plot, const Section& section, const PlotCurve& curve, const SampleDepths& depths,
                      SampleRange window, const TrackSpan& track, const std::string& clipId) {
    const float wellNull = plot.well->GetNull();
    const TavLXSCurve& data = *curve.curve;
    ClipMarks marks(track.left, track.width, curve.color);
    const bool marked = !curve.hasBackup;
    svg::PathData path;
    std::string dots;
    auto dot = [&](double x, double y) {
        dots += "<circle cx=\"" + svg::Number(x) + "\" cy=\"" + svg::Number(y) + "\" r=\"" + svg::Number(kDotRadius) +
                "\"/>";
    };
    const bool dense = Dense(section, window);
    if (!dense) {
        // An irregular well's samples are measurements at their own depths,
        // such as core plugs: points, never joined.
        const bool points = plot.well->IsIrregular();
        auto shownAt = [&](int i, double& fraction) {
            if (i < 0 || i >= depths.Count()) return false;
            const float value = data.GetValueAt(i);
            if (!HoldsValue(value, wellNull)) return false;
            fraction = Across(curve.scale, value);
            return Shown(curve, value, fraction);
        };
        // The line from the sample just outside the section to the one at
        // its end, cut where it crosses the section's edge at edgeY: the
        // curve runs to the edge of the data area rather than stopping short.
        auto edge = [&](int outside, int inside, double edgeY) {
            double outsideAt = 0;
            double insideAt = 0;
            if (points || !shownAt(outside, outsideAt) || !shownAt(inside, insideAt)) return;
            const double outsideY = Y(section, depths.At(outside));
            const double insideY = Y(section, depths.At(inside));
            const double t = (edgeY - insideY) / (outsideY - insideY);
            if (!(t > 0 && t <= 1)) return;
            path.LineTo(track.X(insideAt) + (track.X(outsideAt) - track.X(insideAt)) * t, edgeY);
        };
        if (window.Count() > 0) edge(window.first - 1, window.first, section.dataTop);
        double fraction = 0;
        double pendingX = 0;
        double pendingY = 0;
        bool pending = false;  // a point not yet written: it starts a line only when another joins it
        for (int i = window.first; i <= window.last; ++i) {
            if (!shownAt(i, fraction)) {
                pending = false;
                path.LiftPen();
                marks.At(0, 0);
                continue;
            }
            const double x = track.X(fraction);
            const double y = Y(section, depths.At(i));
            if (marked) marks.At(SideOf(fraction), y);
            double neighbour = 0;
            if (points || (!shownAt(i - 1, neighbour) && !shownAt(i + 1, neighbour))) {
                dot(x, y);
                continue;
            }
            if (path.PenDown()) {
                path.LineTo(x, y);
            } else if (pending) {
                path.MoveTo(pendingX, pendingY);
                path.LineTo(x, y);
                pending = false;
            } else {
                pendingX = x;
                pendingY = y;
                pending = true;
            }
        }
        if (pending) path.MoveTo(pendingX, pendingY);
        if (window.Count() > 0 && path.PenDown())
            edge(window.last + 1, window.last, section.dataTop + section.dataHeight);
    } else {
        // Each run of rows with values is one closed shape: down the right
        // side (the larger fraction), back up the left.
        std::vector<double> lows;
        std::vector<double> highs;
        int runStart = 0;
        auto closeRun = [&] {
            if (highs.empty()) return;
            const double top = section.dataTop + runStart + 0.5;
            path.MoveTo(track.X(highs[0]), top);
            for (std::size_t r = 1; r < highs.size(); ++r) path.LineTo(track.X(highs[r]), top + static_cast<double>(r));
            for (std::size_t r = lows.size(); r-- > 0;) path.LineTo(track.X(lows[r]), top + static_cast<double>(r));
            path.Close();
            lows.clear();
            highs.clear();
        };
        int row = -1;
        int inRow = 0;
        double low = 0;
        double high = 0;
        auto flush = [&] {
            if (row < 0) return;
            const double y = section.dataTop + row + 0.5;
            if (inRow == 0) {
                closeRun();
                marks.At(0, y);
                return;
            }
            if (marked) marks.At(SideOf(low) != 0 ? SideOf(low) : SideOf(high), y);
            if (highs.empty()) runStart = row;
            lows.push_back(low);
            highs.push_back(high);
        };
        for (int i = window.first; i <= window.last; ++i) {
            const int sampleRow = RowOf(section, depths.At(i));
            if (sampleRow != row) {
                flush();
                row = sampleRow;
                inRow = 0;
            }
            const float value = data.GetValueAt(i);
            if (!HoldsValue(value, wellNull)) continue;
            const double fraction = Across(curve.scale, value);
            if (!Shown(curve, value, fraction)) continue;
            low = inRow ? std::min(low, fraction) : fraction;
            high = inRow ? std::max(high, fraction) : fraction;
            ++inRow;
        }
        flush();
        closeRun();
    }
    std::string svg;
    if (!path.Empty()) {
        svg = "<path d=\"" + path.Take() + "\"" + TraceStyle(curve, dense) + " clip-path=\"url(#" + clipId + ")\"/>\n";
    }
    if (!dots.empty()) {
        // Unclipped: a dot lies inside the track's padding across it, and a
        // sample at the window's top or bottom shows whole.
        svg += "<g class=\"samples\" fill=\"" + curve.color + "\"" +
               (curve.backupOf ? std::string(" fill-opacity=\"") + kBackupOpacity + "\"" : "") + ">" + dots + "</g>\n";
    }
    return svg + marks.Take();
}

// ---- fills ----

// A point down the shading of a fill: the fractions across the track of its
// curve and of the other side (the other curve or the line), kept inside
// the track.
struct FillStation {
    double y = 0;
    double a = 0;
    double b = 0;
};

// The shading of one fill in one section, as the two colours' paths. The
// stations come down the section; a break (an absent value) ends a shape.
// Where the curve crosses the other side the shape ends at the crossing and
// one of the other colour starts there.
class FillShapes {
public:
    explicit FillShapes(const TrackSpan& track) : m_track(track) {}

    void Add(const FillStation& station) {
        const int sign = Sign(station);
        if (!m_stations.empty() && sign != 0 && m_sign != 0 && sign != m_sign) {
            const FillStation& last = m_stations.back();
            const double dLast = last.a - last.b;
            const double dNow = station.a - station.b;
            const double t = dLast / (dLast - dNow);
            const FillStation crossing{last.y + t * (station.y - last.y), last.a + t * (station.a - last.a),
                                       last.a + t * (station.a - last.a)};
            m_stations.push_back(crossing);
            Flush();
            m_stations.push_back(crossing);
        }
        if (sign != 0) m_sign = sign;
        m_stations.push_back(station);
    }
    void Break() { Flush(); }
    void Finish() { Flush(); }

    svg::PathData left;   // where the curve lies left of the other side
    svg::PathData right;  // and where it lies right of it

private:
    static int Sign(const FillStation& s) { return s.a < s.b ? -1 : s.a > s.b ? 1 : 0; }

    void Flush() {
        if (m_stations.size() >= 2 && m_sign != 0) {
            svg::PathData& path = m_sign < 0 ? left : right;
            path.MoveTo(m_track.X(m_stations[0].a), m_stations[0].y);
            for (std::size_t i = 1; i < m_stations.size(); ++i)
                path.LineTo(m_track.X(m_stations[i].a), m_stations[i].y);
            for (std::size_t i = m_stations.size(); i-- > 0;) path.LineTo(m_track.X(m_stations[i].b), m_stations[i].y);
            path.Close();
        }
        m_stations.clear();
        m_sign = 0;
    }

    TrackSpan m_track;
    std::vector<FillStation> m_stations;
    int m_sign = 0;
};

std::string DrawFill(const LogPlot& plot, const Section& section, const PlotTrack& track, const CurveFill& fill,
                     const SampleDepths& depths, SampleRange window, const TrackSpan& span, const std::string& clipId) {
    const float wellNull = plot.well->GetNull();
    const PlotCurve& curve = track.curves[fill.curve];
    const PlotCurve* other = fill.other ? &track.curves[*fill.other] : nullptr;
    const double lineAt = std::clamp(Across(curve.scale, fill.value), 0.0, 1.0);
    // The two fractions at a sample, when both sides hold a value there.
    auto at = [&](int i, double& a, double& b) {
        if (i < 0 || i >= depths.Count()) return false;
        const float value = curve.curve->GetValueAt(i);
        if (!HoldsValue(value, wellNull)) return false;
        a = std::clamp(Across(curve.scale, value), 0.0, 1.0);
        if (other == nullptr) {
            b = lineAt;
            return true;
        }
        const float otherValue = other->curve->GetValueAt(i);
        if (!HoldsValue(otherValue, wellNull)) return false;
        b = std::clamp(Across(other->scale, otherValue), 0.0, 1.0);
        return true;
    };
    FillShapes shapes(span);
    if (!Dense(section, window)) {
        // At the section's edges, the shading runs to the edge between the
        // samples either side of it.
        auto edge = [&](int outside, int inside, double edgeY) {
            double oa = 0, ob = 0, ia = 0, ib = 0;
            if (window.Count() == 0 || !at(outside, oa, ob) || !at(inside, ia, ib)) return;
            const double outsideY = Y(section, depths.At(outside));
            const double insideY = Y(section, depths.At(inside));
            const double t = (edgeY - insideY) / (outsideY - insideY);
            if (t > 0 && t <= 1) shapes.Add({edgeY, ia + (oa - ia) * t, ib + (ob - ib) * t});
        };
        edge(window.first - 1, window.first, section.dataTop);
        for (int i = window.first; i <= window.last; ++i) {
            double a = 0, b = 0;
            if (at(i, a, b)) {
                shapes.Add({Y(section, depths.At(i)), a, b});
            } else {
                shapes.Break();
            }
        }
        edge(window.last + 1, window.last, section.dataTop + section.dataHeight);
    } else {
        // A dense section shades each pixel row by the mean of its samples.
        int row = -1;
        int inRow = 0;
        double sumA = 0;
        double sumB = 0;
        auto flush = [&] {
            if (row < 0) return;
            if (inRow == 0) {
                shapes.Break();
            } else {
                shapes.Add({section.dataTop + row + 0.5, sumA / inRow, sumB / inRow});
            }
        };
        for (int i = window.first; i <= window.last; ++i) {
            const int sampleRow = RowOf(section, depths.At(i));
            if (sampleRow != row) {
                flush();
                row = sampleRow;
                inRow = 0;
                sumA = sumB = 0;
            }
            double a = 0, b = 0;
            if (!at(i, a, b)) continue;
            sumA += a;
            sumB += b;
            ++inRow;
        }
        flush();
    }
    shapes.Finish();
    std::string svg;
    auto shape = [&](svg::PathData& path, const std::string& color, const char* side) {
        if (path.Empty()) return;
        svg += "<path class=\"fill " + fill.name + "-" + side + "\" d=\"" + path.Take() + "\" fill=\"" + color +
               "\" fill-opacity=\"" + kFillOpacity + "\" stroke=\"none\" clip-path=\"url(#" + clipId + ")\"/>\n";
    };
    shape(shapes.left, fill.leftColor, "left");
    shape(shapes.right, fill.rightColor, "right");
    if (!other) {
        const double x = span.X(lineAt);
        svg += svg::Line(x, section.dataTop, x, section.dataTop + section.dataHeight, "#8a7f5f", 0.8,
                         " class=\"" + fill.name + "\" stroke-dasharray=\"4 3\"");
    }
    return svg;
}

// Vertical grid lines: ten divisions of a linear track, the decades (and
// their 2 to 9) of a logarithmic one, after the track's first curve.
std::string ScaleGrid(const CurveScale& scale, const Section& section, double left, double width) {
    std::string svg;
    const double bottom = section.dataTop + section.dataHeight;
    const double inner = width - 2 * kTrackPadding;
    auto line = [&](double fraction, bool major) {
        if (fraction <= 0.001 || fraction >= 0.999) return;
        const double x = left + kTrackPadding + fraction * inner;
        svg += svg::Line(x, section.dataTop, x, bottom, major ? kMajorGridColor : kGridColor, major ? 0.8 : 0.6);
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

std::string DepthGridLines(const Section& section, double left, double width, const DepthSteps& steps) {
    // One path of the minor lines and one of the major: a long log has
    // hundreds of each in every track.
    svg::PathData minor;
    svg::PathData major;
    ForEachDepthLine(section, steps, [&](double depth, bool isMajor) {
        const double y = Y(section, depth);
        svg::PathData& path = isMajor ? major : minor;
        path.MoveTo(left, y);
        path.LineTo(left + width, y);
    });
    std::string svg;
    if (!minor.Empty()) {
        svg += "<path class=\"depth-grid\" d=\"" + minor.Take() + "\" stroke=\"" + kGridColor +
               "\" stroke-width=\"0.6\"/>\n";
    }
    if (!major.Empty()) {
        svg += "<path class=\"depth-grid\" d=\"" + major.Take() + "\" stroke=\"" + kMajorGridColor +
               "\" stroke-width=\"0.8\"/>\n";
    }
    return svg;
}

// One curve's entry in its track's legend: mnemonic and unit, and a note on
// the right (log, backup, clipped values); below, the scale ends either side
// of a line in the curve's colour and dashes, or "no data". The first band
// of the page names its curves (data-curve, data-backup); the bands repeated
// further down do not.
std::string LegendEntry(const PlotCurve& curve, const CurveCounts& drawing, double left, double width, double top,
                        bool repeated) {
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
    if (drawing.values > 0 && curve.backupOf) {
        notes = {curve.scale.logarithmic ? "log backup" : "backup", "bkp"};
    } else if (drawing.values > 0 && drawing.clipped == 0) {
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

    const std::string name = svg::Escape(curve.curve->GetMnem());
    std::string svg =
        repeated ? "<g>\n" : std::string(curve.backupOf ? "<g data-backup=\"" : "<g data-curve=\"") + name + "\">\n";
    svg += "<text x=\"" + svg::Number(left + 4) + "\" y=\"" + svg::Number(top + 12) +
           "\" text-anchor=\"start\"><tspan font-weight=\"bold\" fill=\"" + curve.color + "\">" +
           svg::Escape(mnemonic) + "</tspan>";
    if (!unit.empty()) svg += "<tspan font-size=\"10\" fill=\"#555\"> " + svg::Escape(unit) + "</tspan>";
    svg += "</text>\n";
    const std::string noteStyle = " class=\"note\" font-size=\"10\" font-style=\"italic\" fill=\"";
    if (!note.empty()) {
        svg += svg::Text(left + width - 4, top + 12, note, "end",
                         noteStyle + (drawing.clipped > 0 && !curve.backupOf ? "#a00" : "#555") + "\"");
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
        std::string style = curve.dash.empty() ? "" : " stroke-dasharray=\"" + curve.dash + "\"";
        if (curve.backupOf) style += std::string(" stroke-opacity=\"") + kBackupOpacity + "\"";
        svg += svg::Line(from, y - 4, to, y - 4, curve.color, 1.6, style);
    }
    return svg + "</g>\n";
}

std::string TrackLegend(const PlotTrack& track, const std::vector<CurveCounts>& counts, double left, double width,
                        const Band& band, bool repeated) {
    std::string svg = svg::Frame(left, band.top, width, band.height);
    for (std::size_t c = 0; c < track.curves.size(); ++c) {
        svg += LegendEntry(track.curves[c], counts[c], left, width,
                           band.top + kLegendPadding / 2 + kLegendRow * static_cast<double>(c), repeated);
    }
    return svg;
}

// The curves of a track in the order they are drawn, the last on top: by
// their families' layers, a backup trace under the curve of its layer.
std::vector<std::size_t> DrawOrder(const PlotTrack& track) {
    std::vector<std::size_t> order(track.curves.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    auto rank = [&](std::size_t c) {
        return 2 * static_cast<int>(track.curves[c].layer) + (track.curves[c].backupOf ? 0 : 1);
    };
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return rank(a) < rank(b); });
    return order;
}

// "MNEM: no data" on the data area for each curve without values, or in a
// track too narrow for that the mnemonic (shortened to fit) above "no data".
std::string NoDataWords(const PlotTrack& track, const std::vector<CurveCounts>& counts, const Section& section,
                        const TrackSpan& span, const std::string& clipId) {
    std::string empty;
    double y = section.dataTop + 24;
    const double left = span.left;
    const double width = span.width;
    for (std::size_t c = 0; c < track.curves.size(); ++c) {
        if (counts[c].values != 0) continue;
        const PlotCurve& curve = track.curves[c];
        const std::string style = " fill=\"" + curve.color +
                                  "\" font-style=\"italic\" stroke=\"white\" stroke-width=\"3\" "
                                  "paint-order=\"stroke\" clip-path=\"url(#" +
                                  clipId + ")\"";
        const std::string mnemonic = curve.curve->GetMnem();
        const std::string words = mnemonic + ": no data";
        if (svg::TextWidth(words, kFontSize) <= width - 8) {
            empty += svg::Text(left + width / 2, y, words, "middle", style);
        } else {
            empty +=
                svg::Text(left + width / 2, y, ShortenInTheMiddle(mnemonic, width - 8, kFontSize), "middle", style);
            y += 14;
            empty += svg::Text(left + width / 2, y, "no data", "middle", style);
        }
        y += 16;
    }
    return empty;
}

// One section of a track's data area: grids, fills, curves, frame.
std::string TrackData(const LogPlot& plot, const Section& section, const PlotTrack& track,
                      const std::vector<CurveCounts>& counts, const TrackSpan& span, const std::string& clipId,
                      const DepthSteps& steps, const SampleDepths& depths, bool firstOfPage) {
    const SampleRange window = depths.Within(section.top, section.base);
    std::string svg = "<clipPath id=\"" + clipId + "\">" +
                      svg::Rect(span.left, section.dataTop, span.width, section.dataHeight, "") + "</clipPath>\n";
    svg += ScaleGrid(track.curves.front().scale, section, span.left, span.width);
    svg += DepthGridLines(section, span.left, span.width, steps);
    for (const CurveFill& fill : track.fills) svg += DrawFill(plot, section, track, fill, depths, window, span, clipId);
    for (const std::size_t c : DrawOrder(track)) {
        svg += DrawCurve(plot, section, track.curves[c], depths, window, span, clipId);
    }
    if (firstOfPage) svg += NoDataWords(track, counts, section, span, clipId);
    return svg + DataFrame(span.left, section, span.width);
}

// The sections of each page, top to bottom, and the parts of a page around them.
struct PagePlan {
    double width = 0;
    double headerHeight = 0;
    double bandHeight = 0;
    double firstBandTop = 0;
    std::vector<std::vector<Section>> pages;
};

constexpr int kMostSectionHeight = 2000;  // the legends repeat at least this often
constexpr int kLeastSectionHeight = 40;

double FixedHeight(const PagePlan& plan) { return plan.firstBandTop + plan.bandHeight + PG::kMargin; }

PagePlan PlanPages(const LogPlot& plot, int pageHeight) {
    PagePlan plan;
    std::size_t legendRows = 2;  // the depth track's label, unit and scale
    for (const PlotTrack& track : plot.layout.tracks) legendRows = std::max(legendRows, track.curves.size());
    plan.width = PG::PageWidth(plot.layout.tracks.size(), plot.trackWidth);
    plan.headerHeight = HeaderBlockHeight(plot, plan.width);
    plan.bandHeight = kLegendRow * static_cast<double>(legendRows) + kLegendPadding;
    plan.firstBandTop = PG::kMargin + plan.headerHeight + kGap;

    const int total = std::max(1, plot.axis.height);
    // Sections of the plot's pixels: each page's room after its fixed
    // parts, cut every kMostSectionHeight pixels.
    const double room = pageHeight > 0 ? pageHeight - FixedHeight(plan) : std::numeric_limits<double>::infinity();
    std::vector<std::vector<int>> heights(1);
    double left = room;
    for (int remaining = total; remaining > 0;) {
        const double fits = left - plan.bandHeight;
        if (fits < std::min(remaining, kLeastSectionHeight) && !heights.back().empty()) {
            heights.emplace_back();
            left = room;
            continue;
        }
        const int height =
            std::max(1, std::min({remaining, kMostSectionHeight, static_cast<int>(std::min(fits, 1e9))}));
        heights.back().push_back(height);
        left -= plan.bandHeight + height;
        remaining -= height;
    }
    // A plot on one page has sections of equal heights rather than a short
    // last one.
    if (pageHeight <= 0 && heights[0].size() > 1) {
        const int count = static_cast<int>(heights[0].size());
        for (int i = 0; i < count; ++i) heights[0][static_cast<std::size_t>(i)] = total / count + (i < total % count);
    }
    const double unitsPerPixel = (plot.base - plot.top) / total;
    int done = 0;
    for (const std::vector<int>& page : heights) {
        plan.pages.emplace_back();
        double y = plan.firstBandTop;
        for (const int height : page) {
            // The plot's own ends at the ends, so that a window wider than
            // doubles span still starts and ends where it should.
            Section section;
            section.top = done == 0 ? plot.top : plot.top + done * unitsPerPixel;
            done += height;
            section.base = done == total ? plot.base : plot.top + done * unitsPerPixel;
            section.dataTop = y + plan.bandHeight;
            section.dataHeight = height;
            y = section.dataTop + height;
            plan.pages.back().push_back(section);
        }
    }
    return plan;
}

std::string RenderPage(const LogPlot& plot, const PagePlan& plan, std::size_t pageNumber,
                       const std::vector<std::vector<CurveCounts>>& counts, const SampleDepths& depths,
                       const DepthSteps& steps) {
    const std::vector<Section>& sections = plan.pages[pageNumber];
    const std::vector<PlotTrack>& tracks = plot.layout.tracks;
    const double bottomBandTop = sections.back().dataTop + sections.back().dataHeight;
    const double height = bottomBandTop + plan.bandHeight + PG::kMargin;
    std::vector<Band> bands;
    for (const Section& section : sections) bands.push_back({section.dataTop - plan.bandHeight, plan.bandHeight});
    bands.push_back({bottomBandTop, plan.bandHeight});

    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + svg::Number(plan.width) + "\" height=\"" +
           svg::Number(height) + "\" viewBox=\"0 0 " + svg::Number(plan.width) + ' ' + svg::Number(height) +
           "\" font-family=\"sans-serif\" font-size=\"11\">\n";
    svg += "<title>" + svg::Escape(plot.fileName) + "</title>\n";
    svg += "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    svg += HeaderBlock(plot, plan.width, plan.headerHeight);
    if (plan.pages.size() > 1) {
        svg += svg::Text(plan.width - PG::kMargin - 8, PG::kMargin + 20,
                         "Page " + std::to_string(pageNumber + 1) + " of " + std::to_string(plan.pages.size()), "end",
                         " class=\"page-number\"");
    }

    // Each track's group holds its first legend and its data; the legends
    // repeated below follow all the tracks.
    std::vector<std::string> repeated(bands.size());
    double left = PG::kMargin;
    for (std::size_t t = 0; t <= tracks.size(); ++t) {
        if (t == plot.layout.depthTrackAt) {
            svg += "<g data-track=\"" + std::string(kDepthTrack) + "\">\n" + DepthLegend(plot, bands[0], left);
            for (const Section& section : sections) svg += DepthData(section, left, steps);
            svg += "</g>\n";
            for (std::size_t b = 1; b < bands.size(); ++b) repeated[b] += DepthLegend(plot, bands[b], left);
            left += PG::kDepthTrackWidth;
        }
        if (t == tracks.size()) break;
        const PlotTrack& track = tracks[t];
        const TrackSpan span{left, plot.trackWidth};
        svg += "<g data-track=\"" + svg::Escape(track.name) + "\">\n" +
               TrackLegend(track, counts[t], left, span.width, bands[0], false);
        for (std::size_t s = 0; s < sections.size(); ++s) {
            std::string clipId = "track" + std::to_string(t);
            if (s > 0) clipId += '-' + std::to_string(s);
            svg += TrackData(plot, sections[s], track, counts[t], span, clipId, steps, depths, s == 0);
        }
        svg += "</g>\n";
        for (std::size_t b = 1; b < bands.size(); ++b) {
            repeated[b] += TrackLegend(track, counts[t], left, span.width, bands[b], true);
        }
        left += plot.trackWidth;
    }
    for (std::size_t b = 1; b < bands.size(); ++b) svg += "<g class=\"legend-repeat\">\n" + repeated[b] + "</g>\n";
    svg += "</svg>\n";
    return svg;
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

int LeastPageHeight(const LogPlot& plot) {
    const PagePlan plan = PlanPages(plot, 0);
    return static_cast<int>(std::ceil(FixedHeight(plan) + plan.bandHeight + kLeastSectionHeight));
}

std::vector<std::string> RenderLogPlotPages(const LogPlot& plot, int pageHeight) {
    const SampleDepths depths(*plot.well);
    const SampleRange window = depths.Within(plot.top, plot.base);
    const float wellNull = plot.well->GetNull();
    std::vector<std::vector<CurveCounts>> counts;
    for (const PlotTrack& track : plot.layout.tracks) {
        counts.emplace_back();
        for (const PlotCurve& curve : track.curves) counts.back().push_back(CountValues(curve, window, wellNull));
    }
    const PagePlan plan = PlanPages(plot, pageHeight);
    const DepthSteps steps = StepsFor(plot);
    std::vector<std::string> pages;
    for (std::size_t p = 0; p < plan.pages.size(); ++p)
        pages.push_back(RenderPage(plot, plan, p, counts, depths, steps));
    return pages;
}

std::string RenderLogPlot(const LogPlot& plot) { return RenderLogPlotPages(plot, 0).front(); }
