// ParseErrors: the command-line parser's errors in the tool's own words,
// and option checks whose failures read the same way.
#pragma once

#include <CLI/CLI.hpp>

#include <map>
#include <string>
#include <vector>

// The message for a failed parse of the command line, without the leading
// "wellport: ": an unknown command lists the commands; a missing, unknown or
// unexpected argument and a bad value name the command and the option; an
// argument that looks like a file beginning with '-' gets the hint to give
// it after --. arguments: the command line, without the program's name.
std::string ParseErrorMessage(const CLI::App& application, const CLI::ParseError& error,
                              const std::vector<std::string>& arguments);

// The help line that follows a usage error: the failed command's help, or
// the tool's.
std::string HelpHint(const CLI::App& application);

// A transform that takes one of names (ignoring case) and gives the option
// its value, and otherwise fails with "must be a, b or c, not 'x'".
template <typename Value>
CLI::Validator ChoiceOf(const std::map<std::string, Value>& names);

// A check that the value is a number, failing with "'x' is not a number".
CLI::Validator NumberCheck();
// A check that the value is a whole number of at least 1 (and at most
// 100000), failing with "must be a whole number from 1 to 100000, not 'x'".
CLI::Validator CountCheck();

// --format text|json, for the commands whose --json it spells otherwise:
// json is set for json.
void AddFormatOption(CLI::App& command, bool& json);

// --- implementation of the template ---

// "a, b or c" (last "or"), "a, b and c" (last "and").
std::string ChoiceList(const std::vector<std::string>& names, const std::string& last);
std::string Lowered(const std::string& text);

template <typename Value>
CLI::Validator ChoiceOf(const std::map<std::string, Value>& names) {
    std::vector<std::string> keys;
    for (const auto& [name, value] : names) keys.push_back(name);
    const std::string list = ChoiceList(keys, "or");
    return CLI::Validator(
        [names, list](std::string& text) -> std::string {
            const auto found = names.find(Lowered(text));
            if (found == names.end()) return "must be " + list + ", not '" + text + "'";
            text = std::to_string(static_cast<int>(found->second));
            return "";
        },
        "", "choice");
}
