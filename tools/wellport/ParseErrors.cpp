// Rewording the parser's errors, and the option checks.
#include "ParseErrors.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>

namespace {

// The command that the parse reached, or null.
const CLI::App* ParsedCommand(const CLI::App& application) {
    // The filter accepts every subcommand, so the loop sees those declared and parsed() picks the
    // one that the command line reached.
    for (const CLI::App* command : application.get_subcommands([](const CLI::App*) { return true; })) {
        if (command->parsed()) return command;
    }
    return nullptr;
}

std::string CommandNames(const CLI::App& application, const std::string& last) {
    std::vector<std::string> names;
    for (const CLI::App* command : application.get_subcommands([](const CLI::App*) { return true; })) {
        names.push_back(command->get_name());
    }
    return ChoiceList(names, last);
}

// An option's name as its help shows it: -o/--output, --top, FILE.
std::string OptionName(const CLI::Option& option) {
    if (option.get_positional()) return option.get_name();
    std::string name;
    // Each name is added with a slash behind it, "-o/--output/", and the last slash is dropped at
    // the end.
    for (const std::string& letter : option.get_snames()) name += "-" + letter + "/";
    for (const std::string& word : option.get_lnames()) name += "--" + word + "/";
    if (!name.empty()) name.pop_back();
    return name;
}

// Gives the first required option without a value; when several are missing, the others go
// unnamed. The general text covers an error that no single required option explains.
std::string Missing(const CLI::App& command) {
    for (const CLI::Option* option : command.get_options()) {
        if (option->get_required() && option->count() == 0) return OptionName(*option) + " is missing";
    }
    return "an argument is missing";
}

// For an argument that begins with '-' but names a file ("-dash.las", one
// that exists or has an extension), how to give it as a file; else "".
std::string DashFileHint(const CLI::App& command, const std::vector<std::string>& arguments) {
    for (const std::string& word : arguments) {
        // Passes over ordinary words, a lone "-" (standard input) and words that begin with "--".
        if (word.size() < 2 || word[0] != '-' || word[1] == '-') continue;
        std::error_code error;
        // The error_code overload keeps a failed lookup from throwing. A dot is enough, so a
        // mistyped file name gets the hint too.
        const bool named = std::filesystem::exists(word, error) || word.find('.') != std::string::npos;
        if (named && !command.get_option_no_throw(word)) {
            return "; to give the file " + word + ", put -- before it: wellport " + command.get_name() + " -- " + word;
        }
    }
    return "";
}

std::string Extra(const std::vector<std::string>& extras) {
    if (extras.empty()) return "an unexpected argument";
    const std::string& first = extras.front();
    // A dash before a digit reads as a negative number: "-5" is an unexpected argument, "-x" an
    // unknown option. The cast is needed because isdigit is undefined for negative char values.
    if (first.size() > 1 && first[0] == '-' && !std::isdigit(static_cast<unsigned char>(first[1]))) {
        return "unknown option '" + first + "'";
    }
    return "unexpected argument '" + first + "'";
}

}  // namespace

std::string ChoiceList(const std::vector<std::string>& names, const std::string& last) {
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The separator goes before each name but the first, and the word last only before the
        // final one. A single name comes out bare, and an empty list gives an empty text.
        if (i > 0) list += i + 1 == names.size() ? " " + last + " " : ", ";
        list += names[i];
    }
    return list;
}

std::string Lowered(const std::string& text) {
    std::string lower;
    for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// Works from the outside in: without a command the leftover words decide the message, otherwise
// the error's type does. An error whose type or wording is not recognised keeps the parser's text
// behind the command's name.
std::string ParseErrorMessage(const CLI::App& application, const CLI::ParseError& error,
                              const std::vector<std::string>& arguments) {
    const CLI::App* command = ParsedCommand(application);
    if (command == nullptr) {
        const std::vector<std::string> extras = application.remaining();
        // A first leftover word without a dash was meant as a command; with a dash it goes to
        // Extra as an option.
        if (!extras.empty() && extras.front().rfind('-', 0) != 0) {
            return "unknown command '" + extras.front() + "'; the commands are " + CommandNames(application, "and");
        }
        if (!extras.empty()) return Extra(extras);
        return "give a command: " + CommandNames(application, "or");
    }
    const std::string prefix = command->get_name() + ": ";
    const std::string text = error.what();
    // Joined to the missing and extra cases alone: a file such as "-dash.las" is read as options,
    // which leaves FILE unfilled or a word left over.
    const std::string dashHint = DashFileHint(*command, arguments);
    if (dynamic_cast<const CLI::RequiredError*>(&error)) return prefix + Missing(*command) + dashHint;
    if (dynamic_cast<const CLI::ExtrasError*>(&error)) return prefix + Extra(command->remaining()) + dashHint;
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error)) {
        // The parser's "--top: 1 required FLOAT missing".
        const std::size_t colon = text.find(": ");
        if (colon != std::string::npos) return prefix + text.substr(0, colon) + " needs a value";
    }
    if (dynamic_cast<const CLI::ConversionError*>(&error)) {
        // The parser's "Could not convert: --json = x", for a flag given a value.
        const std::string marker = "Could not convert: ";
        const std::size_t equals = text.find(" = ");
        // For "Could not convert: --json = x" the option is what lies between marker and " = ",
        // which gives "--json cannot take the value 'x'".
        if (text.rfind(marker, 0) == 0 && equals != std::string::npos) {
            return prefix + text.substr(marker.size(), equals - marker.size()) + " cannot take the value '" +
                   text.substr(equals + 3) + "'";
        }
    }
    return prefix + text;
}

std::string HelpHint(const CLI::App& application) {
    const CLI::App* command = ParsedCommand(application);
    return "Run 'wellport " + (command ? command->get_name() + " " : std::string()) + "--help' for more information.";
}

// An empty result means the text passes. from_chars must use up the whole text, so "12ft" fails at
// the f, and a leading plus is refused. It does accept "inf" and "nan", so a caller that needs a
// finite number has to test for that itself.
CLI::Validator NumberCheck() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            double value = 0;
            const char* end = text.data() + text.size();
            const auto result = std::from_chars(text.data(), end, value);
            if (text.empty() || result.ec != std::errc() || result.ptr != end) return "'" + text + "' is not a number";
            return "";
        },
        "", "number");
}

// ChoiceOf rewrites the word as "0" or "1", which the parser then converts into json.
void AddFormatOption(CLI::App& command, bool& json) {
    const std::map<std::string, bool> formats{{"text", false}, {"json", true}};
    command.add_option("--format", json, "text (the default) or json, as --json")
        ->transform(ChoiceOf(formats))
        ->option_text("text|json");
}

// from_chars takes no sign for an unsigned type, so "-1" fails to parse; "2.5" fails because text
// is left over, and "0" and "100001" fail the range.
CLI::Validator CountCheck() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            unsigned long value = 0;
            const char* end = text.data() + text.size();
            const auto result = std::from_chars(text.data(), end, value);
            if (text.empty() || result.ec != std::errc() || result.ptr != end || value < 1 || value > 100000) {
                return "must be a whole number from 1 to 100000, not '" + text + "'";
            }
            return "";
        },
        "", "count");
}
