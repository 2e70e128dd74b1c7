// Saving a well as LAS or LBS, told by the path's extension.
#pragma once

#include "FileKind.h"

#include <wellport/petrix/TavPetrix.h>

#include <optional>
#include <string>

// Writes the well to path as kind (LAS or LBS; FileKind::Unknown tells it by
// the path's extension), with a version 1.2 header when version1 is set, through the
// writers' own replacement: a new file beside the target, renamed over it
// only when complete (through a symbolic link, over the linked file), and
// keeping an existing file's permissions; a file that may not be written is
// refused. decimals: none for exact numbers, 4 for the classic four
// decimals. Raises OsFailure when the file cannot be written and
// WellportFailure (unsupported) for a kind that is not written. Runs without
// the interpreter's lock.
// layout: a LAS file's layout, TavReaderLAS::kLayoutByWidth, kLayoutUnwrapped
// or kLayoutWrapped.
void SaveFile(TavPetrix& well, const std::string& path, std::optional<int> decimals,
              FileKind kind = FileKind::Unknown, bool version1 = false, int layout = -1);
