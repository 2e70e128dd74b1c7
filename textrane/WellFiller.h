// FillWell: hands an imported table to the well as a LAS load would: the null
// value, the depth range with its STRT, STOP and STEP items, and one curve
// per column.
#pragma once

#include "textrane/ColumnTable.h"
#include "textrane/DepthSpacing.h"

#include <wellport/platform/CStringArray.h>

class ImportThreads;
class TavPetrix;

// The active project's default curves (name and unit at the same index) and
// unit names.
struct ProjectUnits {
    const CStringArray& curveNames;
    const CStringArray& curveUnits;
    const CStringArray& unitNames;
};

// Every object is made before the first change to the well, so that a
// failure to allocate leaves the well as it was. The curves' samples are
// written on the threads, when there are any; the table's pieces are dropped
// as they are copied, and the depths are handed on.
void FillWell(TavPetrix& well, ColumnTable& table, DepthSpacing& spacing, const ProjectUnits& project,
              ImportThreads* threads);
