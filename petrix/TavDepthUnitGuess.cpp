// The depth unit guessed from a well's step.
#include <wellport/petrix/TavDepthUnitGuess.h>

namespace {

// The shortest step that is taken for feet, and the band below it that still is.
constexpr double kShortestFootStep = 0.49;
constexpr double kTolerance = 1.0 / 8388608.0;  // 2^-23

}  // namespace

const char* TavGuessDepthUnit(double step) { return step < kShortestFootStep - kTolerance ? "M" : "F"; }
