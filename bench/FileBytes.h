// Whole-file reads and writes with one system call each, for the floors.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

struct FileBytes {
    std::unique_ptr<char[]> data;
    std::size_t size = 0;
};

// Reads the whole file with one read (repeated only if the system returns
// less); throws std::runtime_error when it cannot.
FileBytes ReadWholeFile(const std::string& path);

// Creates or truncates the file and writes the bytes with one write.
void WriteWholeFile(const std::string& path, const char* data, std::size_t size);

// Replaces the file durably, as a library save does: writes the bytes with one
// write to a new file beside it, syncs that file, renames it over the target
// and syncs the folder.
void ReplaceWholeFile(const std::string& path, const char* data, std::size_t size);
