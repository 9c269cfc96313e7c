// The one reader of numbers in text, shared by the input boxes of both programs, the batch input
// and the files read.
#include "number_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string_view>

// One sign at most, "+" as the C formatted input takes it; blanks around the number only.
TEST(NumberText, EveryReaderTakesOneSignAndBlanksAroundTheWholeNumberOnly) {
    for (std::string_view text : {"+-5", "-+5", "++5", "+", "- 5", "5 5", "5x", "", " \t"}) {
        EXPECT_FALSE(NumberFromText(text) || FiniteNumberFromText(text) || IntegerFromText(text))
            << text;
    }
    EXPECT_EQ(FiniteNumberFromText("\f\t+5.5\r\n"), 5.5);
    EXPECT_EQ(IntegerFromText(" \t+5\r\n"), 5);
    EXPECT_EQ(IntegerFromText("-2147483648"), INT_MIN);
    EXPECT_FALSE(IntegerFromText("2147483648"));
    EXPECT_FALSE(IntegerFromText("5.0"));
    // Only the finite reader refuses what is not a finite number.
    EXPECT_TRUE(std::isinf(*NumberFromText("-inf")));
    for (std::string_view text : {"-inf", "nan", "1e400"})
        EXPECT_FALSE(FiniteNumberFromText(text)) << text;
}
