// The walk of input folders.
#include "FolderInputs.h"
#include "FileKind.h"
#include "StandardInput.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Looks at the last component alone, and only at its first character: ".cache" is hidden,
// "logs.old" is not, and neither is "x.las" in "/data/.cache", so a hidden folder given as an
// argument is still walked.
bool IsHidden(const fs::path& path) { return path.filename().string().rfind('.', 0) == 0; }

// Gathers into a list of its own so that the sort orders this folder's files alone and leaves the
// inputs already in the list where they are.
void AddFilesBeneath(const fs::path& folder, std::vector<InputFile>& inputs) {
    std::vector<InputFile> found;
    std::error_code error;
    fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
    for (const fs::recursive_directory_iterator end; !error && entry != end; entry.increment(error)) {
        if (IsHidden(entry->path())) {
            // Skipping the entry alone would still let the iterator go down into a hidden folder,
            // so the descent is called off as well.
            if (entry->is_directory(error)) entry.disable_recursion_pending();
            continue;
        }
        if (!entry->is_regular_file(error) || FileKindOf(entry->path().string()) == FileKind::Unknown) continue;
        // With "in" given, "in/a/b/x.las" gets "a/b"; "in/x.las" gets ".", which is stored as "".
        const fs::path relative = entry->path().parent_path().lexically_relative(folder);
        found.push_back({entry->path().string(), relative == "." ? "" : relative.string()});
    }
    // Directory iteration has no set order, so sorting by path is what makes the result
    // repeatable.
    std::sort(found.begin(), found.end(), [](const InputFile& a, const InputFile& b) { return a.path < b.path; });
    inputs.insert(inputs.end(), found.begin(), found.end());
}

}  // namespace

std::vector<InputFile> ExpandInputs(const std::vector<std::string>& arguments, bool recursive) {
    std::vector<InputFile> inputs;
    for (const std::string& argument : arguments) {
        std::error_code error;
        // With an error code, is_directory answers false for a missing path instead of throwing,
        // so such an argument stays as it was given.
        if (recursive && !IsStandardInput(argument) && fs::is_directory(argument, error)) {
            AddFilesBeneath(argument, inputs);
        } else {
            inputs.push_back({argument, ""});
        }
    }
    return inputs;
}

std::vector<std::string> InputPaths(const std::vector<InputFile>& inputs) {
    std::vector<std::string> paths;
    for (const InputFile& input : inputs) paths.push_back(input.path);
    return paths;
}
