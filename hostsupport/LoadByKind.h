// Opening and loading a file with the reader its kind calls for, as the tool
// and the Python module both do; each turns the platform's exceptions into
// its own errors.
#pragma once

#include "FileKind.h"

#include <string>

class TavPetrix;

// What the header of a LAS or LBS file said of itself; a column-text file has
// no version section, and all of it stays false and zero.
struct HeaderFacts {
    bool hasVersionSection = false;
    bool version1 = false;
    bool wrapped = false;
    // A LAS load from the data found the header's range in disagreement with
    // the data; the header's STRT, STOP and STEP as the file gives them.
    bool disagreesWithData = false;
    double start = 0;
    double stop = 0;
    double step = 0;
};

// Loads the file at path, of kind (never FileKind::Unknown), into well, its
// samples from the data's depths when dataDefinedIndex is set. headerOnly
// stops a LAS or LBS load at the end of its header (the reader's header-only
// setting: curves without samples); a column-text file, whose header is its
// first lines, is read whole. Raises what the reader raises (CFileException,
// CUserException); opened tells whether the file was open by then, so that a
// caller can say "cannot open" or "cannot read".
// loadThreads is the LAS and column-text readers' thread setting (0 for
// every core), or kThreadsBySize.
HeaderFacts LoadByKind(const std::string& path, FileKind kind, bool dataDefinedIndex, TavPetrix& well,
                       bool& opened, bool headerOnly = false, int loadThreads = 1);

// Loads the file at path as LoadByKind does, of the kind that its first
// bytes show (KindOfFile: its name decides when they do not), which it sets
// kind to. The file is opened once: by the reader of the kind its name
// suggests (LBS for an LBS name, else LAS), through which its first bytes are
// looked at; only a file of another kind is opened again, by the reader of
// that kind. A file that is no regular file is not looked into (its first
// bytes would be gone for the reader): its name tells its kind. Loads
// nothing when neither tells it, kind then Unknown.
HeaderFacts LoadByContent(const std::string& path, bool dataDefinedIndex, TavPetrix& well, bool& opened,
                          FileKind& kind, bool headerOnly = false, int loadThreads = 1);

// The thread setting that picks the threads of a LAS or column-text load by
// the file's size: one thread for each kBytesPerLoadThread bytes, at most every core. A
// smaller share of a file loads faster on fewer threads than the starting
// and waking of more would cost (the measurement is in docs/threads.md).
constexpr int kThreadsBySize = -1;
constexpr unsigned long long kBytesPerLoadThread = 8ull << 20;
// The threads of a load of the file at path for that setting.
int LoadThreadsFor(const std::string& path, int setting);
