// Loading a file or a file's bytes for the Python module: the kind from the
// content, the shared load by kind, with the platform's exceptions turned
// into the module's failures.
#include "FileLoad.h"
#include "Failures.h"

#include <wellport/platform/CException.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Turns a path into a LoadedFile, or into an exception of the module. LoadFile refuses folders and
// unknown kinds, then runs the reader while a LoadChannels records what it reports. Those recorded
// events decide afterwards how an ended load is described and whether a load that returned is
// accepted. Only an accepted well has its nulls replaced and its depths taken.
int ErrnoOf(const CFileException& error) {
    if (error.m_lOsError > 0 && error.m_lOsError <= std::numeric_limits<int>::max()) {
        return static_cast<int>(error.m_lOsError);
    }
    // Without a usable system error the cause picks the nearest errno, and EIO stands for causes
    // with no closer match.
    switch (error.m_cause) {
        case CFileException::fileNotFound: return ENOENT;
        case CFileException::accessDenied: return EACCES;
        case CFileException::tooManyOpenFiles: return EMFILE;
        case CFileException::diskFull: return ENOSPC;
        default: return EIO;
    }
}

[[noreturn]] void RaiseFileFailure(const std::string& path, const CFileException& error, bool opened) {
    throw OsFailure(ErrnoOf(error), path,
                    path + (opened ? ": cannot read: " : ": cannot open: ") + CFileException::CauseText(error.m_cause));
}

std::string LogText(const std::vector<LoadEvent>& events) {
    std::string text;
    for (const LoadEvent& event : events) {
        if (event.kind != LoadEvent::Kind::LogEntry) continue;
        // Entries "a" and "b" give ": a; b". With no entry the text stays empty and the caller's
        // message ends at "the load failed".
        text += text.empty() ? ": " : "; ";
        text += event.text;
    }
    return text;
}

[[noreturn]] void RaiseEndedLoad(const std::string& path, const LoadChannels& channels) {
    if (const LoadEvent* declined = channels.Declined()) {
        throw WellportFailure(FailureKind::Data, path + ": the load stopped at a bad sample: " + declined->text,
                              *declined);
    }
    throw WellportFailure(FailureKind::Data, path + ": the load failed" + LogText(channels.Events()));
}

// The header reader reports a malformed or unsupported header in its
// malformed-file or unsupported-file box; such a load is incomplete. The
// box's event tells which.
void RequireWellFormed(const std::string& path, const LoadChannels& channels) {
    const LoadEvent* notice = channels.FirstNotice();
    if (notice == nullptr) return;
    throw WellportFailure(notice->Unsupported() ? FailureKind::Unsupported : FailureKind::Header,
                          path + ": " + notice->text, *notice);
}

void NullsToNaN(TavPetrix& well) {
    const float null = well.GetNull();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (int c = 0; c < well.GetNumCurves(); ++c) {
        TavLXSCurve* curve = well.GetCurveAt(c);
        float* values = curve->GetDataPointer();
        for (int i = 0; i < curve->GetNumSamples(); ++i) {
            if (values[i] == null || values[i] == TavPetrix::kNullValue) values[i] = nan;
        }
        // The doubles of a curve that keeps them get the same NaNs.
        if (const double* kept = curve->GetDoubleDataPointer()) {
            const std::size_t count = static_cast<std::size_t>(curve->GetNumSamples());
            auto doubles = std::make_unique_for_overwrite<double[]>(count);
            for (std::size_t i = 0; i < count; ++i) doubles[i] = std::isnan(values[i]) ? double{nan} : kept[i];
            curve->SetDoubleValues(std::move(doubles));
        }
    }
}

// A temporary file that holds bytes for one load, removed with the object.
class TemporaryCopy {
public:
    TemporaryCopy(const std::string& bytes, const std::string& name) {
        std::string pattern = (std::filesystem::temp_directory_path() / "wellport-read-XXXXXX").string();
        // mkstemp creates the file for this user alone (mode 0600).
        const int fd = ::mkstemp(pattern.data());
        if (fd < 0) throw OsFailure(errno, name, name + ": cannot copy it to a temporary file: " + std::strerror(errno));
        m_path = pattern;
        const char* at = bytes.data();
        std::size_t left = bytes.size();
        while (left > 0) {
            const ssize_t n = ::write(fd, at, left);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                const int error = errno;
                ::close(fd);
                ::unlink(m_path.c_str());
                throw OsFailure(error, name, name + ": cannot copy it to a temporary file: " + std::strerror(error));
            }
            at += n;
            left -= static_cast<std::size_t>(n);
        }
        ::close(fd);
    }
    ~TemporaryCopy() { ::unlink(m_path.c_str()); }
    TemporaryCopy(const TemporaryCopy&) = delete;
    TemporaryCopy& operator=(const TemporaryCopy&) = delete;

    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

// A header-only load of column text reads the whole file; its values are
// dropped here so that every header-only well looks alike.
void DropValues(TavPetrix& well) {
    for (int c = 0; c < well.GetNumCurves(); ++c) well.GetCurveAt(c)->SetNumSamples(0);
}

[[noreturn]] void RaiseUnknownKind(const std::string& path) {
    throw WellportFailure(FailureKind::Unsupported,
                          path + ": " + UnknownKindMessage() + "; its first bytes are not a LAS or LBS header");
}

// Loads the file at path as kind, or as the kind its content shows when kind
// is Unknown; name is what the messages call it.
LoadedFile LoadAs(const std::string& path, const std::string& name, FileKind kind, const LoadOptions& options,
                  const QuestionAnswerer& answerer) {
    LoadedFile loaded;
    loaded.kind = kind;
    loaded.headerOnly = options.headerOnly;
    loaded.well = std::make_unique<TavPetrix>();
    LoadChannels channels(answerer);
    bool opened = false;
    const bool dataDefinedIndex = options.index == IndexChoice::Data;
    try {
        loaded.header = kind == FileKind::Unknown
                            ? LoadByContent(path, dataDefinedIndex, *loaded.well, opened, loaded.kind,
                                            options.headerOnly, options.loadThreads)
                            : LoadByKind(path, kind, dataDefinedIndex, *loaded.well, opened, options.headerOnly,
                                         options.loadThreads);
    } catch (const CFileException& error) {
        RaiseFileFailure(name, error, opened);
    } catch (const CUserException&) {
        RaiseEndedLoad(name, channels);
    }
    if (loaded.kind == FileKind::Unknown) RaiseUnknownKind(path);
    RequireWellFormed(name, channels);
    loaded.events = channels.Events();
    if (options.headerOnly) {
        DropValues(*loaded.well);
        return loaded;
    }
    NullsToNaN(*loaded.well);
    loaded.depth = loaded.well->GetDepths();
    loaded.irregular = loaded.well->IsIrregular();
    return loaded;
}

}  // namespace

LoadedFile LoadFile(const std::string& path, const LoadOptions& options, const QuestionAnswerer& answerer) {
    FileKind kind = options.kind;
    // A reader opens the file (and refuses a folder); a regular file's kind
    // is told by its content, from the first bytes of the reader that opened
    // it. A file whose name tells no kind is looked at first, so that a pipe
    // or a device of no known kind is never opened: its first bytes would be
    // gone for the reader.
    if (kind == FileKind::Unknown && FileKindOf(path) == FileKind::Unknown) {
        struct stat info {};
        const bool found = ::stat(path.c_str(), &info) == 0;
        if (found && S_ISDIR(info.st_mode)) throw OsFailure(EISDIR, path, path + ": is a folder");
        // A file that cannot be opened goes to a reader, whose open says why.
        const bool unreadable = !found || ::access(path.c_str(), R_OK) != 0;
        if (!unreadable && !S_ISREG(info.st_mode)) RaiseUnknownKind(path);
    }
    return LoadAs(path, path, kind, options, answerer);
}

LoadedFile LoadContent(const std::string& bytes, const std::string& name, const std::string& nameForKind,
                       const LoadOptions& options, const QuestionAnswerer& answerer) {
    FileKind kind = options.kind;
    if (kind == FileKind::Unknown) kind = KindOfFile(bytes.substr(0, kKindSniffBytes), nameForKind);
    if (kind == FileKind::Unknown) kind = FileKind::ColumnText;
    const TemporaryCopy copy(bytes, name);
    return LoadAs(copy.Path(), name, kind, options, answerer);
}
