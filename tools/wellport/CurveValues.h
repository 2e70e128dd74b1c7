// What a curve's values mean to the tool: which samples are absent, the
// range of the others, and which curve is the depth.
#pragma once

class TavLXSCurve;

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

// The depth curve: the first column of the file, or a curve named DEPT or
// DEPTH (ignoring case).
bool IsDepthCurve(const TavLXSCurve& curve);
