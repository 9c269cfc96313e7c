/*
 * Turns a study's figures into what the sizing window and command show: the columns and their
 * titles, each cell in the run's units, the CSV, the two answers, their sentences and the two
 * chart lines. One answer is the size of greatest net present value; the other is the first size
 * that reaches a share of the largest array's swim days. Money grouping and plurals follow the
 * language in force.
 */
#include "sizing_table.h"

#include <cmath>

#include "frontend_globals.h"
#include "frontend_strings.h"
#include "number_text.h"
#include "physical_constants.h"
#include "report_units.h"
#include "sizing_texts.h"
#include "window_texts.h"

namespace {

constexpr Colour kNetPresentValueColour = 0x008000;
constexpr Colour kSwimDaysColour = 0x0000ff;

// IP gives the foot and Fahrenheit names; any other unit system gives the metric ones.
std::string AreaUnit(UnitSystem units) {
    return LoadResString(units == UnitSystem::IP ? kStrUnitSquareFeet : kStrUnitSquareMetres);
}

std::string TemperatureUnit(UnitSystem units) {
    return LoadResString(units == UnitSystem::IP ? kStrUnitFahrenheit : kStrUnitCelsius);
}

// A stored payback equal to kNeverPaysBack means the array never pays for itself.
bool NeverPaysBack(const EconomicDialogData& economics) {
    return StoredSimplePayback(economics) == kNeverPaysBack;
}

// Whole dollars with the thousands grouped as the language writes them: "$1,240", "1 240 $".
std::string Money(double dollars) {
    // -1240.4 rounds to -1240; the digits 1240 take a separator at 1, giving "-$1,240" in English
    // and "-1 240 $" in French. Separators go in from the right, so each insert leaves the places
    // still to come unchanged: 1240000 gives 1,240,000.
    const double rounded = std::round(dollars);
    std::string digits = NumberText(std::fabs(rounded), {0});
    const char separator = g_nLanguage == Language::French ? ' ' : ',';
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), 1, separator);
    const std::string sign = rounded < 0 ? "-" : "";
    return g_nLanguage == Language::French ? sign + digits + " $" : sign + "$" + digits;
}

// `count` followed by its noun, `one` or `many` as the language takes it: English takes the
// singular for 1 only, French for every count below 2.
std::string Counted(double count, int one, int many) {
    // In English 1.5 and 0 take the plural; in French both take the singular, and 2 takes the
    // plural.
    const bool singular = g_nLanguage == Language::French ? std::fabs(count) < 2 : count == 1;
    return FormatResString(singular ? one : many, NumberText(count));
}

// The area of a size's array in `units`, to three significant digits.
std::string ShownAreaText(const SizeFigures& size, UnitSystem units) {
    return NumberText(ReportArea(size.collectorArea, units), {kShortest, 3});
}

// The answer of a study in which no size pays for itself within the system's life, naming the
// size of the smallest loss.
std::string NoSizePaysSentence(const SizeFigures& smallestLoss, UnitSystem units) {
    // value() throws for a size without economics; the caller passes the best size only when it
    // has some.
    const EconomicDialogData& e = smallestLoss.economics.value();
    return FormatResString(
        kStrNoSizePays, Counted(e.SystemLife, kStrOneYearOfLife, kStrYearsOfLife),
        CollectorCountText(smallestLoss.Collectors()), ShownAreaText(smallestLoss, units),
        AreaUnit(units), Money(e.NetPresentValue));
}

std::string CsvField(const std::string& text) {
    // Only a field with a comma, double quote or newline is quoted, with each quote doubled: a"b
    // becomes "a""b".
    if (text.find_first_of(",\"\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

}  // namespace

// This order is the table's and the CSV's; titles and cells are both drawn from this list, so they
// line up. The usable days without heat are dropped when referenceRun is false, leaving 13 columns
// instead of 14.
std::vector<SizingColumn> SizingColumns(bool referenceRun) {
    std::vector<SizingColumn> columns = {
        SizingColumn::Collectors,       SizingColumn::CollectorArea,
        SizingColumn::SwimDays,         SizingColumn::UsableDays,
        SizingColumn::UsableDaysNoHeat, SizingColumn::Collected,
        SizingColumn::Auxiliary,        SizingColumn::Electricity,
        SizingColumn::PoolTemperature,  SizingColumn::InitialCosts,
        SizingColumn::YearlyCosts,      SizingColumn::LifeCycleCost,
        SizingColumn::NetPresentValue,  SizingColumn::Payback};
    if (!referenceRun) std::erase(columns, SizingColumn::UsableDaysNoHeat);
    return columns;
}

std::string SizingColumnTitle(SizingColumn column, UnitSystem units) {
    switch (column) {
        case SizingColumn::Collectors:
            return LoadResString(kStrColumnCollectors);
        case SizingColumn::CollectorArea:
            return FormatResString(kStrColumnCollectorArea, AreaUnit(units));
        case SizingColumn::SwimDays:
            return LoadResString(kStrColumnSwimDays);
        case SizingColumn::UsableDays:
            return LoadResString(kStrColumnUsableDays);
        case SizingColumn::UsableDaysNoHeat:
            return LoadResString(kStrColumnUsableDaysNoHeat);
        case SizingColumn::Collected:
            return FormatResString(kStrColumnCollected, ReportEnergyUnit(units));
        case SizingColumn::Auxiliary:
            return FormatResString(kStrColumnAuxiliary, ReportEnergyUnit(units));
        case SizingColumn::Electricity:
            return LoadResString(kStrColumnElectricity);
        case SizingColumn::PoolTemperature:
            return FormatResString(kStrColumnPoolTemperature, TemperatureUnit(units));
        case SizingColumn::InitialCosts:
            return LoadResString(kStrColumnInitialCosts);
        case SizingColumn::YearlyCosts:
            return LoadResString(kStrColumnYearlyCosts);
        case SizingColumn::LifeCycleCost:
            return LoadResString(kStrColumnLifeCycleCost);
        case SizingColumn::NetPresentValue:
            return LoadResString(kStrColumnNetPresentValue);
        case SizingColumn::Payback:
            return LoadResString(kStrColumnPayback);
    }
    // Reached only for a value outside the enumeration.
    return {};
}

std::string SizingCell(SizingColumn column, const SizeFigures& size, UnitSystem units,
                       const std::string& missing) {
    // The season columns have a value for every size, the one without solar included.
    switch (column) {
        case SizingColumn::Collectors:
            return NumberText(size.Collectors());
        case SizingColumn::CollectorArea:
            return NumberText(ReportArea(size.collectorArea, units), {2});
        case SizingColumn::SwimDays:
            return NumberText(size.Season(&CResultsSet::m_SwimDays));
        case SizingColumn::UsableDays:
            return NumberText(size.Season(&CResultsSet::m_UsableDays));
        case SizingColumn::UsableDaysNoHeat:
            return NumberText(size.Season(&CResultsSet::m_UsableDaysNoHeat));
        case SizingColumn::Collected:
            return NumberText(ReportEnergy(size.Season(&CResultsSet::m_QColl), units), {2});
        case SizingColumn::Auxiliary:
            return NumberText(ReportEnergy(size.Season(&CResultsSet::m_QAux), units), {2});
        case SizingColumn::Electricity:
            // The season's electricity is in J; 7.2e9 J over 3.6e6 J per kWh shows 2000.0.
            return NumberText(size.Season(&CResultsSet::m_QElec) / kJoulesPerKilowattHour, {1});
        case SizingColumn::PoolTemperature:
            return NumberText(ReportTemperature(size.Season(&CResultsSet::m_TPool), units), {2});
        default:
            break;
    }
    // Economics exist only for sizes with collectors; the others show `missing`, which is "-" in
    // the window and empty in the CSV.
    if (!size.economics) return missing;
    const EconomicDialogData& e = *size.economics;
    switch (column) {
        case SizingColumn::InitialCosts:
            return NumberText(e.InitialCosts, {2});
        case SizingColumn::YearlyCosts:
            return NumberText(e.YearlyCosts, {2});
        case SizingColumn::LifeCycleCost:
            return NumberText(e.LifeCycleCost, {2});
        case SizingColumn::NetPresentValue:
            return NumberText(e.NetPresentValue, {2});
        case SizingColumn::Payback:
            return NeverPaysBack(e) ? LoadResString(kStrNotAvailable)
                                    : NumberText(e.SimplePayback, {1});
        default:
            // Season columns never reach here; they returned from the first switch.
            return missing;
    }
}

std::string SizingCsv(const std::vector<SizeFigures>& sizes, bool referenceRun, UnitSystem units) {
    const std::vector<SizingColumn> columns = SizingColumns(referenceRun);
    std::string csv;
    // The last column marks the run's own size: its row ends in "*" and every other row in an
    // empty field, so each line has one field more than the columns.
    for (SizingColumn column : columns) csv += CsvField(SizingColumnTitle(column, units)) + ",";
    csv += CsvField(LoadResString(kStrColumnThisRun)) + "\n";
    for (const SizeFigures& size : sizes) {
        for (SizingColumn column : columns)
            csv += CsvField(SizingCell(column, size, units, "")) + ",";
        csv += size.ownSize ? "*\n" : "\n";
    }
    return csv;
}

// sizes must not be empty: the swim-day threshold comes from its last, largest size.
SizingAnswers AnswersOf(const std::vector<SizeFigures>& sizes) {
    SizingAnswers answers;
    bool found = false;
    for (std::size_t n = 0; n < sizes.size(); ++n) {
        if (!sizes[n].economics) continue;
        // Strictly greater, so on a tie the smaller size stays best; sizes without economics are
        // passed over.
        if (!found || sizes[n].economics->NetPresentValue >
                          sizes[answers.bestValue].economics->NetPresentValue)
            answers.bestValue = n;
        found = true;
    }
    // The smallest size whose swim days reach the share of the largest array's; if none does, the
    // largest size itself.
    const double enough = kEnoughSwimDaysShare * sizes.back().Season(&CResultsSet::m_SwimDays);
    answers.enoughDays = sizes.size() - 1;
    for (std::size_t n = 0; n < sizes.size(); ++n)
        if (sizes[n].Season(&CResultsSet::m_SwimDays) >= enough) {
            answers.enoughDays = n;
            break;
        }
    return answers;
}

std::string SizeSentence(const SizeFigures& size, UnitSystem units) {
    const std::string days = NumberText(size.Season(&CResultsSet::m_SwimDays));
    // The size without solar has no economics, and its sentence gives only the swim days.
    if (!size.economics) return FormatResString(kStrNoSolarSentence, days);
    const EconomicDialogData& e = *size.economics;
    const std::string payback =
        NeverPaysBack(e) ? LoadResString(kStrNoPayback)
                         : FormatResString(kStrPaybackYears, NumberText(e.SimplePayback, {1}));
    return FormatResString(kStrSizeSentence, CollectorCountText(size.Collectors()),
                           ShownAreaText(size, units), AreaUnit(units), days,
                           Money(e.NetPresentValue), payback);
}

std::string CollectorCountText(double collectors) {
    return Counted(collectors, kStrOneCollector, kStrCollectorCount);
}

std::string AnswersText(const std::vector<SizeFigures>& sizes, UnitSystem units) {
    const SizingAnswers answers = AnswersOf(sizes);
    const SizeFigures& best = sizes[answers.bestValue];
    // Even the best size loses money: none pays for itself within the system's life.
    const std::string value =
        best.economics && best.economics->NetPresentValue < 0
            ? NoSizePaysSentence(best, units)
            : LoadResString(kStrBestValueLabel) + " " + SizeSentence(best, units);
    // Two lines, each ending in a newline; the sizing window drops the last one.
    return value + "\n" + LoadResString(kStrEnoughDaysLabel) + " " +
           SizeSentence(sizes[answers.enoughDays], units) + "\n";
}

std::string StudyAnswersText(const SizingStudy& study) {
    const InputFormData& run = study.Run();
    // A first line tells when a new run's economic inputs stood in for the run's own.
    const std::string note =
        study.UsesNewRunEconomics()
            ? FormatResString(kStrStudyWithNewRunEconomics, run.runNumber) + "\n"
            : "";
    return note + AnswersText(study.Sizes(), run.units);
}

SizingChartLine NetPresentValueLine(const std::vector<SizeFigures>& sizes, UnitSystem units) {
    SizingChartLine line;
    line.areaTitle = FormatResString(kStrChartCollectorArea, AreaUnit(units));
    line.valueTitle = LoadResString(kStrChartNetPresentValue);
    line.colour = kNetPresentValueColour;
    for (const SizeFigures& size : sizes) {
        // The size without solar has no net present value and is left off this chart; the
        // swim-days line keeps it, at area 0.
        if (!size.economics) continue;
        line.areas.push_back(ReportArea(size.collectorArea, units));
        line.values.push_back(size.economics->NetPresentValue);
    }
    return line;
}

SizingChartLine SwimDaysLine(const std::vector<SizeFigures>& sizes, UnitSystem units) {
    SizingChartLine line;
    line.areaTitle = FormatResString(kStrChartCollectorArea, AreaUnit(units));
    line.valueTitle = LoadResString(kStrChartSwimDays);
    line.colour = kSwimDaysColour;
    for (const SizeFigures& size : sizes) {
        line.areas.push_back(ReportArea(size.collectorArea, units));
        line.values.push_back(size.Season(&CResultsSet::m_SwimDays));
    }
    return line;
}
