// SvgPath: the d attribute of an SVG path, written compactly. A subpath
// starts at an absolute point (M); its further points are relative (l) in
// tenths of a pixel, measured from the previous point as written, so that
// rounding never drifts along a long curve; a run straight down is one v. A log of 40 curves at one
// sample per pixel row is most of its path text.
#pragma once

#include <cstddef>
#include <string>

namespace svg {

class PathData {
public:
    // A point that starts a new subpath.
    void MoveTo(double x, double y);
    // A point joined to the previous one; starts a subpath when there is none.
    void LineTo(double x, double y);
    // Closes the current subpath (back to its start).
    void Close();
    // Whether a subpath is open, so that LineTo joins.
    bool PenDown() const { return m_penDown; }
    void LiftPen() { m_penDown = false; }
    bool Empty() const { return m_text.empty(); }
    const std::string& Text() const { return m_text; }
    std::string Take() { return std::move(m_text); }

private:
    void Append(long tenths);

    std::string m_text;
    bool m_penDown = false;
    char m_command = 0;     // the last command written: further numbers of l or v need no letter
    std::size_t m_vAt = 0;  // where the number of the last v starts
    long m_lastV = 0;       // and its value
    long m_x = 0;           // the last point written, in tenths of a pixel
    long m_y = 0;
};

}  // namespace svg
