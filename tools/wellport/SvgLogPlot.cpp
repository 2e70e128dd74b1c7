// Layout, scales, decimation and SVG text of the log display. A curve with
// more samples than the display has pixel rows is drawn as the minimum and
// maximum of each row, so the file stays small and every excursion shows.
#include "SvgLogPlot.h"
#include "CurveValues.h"

#include <wellport/petrix/TavLXSCurve.h>
#include <wellport/petrix/TavPetrix.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace {

constexpr double kMargin = 12;
constexpr double kTitleHeight = 22;
constexpr double kHeaderHeight = 64;
constexpr double kDepthTrackWidth = 72;
constexpr double kTrackWidth = 160;
constexpr double kTrackPadding = 4;  // keeps a curve at the ends of its scale off the track's frame
constexpr int kPlotRows = 1000;  // the height of the data area in pixels
constexpr double kPlotTop = kMargin + kTitleHeight + kHeaderHeight;
constexpr const char* kColors[] = {"#1f5fa8", "#c0392b", "#218a43", "#7d3c98", "#d35400", "#6e4b2a", "#b03a7a",
                                   "#138d90"};

std::string Coordinate(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

std::string Escape(const std::string& text) {
    std::string escaped;
    for (char c : text) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            case '\'': escaped += "&apos;"; break;
            default:
                // XML allows no control characters but tab, line feed and carriage return.
                if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n' || c == '\r') escaped += c;
        }
    }
    return escaped;
}

std::string Text(double x, double y, const std::string& text, const char* anchor, const char* extra = "") {
    return "<text x=\"" + Coordinate(x) + "\" y=\"" + Coordinate(y) + "\" text-anchor=\"" + anchor + "\"" + extra +
           ">" + Escape(text) + "</text>\n";
}

std::string Line(double x1, double y1, double x2, double y2, const char* stroke, double width = 1) {
    return "<line x1=\"" + Coordinate(x1) + "\" y1=\"" + Coordinate(y1) + "\" x2=\"" + Coordinate(x2) + "\" y2=\"" +
           Coordinate(y2) + "\" stroke=\"" + stroke + "\" stroke-width=\"" + Coordinate(width) + "\"/>\n";
}

std::string Frame(double x, double y, double width, double height) {
    return "<rect x=\"" + Coordinate(x) + "\" y=\"" + Coordinate(y) + "\" width=\"" + Coordinate(width) +
           "\" height=\"" + Coordinate(height) + "\" fill=\"none\" stroke=\"#444\"/>\n";
}

std::string General(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// 1, 2 or 5 times a power of ten, at least rough.
double RoundStep(double rough) {
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    const double fraction = rough / power;
    return (fraction <= 1 ? 1 : fraction <= 2 ? 2 : fraction <= 5 ? 5 : 10) * power;
}

// The samples of the well whose depths lie between top and base.
struct SampleWindow {
    int first = 0;
    int last = -1;
};

SampleWindow WindowOf(const TavPetrix& well, double top, double base) {
    SampleWindow window;
    const double start = well.GetStart();
    const double step = well.GetStep();
    const int count = well.GetNumSamples();
    if (count <= 0 || !(step > 0) || !std::isfinite(start)) return window;
    // Clamped in double first: a window far outside the range must not
    // reach an int conversion out of range.
    const double first = std::clamp(std::ceil((top - start) / step - 1e-6), 0.0, static_cast<double>(count));
    const double last = std::clamp(std::floor((base - start) / step + 1e-6), -1.0, count - 1.0);
    window.first = static_cast<int>(first);
    window.last = static_cast<int>(last);
    return window;
}

class Scale {
public:
    Scale(const TavLXSCurve& curve, float wellNull, SampleWindow window)
        : m_logarithmic(IsResistivityUnit(curve.GetUnit())), m_wellNull(wellNull), m_low(0), m_high(1) {
        bool any = false;
        for (int i = window.first; i <= window.last; ++i) {
            const float value = curve.GetValueAt(i);
            if (!Drawable(value)) continue;
            m_low = any ? std::min<double>(m_low, value) : value;
            m_high = any ? std::max<double>(m_high, value) : value;
            any = true;
        }
        if (m_logarithmic) {
            if (!any) {
                m_low = 0.1;
                m_high = 1000;
            }
            m_low = std::pow(10.0, std::floor(std::log10(m_low)));
            m_high = std::pow(10.0, std::ceil(std::log10(m_high)));
            if (m_high <= m_low) m_high = m_low * 10;
        } else if (any && m_high <= m_low) {
            const double spread = m_low != 0 ? std::fabs(m_low) * 0.1 : 1;
            m_low -= spread;
            m_high += spread;
        }
    }

    bool Logarithmic() const { return m_logarithmic; }
    double Low() const { return m_low; }
    double High() const { return m_high; }

    bool Drawable(float value) const {
        return !IsNullSample(value, m_wellNull) && std::isfinite(value) && (!m_logarithmic || value > 0);
    }

    // Where a value lies across the track, from 0 (left) to 1 (right).
    double Fraction(double value) const {
        const double fraction = m_logarithmic ? std::log10(value / m_low) / std::log10(m_high / m_low)
                                              : (value - m_low) / (m_high - m_low);
        return std::clamp(fraction, 0.0, 1.0);
    }

private:
    bool m_logarithmic;
    float m_wellNull;
    double m_low;
    double m_high;
};

// Where a value lies across the track whose left edge is at left.
double TrackX(const Scale& scale, double left, double value) {
    return left + kTrackPadding + scale.Fraction(value) * (kTrackWidth - 2 * kTrackPadding);
}

class Layout {
public:
    Layout(double top, double base) : m_top(top), m_base(base) {}
    double Y(double depth) const { return kPlotTop + (depth - m_top) / (m_base - m_top) * kPlotRows; }

private:
    double m_top;
    double m_base;
};

// The path of one curve: every sample when there is room for them, else the
// minimum and maximum of each pixel row; a null sample (or a row of nulls)
// lifts the pen.
std::string CurvePath(const TavLXSCurve& curve, const Scale& scale, const TavPetrix& well, SampleWindow window,
                      const Layout& layout, double left, const char* color) {
    std::string d;
    bool penDown = false;
    auto point = [&](double x, double y) {
        d += penDown ? 'L' : 'M';
        d += Coordinate(x) + ' ' + Coordinate(y);
        penDown = true;
    };
    auto x = [&](float value) { return TrackX(scale, left, value); };
    auto depthOf = [&](int i) { return well.GetStart() + i * well.GetStep(); };

    const int count = window.last - window.first + 1;
    if (count <= 2 * kPlotRows) {
        for (int i = window.first; i <= window.last; ++i) {
            const float value = curve.GetValueAt(i);
            if (!scale.Drawable(value)) {
                penDown = false;
                continue;
            }
            point(x(value), layout.Y(depthOf(i)));
        }
    } else {
        int row = -1;
        bool any = false;
        double low = 0;
        double high = 0;
        auto flush = [&] {
            if (row < 0) return;
            if (!any) {
                penDown = false;
                return;
            }
            const double y = kPlotTop + row + 0.5;
            point(low, y);
            if (high != low) point(high, y);
        };
        for (int i = window.first; i <= window.last; ++i) {
            const double rowAt = std::clamp(layout.Y(depthOf(i)) - kPlotTop, 0.0, kPlotRows - 1.0);
            const int sampleRow = static_cast<int>(rowAt);
            if (sampleRow != row) {
                flush();
                row = sampleRow;
                any = false;
            }
            const float value = curve.GetValueAt(i);
            if (!scale.Drawable(value)) continue;
            const double at = x(value);
            low = any ? std::min(low, at) : at;
            high = any ? std::max(high, at) : at;
            any = true;
        }
        flush();
    }
    return "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + color + "\" stroke-width=\"1.2\"/>\n";
}

// Labelled ticks and grid lines at round depths about a tenth of the window
// apart, with unlabelled ones at fifths of that between them (at least 20
// pixels apart, since there are at most fifty).
std::string DepthGrid(const LogPlot& plot, const Layout& layout, double right) {
    std::string svg;
    const double major = RoundStep((plot.base - plot.top) / 10);
    // A window wider than doubles reach, or narrower than they resolve, has
    // no round step to tick at.
    if (!(major > 0 && std::isfinite(major))) return svg;
    const double minor = major / 5;
    const int decimals = std::max(0, static_cast<int>(-std::floor(std::log10(major))));
    const double first = std::ceil(plot.top / minor - 1e-9);
    const double ticks = std::floor(plot.base / minor + 1e-9) - first;
    // Depths so large that their ticks cannot be told apart in double
    // precision get none.
    if (!(ticks >= 0 && ticks <= 1000)) return svg;
    for (int n = 0; n <= static_cast<int>(ticks); ++n) {
        const double k = first + n;
        const double depth = k * minor;
        const double y = layout.Y(depth);
        const bool isMajor = std::fmod(std::fabs(k), 5.0) == 0;
        svg += Line(kMargin + kDepthTrackWidth - (isMajor ? 10 : 5), y, right, y, isMajor ? "#999" : "#ddd");
        if (isMajor) {
            char label[48];
            std::snprintf(label, sizeof label, "%.*f", decimals, depth);
            svg += Text(kMargin + kDepthTrackWidth - 14, y + 4, label, "end");
        }
    }
    return svg;
}

std::string TrackGrid(const Scale& scale, double left) {
    std::string svg;
    const double bottom = kPlotTop + kPlotRows;
    if (scale.Logarithmic()) {
        for (double value = scale.Low() * 10; value < scale.High() * 0.999; value *= 10) {
            const double x = TrackX(scale, left, value);
            svg += Line(x, kPlotTop, x, bottom, "#ccc");
        }
    } else {
        for (int quarter = 1; quarter < 4; ++quarter) {
            const double x = TrackX(scale, left, scale.Low() + quarter * (scale.High() - scale.Low()) / 4);
            svg += Line(x, kPlotTop, x, bottom, "#ccc");
        }
    }
    return svg;
}

std::string TrackHeader(const TavLXSCurve& curve, const Scale& scale, double left, const char* color) {
    const double top = kMargin + kTitleHeight;
    const double middle = left + kTrackWidth / 2;
    std::string svg = Frame(left, top, kTrackWidth, kHeaderHeight);
    svg += Text(middle, top + 18, curve.GetMnem(), "middle", " font-weight=\"bold\"");
    svg += Text(middle, top + 33, curve.GetUnit(), "middle");
    svg += Line(left + 6, top + 42, left + kTrackWidth - 6, top + 42, color, 2);
    svg += Text(left + 4, top + 57, General(scale.Low()), "start");
    svg += Text(left + kTrackWidth - 4, top + 57, General(scale.High()), "end");
    if (scale.Logarithmic()) svg += Text(middle, top + 57, "log", "middle", " font-style=\"italic\"");
    return svg;
}

}  // namespace

bool IsResistivityUnit(const char* unit) {
    std::string letters;
    for (const char* c = unit; c && *c && letters.size() < 3; ++c) {
        if (std::isalpha(static_cast<unsigned char>(*c))) {
            letters += static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
        }
    }
    return letters == "OHM";
}

std::string RenderLogPlot(const LogPlot& plot) {
    const TavPetrix& well = *plot.well;
    const Layout layout(plot.top, plot.base);
    const SampleWindow window = WindowOf(well, plot.top, plot.base);
    const double width = 2 * kMargin + kDepthTrackWidth + kTrackWidth * static_cast<double>(plot.curves.size());
    const double height = kPlotTop + kPlotRows + kMargin;
    const double right = width - kMargin;

    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Coordinate(width) + "\" height=\"" +
           Coordinate(height) + "\" viewBox=\"0 0 " + Coordinate(width) + ' ' + Coordinate(height) +
           "\" font-family=\"sans-serif\" font-size=\"11\">\n";
    svg += "<title>" + Escape(plot.title) + "</title>\n";
    svg += "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    svg += Text(kMargin, kMargin + 14, plot.title, "start", " font-size=\"13\" font-weight=\"bold\"");

    const double headerTop = kMargin + kTitleHeight;
    svg += Frame(kMargin, headerTop, kDepthTrackWidth, kHeaderHeight);
    svg += Text(kMargin + kDepthTrackWidth / 2, headerTop + 18, "DEPTH", "middle", " font-weight=\"bold\"");
    svg += Text(kMargin + kDepthTrackWidth / 2, headerTop + 33, well.GetDepthUnit(), "middle");
    svg += DepthGrid(plot, layout, right);
    svg += Frame(kMargin, kPlotTop, kDepthTrackWidth, kPlotRows);

    for (std::size_t t = 0; t < plot.curves.size(); ++t) {
        const TavLXSCurve& curve = *plot.curves[t];
        const char* color = kColors[t % std::size(kColors)];
        const double left = kMargin + kDepthTrackWidth + kTrackWidth * static_cast<double>(t);
        const Scale scale(curve, well.GetNull(), window);
        svg += TrackHeader(curve, scale, left, color);
        svg += TrackGrid(scale, left);
        svg += CurvePath(curve, scale, well, window, layout, left, color);
        svg += Frame(left, kPlotTop, kTrackWidth, kPlotRows);
    }
    svg += "</svg>\n";
    return svg;
}
