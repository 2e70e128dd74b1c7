// FindDepthSpacing: the rising depth range and the step of an imported table.
#pragma once

#include "textrane/ColumnTable.h"

struct DepthSpacing {
    double start;     // the least depth
    double stop;      // the greatest depth
    double step;      // positive
    bool decreasing;  // the file lists its depths from the greatest down
};

// The writers rebuild every depth from start and step, so the depths must
// rise or fall by one constant step: each may stray from its place on that
// progression by at most a hundredth of the step, which the rounding of
// printed depths never exceeds. Raises ColumnTextError, at the line that
// breaks the rule, for a table without at least two samples or with uneven
// depths.
DepthSpacing FindDepthSpacing(const ColumnTable& table);
