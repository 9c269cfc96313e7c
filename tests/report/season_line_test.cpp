// The points of the temperature charts in the season's order, and their month labels.
#include "season_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace {

// Every day of November to March, as the daily rows give them: month + (day - 1) / days.
TEST(SeasonLine, ASeasonOverTheNewYearRunsOnFromDecember) {
    SeasonLine winter(732);
    const std::pair<int, int> months[] = {{11, 30}, {12, 31}, {1, 31}, {2, 28}, {3, 31}};
    for (const auto& [month, days] : months)
        for (int day = 1; day <= days; ++day)
            ASSERT_TRUE(winter.Add(month + (day - 1.0) / days, 20));
    const std::vector<double>& x = winter.Xs();
    ASSERT_EQ(x.size(), 151u);
    EXPECT_TRUE(std::is_sorted(x.begin(), x.end()));
    EXPECT_EQ(x[30 + 31], 13);                   // 1 January, after 31 December
    EXPECT_DOUBLE_EQ(x.back(), 15 + 30.0 / 31);  // 31 March
    EXPECT_TRUE(winter.OverNewYear());
    // Its axis from 11 to 16 reads as the months of the season in order; a whole year from
    // mid-May ends in May again.
    EXPECT_EQ(SeasonMonthLabels(11, 16),
              (std::vector<std::string>{"11", "12", "1", "2", "3", "4"}));
    EXPECT_EQ(SeasonMonthLabels(5, 17).back(), "5");
}

TEST(SeasonLine, AFullLineTakesNoMorePoints) {
    SeasonLine line(2);
    EXPECT_TRUE(line.Add(12, 20));
    EXPECT_FALSE(line.OverNewYear());
    EXPECT_TRUE(line.Add(1, 21));
    EXPECT_FALSE(line.Add(2, 22));
    EXPECT_EQ(line.Xs(), (std::vector<double>{12, 13}));
}

}  // namespace
