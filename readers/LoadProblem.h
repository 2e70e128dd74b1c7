// How the readers report a problem of a load: in words, through the message
// box or the error log as ever, and then as a load event with its facts.
#pragma once

#include <wellport/readers/LoadEvent.h>

#include <string_view>

namespace wellport::detail {

// The facts of a problem beside its kind and text, set one by one:
// ProblemFacts().Line(12).Depth("1500.5").Counts(6, 5). A fact left unset
// is "not known" (LoadEvent.h).
struct ProblemFacts {
    ProblemFacts& Line(int at) {
        line = at;
        return *this;
    }
    ProblemFacts& Depth(std::string_view text) {
        depth = text;
        return *this;
    }
    ProblemFacts& Counts(int expectedValues, int foundValues) {
        expected = expectedValues;
        found = foundValues;
        return *this;
    }
    // A count of samples or lines.
    ProblemFacts& Count(int count) { return Counts(-1, count); }

    int line = 0;
    std::string_view depth;
    int expected = -1;
    int found = -1;
    int accepted = 0;
};

// Hands the event to the handler of the calling thread (or the process's).
void RaiseLoadEvent(TavLoadEvent::Kind kind, const char* file, const ProblemFacts& facts, const char* text);

// Writes the printf-formatted text to the error log with the file as its
// source, then raises its event.
void LogLoadProblem(TavLoadEvent::Kind kind, const char* file, const ProblemFacts& facts, const char* format, ...)
    __attribute__((format(printf, 4, 5)));

}  // namespace wellport::detail
