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

// Picks the reader class for a file's kind, opens the file with it, fills the well and returns
// what the header declared, with the reader living only for that one call.
constexpr unsigned int kReadFlags = CFile::modeRead | CFile::shareDenyWrite;

// A reader that lets its host look at the file it opened.
template <typename Reader>
class ShowingReader : public Reader {
public:
    CFile& File() { return *this->GetFile(); }
};

template <typename Reader>
void Configure(Reader& reader, const std::string& path, bool dataDefinedIndex, bool headerOnly, int loadThreads) {
    // A header-only load parses no data: it needs no threads, nor the look at
    // the file's size and the machine's cores that choosing them takes.
    if constexpr (std::is_base_of_v<TavReaderLAS, Reader>) {
        reader.SetLoadThreads(headerOnly ? 1 : LoadThreadsFor(path, loadThreads));
    }
    reader.SetDataDefinedIndex(dataDefinedIndex ? 1 : 0);
    reader.SetHeaderOnly(headerOnly ? 1 : 0);
}

template <typename Reader>
HeaderFacts LoadOpened(Reader& reader, TavPetrix& well) {
    reader.Load(well);
    HeaderFacts facts;
    facts.hasVersionSection = true;
    facts.version1 = reader.IsVersion1() != 0;
    facts.wrapped = reader.IsWrapped() != 0;
    facts.start = reader.GetDeclaredStart();
    facts.stop = reader.GetDeclaredStop();
    facts.step = reader.GetDeclaredStep();
    if constexpr (std::is_base_of_v<TavReaderLAS, Reader>) {
        facts.disagreesWithData = reader.HeaderDisagreesWithData() != 0;
    }
    return facts;
}

template <typename Reader>
HeaderFacts LoadHeaderFile(const std::string& path, bool dataDefinedIndex, bool headerOnly, int loadThreads,
                           TavPetrix& well, bool& opened) {
    Reader reader;
    Configure(reader, path, dataDefinedIndex, headerOnly, loadThreads);
    reader.Open(path.c_str(), kReadFlags);
    opened = true;
    return LoadOpened(reader, well);
}

// The kind of the file at path that reader opened: from its first bytes (the
// reader's first block, which its header load then reads from, or
// kKindSniffBytes when that does not decide) and its name, or from its name
// alone when it is no regular file, whose first bytes a look would take from
// the reader.
template <typename Reader>
FileKind KindOfOpenFile(ShowingReader<Reader>& reader, const std::string& path) {
    const CFile& file = reader.File();
    if (!file.IsRegularFile()) return FileKindOf(path);
    const std::string_view first = reader.FirstBlock();
    const ContentKind kind = KindOfContent(first);
    if (kind.decided) return kind.kind;
    std::string bytes(first);
    if (first.size() == TavReaderLXS::kFirstBlockBytes) {
        bytes.resize(kKindSniffBytes);
        bytes.resize(file.ReadAt(bytes.data(), kKindSniffBytes, 0));
    }
    return KindOfFile(bytes, path);
}

template <typename Reader>
constexpr FileKind kKindOfReader = std::is_base_of_v<TavReaderLBS, Reader> ? FileKind::Lbs : FileKind::Las;

template <typename Reader>
HeaderFacts LoadLookingFirst(const std::string& path, bool dataDefinedIndex, bool headerOnly, int loadThreads,
                             TavPetrix& well, bool& opened, FileKind& kind) {
    {
        ShowingReader<Reader> reader;
        reader.Open(path.c_str(), kReadFlags);
        opened = true;
        kind = KindOfOpenFile(reader, path);
        if (kind == kKindOfReader<Reader>) {
            Configure(reader, path, dataDefinedIndex, headerOnly, loadThreads);
            return LoadOpened(reader, well);
        }
    }
    // A file of another kind than its name suggests is opened again, by the
    // reader of its kind.
    opened = false;
    if (kind == FileKind::Unknown) return {};
    return LoadByKind(path, kind, dataDefinedIndex, well, opened, headerOnly, loadThreads);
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

HeaderFacts LoadByContent(const std::string& path, bool dataDefinedIndex, TavPetrix& well, bool& opened,
                          FileKind& kind, bool headerOnly, int loadThreads) {
    if (FileKindOf(path) == FileKind::Lbs) {
        return LoadLookingFirst<TavReaderLBS>(path, dataDefinedIndex, headerOnly, loadThreads, well, opened, kind);
    }
    return LoadLookingFirst<TavReaderLAS>(path, dataDefinedIndex, headerOnly, loadThreads, well, opened, kind);
}

int LoadThreadsFor(const std::string& path, int setting) {
    if (setting != kThreadsBySize) return setting;
    std::error_code failed;
    const std::uintmax_t size = std::filesystem::file_size(path, failed);
    if (failed || size < 2 * kBytesPerLoadThread) return 1;
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    return static_cast<int>(std::min<std::uintmax_t>(cores, size / kBytesPerLoadThread));
}
