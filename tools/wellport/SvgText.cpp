// SVG elements as text.
#include "SvgText.h"

#include <cmath>
#include <cstdio>

namespace svg {

// Builds each SVG element as a string that ends in a line feed. Coordinates and sizes pass through
// Number and element content through Escape, while colours, anchors and extra attributes are
// inserted as given, so the caller must supply them ready for XML. Nothing here keeps state, so
// calls may come in any order.
std::string Number(double value) {
    if (!std::isfinite(value)) value = 0;
    char text[48];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// Works byte by byte: the bytes of a multi-byte UTF-8 character are all 0x80 or above and pass
// unchanged, because the control character test compares them as unsigned.
std::string Escape(const std::string& text) {
    std::string escaped;
    for (char c : text) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            case '\'': escaped += "&apos;"; break;
            default:
                // XML allows no control characters but tab, line feed and carriage return.
                if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n' || c == '\r') escaped += c;
        }
    }
    return escaped;
}

std::string Text(double x, double y, const std::string& text, const char* anchor, const std::string& extra) {
    return "<text x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" text-anchor=\"" + anchor + "\"" + extra + ">" +
           Escape(text) + "</text>\n";
}

std::string Line(double x1, double y1, double x2, double y2, const std::string& stroke, double width,
                 const std::string& extra) {
    return "<line x1=\"" + Number(x1) + "\" y1=\"" + Number(y1) + "\" x2=\"" + Number(x2) + "\" y2=\"" + Number(y2) +
           "\" stroke=\"" + stroke + "\" stroke-width=\"" + Number(width) + "\"" + extra + "/>\n";
}

std::string Rect(double x, double y, double width, double height, const std::string& extra) {
    return "<rect x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" width=\"" + Number(width) + "\" height=\"" +
           Number(height) + "\"" + extra + "/>\n";
}

std::string Frame(double x, double y, double width, double height) {
    return Rect(x, y, width, height, " fill=\"none\" stroke=\"#444\"");
}

// Adds up an estimated width in ems per character, then scales it by the font size: "GR 1" at size
// 10 gives 0.72 + 0.72 + 0.33 + 0.58 = 2.35 ems, so 23.5.
double TextWidth(const std::string& text, double fontSize) {
    double ems = 0;
    for (char character : text) {
        const auto c = static_cast<unsigned char>(character);
        // The lead byte alone, being above 0x80, counts 0.72 for the whole character.
        if ((c & 0xC0) == 0x80) continue;  // a continuation byte of a UTF-8 character
        if (c == ' ' || c == '.' || c == ',' || c == ':' || c == 'i' || c == 'l' || c == '|') {
            ems += 0.33;
        } else if ((c >= 'A' && c <= 'Z') || c == 'm' || c == 'w' || c >= 0x80) {
            ems += 0.72;
        } else {
            ems += 0.58;
        }
    }
    return ems * fontSize;
}

}  // namespace svg
