// SampleReading: what reading the samples of a data text works with: the
// stream over the text, the record and the splitter, and where the questions
// and log entries of the samples go. A load on one thread puts them to the
// host at once; a piece read on a worker thread keeps them, and the calling
// thread puts them to the host in file order.
#pragma once

#include <wellport/platform/CString.h>

#include "readers/LoadProblem.h"

#include <functional>

class DataLineSplitter;
class MemoryInStream;
class TavLXSSample;

struct SampleReports {
    // A question of a kind of SampleCodes.h about a sample: 1 to go on, 0 to stop.
    std::function<int(int kind, const CString& nonNumber, const CString& depth, int expected, int found)> ask;
    // An entry of the error log, the file's name its source, with its event;
    // the facts have no line yet, which the sample's line start gives.
    std::function<void(TavLoadEvent::Kind kind, wellport::detail::ProblemFacts facts, const CString& message)> log;
};

struct SampleReading {
    MemoryInStream& data;
    TavLXSSample& sample;
    DataLineSplitter& splitter;
    const SampleReports& reports;
    // Where the current sample's first line starts.
    const char*& sampleLineAt;
};
