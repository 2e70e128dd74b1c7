// Result codes of the LAS sample parser and data reader, and the kinds of
// question they put to the user. Each is a type of its own, so that a sample
// result, a conversion result and a question cannot be taken for one another
// (a conversion's "not a number" and the "too few values" question share the
// int -2). The exported members of TavReaderLAS and TavLXSSample give and
// take these codes as ints: ToInt and the ...Of functions convert at those
// members, and nowhere else.
#pragma once

// What reading one sample gives.
enum class SampleResult : int {
    GoOn = 0,      // the sample's words are in the record
    Stop = -10,    // declined by the user, or a malformed wrapped sample
    NoLine = -11,  // ReadLine delivered no further line
};

// What converting a sample's words gives.
enum class Conversion : int {
    AllNumbers = 0,
    NotANumber = -2,  // a word is no number (one beyond a 32-bit float counts as none)
};

// The kinds of question QueryForContinue asks.
enum class Question : int {
    NonNumber = -1,
    TooFewValues = -2,
    TooManyValues = -3,
};

constexpr int ToInt(SampleResult result) { return static_cast<int>(result); }
constexpr int ToInt(Conversion conversion) { return static_cast<int>(conversion); }
constexpr int ToInt(Question question) { return static_cast<int>(question); }

constexpr SampleResult SampleResultOf(int code) { return static_cast<SampleResult>(code); }
constexpr Conversion ConversionOf(int code) { return static_cast<Conversion>(code); }
constexpr Question QuestionOf(int kind) { return static_cast<Question>(kind); }
