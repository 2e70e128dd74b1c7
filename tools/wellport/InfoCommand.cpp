// wellport info: what a file holds, as aligned text or as one JSON document.
#include "Commands.h"
#include "CurveValues.h"
#include "FolderInputs.h"
#include "LoadWell.h"
#include "NumberText.h"
#include "ParseErrors.h"
#include "TerminalText.h"
#include "TextDecoding.h"
#include "TextTable.h"
#include "StandardInput.h"
#include "ToolError.h"
#include "WellJson.h"

#include <CLI/CLI.hpp>
#include <wellport/petrix/TavPetrix.h>
#include <wellport/readers/NumericHelpers.h>

#include <cmath>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

// CLI11 writes the parsed values straight into these fields. files first holds the arguments as
// typed, then the paths they expand to just before the run.
struct InfoOptions {
    std::vector<std::string> files;
    bool json = false;
    bool formatJson = false;  // --format json, the other spelling of --json
    bool headerOnly = false;
    bool recursive = false;
    QuestionPolicy policy = QuestionPolicy::Stop;
    DepthIndexChoice index = DepthIndexChoice::FromData;
};

// Builds the text from the kind's name outwards: an unwrapped LAS 2.0 file gets " 2.0, unwrapped"
// after the name, and a file without a version section gets the name alone.
std::string KindText(const LoadedWell& loaded) {
    std::string text = FileKindName(loaded.kind);
    if (loaded.header.hasVersionSection) {
        text += loaded.header.version1 ? " 1.x" : " 2.0";
        // LBS data are a float block, never wrapped.
        if (loaded.kind == FileKind::Las) text += loaded.header.wrapped ? ", wrapped" : ", unwrapped";
    }
    return text;
}

// Gives, for instance, "100 to 250.5 M, step 0.5"; without a depth unit, the space before it goes
// too.
std::string DepthText(const TavPetrix& well) {
    std::string text = ShortestText(well.GetStart()) + " to " + ShortestText(well.GetStop());
    if (*well.GetDepthUnit() != '\0') text += std::string(" ") + well.GetDepthUnit();
    // An irregular well has a depth of its own for each sample and no step.
    if (well.IsIrregular()) return text + ", irregular";
    return text + ", step " + ShortestText(well.GetStep());
}

// Header numbers can be missing, so NaN, infinity and null values all read "none" here.
// HeaderNumberJson makes the same test and gives null; keep the two alike so that text and JSON
// agree.
std::string HeaderNumberText(double value) {
    return std::isfinite(value) && !IsNullValue(value) ? ShortestText(value) : "none";
}

// The header's range as the file gives it, when the data disagree with it.
std::string HeaderRangeText(const LoadedWell& loaded) {
    return "STRT " + HeaderNumberText(loaded.header.start) + ", STOP " + HeaderNumberText(loaded.header.stop) +
           ", STEP " + HeaderNumberText(loaded.header.step) + ": disagrees with the data";
}

nlohmann::ordered_json HeaderNumberJson(double value) {
    return std::isfinite(value) && !IsNullValue(value) ? NumberJson(value) : nullptr;
}

// Adds one row of four cells, in the order of the item headings in InfoText. GetValue fills a
// CString instead of returning the value, hence the local one.
void AddItemRows(TextTable& table, TavLXSParam& item) {
    CString value;
    item.GetValue(value);
    table.AddRow({item.GetMnem(), item.GetUnit(), value.str(), item.GetDesc()});
}

// A table without rows shrinks to a single line such as "  Parameters: none"; otherwise the title
// gets its own line and the table is indented two columns deeper.
std::string Section(const std::string& title, const TextTable& table) {
    return "  " + title + (table.IsEmpty() ? ": none\n" : "\n" + table.Render("    "));
}

// Builds all tables first and joins them at the end, so nothing is printed from here. The summary
// has no headings: its "kind" row takes the place where the other tables pass theirs.
std::string InfoText(const std::string& path, const LoadedWell& loaded, bool headerOnly) {
    const TavPetrix& well = *loaded.well;
    TextTable summary({"kind", KindText(loaded)});
    summary.AddRow({"depth", DepthText(well)});
    if (loaded.header.disagreesWithData) summary.AddRow({"header", HeaderRangeText(loaded)});
    summary.AddRow({"null", ShortestText(well.GetNull())});
    summary.AddRow({"samples", std::to_string(well.GetNumSamples())});

    const std::vector<std::string> itemHeadings = {"MNEM", "UNIT", "VALUE", "DESCRIPTION"};
    TextTable version(itemHeadings);
    for (int i = 0; i < well.GetNumVersionItems(); ++i) AddItemRows(version, *well.GetVersionItemAt(i));
    TextTable info(itemHeadings);
    for (int i = 0; i < well.GetNumInfo(); ++i) AddItemRows(info, *well.GetInfoAt(i));
    TextTable parameters(itemHeadings);
    for (int i = 0; i < well.GetNumParams(); ++i) AddItemRows(parameters, *well.GetParamAt(i));

    // A header-only load read no values to count.
    TextTable curves(headerOnly ? std::vector<std::string>{"MNEM", "UNIT", "DESCRIPTION"}
                                : std::vector<std::string>{"MNEM", "UNIT", "DESCRIPTION", "VALUES", "MIN", "MAX"});
    // Each row must have as many cells as the headings chosen above: three for a header-only load,
    // six otherwise.
    for (int i = 0; i < well.GetNumCurves(); ++i) {
        const TavLXSCurve& curve = *well.GetCurveAt(i);
        if (headerOnly) {
            curves.AddRow({curve.GetMnem(), curve.GetUnit(), curve.GetDesc()});
            continue;
        }
        const CurveRange range = RangeOf(curve, well.GetNull());
        // A curve with no counted values has no minimum or maximum to show, so both cells get "-"
        // beside a count of 0.
        const bool any = range.count > 0;
        curves.AddRow({curve.GetMnem(), curve.GetUnit(), curve.GetDesc(), std::to_string(range.count),
                       any ? ShortestText(range.minimum) : "-", any ? ShortestText(range.maximum) : "-"});
    }
    return VisibleText(DisplayText(path)) + "\n" + summary.Render("  ") + "\n" + Section("Version items", version) +
           Section("Well items", info) + Section("Parameters", parameters) + Section("Curves", curves);
}

// Takes the events of every kind in the order they were recorded, not just the notices that
// Refusal looks at.
nlohmann::ordered_json MessagesJson(const LoadMessages& messages) {
    auto texts = nlohmann::ordered_json::array();
    for (const auto& event : messages.Events()) texts.push_back(event.text);
    return texts;
}

// The JSON counterpart of InfoText. Its keys are the same for each loaded file: what is unknown is
// null rather than left out, so that a reader of the output can rely on one shape.
nlohmann::ordered_json InfoJson(const std::string& path, const LoadedWell& loaded, const LoadMessages& messages,
                                bool headerOnly) {
    const TavPetrix& well = *loaded.well;
    auto curves = nlohmann::ordered_json::array();
    for (int i = 0; i < well.GetNumCurves(); ++i) {
        const TavLXSCurve& curve = *well.GetCurveAt(i);
        // Count, minimum and maximum stay as null keys, unlike in the text form, which drops their
        // columns.
        if (headerOnly) {
            curves.push_back({{"mnemonic", curve.GetMnem()},
                              {"unit", curve.GetUnit()},
                              {"description", curve.GetDesc()},
                              {"count", nullptr},
                              {"min", nullptr},
                              {"max", nullptr}});
            continue;
        }
        const CurveRange range = RangeOf(curve, well.GetNull());
        // Here a curve without values has a count of 0 and null for both ends, which sets it apart
        // from a header-only load, where the count is null too.
        const bool any = range.count > 0;
        curves.push_back({{"mnemonic", curve.GetMnem()},
                          {"unit", curve.GetUnit()},
                          {"description", curve.GetDesc()},
                          {"count", range.count},
                          {"min", any ? NumberJson(FloatAsJsonNumber(range.minimum)) : nullptr},
                          {"max", any ? NumberJson(FloatAsJsonNumber(range.maximum)) : nullptr}});
    }
    // These three stay null for a file without a version section, as there is no header to take
    // them from.
    nlohmann::ordered_json version = nullptr;
    nlohmann::ordered_json wrapped = nullptr;
    nlohmann::ordered_json headerRange = nullptr;
    if (loaded.header.hasVersionSection) {
        version = loaded.header.version1 ? "1.x" : "2.0";
        wrapped = loaded.header.wrapped;
        // "agrees" compares the header with the data, so a header-only load, which reads no data,
        // gives null rather than true. Both branches are spelled as JSON values because the
        // conditional needs one common type.
        headerRange = {{"start", HeaderNumberJson(loaded.header.start)},
                       {"stop", HeaderNumberJson(loaded.header.stop)},
                       {"step", HeaderNumberJson(loaded.header.step)},
                       {"agrees", headerOnly ? nlohmann::ordered_json() : nlohmann::ordered_json(!loaded.header.disagreesWithData)}};
    }
    // A list made up of name and value pairs becomes a JSON object, and ordered_json keeps the
    // keys in the order written here, which is therefore the order of the output.
    return {{"file", path},
            {"kind", FileKindName(loaded.kind)},
            {"version", version},
            {"wrapped", wrapped},
            {"depth", DepthJson(well)},
            {"irregular", well.IsIrregular()},
            {"header_range", headerRange},
            {"null", NumberJson(FloatAsJsonNumber(well.GetNull()))},
            {"samples", well.GetNumSamples()},
            {"version_items", VersionItemsJson(well)},
            {"info", InfoItemsJson(well)},
            {"parameters", ParametersJson(well)},
            {"curves", curves},
            {"messages", MessagesJson(messages)}};
}

// The header reader's message when it refused the file: a file that is not
// LAS ("... is not a LAS file: ...") or a LAS 3.0 file ("LAS 3.0 files are
// not supported"). Nothing of such a file is read, and info fails on it.
// Empty for any other load, a malformed header of which something was read
// among them.
std::string Refusal(const LoadMessages& messages) {
    // The refusal is recognised by its wording, so the two phrases below must stay in step with
    // the header reader's messages. Other kinds of event are passed over even if their text
    // contains one of them, and the first match is returned.
    for (const auto& event : messages.Events()) {
        if (event.kind != LoadMessages::Event::Notice) continue;
        if (event.text.find("is not a LAS file") != std::string::npos ||
            event.text.find("files are not supported") != std::string::npos) {
            return event.text;
        }
    }
    return "";
}

// Goes through the files one after another. A file that fails sets the exit code but does not stop
// the rest, so one bad file among ten still leaves nine shown and ends in kExitFileError.
int RunInfo(const InfoOptions& options) {
    PrepareAnswers(options.policy, options.files);
    int exitCode = kExitSuccess;
    auto documents = nlohmann::ordered_json::array();
    bool first = true;
    for (const std::string& path : options.files) {
        // Made anew for each file, so that the events searched by Refusal and listed in the JSON
        // belong to this file alone.
        LoadMessages messages(InputName(path), options.policy);
        const std::string name = InputName(path);
        try {
            const LoadedWell loaded = LoadWell(path, messages, options.index, options.headerOnly);
            // Can only be asked after the load, which records the messages; a refused file comes
            // back from LoadWell without an exception, so the catch below would not see it.
            const std::string refusal = Refusal(messages);
            if (!refusal.empty()) {
                // The message is on standard error already, from the load.
                if (options.json) documents.push_back({{"file", name}, {"error", refusal}});
                exitCode = kExitFileError;
            } else if (options.json) {
                documents.push_back(InfoJson(name, loaded, messages, options.headerOnly));
            } else {
                // The blank line separates two texts. first changes only once a text has been
                // printed, so a failed file at the start leaves no blank line at the top.
                std::cout << (first ? "" : "\n") << InfoText(name, loaded, options.headerOnly);
                first = false;
            }
        } catch (const ToolError& error) {
            // Only a ToolError is held to its file; any other exception leaves the loop and ends
            // the command. With JSON the file still gets an entry, of name and error, so the array
            // has one object per input.
            ReportProblem(error);
            if (options.json) documents.push_back({{"file", name}, {"error", error.what()}});
            exitCode = kExitFileError;
        }
    }
    // Printed once at the end because the array is a single document; it is printed even when
    // every file failed.
    if (options.json) std::cout << JsonText(documents);
    return exitCode;
}

}  // namespace

Command AddInfoCommand(CLI::App& application) {
    // Parsing happens after this function has returned, and CLI11 writes through references to
    // these fields. The copy of the pointer in the returned action keeps them alive until the
    // command has run.
    auto options = std::make_shared<InfoOptions>();
    CLI::App* command = application.add_subcommand(
        "info",
        "Show what each file holds: its kind, version and wrap flag, depth range, step, unit, null value and "
        "sample count, its well items and parameters, and its curves with their value counts and ranges");
    command->add_option("FILE", options->files, "LAS, LBS or column-text files, or with -r folders")->required();
    command->add_flag("-r,--recursive", options->recursive,
                      "Show the files in the folders given and all their subfolders");
    command->add_flag("--json", options->json, "Print one JSON document: an array with one object per file");
    AddFormatOption(*command, options->formatJson);
    command->add_flag("--header-only", options->headerOnly,
                      "Read each LAS or LBS file's header alone, without reading or checking its data: the curves "
                      "are listed without value counts and ranges");
    AddQuestionPolicyOption(*command, options->policy);
    AddDepthIndexOption(*command, options->index);
    return {command, [options] {
                // Either spelling is enough; RunInfo looks at json alone, so the two are merged
                // before it is called.
                options->json = options->json || options->formatJson;
                // Expanded here, as the arguments and -r are known only after parsing. The
                // subfolders are dropped, since info only needs the paths to read.
                options->files = InputPaths(ExpandInputs(options->files, options->recursive));
                // FILE is required, so the list can be empty only when -r replaced each argument
                // with nothing.
                if (options->files.empty()) throw UsageError("info: the folders given hold no LAS, LBS or column-text files");
                return RunInfo(*options);
            }};
}
