// Small LAS files for the tool's tests, each showing one situation.
#pragma once

namespace wptest {

// Three samples, the last GR null: GR has 2 values, 10 to 20.
inline constexpr const char* kSmallLas =
    "~VERSION INFORMATION\n"
    " VERS.   2.0 : LAS 2.0\n"
    " WRAP.   NO  : ONE LINE PER DEPTH STEP\n"
    "~WELL INFORMATION\n"
    " STRT.M  100.0 : START DEPTH\n"
    " STOP.M  101.0 : STOP DEPTH\n"
    " STEP.M    0.5 : STEP\n"
    " NULL.  -999.25 : NULL VALUE\n"
    " WELL.  TEST 1 : WELL\n"
    "~CURVE INFORMATION\n"
    " DEPT.M      : DEPTH\n"
    " GR  .GAPI   : GAMMA RAY\n"
    " ILD .OHMM   : DEEP RESISTIVITY\n"
    "~PARAMETER INFORMATION\n"
    " BHT .DEGC  35.5 : BOTTOM HOLE TEMPERATURE\n"
    "~A DEPT GR ILD\n"
    "100.0  10.0  2.5\n"
    "100.5  20.0  0.1\n"
    "101.0  -999.25  30.125\n";

// The second data line has one value too few: an unwrapped load asks.
inline constexpr const char* kShortLineLas =
    "~V\n"
    " VERS. 2.0 :\n"
    " WRAP. NO :\n"
    "~W\n"
    " STRT.M 10 :\n"
    " STOP.M 11 :\n"
    " STEP.M 0.5 :\n"
    " NULL. -999.25 :\n"
    "~C\n"
    " DEPT.M :\n"
    " GR.GAPI :\n"
    "~A\n"
    "10 5\n"
    "10.5\n"
    "11 7\n";

// A wrapped sample with too many values: logged, and the load fails.
inline constexpr const char* kBadWrappedLas =
    "~V\n"
    " VERS. 2.0 :\n"
    " WRAP. YES :\n"
    "~W\n"
    " STRT.M 10 :\n"
    " STOP.M 10.5 :\n"
    " STEP.M 0.5 :\n"
    "~C\n"
    " DEPT.M :\n"
    " GR.GAPI :\n"
    "~A\n"
    "10\n"
    "5 6\n"
    "10.5\n"
    "7\n";

// No ~A marker: the header reader reports the file malformed.
// A malformed header: nothing ends the line of its ~A marker.
inline constexpr const char* kNoMarkerLas =
    "~V\n"
    " VERS. 2.0 :\n"
    "~W\n"
    " STRT.M 10 :\n"
    " STOP.M 11 :\n"
    " STEP.M 0.5 :\n"
    "~C\n"
    " DEPT.M :\n"
    "~A";

}  // namespace wptest
