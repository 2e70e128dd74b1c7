// The tool run as a child process of the benchmark.
#pragma once

#include <string>
#include <vector>

// Runs the tool with the words after its name, its output streams on
// /dev/null; returns its exit status (-1 when it did not exit) and sets
// peakBytes to its peak resident memory in bytes.
int RunToolChild(const std::vector<std::string>& arguments, double& peakBytes);
