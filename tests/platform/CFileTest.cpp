/*
 * The tests run CFile and CFileException against real files in a temporary directory. Open reports
 * a failure by returning false and filling the exception it was given, while the constructor,
 * Write and Seek throw it. The exception carries a portable cause beside the errno value, so the
 * expected numbers are those of a POSIX system. Files are closed by leaving their scope, and the
 * tests rely on this when they open the same path again.
 */
#include <wellport/platform/CFile.h>

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>

// The modes are combined with |, so the values must not change. modeRead is 0 and cannot be tested
// as a bit: it is the absence of modeWrite and modeReadWrite.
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

// A missing file and a missing directory both give ENOENT and the same cause. The directory case
// expects EISDIR although POSIX lets a directory be opened for reading, so a successful open call
// alone is not enough.
TEST(CFile, FailedOpenFillsCauseErrnoAndName) {
    wptest::TempDir dir;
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
        CFile file;
        CFileException error;
        EXPECT_FALSE(file.Open(c.path.c_str(), CFile::modeRead, &error)) << c.path;
        EXPECT_EQ(error.m_cause, c.cause) << c.path;
        EXPECT_EQ(error.m_lOsError, c.osError) << c.path;
        EXPECT_STREQ(error.m_strFileName, c.path.c_str());
        EXPECT_FALSE(file.IsOpen());
    }
    // A constructor has no return value to report with, so the same failure arrives as an
    // exception.
    EXPECT_THROW(CFile(dir.File("missing.las").c_str(), CFile::modeRead), CFileException);
}

TEST(CFile, WriteSeekReadAndNames) {
    wptest::TempDir dir;
    const std::string path = dir.File("data.lbs");
    {
        // The file lives in this block so that it is closed before the path is opened again below.
        CFile file(path.c_str(), CFile::modeCreate | CFile::modeReadWrite | CFile::typeBinary);
        file.Write("0123456789", 10);
        EXPECT_EQ(file.GetLength(), 10u);
        EXPECT_EQ(file.GetPosition(), 10u);
        // Offsets from the end are negative to move back: 10 - 4 = 6, and the new position is
        // returned.
        EXPECT_EQ(file.Seek(-4, CFile::end), 6u);
        // The zeros matter: only four bytes are read, and the fifth ends the string for the
        // comparison.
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

TEST(CFile, FailedReadWriteAndSeekRaise) {
    wptest::TempDir dir;
    const std::string path = dir.Write("ro.las", "abc");
    // Opened for reading only, so the system refuses the write with EBADF, while the seek fails
    // for its target, ten bytes before the start.
    CFile readOnly(path.c_str(), CFile::modeRead);
    try {
        readOnly.Write("x", 1);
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
    // This device exists on Linux and refuses every write with ENOSPC; where it cannot be opened
    // the check is skipped. The error must come out of Write itself, not later at closing.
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
    // An errno value without a cause of its own maps to the generic cause.
    EXPECT_EQ(CFileException::OsErrorToCause(12345), CFileException::genericException);
    const CFileException e(CFileException::fileNotFound, ENOENT, "a.las");
    // The text joins the file name, the cause and, in brackets, the system's own words for the
    // errno value.
    EXPECT_STREQ(e.what(), "a.las: file not found (No such file or directory)");
}
