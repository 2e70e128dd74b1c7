// Loading a file for the Python module: the shared load by kind, with the
// platform's exceptions turned into the module's failures.
#include "FileLoad.h"
#include "Failures.h"

#include <wellport/platform/CException.h>

#include <cerrno>
#include <cmath>
#include <limits>
#include <memory>

#include <sys/stat.h>

namespace {

int ErrnoOf(const CFileException& error) {
    if (error.m_lOsError > 0 && error.m_lOsError <= std::numeric_limits<int>::max()) {
        return static_cast<int>(error.m_lOsError);
    }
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

void RequireNotFolder(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
        throw OsFailure(EISDIR, path, path + ": is a folder");
    }
}

std::string LogText(const std::vector<LoadEvent>& events) {
    std::string text;
    for (const LoadEvent& event : events) {
        if (event.kind != LoadEvent::Kind::LogEntry) continue;
        text += text.empty() ? ": " : "; ";
        text += event.text;
    }
    return text;
}

[[noreturn]] void RaiseEndedLoad(const std::string& path, const LoadChannels& channels) {
    if (const LoadEvent* declined = channels.Declined()) {
        throw WellportFailure(FailureKind::Data, path + ": the load stopped at a bad sample: " + declined->text);
    }
    throw WellportFailure(FailureKind::Data, path + ": the load failed" + LogText(channels.Events()));
}

// The header reader reports a malformed or unsupported header in its
// malformed-file box; such a load is incomplete.
void RequireWellFormed(const std::string& path, const LoadChannels& channels) {
    const LoadEvent* notice = channels.FirstNotice();
    if (notice == nullptr) return;
    const bool unsupported = notice->text.find("not supported") != std::string::npos;
    throw WellportFailure(unsupported ? FailureKind::Unsupported : FailureKind::Header, path + ": " + notice->text);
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

}  // namespace

LoadedFile LoadFile(const std::string& path, IndexChoice index, const QuestionAnswerer& answerer) {
    RequireNotFolder(path);
    LoadedFile loaded;
    loaded.kind = FileKindOf(path);
    if (loaded.kind == FileKind::Unknown) {
        throw WellportFailure(FailureKind::Unsupported, path + ": " + UnknownKindMessage());
    }
    loaded.well = std::make_unique<TavPetrix>();
    LoadChannels channels(answerer);
    bool opened = false;
    try {
        loaded.header = LoadByKind(path, loaded.kind, index == IndexChoice::Data, *loaded.well, opened);
    } catch (const CFileException& error) {
        RaiseFileFailure(path, error, opened);
    } catch (const CUserException&) {
        RaiseEndedLoad(path, channels);
    }
    RequireWellFormed(path, channels);
    loaded.events = channels.Events();
    NullsToNaN(*loaded.well);
    loaded.depth = loaded.well->GetDepths();
    loaded.irregular = loaded.well->IsIrregular();
    return loaded;
}
