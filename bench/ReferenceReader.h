// The reference reader: the floor for loading LAS text. One read of the
// whole file, memchr to find each line, std::from_chars for each value, into
// one float column per curve. It checks nothing and places by position.
#pragma once

#include <string>
#include <vector>

// The values after the "~A" line, dealt out to numColumns columns in turn, so
// that wrapped and unwrapped files give the same columns.
std::vector<std::vector<float>> ReadLasReference(const std::string& path, int numColumns, int numSamples);
// The same for a comma-separated file: the values after its names and units lines.
std::vector<std::vector<float>> ReadCsvReference(const std::string& path, int numColumns, int numSamples);
