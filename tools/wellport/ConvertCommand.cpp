// wellport convert: one file to LAS or LBS, or a batch of files into a folder.
#include "AbsolutePaths.h"
#include "BatchProgress.h"
#include "Commands.h"
#include "DisplayName.h"
#include "FolderInputs.h"
#include "InputOrder.h"
#include "JobsOption.h"
#include "LoadWell.h"
#include "OutputExtension.h"
#include "ParseErrors.h"
#include "SafeOutput.h"
#include "SaveWell.h"
#include "StandardInput.h"
#include "ToolError.h"

#include <CLI/CLI.hpp>
#include <wellport/petrix/TavPetrix.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unistd.h>
#include <unordered_set>
#include <vector>

namespace fs = std::filesystem;

namespace {

// When a batch's outputs are flushed to the disk (--sync).
enum class BatchSync {
    Each,  // each output before it counts as converted
    End,   // all of them once, when the batch has written them
    None,  // never: the system writes them back in its own time
};

struct ConvertOptions {
    std::vector<std::string> files;
    std::optional<FileKind> to;
    std::string output;
    std::string outDir;
    bool force = false;
    bool allowEmpty = false;
    QuestionPolicy policy = QuestionPolicy::Stop;
    DepthIndexChoice index = DepthIndexChoice::FromData;
    NumberWriting numbers = NumberWriting::Exact;
    WrapChoice wrap = WrapChoice::Keep;
    unsigned jobs = 1;
    std::optional<BatchSync> sync;
    bool recursive = false;
};

// What converting one file of a batch printed: its load's messages for
// standard error and its line for standard output.
struct BatchResult {
    std::string messages;
    std::string line;
    bool failed = false;
};

// A load that kept no curves or no samples converts into a file without data,
// which is a failure unless --allow-empty accepts it.
void RequireData(const std::string& input, const TavPetrix& well) {
    // Curves are tested first, so a well without curves is reported as having none, whatever its
    // sample count.
    const char* missing = well.GetNumCurves() == 0 ? "curves" : well.GetNumSamples() <= 0 ? "samples" : nullptr;
    if (missing == nullptr) return;
    throw ToolError(InputName(input), std::string("loaded no ") + missing +
                                          "; nothing was written (--allow-empty writes such a file all the same)");
}

std::string Plural(std::size_t count, const char* word) {
    return std::to_string(count) + " " + word + (count == 1 ? "" : "s");
}

// Loads input and saves it as output; returns the line that tells of it.
// outputFree: the batch found nothing at output when it listed its folder.
std::string ConvertFile(const std::string& input, const std::string& output, FileKind outputKind,
                        const ConvertOptions& options, LoadMessages& messages, bool outputFree = false) {
    if (!outputFree) CheckOutputTarget(input, output, options.force);
    LoadedWell loaded =
        LoadWell(input, messages, options.index, false, LoadThreadsOf(options.jobs, options.files.size()));
    RequireWellFormed(messages);
    if (!options.allowEmpty) RequireData(input, *loaded.well);
    OutputOptions outputOptions;
    outputOptions.replace = options.force;
    outputOptions.sync = options.sync.value_or(BatchSync::Each) == BatchSync::Each;
    // A batch flushes the folder once for the outputs it tells of together.
    outputOptions.folderSyncedByCaller = !options.outDir.empty();
    outputOptions.targetFree = outputFree;
    SaveWell(*loaded.well, outputKind, output, outputOptions, options.numbers, options.wrap);
    return DisplayName(InputName(input)) + " -> " + DisplayName(output) + " (" +
           Plural(static_cast<std::size_t>(loaded.well->GetNumCurves()), "curve") +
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
    const std::string& output = options.output.empty() ? options.files[1] : options.output;
    const bool toStandardOutput = output == "-";
    const std::string extension = OutputExtension(output);
    const FileKind named = extension == "las" ? FileKind::Las : extension == "lbs" ? FileKind::Lbs : FileKind::Unknown;
    if (options.to && named != FileKind::Unknown && named != *options.to) {
        throw UsageError("convert: the output " + output + " ends in ." + extension + " but --to asks for " +
                         FileKindName(*options.to));
    }
    const FileKind outputKind = options.to.value_or(named);
    if (outputKind != FileKind::Las && outputKind != FileKind::Lbs) {
        if (toStandardOutput || extension.empty()) {
            throw UsageError("convert: give --to las|lbs for the output " + output);
        }
        throw UsageError("convert: the output " + output + " must end in .las or .lbs" + ExportHint(input, output));
    }
    return RunReportingFileErrors([&] {
        LoadMessages messages(InputName(input), options.policy);
        // Standard output holds the converted file alone; its line goes to
        // standard error.
        const std::string line = ConvertFile(input, toStandardOutput ? "/dev/stdout" : output, outputKind, options, messages);
        (toStandardOutput ? std::cerr : std::cout) << line << '\n';
    });
}

// Flushes the entries of the new files in a batch's folders, which a file's
// own flush leaves out, keeping the last folder open for the next flush; a
// folder that cannot be flushed is left to the file system, as a single
// output's is.
class FolderFlush {
public:
    FolderFlush() = default;
    FolderFlush(const FolderFlush&) = delete;
    FolderFlush& operator=(const FolderFlush&) = delete;
    ~FolderFlush() {
        if (m_fd >= 0) ::close(m_fd);
    }

    // folder: its path, and its index among the batch's folders.
    void Flush(std::size_t index, const std::string& folder) {
        if (m_fd < 0 || index != m_index) {
            if (m_fd >= 0) ::close(m_fd);
            m_fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            m_index = index;
        }
        if (m_fd >= 0) ::fsync(m_fd);
    }

private:
    int m_fd = -1;
    std::size_t m_index = 0;
};

// The outputs of a batch, named before it starts, in input order: two inputs
// of the same name would otherwise write one output twice.
struct BatchOutputs {
    std::vector<std::string> paths;
    // Each output's folder, an index into folders (each ending in a slash).
    std::vector<std::size_t> folderOf;
    std::vector<std::string> folders;
    // Whether nothing was at an output's name when its folder was listed,
    // once for the batch. An output in a folder that cannot be listed counts
    // as taken, and is looked up as a single output is.
    std::vector<bool> free;
    // Whether an output is that of an earlier input too.
    std::vector<bool> repeated;
    // Whether an output is an input of the batch too.
    bool overlapInputs = false;
};

// subfolders: for each input, the folder beneath outDir that its output goes in.
BatchOutputs NameOutputs(const std::vector<std::string>& inputs, const std::vector<std::string>& subfolders,
                         const std::string& outDir, const char* extension) {
    BatchOutputs outputs;
    std::map<std::string, std::size_t> folderIndex;
    std::vector<std::optional<std::unordered_set<std::string>>> listings;
    std::unordered_set<std::string> named;
    std::unordered_set<std::string> inputForms;
    AbsolutePaths outputPaths;
    AbsolutePaths inputPaths;
    std::size_t folder = 0;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        if (i == 0 || subfolders[i] != subfolders[i - 1]) {
            std::string path = (fs::path(outDir) / subfolders[i]).string();
            if (path.back() != '/') path += '/';
            const auto [known, added] = folderIndex.emplace(path, outputs.folders.size());
            if (added) {
                std::error_code ignored;
                if (!subfolders[i].empty()) fs::create_directories(path, ignored);
                outputs.folders.push_back(path);
                listings.push_back(OutputFolderNames(path));
            }
            folder = known->second;
        }
        const std::string name = fs::path(inputs[i]).stem().string() + extension;
        outputs.paths.push_back(outputs.folders[folder] + name);
        outputs.folderOf.push_back(folder);
        outputs.free.push_back(listings[folder] && listings[folder]->count(name) == 0);
        outputs.repeated.push_back(!named.insert(outputPaths.Of(outputs.paths.back())).second);
        inputForms.insert(inputPaths.Of(inputs[i]));
    }
    outputs.overlapInputs = std::any_of(named.begin(), named.end(), [&](const std::string& output) {
        return inputForms.count(output) > 0;
    });
    return outputs;
}

// Flushes everything written to the file system of folder, for --sync end.
bool SyncFileSystem(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = fd >= 0 && ::syncfs(fd) == 0;
    const int osError = errno;
    if (fd >= 0) ::close(fd);
    if (!synced) ReportProblem(folder, std::string("cannot flush the converted files to the disk: ") + std::strerror(osError));
    return synced;
}

// subfolders: for each input, the folder beneath --out-dir that its output
// goes in, mirroring where a walked folder held it.
int RunBatch(const ConvertOptions& options, const std::vector<std::string>& subfolders) {
    const FileKind outputKind = *options.to;
    const char* extension = outputKind == FileKind::Lbs ? ".lbs" : ".las";
    std::error_code error;
    fs::create_directories(options.outDir, error);
    if (error) {
        ReportProblem(options.outDir, "cannot create the folder: " + error.message());
        return kExitFileError;
    }
    const BatchOutputs outputs = NameOutputs(options.files, subfolders, options.outDir, extension);
    // An output that is also an input of the batch is read after it is
    // written, as one file after another would; so is a question asked on
    // the terminal, and standard input.
    const bool sequential = options.policy == QuestionPolicy::Ask ||
                            std::any_of(options.files.begin(), options.files.end(), IsStandardInput) ||
                            outputs.overlapInputs;
    const LoadMessages::Echo echo = sequential ? LoadMessages::Echo::StandardError : LoadMessages::Echo::Kept;

    BatchProgress progress(options.files.size());
    const auto convert = [&](std::size_t i) {
        const std::string& input = options.files[i];
        const std::string& output = outputs.paths[i];
        BatchResult result;
        LoadMessages messages(InputName(input), options.policy, echo);
        try {
            if (outputs.repeated[i]) throw ToolError(output, "is the output of an earlier file of this batch");
            result.line = ConvertFile(input, output, outputKind, options, messages, outputs.free[i]);
        } catch (const ToolError& failure) {
            result.line = DisplayName(input) + ": failed: " +
                          (failure.File() == input ? "" : DisplayName(failure.File()) + ": ") +
                          WithoutLeadingName(failure.what(), input);
            result.failed = true;
        }
        result.messages = messages.Echoed();
        return result;
    };
    std::size_t failed = 0;
    std::size_t runEnd = 0;
    FolderFlush folderFlush;
    const bool syncEach = options.sync.value_or(BatchSync::Each) == BatchSync::Each;
    progress.Show(0, options.files[0]);
    RunInInputOrder(
        options.files.size(), sequential ? 1u : BatchJobs(options.jobs), convert,
        [&](std::size_t i, const BatchResult& result) {
            progress.Clear();
            std::cerr << result.messages << std::flush;
            std::cout << result.line << '\n';
            // The lines told together reach a reader together.
            if (i + 1 == runEnd) std::cout << std::flush;
            if (result.failed) ++failed;
            if (i + 1 < options.files.size()) progress.Show(i + 1, options.files[i + 1]);
        },
        [&](std::size_t first, std::size_t end) {
            runEnd = end;
            if (!syncEach) return;
            // Each output's data was flushed by its commit; the folders'
            // entries are flushed once for the run, before its lines.
            std::set<std::size_t> folders;
            for (std::size_t i = first; i < end; ++i) folders.insert(outputs.folderOf[i]);
            for (const std::size_t folder : folders) folderFlush.Flush(folder, outputs.folders[folder]);
        });
    std::cout << Plural(options.files.size(), "file") << ": " << options.files.size() - failed << " converted, "
              << failed << " failed\n";
    if (options.sync == BatchSync::End && !SyncFileSystem(options.outDir)) return kExitFileError;
    return failed == 0 ? kExitSuccess : kExitFileError;
}

int RunConvert(const ConvertOptions& options) {
    PrepareAnswers(options.policy, options.files);
    const bool batch = !options.outDir.empty();
    if (batch && !options.to) throw UsageError("convert: --out-dir needs --to las|lbs");
    if (batch && !options.output.empty()) throw UsageError("convert: -o and --out-dir do not go together");
    if (!batch && options.sync) throw UsageError("convert: --sync goes with --out-dir");
    if (!batch && options.files.size() != (options.output.empty() ? 2u : 1u)) {
        throw UsageError("convert: give IN OUT, IN -o OUT, or --to las|lbs --out-dir DIR FILE...");
    }
    if (!batch) return RunSingle(options);
    const std::vector<InputFile> inputs = ExpandInputs(options.files, options.recursive);
    if (inputs.empty()) throw UsageError("convert: the folders given hold no LAS, LBS or column-text files");
    ConvertOptions expanded = options;
    expanded.files = InputPaths(inputs);
    std::vector<std::string> subfolders;
    for (const InputFile& input : inputs) subfolders.push_back(input.subfolder);
    return RunBatch(expanded, subfolders);
}

}  // namespace

Command AddConvertCommand(CLI::App& application) {
    auto options = std::make_shared<ConvertOptions>();
    CLI::App* command = application.add_subcommand(
        "convert",
        "Convert IN to OUT, whose extension (.las or .lbs) chooses LAS 2.0 or LBS; or, with --to and --out-dir, "
        "convert every FILE into DIR, going on past a file that fails");
    command->add_option("FILE", options->files, "IN OUT (or IN with -o OUT), or the files of a batch")->required();
    command->add_option("-o,--output", options->output,
                        "The file to write (- is standard output, which needs --to)");
    const std::map<std::string, FileKind> kinds{{"las", FileKind::Las}, {"lbs", FileKind::Lbs}};
    command->add_option("--to", options->to, "The kind to write, las or lbs (default: OUT's extension)")
        ->transform(ChoiceOf(kinds))
        ->option_text("las|lbs");
    command->add_option("--out-dir", options->outDir, "Batch: the folder for the converted files");
    command->add_flag("-r,--recursive", options->recursive,
                      "Batch: convert the files in the folders given and all their subfolders, each output in the "
                      "same subfolder of the --out-dir folder");
    command->add_flag("--force", options->force, "Replace output files that exist");
    command->add_flag("--allow-empty", options->allowEmpty,
                      "Write a file whose load kept no curves or no samples, instead of counting it as failed");
    const std::map<std::string, NumberWriting> decimals{{"exact", NumberWriting::Exact},
                                                        {"4", NumberWriting::FourDecimals}};
    command
        ->add_option("--decimals", options->numbers,
                     "LAS numbers: exact (the default: each the shortest text that reads back as the same number) "
                     "or 4 (the classic layout: every data value with four decimals)")
        ->transform(ChoiceOf(decimals))
        ->option_text("exact|4");
    const std::map<std::string, WrapChoice> wraps{{"auto", WrapChoice::Auto}, {"yes", WrapChoice::Yes},
                                                  {"no", WrapChoice::No}};
    command
        ->add_option("--wrap", options->wrap,
                     "LAS layout: auto (wrapped when a sample's line would pass 200 characters), yes or no; by "
                     "default a LAS input keeps its own layout and any other input is written by width")
        ->transform(ChoiceOf(wraps))
        ->option_text("auto|yes|no");
    AddQuestionPolicyOption(*command, options->policy);
    AddDepthIndexOption(*command, options->index);
    const std::map<std::string, BatchSync> syncs{{"each", BatchSync::Each}, {"end", BatchSync::End}, {"none", BatchSync::None}};
    command
        ->add_option("--sync", options->sync,
                     "Batch: flush each output to the disk before it counts as converted (each, the default), all "
                     "of them once at the end (end), or leave it to the system (none)")
        ->transform(ChoiceOf(syncs))
        ->option_text("each|end|none");
    AddJobsOption(*command, options->jobs);
    return {command, [options] { return RunConvert(*options); }};
}
