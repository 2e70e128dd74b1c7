// Where a save writes: a device or a pipe is written in place and stays what
// it is, a symbolic link keeps its place and its target is replaced (or
// created), a name as long as a folder takes is saved, and the new file is
// private while it is written. Each row runs in a child process as the
// test's user and, when that is root, again as an ordinary user.
#include <wellport/las/TavReaderLAS.h>
#include <wellport/lbs/TavReaderLBS.h>
#include <wellport/petrix/TavPetrix.h>
#include <wellport/platform/CException.h>

#include "support/TestSupport.h"
#include "support/WellFiles.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Serves as both the group and the user id of the child. A process with it can work in the row's
// folder because that is opened to everyone with mode 0777.
constexpr uid_t kOrdinaryUser = 65534;

void FillSmallWell(TavPetrix& well) {
    wptest::SetRange(well, 1000, 1001, 0.5, "M", 3);
    wptest::AddCurve(well, "GR", "GAPI", "", {1, 2, 3});
}

// The bytes a save of the small well writes into a new regular file.
std::string ExpectedBytes(const fs::path& folder) {
    // The reference is written into the row's own folder and removed again before the row prepares
    // anything. Were it left there, the rows that compare the whole listing would take it for a
    // file left behind.
    TavPetrix well;
    FillSmallWell(well);
    const std::string reference = (folder / "reference.las").string();
    const std::string bytes = wptest::SaveAs<TavReaderLAS>(reference, well);
    fs::remove(reference);
    return bytes;
}

// Names beginning with a dot are included, which matters because replacement files have such
// names. Sorting is needed since a directory is read in no particular order.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Leaves reading the result to the caller, since a pipe hands out its bytes once and a device
// gives none back. A failed save leaves as a CFileException, which RunAs or the row itself turns
// into a finding.
void SaveSmallWell(const std::string& path) {
    TavPetrix well;
    FillSmallWell(well);
    TavReaderLAS writer;
    writer.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
    writer.Save(well);
}

// A row: prepares the folder (as the test's user, which may be root), then,
// as the row's user, saves and says what is wrong ("" when all is right).
struct Target {
    const char* name;
    // Creating a character device takes privileges, so such a row is skipped for other users.
    bool needsRoot;
    std::function<void(const fs::path& folder)> prepare;
    // Runs in the child process. What it changes in memory is lost with the child, and just the
    // returned text reaches the test.
    std::function<std::string(const fs::path& folder, const std::string& expected)> saveAndCheck;
};

const Target kTargets[] = {
    {"DeviceNode", true,
     [](const fs::path& folder) {
         // A node of the test's own with the numbers of the null device.
         const std::string node = (folder / "device.las").string();
         ::mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 3));
         ::chmod(node.c_str(), 0666);
     },
     [](const fs::path& folder, const std::string&) -> std::string {
         // The null device swallows what is written, so there are no bytes to compare. The row
         // checks instead that the node is still a character device and that no second name
         // appeared beside it.
         SaveSmallWell((folder / "device.las").string());
         struct stat info {};
         if (::lstat((folder / "device.las").c_str(), &info) != 0 || !S_ISCHR(info.st_mode)) {
             return "the device node was replaced";
         }
         return Names(folder) == std::vector<std::string>{"device.las"} ? "" : "a file was left behind";
     }},
    {"Fifo", false,
     [](const fs::path& folder) {
         ::mkfifo((folder / "pipe.las").c_str(), 0666);
         ::chmod((folder / "pipe.las").c_str(), 0666);
     },
     [](const fs::path& folder, const std::string& expected) -> std::string {
         const std::string pipe = (folder / "pipe.las").string();
         std::string received;
         // The reader has to run beside the save: opening a pipe for writing waits until someone
         // opens it for reading, and in a single thread the save would wait forever.
         std::thread reader([&] { received = wptest::ReadAll(pipe); });
         try {
             SaveSmallWell(pipe);
         } catch (const CFileException& error) {
             // The reader still waits for a writer: one that writes nothing ends it.
             ::close(::open(pipe.c_str(), O_WRONLY));
             // A std::thread destroyed while still joinable ends the program, so it is joined on
             // this path as well before returning.
             reader.join();
             return std::string("the save failed: ") + error.what();
         }
         reader.join();
         // The join above has ended the reader, so its string can be read here without a lock.
         if (received != expected) return "the pipe's reader got " + std::to_string(received.size()) + " bytes";
         struct stat info {};
         if (::lstat(pipe.c_str(), &info) != 0 || !S_ISFIFO(info.st_mode)) return "the pipe was replaced";
         return "";
     }},
    {"Link", false,
     [](const fs::path& folder) {
         // The temporary stream is closed at the end of this statement, so the old content is in
         // the file before its mode is changed and the link is made.
         std::ofstream(folder / "real.las") << "old";
         ::chmod((folder / "real.las").c_str(), 0666);
         // A relative target is resolved from the folder of the link, not from the working
         // directory, and the save has to follow it the same way.
         fs::create_symlink("real.las", folder / "link.las");
     },
     [](const fs::path& folder, const std::string& expected) -> std::string {
         SaveSmallWell((folder / "link.las").string());
         // Renaming a new file onto the link's own name would leave a regular file here and
         // real.las with its old content; the two checks tell these apart.
         if (!fs::is_symlink(folder / "link.las")) return "the link was replaced";
         if (wptest::ReadAll((folder / "real.las").string()) != expected) return "the linked file was not replaced";
         return "";
     }},
    {"DanglingLink", false, [](const fs::path& folder) { fs::create_symlink("made.las", folder / "link.las"); },
     [](const fs::path& folder, const std::string& expected) -> std::string {
         // The target made.las does not exist yet. The save has to create it under that name and
         // leave the link pointing at it.
         SaveSmallWell((folder / "link.las").string());
         if (!fs::is_symlink(folder / "link.las")) return "the link was replaced";
         if (wptest::ReadAll((folder / "made.las").string()) != expected) return "the linked file was not made";
         return "";
     }},
    {"LongestName", false, [](const fs::path&) {},
     [](const fs::path& folder, const std::string& expected) -> std::string {
         // 255 bytes, with a character of two bytes where the shortened
         // temporary name is cut.
         const std::string name = std::string(227, 'w') + "\xc3\xa9" + std::string(22, 'l') + ".las";
         // 227 + 2 + 22 + 4 bytes make 255. A replacement name adds a dot in front and
         // ".wellport-" with 16 digits behind, 27 bytes, which leaves 228 for the name itself: a
         // cut there would fall between the two bytes of the accented letter.
         SaveSmallWell((folder / name).string());
         if (wptest::ReadAll((folder / name).string()) != expected) return "the file was not saved";
         return Names(folder) == std::vector<std::string>{name} ? "" : "a file was left behind";
     }},
};

// Runs a row in a child as the given user; what it found, or why it could not run.
std::string RunAs(const Target& target, bool ordinaryUser) {
    // A fresh folder for each run, so the run as an ordinary user does not meet files left by the
    // run as root.
    const wptest::TempDir dir;
    ::chmod(dir.path().c_str(), 0777);
    const std::string expected = ExpectedBytes(dir.path());
    target.prepare(dir.path());
    int report[2];
    if (::pipe(report) != 0) return "no pipe";
    // A process that has given up root with setuid cannot take it back, so the change of user
    // happens in a child and the test itself keeps its rights for the rows that follow.
    const pid_t child = ::fork();
    if (child < 0) return "no child";
    if (child == 0) {
        ::close(report[0]);
        std::string finding;
        // The group has to be changed first: once the user id is no longer root, setgid would be
        // refused.
        if (ordinaryUser && (::setgid(kOrdinaryUser) != 0 || ::setuid(kOrdinaryUser) != 0)) {
            finding = "cannot become an ordinary user";
        } else {
            try {
                finding = target.saveAndCheck(dir.path(), expected);
            } catch (const CFileException& error) {
                finding = std::string("the save failed: ") + error.what();
            }
        }
        // An empty finding writes no bytes and means success. The child then leaves through _exit,
        // which runs no destructors or exit handlers, so its copies of the parent's objects clean
        // up nothing the parent still uses.
        const ssize_t written = ::write(report[1], finding.data(), finding.size());
        ::_exit(written == static_cast<ssize_t>(finding.size()) ? 0 : 1);
    }
    ::close(report[1]);
    std::string finding;
    char buffer[256];
    // Reads until the pipe ends, which happens once all write ends are closed; that is why the
    // parent closes its own first. Reading before waitpid also keeps a child with a long finding
    // from blocking on a full pipe.
    for (ssize_t n; (n = ::read(report[0], buffer, sizeof buffer)) > 0;) finding.append(buffer, static_cast<std::size_t>(n));
    ::close(report[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Reports a crash in the save, which would otherwise leave an empty finding and look like
    // success.
    if (!WIFEXITED(status)) return "the child ended by signal " + std::to_string(WTERMSIG(status));
    return finding;
}

class SaveTarget : public testing::TestWithParam<Target> {};

TEST_P(SaveTarget, IsWrittenWhereItLeadsAndStaysWhatItWas) {
    const Target& target = GetParam();
    if (target.needsRoot && ::geteuid() != 0) GTEST_SKIP() << "only root makes a device node";
    EXPECT_EQ(RunAs(target, false), "");
    if (::geteuid() == 0) {
        EXPECT_EQ(RunAs(target, true), "") << "as an ordinary user";
    }
}

// The row names become part of the test names, for which GoogleTest accepts letters, digits and
// underscores and wants no duplicates.
INSTANTIATE_TEST_SUITE_P(Targets, SaveTarget, testing::ValuesIn(kTargets),
                         [](const testing::TestParamInfo<Target>& row) { return std::string(row.param.name); });

// Keeps the permission bits and drops the file type. A file that cannot be examined gives 0, which
// none of the expected modes equals. Links are followed, so the mode is that of the file they lead
// to.
mode_t ModeOf(const fs::path& file) {
    struct stat info {};
    return ::stat(file.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// The new file of a pending replacement: the one name in folder besides target.
fs::path PendingFile(const fs::path& folder, const std::string& target) {
    // Gives an empty path when there is no other name, which the caller checks. The target itself
    // need not exist.
    for (const std::string& name : Names(folder)) {
        if (name != target) return folder / name;
    }
    return {};
}

TEST(SaveReplacement, TheNewFileIsPrivateUntilItTakesTheTargetsPermissions) {
    struct Row {
        mode_t target;  // 0: no file yet
        mode_t whileWritten;
        mode_t committed;
    };
    // Fixes the mask so that the mode of a file with no predecessor is known: 0666 without the
    // bits of 022 is 0644.
    const mode_t previousMask = ::umask(022);
    // While written, the file has the owner's read and write bits of the target and nothing for
    // others: 0644 gives 0600, but 0400 stays 0400, never wider than the file it replaces. The
    // commit then gives it the full mode of the target.
    for (const Row& row : {Row{0644, 0600, 0644}, Row{0600, 0600, 0600}, Row{0400, 0400, 0400},
                           Row{0, 0600, 0644}}) {
        // The trace shows the mode in decimal: 0644 appears as 420 and 0400 as 256.
        SCOPED_TRACE(row.target);
        const wptest::TempDir dir;
        const std::string target = dir.File("target.las");
        if (row.target != 0) {
            dir.Write("target.las", "old");
            ::chmod(target.c_str(), row.target);
        }
        CFile file;
        ASSERT_TRUE(file.OpenReplacement(target.c_str()));
        const fs::path pending = PendingFile(dir.path(), "target.las");
        ASSERT_FALSE(pending.empty());
        EXPECT_TRUE(CFile::IsReplacementName(pending.filename().c_str())) << pending;
        EXPECT_EQ(ModeOf(pending), row.whileWritten);
        // Works for the 0400 row too, as permissions are checked when a file is opened, not at
        // each write.
        file.Write("new", 3);
        file.CommitReplacement();
        EXPECT_EQ(ModeOf(target), row.committed);
        EXPECT_EQ(wptest::ReadAll(target), "new");
    }
    ::umask(previousMask);
}

TEST(SaveReplacement, ACommitThatKeepsExistingFilesFailsWhenTheTargetAppeared) {
    const wptest::TempDir dir;
    const std::string target = dir.File("target.las");
    CFile file;
    file.SetCommitOptions(CFile::commitKeepExisting | CFile::commitWithoutSync);
    ASSERT_TRUE(file.OpenReplacement(target.c_str()));
    file.Write("new", 3);
    // The file has to appear between opening and commit: that is the gap in which a check made at
    // opening would miss it.
    dir.Write("target.las", "theirs");
    try {
        file.CommitReplacement();
        ADD_FAILURE() << "the commit replaced a file that appeared meanwhile";
    } catch (const CFileException& error) {
        EXPECT_EQ(error.m_lOsError, EEXIST);
    }
    // The failed commit leaves the replacement to be given up. After the abort the listing must
    // hold the other file alone, with its content untouched.
    file.Abort();
    EXPECT_EQ(wptest::ReadAll(target), "theirs");
    EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"target.las"});
}

TEST(SaveReplacement, PendingNewFilesAreRemovedForASignalHandler) {
    const wptest::TempDir dir;
    CFile first;
    CFile second;
    ASSERT_TRUE(first.OpenReplacement(dir.File("a.las").c_str()));
    ASSERT_TRUE(second.OpenReplacement(dir.File("b.las").c_str()));
    // Neither target exists, so both names are those of the pending files.
    EXPECT_EQ(Names(dir.path()).size(), 2u);
    CFile::RemovePendingReplacements();
    EXPECT_TRUE(Names(dir.path()).empty());
    // With its new file gone there is nothing left to put in place, and the commit has to say so
    // rather than report a save.
    EXPECT_THROW(first.CommitReplacement(), CFileException);
}

// A replacement of a path found free has no name until its commit, and the
// commit deals with whatever came to the path meanwhile as any replacement
// does, or refuses it when existing files are kept.
TEST(SaveReplacement, OfAFreePathTheNewFileHasNoNameUntilItsCommit) {
    struct Row {
        const char* name;
        const char* cameMeanwhile;  // nullptr: nothing, "link": a link to real.las, else a file's content
        bool keepExisting;
        const char* committedTo;  // the file that gets the new content, nullptr: the commit fails with EEXIST
        mode_t committedMode;
    };
    const mode_t previousMask = ::umask(022);
    // The first row takes its mode from the mask, 0644. The replaced files had 0640 and keep it,
    // so the commit must look at what is there by then and not at what it found when opening.
    for (const Row& row : {Row{"nothing came", nullptr, true, "target.las", 0644},
                           Row{"a file came, kept", "theirs", true, nullptr, 0},
                           Row{"a file came, replaced", "theirs", false, "target.las", 0640},
                           Row{"a link came, its file replaced", "link", false, "real.las", 0640}}) {
        SCOPED_TRACE(row.name);
        const wptest::TempDir dir;
        const std::string target = dir.File("target.las");
        CFile file;
        file.SetCommitOptions(CFile::commitWithoutSync | (row.keepExisting ? CFile::commitKeepExisting : 0u));
        ASSERT_TRUE(file.OpenReplacementOfFreePath(target.c_str()));
        EXPECT_TRUE(file.IsReplacing());
        // The empty listing is what sets this apart from OpenReplacement, whose pending file can
        // be seen in the folder.
        EXPECT_TRUE(Names(dir.path()).empty());
        file.Write("new", 3);
        std::vector<std::string> names = {"target.las"};
        // The null check comes first because a std::string must not be made from a null pointer.
        if (row.cameMeanwhile != nullptr && std::string(row.cameMeanwhile) == "link") {
            dir.Write("real.las", "old");
            ::chmod(dir.File("real.las").c_str(), 0640);
            fs::create_symlink("real.las", target);
            names = {"real.las", "target.las"};
        } else if (row.cameMeanwhile != nullptr) {
            dir.Write("target.las", row.cameMeanwhile);
            ::chmod(target.c_str(), 0640);
        }
        if (row.committedTo == nullptr) {
            try {
                file.CommitReplacement();
                ADD_FAILURE() << "the commit replaced a file that appeared meanwhile";
            } catch (const CFileException& error) {
                EXPECT_EQ(error.m_lOsError, EEXIST);
            }
            file.Abort();
            EXPECT_EQ(wptest::ReadAll(target), row.cameMeanwhile);
        } else {
            file.CommitReplacement();
            EXPECT_FALSE(file.IsReplacing());
            EXPECT_EQ(wptest::ReadAll(dir.File(row.committedTo)), "new");
            EXPECT_EQ(ModeOf(dir.File(row.committedTo)), row.committedMode);
        }
        // Besides the expected files this shows that no temporary name outlives the commit or the
        // abort, with the link and its target both still there in the last row.
        EXPECT_EQ(Names(dir.path()), names);
    }
    ::umask(previousMask);
}

TEST(SaveReplacement, OfAFreePathNothingIsLeftWhenItEndsUncommitted) {
    const wptest::TempDir dir;
    {
        // Ends by leaving the scope, with neither a commit nor an abort, so the destructor alone
        // has to give up the file.
        CFile abandoned;
        ASSERT_TRUE(abandoned.OpenReplacementOfFreePath(dir.File("a.las").c_str()));
        abandoned.Write("new", 3);
    }
    CFile ended;
    ASSERT_TRUE(ended.OpenReplacementOfFreePath(dir.File("b.las").c_str()));
    // Reaches replacements without a name as well: the commit that follows fails, and an abort
    // after that is still allowed.
    CFile::RemovePendingReplacements();
    EXPECT_THROW(ended.CommitReplacement(), CFileException);
    ended.Abort();
    EXPECT_TRUE(Names(dir.path()).empty());
}

TEST(SaveReplacement, ReplacementNamesAreRecognisedAndNoOthers) {
    EXPECT_TRUE(CFile::IsReplacementName(".well.las.wellport-0123456789abcdef"));
    // One rule broken in each: 15 digits instead of 16, capital letters, no dot in front, and no
    // file name between the dot and the suffix, besides a plain name.
    for (const char* name : {"well.las", ".well.las.wellport-0123456789abcde", ".well.las.wellport-0123456789ABCDEF",
                             "well.las.wellport-0123456789abcdef", ".wellport-0123456789abcdef"}) {
        EXPECT_FALSE(CFile::IsReplacementName(name)) << name;
    }
}

}  // namespace
