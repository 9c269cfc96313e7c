// The points of the temperature charts in the season's order, and their month labels.
#include "season_line.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Every day of the months from `first` on, as the daily rows give them: month + (day - 1) / days.
SeasonLine DailyLine(int first, int count) {
    SeasonLine line(732);
    for (int k = 0; k < count; ++k) {
        const int month = (first - 1 + k) % 12 + 1;
        for (int day = 1; day <= kDays[month - 1]; ++day)
            EXPECT_TRUE(line.Add(month + (day - 1.0) / kDays[month - 1], 20 + k));
    }
    return line;
}

TEST(SeasonLine, ASeasonOverTheNewYearRunsOnFromDecember) {
    const SeasonLine winter = DailyLine(11, 5);
    const std::vector<double>& x = winter.Xs();
    ASSERT_EQ(x.size(), 30u + 31 + 31 + 28 + 31);
    EXPECT_TRUE(std::is_sorted(x.begin(), x.end()));
    EXPECT_TRUE(std::adjacent_find(x.begin(), x.end()) == x.end());
    EXPECT_EQ(x.front(), 11);                    // 1 November
    EXPECT_EQ(x[30 + 31], 13);                   // 1 January, after 31 December
    EXPECT_DOUBLE_EQ(x.back(), 15 + 30.0 / 31);  // 31 March
    EXPECT_EQ(winter.Ys().back(), 24);
    EXPECT_TRUE(winter.OverNewYear());
    EXPECT_FALSE(DailyLine(5, 5).OverNewYear());
    // Its axis from 11 to 16 reads as the months of the season in order.
    EXPECT_EQ(SeasonMonthLabels(11, 16),
              (std::vector<std::string>{"11", "12", "1", "2", "3", "4"}));

    // The monthly chart: one point a month, on 11 to 15.
    SeasonLine months(25);
    for (const int month : {11, 12, 1, 2, 3}) ASSERT_TRUE(months.Add(month, 25));
    EXPECT_EQ(months.Xs(), (std::vector<double>{11, 12, 13, 14, 15}));
    // A whole year from mid-May ends in May again, at 17.
    EXPECT_EQ(SeasonMonthLabels(5, 17).back(), "5");
}

TEST(SeasonLine, AFullLineTakesNoMorePoints) {
    SeasonLine line(2);
    EXPECT_TRUE(line.Add(12, 20));
    EXPECT_TRUE(line.Add(1, 21));
    EXPECT_FALSE(line.Add(2, 22));
    EXPECT_EQ(line.Xs(), (std::vector<double>{12, 13}));
    EXPECT_EQ(line.Ys().size(), 2u);
}

}  // namespace
