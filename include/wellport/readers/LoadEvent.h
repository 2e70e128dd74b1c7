// Load events: each problem that a load meets, handed to the host as data
// beside the message box or error-log entry that tells it in words. The event
// follows its box (with the answer of a question) or its log entry at once, on
// the loading thread, so a host that records both can pair them. Any thread
// may set a handler at any time; a handler that is replaced while it runs,
// even by itself, lives until it returns.
#pragma once

#include <wellport/Export.h>

#include <functional>

struct TavLoadEvent {
    enum Kind {
        // Told in the reader's malformed-file box; the load keeps what it could read.
        MalformedFile,          // a box that a subclass of the reader raised, InvalidFile
        NotThisKindOfFile,      // no LAS or LBS header section at all
        NoEndOfHeader,          // no ~A (or ~B) section
        NoLineEndAfterMarker,   // nothing ends the ~A (or ~B) line
        EncodingNotRead,        // an LBS header in UTF-16
        NulInHeader,            // the header is read up to a NUL byte
        RangeNotFinite,         // STRT, STOP or STEP is infinite or not a number
        RangeBeyondFile,        // the range asks for far more samples than the file holds
        // Told in the reader's unsupported-file box: a version that is not read.
        UnsupportedVersion,
        // The continue question about a data sample.
        NonNumber,              // a value that is not a number
        TooFewValues,           // a line with fewer values than curves
        TooManyValues,          // a line with more values than curves
        // Error-log entries of the header's depth range.
        RangeItemRepeated,      // STRT, STOP or STEP again after the range was set
        RangeItemUnusable,      // STRT, STOP or STEP missing, the null value or not a number
        IrregularStep,          // STEP 0: samples cannot be placed by depth
        // Error-log entries of the header's lines.
        HeaderLinesNotItems,    // lines without a '.' in an item section, skipped
        ItemLinesWithoutColon,  // item lines without a ':', read with no description
        NoDataSection,          // a LAS file with a header and no ~A section
        // Error-log entries of the data.
        CommentLinesInData,     // '#' lines in the ~A section, skipped
        WrapContradicted,       // WRAP YES over data whose every line is a whole sample
        NulInData,              // the data are read up to a NUL byte
        WrappedDepthLine,       // a wrapped sample's depth line holds more than the depth
        WrappedTooManyValues,   // a wrapped sample holds more values than curves
        SamplesOutsideRange,    // samples outside the header's range, not loaded
        RepeatedDepths,         // samples on a depth an earlier sample gave
        LinesAfterRange,        // data lines after the last sample of the range, not read
        TooManySamples,         // more samples than a file of its size may hold
        DepthNotANumber,        // a sample whose depth is no number, left out
        DepthsOutOfOrder,       // data depths that do not rise line by line
        RangeDisagreesWithData, // the header's range is not the data's
        DataBlockShort,         // an LBS data block shorter than its header says
        IrregularDepthsUnread,  // an irregular LBS file's depths missing or not fitting
        DataBlockLong,          // an LBS data block longer than its header says
        DepthNotFinite,         // NaN or infinite depths in an LBS depth column
        NoCurveSection,         // an LBS header without curve lines
        // Error-log entries of a save.
        DigitsLostInLbs,        // an LBS block's floats lose digits of curves that keep doubles
        ValuesWrittenAsNull,    // values beyond +-1e20 written as the null value by a classic LAS save
    };

    Kind kind;
    // The file's name, as the box's caption and the log entry's source give it.
    const char* file;
    // The line of the file that the problem lies on, counted from 1 (a wrapped
    // sample's first line); 0 when it lies on no one line.
    int line;
    // The depth of the sample concerned, as written; "" when there is none.
    const char* depth;
    // The values a sample should have and has (for the questions and the
    // wrapped samples), or for a count of samples, how many; -1 when not counted.
    int expected;
    int found;
    // For a question, 1 when it was answered Yes; otherwise 0.
    int accepted;
    // The message exactly as the box or the log entry gives it.
    const char* text;
};

using LoadEventHandler = std::function<void(const TavLoadEvent& event)>;

// The kind's stable name for hosts to show or to store: "too_few_values",
// "unsupported_version", ...
WELLPORT_API const char* TavLoadEventKindName(TavLoadEvent::Kind kind);
// 1 for the kinds told in the unsupported-file box.
WELLPORT_API int TavLoadEventIsUnsupported(TavLoadEvent::Kind kind);

// Installs a handler and returns the previous one. An empty handler restores
// the default, which does nothing: the boxes and the log tell every problem.
WELLPORT_API LoadEventHandler TavSetLoadEventHandler(LoadEventHandler handler);
// Installs the calling thread's own handler, which receives the events of the
// loads this thread runs in place of the process-wide one, and returns the
// thread's previous own handler (empty when it had none). An empty handler
// removes it. A thread's handler ends with the thread.
WELLPORT_API LoadEventHandler TavSetThreadLoadEventHandler(LoadEventHandler handler);
