// Reading and checking a template file of curve families.
#include "PlotTemplate.h"
#include "ToolError.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <fstream>
#include <sstream>

namespace {

using json = nlohmann::json;

// 1 << 20 is 1,048,576 bytes; a file of exactly that size is still accepted.
constexpr std::streamoff kMostBytes = 1 << 20;

// Turns a template file into a PlotTemplate or throws a ToolError at the first fault, so no
// half-read template gets out. Read walks down the document through Family, Scale and the small
// checkers. Each checker takes a JSON value and its place in the document, such as
// families[2].scales[0].left, and returns the converted value or calls Fail with that place. A new
// key must be added both to the list of known keys at its level and to the code that reads it.
class TemplateReader {
public:
    explicit TemplateReader(std::string path) : m_path(std::move(path)) {}

    PlotTemplate Read() {
        const json document = Parse();
        if (!document.is_object()) Fail("", "must hold one JSON object");
        // Unknown keys are refused, so a misspelt one is reported instead of silently having no
        // effect.
        for (const auto& [key, value] : document.items()) {
            if (key != "replace" && key != "families" && key != "tracks") {
                Fail("", "has an unknown key \"" + key + "\"");
            }
        }
        // contains comes first because operator[] on a const json object must not be given a key
        // that is absent.
        const bool replace = document.contains("replace") ? Flag(document["replace"], "replace") : false;
        if (!document.contains("families") || !document["families"].is_array()) {
            Fail("", "needs \"families\", a list of curve families");
        }
        std::vector<CurveFamily> families;
        const json& list = document["families"];
        for (std::size_t i = 0; i < list.size(); ++i) {
            families.push_back(Family(list[i], "families[" + std::to_string(i) + "]"));
        }
        // The file's own families go in front, since earlier ones are tried first. With "replace"
        // true the standard ones are left out, and an empty list then gives a template without
        // families.
        if (!replace) {
            const auto& standard = StandardFamilies();
            families.insert(families.end(), standard.begin(), standard.end());
        }
        PlotTemplate result;
        result.families = std::move(families);
        // Without "tracks" the map stays empty.
        if (document.contains("tracks")) result.trackFills = TrackFills(document["tracks"]);
        return result;
    }

private:
    // noreturn lets callers go on as if the check had passed, and lets Parse end in a call to Fail
    // without returning a value.
    [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
        throw ToolError(m_path, "template: " + (where.empty() ? std::string() : where + ": ") + what);
    }

    json Parse() const {
        std::ifstream in(m_path, std::ios::binary);
        if (!in) throw ToolError(m_path, "cannot open the template");
        // The size is read from the end position before any text is taken into memory; the stream
        // must then go back to the start, or the parser would get an empty text.
        in.seekg(0, std::ios::end);
        if (in.tellg() > kMostBytes) Fail("", "is larger than 1 MiB; a template is a small JSON file");
        in.seekg(0);
        std::ostringstream text;
        text << in.rdbuf();
        try {
            return json::parse(text.str());
        } catch (const json::parse_error& error) {
            // The parser's text after its bracketed code: "parse error at line 1, column 3: ...".
            std::string message = error.what();
            const std::size_t close = message.find("] ");
            // Drops the bracketed code with the "] " behind it; a message without that mark is
            // kept whole.
            if (close != std::string::npos) message.erase(0, close + 2);
            Fail("", "is not JSON: " + message);
        }
    }

    // Just true and false pass, not 0, 1 or "true". Testing the type first keeps get from throwing
    // the JSON library's own exception, which nothing here turns into a ToolError.
    bool Flag(const json& value, const std::string& where) const {
        if (!value.is_boolean()) Fail(where, "must be true or false");
        return value.get<bool>();
    }

    std::string Text(const json& value, const std::string& where) const {
        // The type test must stand first, because get would throw on a value that is not a string.
        if (!value.is_string() || value.get<std::string>().empty()) Fail(where, "must be a text that is not empty");
        return value.get<std::string>();
    }

    // An empty list passes, which suits "units"; Family adds its own test for mnemonics.
    std::vector<std::string> Texts(const json& value, const std::string& where) const {
        if (!value.is_array()) Fail(where, "must be a list of texts");
        std::vector<std::string> texts;
        for (std::size_t i = 0; i < value.size(); ++i) {
            texts.push_back(Text(value[i], where + "[" + std::to_string(i) + "]"));
        }
        return texts;
    }

    double Number(const json& value, const std::string& where) const {
        // Whole numbers count as numbers too and are widened to double.
        if (!value.is_number()) Fail(where, "must be a number");
        return value.get<double>();
    }

    // An SVG colour: #rgb, #rrggbb or a name of letters.
    std::string Color(const json& value, const std::string& where) const {
        const std::string text = Text(value, where);
        bool good = true;
        // Reading text[0] relies on Text having refused an empty string. The sizes include the
        // '#': 4 for "#0bc", 7 for "#0b6bcb".
        if (text[0] == '#') {
            good = text.size() == 4 || text.size() == 7;
            for (std::size_t i = 1; i < text.size(); ++i)
                good = good && std::isxdigit(static_cast<unsigned char>(text[i]));
        } else {
            // Letters alone pass, so "rgb(1,2,3)" is refused. The name is not looked up in a list
            // of colours.
            for (char c : text) good = good && std::isalpha(static_cast<unsigned char>(c));
        }
        if (!good) Fail(where, "must be a colour such as \"#0b6bcb\" or \"teal\"");
        return text;
    }

    // An SVG dash pattern: numbers separated by blanks or commas.
    std::string Dash(const json& value, const std::string& where) const {
        const std::string text = Text(value, where);
        for (char c : text) {
            if (!std::isdigit(static_cast<unsigned char>(c)) && c != ' ' && c != ',' && c != '.')
                Fail(where, "must be numbers such as \"6 3\"");
        }
        return text;
    }

    // Left may be greater than right, which gives a reversed scale such as 0.45 to -0.15. An
    // absent "log" keeps the default of UnitScale.
    UnitScale Scale(const json& value, const std::string& where) const {
        if (!value.is_object()) Fail(where, "must be an object with \"left\" and \"right\"");
        for (const auto& [key, item] : value.items()) {
            if (key != "units" && key != "left" && key != "right" && key != "log") {
                Fail(where, "has an unknown key \"" + key + "\"");
            }
        }
        if (!value.contains("left") || !value.contains("right")) Fail(where, "needs \"left\" and \"right\"");
        UnitScale scale;
        if (value.contains("units")) scale.units = Texts(value["units"], where + ".units");
        scale.scale.left = Number(value["left"], where + ".left");
        scale.scale.right = Number(value["right"], where + ".right");
        if (value.contains("log")) scale.scale.logarithmic = Flag(value["log"], where + ".log");
        // Tested once all parts are read, because "log" changes the rule: ends must then lie above
        // zero as well as differ.
        if (!scale.scale.Usable()) {
            Fail(where, scale.scale.logarithmic ? "a logarithmic scale needs two different ends above zero"
                                                : "needs two different ends");
        }
        return scale;
    }

    // A track name as the layout knows it: a standard track in any case is
    // that track.
    static std::string TrackName(const std::string& name) {
        std::string lower;
        for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // The lowered name is used only for the comparison. "Porosity" becomes the layout's
        // "porosity", while a name that matches no standard track keeps its case, so "Gas" and
        // "gas" remain two tracks.
        for (const char* standard : {kCorrelationTrack, kResistivityTrack, kPorosityTrack, kSonicTrack}) {
            if (lower == standard) return standard;
        }
        return name;
    }

    std::map<std::string, bool> TrackFills(const json& value) const {
        if (!value.is_object())
            Fail("tracks", "must be an object of track names, such as {\"porosity\": {\"fills\": false}}");
        std::map<std::string, bool> fills;
        for (const auto& [name, track] : value.items()) {
            const std::string where = "tracks." + name;
            if (!track.is_object()) Fail(where, "must be an object such as {\"fills\": false}");
            for (const auto& [key, item] : track.items()) {
                if (key != "fills") Fail(where, "has an unknown key \"" + key + "\"");
            }
            // A track without "fills" gets no entry, which differs from an entry of false. Names
            // go through TrackName, as a family's track does, so that both refer to the same
            // track; two spellings of one standard track share an entry, and the later one read
            // wins.
            if (track.contains("fills")) fills[TrackName(name)] = Flag(track["fills"], where + ".fills");
        }
        return fills;
    }

    CurveFamily Family(const json& value, const std::string& where) const {
        if (!value.is_object()) Fail(where, "must be an object");
        for (const auto& [key, item] : value.items()) {
            if (key != "name" && key != "track" && key != "mnemonics" && key != "color" && key != "dash" &&
                key != "scales") {
                Fail(where, "has an unknown key \"" + key + "\"");
            }
        }
        // Settles that the required keys exist before they are read with operator[] below.
        for (const char* key : {"name", "track", "mnemonics"}) {
            if (!value.contains(key)) Fail(where, std::string("needs \"") + key + "\"");
        }
        CurveFamily family;
        family.name = Text(value["name"], where + ".name");
        family.track = Text(value["track"], where + ".track");
        // These names are reserved because the plot recognises its own tracks by name: the page
        // arrangement counts tracks called kOtherTrack as the ones it may merge.
        if (family.track == kDepthTrack || family.track == kOtherTrack) {
            Fail(where + ".track", "\"" + family.track + "\" is a track of the plot's own; choose another name");
        }
        family.track = TrackName(family.track);
        family.mnemonics = Texts(value["mnemonics"], where + ".mnemonics");
        if (family.mnemonics.empty()) Fail(where + ".mnemonics", "must name at least one mnemonic");
        // An optional key that is absent leaves the default of CurveFamily in place.
        if (value.contains("color")) family.color = Color(value["color"], where + ".color");
        if (value.contains("dash")) family.dash = Dash(value["dash"], where + ".dash");
        if (value.contains("scales")) {
            const json& scales = value["scales"];
            if (!scales.is_array()) Fail(where + ".scales", "must be a list of scales");
            for (std::size_t i = 0; i < scales.size(); ++i) {
                // The index goes into the place, so a bad second scale of the first family is
                // reported at families[0].scales[1].
                family.scales.push_back(Scale(scales[i], where + ".scales[" + std::to_string(i) + "]"));
            }
        }
        return family;
    }

    std::string m_path;
};

}  // namespace

PlotTemplate LoadPlotTemplate(const std::string& path) { return TemplateReader(path).Read(); }
