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
#pragma once

#include "CurveFamilies.h"

#include <string>
#include <vector>

// The families of the template at path followed, unless it replaces them, by
// the built-in ones. Raises ToolError naming what is wrong with the file.
std::vector<CurveFamily> LoadTemplateFamilies(const std::string& path);
