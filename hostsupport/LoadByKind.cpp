// Opening and loading through TavReaderLAS, TavReaderLBS or TavReaderAscii.
#include "LoadByKind.h"

#include <wellport/ascii/TavReaderAscii.h>
#include <wellport/las/TavReaderLAS.h>
#include <wellport/lbs/TavReaderLBS.h>
#include <wellport/platform/CFile.h>

#include <type_traits>

namespace {

constexpr unsigned int kReadFlags = CFile::modeRead | CFile::shareDenyWrite;

template <typename Reader>
HeaderFacts LoadHeaderFile(const std::string& path, bool dataDefinedIndex, bool headerOnly, TavPetrix& well,
                           bool& opened) {
    Reader reader;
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

HeaderFacts LoadColumnText(const std::string& path, TavPetrix& well, bool& opened) {
    TavReaderAscii reader;
    reader.Open(path.c_str(), kReadFlags);
    opened = true;
    reader.Load(well);
    return {};
}

}  // namespace

HeaderFacts LoadByKind(const std::string& path, FileKind kind, bool dataDefinedIndex, TavPetrix& well,
                       bool& opened, bool headerOnly) {
    switch (kind) {
        case FileKind::Las: return LoadHeaderFile<TavReaderLAS>(path, dataDefinedIndex, headerOnly, well, opened);
        case FileKind::Lbs: return LoadHeaderFile<TavReaderLBS>(path, dataDefinedIndex, headerOnly, well, opened);
        case FileKind::ColumnText: return LoadColumnText(path, well, opened);
        case FileKind::Unknown: break;
    }
    return {};
}
