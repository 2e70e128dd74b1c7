// The conventional arrangement of curves into tracks.
#include "TrackLayout.h"
#include "CurveValues.h"

#include <wellport/petrix/TavLXSCurve.h>
#include <wellport/petrix/TavPetrix.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {

constexpr const char* kPalette[] = {"#1f4fb4", "#c0392b", "#1a7f37", "#7d3c98", "#d35400",
                                    "#8a6d3b", "#b03a7a", "#138d90", "#222222"};

std::vector<float> ValuesOf(const TavLXSCurve& curve, float wellNull, SampleRange samples) {
    std::vector<float> values;
    for (int i = samples.first; i <= samples.last; ++i) {
        const float value = curve.GetValueAt(i);
        if (!IsNullSample(value, wellNull) && std::isfinite(value)) values.push_back(value);
    }
    return values;
}

// A family's scale for the unit; for a curve without a unit, the scale of
// the family's units whose span holds the curve's median, so that NPHI in
// fractions and NPHI in per cent both find theirs.
const UnitScale* FamilyScale(const CurveFamily& family, const std::string& unit, std::vector<float>& values) {
    for (const UnitScale& scale : family.scales) {
        if (scale.units.empty()) return &scale;
        for (const std::string& known : scale.units) {
            if (SameUnit(known, unit)) return &scale;
        }
    }
    if (!unit.empty() || values.empty()) return nullptr;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    for (const UnitScale& scale : family.scales) {
        const double at = scale.scale.Fraction(*middle);
        if (at >= 0 && at <= 1) return &scale;
    }
    return nullptr;
}

struct Placed {
    const TavLXSCurve* curve;
    const CurveFamily* family;
    CurveScale scale;
};

Placed Place(const TavLXSCurve& curve, const LayoutRequest& request) {
    const std::string unit = curve.GetUnit();
    const CurveFamily* family = FindFamily(*request.families, curve.GetMnem(), unit);
    std::vector<float> values = ValuesOf(curve, request.well->GetNull(), request.scaleSamples);
    CurveScale scale;
    const auto user = request.userScales.find(ScaleKey(curve.GetMnem()));
    const UnitScale* standard = family ? FamilyScale(*family, unit, values) : nullptr;
    if (user != request.userScales.end()) {
        scale = user->second;
    } else if (standard) {
        scale = standard->scale;
    } else if (!values.empty()) {
        scale = PercentileScale(values);
    }
    return {&curve, family, scale};
}

// The family's colour unless another curve of the track has it, else the
// first colour of the palette that none has.
std::string ColorFor(const std::string& wanted, const PlotTrack& track) {
    auto taken = [&](const std::string& color) {
        return std::any_of(track.curves.begin(), track.curves.end(),
                           [&](const PlotCurve& c) { return c.color == color; });
    };
    if (!wanted.empty() && !taken(wanted)) return wanted;
    for (const char* color : kPalette) {
        if (!taken(color)) return color;
    }
    return kPalette[track.curves.size() % std::size(kPalette)];
}

void Add(PlotTrack& track, const Placed& placed) {
    PlotCurve curve;
    curve.curve = placed.curve;
    curve.scale = placed.scale;
    curve.color = ColorFor(placed.family ? placed.family->color : "", track);
    // A colour of the palette in place of the family's also drops its dashes,
    // which marked the family's curve among the others of its track.
    if (placed.family && curve.color == placed.family->color) curve.dash = placed.family->dash;
    track.curves.push_back(curve);
}

}  // namespace

std::string ScaleKey(const std::string& mnemonic) {
    std::string key;
    for (char c : mnemonic) key += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return key;
}

TrackLayout ArrangeTracks(const LayoutRequest& request) {
    // The family tracks in their order: the standard ones, then those that
    // the families name, in the order of the families.
    std::vector<PlotTrack> familyTracks;
    for (const char* name : {kCorrelationTrack, kResistivityTrack, kPorosityTrack, kSonicTrack}) {
        familyTracks.push_back({name, {}});
    }
    for (const CurveFamily& family : *request.families) {
        const bool known = std::any_of(familyTracks.begin(), familyTracks.end(),
                                       [&](const PlotTrack& t) { return t.name == family.track; });
        if (!known) familyTracks.push_back({family.track, {}});
    }
    std::vector<Placed> placed;
    std::vector<Placed> others;
    for (const TavLXSCurve* curve : request.curves) {
        const Placed one = Place(*curve, request);
        (one.family ? placed : others).push_back(one);
    }

    // In a family's track, the curves go in the order of the families (deep,
    // medium, shallow, micro resistivity), each family's in the given order.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed& a, const Placed& b) { return a.family < b.family; });
    for (const Placed& one : placed) {
        for (PlotTrack& track : familyTracks) {
            if (track.name == one.family->track) Add(track, one);
        }
    }

    TrackLayout layout;
    for (PlotTrack& track : familyTracks) {
        if (track.curves.empty()) continue;
        if (track.name == kCorrelationTrack) layout.depthTrackAt = 1;
        layout.tracks.push_back(std::move(track));
    }
    const std::size_t perTrack = std::max<std::size_t>(1, request.curvesPerOtherTrack);
    for (std::size_t i = 0; i < others.size(); ++i) {
        if (i % perTrack == 0) layout.tracks.push_back({kOtherTrack, {}});
        Add(layout.tracks.back(), others[i]);
    }
    return layout;
}
