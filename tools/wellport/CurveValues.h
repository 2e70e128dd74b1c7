// What a curve's values mean to the tool: which samples are absent, the
// range of the others, and which curve is the depth.
#pragma once

class TavLXSCurve;
class TavPetrix;

// A sample without a value: the well's null value, the library's null value
// -999.25 (a depth that no sample of the file filled), or not a number.
bool IsNullSample(float value, float wellNull);

struct CurveRange {
    int count = 0;  // samples that hold a value
    float minimum = 0;
    float maximum = 0;
};

// The range of the samples that hold a value.
CurveRange RangeOf(const TavLXSCurve& curve, float wellNull);

// The well's index curve, whose samples are the depths (or times) the plot
// draws against; in a well that names none, the first curve or one named DEPT
// or DEPTH (ignoring case). A time-indexed well's DEPTH curve is a curve.
bool IsIndexCurve(const TavPetrix& well, const TavLXSCurve& curve);
