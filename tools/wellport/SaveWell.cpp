// Saving through TavReaderLAS and TavReaderLBS, whose file exceptions become
// the tool's messages.
#include "SaveWell.h"
#include "ToolError.h"

#include <wellport/las/TavReaderLAS.h>
#include <wellport/lbs/TavReaderLBS.h>
#include <wellport/platform/CException.h>
#include <wellport/platform/CFile.h>

#include <new>

namespace {

// A writer whose file is the output's replacement, begun by the tool rather
// than by Open: its save writes into it and commits it, so that the output
// takes one temporary file and one rename. The end-of-header marker is the
// one that the reader's Open would set.
template <typename Reader>
class OutputWriter final : public Reader {
public:
    void Begin(const std::string& target, const OutputOptions& options, const char* endOfHeader) {
        this->SetEndOfHeader(endOfHeader);
        BeginOutput(*this->GetFile(), target, options);
        this->m_mode = TavReaderLXS::kModeWritable;
    }
};

template <typename Reader>
void SaveAs(TavPetrix& well, const std::string& target, const OutputOptions& options, NumberWriting numbers,
            const char* endOfHeader) {
    OutputWriter<Reader> writer;
    writer.SetExactNumbers(numbers == NumberWriting::Exact ? 1 : 0);
    writer.Begin(target, options, endOfHeader);
    writer.Save(well);
}

}  // namespace

void SaveWell(TavPetrix& well, FileKind kind, const std::string& target, const OutputOptions& options,
              NumberWriting numbers) {
    try {
        if (kind == FileKind::Lbs) {
            SaveAs<TavReaderLBS>(well, target, options, numbers, "~B");
        } else {
            SaveAs<TavReaderLAS>(well, target, options, numbers, "~A");
        }
    } catch (const CFileException& error) {
        throw OutputFailure(target, error);
    } catch (const std::bad_alloc&) {
        throw ToolError(target, "not enough memory to write it");
    }
}
