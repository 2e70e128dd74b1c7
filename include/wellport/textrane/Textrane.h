// The column-text import library: start, stop and import of one file.
#pragma once

#include <wellport/Export.h>
#include <wellport/platform/CString.h>
#include <wellport/platform/CStringArray.h>

class TavPetrix;

// Starts the importer; returns nonzero on success.
TEXTRANE_API int InitTextrane();
// Stops the importer; returns nonzero on success.
TEXTRANE_API int TermTextrane();

// Imports one column-text file into well. curveNames and curveUnits are the
// project's default curves (name and unit at the same index), unitNames the
// project's unit names. Nonzero when the well now holds the imported data; 0
// on failure, with the reason in the error log and the well untouched.
TEXTRANE_API int AsciiImportFileLoad(CString path, TavPetrix& well, CStringArray& curveNames,
                                     CStringArray& curveUnits, CStringArray& unitNames);

// AsciiImportFileLoad with the sample lines parsed on that many threads (0
// for every core): the well and the error log's entries are those of the
// import on one thread, and the entries are written on the calling thread.
TEXTRANE_API int AsciiImportFileLoadOnThreads(CString path, TavPetrix& well, CStringArray& curveNames,
                                              CStringArray& curveUnits, CStringArray& unitNames, int threads);
