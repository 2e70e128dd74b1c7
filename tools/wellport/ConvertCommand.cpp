// wellport convert: one file to LAS or LBS, or a batch of files into a folder.
#include "Commands.h"
#include "LoadWell.h"
#include "ParseErrors.h"
#include "SafeOutput.h"
#include "SaveWell.h"
#include "StandardInput.h"
#include "ToolError.h"

#include <CLI/CLI.hpp>
#include <wellport/petrix/TavPetrix.h>

#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct ConvertOptions {
    std::vector<std::string> files;
    std::optional<FileKind> to;
    std::string outDir;
    bool force = false;
    bool allowEmpty = false;
    QuestionPolicy policy = QuestionPolicy::Stop;
    DepthIndexChoice index = DepthIndexChoice::FromData;
};

// A load that kept no curves or no samples converts into a file without data,
// which is a failure unless --allow-empty accepts it.
void RequireData(const std::string& input, const TavPetrix& well) {
    const char* missing = well.GetNumCurves() == 0 ? "curves" : well.GetNumSamples() <= 0 ? "samples" : nullptr;
    if (missing == nullptr) return;
    throw ToolError(InputName(input), std::string("loaded no ") + missing +
                                          "; nothing was written (--allow-empty writes such a file all the same)");
}

std::string Plural(std::size_t count, const char* word) {
    return std::to_string(count) + " " + word + (count == 1 ? "" : "s");
}

// Loads input and saves it as output; returns the line that tells of it.
std::string ConvertFile(const std::string& input, const std::string& output, FileKind outputKind,
                        const ConvertOptions& options) {
    CheckOutputTarget(input, output, options.force);
    LoadMessages messages(InputName(input), options.policy);
    LoadedWell loaded = LoadWell(input, messages, options.index);
    RequireWellFormed(messages);
    if (!options.allowEmpty) RequireData(input, *loaded.well);
    SafeOutput safe(output, options.force);
    SaveWell(*loaded.well, outputKind, safe);
    safe.Commit();
    return input + " -> " + output + " (" + Plural(static_cast<std::size_t>(loaded.well->GetNumCurves()), "curve") +
           ", " + Plural(static_cast<std::size_t>(loaded.well->GetNumSamples()), "sample") + ")";
}

// For an output that export writes (CSV, JSON), the export command that writes it.
std::string ExportHint(const std::string& input, const std::string& output) {
    const std::string extension = Lowered(fs::path(output).extension().string());
    if (extension == ".csv") return "; for CSV, use: wellport export " + input + " -o " + output;
    if (extension == ".json") return "; for JSON, use: wellport export --format json " + input + " -o " + output;
    return "";
}

int RunSingle(const ConvertOptions& options) {
    const std::string& input = options.files[0];
    const std::string& output = options.files[1];
    const FileKind outputKind = FileKindOf(output);
    if (outputKind != FileKind::Las && outputKind != FileKind::Lbs) {
        throw UsageError("convert: the output " + output + " must end in .las or .lbs" + ExportHint(input, output));
    }
    try {
        std::cout << ConvertFile(input, output, outputKind, options) << '\n';
    } catch (const ToolError& error) {
        ReportProblem(error);
        return kExitFileError;
    }
    return kExitSuccess;
}

int RunBatch(const ConvertOptions& options) {
    const FileKind outputKind = *options.to;
    const char* extension = outputKind == FileKind::Lbs ? ".lbs" : ".las";
    std::error_code error;
    fs::create_directories(options.outDir, error);
    if (error) {
        ReportProblem(options.outDir, "cannot create the folder: " + error.message());
        return kExitFileError;
    }
    const bool showProgress = ::isatty(STDERR_FILENO);
    std::set<std::string> outputs;
    std::size_t failed = 0;
    for (std::size_t i = 0; i < options.files.size(); ++i) {
        const std::string& input = options.files[i];
        const std::string output = (fs::path(options.outDir) / fs::path(input).stem()).string() + extension;
        // The progress line leaves the cursor at its start, so that a message
        // of the load writes over it and the next line replaces it.
        if (showProgress) {
            std::cerr << "\r[" << i + 1 << "/" << options.files.size() << "] " << input << "\033[K\r" << std::flush;
        }
        std::string line;
        try {
            // Two inputs of the same name would otherwise write one output twice.
            if (!outputs.insert(fs::absolute(output).lexically_normal().string()).second) {
                throw ToolError(output, "is the output of an earlier file of this batch");
            }
            line = ConvertFile(input, output, outputKind, options);
        } catch (const ToolError& failure) {
            line = input + ": failed: " + (failure.File() == input ? "" : failure.File() + ": ") + failure.what();
            ++failed;
        }
        if (showProgress) std::cerr << "\033[K" << std::flush;
        std::cout << line << std::endl;
    }
    std::cout << Plural(options.files.size(), "file") << ": " << options.files.size() - failed << " converted, "
              << failed << " failed\n";
    return failed == 0 ? kExitSuccess : kExitFileError;
}

int RunConvert(const ConvertOptions& options) {
    const bool batch = !options.outDir.empty();
    if (batch != options.to.has_value()) throw UsageError("convert: --to and --out-dir go together");
    if (!batch && options.files.size() != 2) {
        throw UsageError("convert: give IN and OUT, or --to las|lbs --out-dir DIR FILE...");
    }
    return batch ? RunBatch(options) : RunSingle(options);
}

}  // namespace

Command AddConvertCommand(CLI::App& application) {
    auto options = std::make_shared<ConvertOptions>();
    CLI::App* command = application.add_subcommand(
        "convert",
        "Convert IN to OUT, whose extension (.las or .lbs) chooses LAS 2.0 or LBS; or, with --to and --out-dir, "
        "convert every FILE into DIR, going on past a file that fails");
    command->add_option("FILE", options->files, "IN OUT, or the files of a batch")->required();
    const std::map<std::string, FileKind> kinds{{"las", FileKind::Las}, {"lbs", FileKind::Lbs}};
    command->add_option("--to", options->to, "Batch: the kind to write, las or lbs")
        ->transform(ChoiceOf(kinds))
        ->option_text("las|lbs");
    command->add_option("--out-dir", options->outDir, "Batch: the folder for the converted files");
    command->add_flag("--force", options->force, "Replace output files that exist");
    command->add_flag("--allow-empty", options->allowEmpty,
                      "Write a file whose load kept no curves or no samples, instead of counting it as failed");
    AddQuestionPolicyOption(*command, options->policy);
    AddDepthIndexOption(*command, options->index);
    return {command, [options] { return RunConvert(*options); }};
}
