// The sample run of `make run` without a display, through the front end's chain as the
// installers' program runs it, in the user's data folder:
//
//   sample_run <program folder>
//
// It puts the delivered city of San Francisco into the "Climate" folder when that
// lacks it (a user's own file of that name is kept), creates the database "Tidewarm.mdb" from
// the reference database when missing, adds a sample client, installer and run (a 40 m2
// residential pool heated from mid-May to mid-September), simulates it with TidewarmPro in batch
// mode, loads its results, computes and stores its economics, prints the run's monthly results
// and economics from the database, and last builds the run's HTML report "Tidewarm.html" with
// its four charts and prints its path.
#include <SQLiteCpp/Transaction.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

#include "city_list.h"
#include "database_maintenance.h"
#include "economics.h"
#include "file_replace.h"
#include "folders.h"
#include "frontend_globals.h"
#include "frontend_strings.h"
#include "record_sets.h"
#include "recordset.h"
#include "run_economics.h"
#include "run_report.h"
#include "simulation_bridge.h"

namespace {

// A real typical year of a mild coastal city whose cool, foggy summers keep an unheated pool
// below comfort all season: the collectors work every month, which shows what they are for.
constexpr char kCityFile[] = "San Francisco Intl Ap CA USA.zfw";

// The Id of the contact named `name`, added when there is none.
template <typename ContactSet>
int ContactId(SQLite::Database& connection, const std::string& name, const std::string& info) {
    ContactSet contact;
    contact.m_strFilter = "[Name] = ?";
    contact.m_filterValues = {name};
    contact.Open(&connection);
    if (!contact.IsEOF()) return contact.m_Id;
    contact.AddNew();
    contact.m_Name = name;
    contact.m_Info = info;
    contact.m_Editable = 1;
    contact.m_Active = 1;
    contact.Update();
    return static_cast<int>(contact.GetLastAddedId());
}

// The sample run, with its client and installer, added on `connection`: unglazed collectors
// facing south, a 29 kW gas heater for every month and a clear bubble blanket from May to
// September.
int AddSampleRun(SQLite::Database& connection, const std::string& city) {
    CRunsSet run;
    run.m_strFilter = "0";
    run.Open(&connection);
    run.AddNew();
    run.m_TStamp = std::time(nullptr);
    run.m_Comments = "Sample run";
    run.m_ClientId = ContactId<CClientsSet>(connection, "Sample client", "1 Pool Street");
    run.m_InstallerId = ContactId<CInstallersSet>(connection, "Sample installer", "2 Solar Road");
    run.m_DoubleRun = true;
    run.SetUnits(UnitSystem::SI);
    run.m_City = city;
    run.m_OpensMonth = 5;
    run.m_OpensDay = 15;
    run.m_ClosesMonth = 9;
    run.m_ClosesDay = 15;
    run.m_PoolArea = 40;
    run.m_Shading = 10;
    run.m_PoolUseId = 1;
    run.m_CollectorId = 4;
    run.m_NumberOfColl = 4;
    run.m_AreaPerColl = 3.72;
    run.m_NumberOfBanks = 2;
    run.m_Orientation = 4;
    run.m_Slope = 20;
    run.m_TotalFlow = 1.2;
    run.m_HeaterId = 2;
    run.m_HeaterMonthlyUse = 4095;
    run.m_BlanketId = 2;
    run.m_BlanketMonthlyUse = 248;
    run.Update();
    return static_cast<int>(run.GetLastAddedId());
}

void PrintResults(int runId) {
    CResultsSet results;
    results.m_strSort = "[SortId]";
    OpenById(results, kRunIdColumn, runId);
    std::printf("\nMonthly results of run %d (energies in GJ):\n", runId);
    std::printf("%6s %9s %9s %9s %9s %9s %8s %6s %6s %7s\n", "Month", "Passive", "Active",
                "Auxiliary", "Losses", "Collected", "TPool", "Swim", "Usable", "NoHeat");
    for (; !results.IsEOF(); results.MoveNext()) {
        char label[16];
        std::snprintf(label, sizeof label, results.m_Month == 0 ? "Season" : "%d", results.m_Month);
        std::printf("%6s %9.2f %9.2f %9.2f %9.2f %9.2f %8.2f %6.1f %6.1f %7.1f\n", label,
                    results.m_QPass, results.m_QAct, results.m_QAux, results.m_QLoss,
                    results.m_QColl, results.m_TPool, results.m_SwimDays, results.m_UsableDays,
                    results.m_UsableDaysNoHeat);
    }
}

void PrintEconomics(int runId) {
    CEconomicsSet e;
    if (!SelectById(e, kRunIdColumn, runId)) return;
    std::printf("\nEconomics ($):\n");
    const std::pair<const char*, double> lines[] = {
        {"Collectors", e.m_CollTotalCost},
        {"Initial costs", e.m_InitialCosts},
        {"Energy per year", e.m_EnergyAnnualCost},
        {"Electricity per year", e.m_ElectricityAnnualCost},
        {"Yearly costs", e.m_YearlyCosts},
        {"Value of energy per year", e.m_ValueOfEnergy},
        {"Loan", e.m_LoanAmount},
        {"Loan payment per year", e.m_LoanPayment},
        {"Life-cycle cost", e.m_LifeCycleCost},
        {"Net present value", e.m_NetPresentValue}};
    for (const auto& [name, value] : lines) std::printf("  %-26s %10.2f\n", name, value);
    if (e.m_SimplePayback == kNeverPaysBack)
        std::printf("  %-26s %10s\n", "Simple payback (years)", "N/A");
    else
        std::printf("  %-26s %10.2f\n", "Simple payback (years)", e.m_SimplePayback);
}

// Sets up the data folder and its weather folder; false after the failure's message.
bool SetUpFolders(const std::string& programFolder) {
    g_strProgramFolder = programFolder;
    if (const std::optional<Problem> problem = SetUpDataFolder(DataFolder(), programFolder)) {
        std::fprintf(stderr, "sample_run: %s\n", problem->message.c_str());
        return false;
    }
    g_strClimateFolder = DataFolder() + "/" + std::string(kClimateFolderName);
    return true;
}

// The station name of the sample city, its file copied into the weather folder from the cities
// delivered beside the programs when missing; nothing after the failure's message.
std::optional<std::string> SampleCity(const std::string& programFolder) {
    const std::string target = g_strClimateFolder + "/" + kCityFile;
    const std::string delivered =
        programFolder + "/" + std::string(kClimateFolderName) + "/" + kCityFile;
    if (const std::optional<Problem> why = CopyFileWhole(delivered, target, ExistingFile::kKeep);
        why && !std::filesystem::exists(target)) {
        std::fprintf(stderr, "sample_run: %s\n", why->message.c_str());
        return std::nullopt;
    }
    std::optional<std::string> city = ReadCityName(target);
    if (!city) std::fprintf(stderr, "sample_run: cannot read the city of %s\n", target.c_str());
    return city;
}

int SampleRun(const std::string& programFolder) {
    if (!SetUpFolders(programFolder)) return 1;
    const std::optional<std::string> city = SampleCity(programFolder);
    if (!city) return 1;
    const std::string data = DataFolder();
    LoadCityList();
    g_strDatabasePath = data + "/Tidewarm.mdb";
    // As the installers' program opens it, without compacting: created when missing, refused
    // with the reason, and left as it is, when it cannot be used.
    if (!OpenDatabase(false)) return 1;

    SQLite::Database connection = ConnectDatabase();
    SQLite::Transaction transaction(connection);
    const int runId = AddSampleRun(connection, *city);
    g_nRunCreationMode = RunCreationMode::New;
    g_nCurrentRunId = runId;
    CreateEconomics(-1, connection);
    transaction.commit();
    CRunsSet run;
    (void)SelectById(run, kRunIdColumn, runId);  // added just above
    std::printf("Simulating run %d of %s with %s/TidewarmPro...\n", runId,
                g_strDatabasePath.c_str(), programFolder.c_str());
    if (SimulateRun(run) != SimulationOutcome::Loaded || !ComputeRunEconomics(runId)) return 1;
    PrintResults(runId);
    PrintEconomics(runId);

    std::string report;
    if (!BuildRunReport(connection, runId, data, programFolder, g_nLanguage, &report)) return 1;
    std::printf("\nThe run's report, to open in a browser: %s\n", report.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sample_run <program folder>\n");
        return 2;
    }
    SetEnglishStrings(FrontEndEnglishStrings());
    try {
        const std::string programFolder = std::filesystem::absolute(argv[1]).string();
        return SampleRun(programFolder);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "sample_run: %s\n", error.what());
        return 1;
    }
}
