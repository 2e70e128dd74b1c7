// The fuzz entry points. Each takes one input of arbitrary bytes, returns 0,
// and aborts when a property fails; libFuzzer drives them (FuzzMain.cpp) and
// the replay test runs the seed and regression inputs through them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace wpfuzz {

// The input as a LAS file, loaded twice by one reader.
int FuzzLasLoad(const std::uint8_t* data, std::size_t size);
// The input as an LBS file, loaded twice by one reader.
int FuzzLbsLoad(const std::uint8_t* data, std::size_t size);
// The input as header text, read with ReadLine and split with ParseLine,
// each value read with ParseNumber; all three checked against their rules.
int FuzzHeaderLines(const std::uint8_t* data, std::size_t size);
// The input as a column-text file, imported through the column-text reader.
int FuzzAsciiImport(const std::uint8_t* data, std::size_t size);
// The input as a LAS or LBS file, loaded, saved and loaded again; the second
// well must hold what the first one did.
int FuzzRoundTrip(const std::uint8_t* data, std::size_t size);

}  // namespace wpfuzz
