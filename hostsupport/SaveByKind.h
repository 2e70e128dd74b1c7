// Saving a well with the writer its kind calls for, as the tool and the
// Python module both do; each turns the platform's exceptions into its own
// errors.
#pragma once

#include "FileKind.h"

#include <functional>
#include <string>

class CFile;
class TavPetrix;

struct SaveSettings {
    // Each value the shortest text that reads back as itself, or the classic
    // four decimals.
    bool exactNumbers = true;
    // The version section says 1.2 rather than 2.0.
    bool version1 = false;
    // A LAS file's layout: TavReaderLAS::kLayoutByWidth (-1), kLayoutUnwrapped
    // or kLayoutWrapped.
    int layout = -1;
};

// Begins the writer's file as the host's own replacement of the target,
// instead of the writer's Open.
using BeginFile = std::function<void(CFile& file)>;

// Writes the well as LBS when kind is FileKind::Lbs, otherwise as LAS, to
// path: opened for writing by the writer (which writes beside it and renames
// over it), or begun by begin when one is given. Raises what the writer
// raises (CFileException).
void SaveByKind(TavPetrix& well, FileKind kind, const std::string& path, const SaveSettings& settings,
                const BeginFile& begin = {});
