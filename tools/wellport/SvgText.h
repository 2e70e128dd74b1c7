// SvgText: the few SVG elements of the tool's log display, as text. Every
// number is written with one decimal and every text is escaped for XML.
#pragma once

#include <string>

namespace svg {

// value with one decimal, never "nan" or "inf" (such a value becomes 0).
std::string Number(double value);
// text with XML's five special characters escaped and the control
// characters that XML forbids dropped.
std::string Escape(const std::string& text);

// extra is further attributes, each preceded by a blank.
std::string Text(double x, double y, const std::string& text, const char* anchor, const std::string& extra = "");
std::string Line(double x1, double y1, double x2, double y2, const std::string& stroke, double width = 1,
                 const std::string& extra = "");
std::string Rect(double x, double y, double width, double height, const std::string& extra);
// An unfilled rectangle with the display's frame colour.
std::string Frame(double x, double y, double width, double height);

// The width of text in the display's sans-serif font of that size, estimated
// generously so that text measured with it fits.
double TextWidth(const std::string& text, double fontSize);

}  // namespace svg
