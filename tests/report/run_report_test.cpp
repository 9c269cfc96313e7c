// The report of a run built from its rows in a copy of the reference database: the golden
// pages in both languages and both unit systems, escaping, values never computed, and each
// missing row or file reported with no report written.
#include "run_report.h"

#include <SQLiteCpp/Transaction.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "data_folder_files.h"
#include "frontend_globals.h"
#include "frontend_strings.h"
#include "kill_at_rename.h"
#include "report_set.h"
#include "report_values.h"
#include "string_table.h"
#include "test_support.h"
#include "user_interface.h"

namespace {

// A report page with the name of its charts' folder taken out of its pictures' addresses.
std::string WithoutChartsFolder(std::string page) {
    // Each pass looks for the next `src="` after the previous match, so every picture address on
    // the page is visited once, in page order.
    for (std::size_t at = page.find("src=\""); at != std::string::npos;
         at = page.find("src=\"", at + 1)) {
        // The address starts just after the five characters of `src="`.
        const std::size_t start = at + 5;
        const std::size_t slash = page.find('/', start);
        // The first folder name and its slash are erased only when a slash comes before the
        // address's closing quote; for example `src="f1/chart.png"` becomes `src="chart.png"`. An
        // address with no slash is left as it is, because `find` then returns npos, which is never
        // below the quote's position.
        if (slash < page.find('"', start)) page.erase(start, slash + 1 - start);
    }
    return page;
}

namespace fs = std::filesystem;

// The golden pages are read from here, and rewritten here when TIDEWARM_WRITE_GOLDEN is set.
const fs::path kGoldenDir = fs::path(TIDEWARM_TEST_DATA_DIR) / "report";

// Catches every message shown while it lives, so a test can check how many messages appeared and
// their exact text; the message kind is ignored.
class RecordedMessages : public MessageSink {
  public:
    // Installs itself as the message sink and keeps the sink it replaced, which the destructor
    // puts back; copying is deleted so that one sink is never restored twice.
    RecordedMessages() { previous_ = SetMessageSink(this); }
    ~RecordedMessages() override { SetMessageSink(previous_); }
    RecordedMessages(const RecordedMessages&) = delete;
    RecordedMessages& operator=(const RecordedMessages&) = delete;
    void Show(std::string_view text, MessageKind) override { shown.emplace_back(text); }
    std::vector<std::string> shown;

  private:
    MessageSink* previous_ = nullptr;
};

// Splits on newlines with getline, so a last line with or without a trailing newline gives the
// same lines; a carriage return stays part of its line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A copy of the reference database with one client, one installer and one run of four months
// (June to September) with its results, days and economics.
class RunReportTest : public ::testing::Test {
  protected:
    // Each test starts with the English table in place, no French table, and a fresh copy of the
    // reference database. The database path is set before ConnectDatabase, which is called with no
    // path.
    void SetUp() override {
        SetEnglishStrings(FrontEndEnglishStrings());
        DropFrenchStrings();
        g_strDatabasePath = (folder.path() / "Tidewarm.mdb").string();
        // copy_file throws if the target already exists, so it relies on the empty temporary
        // folder that each test gets.
        fs::copy_file(fs::path(TIDEWARM_BIN_DIR) / "Tidewarm.ref.mdb", g_strDatabasePath);
        database = std::make_unique<SQLite::Database>(ConnectDatabase());
        // The client's name holds markup, an ampersand and double quotes, and its info holds a
        // line break, so the report's escaping is exercised. AddRun reads both ids, so they must
        // be set before it.
        clientId = AddClient("<script>alert(1)</script> & \"Co\"", "12 rue des Pins\nLyon");
        installerId = AddInstaller("Soleil & Fils", "04 72 00 00 00");
        runId = AddRun(true);
    }

    // Adds an active, editable client and returns its new id narrowed to int.
    int AddClient(const std::string& name, const std::string& info) {
        CClientsSet client;
        client.Open(database.get());
        client.AddNew();
        client.m_Name = name;
        client.m_Info = info;
        client.m_Editable = client.m_Active = 1;
        client.Update();
        return static_cast<int>(client.GetLastAddedId());
    }

    // Same as AddClient, for an installer.
    int AddInstaller(const std::string& name, const std::string& info) {
        CInstallersSet installer;
        installer.Open(database.get());
        installer.AddNew();
        installer.m_Name = name;
        installer.m_Info = info;
        installer.m_Editable = installer.m_Active = 1;
        installer.Update();
        return static_cast<int>(installer.GetLastAddedId());
    }

    // Adds a run for the fixture's client and installer, with results and economics, in SI units
    // when `si` is true and IP units otherwise. The season runs from June 1 to September 30, the
    // four months that AddResults fills.
    int AddRun(bool si) {
        CRunsSet run;
        run.Open(database.get());
        run.AddNew();
        run.m_Comments = "Backyard pool: Clients.Name asked for Units.GJ";
        run.m_ClientId = clientId;
        run.m_InstallerId = installerId;
        run.m_DoubleRun = true;
        run.m_SI = si;
        run.m_PoolType = 0;
        run.m_City = "Lyon";
        run.m_OpensMonth = 6;
        run.m_OpensDay = 1;
        run.m_ClosesMonth = 9;
        run.m_ClosesDay = 30;
        run.m_PoolArea = 40;
        run.m_Shading = 10;
        run.m_PoolUseId = 1;
        run.m_CollectorId = 4;
        run.m_NumberOfColl = 4;
        run.m_AreaPerColl = 3.72;
        run.m_NumberOfBanks = 2;
        run.m_Slope = 30;
        run.m_Orientation = 4;
        run.m_TotalFlow = 0.5;
        run.m_HeaterId = 2;
        // Two bits are set here; the values test expects this field to print as "-----JJ-----" in
        // French.
        run.m_HeaterMonthlyUse = 64 + 32;
        run.m_BlanketId = 2;
        run.m_BlanketMonthlyUse = 4095;
        run.Update();
        // The id is read back after Update, so the results and economics rows can point at this
        // run.
        const int id = static_cast<int>(run.GetLastAddedId());
        AddResults(id);
        AddEconomics(id);
        return id;
    }

    // Rows k = 0..3 are June to September. Row k = 4 has month 0 and every energy scaled by 4, so
    // it holds the season's totals; for example its QAct of 26 is 5 + 6 + 7 + 8.
    void AddResults(int id) {
        CResultsSet results;
        results.Open(database.get());
        for (int k = 0; k <= 4; ++k) {
            results.AddNew();
            results.m_RunId = id;
            results.m_SortId = static_cast<std::uint8_t>(k);
            results.m_Month = static_cast<std::uint8_t>(k == 4 ? 0 : 6 + k);
            const double scale = k == 4 ? 4 : 1;
            // 12.345 prints as 12.3 in the energy summary table that the values test checks.
            results.m_QPass = 12.345 * scale;
            results.m_QAct = k == 4 ? 26.0 : 5.0 + k;
            results.m_QAux = 2.5 * scale;
            results.m_QRes = 0.1 * scale;
            results.m_QEvap = 9 * scale;
            results.m_QConv = 3 * scale;
            results.m_QCond = 0.5 * scale;
            results.m_QRad = 4 * scale;
            results.m_QSide = 0.25 * scale;
            results.m_QMakeup = 0.75 * scale;
            results.m_TPool = 24 + k;
            results.m_SwimDays = 20 + k;
            results.m_UsableDays = 25 + k;
            results.m_UsableDaysNoHeat = 10 + k;
            results.Update();
        }
        CDailySet daily;
        daily.Open(database.get());
        // 122 days is June's 30 plus July's 31, August's 31 and September's 30. FracMonth goes
        // from 6.0 on day 0 to about 9.97 on day 121, and the pool temperature swings between 21
        // and 27.
        for (int day = 0; day < 122; ++day) {
            daily.AddNew();
            daily.m_RunId = id;
            daily.m_SortId = day;
            daily.m_FracMonth = 6 + day / 30.5;
            daily.m_TPool = 24 + 3 * std::sin(day / 20.0);
            daily.Update();
        }
    }

    // The entered costs are set, and every derived figure is marked kEconomicsNotComputed, so the
    // report must print these as "not computed" or "non calculé" rather than the stored number.
    void AddEconomics(int id) {
        CEconomicsSet economics;
        economics.Open(database.get());
        economics.AddNew();
        economics.m_RunId = id;
        economics.m_CollUnitCost = 400;
        economics.m_CollTotalCost = 3200;
        economics.m_HardwareCost = 500;
        economics.m_InstallationCost = 800;
        // 4500 is the sum of 3200, 500 and 800.
        economics.m_InitialCosts = 4500;
        economics.m_EnergyUnitCost = 20;
        economics.m_LoanDuration = 5;
        economics.m_SystemLife = 15;
        economics.m_InterestRate = 4.5;
        for (double* computed :
             {&economics.m_EnergyAnnualCost, &economics.m_ElectricityAnnualCost,
              &economics.m_YearlyCosts, &economics.m_ValueOfEnergy, &economics.m_LoanAmount,
              &economics.m_LoanPayment, &economics.m_LifeCycleCost, &economics.m_NetPresentValue,
              &economics.m_SimplePayback})
            *computed = kEconomicsNotComputed;
        economics.Update();
    }

    // Builds the report of `id`; its text, or empty when it failed.
    std::string Build(int id, Language language) {
        // A failed build gives an empty string, which the failure tests compare against. A
        // successful one must write to kReportFile in the fixture's folder.
        std::string path;
        if (!BuildRunReport(*database, id, folder.path(), TIDEWARM_BIN_DIR, language, &path))
            return "";
        EXPECT_EQ(fs::path(path), folder.path() / kReportFile);
        return test::ReadFile(path);
    }

    void ExpectGolden(const std::string& report, const std::string& name) {
        const fs::path golden = kGoldenDir / name;
        // With the variable set, the golden page is rewritten from this report before the
        // comparison, so the comparison that follows always passes.
        if (std::getenv("TIDEWARM_WRITE_GOLDEN"))
            test::WriteFile(golden, WithoutChartsFolder(report));
        const std::vector<std::string> expected = Lines(test::ReadFile(golden));
        const std::vector<std::string> actual = Lines(WithoutChartsFolder(report));
        // The sizes are asserted first so that the line-by-line loop never indexes past either
        // vector; failures name the line counted from 1.
        ASSERT_EQ(actual.size(), expected.size()) << name;
        for (std::size_t line = 0; line < expected.size(); ++line)
            EXPECT_EQ(actual[line], expected[line]) << name << " line " << line + 1;
    }

    // Members are destroyed in reverse order, so the database is closed and the previous message
    // sink restored before the temporary folder is removed.
    test::ScopedTempDir folder;
    RecordedMessages messages;
    std::unique_ptr<SQLite::Database> database;
    int clientId = 0, installerId = 0, runId = 0;
};

// Each of the two runs is built in each language; every page must match its golden file, and every
// chart file that the page points to must exist.
TEST_F(RunReportTest, ReportsMatchTheirGoldenPagesInBothLanguagesAndUnitSystems) {
    const int ipRunId = AddRun(false);
    struct Case {
        int run;
        Language language;
        const char* golden;
    };
    for (const Case& c : {Case{runId, Language::English, "si_english.html"},
                          Case{runId, Language::French, "si_french.html"},
                          Case{ipRunId, Language::English, "ip_english.html"},
                          Case{ipRunId, Language::French, "ip_french.html"}}) {
        SCOPED_TRACE(c.golden);
        const std::string report = Build(c.run, c.language);
        ASSERT_FALSE(report.empty());
        ExpectGolden(report, c.golden);
        // Each chart is found through the page's own src attribute, not a fixed folder name.
        for (std::string_view chart : kReportChartFiles)
            EXPECT_TRUE(fs::exists(folder.path() / ChartSource(report, chart).value_or("")))
                << chart;
    }
    // A successful build shows no message and leaves no temporary page behind.
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(fs::exists(folder.path() / "Tidewarm.html.tmp"));
}

// Every placeholder word is replaced in both languages, database text is escaped, uncomputed
// economics are spelled out, and the page loads nothing from outside.
TEST_F(RunReportTest, EveryWordIsFilledAndDatabaseTextsShowAsTyped) {
    RunReportContent content;
    ASSERT_TRUE(ReadRunReport(*database, runId, Language::English, content));
    for (const Language language : {Language::English, Language::French}) {
        const std::string report = Build(runId, language);
        // No word is left, but in the comment, which holds two as the user typed them.
        std::string withoutComment = report;
        // The run's comment contains two placeholder words as typed. They must appear unchanged,
        // so the comment is cut out before checking that no word is left.
        const std::string comment = "Backyard pool: Clients.Name asked for Units.GJ";
        const auto at = withoutComment.find(comment);
        ASSERT_NE(at, std::string::npos);
        withoutComment.erase(at, comment.size());
        for (const auto& [word, value] : content.values.words)
            EXPECT_EQ(withoutComment.find(word), std::string::npos) << word;
        // The energy summary table word is replaced by rows, not by a word value, so it is checked
        // separately.
        EXPECT_EQ(report.find(kEnergySummaryTableWord), std::string::npos);
        // The name is escaped as text, so no script tag from the database reaches the page.
        EXPECT_NE(report.find("&lt;script&gt;alert(1)&lt;/script&gt; &amp; &quot;Co&quot;"),
                  std::string::npos);
        EXPECT_EQ(report.find("<script>"), std::string::npos);
        EXPECT_NE(report.find("Soleil &amp; Fils"), std::string::npos);
        EXPECT_EQ(report.find("-9999"), std::string::npos);
        EXPECT_NE(report.find(language == Language::French ? "non calculé" : "not computed"),
                  std::string::npos);
        EXPECT_NE(report.find("<meta charset=\"utf-8\">"), std::string::npos);
        EXPECT_EQ(report.find("<script"), std::string::npos);
        EXPECT_EQ(report.find("http"), std::string::npos);  // nothing fetched from outside
    }
}

// Same run data read in SI and in IP: dates, units and numbers follow the run's units and the
// language. For example, 40 m² becomes 430.6 ft², 24.0 °C becomes 75.2 °F, and 20 per GJ becomes
// 21.10 per MBtu. Plain numbers are right-aligned in eight characters, and economics are
// left-aligned.
TEST_F(RunReportTest, ValuesFollowTheRunsUnitsAndTheChartsGetTheRows) {
    RunReportContent si, ip;
    ASSERT_TRUE(ReadRunReport(*database, runId, Language::French, si));
    ASSERT_TRUE(ReadRunReport(*database, AddRun(false), Language::English, ip));
    EXPECT_EQ(si.values.words.at("Runs.OpensDate"), "01 juin");
    EXPECT_EQ(ip.values.words.at("Runs.OpensDate"), "June 01");
    EXPECT_EQ(si.values.words.at("Runs.HeaterMonthlyUse"), "-----JJ-----");
    EXPECT_EQ(si.values.words.at("Units.C"), "°C");
    EXPECT_EQ(ip.values.words.at("Units.C"), "°F");
    EXPECT_EQ(si.values.words.at("PoolUse.MinTPool"), " 24.0");
    EXPECT_EQ(ip.values.words.at("PoolUse.MinTPool"), " 75.2");
    EXPECT_EQ(si.values.words.at("Runs.PoolArea"), "    40.0");
    EXPECT_EQ(ip.values.words.at("Runs.PoolArea"), "   430.6");
    EXPECT_EQ(ip.values.words.at("Economics.EnergyUnitCost"), "21.10   ");  // per MBtu
    EXPECT_EQ(si.values.words.at("Economics.LoanDuration"), "5.00    ");
    EXPECT_EQ(si.values.words.at("Heaters.EfficiencyUnits"), "%");
    EXPECT_NE(si.values.lines.at(std::string(kEnergySummaryTableWord))
                  .find("<div id=\"LastColumns2\">    12.3</div>"),
              std::string::npos);
    // Five month rows (four months and the total row) and all 122 daily rows reach the charts.
    EXPECT_EQ(si.charts.months.size(), 5u);
    EXPECT_EQ(si.charts.daily.size(), 122u);
    EXPECT_TRUE(si.charts.doubleRun);
    EXPECT_EQ(si.charts.units, UnitSystem::SI);
    EXPECT_EQ(ip.charts.units, UnitSystem::IP);
    EXPECT_EQ(si.charts.language, Language::French);
}

// A payback that never comes reads as the economics dialog shows it, a real one as a number;
// a heater's capacity prints in whole watts or Btu/h.
TEST_F(RunReportTest, PaybackAndCapacityPrintAsTheDialogsShowThem) {
    // The heater change has no WHERE clause, so both runs use heater 5. Its capacity of 14000 W
    // prints as 47802 in IP. A payback of 9999 prints as the dialog's "N/A" or "N/D", while 12.5
    // prints as a number.
    const int ipRunId = AddRun(false);
    database->exec("UPDATE Runs SET HeaterId = 5");
    database->exec("UPDATE Economics SET SimplePayback = 9999 WHERE RunId = " +
                   std::to_string(runId));
    database->exec("UPDATE Economics SET SimplePayback = 12.5 WHERE RunId = " +
                   std::to_string(ipRunId));
    RunReportContent english, french, ip;
    ASSERT_TRUE(ReadRunReport(*database, runId, Language::English, english));
    ASSERT_TRUE(ReadRunReport(*database, runId, Language::French, french));
    ASSERT_TRUE(ReadRunReport(*database, ipRunId, Language::English, ip));
    EXPECT_EQ(english.values.words.at("Economics.SimplePayback"), "N/A");
    EXPECT_EQ(french.values.words.at("Economics.SimplePayback"), "N/D");
    EXPECT_EQ(ip.values.words.at("Economics.SimplePayback"), "12.50   ");
    EXPECT_EQ(english.values.words.at("Heaters.Capacity"), "   14000");
    EXPECT_EQ(ip.values.words.at("Heaters.Capacity"), "   47802");
}

// A pool type, orientation or activity level with no matching entry gives an empty word, and the
// report is still read.
TEST_F(RunReportTest, CodesOutsideTheirTablesShowEmpty) {
    database->exec("UPDATE Runs SET PoolType = 9, Orientation = 31 WHERE RunId = " +
                   std::to_string(runId));
    database->exec("UPDATE PoolUse SET ActivityLevel = 5 WHERE PoolUseId = 1");
    RunReportContent content;
    ASSERT_TRUE(ReadRunReport(*database, runId, Language::English, content));
    EXPECT_EQ(content.values.words.at("Runs.PoolType"), "");
    EXPECT_EQ(content.values.words.at("Runs.Orientation"), "");
    EXPECT_EQ(content.values.words.at("PoolUse.ActivityLevel"), "");
}

// The earlier report is written first, so each case can show that a failed build leaves it as it
// was.
TEST_F(RunReportTest, EachMissingRowIsNamedAndNoReportIsWritten) {
    const fs::path report = folder.path() / kReportFile;
    test::WriteFile(report, "earlier report");
    struct Case {
        std::string sql;
        std::string message;
    };
    // The cases are tried in order, and each names only the row it breaks; its message must be the
    // single one shown.
    const std::string id = std::to_string(runId);
    const std::vector<Case> cases{
        {"UPDATE Runs SET ClientId = 999", "Client 999 not found."},
        {"UPDATE Runs SET InstallerId = 998", "Installer 998 not found."},
        {"DELETE FROM Economics", "Economic data for run " + id + " not found."},
        {"UPDATE Runs SET PoolUseId = 997", "Pool use 997 not found."},
        {"UPDATE Runs SET CollectorId = 996", "Collector 996 not found."},
        {"UPDATE Runs SET HeaterId = 995", "Heater 995 not found."},
        {"UPDATE Runs SET BlanketId = 994", "Blanket 994 not found."},
        {"DELETE FROM Daily", "Daily temperatures not found for run " + id + "."},
        {"DELETE FROM Results", "Run " + id + " not found."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        // The transaction is never committed, so its destructor rolls back each case's change
        // before the next case runs.
        SQLite::Transaction undo(*database);
        database->exec(c.sql);
        // Only this case's messages are counted.
        messages.shown.clear();
        EXPECT_EQ(Build(runId, Language::English), "");
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0], c.message);
        EXPECT_EQ(test::ReadFile(report), "earlier report");
    }
}

// The template folder does not exist. The build must fail with one message naming Report.html,
// ending in a space, and it must leave both the earlier page and the out path untouched.
TEST_F(RunReportTest, AMissingTemplateIsNamedAndLeavesTheEarlierReport) {
    const fs::path report = folder.path() / kReportFile;
    test::WriteFile(report, "earlier report");
    std::string path;
    EXPECT_FALSE(BuildRunReport(*database, runId, folder.path(), folder.path() / "nowhere",
                                Language::English, &path));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0],
              "Cannot open file " + (folder.path() / "nowhere" / "Report.html").string() + " ");
    EXPECT_EQ(test::ReadFile(report), "earlier report");
    EXPECT_TRUE(path.empty());
}

}  // namespace

namespace {

// A front end killed while it built a report leaves its staging folder: the next report removes
// it, but not the folder of another front end still building its own, nor a folder of the user.
TEST_F(RunReportTest, TheNextReportRemovesStaleStagingFoldersOnly) {
    // Three leftover folders each hold a half chart. Only the busy one is locked, and the test
    // expects the unlocked "a1B2c3" folder removed and the "notes" folder kept.
    const fs::path stale = folder.path() / "Tidewarm.html.a1B2c3";
    const fs::path busy = folder.path() / "Tidewarm.html.Z9y8X7";
    const fs::path users = folder.path() / "Tidewarm.html.notes";
    for (const fs::path& staging : {stale, busy, users}) {
        fs::create_directories(staging);
        test::WriteFile(staging / kEnergiesChartFile, "half a chart");
    }
    // flock locks belong to the open file description, so this lock conflicts with any other open
    // of the folder, even one in this process. LOCK_NB makes the assertion fail instead of
    // blocking.
    const int held = ::open(busy.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    EXPECT_NE(Build(runId, Language::English), "");
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(busy / kEnergiesChartFile));
    EXPECT_TRUE(fs::exists(users / kEnergiesChartFile));
    ::close(held);
}

// The report follows the umask, as every file the user keeps: its charts' folder takes the
// permissions of a new folder once the page shows it, the page and the pictures those of a new
// file, so that the report copied to a web folder or read by another account shows them.
TEST_F(RunReportTest, TheReportAndItsChartsFollowTheUmask) {
    struct Case {
        mode_t umask, folder, files;
    };
    // With umask 022 the folder must be 0755 and the files 0644; with 077 they must be 0700 and
    // 0600.
    for (const Case c : {Case{022, 0755, 0644}, Case{077, 0700, 0600}}) {
        const test::ScopedUmask umask(c.umask);
        const std::string page = Build(runId, Language::English);
        ASSERT_NE(page, "");
        EXPECT_EQ(test::PermissionsOf(folder.path() / kReportFile), c.files);
        // The charts' folder is found as the parent of the daily chart named in the page.
        const fs::path daily =
            folder.path() / ChartSource(page, kDailyTemperatureChartFile).value_or("none");
        EXPECT_EQ(test::PermissionsOf(daily.parent_path()), c.folder);
        for (std::string_view chart : kReportChartFiles)
            EXPECT_EQ(test::PermissionsOf(daily.parent_path() / chart), c.files) << chart;
    }
}

// The report is replaced as a whole even by a front end killed as it puts any of its files in
// place: the page is the earlier one or the new one, each with its own charts, and the next start
// removes every folder that the page does not show.
TEST_F(RunReportTest, AReportKilledAtAnyRenameLeavesOnePageWithItsOwnCharts) {
    // Two reports are equal when their pages match once the folder names are removed and each
    // chart's content matches, so the same report in another folder compares equal.
    struct Report {
        std::string page;
        std::map<std::string, std::string> charts;
        bool operator==(const Report&) const = default;
    };
    // The charts are read through the page's src attributes before the folder name is stripped
    // from the page.
    const auto current = [&] {
        Report report;
        report.page = test::ReadFile(folder.path() / kReportFile);
        for (std::string_view chart : kReportChartFiles)
            report.charts[std::string(chart)] =
                test::ReadFile(folder.path() / ChartSource(report.page, chart).value_or("none"));
        report.page = WithoutChartsFolder(report.page);
        return report;
    };
    // The French report built here is the new state that each killed build may leave.
    ASSERT_NE(Build(runId, Language::French), "");
    const Report french = current();
    int status = 0;
    // Each pass rebuilds the English report, then forks a child that builds the French one and is
    // killed at the kill-th rename. The parent checks that the folder holds exactly one of the two
    // reports. There are at most 99 tries.
    for (int kill = 1; kill < 100; ++kill) {
        ASSERT_NE(Build(runId, Language::English), "");
        const Report english = current();
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child's exit status reports whether its build succeeded; _exit skips the parent's
        // handlers and gtest teardown in the copy.
        if (child == 0) {
            test::KillAtRename(kill);
            ::_exit(Build(runId, Language::French).empty() ? 1 : 0);
        }
        ::waitpid(child, &status, 0);
        const Report left = current();
        EXPECT_TRUE(left == english || left == french) << "killed at rename " << kill;
        // The child exited normally only when its build finished before the kill-th rename, so
        // every rename has then been tried.
        if (WIFEXITED(status)) break;  // the report was made without a kill
    }
    // The last pass must be a complete, successful build.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // After the leftovers are removed, no .part file may remain, and exactly one charts folder
    // (the one the page shows) must stay.
    RemoveReportLeftovers(folder.path());
    int folders = 0;
    for (const auto& entry : fs::directory_iterator(folder.path())) {
        const std::string name = entry.path().filename().string();
        EXPECT_FALSE(name.ends_with(".part")) << name;
        folders += name.starts_with(kReportFolderPrefix) ? 1 : 0;
    }
    EXPECT_EQ(folders, 1);
}

}  // namespace
