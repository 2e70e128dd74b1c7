// PlotTemplate: curve families from a JSON file, for --template. The file
// holds one object:
//   {"replace": false,
//    "families": [{"name": "water saturation", "track": "saturation",
//                  "mnemonics": ["SW", "SWT*"], "color": "#0b6bcb", "dash": "6 3",
//                  "scales": [{"units": ["V/V", "FRAC"], "left": 1, "right": 0},
//                             {"units": ["%"], "left": 100, "right": 0, "log": false}]}]}
// Its families are tried before the built-in ones, which "replace": true
// drops. A track named correlation, resistivity, porosity or sonic (any case)
// is that standard track; another name makes a track of its own after them.
// "color", "dash", "scales", "units" and "log" may be left out.
// An optional "tracks" object sets the shading of a track by its name:
//   "tracks": {"porosity": {"fills": false}, "correlation": {"fills": true}}
#pragma once

#include "CurveFamilies.h"

#include <map>
#include <string>
#include <vector>

struct PlotTemplate {
    // The template's families followed, unless it replaces them, by the
    // built-in ones.
    std::vector<CurveFamily> families;
    // Shading on or off by track name (a standard track by its own name).
    std::map<std::string, bool> trackFills;
};

// The template at path. Raises ToolError naming what is wrong with the file.
PlotTemplate LoadPlotTemplate(const std::string& path);
