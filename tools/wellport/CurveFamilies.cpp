// The built-in curve families and the matching of a curve to a family.
#include "CurveFamilies.h"

#include <cctype>

namespace {

// Assigns a curve to a family, with its track, scales and drawing style, from its mnemonic and
// unit. FindFamily walks a list of families in order and returns the first that fits, by mnemonic
// pattern for ordinary families and by unit alone for those whose one pattern is "*". Mnemonics
// are compared in upper case, with and without their suffix, while units are compared through the
// reduced key that UnitKey makes. StandardFamilies supplies the built-in list, which is assembled
// from the unit spellings below.
const std::vector<std::string> kApi = {"API", "GAPI"};
const std::vector<std::string> kMillivolts = {"MV", "MVOLT", "MVOLTS"};
const std::vector<std::string> kInches = {"IN", "INCH", "INCHES"};
const std::vector<std::string> kMillimetres = {"MM"};
const std::vector<std::string> kCentimetres = {"CM"};
const std::vector<std::string> kOhmMetres = {"OHMM", "OHM", "OHMS"};
const std::vector<std::string> kGramsPerCc = {"G/C3", "G/CC", "GM/CC", "G/CM3", "GR/CC", "GRAM/CC"};
const std::vector<std::string> kKilogramsPerM3 = {"KG/M3", "K/M3"};
const std::vector<std::string> kFraction = {"V/V", "FRAC", "DEC", "M3/M3", "CFCF"};
const std::vector<std::string> kPercent = {"%", "PU", "P.U.", "PERCENT", "PERCNT"};
const std::vector<std::string> kBarnsPerElectron = {"B/E", "BARN/E", "BARNS/E", "B/ELEC"};
const std::vector<std::string> kMicrosecondsPerFoot = {"US/FT", "US/F", "USEC/FT"};
const std::vector<std::string> kMicrosecondsPerMetre = {"US/M", "USEC/M"};
const std::vector<std::string> kMillidarcies = {"MD", "MDARCY"};

// The order of the entries is part of the matching, since FindFamily stops at the first fit. The
// named resistivity families must stay above the "*" entry for ohm units, or that entry would take
// their curves first. It also goes before entries further down: a curve DEN in OHMM becomes
// "resistivity", not bulk density.
std::vector<CurveFamily> MakeStandardFamilies() {
    const CurveScale resistivity{0.2, 2000, true};
    return {
        {kGammaRayFamily,
         kCorrelationTrack,
         {"GR", "GRC", "GRD", "GRS", "GRN", "SGR", "CGR", "HGR", "ECGR", "GAM", "GAMMA", "GRGC"},
         {{kApi, {0, 150, false}}},
         "#1a7f37",
         "",
         CurveLayer::Top},
        {kSpontaneousPotentialFamily,
         kCorrelationTrack,
         {"SP", "SSP", "SPC"},
         {{kMillivolts, {-80, 20, false}}},
         "#1f4fb4",
         ""},
        {kCaliperFamily,
         kCorrelationTrack,
         {"CALI", "CAL", "CALX", "CALY", "CALS", "HCAL", "C1", "C2", "CALIPER"},
         {{kInches, {6, 16, false}}, {kMillimetres, {150, 400, false}}, {kCentimetres, {15, 40, false}}},
         "#222222",
         "6 3"},
        {kBitSizeFamily,
         kCorrelationTrack,
         {"BS", "BIT", "BITSIZE"},
         {{kInches, {6, 16, false}}, {kMillimetres, {150, 400, false}}, {kCentimetres, {15, 40, false}}},
         "#777777",
         "2 3",
         CurveLayer::Under},
        // The cable's tension, a quality curve read beside the gamma ray; its
        // units (LBF, N, KGF, DAN) vary, so its scale comes from its values.
        {"tension",
         kCorrelationTrack,
         {"TENS", "TEN", "TENSION", "HTEN", "CTEN"},
         {},
         "#9a7b4f",
         "4 2",
         CurveLayer::Under},
        {"deep resistivity",
         kResistivityTrack,
         {"ILD", "RILD", "IDPH", "LLD", "RLLD", "RD", "RDEP", "RDEEP", "RT", "RESD", "DEEP"},
         {{kOhmMetres, resistivity}},
         "#c0392b",
         "",
         CurveLayer::Top},
        {"medium resistivity",
         kResistivityTrack,
         {"ILM", "RILM", "IMPH", "RM", "RMED", "RESM", "MED"},
         {{kOhmMetres, resistivity}},
         "#1f4fb4",
         "6 3"},
        {"shallow resistivity",
         kResistivityTrack,
         {"SFL", "SFLU", "SFLA", "LLS", "RLLS", "RS", "RSHAL", "RESS", "SN", "SHALLOW"},
         {{kOhmMetres, resistivity}},
         "#d35400",
         "2 2"},
        {"micro resistivity",
         kResistivityTrack,
         {"MSFL", "RXO", "RXOZ", "MLL", "RMLL", "MINV", "MNOR", "MSFC"},
         {{kOhmMetres, resistivity}},
         "#1a7f37",
         "8 2 2 2"},
        {"resistivity", kResistivityTrack, {"*"}, {{kOhmMetres, resistivity}}, "", ""},
        {kGammaRayFamily, kCorrelationTrack, {"*"}, {{kApi, {0, 150, false}}}, "#1a7f37", "", CurveLayer::Top},
        {kBulkDensityFamily,
         kPorosityTrack,
         {"RHOB", "RHOZ", "DEN", "DENS", "ZDEN", "RHO"},
         {{kGramsPerCc, {1.95, 2.95, false}}, {kKilogramsPerM3, {1950, 2950, false}}},
         "#c0392b",
         "",
         CurveLayer::Top},
        {kNeutronPorosityFamily,
         kPorosityTrack,
         {"NPHI", "NPOR", "TNPH", "NPHS", "CNPOR", "PHIN", "CN", "CNL", "NEU", "NPL"},
         {{kFraction, {0.45, -0.15, false}}, {kPercent, {45, -15, false}}},
         "#1f4fb4",
         "6 3",
         CurveLayer::Top},
        {"photoelectric factor",
         kPorosityTrack,
         {"PEF", "PE", "PEFZ"},
         {{kBarnsPerElectron, {0, 10, false}}},
         "#7d3c98",
         "2 2"},
        {"density correction",
         kPorosityTrack,
         {"DRHO", "DCOR", "HDRA", "ZCOR", "DRH"},
         {{kGramsPerCc, {-0.25, 0.25, false}}, {kKilogramsPerM3, {-250, 250, false}}},
         "#8a6d3b",
         "8 2 2 2",
         CurveLayer::Under},
        {"compressional slowness",
         kSonicTrack,
         {"DT", "DTC", "DTCO", "DTP", "AC", "DT4P", "SONIC"},
         {{kMicrosecondsPerFoot, {140, 40, false}}, {kMicrosecondsPerMetre, {500, 100, false}}},
         "#7d3c98",
         ""},
        {"shear slowness",
         kSonicTrack,
         {"DTS", "DTSM", "DTSH", "DT4S"},
         {{kMicrosecondsPerFoot, {240, 40, false}}, {kMicrosecondsPerMetre, {800, 100, false}}},
         "#138d90",
         "6 3"},
        {"permeability",
         kPermeabilityTrack,
         {"CPERM", "PERM", "KLH", "KH", "KV", "KAIR", "KMAX"},
         {{kMillidarcies, {0.01, 10000, true}}},
         "#7d3c98",
         ""},
        {"slowness",
         kSonicTrack,
         {"*"},
         {{kMicrosecondsPerFoot, {140, 40, false}}, {kMicrosecondsPerMetre, {500, 100, false}}},
         "",
         ""},
    };
}

std::string Upper(const std::string& text) {
    std::string upper;
    // The cast matters: toupper is undefined for a negative char, which a byte above 127 is where
    // char is signed.
    for (char c : text) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

// A unit without case, blanks or punctuation; the micro sign (UTF-8 C2 B5)
// and the middle dot (C2 B7) of "ohm·m" read as U and nothing.
std::string UnitKey(const std::string& unit) {
    std::string key;
    for (std::size_t i = 0; i < unit.size(); ++i) {
        // Kept unsigned so that the comparison with 0xC2 can succeed where char is signed, and so
        // that isalnum gets a valid argument.
        const unsigned char c = static_cast<unsigned char>(unit[i]);
        // The micro sign takes two bytes, so the second is skipped here. "µs/ft" thus gives USFT,
        // the same key as "US/FT". The length test keeps a lone C2 at the end from reading past
        // the text.
        if (c == 0xC2 && i + 1 < unit.size() && static_cast<unsigned char>(unit[i + 1]) == 0xB5) {
            key += 'U';
            ++i;
        } else if (c == '%') {
            // The percent sign is the one punctuation mark kept; without it "%" would give an
            // empty key, which SameUnit never matches.
            key += '%';
        } else if (std::isalnum(c)) {
            key += static_cast<char>(std::toupper(c));
        }
    }
    return key;
}

// Whether text matches pattern, where '*' stands for any run of characters.
bool Glob(const char* pattern, const char* text) {
    if (*pattern == '\0') return *text == '\0';
    // A star either stands for nothing, and the rest of the pattern is tried here, or takes one
    // character and stays in force for the next. The second branch needs text left, which ends the
    // recursion.
    if (*pattern == '*') return Glob(pattern + 1, text) || (*text != '\0' && Glob(pattern, text + 1));
    // The comparison is exact, so callers pass both sides in upper case. At the end of text the
    // terminator differs from the pattern's character, and && stops before anything beyond it is
    // read.
    return *pattern == *text && Glob(pattern + 1, text + 1);
}

// The mnemonic without a suffix of digits or one that starts with '_', ':' or '-'.
std::string WithoutSuffix(const std::string& mnemonic) {
    // The search starts at the second character, so a mark in first place does not leave an empty
    // base. With no mark found, substr takes the whole mnemonic.
    const std::size_t mark = mnemonic.find_first_of("_:-", 1);
    // Digits are stripped after the cut at the mark, so "GR_1" and "GR12" both give GR, and
    // "ILD2:1" gives ILD. At least one character stays.
    std::string base = mnemonic.substr(0, mark);
    while (base.size() > 1 && std::isdigit(static_cast<unsigned char>(base.back()))) base.pop_back();
    return base;
}

bool MnemonicMatches(const std::string& pattern, const std::string& mnemonic) {
    const std::string upperPattern = Upper(pattern);
    // The mnemonic must already be in upper case; only the pattern is converted here. The full
    // form is needed beside the shortened one because some patterns end in a digit: "C1" would be
    // shortened to C and miss the caliper pattern C1.
    return Glob(upperPattern.c_str(), mnemonic.c_str()) || Glob(upperPattern.c_str(), WithoutSuffix(mnemonic).c_str());
}

// A family without scales, such as "tension", takes no unit at all, so it can be found only by
// mnemonic.
bool TakesUnit(const CurveFamily& family, const std::string& unit) {
    for (const UnitScale& scale : family.scales) {
        for (const std::string& known : scale.units) {
            if (SameUnit(known, unit)) return true;
        }
    }
    return false;
}

// True only when "*" is the sole pattern. A "*" listed beside other patterns would be matched as a
// glob and accept every mnemonic.
bool OnlyUnits(const CurveFamily& family) { return family.mnemonics.size() == 1 && family.mnemonics[0] == "*"; }

}  // namespace

const std::vector<CurveFamily>& StandardFamilies() {
    // Built on the first call and kept until the program ends, so pointers that FindFamily returns
    // into this list stay valid.
    static const std::vector<CurveFamily> families = MakeStandardFamilies();
    return families;
}

// The result points into families, so that list must outlive it and stay unchanged; null means
// that no family fits. For ordinary families the unit plays no part in the choice: "DT_2" is
// compressional slowness whatever its unit. A curve ABC in "ohm.m" matches no name, but its key
// OHMM leads to "resistivity".
const CurveFamily* FindFamily(const std::vector<CurveFamily>& families, const std::string& mnemonic,
                              const std::string& unit) {
    const std::string upper = Upper(mnemonic);
    for (const CurveFamily& family : families) {
        if (OnlyUnits(family)) {
            if (TakesUnit(family, unit)) return &family;
            // The pattern loop must not be reached for these families, because "*" would match any
            // mnemonic and take curves of the wrong unit.
            continue;
        }
        for (const std::string& pattern : family.mnemonics) {
            if (MnemonicMatches(pattern, upper)) return &family;
        }
    }
    return nullptr;
}

bool SameUnit(const std::string& a, const std::string& b) {
    const std::string keyA = UnitKey(a);
    // An empty key matches nothing, not even another empty one, so a curve without a unit, or with
    // just "-", never falls into a family chosen by unit.
    return !keyA.empty() && keyA == UnitKey(b);
}

bool IsTimeUnit(const std::string& unit) {
    const std::string key = UnitKey(unit);
    for (const char* time : {"S", "SEC", "SECS", "SECOND", "SECONDS", "MS", "MSEC", "MIN", "MINS", "MINUTE", "MINUTES",
                             "H", "HR", "HOUR", "HOURS"}) {
        // The whole key has to match, so "US/FT", whose key is USFT, is not a time, while "sec."
        // is.
        if (key == time) return true;
    }
    return false;
}
