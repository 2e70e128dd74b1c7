// The save by kind through TavReaderLAS and TavReaderLBS.
#include "SaveByKind.h"

#include <wellport/las/TavReaderLAS.h>
#include <wellport/lbs/TavReaderLBS.h>
#include <wellport/platform/CFile.h>

#include <type_traits>

namespace {

constexpr unsigned int kWriteFlags = CFile::modeCreate | CFile::modeWrite | CFile::typeBinary;

// A writer whose file its host may begin itself: its save then writes into
// that file and commits it, so that the output takes one temporary file and
// one rename. The end-of-header marker is the one that the reader's Open
// would set.
template <typename Reader>
class HostWriter final : public Reader {
public:
    void Prepare(const std::string& path, const BeginFile& begin, const char* endOfHeader) {
        if (!begin) {
            this->Open(path.c_str(), kWriteFlags);
            return;
        }
        this->SetEndOfHeader(endOfHeader);
        begin(*this->GetFile());
        this->m_mode = TavReaderLXS::kModeWritable;
    }
};

template <typename Reader>
void SaveAs(TavPetrix& well, const std::string& path, const SaveSettings& settings, const BeginFile& begin,
            const char* endOfHeader) {
    HostWriter<Reader> writer;
    writer.SetExactNumbers(settings.exactNumbers ? 1 : 0);
    writer.SetWritesVersion1(settings.version1 ? 1 : 0);
    if constexpr (std::is_same_v<Reader, TavReaderLAS>) writer.SetLayout(settings.layout);
    writer.Prepare(path, begin, endOfHeader);
    writer.Save(well);
}

}  // namespace

void SaveByKind(TavPetrix& well, FileKind kind, const std::string& path, const SaveSettings& settings,
                const BeginFile& begin) {
    if (kind == FileKind::Lbs) {
        SaveAs<TavReaderLBS>(well, path, settings, begin, "~B");
    } else {
        SaveAs<TavReaderLAS>(well, path, settings, begin, "~A");
    }
}
