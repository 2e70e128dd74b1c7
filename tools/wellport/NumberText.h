// The shortest texts of numbers, which read back as the very same number.
#pragma once

#include <string>

std::string ShortestText(float value);
std::string ShortestText(double value);
// The same texts appended to text.
void AppendShortestText(std::string& text, float value);
void AppendShortestText(std::string& text, double value);

// The double to carry a float in JSON: the one nearest to the float's
// shortest text, so that JSON shows that text and it reads back as the float.
double FloatAsJsonNumber(float value);
