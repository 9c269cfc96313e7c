// The points of a line over a season, in the season's order.
#include "season_line.h"

namespace {

constexpr int kMonthsInYear = 12;

}  // namespace

bool SeasonLine::Add(double month, double y) {
    if (xs_.size() >= capacity_) return false;
    // A month below the last x starts the next year: points 11.5 and 12.9, then 1.2, give the x
    // value 13.2.
    if (!xs_.empty() && month + yearStart_ < xs_.back()) yearStart_ += kMonthsInYear;
    const double x = month + yearStart_;
    xs_.push_back(x);
    ys_.push_back(y);
    xRange_.Add(x);
    yRange_.Add(y);
    return true;
}

std::vector<std::string> SeasonMonthLabels(int lower, int upper) {
    std::vector<std::string> labels;
    for (int month = lower; month <= upper; ++month)
        labels.push_back(
            std::to_string(((month - 1) % kMonthsInYear + kMonthsInYear) % kMonthsInYear + 1));
    return labels;
}
