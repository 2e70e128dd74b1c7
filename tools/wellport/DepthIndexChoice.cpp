// The --grid option.
#include "DepthIndexChoice.h"

#include <CLI/CLI.hpp>

// Sets index to FromData while the command is built; --grid overwrites it during parsing. The
// callback holds a reference, so index must outlive the parse.
void AddDepthIndexOption(CLI::App& command, DepthIndexChoice& index) {
    index = DepthIndexChoice::FromData;
    command
        .add_flag_callback(
            "--grid", [&index] { index = DepthIndexChoice::HeaderGrid; },
            "Load LAS and LBS samples on the grid of the header's STRT, STOP and STEP, the start snapped to a "
            "multiple of the step (as a host on one grid does), instead of at the depths the data give");
}
