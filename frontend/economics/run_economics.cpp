/*
 * Loads a run's economics from three tables (its Economics row, its Runs row and the Results row
 * of Month 0) into an EconomicDialogData, checks the inputs against fixed ranges, derives the
 * costs through ComputeEconomics and writes everything back to the Economics row.
 * ComputeRunEconomics chains these steps in the order they need: LoadEconomicData, then
 * ComputedEconomics, then SaveEconomics. CreateEconomics and RestoreMissingEconomics add an
 * Economics row, either with default inputs or with the inputs copied from another run.
 * CreateEconomics reads the globals g_nRunCreationMode and g_nCurrentRunId.
 */
#include "run_economics.h"

#include <SQLiteCpp/Transaction.h>

#include <array>
#include <cstdio>

#include "frontend_globals.h"
#include "frontend_strings.h"
#include "object_type.h"
#include "record_sets.h"
#include "user_interface.h"

namespace {

constexpr double kJoulesPerKilowattHour = 3.6e6;
// About 277.78 kWh per GJ (1e9 / 3.6e6). Energies uses it to turn displaced electricity from GJ
// into kWh.
constexpr double kKilowattHoursPerGigajoule = 1e9 / kJoulesPerKilowattHour;
constexpr double kCentsPerDollar = 100;
// Divides percentages into fractions: 5 % becomes 0.05, and a fuel heater's efficiency of 80
// becomes 0.8.
constexpr double kPercent = 100;

// A double member of EconomicDialogData with its closed range. The int members LoanDuration and
// SystemLife cannot be pointed to here, so CheckInputs tests them separately.
struct InputRange {
    double EconomicDialogData::*member;
    double min;
    double max;
};

// The money and rate inputs with their ranges, in the order of the dialog's boxes.
constexpr std::array<InputRange, 12> kInputRanges = {{
    {&EconomicDialogData::CollUnitCost, 0, kMaxCost},
    {&EconomicDialogData::HardwareCost, 0, kMaxCost},
    {&EconomicDialogData::InstallationCost, 0, kMaxCost},
    {&EconomicDialogData::MaintenanceCost, 0, kMaxCost},
    {&EconomicDialogData::EnergyUnitCost, 0, kMaxCost},
    {&EconomicDialogData::ElectricityUnitCost, 0, kMaxCost},
    {&EconomicDialogData::DownPayment, 0, kMaxDownPayment},
    {&EconomicDialogData::InterestRate, 0, kMaxRate},
    {&EconomicDialogData::ResaleValue, 0, kMaxCost},
    {&EconomicDialogData::DiscountRate, 0, kMaxRate},
    {&EconomicDialogData::InflationRate, 0, kMaxRate},
    {&EconomicDialogData::FuelInflationRate, 0, kMaxRate},
}};

// The year's energies of a run with results, and what its solar heat displaces: fuel burnt by
// its heater (or by one of 60 % without heater), or a heat pump's electricity. False after
// message 151 when the heater row is missing.
bool SetEnergies(const CRunsSet& run, const CResultsSet& season, EconomicDialogData& data) {
    // These three energies are copied whatever the heater. DisplacedFuel and DisplacedElectricity
    // stay at their prior value unless a branch below sets them.
    data.FuelEnergy = season.m_QPrimary;
    data.ElectricEnergy = season.m_QElec;
    data.DeliveredEnergy = season.m_QAct;
    if (run.m_HeaterId == kNoObjectId) {
        // With no heater, the delivered heat is counted as fuel burnt at 60 %: 30 GJ delivered
        // displaces 30 / 0.6 = 50 GJ of fuel.
        data.DisplacedFuel = season.m_QAct / kNoHeaterEfficiency;
        return true;
    }
    CHeatersSet heater;
    if (!SelectById(heater, ObjectIdColumn(heater.Type()), run.m_HeaterId)) {
        ShowMessage(FormatResString(kStrHeaterNotFound, run.m_HeaterId));
        return false;
    }
    // Returning here also avoids dividing by a zero or negative efficiency.
    if (heater.m_EfficiencyCOP <= 0) return true;  // a heater that heats nothing displaces nothing
    // A fuel heater's efficiency is held in percent: 30 GJ / (80 / 100) = 37.5 GJ of fuel. Any
    // other kind is read as a COP: 30 GJ / 3 = 10 GJ of electricity.
    if (heater.Kind() == HeaterKind::Fuel)
        data.DisplacedFuel = season.m_QAct / (heater.m_EfficiencyCOP / kPercent);
    else
        data.DisplacedElectricity = season.m_QAct / heater.m_EfficiencyCOP;
    return true;
}

// Copies the inputs and also m_InitialCosts. The other computed columns are not copied;
// AddEconomicsRow sets them afterwards through SetNotComputed.
void CopyInputs(const CEconomicsSet& from, CEconomicsSet& to) {
    to.m_CollUnitCost = from.m_CollUnitCost;
    to.m_HardwareCost = from.m_HardwareCost;
    to.m_InstallationCost = from.m_InstallationCost;
    to.m_InitialCosts = from.m_InitialCosts;
    to.m_MaintenanceCost = from.m_MaintenanceCost;
    to.m_EnergyUnitCost = from.m_EnergyUnitCost;
    to.m_ElectricityUnitCost = from.m_ElectricityUnitCost;
    to.m_DownPayment = from.m_DownPayment;
    to.m_LoanDuration = from.m_LoanDuration;
    to.m_InterestRate = from.m_InterestRate;
    to.m_SystemLife = from.m_SystemLife;
    to.m_ResaleValue = from.m_ResaleValue;
    to.m_DiscountRate = from.m_DiscountRate;
    to.m_InflationRate = from.m_InflationRate;
    to.m_FuelInflationRate = from.m_FuelInflationRate;
}

}  // namespace

// m_InitialCosts is marked not computed here because SetNotComputed does not cover it.
void SetNewRunEconomicInputs(CEconomicsSet& row) {
    row.m_CollUnitCost = 100;
    row.m_HardwareCost = 500;
    row.m_InstallationCost = 600;
    row.m_InitialCosts = kEconomicsNotComputed;
    row.m_MaintenanceCost = 50;
    row.m_EnergyUnitCost = 6;
    row.m_ElectricityUnitCost = 8;
    row.m_DownPayment = 0;
    row.m_LoanDuration = 5;
    row.m_InterestRate = 5;
    row.m_SystemLife = 15;
    row.m_ResaleValue = 0;
    row.m_DiscountRate = 5;
    row.m_InflationRate = 2;
    row.m_FuelInflationRate = 2;
}

namespace {

// Marks ten computed columns as not computed. m_InitialCosts is not among them.
void SetNotComputed(CEconomicsSet& row) {
    for (double CEconomicsSet::*column :
         {&CEconomicsSet::m_CollTotalCost, &CEconomicsSet::m_EnergyAnnualCost,
          &CEconomicsSet::m_ElectricityAnnualCost, &CEconomicsSet::m_YearlyCosts,
          &CEconomicsSet::m_ValueOfEnergy, &CEconomicsSet::m_LoanAmount,
          &CEconomicsSet::m_LoanPayment, &CEconomicsSet::m_LifeCycleCost,
          &CEconomicsSet::m_NetPresentValue, &CEconomicsSet::m_SimplePayback})
        row.*column = kEconomicsNotComputed;
}

}  // namespace

// The negated form `!(x >= min && x <= max)` also rejects NaN. The first failure is reported, in
// kInputRanges order, then the loan duration, then the system life.
std::optional<Problem> EconomicDialogData::CheckInputs() const {
    for (const InputRange& range : kInputRanges)
        if (!(this->*range.member >= range.min && this->*range.member <= range.max))
            return Problem{FormatResString(kStrValueBetween, range.min, range.max)};
    if (LoanDuration < 0 || LoanDuration > kMaxYears)
        return Problem{FormatResString(kStrLoanDurationRange, 0, kMaxYears)};
    if (SystemLife < 0 || SystemLife > kMaxYears)
        return Problem{FormatResString(kStrValueBetween, 0.0, double{kMaxYears})};
    return std::nullopt;
}

// Converts to the units ComputeEconomics takes. Percentages become fractions, and the electricity
// cost goes from cents to dollars (8 ¢/kWh becomes 0.08 $/kWh). The fuel cost stays per GJ.
EconomicInputs EconomicDialogData::Inputs() const {
    EconomicInputs in;
    in.collectorCount = NumberOfCollectors;
    in.costPerCollector = CollUnitCost;
    in.otherHardwareCost = HardwareCost;
    in.installationCost = InstallationCost;
    in.downPayment = DownPayment;
    in.loanYears = LoanDuration;
    in.interestRate = InterestRate / kPercent;
    in.systemLife = SystemLife;
    in.maintenanceCost = MaintenanceCost;
    in.resaleValue = ResaleValue;
    in.discountRate = DiscountRate / kPercent;
    in.inflationRate = InflationRate / kPercent;
    in.fuelInflationRate = FuelInflationRate / kPercent;
    in.fuelCost = EnergyUnitCost;
    in.electricityCost = ElectricityUnitCost / kCentsPerDollar;
    return in;
}

YearlyEnergies EconomicDialogData::Energies() const {
    YearlyEnergies energies;
    energies.fuel = FuelEnergy;
    // Converts joules to kWh: 3.6e9 J becomes 1000 kWh.
    energies.electricity = ElectricEnergy / kJoulesPerKilowattHour;
    energies.delivered = DeliveredEnergy;
    energies.displacedFuel = DisplacedFuel;
    // Converts GJ to kWh: 10 GJ becomes about 2777.8 kWh.
    energies.displacedElectricity = DisplacedElectricity * kKilowattHoursPerGigajoule;
    return energies;
}

void EconomicDialogData::Recalculate() {
    // Without results, every computed member keeps its value.
    if (HaveResults != 1) return;
    const EconomicResults r = ComputeEconomics(Inputs(), Energies());
    CollTotalCost = r.collectorsCost;
    // InitialCosts is overwritten as well, so LowerDownPayment compares against the fresh figure
    // only after this runs.
    InitialCosts = r.initialCosts;
    EnergyAnnualCost = r.fuelAnnualCost;
    ElectricityAnnualCost = r.electricityAnnualCost;
    YearlyCosts = r.yearlyCosts;
    ValueOfEnergy = r.valueOfEnergy;
    LoanAmount = r.loanAmount;
    LoanPayment = r.loanPayment;
    LifeCycleCost = r.lifeCycleCost;
    NetPresentValue = r.netPresentValue;
    SimplePayback = r.simplePayback;
}

void EconomicDialogData::LowerDownPayment() {
    // Compares against InitialCosts as it is currently held; it does not recompute it.
    if (DownPayment > InitialCosts) DownPayment = InitialCosts;
}

std::string EconomicDialogData::ComputedText(double value) const {
    if (HaveResults != 1) return "-";
    char text[64];
    // "%8.2f" pads to at least 8 characters: 1234.5 becomes " 1234.50". The 64-byte buffer
    // truncates anything longer.
    std::snprintf(text, sizeof text, "%8.2f", value);
    return text;
}

std::string EconomicDialogData::PaybackText() const {
    if (HaveResults != 1) return "-";
    // `!(x > 0)` catches zero, negative values and NaN. kNeverPaysBack is matched exactly.
    if (!(SimplePayback > 0) || SimplePayback == kNeverPaysBack)
        return LoadResString(kStrNotAvailable);
    char text[64];
    std::snprintf(text, sizeof text, "%9.1f", SimplePayback);
    return text;
}

std::optional<EconomicDialogData> RunEconomicData(const CRunsSet& run, const CEconomicsSet& row,
                                                  const CResultsSet* season, UnitSystem units) {
    EconomicDialogData data;
    data.RunId = run.m_RunId;
    // The unit system is kept as an int flag, 1 for IP; ShownPerMBtu and the text boxes read it.
    data.UnitsIP = units == UnitSystem::IP ? 1 : 0;
    data.HaveResults = season != nullptr ? 1 : 0;
    data.CollUnitCost = row.m_CollUnitCost;
    data.HardwareCost = row.m_HardwareCost;
    data.InstallationCost = row.m_InstallationCost;
    data.MaintenanceCost = row.m_MaintenanceCost;
    data.EnergyUnitCost = row.m_EnergyUnitCost;
    data.ElectricityUnitCost = row.m_ElectricityUnitCost;
    data.DownPayment = row.m_DownPayment;
    data.LoanDuration = row.m_LoanDuration;
    data.InterestRate = row.m_InterestRate;
    data.SystemLife = row.m_SystemLife;
    data.ResaleValue = row.m_ResaleValue;
    data.DiscountRate = row.m_DiscountRate;
    data.InflationRate = row.m_InflationRate;
    data.FuelInflationRate = row.m_FuelInflationRate;
    // Banks times collectors per bank: 2 × 4 = 8. A run with no collector counts 0.
    data.NumberOfCollectors =
        run.m_CollectorId == kNoObjectId ? 0 : run.m_NumberOfBanks * run.m_NumberOfColl;
    // Energies are read only when a Results row exists. Otherwise they stay 0 and HaveResults is
    // 0.
    if (season != nullptr && !SetEnergies(run, *season, data)) return std::nullopt;
    return data;
}

std::optional<EconomicDialogData> LoadEconomicData(int runId, UnitSystem units) {
    CResultsSet season;
    // The row of Month 0 is taken as the season's totals.
    season.m_strFilter = Bracketed(kRunIdColumn) + " = ? AND [Month] = 0";
    season.m_filterValues = {std::int64_t{runId}};
    season.Open();
    CEconomicsSet row;
    if (!SelectById(row, kRunIdColumn, runId)) {
        ShowMessage(FormatResString(kStrNoEconomicData, runId));
        return std::nullopt;
    }
    CRunsSet run;
    if (!SelectById(run, kRunIdColumn, runId)) {
        ShowMessage(FormatResString(kStrRunNotFound, runId));
        return std::nullopt;
    }
    // The pointer to season is used only during this call, while season is still in scope.
    return RunEconomicData(run, row, season.IsEOF() ? nullptr : &season, units);
}

double StoredSimplePayback(const EconomicDialogData& data) {
    // A value that is not positive, NaN included, is stored as kNeverPaysBack.
    return data.SimplePayback > 0 ? data.SimplePayback : kNeverPaysBack;
}

// Taken by value, so the caller's data is untouched when the check fails. Without results,
// Recalculate leaves the computed members as they were.
std::optional<EconomicDialogData> ComputedEconomics(EconomicDialogData data) {
    if (const std::optional<Problem> problem = data.CheckInputs()) {
        ShowMessage(problem->message);
        return std::nullopt;
    }
    data.Recalculate();
    return data;
}

bool SaveEconomics(const EconomicDialogData& data) {
    CEconomicsSet row;
    if (!SelectById(row, kRunIdColumn, data.RunId)) {
        ShowMessage(FormatResString(kStrNoEconomicData, data.RunId));
        return false;
    }
    // Members assigned between Edit and Update are what Update writes to the row.
    row.Edit();
    row.m_CollUnitCost = data.CollUnitCost;
    row.m_HardwareCost = data.HardwareCost;
    row.m_InstallationCost = data.InstallationCost;
    row.m_MaintenanceCost = data.MaintenanceCost;
    row.m_EnergyUnitCost = data.EnergyUnitCost;
    row.m_ElectricityUnitCost = data.ElectricityUnitCost;
    row.m_DownPayment = data.DownPayment;
    row.m_LoanDuration = data.LoanDuration;
    row.m_InterestRate = data.InterestRate;
    row.m_SystemLife = data.SystemLife;
    row.m_ResaleValue = data.ResaleValue;
    row.m_DiscountRate = data.DiscountRate;
    row.m_InflationRate = data.InflationRate;
    row.m_FuelInflationRate = data.FuelInflationRate;
    const bool computed = data.HaveResults == 1;
    // Without results, every computed column is stored as 0. The payback is also 0 even though
    // StoredSimplePayback would have given kNeverPaysBack.
    const auto stored = [computed](double value) { return computed ? value : 0.0; };
    row.m_CollTotalCost = stored(data.CollTotalCost);
    row.m_InitialCosts = stored(data.InitialCosts);
    row.m_EnergyAnnualCost = stored(data.EnergyAnnualCost);
    row.m_ElectricityAnnualCost = stored(data.ElectricityAnnualCost);
    row.m_YearlyCosts = stored(data.YearlyCosts);
    row.m_ValueOfEnergy = stored(data.ValueOfEnergy);
    row.m_LoanAmount = stored(data.LoanAmount);
    row.m_LoanPayment = stored(data.LoanPayment);
    row.m_LifeCycleCost = stored(data.LifeCycleCost);
    row.m_NetPresentValue = stored(data.NetPresentValue);
    row.m_SimplePayback = stored(StoredSimplePayback(data));
    row.Update();
    return true;
}

namespace {

// Adds the Economics row of the run `runId` on `connection`: the inputs of `source`, or the
// defaults without one, every computed column kEconomicsNotComputed.
void AddEconomicsRow(SQLite::Database& connection, int runId, const CEconomicsSet* source) {
    CEconomicsSet row;
    // The set is opened on the rows of runId, possibly none, so that AddNew adds the row within
    // that Id on the caller's connection.
    OpenById(row, kRunIdColumn, runId, &connection);
    row.AddNew();
    row.m_RunId = runId;
    if (source)
        CopyInputs(*source, row);
    else
        SetNewRunEconomicInputs(row);
    SetNotComputed(row);
    row.Update();
}

}  // namespace

void CreateEconomics(int sourceRunId, SQLite::Database& connection) {
    if (g_nRunCreationMode == RunCreationMode::Existing) return;
    // Any earlier row of the current run is deleted first, so creating the row again never leaves
    // two.
    DeleteById(connection, "Economics", kRunIdColumn, g_nCurrentRunId);
    CEconomicsSet source;
    bool copied = false;
    if (sourceRunId != -1) {
        // The source is read on the caller's connection, so it sees that transaction's uncommitted
        // writes. When the source has no row, the defaults are used after the message.
        copied = SelectById(source, kRunIdColumn, sourceRunId, &connection);
        if (!copied) ShowMessage(FormatResString(kStrNoEconomicData, sourceRunId));
    }
    AddEconomicsRow(connection, g_nCurrentRunId, copied ? &source : nullptr);
}

void RestoreMissingEconomics(int runId) {
    // Uses a connection of its own. When the row already exists, the early return leaves the
    // transaction uncommitted, and SQLiteCpp rolls it back when the transaction object is
    // destroyed.
    SQLite::Database connection = ConnectDatabase();
    SQLite::Transaction transaction(connection);
    CEconomicsSet row;
    if (SelectById(row, kRunIdColumn, runId, &connection)) return;
    AddEconomicsRow(connection, runId, nullptr);
    transaction.commit();
    // The note is shown only after the commit has succeeded.
    ShowMessage(FormatResString(kStrEconomicsRestored, runId));
}

bool ComputeRunEconomics(int runId) {
    // SI is passed because the stored energy unit cost is per GJ either way; the units only set
    // the display flag, and SaveEconomics writes the members as they stand.
    const std::optional<EconomicDialogData> data = LoadEconomicData(runId, UnitSystem::SI);
    if (!data) return false;
    const std::optional<EconomicDialogData> computed = ComputedEconomics(*data);
    // Short-circuits, so nothing is saved when the check fails. Each failure has already shown its
    // message.
    return computed && SaveEconomics(*computed);
}
