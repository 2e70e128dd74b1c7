// Compact path text: absolute subpath starts, relative tenths after them.
#include "SvgPath.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace svg {

namespace {

// A coordinate in tenths of a pixel; one that is not a number, or beyond any
// page, becomes 0 so that the path stays well formed.
long Tenths(double value) {
    const double tenths = std::round(value * 10);
    return std::isfinite(tenths) && std::fabs(tenths) < 1e12 ? static_cast<long>(tenths) : 0;
}

}  // namespace

void PathData::Append(long tenths) {
    // A minus sign separates numbers on its own; a number after a digit
    // needs a blank.
    const char last = m_text.empty() ? ' ' : m_text.back();
    if (tenths >= 0 && std::isdigit(static_cast<unsigned char>(last))) m_text += ' ';
    if (tenths < 0) m_text += '-';
    const unsigned long magnitude = static_cast<unsigned long>(std::labs(tenths));
    const unsigned long whole = magnitude / 10;
    const unsigned long tenth = magnitude % 10;
    if (whole != 0 || tenth == 0) m_text += std::to_string(whole);
    if (tenth != 0) {
        m_text += '.';
        m_text += static_cast<char>('0' + tenth);
    }
}

void PathData::MoveTo(double x, double y) {
    m_x = Tenths(x);
    m_y = Tenths(y);
    m_text += 'M';
    Append(m_x);
    Append(m_y);
    m_penDown = true;
    m_command = 'M';
}

void PathData::LineTo(double x, double y) {
    if (!m_penDown) {
        MoveTo(x, y);
        return;
    }
    const long tx = Tenths(x);
    const long ty = Tenths(y);
    const long dy = ty - m_y;
    if (tx == m_x) {
        // Straight down or up: one v, and a run of them in one direction
        // (a constant curve, a bit size) as one longer v.
        if (m_command == 'v' && (dy >= 0) == (m_lastV >= 0)) {
            m_text.resize(m_vAt);
            m_lastV += dy;
        } else {
            m_text += 'v';
            m_command = 'v';
            m_lastV = dy;
        }
        m_vAt = m_text.size();
        Append(m_lastV);
    } else {
        if (m_command != 'l') {
            m_text += 'l';
            m_command = 'l';
        }
        Append(tx - m_x);
        Append(dy);
    }
    m_x = tx;
    m_y = ty;
}

void PathData::Close() {
    if (!m_penDown) return;
    m_text += 'Z';
    m_penDown = false;
    m_command = 'Z';
}

}  // namespace svg
