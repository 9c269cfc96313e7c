// The points of a line drawn over a season against the month, in the season's order: a season
// that runs over the new year goes on past month 12 (its January at 13), so that its months
// follow each other from left to right as the bars of the run's other charts do.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "chart_layers.h"

class SeasonLine {
  public:
    explicit SeasonLine(std::size_t capacity) : capacity_(capacity) {}

    // Adds the point of `month` (the month number, with the part of the month gone by) in the
    // season's order, after the points of the season's earlier days; a month before the
    // previous point's is one of the next year. False, with nothing added, when the line is
    // full.
    bool Add(double month, double y);

    const std::vector<double>& Xs() const { return xs_; }
    const std::vector<double>& Ys() const { return ys_; }
    const LayerRange& XRange() const { return xRange_; }
    const LayerRange& YRange() const { return yRange_; }
    // True when the season ran over the new year.
    bool OverNewYear() const { return yearStart_ > 0; }

  private:
    std::size_t capacity_;
    double yearStart_ = 0;  // added to the months of the year the points are in
    std::vector<double> xs_;
    std::vector<double> ys_;
    LayerRange xRange_;
    LayerRange yRange_;
};

// The labels of the whole months from `lower` to `upper` of a line in the season's order: each
// month's number, 1 to 12, so that 13 reads as 1 (January).
std::vector<std::string> SeasonMonthLabels(int lower, int upper);
