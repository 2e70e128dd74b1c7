// Result codes of the LAS sample parser and data reader, and the kinds of
// question they put to the user.
#pragma once

constexpr int kSampleGoOn = 0;         // the sample's words are in the record
constexpr int kSampleNotANumber = -2;  // TavLXSSample::ConvertTexts met a word that is no number
constexpr int kSampleStop = -10;       // declined by the user, or a malformed wrapped sample
constexpr int kSampleNoLine = -11;     // ReadLine delivered no further line

constexpr int kQueryNonNumber = -1;
constexpr int kQueryTooFewValues = -2;
constexpr int kQueryTooManyValues = -3;
