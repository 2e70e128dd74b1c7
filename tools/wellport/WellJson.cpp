// Depth range and header items as JSON.
#include "WellJson.h"
#include "TextDecoding.h"

#include <wellport/petrix/TavPetrix.h>

#include <cmath>

// Turns a well's depth range and header items into ordered JSON, and a finished document into
// output text. The builders put strings into the document just as the well returns them; JsonText
// alone converts them to UTF-8, so text from a builder should reach output through it. Numbers
// that are not finite become null on both paths, in a document and in text appended directly.
nlohmann::ordered_json NumberJson(double value) {
    if (!std::isfinite(value)) return nullptr;
    return value;
}

void AppendJsonNumber(std::string& text, double value) {
    if (!std::isfinite(value)) {
        text += "null";
        return;
    }
    // The formatting of the library's own dump of a number, without a
    // document around it.
    char digits[64];
    // to_chars writes no terminating zero and returns the end of what it wrote, so the append
    // takes that range. It expects a finite value, which the check above ensures. A whole number
    // keeps its decimal point: 2 gives "2.0".
    text.append(digits, nlohmann::detail::to_chars(digits, digits + sizeof digits, value));
}

nlohmann::ordered_json DepthJson(const TavPetrix& well) {
    // The library makes an object of a braced list whose elements are all pairs starting with a
    // string; ordered_json then keeps the keys in this order.
    return {{"start", NumberJson(well.GetStart())},
            {"stop", NumberJson(well.GetStop())},
            {"step", NumberJson(well.GetStep())},
            {"unit", well.GetDepthUnit()}};
}

namespace {

nlohmann::ordered_json TextItemJson(const TavLXSParam& item) {
    CString value;
    item.GetValue(value);
    return {{"mnemonic", item.GetMnem()}, {"unit", item.GetUnit()}, {"value", value.str()}, {"description", item.GetDesc()}};
}

}  // namespace

nlohmann::ordered_json InfoItemsJson(const TavPetrix& well) {
    // Starting from array() makes a well without items give [], where a default-constructed value
    // would give null.
    auto items = nlohmann::ordered_json::array();
    for (int i = 0; i < well.GetNumInfo(); ++i) items.push_back(TextItemJson(*well.GetInfoAt(i)));
    return items;
}

nlohmann::ordered_json VersionItemsJson(const TavPetrix& well) {
    auto items = nlohmann::ordered_json::array();
    for (int i = 0; i < well.GetNumVersionItems(); ++i) items.push_back(TextItemJson(*well.GetVersionItemAt(i)));
    return items;
}

nlohmann::ordered_json ParametersJson(const TavPetrix& well) {
    auto items = nlohmann::ordered_json::array();
    for (int i = 0; i < well.GetNumParams(); ++i) {
        const TavLXSParam& item = *well.GetParamAt(i);
        items.push_back({{"mnemonic", item.GetMnem()},
                         {"unit", item.GetUnit()},
                         {"value", NumberJson(item.GetValue())},
                         {"description", item.GetDesc()}});
    }
    return items;
}

namespace {

// Every string of the document (keys too) as UTF-8 (TextDecoding.h).
nlohmann::ordered_json Decoded(const nlohmann::ordered_json& value) {
    if (value.is_string()) return DisplayText(value.get_ref<const std::string&>());
    if (value.is_array()) {
        auto array = nlohmann::ordered_json::array();
        for (const auto& element : value) array.push_back(Decoded(element));
        return array;
    }
    if (value.is_object()) {
        auto object = nlohmann::ordered_json::object();
        // Two keys that decode to the same text collapse into one entry, which keeps the first
        // one's place and the last one's value.
        for (const auto& [key, element] : value.items()) object[DisplayText(key)] = Decoded(element);
        return object;
    }
    return value;
}

}  // namespace

namespace {

// Whether any string of the document (keys too) holds a byte above ASCII,
// which only then is worth a decoded copy.
bool HasTextBeyondAscii(const nlohmann::ordered_json& value) {
    const auto beyond = [](const std::string& text) {
        for (const char c : text) {
            // Where char is signed, byte 0xE9 is -23 and would fail the comparison without the
            // cast.
            if (static_cast<unsigned char>(c) >= 0x80) return true;
        }
        return false;
    };
    if (value.is_string()) return beyond(value.get_ref<const std::string&>());
    if (value.is_array()) {
        for (const auto& element : value) {
            if (HasTextBeyondAscii(element)) return true;
        }
    }
    if (value.is_object()) {
        for (const auto& [key, element] : value.items()) {
            if (beyond(key) || HasTextBeyondAscii(element)) return true;
        }
    }
    return false;
}

}  // namespace

std::string JsonText(const nlohmann::ordered_json& document) {
    constexpr auto kReplace = nlohmann::ordered_json::error_handler_t::replace;
    // The false leaves characters above ASCII unescaped. Without kReplace, dump throws on a byte
    // sequence that is not UTF-8.
    if (!HasTextBeyondAscii(document)) return document.dump(2, ' ', false, kReplace) + '\n';
    return Decoded(document).dump(2, ' ', false, kReplace) + '\n';
}
