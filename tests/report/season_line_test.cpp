// The points of the temperature charts in the season's order, and their month labels.
#include "season_line.h"

#include <gtest/gtest.h>

namespace {

// A month before the previous point's is one of the next year: December runs on into 13.
TEST(SeasonLine, ASeasonOverTheNewYearRunsOnFromDecemberUntilTheLineIsFull) {
    SeasonLine line(3);
    EXPECT_TRUE(line.Add(12.5, 20));
    EXPECT_FALSE(line.OverNewYear());
    EXPECT_TRUE(line.Add(1, 21));
    EXPECT_TRUE(line.Add(1.5, 22));
    EXPECT_FALSE(line.Add(2, 23));
    EXPECT_EQ(line.Xs(), (std::vector<double>{12.5, 13, 13.5}));
    EXPECT_TRUE(line.OverNewYear());
    // An axis from 11 to 16 reads as the months of the season in order; a whole year from
    // mid-May ends in May again.
    EXPECT_EQ(SeasonMonthLabels(11, 16),
              (std::vector<std::string>{"11", "12", "1", "2", "3", "4"}));
    EXPECT_EQ(SeasonMonthLabels(5, 17).back(), "5");
}

}  // namespace
