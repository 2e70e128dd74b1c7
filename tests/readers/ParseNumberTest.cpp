#include "readers/ParseNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

TEST(ParseNumber, ExampleTable) {
    const struct {
        const char* text;
        int result;
        double value;
    } cases[] = {
        {"42", 1, 42},
        {"-0.5", 1, -0.5},
        {"+.25", 1, 0.25},
        {"5.", 1, 5},
        {"-", 1, 0},
        {"+", 1, 0},
        {".", 1, 0},
        {"", 0, -999.25},
        {"  \t ", 0, -999.25},
        {"1.2.3", 0, -999.25},
        {"1e5", 0, -999.25},
        {"12 ", 0, -999.25},
        {"12345678901", 1, 12345678901.0},
        {"123456789.5", 1, 123456789},
        {"3.14159265358979", 1, 3.14159265},
        {"0.0000000001", 1, 1e-10},
        {" \t-999.25", 1, -999.25},
        {"1,5", 0, -999.25},
        {"-12345678901", 1, -12345678901.0},
        // Excess digits before the point: the rest must still be digits.
        {"12345678901.25", 1, 12345678901.25},
        {"12345678901.2x", 0, -999.25},
        {"12345678901.2.3", 0, -999.25},
        {"0000000000000042", 1, 42},
    };
    for (const auto& c : cases) {
        double value = 0;
        EXPECT_EQ(ParseNumber(&value, c.text), c.result) << '"' << c.text << '"';
        EXPECT_DOUBLE_EQ(value, c.value) << '"' << c.text << '"';
    }
}

TEST(ParseNumber, HugeDigitStringsStayWellDefined) {
    double value = 0;
    EXPECT_EQ(ParseNumber(&value, std::string(400, '9').c_str()), 1);
    EXPECT_TRUE(std::isinf(value));
    EXPECT_EQ(ParseNumber(&value, ("0." + std::string(400, '0') + "1").c_str()), 1);
    EXPECT_EQ(value, 0.0);
}
