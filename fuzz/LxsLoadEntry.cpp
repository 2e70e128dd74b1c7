// Fuzz entry points for LAS and LBS loads: the input is the file; every load
// must end with a well, a message, a log entry or a platform exception, leave
// the file as it was and create float data in proportion to it.
#include "fuzz/FuzzEntries.h"
#include "fuzz/FuzzSupport.h"

#include <wellport/las/TavReaderLAS.h>
#include <wellport/lbs/TavReaderLBS.h>
#include <wellport/petrix/TavPetrix.h>
#include <wellport/platform/CException.h>

#include <string>
#include <type_traits>
#include <vector>

namespace wpfuzz {
namespace {

// Loads the file twice with one reader (the second load reuses the cached
// header and reads the data again) into two wells.
template <typename Reader>
void LoadTwice(const char* path, std::size_t size) {
    Reader reader;
    reader.Open(path, CFile::modeRead | CFile::shareDenyWrite);
    for (int round = 0; round < 2; ++round) {
        TavPetrix well;
        try {
            reader.Load(well);
        } catch (const CUserException&) {
            // A question answered No, or a failure already logged.
        }
        CheckWellAfterLoad(well, size);
    }
}

// The items and curve names of a well, one line each.
std::vector<std::string> HeaderOf(const TavPetrix& well) {
    std::vector<std::string> lines;
    for (int i = 0; i < well.GetNumItems(); ++i) lines.push_back(std::string("item ") + well.GetItemAt(i)->GetMnem());
    for (int i = 0; i < well.GetNumCurves(); ++i) lines.push_back(std::string("curve ") + well.GetCurveAt(i)->GetMnem());
    return lines;
}

// A header-only load reads what a whole load reads of the header, asks
// nothing and gives the curves no values.
template <typename Reader>
void CheckHeaderOnly(const char* path) {
    TavPetrix whole;
    try {
        Reader reader;
        reader.Open(path, CFile::modeRead | CFile::shareDenyWrite);
        reader.Load(whole);
    } catch (const CUserException&) {
        // The data ended the load; the header was read before them.
    }
    Reader reader;
    reader.SetHeaderOnly(1);
    reader.Open(path, CFile::modeRead | CFile::shareDenyWrite);
    TavPetrix header;
    reader.Load(header);
    Require(HeaderOf(header) == HeaderOf(whole), "a header-only load read another header");
    for (int i = 0; i < header.GetNumCurves(); ++i) {
        Require(header.GetCurveAt(i)->GetNumSamples() == 0, "a header-only load gave a curve values");
    }
}

class PieceReader : public TavReaderLAS {
public:
    using TavReaderLAS::SetLoadPieceBytes;
};

// What one LAS load shows the host: every box and log entry in order, the
// answers taken from the input as InputAnswers takes them, and the values.
std::vector<std::string> LasLoadTrace(const char* path, const std::uint8_t* data, std::size_t size, int threads) {
    std::vector<std::string> trace;
    int questions = 0;
    const MessageBoxHandler previousBox =
        AfxSetMessageBoxHandler([&](const char* text, const char* caption, unsigned int type) {
            trace.push_back(std::string("box ") + caption + ": " + text);
            if ((type & MB_TYPEMASK) != MB_YESNO) return IDOK;
            const int question = questions++;
            if (size == 0) return IDNO;
            const std::size_t byte = size - 1 - (static_cast<std::size_t>(question) / 8) % size;
            return (data[byte] >> (question % 8)) & 1 ? IDYES : IDNO;
        });
    const ErrLogHandler previousLog = TavSSetErrLogHandler(
        [&](const char* source, const char* message) { trace.push_back(std::string("log ") + source + ": " + message); });
    PieceReader reader;
    reader.SetLoadThreads(threads);
    reader.SetLoadPieceBytes(64);
    reader.SetDataDefinedIndex(size > 0 && (data[0] & 1));
    TavPetrix well;
    try {
        reader.Open(path, CFile::modeRead | CFile::shareDenyWrite);
        reader.Load(well);
        trace.push_back("loaded");
    } catch (const CException&) {
        trace.push_back("ended by an exception");
    }
    AfxSetMessageBoxHandler(previousBox);
    TavSSetErrLogHandler(previousLog);
    for (int i = 0; i < well.GetNumCurves(); ++i) {
        const TavLXSCurve& curve = *well.GetCurveAt(i);
        std::string values;
        for (int k = 0; k < curve.GetNumSamples(); ++k) values += std::to_string(curve.GetDataPointer()[k]) + " ";
        trace.push_back(values);
    }
    return trace;
}

template <typename Reader>
int FuzzLoad(const std::uint8_t* data, std::size_t size) {
    static MemoryFile file;
    file.Assign(data, size);
    InputAnswers answers(data, size);
    try {
        LoadTwice<Reader>(file.Path(), size);
    } catch (const CFileException&) {
        // A failed read of the platform file ends the load; that is allowed.
    }
    try {
        CheckHeaderOnly<Reader>(file.Path());
    } catch (const CFileException&) {
    }
    Require(file.Holds(data, size), "a load changed its file");
    // A LAS load on several threads shows the host what the load on one shows.
    if constexpr (std::is_same_v<Reader, TavReaderLAS>) {
        Require(LasLoadTrace(file.Path(), data, size, 1) == LasLoadTrace(file.Path(), data, size, 3),
                "a LAS load on several threads differs from the load on one");
    }
    return 0;
}

}  // namespace

int FuzzLasLoad(const std::uint8_t* data, std::size_t size) { return FuzzLoad<TavReaderLAS>(data, size); }

int FuzzLbsLoad(const std::uint8_t* data, std::size_t size) { return FuzzLoad<TavReaderLBS>(data, size); }

}  // namespace wpfuzz
