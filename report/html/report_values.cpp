/*
 * Turns a project's records into the texts that fill a report page's placeholders, each stored in
 * `words` under a "Table.Field" key. Each Add function reads one record set, or only the style in
 * the case of units, and assigns its own keys. No two functions share a key, so the order of calls
 * does not matter. Names and free text the user typed are HTML-escaped. Numbers go through
 * printf-style formats and are converted to IP units when the style asks. The Units keys use the
 * same IsIP test, so a value and its unit label agree.
 */
#include "report_values.h"

#include <array>
#include <string>

#include "display_units.h"
#include "economics.h"
#include "html_text.h"
#include "report_names.h"

namespace {

// Money is left-aligned in at least 8 characters with two decimals, so 12.5 gives "12.50   ". Area
// is right-aligned in 8 with one decimal, and temperature in 5 with one decimal. A wider value is
// padded to nothing but never cut.
constexpr const char* kMoney = "%-8.2lf";
constexpr const char* kArea = "%8.1lf";
constexpr const char* kTemperature = "%5.1lf";

bool IsIP(const ReportStyle& style) {
    return style.units == UnitSystem::IP;
}

std::string Temperature(double celsius, const ReportStyle& style) {
    return FormatDouble(kTemperature, ReportTemperature(celsius, style.units));
}

std::string Area(double squareMetres, const ReportStyle& style) {
    return FormatDouble(kArea, ReportArea(squareMetres, style.units));
}

// An economic result: "not computed" while it still holds the mark of a result never computed.
std::string Result(double value, const ReportStyle& style) {
    if (value == kEconomicsNotComputed) return std::string(NotComputedText(style.language));
    return FormatDouble(kMoney, value);
}

// The simple payback, or the economics dialog's word for a payback that never comes (stored as
// kNeverPaysBack).
std::string Payback(double years, const ReportStyle& style) {
    // A payback that is not kNeverPaysBack still goes through Result, so the not-computed mark
    // reads "not computed" rather than a number.
    if (years == kNeverPaysBack) return std::string(NotAvailableText(style.language));
    return Result(years, style);
}

// Pairs a placeholder key with a pointer to the CEconomicsSet field it shows. AddEconomicsValues
// reads each field as economics.*member, so adding a column takes one table entry.
struct EconomicsColumn {
    std::string_view word;
    double CEconomicsSet::*member;
};

// The economics the user entered.
constexpr std::array kEconomicsInputs{
    EconomicsColumn{"Economics.CollUnitCost", &CEconomicsSet::m_CollUnitCost},
    EconomicsColumn{"Economics.HardwareCost", &CEconomicsSet::m_HardwareCost},
    EconomicsColumn{"Economics.InstallationCost", &CEconomicsSet::m_InstallationCost},
    EconomicsColumn{"Economics.MaintenanceCost", &CEconomicsSet::m_MaintenanceCost},
    EconomicsColumn{"Economics.ElectricityUnitCost", &CEconomicsSet::m_ElectricityUnitCost},
    EconomicsColumn{"Economics.DownPayment", &CEconomicsSet::m_DownPayment},
    EconomicsColumn{"Economics.InterestRate", &CEconomicsSet::m_InterestRate},
    EconomicsColumn{"Economics.ResaleValue", &CEconomicsSet::m_ResaleValue},
    EconomicsColumn{"Economics.DiscountRate", &CEconomicsSet::m_DiscountRate},
    EconomicsColumn{"Economics.InflationRate", &CEconomicsSet::m_InflationRate},
    EconomicsColumn{"Economics.FuelInflationRate", &CEconomicsSet::m_FuelInflationRate},
};

// The economics computed from the inputs and the run's results.
constexpr std::array kEconomicsResults{
    EconomicsColumn{"Economics.CollTotalCost", &CEconomicsSet::m_CollTotalCost},
    EconomicsColumn{"Economics.InitialCosts", &CEconomicsSet::m_InitialCosts},
    EconomicsColumn{"Economics.EnergyAnnualCost", &CEconomicsSet::m_EnergyAnnualCost},
    EconomicsColumn{"Economics.ElectricityAnnualCost", &CEconomicsSet::m_ElectricityAnnualCost},
    EconomicsColumn{"Economics.YearlyCosts", &CEconomicsSet::m_YearlyCosts},
    EconomicsColumn{"Economics.ValueOfEnergy", &CEconomicsSet::m_ValueOfEnergy},
    EconomicsColumn{"Economics.LoanAmount", &CEconomicsSet::m_LoanAmount},
    EconomicsColumn{"Economics.LoanPayment", &CEconomicsSet::m_LoanPayment},
    EconomicsColumn{"Economics.LifeCycleCost", &CEconomicsSet::m_LifeCycleCost},
    EconomicsColumn{"Economics.NetPresentValue", &CEconomicsSet::m_NetPresentValue},
};

}  // namespace

void AddClientValues(const CClientsSet& client, PlaceholderValues& words) {
    // Escaped so that a '<', '&' or quote in a typed name shows as text instead of becoming page
    // markup.
    words["Clients.Name"] = EscapeHtml(client.m_Name);
    words["Clients.Info"] = EscapeHtml(client.m_Info);
}

void AddInstallerValues(const CInstallersSet& installer, PlaceholderValues& words) {
    words["Installers.Name"] = EscapeHtml(installer.m_Name);
    words["Installers.Info"] = EscapeHtml(installer.m_Info);
}

// Coded values such as pool type, orientation and season dates are named in the style's language.
// Month switches become letters through MonthLetters.
void AddRunValues(const CRunsSet& run, const ReportStyle& style, PlaceholderValues& words) {
    const Language language = style.language;
    words["Runs.Comments"] = EscapeHtml(run.m_Comments);
    words["Runs.PoolType"] = PoolTypeName(run.m_PoolType, language);
    words["Runs.City"] = EscapeHtml(run.m_City);
    words["Runs.OpensDate"] = SeasonDate(run.m_OpensMonth, run.m_OpensDay, language);
    words["Runs.ClosesDate"] = SeasonDate(run.m_ClosesMonth, run.m_ClosesDay, language);
    words["Runs.PoolArea"] = Area(run.m_PoolArea, style);
    // Shading and slope are shown as stored in both unit systems, with shading given no decimals.
    words["Runs.Shading"] = FormatDouble("%8.0lf", run.m_Shading);
    words["Runs.NumberOfColl"] = FormatDouble("%5.1lf", run.m_NumberOfColl);
    words["Runs.NumberOfBanks"] = FormatInt(run.m_NumberOfBanks, "%5d");
    words["Runs.AreaPerColl"] = Area(run.m_AreaPerColl, style);
    words["Runs.Slope"] = FormatDouble("%8.1lf", run.m_Slope);
    // Flow is converted only in IP, on the same test that picks the "usgpm" or "kg/s" label in
    // AddUnitValues.
    words["Runs.TotalFlow"] = FormatDouble(
        "%8.1lf", IsIP(style) ? run.m_TotalFlow * kKilogramsPerSecondToUsGpm : run.m_TotalFlow);
    words["Runs.Orientation"] = OrientationName(run.m_Orientation, language);
    words["Runs.HeaterMonthlyUse"] = MonthLetters(run.m_HeaterMonthlyUse);
    words["Runs.BlanketMonthlyUse"] = MonthLetters(run.m_BlanketMonthlyUse);
}

void AddEconomicsValues(const CEconomicsSet& economics, const ReportStyle& style,
                        PlaceholderValues& words) {
    // Inputs are formatted as they stand, with no check for the not-computed mark. Results go
    // through Result.
    for (const EconomicsColumn& column : kEconomicsInputs)
        words[std::string(column.word)] = FormatDouble(kMoney, economics.*column.member);
    for (const EconomicsColumn& column : kEconomicsResults)
        words[std::string(column.word)] = Result(economics.*column.member, style);
    words["Economics.SimplePayback"] = Payback(economics.m_SimplePayback, style);
    // Stored per GJ; shown per MBtu in IP.
    const double energyUnitCost =
        IsIP(style) ? economics.m_EnergyUnitCost / kGigajoulesToMBtu : economics.m_EnergyUnitCost;
    words["Economics.EnergyUnitCost"] = FormatDouble(kMoney, energyUnitCost);
    // The year counts use the money format too, so a loan of 20 years reads "20.00   ".
    words["Economics.LoanDuration"] =
        FormatDouble(kMoney, static_cast<double>(economics.m_LoanDuration));
    words["Economics.SystemLife"] =
        FormatDouble(kMoney, static_cast<double>(economics.m_SystemLife));
}

void AddPoolUseValues(const CPoolUseSet& poolUse, const ReportStyle& style,
                      PlaceholderValues& words) {
    // ReportTemperature converts to the style's units. The opening and closing hours below are
    // printed as stored integers, right-aligned in two characters.
    words["PoolUse.MinTPool"] = Temperature(poolUse.m_MinTPool, style);
    words["PoolUse.MaxTPool"] = Temperature(poolUse.m_MaxTPool, style);
    words["PoolUse.WeekdayOpen"] = FormatInt(poolUse.m_WeekdayOpen, "%2d");
    words["PoolUse.WeekdayClose"] = FormatInt(poolUse.m_WeekdayClose, "%2d");
    words["PoolUse.WeekendOpen"] = FormatInt(poolUse.m_WeekendOpen, "%2d");
    words["PoolUse.WeekendClose"] = FormatInt(poolUse.m_WeekendClose, "%2d");
    words["PoolUse.ActivityLevel"] = ActivityLevelName(poolUse.m_ActivityLevel, style.language);
    words["PoolUse.MinTAmbSunny"] = Temperature(poolUse.m_MinTAmbSunny, style);
    words["PoolUse.MinTAmbCloudy"] = Temperature(poolUse.m_MinTAmbCloudy, style);
}

void AddCollectorValues(const CCollectorsSet& collector, PlaceholderValues& words) {
    words["Collectors.Name"] = EscapeHtml(collector.m_Name);
}

void AddHeaterValues(const CHeatersSet& heater, const ReportStyle& style,
                     PlaceholderValues& words) {
    words["Heaters.Name"] = EscapeHtml(heater.m_Name);
    // Whole watts or Btu/h: a capacity's decimals are noise.
    words["Heaters.Capacity"] = FormatDouble(
        "%8.0f", IsIP(style) ? heater.m_Capacity * kWattsToBtuPerHour : heater.m_Capacity);
    // Kind() drives both the efficiency type's name and the unit mark below, so the two always
    // agree.
    words["Heaters.EfficiencyType"] = EfficiencyTypeName(heater.Kind(), style.language);
    words["Heaters.EfficiencyCOP"] = FormatDouble("%8.2f", heater.m_EfficiencyCOP);
    // An efficiency is a percentage; a COP has no unit.
    words["Heaters.EfficiencyUnits"] = std::string(heater.Kind() == HeaterKind::Fuel ? 1 : 0, '%');
}

void AddBlanketValues(const CBlanketsSet& blanket, PlaceholderValues& words) {
    words["Blankets.Name"] = EscapeHtml(blanket.m_Name);
}

void AddUnitValues(const ReportStyle& style, PlaceholderValues& words) {
    const bool ip = IsIP(style);
    // Built from the same ReportEnergyUnit name as the Units.GJ key, so the price label and the
    // energy label share one unit.
    words["Units.$_GJ"] = "$/" + ReportEnergyUnit(style.units);
    words["Units.m2"] = ip ? "ft2" : "m2";
    words["Units.C"] = ip ? "°F" : "°C";
    words["Units.GJ"] = ReportEnergyUnit(style.units);
    words["Units.kg_s"] = ip ? "usgpm" : "kg/s";
    words["Units.W"] = ip ? "Btu/h" : "W";
}
