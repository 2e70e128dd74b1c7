// How the tool puts a LAS or LBS file's samples in depth, shared by every
// command that loads files (--grid).
#pragma once

namespace CLI {
class App;
}

enum class DepthIndexChoice {
    FromData,    // the depths of the data are the samples (the library's data-defined index)
    HeaderGrid,  // the samples lie on the header's grid, its start snapped to the step
};

// Adds --grid to a command, storing the choice in index (FromData unless given).
void AddDepthIndexOption(CLI::App& command, DepthIndexChoice& index);
