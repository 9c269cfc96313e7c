// The run charts: the points of each chart collected from the rows, then drawn and written.
#include "run_charts.h"

#include <cmath>
#include <string>

#include "chart_texts.h"
#include "data_folder_files.h"
#include "season_line.h"
#include "user_interface.h"
#include "xy_chart.h"

namespace {

namespace fs = std::filesystem;

// Size and plot area of a chart, pixels.
struct ChartFrame {
    std::string_view file;
    int width, height;
    int plotX, plotY, plotWidth, plotHeight;
    // Most points a chart takes; the daily line's SeasonLine and the bar charts' month count are
    // both checked against it.
    std::size_t capacity;  // most points
};

// Each frame holds the file name, the image width and height, then the plot area's left, top,
// width and height in pixels, then the point capacity.
constexpr ChartFrame kDailyFrame{kDailyTemperatureChartFile, 450, 250, 40, 10, 400, 200, 732};
constexpr ChartFrame kMonthlyFrame{kMonthlyTemperatureChartFile, 280, 250, 40, 10, 230, 200, 25};
constexpr ChartFrame kSwimmableFrame{kSwimmableDaysChartFile, 280, 250, 40, 10, 230, 200, 25};
constexpr ChartFrame kEnergiesFrame{kEnergiesChartFile, 600, 375, 40, 50, 525, 250, 25};

constexpr Colour kTemperatureColour = 0x00ff00;
constexpr Colour kBlue = 0x0000ff;
constexpr Colour kRed = 0xff0000;
constexpr Colour kYellow = 0xffff00;
constexpr int kTemperatureLineWidth = 3;
constexpr int kMonthSymbolSize = 6;
// The one-decimal label format that the monthly line's point labels and the energy bars' totals
// share.
constexpr std::string_view kOneDecimal = "{value|1}";
constexpr int kLegendX = 300;
constexpr int kLegendY = 10;
constexpr double kLegendFontSize = 10;

std::string TemperatureUnit(UnitSystem units) {
    return units == UnitSystem::IP ? "°F" : "°C";
}

// Fills `values` into the chart text in the run's language and shows it through the sink in force,
// as an error, since that is ShowMessage's default kind.
void Report(const RunChartData& run, ChartText text,
            std::initializer_list<std::string_view> values = {}) {
    ShowMessage(FillText(ChartTextIn(text, run.language), values));
}

// A chart of `frame` with the plot area and clipping every run chart has.
XYChart FramedChart(const ChartFrame& frame) {
    XYChart chart(frame.width, frame.height, kBackgroundColour, kTransparent);
    chart.SetPlotArea(frame.plotX, frame.plotY, frame.plotWidth, frame.plotHeight, kPlotBackground,
                      kDefaultColour, kGridColour, kGridColour);
    chart.SetClipping(true);
    return chart;
}

void SetAxisTitles(XYChart& chart, const RunChartData& run, ChartText yTitle,
                   std::string_view unit = {}) {
    // Every run chart's x axis is titled with the month number; the y title gets `unit` filled in,
    // which stays empty for the day counts.
    chart.XAxis().SetTitle(std::string(ChartTextIn(ChartText::MonthNumber, run.language)));
    chart.YAxis().SetTitle(FillText(ChartTextIn(yTitle, run.language), {unit}));
}

bool Write(const XYChart& chart, const ChartFrame& frame, const RunChartData& run,
           const fs::path& dataFolder) {
    const fs::path path = dataFolder / frame.file;
    // MakeChart returns an empty string on success and the reason otherwise; on failure, the path
    // and the reason go into the message, and false stops MakeRunCharts.
    const std::string failure = chart.MakeChart(path);
    if (failure.empty()) return true;
    Report(run, ChartText::CannotWriteChart, {path.string(), failure});
    return false;
}

// Rows whose month is 0 are skipped; the others keep their order in run.months, which is the order
// the bars and the monthly line follow.
std::vector<const MonthlyChartRow*> SeasonMonths(const RunChartData& run) {
    std::vector<const MonthlyChartRow*> months;
    for (const MonthlyChartRow& row : run.months) {
        if (row.month != 0) months.push_back(&row);
    }
    return months;
}

// The x labels of the bar charts: each month's number.
std::vector<std::string> MonthLabels(const std::vector<const MonthlyChartRow*>& months) {
    std::vector<std::string> labels;
    for (const MonthlyChartRow* row : months) labels.push_back(std::to_string(row->month));
    return labels;
}

// Collects the month rows of a bar chart; false after its message when there are none or too
// many.
bool BarChartMonths(const RunChartData& run, const ChartFrame& frame,
                    std::vector<const MonthlyChartRow*>& months) {
    // Both limits are checked before any chart is built, so a failing chart shows exactly one
    // message and writes no file.
    months = SeasonMonths(run);
    if (months.empty()) {
        Report(run, ChartText::ResultsNotFound);
        return false;
    }
    if (months.size() > frame.capacity) {
        Report(run, ChartText::TooManyPoints);
        return false;
    }
    return true;
}

// Ends of a range to the whole numbers around it; 0 to 0 for an empty range.
std::pair<double, double> WholeBounds(const LayerRange& range) {
    // For example, a range of 6.3 to 9.8 becomes 6 to 10, so the axis ends on whole numbers.
    if (range.IsEmpty()) return {0, 0};
    return {std::floor(range.low), std::ceil(range.high)};
}

// The x axis of a temperature line from `lower` to `upper` (whole months), a tick on each month
// labelled with its number; a season over the new year counts on from 1 after 12.
void SetMonthScale(Axis& axis, const SeasonLine& line, double lower, double upper) {
    // Over the new year the x values run past 12, for example 10 to 14. The label overload then
    // gives a step of (14 − 10) / 4 = 1 and five ticks, so the labels 10, 11, 12, 1, 2 replace the
    // values. Otherwise, plain ticks every month already read as month numbers.
    if (line.OverNewYear())
        axis.SetLinearScale(lower, upper,
                            SeasonMonthLabels(static_cast<int>(lower), static_cast<int>(upper)));
    else
        axis.SetLinearScale(lower, upper, 1);
}

}  // namespace

bool MakeDailyTemperatureChart(const RunChartData& run, const fs::path& dataFolder) {
    // The run id is named in the message, because no daily rows means nothing can be drawn for
    // that run.
    if (run.daily.empty()) {
        Report(run, ChartText::DailyTemperaturesNotFound, {std::to_string(run.runId)});
        return false;
    }
    SeasonLine line(kDailyFrame.capacity);
    for (const DailyChartRow& row : run.daily) {
        // Add fails only when the capacity is reached; fracMonth moves on by 12 once the season
        // passes the new year.
        if (!line.Add(row.fracMonth, ReportTemperature(row.tPool, run.units))) {
            Report(run, ChartText::TooManyPoints);
            return false;
        }
    }
    XYChart chart = FramedChart(kDailyFrame);
    LineLayer& layer = chart.AddLineLayer(line.Ys(), kTemperatureColour, "TPool");
    layer.SetXData(line.Xs());
    layer.SetLineWidth(kTemperatureLineWidth);
    // The daily x range is widened to whole months before the scale is set; the monthly chart
    // below uses the line's own range as it stands.
    const auto [xLow, xHigh] = WholeBounds(line.XRange());
    SetMonthScale(chart.XAxis(), line, xLow, xHigh);
    const auto [yLow, yHigh] = WholeBounds(line.YRange());
    // Ticks every 5 units from the whole values around the temperatures; if that makes more than
    // 100 steps, LinearScale picks a rounder step.
    chart.YAxis().SetLinearScale(yLow, yHigh, 5);
    SetAxisTitles(chart, run, ChartText::DailyTemperatureTitle, TemperatureUnit(run.units));
    return Write(chart, kDailyFrame, run, dataFolder);
}

bool MakeMonthlyTemperatureChart(const RunChartData& run, const fs::path& dataFolder) {
    const std::vector<const MonthlyChartRow*> months = SeasonMonths(run);
    if (months.empty()) {
        Report(run, ChartText::ResultsNotFound);
        return false;
    }
    SeasonLine line(kMonthlyFrame.capacity);
    for (const MonthlyChartRow* row : months) {
        if (!line.Add(row->month, ReportTemperature(row->tPool, run.units))) {
            Report(run, ChartText::TooManyPoints);
            return false;
        }
    }
    XYChart chart = FramedChart(kMonthlyFrame);
    LineLayer& layer = chart.AddLineLayer(line.Ys(), kTemperatureColour, "TPool");
    layer.SetXData(line.Xs());
    // Data set 0 is the only one the line layer holds, so the circle marks each month's point.
    layer.GetDataSet(0)->SetDataSymbol(Symbol::Circle, kMonthSymbolSize);
    layer.SetLineWidth(kTemperatureLineWidth);
    layer.SetDataLabelFormat(std::string(kOneDecimal));
    SetMonthScale(chart.XAxis(), line, line.XRange().low, line.XRange().high);
    SetAxisTitles(chart, run, ChartText::MonthlyTemperatureTitle, TemperatureUnit(run.units));
    return Write(chart, kMonthlyFrame, run, dataFolder);
}

bool MakeSwimmableDaysChart(const RunChartData& run, const fs::path& dataFolder) {
    std::vector<const MonthlyChartRow*> months;
    if (!BarChartMonths(run, kSwimmableFrame, months)) return false;
    std::vector<double> swimDays, usableDays, usableDaysNoHeat;
    for (const MonthlyChartRow* row : months) {
        swimDays.push_back(row->swimDays);
        usableDays.push_back(row->usableDays);
        // Without a double run, every month still gets an entry in the third series, kNoValue, so
        // all three series have one value per month.
        usableDaysNoHeat.push_back(run.doubleRun ? row->usableDaysNoHeat : kNoValue);
    }
    XYChart chart = FramedChart(kSwimmableFrame);
    BarLayer& layer = chart.AddBarLayer();
    layer.AddDataSet(swimDays, kBlue, "");
    layer.AddDataSet(usableDays, kRed, "");
    layer.AddDataSet(usableDaysNoHeat, kYellow, "");
    layer.SetAggregateLabelStyle(kDefaultFontSize, kTextColour);
    // Category labels make the x axis one slot per month; Axis::Scale checks labels before any
    // linear or nice scale.
    chart.XAxis().SetLabels(MonthLabels(months));
    SetAxisTitles(chart, run, ChartText::NumberOfDays);
    return Write(chart, kSwimmableFrame, run, dataFolder);
}

bool MakeEnergiesChart(const RunChartData& run, const fs::path& dataFolder) {
    std::vector<const MonthlyChartRow*> months;
    if (!BarChartMonths(run, kEnergiesFrame, months)) return false;
    std::vector<double> solar, passive, auxiliary;
    for (const MonthlyChartRow* row : months) {
        solar.push_back(ReportEnergy(row->qAct, run.units));
        passive.push_back(ReportEnergy(row->qPass, run.units));
        auxiliary.push_back(ReportEnergy(row->qAux, run.units));
    }
    XYChart chart = FramedChart(kEnergiesFrame);
    // A legend only here, since these data sets are named and the swimmable days chart's are not.
    chart.AddLegend(kLegendX, kLegendY, kLegendFontSize).SetAlignment(Alignment::TopCentre);
    BarLayer& layer = chart.AddBarLayer();
    layer.AddDataSet(solar, kBlue, "QAct");
    layer.AddDataSet(passive, kRed, "QPass");
    layer.AddDataSet(auxiliary, kYellow, "QAux");
    layer.SetAggregateLabelStyle(kDefaultFontSize, kTextColour);
    layer.SetAggregateLabelFormat(std::string(kOneDecimal));
    chart.XAxis().SetLabels(MonthLabels(months));
    SetAxisTitles(chart, run, ChartText::EnergyTitle, ReportEnergyUnit(run.units));
    return Write(chart, kEnergiesFrame, run, dataFolder);
}

bool MakeRunCharts(const RunChartData& run, const fs::path& dataFolder) {
    // && stops at the first chart that fails; its message has already been shown, and the charts
    // after it are not made.
    return MakeDailyTemperatureChart(run, dataFolder) &&
           MakeMonthlyTemperatureChart(run, dataFolder) &&
           MakeSwimmableDaysChart(run, dataFolder) && MakeEnergiesChart(run, dataFolder);
}
