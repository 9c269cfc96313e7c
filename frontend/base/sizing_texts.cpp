/*
 * Holds the built-in English texts of the sizing study under their SizingText ids, and hands them
 * out as a span over one constant table. The texts cover the study's window, its table columns and
 * chart axes, the sentences that give its two answers, and the usage and errors of the
 * tidewarm-sizing command.
 */
#include "sizing_texts.h"

#include <iterator>

namespace {

// Each entry pairs an id with its text. The %s and %d markers are filled in order by the
// formatting call, and a numeric value reaches a %s already turned into text. Two texts are joined
// from adjacent literals into single entries: the usage text, with \n line ends, and the CSV
// filter, whose "|" separates a label from its pattern. Two ids share the same English text:
// kStrOneYearOfLife and kStrYearsOfLife. The same holds for kStrColumnCollectorArea and
// kStrChartCollectorArea.
constexpr StringEntry kEnglish[] = {
    {kStrButtonSizing, "Sizing..."},
    {kStrSizingTitle, "Tidewarm Sizing Study"},
    {kStrColumnCollectors, "Collectors"},
    {kStrColumnCollectorArea, "Collector area (%s)"},
    {kStrColumnSwimDays, "Swimmable days"},
    {kStrColumnUsableDays, "Usable days"},
    {kStrColumnUsableDaysNoHeat, "Usable days without heating"},
    {kStrColumnCollected, "Energy collected (%s)"},
    {kStrColumnAuxiliary, "Auxiliary heating (%s)"},
    {kStrColumnElectricity, "Electricity (kWh)"},
    {kStrColumnPoolTemperature, "Mean pool temperature (%s)"},
    {kStrColumnInitialCosts, "Initial costs ($)"},
    {kStrColumnYearlyCosts, "Yearly costs ($)"},
    {kStrColumnLifeCycleCost, "Life-cycle cost ($)"},
    {kStrColumnNetPresentValue, "Net present value ($)"},
    {kStrColumnPayback, "Simple payback (years)"},
    {kStrColumnThisRun, "This run"},
    {kStrBestValueLabel, "Highest net present value:"},
    {kStrEnoughDaysLabel, "Smallest array with 95 % of the largest array's swimmable days:"},
    {kStrSizeSentence, "%s (%s %s): %s swimmable days, net present value %s, %s."},
    {kStrNoSolarSentence, "no collectors, %s swimmable days."},
    {kStrPaybackYears, "payback %s years"},
    {kStrNoPayback, "no payback"},
    {kStrOneCollector, "%s collector"},
    {kStrCollectorCount, "%s collectors"},
    {kStrNoSizePays,
     "No size pays for itself within the %s system life; the smallest loss is %s (%s %s): net "
     "present value %s."},
    {kStrOneYearOfLife, "%s-year"},
    {kStrNoCollectorToSize,
     "The run has no collector. Choose a collector to study the size of the array."},
    {kStrSimulatingSize, "Simulating %s (%d of %d)..."},
    {kStrButtonUseSize, "Use this size"},
    {kStrButtonSaveCsv, "Save as CSV..."},
    {kStrCsvFilter, "CSV files (*.csv)|*.csv|All files (*)|*"},
    {kStrSizingCancelled, "The study was cancelled."},
    {kStrChartCollectorArea, "Collector area (%s)"},
    {kStrChartNetPresentValue, "Net present value ($)"},
    {kStrChartSwimDays, "Swimmable days"},
    {kStrSizingUsage,
     "Usage: tidewarm-sizing RUN_ID\n"
     "Simulates the run RUN_ID of the data folder's database without solar and with 1, 2, ...\n"
     "collectors per bank, up to an array of 1.5 times the pool area, and prints one CSV line\n"
     "per size on standard output (the run's own size marked), the two answers on standard\n"
     "error. Nothing is stored."},
    {kStrNotARunNumber, "'%s' is not a run number."},
    {kStrNoDatabase, "The database %s cannot be found."},
    {kStrNoSolarSize, "none"},
    {kStrYearsOfLife, "%s-year"},
    {kStrStudyWithNewRunEconomics,
     "Run %d has no economic data of its own: the study uses the economic inputs of a new run."},
};

}  // namespace

// The array converts to a span of all its entries; it lives in static storage, so the span stays
// valid for the whole run of the program.
std::span<const StringEntry> SizingEnglishStrings() {
    return kEnglish;
}
