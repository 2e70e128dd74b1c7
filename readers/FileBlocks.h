// Reads and writes of blocks of any size: the platform file moves at most a
// 32-bit count of bytes per call, so larger blocks go in several calls.
#pragma once

#include <wellport/platform/CFile.h>

#include <cstdint>

// Writes all bytes; raises the file's exception on failure.
void WriteBlock(CFile& file, const void* data, std::uint64_t bytes);

// Reads up to bytes and returns how many were read: fewer only at the file's end.
std::uint64_t ReadBlock(CFile& file, void* data, std::uint64_t bytes);
