// FindDepthSpacing: the rising depths of an imported table and the index they
// give the well, regular or irregular, as the LAS reader decides it.
#pragma once

#include "textrane/ColumnTable.h"

#include <vector>

struct DepthSpacing {
    double start;     // the least depth
    double stop;      // the greatest depth
    double step;      // positive for a regular well; 0 for an irregular one
    bool irregular;
    int decimals;     // the decimals the depths are written with, or -1
    // How the rows of the table lie in rising depth: in the order of the
    // file, in the reverse order, or in the order that rows gives.
    enum class Order { File, Reversed, Listed };
    Order order;
    // With Order::Listed, for each sample in rising depth, the row of the
    // table that holds it: rows of one depth keep their order.
    std::vector<int> rows;
    std::vector<double> risingDepths;
};

// Evenly spaced depths make a regular well on the shortest decimal step they
// fit, within half a unit of the last decimal written; uneven, repeated or
// single depths make an irregular well of the depths as written. A table
// listed from the greatest depth down is turned; one whose depths go up and
// down is put in rising depth, which the error log says once. Raises
// ColumnTextError for a table without a sample line. The table's depths are
// moved into risingDepths.
DepthSpacing FindDepthSpacing(ColumnTable& table, const char* source);
