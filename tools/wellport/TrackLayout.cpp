// The conventional arrangement of curves into tracks.
#include "TrackLayout.h"
#include "CurveValues.h"

#include <wellport/petrix/TavLXSCurve.h>
#include <wellport/petrix/TavPetrix.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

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

// A family's scales run the way of its first: a reversed family (neutron
// porosity, slowness) reads right to left in every unit.
bool Reversed(const CurveFamily& family) {
    return !family.scales.empty() && family.scales.front().scale.left > family.scales.front().scale.right;
}

bool Logarithmic(const CurveFamily& family) {
    return !family.scales.empty() && family.scales.front().scale.logarithmic;
}

// A scale from the values, running the way of the curve's family.
CurveScale FittedScale(std::vector<float>& values, const CurveFamily* family) {
    CurveScale scale = family && Logarithmic(*family) ? LogPercentileScale(values) : PercentileScale(values);
    if (family && Reversed(*family)) std::swap(scale.left, scale.right);
    return scale;
}

bool Inside(const CurveScale& scale, double value) {
    if (scale.logarithmic && !(value > 0)) return false;
    const double at = scale.Fraction(value);
    return at >= 0 && at <= 1;
}

std::size_t CountInside(const CurveScale& scale, const std::vector<float>& values) {
    return static_cast<std::size_t>(
        std::count_if(values.begin(), values.end(), [&](float value) { return Inside(scale, value); }));
}

// The scale moved by whole widths (whole spans of decades on a logarithmic
// scale): the backup scales of a printed log.
CurveScale Shifted(const CurveScale& scale, int widths) {
    if (scale.logarithmic) {
        const double factor = std::pow(scale.right / scale.left, widths);
        return {scale.left * factor, scale.right * factor, true};
    }
    const double width = scale.right - scale.left;
    return {scale.left + width * widths, scale.right + width * widths, false};
}

float Median(std::vector<float>& values) {
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

std::string ScaleText(const CurveScale& scale) { return ScaleEndText(scale.left) + " to " + ScaleEndText(scale.right); }

struct Placed {
    const TavLXSCurve* curve;
    const CurveFamily* family;
    CurveScale scale;
    bool standard = false;
    std::optional<CurveScale> backup;
    std::string note;  // for the user, when the standard scale does not suit the values
};

constexpr std::size_t kBackupShifts = 4;

// A curve whose values lie mostly beyond its standard scale: an SP moves
// its window of the same width onto its shale baseline (the median, which
// lies 20 % of the width from the window's right end, rounded to 10 mV);
// another curve keeps its scale and gets a backup trace on the nearest shift
// of it by whole widths that holds most of its values, or on a scale from
// its values when no near shift does.
void FitMostlyClipped(Placed& placed, std::vector<float>& values) {
    const std::size_t inside = CountInside(placed.scale, values);
    if (values.empty() || 2 * inside >= values.size()) return;
    const std::string mnemonic = placed.curve->GetMnem();
    const std::string beyond = mnemonic + ": " + std::to_string(values.size() - inside) + " of " +
                               std::to_string(values.size()) + " values lie beyond the standard scale " +
                               ScaleText(placed.scale);
    const CurveScale standard = placed.scale;
    if (placed.family->name == kSpontaneousPotentialFamily && !standard.logarithmic) {
        const double width = standard.right - standard.left;
        const double baseline = Median(values);
        const double right = std::ceil((baseline + 0.2 * width) / 10) * 10;
        const CurveScale window{right - width, right, false};
        if (window.Usable()) {
            placed.scale = window;
            placed.standard = false;
            placed.note = beyond + "; drawn on " + ScaleText(window) + " around its shale baseline";
            return;
        }
    }
    std::optional<CurveScale> backup;
    for (std::size_t shift = 1; shift <= kBackupShifts && !backup; ++shift) {
        for (const int widths : {static_cast<int>(shift), -static_cast<int>(shift)}) {
            const CurveScale candidate = Shifted(standard, widths);
            if (candidate.Usable() && 2 * (inside + CountInside(candidate, values)) > values.size()) {
                backup = candidate;
                break;
            }
        }
    }
    if (!backup) backup = FittedScale(values, placed.family);
    placed.backup = backup;
    placed.note = beyond + "; a lighter backup trace shows them on " + ScaleText(*backup);
}

Placed Place(const TavLXSCurve& curve, const LayoutRequest& request) {
    const std::string unit = curve.GetUnit();
    const CurveFamily* family = FindFamily(*request.families, curve.GetMnem(), unit);
    std::vector<float> values = ValuesOf(curve, request.well->GetNull(), request.scaleSamples);
    Placed placed{&curve, family, {}, false, std::nullopt, ""};
    const auto user = request.userScales.find(ScaleKey(curve.GetMnem()));
    const UnitScale* standard = family ? FamilyScale(*family, unit, values) : nullptr;
    if (user != request.userScales.end()) {
        placed.scale = user->second;
    } else if (standard) {
        placed.scale = standard->scale;
        placed.standard = true;
        FitMostlyClipped(placed, values);
    } else if (!values.empty()) {
        // A family known by its mnemonic in a unit it does not know keeps
        // its direction: NPHI in an unknown unit still reads right to left.
        placed.scale = FittedScale(values, family);
    } else if (family && !family->scales.empty()) {
        placed.scale = family->scales.front().scale;
    }
    return placed;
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
    curve.family = placed.family;
    curve.scale = placed.scale;
    curve.standardScale = placed.standard;
    curve.color = ColorFor(placed.family ? placed.family->color : "", track);
    // A colour of the palette in place of the family's also drops its dashes,
    // which marked the family's curve among the others of its track; a
    // family without a colour of its own keeps its dashes on any colour.
    if (placed.family && (curve.color == placed.family->color || placed.family->color.empty())) {
        curve.dash = placed.family->dash;
    }
    if (placed.family) curve.layer = placed.family->layer;
    curve.hasBackup = placed.backup.has_value();
    track.curves.push_back(curve);
    if (placed.backup) {
        PlotCurve backup = curve;
        backup.scale = *placed.backup;
        backup.standardScale = false;
        backup.dash.clear();
        backup.hasBackup = false;
        backup.backupOf = placed.scale;
        track.curves.push_back(backup);
    }
}

// The first curve of the track, not a backup trace, of that family.
std::optional<std::size_t> CurveOfFamily(const PlotTrack& track, const char* family) {
    for (std::size_t i = 0; i < track.curves.size(); ++i) {
        const PlotCurve& curve = track.curves[i];
        if (!curve.backupOf && curve.family && curve.family->name == family) return i;
    }
    return std::nullopt;
}

constexpr const char* kSandColor = "#f2d64b";
constexpr const char* kShaleColor = "#b8ad8f";
constexpr const char* kWashoutColor = "#e0a890";
constexpr const char* kMudcakeColor = "#9cc3e6";

// The gamma ray's sand line: the 5th percentile of its values, the reading
// of the cleanest sands, to the nearest whole unit.
std::optional<double> SandLine(const PlotCurve& gammaRay, const LayoutRequest& request) {
    std::vector<float> values = ValuesOf(*gammaRay.curve, request.well->GetNull(), request.scaleSamples);
    if (values.empty()) return std::nullopt;
    const auto at = values.begin() + static_cast<std::ptrdiff_t>(static_cast<double>(values.size() - 1) * 0.05);
    std::nth_element(values.begin(), at, values.end());
    const double line = std::round(*at);
    if (!std::isfinite(line) || !Inside(gammaRay.scale, line)) return std::nullopt;
    return line;
}

// The shading of the curves read together, where the track has both: the
// neutron against the density on their standard (compatible) scales, in
// yellow where the neutron porosity is the smaller (crossover) and shale
// colour where it is the larger; the gamma ray against its sand line; the
// caliper against the bit size on their standard scales.
void AddFills(PlotTrack& track, const LayoutRequest& request) {
    auto ascending = [&](std::size_t curve) {
        return track.curves[curve].scale.left < track.curves[curve].scale.right;
    };
    // A curve mostly beyond its scale (drawn on a backup) would shade the
    // track's edge, not its values.
    auto onScale = [&](std::size_t curve) {
        return track.curves[curve].standardScale && !track.curves[curve].hasBackup;
    };
    const auto neutron = CurveOfFamily(track, kNeutronPorosityFamily);
    const auto density = CurveOfFamily(track, kBulkDensityFamily);
    if (neutron && density && onScale(*neutron) && onScale(*density)) {
        track.fills.push_back({"density-neutron", *neutron, *density, 0, kShaleColor, kSandColor});
    }
    const auto gammaRay = CurveOfFamily(track, kGammaRayFamily);
    if (gammaRay && !track.curves[*gammaRay].scale.logarithmic && !track.curves[*gammaRay].hasBackup) {
        if (const auto line = SandLine(track.curves[*gammaRay], request)) {
            const bool up = ascending(*gammaRay);
            track.fills.push_back({"sand-line", *gammaRay, std::nullopt, *line, up ? kSandColor : kShaleColor,
                                   up ? kShaleColor : kSandColor});
        }
    }
    const auto caliper = CurveOfFamily(track, kCaliperFamily);
    const auto bitSize = CurveOfFamily(track, kBitSizeFamily);
    if (caliper && bitSize && onScale(*caliper) && onScale(*bitSize)) {
        const bool up = ascending(*caliper);
        track.fills.push_back({"caliper-bit-size", *caliper, *bitSize, 0, up ? kMudcakeColor : kWashoutColor,
                               up ? kWashoutColor : kMudcakeColor});
    }
}

bool FillsOn(const PlotTrack& track, const LayoutRequest& request) {
    if (!request.fills) return false;
    const auto set = request.trackFills.find(track.name);
    return set == request.trackFills.end() || set->second;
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
        familyTracks.push_back({name, {}, {}});
    }
    for (const CurveFamily& family : *request.families) {
        const bool known = std::any_of(familyTracks.begin(), familyTracks.end(),
                                       [&](const PlotTrack& t) { return t.name == family.track; });
        if (!known) familyTracks.push_back({family.track, {}, {}});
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
    for (const Placed& one : placed) {
        if (!one.note.empty()) layout.notes.push_back(one.note);
    }
    for (PlotTrack& track : familyTracks) {
        if (track.curves.empty()) continue;
        if (FillsOn(track, request)) AddFills(track, request);
        if (track.name == kCorrelationTrack) layout.depthTrackAt = 1;
        layout.tracks.push_back(std::move(track));
    }
    const std::size_t perTrack = std::max<std::size_t>(1, request.curvesPerOtherTrack);
    for (std::size_t i = 0; i < others.size(); ++i) {
        if (i % perTrack == 0) layout.tracks.push_back({kOtherTrack, {}, {}});
        Add(layout.tracks.back(), others[i]);
    }
    return layout;
}
