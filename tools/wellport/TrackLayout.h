// TrackLayout: which track each curve of a log display goes in, on what
// scale, in which colour. The conventional layout: the correlation track,
// the depth track, resistivity, porosity and sonic tracks, the tracks that a
// template names, then the other curves a few to a track. A track without
// curves is left out.
#pragma once

#include "CurveFamilies.h"
#include "CurveScale.h"
#include "SampleDepths.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

class TavLXSCurve;
class TavPetrix;

struct PlotCurve {
    const TavLXSCurve* curve = nullptr;
    const CurveFamily* family = nullptr;  // null for a curve of no family
    CurveScale scale;
    // The scale is the family's own for the curve's unit, so that curves of
    // families made to be read together (density and neutron) line up.
    bool standardScale = false;
    std::string color;
    std::string dash;
    CurveLayer layer = CurveLayer::Middle;
    // A curve whose values lie mostly beyond its standard scale has a
    // second, lighter trace after it in the track, on a backup scale. The
    // curve then shows only the values its scale holds (beyond it the pen
    // lifts), and the backup trace, whose backupOf is the curve's scale, only
    // the others, as on a printed log.
    bool hasBackup = false;
    std::optional<CurveScale> backupOf;
};

// A shaded area between a curve and another curve of its track, or a
// constant value on the curve's scale (a sand line), in one colour where the
// curve lies left of the other and in another where it lies right.
struct CurveFill {
    std::string name;       // what the shading shows, as the class of its SVG shapes
    std::size_t curve = 0;  // in PlotTrack::curves
    std::optional<std::size_t> other;
    double value = 0;  // the line on the curve's scale when there is no other curve
    std::string leftColor;
    std::string rightColor;
};

struct PlotTrack {
    std::string name;
    std::vector<PlotCurve> curves;
    std::vector<CurveFill> fills;
};

struct TrackLayout {
    std::vector<PlotTrack> tracks;
    std::size_t depthTrackAt = 0;  // the depth track comes before tracks[depthTrackAt]
    // What the user should know about the scales chosen: curves whose values
    // lie mostly beyond their standard scale, and what shows them.
    std::vector<std::string> notes;
};

struct LayoutRequest {
    const TavPetrix* well = nullptr;
    std::vector<const TavLXSCurve*> curves;  // in the order the user gave, or the file's
    const std::vector<CurveFamily>* families = nullptr;
    // Scales the user set, by mnemonic in upper case.
    std::map<std::string, CurveScale> userScales;
    // The samples whose values choose the scale of a curve that has no standard one.
    SampleRange scaleSamples;
    std::size_t curvesPerOtherTrack = 3;
    // Shading between the curves that are read together; a track named in
    // trackFills (a standard track by its name) has it on or off as given.
    bool fills = true;
    std::map<std::string, bool> trackFills;
};

TrackLayout ArrangeTracks(const LayoutRequest& request);

// The mnemonic in upper case, the key of LayoutRequest::userScales.
std::string ScaleKey(const std::string& mnemonic);
