// LAS sample parsing: reads one sample of the ~A section into the record,
// unwrapped (one line) or wrapped (a depth line and value lines), asking about
// or logging what does not fit the curve definitions.
#include <wellport/las/TavReaderLAS.h>
#include <wellport/platform/MessageBox.h>

#include "external/ProjectServices.h"
#include "las/DataLineSplitter.h"
#include "las/SampleCodes.h"
#include "las/SampleReading.h"
#include "las/TavLXSSample.h"
#include "readers/LoadProblem.h"
#include "readers/MemoryLine.h"
#include "readers/MemoryStream.h"
#include "readers/QuotedWord.h"

using wellport::detail::LogLoadProblem;
using wellport::detail::ProblemFacts;
using wellport::detail::RaiseLoadEvent;
using wellport::detail::ReadNulFreeLineInPlace;

namespace {

// The first word of a trimmed line, which names the sample in a question.
std::string_view FirstWord(std::string_view line) { return line.substr(0, line.find(' ')); }

}  // namespace

int TavReaderLAS::ParseSample(SampleReading& reading, int numCurves) {
    std::string_view line;
    if (!ReadNulFreeLineInPlace(reading.data, reading.data.Bytes(), line)) return ToInt(SampleResult::NoLine);
    reading.sampleLineAt = line.data();
    // The words past the curves are dropped whatever the answer.
    const int numWords = reading.sample.AddLine(line, numCurves);
    SampleResult result = SampleResult::GoOn;
    if (numWords < numCurves &&
        !reading.reports.ask(ToInt(Question::TooFewValues), CString(), CString(FirstWord(line)), numCurves,
                             numWords)) {
        result = SampleResult::Stop;
    }
    if (numWords > numCurves && !reading.reports.ask(ToInt(Question::TooManyValues), CString(),
                                                     CString(FirstWord(line)), numCurves, numWords)) {
        result = SampleResult::Stop;
    }
    return ToInt(result);
}

int TavReaderLAS::ParseWrappedSample(SampleReading& reading, int numCurves) {
    TavLXSSample& sample = reading.sample;
    std::string_view line;
    if (!ReadNulFreeLineInPlace(reading.data, reading.data.Bytes(), line)) return ToInt(SampleResult::NoLine);
    reading.sampleLineAt = line.data();
    // A trimmed line is one word when it holds no space.
    if (line.find(' ') != std::string_view::npos) {
        DataLineSplitter& splitter = reading.splitter;
        splitter.TokenizeText(line);
        const CString depth = QuotedWord(splitter.GetTokenView(0));
        CString message;
        message.Format(
            "There was a problem reading the depth line of a wrapped sample in the ~A section. There are probably too "
            "few values for the sample at depth %s.",
            depth.GetString());
        reading.reports.log(TavLoadEvent::WrappedDepthLine,
                            ProblemFacts().Depth(depth.str()).Counts(1, splitter.GetNumTokens()), message);
        return ToInt(SampleResult::Stop);
    }
    sample.AddLine(line, 1);

    int numWords = 1;
    while (numWords < numCurves) {
        if (!ReadNulFreeLineInPlace(reading.data, reading.data.Bytes(), line)) {
            // The data end inside the sample: it is short of values, as an
            // unwrapped line can be, and asked about the same way; answered
            // Yes, it keeps what it has and its other values are null.
            if (!reading.reports.ask(ToInt(Question::TooFewValues), CString(), sample.GetDepthText(), numCurves,
                                     numWords)) {
                return ToInt(SampleResult::Stop);
            }
            return ToInt(SampleResult::GoOn);
        }
        // A line with more words than the sample has room for ends the read:
        // the words it did add are never converted into a sample.
        numWords += sample.AddLine(line, numCurves - numWords);
        if (numWords > numCurves) {
            const CString depth = QuotedWord(sample.GetDepthText().GetString());
            CString message;
            message.Format(
                "There were problems reading a wrapped sample in the ~A section There may be more values in this "
                "sample than expected, or the previous sample may have too few values.  Expected %d values, found %d "
                "at depth %s.",
                numCurves, numWords, depth.GetString());
            reading.reports.log(TavLoadEvent::WrappedTooManyValues,
                                ProblemFacts().Depth(depth.str()).Counts(numCurves, numWords), message);
            return ToInt(SampleResult::Stop);
        }
    }
    return ToInt(SampleResult::GoOn);
}

int TavReaderLAS::QueryForContinue(int kind, const char* nonNumber, const char* depth, int expected, int found) {
    const CString word = QuotedWord(nonNumber ? nonNumber : "");
    const CString depthWord = QuotedWord(depth ? depth : "");
    CString message;
    ProblemFacts facts = ProblemFacts().Line(SampleLine()).Depth(depthWord.str()).Counts(expected, found);
    TavLoadEvent::Kind eventKind = TavLoadEvent::NonNumber;
    switch (QuestionOf(kind)) {
        case Question::NonNumber:
            facts.expected = -1;
            facts.found = -1;
            message.Format("A non-number '%s' was found in the data section at depth %s. Continue?", word.GetString(),
                           depthWord.GetString());
            break;
        case Question::TooFewValues:
            eventKind = TavLoadEvent::TooFewValues;
            message.Format(
                "Error: there were not enough curve values in the ~A section to match the ~C definitions. Expected %d "
                "values, found %d at depth %s. Continue?",
                expected, found, depthWord.GetString());
            break;
        case Question::TooManyValues:
            eventKind = TavLoadEvent::TooManyValues;
            message.Format(
                "There were more curve values found in the ~A section than curves with ~C definitions. Expected %d "
                "values, found %d at depth %s. Continue?",
                expected, found, depthWord.GetString());
            break;
        default: break;
    }
    const CString caption = GetFile()->GetFileName();
    facts.accepted = MessageBox(nullptr, message, caption, kContinueQuestionBox) == IDYES ? 1 : 0;
    RaiseLoadEvent(eventKind, caption, facts, message);
    return facts.accepted;
}
