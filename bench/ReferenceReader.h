// The reference reader: the floor for loading LAS text. One read of the
// whole file, memchr to find each line, std::from_chars for each value, into
// one float column per curve. It checks nothing and places by position.
#pragma once

#include <string>
#include <vector>

// The values after the "~A" line, dealt out to numColumns columns in turn, so
// that wrapped and unwrapped files give the same columns.
std::vector<std::vector<float>> ReadLasReference(const std::string& path, int numColumns, int numSamples);
