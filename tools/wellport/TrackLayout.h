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
#include <string>
#include <vector>

class TavLXSCurve;
class TavPetrix;

struct PlotCurve {
    const TavLXSCurve* curve = nullptr;
    CurveScale scale;
    std::string color;
    std::string dash;
};

struct PlotTrack {
    std::string name;
    std::vector<PlotCurve> curves;
};

struct TrackLayout {
    std::vector<PlotTrack> tracks;
    std::size_t depthTrackAt = 0;  // the depth track comes before tracks[depthTrackAt]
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
};

TrackLayout ArrangeTracks(const LayoutRequest& request);

// The mnemonic in upper case, the key of LayoutRequest::userScales.
std::string ScaleKey(const std::string& mnemonic);
