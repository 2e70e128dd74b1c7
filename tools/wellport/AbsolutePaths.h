// AbsolutePaths: the absolute, lexically normal forms of the many paths of a
// batch, most of which share a few folders: the working folder is asked for
// once, and each folder's form is worked out once for the files in it.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>

class AbsolutePaths {
public:
    AbsolutePaths();

    // The absolute, lexically normal form of path, as
    // std::filesystem::absolute(path).lexically_normal() gives it.
    std::string Of(const std::string& path);

private:
    std::string Whole(const std::filesystem::path& path) const;

    std::error_code m_noWorkingFolder;
    std::filesystem::path m_workingFolder;
    // The folder part (up to its last slash) of the last path, and its form,
    // which ends in a slash.
    std::string m_lastFolder;
    std::string m_lastFolderForm;
    bool m_haveLastFolder = false;
};
