// A save that fails keeps the file it was to replace: it writes beside the
// file and replaces it only when complete. Failures of the disk, of the
// process's file-size limit and of permissions are made in a child process,
// which reports what it found through its exit code.
#include <wellport/las/TavReaderLAS.h>
#include <wellport/lbs/TavReaderLBS.h>
#include <wellport/petrix/TavPetrix.h>
#include <wellport/platform/CException.h>

#include "support/TestSupport.h"
#include "support/WellFiles.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string kPrevious = "~V\r\nVERS. 2.0: the good file that was there before\r\n";

// 2,000 samples of 20 curves: about 400 kB as LAS text and 160 kB as LBS.
std::unique_ptr<TavPetrix> LargeWell() {
    auto well = std::make_unique<TavPetrix>();
    wptest::SetRange(*well, 1000, 1999.5, 0.5, "M", 2000);
    for (int k = 0; k < 20; ++k) {
        std::vector<float> values(2000);
        for (int i = 0; i < 2000; ++i) values[static_cast<std::size_t>(i)] = static_cast<float>(k * 1000 + i) / 8;
        wptest::AddCurve(*well, ("C" + std::to_string(k)).c_str(), "V/V", "", values);
    }
    return well;
}

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

template <typename Reader>
void Save(const std::string& path, TavPetrix& well, bool exactNumbers = false) {
    Reader writer;
    writer.SetExactNumbers(exactNumbers ? 1 : 0);
    writer.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
    writer.Save(well);
}

// What a child found, as its exit code.
enum Finding : int {
    kAsExpected = 0,
    kSaveSucceeded = 1,
    kOtherCause = 2,
    kFileChanged = 3,
    kFileLeftBehind = 4,
    kCannotArrange = 77,
};

const char* Describe(int finding) {
    switch (finding) {
        case kSaveSucceeded: return "the save succeeded";
        case kOtherCause: return "the save failed with another cause";
        case kFileChanged: return "the previous file changed";
        case kFileLeftBehind: return "a file was left in the folder";
        default: return "the child ended abnormally";
    }
}

// Saves a large well as LAS (classic and exact numbers) and as LBS over a
// previous file in folder; each save must fail with the cause and leave the
// folder as it was.
int SaveOverPrevious(const fs::path& folder, int cause) {
    const std::unique_ptr<TavPetrix> well = LargeWell();
    const std::string las = (folder / "target.las").string();
    const std::string exact = (folder / "exact.las").string();
    const std::string lbs = (folder / "target.lbs").string();
    for (const std::string& path : {las, exact, lbs}) {
        std::ofstream(path, std::ios::binary) << kPrevious;
        ::chmod(path.c_str(), 0644);
    }
    const std::vector<std::string> before = Names(folder);
    for (const std::string& path : {las, exact, lbs}) {
        try {
            if (path != lbs) {
                Save<TavReaderLAS>(path, *well, path == exact);
            } else {
                Save<TavReaderLBS>(path, *well);
            }
            return kSaveSucceeded;
        } catch (const CFileException& error) {
            if (error.m_cause != cause) return kOtherCause;
        }
        if (wptest::ReadAll(path) != kPrevious) return kFileChanged;
    }
    return Names(folder) == before ? kAsExpected : kFileLeftBehind;
}

bool WriteText(const char* path, const std::string& text) {
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    return written;
}

// A folder of its own of 64 kB, in a mount namespace of the child's own: as
// root directly, else as root of a user namespace of its own.
bool MountSmallDisk(const fs::path& folder) {
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (uid != 0) {
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
        if (!WriteText("/proc/self/setgroups", "deny") ||
            !WriteText("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !WriteText("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")) {
            return false;
        }
    } else if (::unshare(CLONE_NEWNS) != 0) {
        return false;
    }
    if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    return ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") == 0;
}

struct Constraint {
    const char* name;
    // Makes the save fail in the child; false when this machine cannot.
    std::function<bool(const fs::path& folder)> arrange;
    int cause;
};

const Constraint kConstraints[] = {
    {"FullDisk", MountSmallDisk, CFileException::diskFull},
    {"FileSizeLimit",
     [](const fs::path&) {
         std::signal(SIGXFSZ, SIG_IGN);
         const rlimit limit{16384, 16384};
         return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
     },
     CFileException::diskFull},
    {"ReadOnlyTarget",
     [](const fs::path& folder) {
         // Root writes any file whatever its permissions: the child gives
         // up root for an ordinary user first, who may write in the folder.
         if (::chmod(folder.c_str(), 0777) != 0) return false;
         return ::geteuid() != 0 || (::setgid(65534) == 0 && ::setuid(65534) == 0);
     },
     CFileException::accessDenied},
};

class FailedSave : public testing::TestWithParam<Constraint> {};

TEST_P(FailedSave, KeepsThePreviousFileAndLeavesNothingBehind) {
    const wptest::TempDir dir;
    const fs::path folder = dir.path() / "out";
    fs::create_directory(folder);
    ::chmod(dir.path().c_str(), 0755);
    const Constraint& constraint = GetParam();
    const bool readOnly = std::string(constraint.name) == "ReadOnlyTarget";

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (!constraint.arrange(folder)) ::_exit(kCannotArrange);
        if (!readOnly) ::_exit(SaveOverPrevious(folder, constraint.cause));
        // The previous files are made read-only once written.
        const std::unique_ptr<TavPetrix> well = LargeWell();
        const std::string path = (folder / "target.las").string();
        std::ofstream(path, std::ios::binary) << kPrevious;
        ::chmod(path.c_str(), 0444);
        try {
            Save<TavReaderLAS>(path, *well);
            ::_exit(kSaveSucceeded);
        } catch (const CFileException& error) {
            if (error.m_cause != constraint.cause) ::_exit(kOtherCause);
        }
        if (wptest::ReadAll(path) != kPrevious) ::_exit(kFileChanged);
        ::_exit(Names(folder) == std::vector<std::string>{"target.las"} ? kAsExpected : kFileLeftBehind);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << WTERMSIG(status);
    if (WEXITSTATUS(status) == kCannotArrange) GTEST_SKIP() << "this machine cannot make " << constraint.name;
    EXPECT_EQ(WEXITSTATUS(status), kAsExpected) << Describe(WEXITSTATUS(status));
}

INSTANTIATE_TEST_SUITE_P(Constraints, FailedSave, testing::ValuesIn(kConstraints),
                         [](const testing::TestParamInfo<Constraint>& row) { return std::string(row.param.name); });

TEST(SaveReplacement, ASaveOverAnExistingFileReplacesItWholeAndKeepsItsPermissionsAndLinks) {
    const wptest::TempDir dir;
    const std::string target = dir.Write("target.las", kPrevious + std::string(100000, 'x'));
    ::chmod(target.c_str(), 0640);
    fs::create_symlink("target.las", dir.path() / "link.las");
    TavPetrix well;
    wptest::SetRange(well, 1000, 1001, 0.5, "M", 3);
    wptest::AddCurve(well, "GR", "GAPI", "", {1, 2, 3});

    const std::string saved = wptest::SaveAs<TavReaderLAS>(dir.File("link.las"), well);
    EXPECT_EQ(saved.find('x'), std::string::npos) << "nothing of the longer previous file is left";
    EXPECT_EQ(saved, wptest::ReadAll(target));
    EXPECT_TRUE(fs::is_symlink(dir.path() / "link.las"));
    struct stat info {};
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"link.las", "target.las"}));
}

TEST(SaveReplacement, OpeningAFileForWritingChangesNothingUntilASaveIsComplete) {
    const wptest::TempDir dir;
    const std::string target = dir.Write("target.lbs", kPrevious);
    {
        TavReaderLBS writer;
        writer.Open(target.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
        EXPECT_EQ(wptest::ReadAll(target), kPrevious);
    }
    EXPECT_EQ(wptest::ReadAll(target), kPrevious);
    EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"target.lbs"});
    // A new file appears only with a complete save.
    {
        TavReaderLBS writer;
        writer.Open(dir.File("new.lbs").c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
    }
    EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"target.lbs"});
}

TEST(SaveReplacement, AFolderThatDisappearsBeforeTheSaveFailsItAndLeavesNothing) {
    const wptest::TempDir dir;
    const fs::path folder = dir.path() / "gone";
    fs::create_directory(folder);
    TavPetrix well;
    wptest::SetRange(well, 1000, 1001, 0.5, "M", 3);
    wptest::AddCurve(well, "GR", "GAPI", "", {1, 2, 3});
    TavReaderLAS writer;
    writer.Open((folder / "target.las").c_str(), CFile::modeCreate | CFile::modeWrite);
    fs::remove_all(folder);
    EXPECT_THROW(writer.Save(well), CFileException);
    EXPECT_FALSE(fs::exists(folder));
}

}  // namespace
