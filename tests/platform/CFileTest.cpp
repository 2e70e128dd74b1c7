/*
 * Exercises CFile on real files and checks how errno values become CFileException causes. The
 * tests put known bytes on disk, directly or through the class, then compare the counts,
 * positions, lengths and content it reports. Failure is expected in two forms: Open returns false
 * and fills the exception passed to it, while the constructor, Write and Seek throw. Within a
 * test, calls often depend on the position the previous one left, so their order matters.
 */
#include <wellport/platform/CFile.h>

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <string>

// modeRead is zero, so a bit test cannot find it: read access is the absence of modeWrite and
// modeReadWrite. The other values are separate bits and can be joined with |.
TEST(CFile, FlagValuesAreThePlatforms) {
    EXPECT_EQ(CFile::modeRead, 0x0000u);
    EXPECT_EQ(CFile::modeWrite, 0x0001u);
    EXPECT_EQ(CFile::modeReadWrite, 0x0002u);
    EXPECT_EQ(CFile::shareDenyWrite, 0x0020u);
    EXPECT_EQ(CFile::shareDenyNone, 0x0040u);
    EXPECT_EQ(CFile::modeCreate, 0x1000u);
    EXPECT_EQ(CFile::modeNoTruncate, 0x2000u);
    EXPECT_EQ(CFile::typeBinary, 0x8000u);
}

TEST(CFile, FailedOpenFillsCauseErrnoAndName) {
    wptest::TempDir dir;
    // A missing file and a missing parent directory share one cause, since both give ENOENT. The
    // directory row wants EISDIR even for reading, which POSIX open() by itself would allow.
    struct Case {
        std::string path;
        int cause;
        long osError;
    } cases[] = {
        {dir.File("missing.las"), CFileException::fileNotFound, ENOENT},
        {dir.File("missing/inner.las"), CFileException::fileNotFound, ENOENT},
        {dir.path().string(), CFileException::accessDenied, EISDIR},
    };
    for (const auto& c : cases) {
        // A fresh file and exception for each row keep an earlier failure from satisfying a later
        // check.
        CFile file;
        CFileException error;
        EXPECT_FALSE(file.Open(c.path.c_str(), CFile::modeRead, &error)) << c.path;
        EXPECT_EQ(error.m_cause, c.cause) << c.path;
        EXPECT_EQ(error.m_lOsError, c.osError) << c.path;
        EXPECT_STREQ(error.m_strFileName, c.path.c_str());
        EXPECT_FALSE(file.IsOpen());
    }
    // A constructor has no result to return, so the same failure has to arrive as an exception.
    EXPECT_THROW(CFile(dir.File("missing.las").c_str(), CFile::modeRead), CFileException);
}

TEST(CFile, WriteSeekReadAndNames) {
    wptest::TempDir dir;
    const std::string path = dir.File("data.lbs");
    {
        // The inner block ends this object's lifetime before the path is opened again below.
        CFile file(path.c_str(), CFile::modeCreate | CFile::modeReadWrite | CFile::typeBinary);
        file.Write("0123456789", 10);
        EXPECT_EQ(file.GetLength(), 10u);
        EXPECT_EQ(file.GetPosition(), 10u);
        // Four back from the end of ten bytes is offset 6, so the read of 8 gets only "6789". The
        // zeroed buffer supplies the terminator that the string comparison needs.
        EXPECT_EQ(file.Seek(-4, CFile::end), 6u);
        char tail[8] = {};
        EXPECT_EQ(file.Read(tail, 8), 4u);
        EXPECT_STREQ(tail, "6789");
        // At the end of the file a read returns 0 and does not throw.
        EXPECT_EQ(file.Read(tail, 8), 0u);
        file.SeekToBegin();
        EXPECT_EQ(file.Seek(3, CFile::current), 3u);
        EXPECT_STREQ(file.GetFileName(), "data.lbs");
        EXPECT_STREQ(file.GetFilePath(), path.c_str());
    }
    // modeNoTruncate keeps the content; modeCreate alone empties it.
    { CFile keep(path.c_str(), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite); EXPECT_EQ(keep.GetLength(), 10u); }
    { CFile cut(path.c_str(), CFile::modeCreate | CFile::modeWrite); EXPECT_EQ(cut.GetLength(), 0u); }
}

// A small file opened for reading is read whole and then served from memory;
// every size reads, seeks and measures as the file itself does.
TEST(CFile, ReadsSeeksAndLengthsAreTheFilesAtEverySize) {
    // The sizes cover an empty file, a tiny one, the two neighbours 65536 and 65537, and one well
    // beyond them.
    for (const std::size_t size : {std::size_t{0}, std::size_t{10}, std::size_t{65536}, std::size_t{65537},
                                   std::size_t{200000}}) {
        SCOPED_TRACE(size);
        wptest::TempDir dir;
        std::string bytes(size, '\0');
        // A period of 23 shares no factor with a power of two, so data taken from a wrong block
        // shows up: offset 0 holds 'a', offset 65536 holds 'j' (65536 % 23 is 9).
        for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>('a' + i % 23);
        const std::string path = dir.Write("data.las", bytes);
        CFile file(path.c_str(), CFile::modeRead | CFile::shareDenyWrite);
        EXPECT_TRUE(file.IsRegularFile());
        EXPECT_TRUE(file.IsSeekable());
        EXPECT_EQ(file.GetLength(), size);
        std::string got(12, '\0');
        // Does not seek: the caller must already have the file at the given offset. The count may
        // not exceed the 12 bytes of the buffer.
        const auto expectRead = [&](std::size_t at, std::size_t count) {
            // The test against size comes first because size - at is unsigned and would wrap for
            // an offset past the end.
            const std::size_t expected = at < size ? std::min(count, size - at) : 0;
            EXPECT_EQ(file.Read(got.data(), static_cast<UINT>(count)), expected) << at;
            // The offset is clamped because substr throws when it starts beyond the string, as it
            // would at size + 10.
            EXPECT_EQ(got.substr(0, expected), bytes.substr(std::min(at, size), expected)) << at;
        };
        expectRead(0, 7);
        EXPECT_EQ(file.GetPosition(), std::min<std::size_t>(7, size));
        const std::size_t middle = size / 2;
        EXPECT_EQ(file.Seek(static_cast<LONGLONG>(middle), CFile::begin), middle);
        // One byte is skipped, so an empty file needs its own branch to keep size - 1 from
        // wrapping.
        EXPECT_EQ(file.ReadAt(got.data(), 5, 1), std::min<std::size_t>(5, size > 1 ? size - 1 : 0));
        EXPECT_EQ(file.GetPosition(), middle) << "a positional read does not move the file";
        EXPECT_EQ(file.Seek(0, CFile::current), middle);
        expectRead(middle, 12);
        // The empty file is left out, as four bytes before its end would lie before its start.
        if (size >= 4) {
            EXPECT_EQ(file.Seek(-4, CFile::end), size - 4);
            expectRead(size - 4, 12);
        }
        // No seek is needed: the read before this one ran to the end, and an empty file is there
        // already.
        expectRead(size, 12);
        // Seeking past the end is allowed and reports the new offset; the read from there gets
        // nothing.
        EXPECT_EQ(file.Seek(static_cast<LONGLONG>(size) + 10, CFile::begin), size + 10);
        expectRead(size + 10, 12);
        // One byte more than the size, counted back from the end, is offset -1, which must be
        // refused.
        EXPECT_THROW(file.Seek(-static_cast<LONGLONG>(size) - 1, CFile::end), CFileException);
    }
}

TEST(CFile, AFileThatGrewAfterItsOpenIsReadToItsEnd) {
    wptest::TempDir dir;
    const std::string path = dir.Write("growing.las", "0123456789");
    CFile file(path.c_str(), CFile::modeRead);
    {
        // The stream's destructor flushes at the end of this block, so the added bytes are in the
        // file before the read.
        std::ofstream more(path, std::ios::app | std::ios::binary);
        more << std::string(100, 'x');
    }
    std::string got(200, '\0');
    // 10 bytes at open plus 100 appended make 110, so a length remembered from the open must not
    // limit the read.
    EXPECT_EQ(file.Read(got.data(), 200), 110u);
    EXPECT_EQ(file.GetLength(), 110u);
}

// A replacement gathers its small writes; what it shows of its position,
// length and content, and what it commits, is what each write made at once.
TEST(CFile, AReplacementsGatheredWritesAreItsContentInTheirOrder) {
    wptest::TempDir dir;
    const std::string path = dir.File("new.lbs");
    const std::string large(100000, 'L');
    CFile file;
    file.SetCommitOptions(CFile::commitWithoutSync);
    ASSERT_TRUE(file.OpenReplacement(path.c_str()));
    file.Write("head", 4);
    EXPECT_EQ(file.GetPosition(), 4u);
    file.Write("er", 2);
    EXPECT_EQ(file.GetLength(), 6u);
    file.Write(large.data(), static_cast<UINT>(large.size()));
    file.Write("tail", 4);
    // A positional read has to see the bytes written so far, although nothing has been committed
    // yet.
    char first[4] = {};
    EXPECT_EQ(file.ReadAt(first, 4, 0), 4u);
    EXPECT_EQ(std::string(first, 4), "head");
    // Going back overwrites in place: "header" becomes "hEAder" and the length stays the same.
    file.Seek(1, CFile::begin);
    file.Write("EA", 2);
    // Without this seek the "!" would land at offset 3, over the "d".
    file.SeekToEnd();
    file.Write("!", 1);
    file.CommitReplacement();
    EXPECT_EQ(wptest::ReadAll(path), "hEAder" + large + "tail!");
}

TEST(CFile, FailedReadWriteAndSeekRaise) {
    wptest::TempDir dir;
    const std::string path = dir.Write("ro.las", "abc");
    CFile readOnly(path.c_str(), CFile::modeRead);
    try {
        readOnly.Write("x", 1);
        // FAIL returns from the test and throws no CFileException, so the handler below cannot
        // swallow it.
        FAIL() << "write to a read-only file succeeded";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_lOsError, EBADF);
    }
    try {
        readOnly.Seek(-10, CFile::begin);
        FAIL() << "seek before the start succeeded";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::badSeek);
    }
    CFile full;
    // On Linux this device refuses each write with ENOSPC. Where it cannot be opened, the check is
    // skipped. The error must come from Write itself, not from a later close.
    if (full.Open("/dev/full", CFile::modeWrite)) {
        try {
            full.Write("x", 1);
            FAIL() << "write to a full disk succeeded";
        } catch (const CFileException& e) {
            EXPECT_EQ(e.m_cause, CFileException::diskFull);
            EXPECT_EQ(e.m_lOsError, ENOSPC);
        }
    }
}

TEST(CFileException, ErrnoMapsToCauses) {
    EXPECT_EQ(CFileException::OsErrorToCause(ENOENT), CFileException::fileNotFound);
    EXPECT_EQ(CFileException::OsErrorToCause(EACCES), CFileException::accessDenied);
    EXPECT_EQ(CFileException::OsErrorToCause(EPERM), CFileException::accessDenied);
    EXPECT_EQ(CFileException::OsErrorToCause(ENOSPC), CFileException::diskFull);
    EXPECT_EQ(CFileException::OsErrorToCause(EMFILE), CFileException::tooManyOpenFiles);
    EXPECT_EQ(CFileException::OsErrorToCause(ENOTDIR), CFileException::badPath);
    // An errno value without a cause of its own falls back to the generic one.
    EXPECT_EQ(CFileException::OsErrorToCause(12345), CFileException::genericException);
    const CFileException e(CFileException::fileNotFound, ENOENT, "a.las");
    // The text joins file name, cause and the system's message for the errno value.
    EXPECT_STREQ(e.what(), "a.las: file not found (No such file or directory)");
}
