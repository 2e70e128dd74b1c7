// Depth range and header items as JSON.
#include "WellJson.h"

#include <wellport/petrix/TavPetrix.h>

#include <cmath>

nlohmann::ordered_json NumberJson(double value) {
    if (!std::isfinite(value)) return nullptr;
    return value;
}

nlohmann::ordered_json DepthJson(const TavPetrix& well) {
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

std::string JsonText(const nlohmann::ordered_json& document) {
    return document.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
}
