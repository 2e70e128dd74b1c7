// The reference reader: one read, memchr per line, from_chars per value.
#include "bench/ReferenceReader.h"

#include "bench/FileBytes.h"
#include "bench/ReferenceText.h"

namespace {

// Every parsed value goes to the next column in turn, whatever line it stood on: with 3 columns,
// the fourth value lands in column 0 again. numColumns counts the depth column too and must be at
// least 1, because the first value is stored before any wrap.
std::vector<std::vector<float>> ReadReference(const std::string& path, int numColumns, int numSamples,
                                              ReferenceText kind) {
    const FileBytes file = ReadWholeFile(path);
    std::vector<std::vector<float>> columns(static_cast<std::size_t>(numColumns));
    // Only a hint that saves regrowth; a file with more samples than numSamples still loads in
    // full.
    for (auto& column : columns) column.reserve(static_cast<std::size_t>(numSamples));
    const char* const end = file.data.get() + file.size;
    std::size_t column = 0;
    ReadReferenceValues(
        FindReferenceDataOf(kind, file.data.get(), end), end,
        [&](float value) {
            columns[column].push_back(value);
            if (++column == columns.size()) column = 0;
        },
        kind);
    return columns;
}

}  // namespace

std::vector<std::vector<float>> ReadLasReference(const std::string& path, int numColumns, int numSamples) {
    return ReadReference(path, numColumns, numSamples, ReferenceText::Las);
}

std::vector<std::vector<float>> ReadCsvReference(const std::string& path, int numColumns, int numSamples) {
    return ReadReference(path, numColumns, numSamples, ReferenceText::Csv);
}
