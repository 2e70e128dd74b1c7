// SvgLogPlot: a classic well-log display as a self-contained SVG document.
// Depth increases downwards on a depth track with round-number ticks and grid
// lines; each curve has a track of its own with a header (mnemonic, unit and
// scale), a linear scale from its range or a logarithmic one for resistivity,
// and one path, broken where samples are null.
#pragma once

#include <string>
#include <vector>

class TavLXSCurve;
class TavPetrix;

struct LogPlot {
    const TavPetrix* well = nullptr;
    std::vector<const TavLXSCurve*> curves;
    double top = 0;   // the depth at the top of the display
    double base = 0;  // the depth at its bottom, greater than top
    std::string title;
};

std::string RenderLogPlot(const LogPlot& plot);

// Units of resistivity, drawn on a logarithmic scale: OHMM, OHM.M, ohm-m and
// the like (any unit that starts with OHM, ignoring case).
bool IsResistivityUnit(const char* unit);
