// SvgLogPlot: a log display as a self-contained SVG document. A header block
// names the well, its company, field, location, UWI or API, service company,
// date and depth reference, the file and the index; each track has a legend
// (each curve's mnemonic, unit, colour and scale ends) above its data area,
// where its fills lie under its curves, each curve one path broken where
// samples are null, and a sample with no neighbour a point. Values beyond a
// curve's scale are drawn at the track's edge and marked there with a bar in
// the curve's colour; a curve without values in the window says "no data".
#pragma once

#include "DepthAxis.h"
#include "TrackLayout.h"

#include <cstddef>
#include <string>
#include <vector>

class TavPetrix;

struct LogPlot {
    const TavPetrix* well = nullptr;
    TrackLayout layout;
    double top = 0;   // the depth at the top of the display
    double base = 0;  // the depth at its bottom, greater than top
    DepthAxis axis;
    std::string fileName;
    double trackWidth = 0;
};

// The page's fixed parts and its track widths.
struct PageGeometry {
    static constexpr double kMargin = 12;
    static constexpr double kDepthTrackWidth = 64;
    static constexpr double kTrackWidth = 200;      // a track's width when the page has room
    static constexpr double kNarrowestTrack = 110;  // narrower tracks take more curves each
    static constexpr double kLeastTrack = 80;       // the narrowest track whose legend can be read
    static constexpr double kDefaultWidth = 1400;   // the widest page by default

    // The width of each of tracks tracks: kTrackWidth, narrowed to fit the
    // page into width; with stretch, exactly the width that fills it; never
    // less than kLeastTrack.
    static double TrackWidthFor(std::size_t tracks, double width, bool stretch);
    static double PageWidth(std::size_t tracks, double trackWidth);
};

// The display as one page: its legends above the data, again every 2000
// pixels of data and at the foot of the page.
std::string RenderLogPlot(const LogPlot& plot);
// The display as pages of at most pageHeight pixels each, for printing,
// each with the header block and its legends; one page when pageHeight is 0.
// pageHeight is 0 or at least LeastPageHeight(plot).
std::vector<std::string> RenderLogPlotPages(const LogPlot& plot, int pageHeight);
int LeastPageHeight(const LogPlot& plot);

// text cut in its middle, with an ellipsis, to fit width pixels at fontSize;
// unchanged when it fits.
std::string ShortenInTheMiddle(const std::string& text, double width, double fontSize);
