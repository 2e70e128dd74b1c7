// The parallel reference reader: the floor for loading LAS text on every core.
// The file mapped, one piece per thread cut at line ends, std::from_chars for
// each value on every thread, into one float column per curve. It checks
// nothing and places by position.
#pragma once

#include <string>
#include <vector>

// The values after the "~A" line, dealt out to numColumns columns in turn, as
// ReadLasReference deals them, parsed on that many threads.
std::vector<std::vector<float>> ReadLasReferenceParallel(const std::string& path, int numColumns, int numSamples,
                                                         unsigned threads);
// The same for a comma-separated file, as ReadCsvReference deals its values.
std::vector<std::vector<float>> ReadCsvReferenceParallel(const std::string& path, int numColumns, int numSamples,
                                                         unsigned threads);
