// wellport export: a file's curves as CSV or as one JSON document, written
// in pieces as it is composed.
#include "Commands.h"
#include "TextDecoding.h"
#include "CurveChoice.h"
#include "CurveValues.h"
#include "ExportPieces.h"
#include "LoadWell.h"
#include "NumberText.h"
#include "OutputExtension.h"
#include "ParseErrors.h"
#include "SafeOutput.h"
#include "StandardInput.h"
#include "ToolError.h"
#include "WellJson.h"

#include <CLI/CLI.hpp>
#include <wellport/petrix/TavPetrix.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Loads one well, renders it whole as CSV or JSON in memory, and only then writes it to standard
// output or a file. AddExportCommand binds the command line to a shared ExportOptions, which
// RunExport reads after parsing. Both renderers take their columns from ColumnOrder and their
// depths from RowDepths, so the two formats agree on column order and depth values. They differ in
// length: CSV rows run to the longest curve, while each JSON array has its own curve's sample
// count.
enum class ExportFormat { Csv, Json };

struct ExportOptions {
    std::string file;
    std::optional<ExportFormat> format;
    bool json = false;
    std::string output;
    bool units = false;
    std::optional<std::string> nullText;
    bool force = false;
    std::vector<std::string> curves;
    std::optional<double> top;
    std::optional<double> base;
    QuestionPolicy policy = QuestionPolicy::Stop;
    DepthIndexChoice index = DepthIndexChoice::FromData;
};

// A field quoted as CSV needs it: with a comma, a quote or a line break.
std::string CsvField(const std::string& text) {
    // Text without a special character passes unchanged. Otherwise it is wrapped in quotes and
    // each inner quote is doubled: a"b becomes "a""b".
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

int RowCount(const TavPetrix& well) {
    int rows = 0;
    // The longest curve decides, so no curve loses samples when lengths differ; a well without
    // curves gives 0 rows.
    for (int i = 0; i < well.GetNumCurves(); ++i) rows = std::max(rows, well.GetCurveAt(i)->GetNumSamples());
    return rows;
}

// The curve of the depths: its values are written from the well's own
// double depths, which every sample has, rather than from its 32-bit floats.
bool IsIndexColumn(const TavLXSCurve& curve) { return curve.GetIndex() == 1; }

// The depths of the rows, worked out once for the whole export: the well's
// depth of every sample, and beyond its samples (a curve longer than the
// well) what the well gives for such a row.
class RowDepths {
public:
    // Keeps a reference to the well beside its list of depths, so a RowDepths must not outlive the
    // well.
    explicit RowDepths(const TavPetrix& well) : m_well(well), m_depths(well.GetDepths()) {}
    double At(int row) const {
        const auto i = static_cast<std::size_t>(row);
        return i < m_depths.size() ? m_depths[i] : m_well.GetDepth(row);
    }

private:
    const TavPetrix& m_well;
    std::vector<double> m_depths;
};

// The depth curve first, then the others in file order.
std::vector<const TavLXSCurve*> ColumnOrder(const TavPetrix& well) {
    std::vector<const TavLXSCurve*> columns;
    for (int i = 0; i < well.GetNumCurves(); ++i) columns.push_back(well.GetCurveAt(i));
    // The partition has to be stable: a plain one could shuffle the other curves out of file
    // order.
    std::stable_partition(columns.begin(), columns.end(), [](const TavLXSCurve* c) { return IsIndexColumn(*c); });
    return columns;
}

// The columns exported: the depth first, then the curves of --curves in the
// order named, or all of them in file order.
std::vector<const TavLXSCurve*> ExportColumns(const TavPetrix& well, const ExportOptions& options) {
    std::vector<const TavLXSCurve*> columns = ColumnOrder(well);
    if (options.curves.empty()) return columns;
    columns.erase(std::remove_if(columns.begin(), columns.end(), [](const TavLXSCurve* c) { return !IsIndexColumn(*c); }),
                  columns.end());
    for (const TavLXSCurve* curve : ChooseCurves(well, options.curves, "export", options.file)) {
        if (!IsIndexColumn(*curve)) columns.push_back(curve);
    }
    return columns;
}

// The rows exported: those whose depth lies within --top and --base.
std::vector<int> ExportRows(const TavPetrix& well, const RowDepths& depths, const ExportOptions& options) {
    std::vector<int> rows;
    for (int row = 0, count = RowCount(well); row < count; ++row) {
        const double depth = depths.At(row);
        if ((options.top && depth < *options.top) || (options.base && depth > *options.base)) continue;
        rows.push_back(row);
    }
    return rows;
}

void AppendRow(std::string& text, const std::vector<std::string>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) text += ',';
        text += CsvField(fields[i]);
    }
    text += '\n';
}

// What an export writes: its columns and rows, chosen before the output is
// begun, so that a refused choice leaves no file behind.
struct ExportSelection {
    ExportSelection(const TavPetrix& well, const ExportOptions& options)
        : depths(well), columns(ExportColumns(well, options)), rows(ExportRows(well, depths, options)) {}

    RowDepths depths;
    std::vector<const TavLXSCurve*> columns;
    std::vector<int> rows;
};

void WriteCsv(const TavPetrix& well, const ExportOptions& options, const ExportSelection& selection,
              ExportPieces& out) {
    std::string& text = out.Text();
    std::vector<std::string> fields;
    for (const TavLXSCurve* curve : selection.columns) fields.push_back(DisplayText(curve->GetMnem()));
    AppendRow(text, fields);
    if (options.units) {
        fields.clear();
        for (const TavLXSCurve* curve : selection.columns) fields.push_back(DisplayText(curve->GetUnit()));
        AppendRow(text, fields);
    }
    const std::string nullField = options.nullText ? CsvField(*options.nullText) : std::string();
    const float wellNull = well.GetNull();
    for (const int row : selection.rows) {
        for (std::size_t c = 0; c < selection.columns.size(); ++c) {
            if (c > 0) text += ',';
            const TavLXSCurve& curve = *selection.columns[c];
            if (IsIndexColumn(curve)) {
                AppendShortestText(text, selection.depths.At(row));
                continue;
            }
            const float value = curve.GetValueAt(row);
            if (IsNullSample(value, wellNull)) {
                text += nullField;
                continue;
            }
            // A kept double differs from its float: the curve gives its values as read.
            const double number = curve.GetDoubleValueAt(row);
            if (number != static_cast<double>(value)) {
                AppendShortestText(text, number);
            } else {
                AppendShortestText(text, value);
            }
        }
        text += '\n';
        out.PieceMayEnd();
    }
}

// The text of one JSON value of a curve's row: the depth, or the value as
// read (a kept double that differs from its float), or null.
void AppendJsonValue(std::string& text, const TavLXSCurve& curve, int row, const RowDepths& depths, float wellNull) {
    if (IsIndexColumn(curve)) {
        AppendJsonNumber(text, depths.At(row));
        return;
    }
    const float value = curve.GetValueAt(row);
    if (IsNullSample(value, wellNull)) {
        text += "null";
        return;
    }
    const double kept = curve.GetDoubleValueAt(row);
    AppendJsonNumber(text, kept != static_cast<double>(value) ? kept : FloatAsJsonNumber(value));
}

// The text of text with every line but the first indented by spaces more.
std::string Indented(const std::string& text, std::size_t spaces) {
    std::string indented;
    for (const char c : text) {
        indented += c;
        if (c == '\n') indented.append(spaces, ' ');
    }
    return indented;
}

// The document as the JSON library's dump indented by two gives it, written
// a curve's values at a time: the header parts and each curve's own items
// are dumped by the library, without their values, and the values follow in
// the same layout, one to a line.
void WriteJson(const TavPetrix& well, const ExportSelection& selection, ExportPieces& out) {
    const float wellNull = well.GetNull();
    const nlohmann::ordered_json head = {{"depth", DepthJson(well)},
                                         {"irregular", well.IsIrregular()},
                                         {"null", NumberJson(FloatAsJsonNumber(wellNull))},
                                         {"info", InfoItemsJson(well)},
                                         {"parameters", ParametersJson(well)},
                                         {"curves", nlohmann::ordered_json::array()}};
    std::string& text = out.Text();
    text += JsonText(head);
    if (selection.columns.empty()) return;
    // The head ends with the empty array of curves and the document's end.
    const std::string_view noCurves = "[]\n}\n";
    text.resize(text.size() - noCurves.size());
    text += "[\n";
    // A curve is an element of the array of curves: indented by four, its
    // items by six and its values by eight.
    const std::string_view noValues = "[]\n    }";
    for (std::size_t c = 0; c < selection.columns.size(); ++c) {
        const TavLXSCurve& curve = *selection.columns[c];
        std::string items = JsonText({{"mnemonic", curve.GetMnem()},
                                      {"unit", curve.GetUnit()},
                                      {"description", curve.GetDesc()},
                                      {"values", nlohmann::ordered_json::array()}});
        items.pop_back();
        items = Indented(items, 4);
        text += "    ";
        // The values: the rows the curve has samples for.
        std::size_t count = 0;
        while (count < selection.rows.size() && selection.rows[count] < curve.GetNumSamples()) ++count;
        if (count == 0) {
            text += items;
        } else {
            text.append(items, 0, items.size() - noValues.size());
            text += "[\n";
            for (std::size_t r = 0; r < count; ++r) {
                text += r == 0 ? "        " : ",\n        ";
                AppendJsonValue(text, curve, selection.rows[r], selection.depths, wellNull);
                out.PieceMayEnd();
            }
            text += "\n      ]\n    }";
        }
        text += c + 1 < selection.columns.size() ? ",\n" : "\n";
    }
    text += "  ]\n}\n";
}

// The format asked for: --format or --json, else the output's extension, else CSV.
ExportFormat ChosenFormat(const ExportOptions& options) {
    if (options.json && options.format == ExportFormat::Csv) throw UsageError("export: --json and --format csv disagree");
    const std::string extension = OutputExtension(options.output);
    const ExportFormat format = options.json ? ExportFormat::Json
                                : options.format ? *options.format
                                : extension == "json" ? ExportFormat::Json
                                                      : ExportFormat::Csv;
    if (format == ExportFormat::Json) {
        RequireExtensionOf("export", options.output, "json", "JSON");
    } else {
        RequireExtensionOf("export", options.output, "csv", "CSV",
                           extension == "las" || extension == "lbs" ? "; for LAS or LBS, use: wellport convert " +
                                                                           options.file + " -o " + options.output
                                                                     : "");
    }
    return format;
}

int RunExport(const ExportOptions& options) {
    PrepareAnswers(options.policy, {options.file});
    const ExportFormat format = ChosenFormat(options);
    if (options.top && options.base && !(*options.top <= *options.base)) {
        throw UsageError("export: --top must not be a greater depth than --base");
    }
    if (format == ExportFormat::Json && (options.units || options.nullText)) {
        throw UsageError("export: --units and --null apply to CSV only");
    }
    return RunReportingFileErrors([&] {
        const bool toStandardOutput = options.output.empty() || options.output == "-";
        if (!toStandardOutput) CheckOutputTarget(options.file, options.output, options.force);
        LoadMessages messages(InputName(options.file), options.policy);
        const LoadedWell loaded = LoadWell(options.file, messages, options.index);
        RequireWellFormed(messages);
        const ExportSelection selection(*loaded.well, options);
        std::optional<SafeOutput> output;
        if (!toStandardOutput) output.emplace(options.output, OutputOptions{options.force, true});
        ExportPieces pieces([&](const std::string& piece) {
            if (output) {
                output->Write(piece);
            } else if (std::cout) {
                // Once standard output has failed, the rest is not written; the end reports it.
                std::cout.write(piece.data(), static_cast<std::streamsize>(piece.size()));
            }
        });
        if (format == ExportFormat::Csv) {
            WriteCsv(*loaded.well, options, selection, pieces);
        } else {
            WriteJson(*loaded.well, selection, pieces);
        }
        pieces.Finish();
        if (output) output->Commit();
    });
}

}  // namespace

Command AddExportCommand(CLI::App& application) {
    auto options = std::make_shared<ExportOptions>();
    CLI::App* command = application.add_subcommand(
        "export", "Write a file's curves as CSV (one row per sample, the depth first) or as one JSON document");
    command->add_option("FILE", options->file, "LAS, LBS or column-text file")->required();
    const std::map<std::string, ExportFormat> formats{{"csv", ExportFormat::Csv}, {"json", ExportFormat::Json}};
    command
        ->add_option("--format", options->format,
                     "csv or json (default: the output's extension, .json for JSON, else CSV)")
        ->transform(ChoiceOf(formats))
        ->option_text("csv|json");
    command->add_flag("--json", options->json, "Write JSON, as --format json does");
    command->add_option("-o,--output", options->output,
                        "Write to this file instead of standard output (- is standard output)");
    command->add_flag("--units", options->units, "CSV: a second row with the curves' units");
    command->add_option("--null", options->nullText, "CSV: write null values as this text instead of empty fields");
    command->add_option("--curves", options->curves, "The curves to export after the depth (default: all)")
        ->delimiter(',')
        ->option_text("GR,RHOB,...");
    command->add_option("--top", options->top, "Export the rows from this depth on (default: the first)")
        ->check(NumberCheck());
    command->add_option("--base", options->base, "Export the rows down to this depth (default: the last)")
        ->check(NumberCheck());
    command->add_flag("--force", options->force, "Replace the output file if it exists");
    AddQuestionPolicyOption(*command, options->policy);
    AddDepthIndexOption(*command, options->index);
    return {command, [options] { return RunExport(*options); }};
}
