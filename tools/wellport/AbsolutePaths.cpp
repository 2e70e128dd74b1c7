// Absolute, normal paths, one folder at a time.
#include "AbsolutePaths.h"

#include <string_view>

AbsolutePaths::AbsolutePaths() : m_workingFolder(std::filesystem::current_path(m_noWorkingFolder)) {}

std::string AbsolutePaths::Whole(const std::filesystem::path& path) const {
    if (path.is_absolute() || m_noWorkingFolder) return path.lexically_normal().string();
    return (m_workingFolder / path).lexically_normal().string();
}

std::string AbsolutePaths::Of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::string_view name =
        slash == std::string::npos ? std::string_view(path) : std::string_view(path).substr(slash + 1);
    // A name that normalising changes, or a path that stays relative, is
    // normalised whole; any other name follows its folder's form unchanged.
    if (name.empty() || name == "." || name == ".." || m_noWorkingFolder) return Whole(path);
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    if (!m_haveLastFolder || folder != m_lastFolder) {
        m_lastFolder = folder;
        m_lastFolderForm = Whole(folder.empty() ? std::filesystem::path(".") : std::filesystem::path(folder));
        if (m_lastFolderForm.empty() || m_lastFolderForm.back() != '/') m_lastFolderForm += '/';
        m_haveLastFolder = true;
    }
    return m_lastFolderForm + std::string(name);
}
