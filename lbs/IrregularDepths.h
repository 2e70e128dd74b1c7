// The depths of an irregular well in an LBS file. The float columns cannot
// hold a depth exactly, so a well without a step (STEP 0 in the header) adds
// after its last column the depth of every sample as a little-endian 64-bit
// double, in rising order:
//
//   columns as always (4 x n bytes each, the depth column first) | n doubles
//
// The block of an irregular file is therefore n x (4 x columns + 8) bytes,
// which gives n. A reader that knows only the columns still finds every curve
// where it always was, and refuses the file for its STEP 0 rather than load
// it wrongly.
#pragma once

#include <wellport/platform/CFile.h>

#include <cstdint>
#include <vector>

// Bytes per stored depth.
constexpr std::uint64_t kIrregularDepthSize = 8;

void WriteIrregularDepths(CFile& file, const std::vector<double>& depths);

// Reads count depths at the file's position; false when the file ends first.
bool ReadIrregularDepths(CFile& file, std::vector<double>& depths, std::size_t count);
