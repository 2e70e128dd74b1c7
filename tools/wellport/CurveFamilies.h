// CurveFamilies: the kinds of curve that a log display knows (gamma ray,
// deep resistivity, bulk density, ...), each with the mnemonics it goes by,
// the track it belongs in, its colour and line, and its standard scale in
// each of its usual units. A template file adds families of its own.
#pragma once

#include "CurveScale.h"

#include <string>
#include <vector>

// The tracks of the conventional layout, left to right; the depth track
// follows the correlation track, and other curves come last.
inline constexpr const char* kCorrelationTrack = "correlation";
inline constexpr const char* kResistivityTrack = "resistivity";
inline constexpr const char* kPorosityTrack = "porosity";
inline constexpr const char* kSonicTrack = "sonic";
// Core permeability, on a logarithmic scale, after the sonic track.
inline constexpr const char* kPermeabilityTrack = "permeability";
// The tracks of curves that no family takes, and the depth track's name.
inline constexpr const char* kOtherTrack = "other";
inline constexpr const char* kDepthTrack = "depth";

// The names of the built-in families that the plot treats apart: those whose
// curves are shaded against each other, and the one whose scale moves with
// its baseline.
inline constexpr const char* kGammaRayFamily = "gamma ray";
inline constexpr const char* kSpontaneousPotentialFamily = "spontaneous potential";
inline constexpr const char* kCaliperFamily = "caliper";
inline constexpr const char* kBitSizeFamily = "bit size";
inline constexpr const char* kBulkDensityFamily = "bulk density";
inline constexpr const char* kNeutronPorosityFamily = "neutron porosity";

enum class CurveLayer { Under, Middle, Top };

struct UnitScale {
    std::vector<std::string> units;  // the units that take this scale; empty: any unit
    CurveScale scale;
};

struct CurveFamily {
    std::string name;
    std::string track;
    // Mnemonics, compared ignoring case; '*' stands for any run of characters.
    // A mnemonic also matches when only a suffix of digits or one starting
    // with '_', ':' or '-' follows (GR1, ILD_2, RHOB:1).
    std::vector<std::string> mnemonics;
    std::vector<UnitScale> scales;
    // A family whose mnemonics are only "*" is one of units: it takes a curve
    // only when the curve's unit is one of its scales' units.
    std::string color;
    std::string dash;  // an SVG stroke-dasharray; empty for a solid line
    // Where the family's curves lie among the others of their track: quality
    // curves (density correction, bit size) underneath, the main curves (gamma
    // ray, deep resistivity, bulk density, neutron porosity) on top.
    CurveLayer layer = CurveLayer::Middle;
};

// The built-in families, in the order in which they are tried.
const std::vector<CurveFamily>& StandardFamilies();

// The first family in families that takes a curve of that mnemonic and unit,
// or null.
const CurveFamily* FindFamily(const std::vector<CurveFamily>& families, const std::string& mnemonic,
                              const std::string& unit);

// Whether two units are the same, ignoring case, blanks and punctuation
// (G/C3 and g/c3, OHMM and ohm.m, US/FT and us/ft).
bool SameUnit(const std::string& a, const std::string& b);

// Units of time, for an index such as S, MS or MIN.
bool IsTimeUnit(const std::string& unit);
