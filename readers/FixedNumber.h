// Appends a number in fixed-point notation with 4 decimals, right-aligned in
// at least width characters (0: no minimum), exactly as printf's "%*.4f".
// Every number the writers produce goes through here.
#pragma once

#include <algorithm>
#include <cstdio>
#include <string>

inline void AppendFixed(std::string& text, double value, int width) {
    // Room for any double in this form: 309 integer digits, sign, point and decimals.
    char buffer[512];
    const int length = std::snprintf(buffer, sizeof buffer, "%*.4f", width, value);
    if (length > 0) text.append(buffer, std::min(static_cast<std::size_t>(length), sizeof buffer - 1));
}
