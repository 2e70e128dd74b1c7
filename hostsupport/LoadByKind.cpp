// Opening and loading through TavReaderLAS, TavReaderLBS or TavReaderAscii.
#include "LoadByKind.h"

#include <wellport/ascii/TavReaderAscii.h>
#include <wellport/las/TavReaderLAS.h>
#include <wellport/lbs/TavReaderLBS.h>
#include <wellport/platform/CFile.h>

#include <algorithm>
#include <filesystem>
#include <thread>
#include <type_traits>

namespace {

constexpr unsigned int kReadFlags = CFile::modeRead | CFile::shareDenyWrite;

template <typename Reader>
HeaderFacts LoadHeaderFile(const std::string& path, bool dataDefinedIndex, bool headerOnly, int loadThreads,
                           TavPetrix& well, bool& opened) {
    Reader reader;
    if constexpr (std::is_same_v<Reader, TavReaderLAS>) reader.SetLoadThreads(LoadThreadsFor(path, loadThreads));
    reader.SetDataDefinedIndex(dataDefinedIndex ? 1 : 0);
    reader.SetHeaderOnly(headerOnly ? 1 : 0);
    reader.Open(path.c_str(), kReadFlags);
    opened = true;
    reader.Load(well);
    HeaderFacts facts;
    facts.hasVersionSection = true;
    facts.version1 = reader.IsVersion1() != 0;
    facts.wrapped = reader.IsWrapped() != 0;
    facts.start = reader.GetDeclaredStart();
    facts.stop = reader.GetDeclaredStop();
    facts.step = reader.GetDeclaredStep();
    if constexpr (std::is_same_v<Reader, TavReaderLAS>) facts.disagreesWithData = reader.HeaderDisagreesWithData() != 0;
    return facts;
}

HeaderFacts LoadColumnText(const std::string& path, int loadThreads, TavPetrix& well, bool& opened) {
    TavReaderAscii reader;
    reader.SetLoadThreads(LoadThreadsFor(path, loadThreads));
    reader.Open(path.c_str(), kReadFlags);
    opened = true;
    reader.Load(well);
    return {};
}

}  // namespace

HeaderFacts LoadByKind(const std::string& path, FileKind kind, bool dataDefinedIndex, TavPetrix& well,
                       bool& opened, bool headerOnly, int loadThreads) {
    switch (kind) {
        case FileKind::Las:
            return LoadHeaderFile<TavReaderLAS>(path, dataDefinedIndex, headerOnly, loadThreads, well, opened);
        case FileKind::Lbs:
            return LoadHeaderFile<TavReaderLBS>(path, dataDefinedIndex, headerOnly, loadThreads, well, opened);
        case FileKind::ColumnText: return LoadColumnText(path, loadThreads, well, opened);
        case FileKind::Unknown: break;
    }
    return {};
}

int LoadThreadsFor(const std::string& path, int setting) {
    if (setting != kThreadsBySize) return setting;
    std::error_code failed;
    const std::uintmax_t size = std::filesystem::file_size(path, failed);
    if (failed || size < 2 * kBytesPerLoadThread) return 1;
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    return static_cast<int>(std::min<std::uintmax_t>(cores, size / kBytesPerLoadThread));
}
