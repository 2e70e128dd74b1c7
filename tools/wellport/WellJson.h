// The parts of a well that the JSON of info and export share.
#pragma once

#include <nlohmann/json.hpp>

#include <string>

class TavPetrix;

// {"start", "stop", "step", "unit"}
nlohmann::ordered_json DepthJson(const TavPetrix& well);
// The info items (text values) and the parameters (number values), each an
// array of {"mnemonic", "unit", "value", "description"}.
nlohmann::ordered_json InfoItemsJson(const TavPetrix& well);
// The items of the ~V section, as the file gave them.
nlohmann::ordered_json VersionItemsJson(const TavPetrix& well);
nlohmann::ordered_json ParametersJson(const TavPetrix& well);
// A number, or null when it is not finite (JSON has no infinities).
nlohmann::ordered_json NumberJson(double value);
// The text that the document's dump gives NumberJson(value), appended to text.
void AppendJsonNumber(std::string& text, double value);

// The document's text, indented by two; bytes that are not UTF-8 (a file in
// a single-byte code page) become the replacement character.
std::string JsonText(const nlohmann::ordered_json& document);
