// The windows as a user meets them under a window manager (openbox, started for these tests),
// with real clicks and keys: the report window over the input form closes from its title bar
// and with Alt+F4 and leaves the form open, its print preview with Alt+F4; a failed run's
// message, and the options' question whether to create a new database, are shown with no wait
// window over them and answered with a key; a collector flow far from the collectors' own is
// asked about, and No runs nothing; Enter goes through the wizard to its Finish, which stores
// the installer typed in its third step and entered with Enter; Enter in the economics stores
// them; Escape on a new run's changed form asks, and Enter (No) keeps it; Save As opens on the
// run's name in the documents folder, refuses the data folder's own report and, like Enter (No)
// on replacing a saved report's pictures, goes back to the file chooser; an EPW file imported
// through Maintenance > Cities and its file chooser is a city of the input form at once,
// simulated, then removed (Enter on the question keeps it), and the run keeps the removed city,
// which Run and Done refuse until another is chosen. Runs after the installer's path, whose run
// and client it uses.
#include <gtest/gtest.h>
#include <wx/print.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "city_list.h"
#include "city_manager.h"
#include "economics_dialog.h"
#include "folders.h"
#include "front_test_support.h"
#include "frontend_globals.h"
#include "frontend_strings.h"
#include "input_form.h"
#include "maintenance_window.h"
#include "object_dialogs.h"
#include "options_dialog.h"
#include "recordset.h"
#include "report_window.h"
#include "sizing_window.h"
#include "test_support.h"
#include "welcome_window.h"
#include "window_texts.h"
#include "wizard_windows.h"
#include "wx_text.h"

namespace {

using gui_test::InputScript;
using gui_test::ModalWatch;
using gui_test::RealInput;

class UnderWindowManager : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        manager_ = new gui_test::WindowManager;
        ASSERT_TRUE(manager_->Started()) << "openbox not started";
    }

    static void TearDownTestSuite() {
        delete manager_;
        manager_ = nullptr;
    }

    // The input form on the installer's run, shown modally over the main window while `script`
    // runs (a message the form shows as it opens included); the script ends the form in its last
    // step.
    static void ShowFormWith(InputScript& script, InputFormDialog*& shown) {
        WelcomeWindow* welcome = gui_test::ChooseLastRun();
        ASSERT_NE(welcome, nullptr);
        EXPECT_TRUE(script.RunWith([&] {
            InputFormDialog form(welcome);
            if (!form.Loaded()) return;
            shown = &form;
            form.ShowModal();
            shown = nullptr;
        }));
    }

    // The form shown, placed and given the focus by the window manager: clicks find it where
    // it stays.
    bool FormReady() const {
        auto* form = watch_.Open<InputFormDialog>(500);
        return form != nullptr && form->IsActive();
    }

    ModalWatch watch_;
    static gui_test::WindowManager* manager_;
};

gui_test::WindowManager* UnderWindowManager::manager_ = nullptr;

std::string LanguageSuffix() {
    return g_nLanguage == Language::French ? "-fr" : "-en";
}

// The value the query `sql` gives with `id` bound (its first row's first column); NaN without a
// row.
double StoredValue(const char* sql, int id) {
    SQLite::Database database = ConnectDatabase();
    SQLite::Statement query(database, sql);
    query.bind(1, id);
    return query.executeStep() ? query.getColumn(0).getDouble() : std::nan("");
}

bool PageShown() {
    ReportWindow* report = OpenReportWindow();
    return report != nullptr && report->IsShownOnScreen() &&
           gui_test::FilePageLoaded(report->View());
}

// The close button of `window`'s title bar: openbox's default theme puts it last at the right
// end, a square as high as the title bar.
void ClickCloseButton(const wxTopLevelWindow& window) {
    const wxRect outer = window.GetScreenRect();
    const auto* frame = dynamic_cast<const wxFrame*>(&window);
    const int clientTop = frame != nullptr && frame->GetMenuBar() != nullptr
                              ? frame->GetMenuBar()->GetScreenRect().GetTop()
                              : window.ClientToScreen(wxPoint(0, 0)).y;
    const int title = clientTop - outer.GetTop();
    RealInput("mousemove --sync " + std::to_string(outer.GetRight() - title / 2) + " " +
              std::to_string(outer.GetTop() + title / 2) + " click 1");
}

TEST_F(UnderWindowManager, ReportWindowClosesFromItsTitleBarAndWithAltF4OverTheForm) {
    InputFormDialog* form = nullptr;
    bool closedByButton = false, previewClosed = false, closedByKeys = false, formOpenAfter = false;
    auto clickReport = [&] { gui_test::ClickOn(*form->FindWindow(InputFormDialog::ID_REPORT)); };
    auto reportClosed = [] { return OpenReportWindow() == nullptr; };
    // A failed step would leave the report window open over the form, whose end waits for it.
    wxTimer rescue;
    rescue.Bind(wxEVT_TIMER, [](wxTimerEvent&) {
        if (auto* preview = gui_test::FindTopLevel<wxPreviewFrame>()) preview->Close();
        if (ReportWindow* report = OpenReportWindow()) report->Close();
    });
    rescue.StartOnce(60000);
    InputScript script;
    script.Then([&] { return FormReady(); }, clickReport)
        .Then(PageShown,
              [] {
                  gui_test::Screenshot("report-title-bar" + LanguageSuffix());
                  ClickCloseButton(*OpenReportWindow());
              })
        .Then(reportClosed,
              [&] {
                  closedByButton = true;
                  clickReport();
              })
        // Keys go to the window clicked last.
        .Then(PageShown, [] { gui_test::ClickOn(OpenReportWindow()->View()); })
        // File > Print Preview, by its keys in both languages.
        .Then([] { return OpenReportWindow()->IsActive(); },
              [] { RealInput("key alt+f sleep 0.3 key v"); })
        // The window manager closes the active window: the preview, then the report.
        .Then(
            [] {
                auto* preview = gui_test::FindTopLevel<wxPreviewFrame>();
                return preview != nullptr && preview->IsActive();
            },
            [] {
                gui_test::Screenshot("preview-title-bar" + LanguageSuffix());
                RealInput("key alt+F4");
            })
        .Then(
            [] {
                return gui_test::FindTopLevel<wxPreviewFrame>() == nullptr &&
                       OpenReportWindow() != nullptr && OpenReportWindow()->IsActive();
            },
            [&] {
                previewClosed = true;
                RealInput("key alt+F4");
            })
        .Then(reportClosed, [&] {
            closedByKeys = true;
            formOpenAfter = form->IsModal() && form->IsShownOnScreen();
            form->EndModal(wxID_CANCEL);
        });
    ShowFormWith(script, form);
    EXPECT_TRUE(closedByButton);
    EXPECT_TRUE(previewClosed);
    EXPECT_TRUE(closedByKeys);
    EXPECT_TRUE(formOpenAfter);
}

// The wait windows on the screen: frames without title or taskbar entry.
int WaitWindowsShown() {
    int shown = 0;
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* frame = dynamic_cast<wxFrame*>(window); frame != nullptr && frame->IsShown() &&
                                                          frame->GetTitle().empty() &&
                                                          frame->HasFlag(wxFRAME_NO_TASKBAR))
            ++shown;
    return shown;
}

TEST_F(UnderWindowManager, FailedRunsMessageIsAnsweredWithNoWaitWindowOverIt) {
    // The city's weather file gone since the start: TidewarmPro cannot read it.
    const std::string weather = DataFolder() + "/Climate/" + gui_test::kCityFile;
    std::filesystem::rename(weather, weather + ".away");
    InputFormDialog* form = nullptr;
    std::string message;
    int waitWindowsWithMessage = -1;
    InputScript script;
    script
        .Then([&] { return FormReady(); },
              [&] { gui_test::ClickOn(*form->FindWindow(InputFormDialog::ID_RUN)); })
        .Then([&] { return watch_.Open<wxMessageDialog>(500) != nullptr; },
              [&] {
                  message = FromWx(watch_.Open<wxMessageDialog>()->GetMessage());
                  waitWindowsWithMessage = WaitWindowsShown();
                  gui_test::Screenshot(std::string("run-failed") +
                                       (g_nLanguage == Language::French ? "-fr" : "-en"));
                  RealInput("key Return");
              })
        // The economics open after a failed run, without results.
        .Then([&] { return watch_.Open<EconomicsDialog>() != nullptr; },
              [&] { watch_.Open<EconomicsDialog>()->EndModal(wxID_CANCEL); })
        .Then([&] { return watch_.Open<EconomicsDialog>(0) == nullptr; },
              [&] { form->EndModal(wxID_CANCEL); });
    ShowFormWith(script, form);
    std::filesystem::rename(weather + ".away", weather);
    EXPECT_NE(message.find(gui_test::kCityFile), std::string::npos) << message;
    EXPECT_EQ(waitWindowsWithMessage, 0);
}

TEST_F(UnderWindowManager, FlowFarFromTheCollectorsOwnIsAskedAndNoRunsNothing) {
    InputFormDialog* form = nullptr;
    std::string question;
    bool formOpenAfter = false, economicsAfter = true;
    InputScript script;
    script
        .Then([&] { return FormReady(); },
              [&] {
                  // Some 19 kg/s in either unit, far above the flow any array of the form's
                  // collectors was tested at.
                  gui_test::TypeInto(form->Field(InputField::TotalFlow), "300");
                  gui_test::ClickOn(*form->FindWindow(InputFormDialog::ID_RUN));
              })
        .Then([&] { return watch_.Open<wxMessageDialog>(500) != nullptr; },
              [&] {
                  question = FromWx(watch_.Open<wxMessageDialog>()->GetMessage());
                  gui_test::Screenshot("flow-question" + LanguageSuffix());
                  RealInput("key Escape");
              })
        .Then([&] { return watch_.Open<wxMessageDialog>(0) == nullptr && form->IsActive(); },
              [&] {
                  formOpenAfter = form->IsModal();
                  economicsAfter = watch_.Open<EconomicsDialog>(0) != nullptr;
                  form->EndModal(wxID_CANCEL);
              });
    ShowFormWith(script, form);
    EXPECT_EQ(
        question.rfind(
            g_nLanguage == Language::French ? "Le débit total vaut " : "The total flow is ", 0),
        0u)
        << question;
    EXPECT_TRUE(formOpenAfter);
    EXPECT_FALSE(economicsAfter);
}

TEST_F(UnderWindowManager, OptionsQuestionIsAnsweredWithNoWaitWindowOverIt) {
    const std::string previous = g_strDatabasePath;
    const std::string missing = DataFolder() + "/Elsewhere.mdb";
    std::string question;
    int waitWindowsWithQuestion = -1;
    InputScript script;
    script
        .Then([&] { return watch_.Open<OptionsDialog>(500) != nullptr; },
              [&] {
                  OptionsDialog* options = watch_.Open<OptionsDialog>();
                  gui_test::TypeInto(options->DatabasePath(), missing);
                  gui_test::ClickOn(*options->FindWindow(wxID_OK));
              })
        .Then([&] { return watch_.Open<wxMessageDialog>(500) != nullptr; },
              [&] {
                  question = FromWx(watch_.Open<wxMessageDialog>()->GetMessage());
                  waitWindowsWithQuestion = WaitWindowsShown();
                  // No: the database in force stays.
                  RealInput("key Escape");
              });
    auto* welcome = gui_test::FindTopLevel<WelcomeWindow>();
    ASSERT_NE(welcome, nullptr);
    EXPECT_TRUE(script.RunWith([&] {
        wxCommandEvent click(wxEVT_BUTTON, WelcomeWindow::ID_OPTIONS);
        welcome->ProcessWindowEvent(click);
    }));
    EXPECT_NE(question.find(missing), std::string::npos) << question;
    EXPECT_EQ(waitWindowsWithQuestion, 0);
    EXPECT_EQ(g_strDatabasePath, previous);
    EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST_F(UnderWindowManager, EnterGoesThroughTheWizardAndFinishStoresTheTypedInstaller) {
    // No active installer: the wizard asks for one in its third step.
    SQLite::Database database = ConnectDatabase();
    std::vector<int> active;
    for (SQLite::Statement rows(database, "SELECT [InstallerId] FROM [Installers] WHERE [Active]");
         rows.executeStep();)
        active.push_back(rows.getColumn(0).getInt());
    database.exec("UPDATE [Installers] SET [Active] = 0");
    auto stepShown = [this](WizardStep step) {
        return [this, step] {
            WizardStepDialog* shown = watch_.Open<WizardStepDialog>();
            return shown != nullptr && shown->Step() == step && shown->IsActive();
        };
    };
    auto enter = [] { RealInput("key Return"); };
    constexpr char kTyped[] = "Enter Key Pools";
    bool formOpened = false;
    InputScript script;
    script.Then(stepShown(WizardStep::ClientChoice), enter)
        .Then(stepShown(WizardStep::RunSource), enter)
        .Then(stepShown(WizardStep::NewInstaller), enter)
        .Then([&] { return watch_.Open<CContactDlg>() != nullptr; },
              [&] {
                  CContactDlg* contact = watch_.Open<CContactDlg>();
                  gui_test::TypeInto(contact->NameEdit(), kTyped);
                  // Enter in the name's box is OK.
                  enter();
              })
        .Then(stepShown(WizardStep::Final),
              [&] {
                  gui_test::Screenshot("wizard-final-focus" + LanguageSuffix());
                  enter();
              })
        .Then([&] { return watch_.Open<InputFormDialog>() != nullptr; },
              [&] {
                  formOpened = true;
                  watch_.Open<InputFormDialog>()->EndModal(wxID_CANCEL);
              });
    auto* welcome = gui_test::FindTopLevel<WelcomeWindow>();
    ASSERT_NE(welcome, nullptr);
    EXPECT_TRUE(script.RunWith([&] {
        wxCommandEvent click(wxEVT_BUTTON, WelcomeWindow::ID_NEW);
        welcome->ProcessWindowEvent(click);
        gui_test::PumpUntil([&] { return formOpened && watch_.Open<wxDialog>(0) == nullptr; });
    }));
    SQLite::Statement stored(database,
                             "SELECT COUNT(*) FROM [Installers] WHERE [Name] = ? AND [Active] = 1");
    stored.bind(1, kTyped);
    ASSERT_TRUE(stored.executeStep());
    EXPECT_EQ(stored.getColumn(0).getInt(), 1);
    database.exec("DELETE FROM [Installers] WHERE [Name] = '" + std::string(kTyped) + "'");
    for (int id : active)
        database.exec("UPDATE [Installers] SET [Active] = 1 WHERE [InstallerId] = " +
                      std::to_string(id));
}

// The weather folder's city of the station `station`; empty when there is none.
std::string CityFileOf(const std::string& station) {
    for (const WeatherCity& city : ListWeatherCities(g_strClimateFolder))
        if (city.cityName == station) return city.fileName;
    return {};
}

// Whether the innermost modal window of type T is shown and active (keys go to it).
template <class T>
bool Active(const ModalWatch& watch) {
    T* window = watch.Open<T>(500);
    return window != nullptr && window->IsActive();
}

// Maintenance > Cities as a user works it, with `act` run once the city list manager is active;
// the list manager is then closed with Escape and the maintenance window from its title bar.
void InCityManager(const ModalWatch& watch, const std::function<void(CCityMngrDlg&)>& act,
                   const std::function<bool()>& acted) {
    InputScript script;
    script
        .Then(
            [&] { return Active<CMaintainDlg>(watch); },
            [&] {
                gui_test::Screenshot("maintenance" + LanguageSuffix());
                gui_test::ClickOn(*watch.Open<CMaintainDlg>()->FindWindow(CMaintainDlg::kIdCities));
            })
        .Then([&] { return Active<CCityMngrDlg>(watch); },
              [&] { act(*watch.Open<CCityMngrDlg>()); })
        .Then([&] { return acted() && Active<CCityMngrDlg>(watch); },
              [] { RealInput("key Escape"); })
        .Then([&] { return Active<CMaintainDlg>(watch); },
              [&] { ClickCloseButton(*watch.Open<CMaintainDlg>()); });
    auto* welcome = gui_test::FindTopLevel<WelcomeWindow>();
    ASSERT_NE(welcome, nullptr);
    // Every step ran: the maintenance window ended from its title bar.
    EXPECT_TRUE(script.RunWith([&] {
        wxCommandEvent click(wxEVT_BUTTON, WelcomeWindow::ID_MAINTAIN);
        welcome->ProcessWindowEvent(click);
    }));
}

// The selected row's file name in the city list manager; empty when none is selected.
std::string SelectedCityFile(CCityMngrDlg& manager) {
    const long item = manager.List().GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    return item < 0 ? std::string() : FromWx(manager.List().GetItemText(item, 3));
}

// The city list manager closes with Escape, the maintenance window from its title bar.
TEST_F(UnderWindowManager, ImportedCityIsChosenRemovedAndKeptByItsRunUntilAnotherIsChosen) {
    constexpr char kStation[] = "Miami Intl Ap FL USA";
    constexpr char kEpw[] = "USA_FL_Miami.Intl.AP.722020_TMY3.epw";
    test::ScopedTempDir downloads;
    const std::filesystem::path source = downloads.path() / kEpw;
    std::filesystem::copy_file(std::filesystem::path(TIDEWARM_RESOURCES_DIR) / "weather" / kEpw,
                               source);
    // A city of that station shipped with the program goes, so that the import writes it anew.
    if (const std::string shipped = CityFileOf(kStation); !shipped.empty())
        std::filesystem::remove(std::filesystem::path(g_strClimateFolder) / shipped);
    LoadCityList();

    std::string imported;
    InCityManager(
        watch_,
        [&](CCityMngrDlg& manager) {
            gui_test::Screenshot("cities" + LanguageSuffix());
            gui_test::ClickOn(*manager.FindWindow(CCityMngrDlg::kIdImport));
            gui_test::RunWhen(
                [&] { return watch_.Open<wxFileDialog>(800) != nullptr; },
                [&] {
                    gui_test::Screenshot("cities-import" + LanguageSuffix());
                    // The location box of GTK's file chooser takes a typed path.
                    RealInput("key ctrl+l sleep 0.3 type --delay 10 '" + source.string() + "'");
                    RealInput("sleep 0.3 key Return");
                });
        },
        [&] {
            auto* manager = watch_.Open<CCityMngrDlg>(0);
            if (manager == nullptr || watch_.Open<wxFileDialog>(0) != nullptr) return false;
            imported = SelectedCityFile(*manager);
            if (imported.empty()) return false;
            gui_test::Screenshot("cities-imported" + LanguageSuffix());
            return true;
        });
    ASSERT_EQ(imported, CityFileOf(kStation));
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(g_strClimateFolder) / imported));

    // The form opened next offers the city: chosen in its list with the keys of its menu, then
    // simulated (the economics open after the run, with no message before them).
    InputFormDialog* form = nullptr;
    std::string chosen;
    int runId = 0;
    int messagesBeforeRun = 0;
    bool economicsShown = false;
    InputScript script;
    script.Then([&] { return FormReady(); }, [&] { gui_test::ClickOn(form->City()); })
        .Then([] { return true; },
              [&] {
                  const int from = form->City().GetSelection();
                  const int to = form->City().FindString(kStation, true);
                  std::string keys = "sleep 0.5";
                  for (int step = from; step != to; step += to > from ? 1 : -1)
                      keys += to > from ? " key Down" : " key Up";
                  RealInput(keys + " sleep 0.2 key Return");
              })
        .Then([&] { return FromWx(form->City().GetStringSelection()) == kStation; },
              [&] {
                  chosen = kStation;
                  gui_test::Screenshot("form-imported-city" + LanguageSuffix());
                  messagesBeforeRun = watch_.Opened<wxMessageDialog>();
                  gui_test::ClickOn(*form->FindWindow(InputFormDialog::ID_RUN));
              })
        .Then([&] { return watch_.Open<EconomicsDialog>() != nullptr; },
              [&] {
                  economicsShown = watch_.Opened<wxMessageDialog>() == messagesBeforeRun;
                  runId = form->Data().runNumber;
                  watch_.Open<EconomicsDialog>()->EndModal(wxID_CANCEL);
              })
        .Then([&] { return watch_.Open<EconomicsDialog>(0) == nullptr; },
              [&] { form->EndModal(wxID_CANCEL); });
    ShowFormWith(script, form);
    EXPECT_EQ(chosen, kStation);
    EXPECT_TRUE(economicsShown);
    SQLite::Database database = ConnectDatabase();
    SQLite::Statement results(database, "SELECT COUNT(*) FROM [Results] WHERE [RunId] = ?");
    results.bind(1, runId);
    ASSERT_TRUE(results.executeStep());
    EXPECT_GT(results.getColumn(0).getInt(), 0);
    results.reset();  // no read left open: the form stores the run below

    // Remove: Enter answers No and keeps the city; Yes, by its underlined letter, removes the
    // file, and the city leaves the list and the form's list.
    const std::filesystem::path importedFile = std::filesystem::path(g_strClimateFolder) / imported;
    auto messageShown = [this] { return watch_.Open<wxMessageDialog>(500) != nullptr; };
    auto messageGone = [this] { return watch_.Open<wxMessageDialog>(0) == nullptr; };
    std::string question;
    bool keptAfterEnter = false, yesGiven = false;
    InCityManager(
        watch_,
        [&](CCityMngrDlg& manager) {
            const long row = manager.List().FindItem(-1, wxString::FromUTF8(kStation));
            ASSERT_GE(row, 0);
            wxRect rect;
            manager.List().GetItemRect(row, rect);
            const wxPoint at = manager.List().ClientToScreen(rect.GetPosition()) +
                               wxPoint(rect.GetWidth() / 4, rect.GetHeight() / 2);
            RealInput("mousemove --sync " + std::to_string(at.x) + " " + std::to_string(at.y) +
                      " click 1");
            // The manager is looked for at each click: a failed step may have closed it.
            auto clickRemove = [this] {
                if (auto* open = watch_.Open<CCityMngrDlg>(0))
                    gui_test::ClickOn(*open->FindWindow(CCityMngrDlg::kIdRemove));
            };
            clickRemove();
            gui_test::RunWhen(messageShown, [&, clickRemove] {
                question = FromWx(watch_.Open<wxMessageDialog>()->GetMessage());
                gui_test::Screenshot("cities-remove" + LanguageSuffix());
                RealInput("key Return");
                gui_test::RunWhen(
                    [&] { return messageGone() && Active<CCityMngrDlg>(watch_); },
                    [&, clickRemove] {
                        keptAfterEnter = std::filesystem::exists(importedFile);
                        clickRemove();
                        gui_test::RunWhen(messageShown, [&] {
                            RealInput(g_nLanguage == Language::French ? "key alt+o" : "key alt+y");
                            yesGiven = true;
                        });
                    });
            });
        },
        [&] { return yesGiven && messageGone(); });
    EXPECT_NE(question.find(imported), std::string::npos) << question;
    EXPECT_TRUE(keptAfterEnter);
    EXPECT_FALSE(std::filesystem::exists(importedFile));
    EXPECT_EQ(std::find(g_CityNames.begin(), g_CityNames.end(), kStation), g_CityNames.end());

    // The run keeps the removed city: its form says that the weather file is missing and shows
    // no city, Run and Done refuse by the city's name, and Escape leaves the database as it was.
    const std::string stored = test::ReadFile(g_strDatabasePath);
    std::vector<std::string> said;
    auto answer = [&](const std::string& picture) {
        said.push_back(FromWx(watch_.Open<wxMessageDialog>()->GetMessage()));
        gui_test::Screenshot(picture + LanguageSuffix());
        RealInput("key Return");
    };
    auto formBack = [&] { return messageGone() && FormReady(); };
    auto click = [&](int id) { gui_test::ClickOn(*form->FindWindow(id)); };
    int cityShown = 0;
    InputScript refused;
    refused.Then(messageShown, [&] { answer("form-city-gone"); })
        .Then(formBack,
              [&] {
                  cityShown = form->City().GetSelection();
                  click(InputFormDialog::ID_RUN);
              })
        .Then(messageShown, [&] { answer("form-city-gone-run"); })
        .Then(formBack, [&] { click(wxID_OK); })
        .Then(messageShown, [&] { answer("form-city-gone-done"); })
        .Then(formBack, [] { RealInput("key Escape"); });
    ShowFormWith(refused, form);
    EXPECT_EQ(cityShown, wxNOT_FOUND);
    const std::string missing = FormatResString(kStrCityWithoutWeather, kStation);
    EXPECT_EQ(said, (std::vector<std::string>{FormatResString(kStrNoWeatherForCity, kStation),
                                              missing, missing}));
    EXPECT_TRUE(test::ReadFile(g_strDatabasePath) == stored);

    // The sample city chosen with the keys of the list, and Done: the run is stored with it, for
    // the tests that follow.
    InputScript choice;
    choice.Then(messageShown, [] { RealInput("key Return"); })
        .Then(formBack, [&] { gui_test::ClickOn(form->City()); })
        .Then([] { return true; },
              [&] {
                  const int to = form->City().FindString(gui_test::kCity, true);
                  std::string keys = "sleep 0.5";
                  for (int step = 0; step <= to; ++step) keys += " key Down";
                  RealInput(keys + " sleep 0.2 key Return");
              })
        .Then([&] { return form->City().GetStringSelection() == gui_test::kCity; },
              [&] {
                  gui_test::Screenshot("form-city-chosen" + LanguageSuffix());
                  click(wxID_OK);
              });
    ShowFormWith(choice, form);
    SQLite::Statement named(database, "SELECT [City] FROM [Runs] WHERE [RunId] = ?");
    named.bind(1, runId);
    ASSERT_TRUE(named.executeStep());
    EXPECT_EQ(named.getColumn(0).getString(), gui_test::kCity);
}

// The sizing study from the form, as a user runs it: stopped half-way (nothing changes) and
// closed with Escape; run whole and closed with Alt+F4; run whole in IP units, its table saved as
// CSV through the file chooser and a size used, which the form shows unsaved.
TEST_F(UnderWindowManager, SizingStudyStoppedFinishedSavedAndUsed) {
    // The test's files in a folder of their own: two runs of the tests at once share none.
    const test::ScopedTempDir folder;
    const std::string csv = (folder.path() / "sizing-test.csv").string();
    auto databaseBytes = [] { return test::ReadFile(g_strDatabasePath); };
    const std::string before = databaseBytes();
    // A simulator slow enough to be stopped half-way for the first study.
    const std::string program = g_strProgramFolder;
    const std::filesystem::path slow = folder.path() / "slow-simulator";
    std::filesystem::create_directories(slow);
    test::WriteFile(slow / "TidewarmPro",
                    "#!/bin/sh\nsleep 0.4\nexec '" + program + "/TidewarmPro' \"$@\"\n");
    std::filesystem::permissions(slow / "TidewarmPro", std::filesystem::perms::owner_all);
    g_strProgramFolder = slow.string();
    InputFormDialog* form = nullptr;
    std::string collectorsBefore, collectorsAfter, flowAfter, databaseAfterStop;
    std::size_t stoppedSizes = 1, finishedSizes = 0;
    double chosenPerBank = 0;
    auto sizing = [this] { return watch_.Open<SizingWindow>(); };
    auto clickSizing = [&] { gui_test::ClickOn(*form->FindWindow(InputFormDialog::ID_SIZING)); };
    auto finished = [&] { return sizing() != nullptr && !sizing()->Sizes().empty(); };
    auto closed = [&] { return watch_.Open<SizingWindow>(0) == nullptr; };
    InputScript script;
    script
        .Then([&] { return FormReady(); },
              [&] {
                  collectorsBefore = FromWx(form->Field(InputField::NumberOfColl).GetValue());
                  clickSizing();
              })
        .Then(
            [&] {
                return sizing() != nullptr && sizing()->Running() &&
                       sizing()->SimulatedCount() >= 2;
            },
            [&] {
                gui_test::Screenshot("sizing-running" + LanguageSuffix());
                gui_test::ClickOn(*sizing()->FindWindow(SizingWindow::ID_STOP));
            })
        .Then([&] { return !sizing()->Running(); },
              [&] {
                  stoppedSizes = sizing()->Sizes().size() + sizing()->Table().GetItemCount();
                  databaseAfterStop = databaseBytes();
                  g_strProgramFolder = program;
                  RealInput("key Escape");
              })
        .Then(closed, clickSizing)
        .Then(finished,
              [&] {
                  gui_test::Screenshot("sizing-si" + LanguageSuffix());
                  RealInput("key alt+F4");
              })
        .Then(closed,
              [&] {
                  gui_test::ClickOn(form->UnitsIP());
                  clickSizing();
              })
        .Then(finished,
              [&] {
                  finishedSizes = sizing()->Sizes().size();
                  gui_test::Screenshot("sizing-ip" + LanguageSuffix());
                  gui_test::ClickOn(*sizing()->FindWindow(SizingWindow::ID_SAVE_CSV));
              })
        .Then(
            [&] {
                const wxFileDialog* chooser = watch_.Open<wxFileDialog>(300);
                return chooser != nullptr && gui_test::TakesTyping(*chooser);
            },
            [&] {
                RealInput("key ctrl+a");
                RealInput("type --delay 20 '" + csv + "'");
                RealInput("key Return");
            })
        .Then(
            [&] { return watch_.Open<wxFileDialog>(0) == nullptr && std::filesystem::exists(csv); },
            [&] {
                // The second size of the table (one collector per bank) chosen.
                gui_test::ClickOn(sizing()->Table());
                RealInput("key Home key Down");
            })
        .Then(
            [&] {
                return sizing()->Table().GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED) ==
                       1;
            },
            [&] { gui_test::ClickOn(*sizing()->FindWindow(SizingWindow::ID_USE_SIZE)); })
        .Then(closed, [&] {
            collectorsAfter = FromWx(form->Field(InputField::NumberOfColl).GetValue());
            flowAfter = FromWx(form->Field(InputField::TotalFlow).GetValue());
            chosenPerBank = form->Data().numberOfColl;
            form->EndModal(wxID_CANCEL);
        });
    ShowFormWith(script, form);
    g_strProgramFolder = program;
    EXPECT_EQ(stoppedSizes, 0u);
    EXPECT_TRUE(databaseAfterStop == before);
    EXPECT_GE(finishedSizes, 9u);
    EXPECT_EQ(collectorsAfter, "1");
    EXPECT_EQ(chosenPerBank, 1);
    EXPECT_NE(collectorsAfter, collectorsBefore);
    EXPECT_FALSE(flowAfter.empty());
    const std::string table = test::ReadFile(csv);
    EXPECT_EQ(static_cast<std::size_t>(std::count(table.begin(), table.end(), '\n')),
              finishedSizes + 1);
    EXPECT_NE(table.find("(" + LoadResString(kStrUnitSquareFeet) + ")"), std::string::npos)
        << table;
    // The form was cancelled: the run is stored as before.
    EXPECT_TRUE(databaseBytes() == before);
}

TEST_F(UnderWindowManager, EnterInTheEconomicsStoresThem) {
    InputFormDialog* form = nullptr;
    auto economics = [this] { return watch_.Open<EconomicsDialog>(); };
    InputScript script;
    script
        .Then([&] { return FormReady(); },
              [&] { gui_test::ClickOn(*form->FindWindow(InputFormDialog::ID_ECONOMICS)); })
        // The click into the box gives the dialog the keyboard.
        .Then([&] { return economics() != nullptr; },
              [&] {
                  gui_test::TypeInto(economics()->Box(EconomicField::CollUnitCost), "432.5");
                  RealInput("key Return");
              })
        .Then([&] { return watch_.Open<EconomicsDialog>(0) == nullptr; },
              [&] { form->EndModal(wxID_CANCEL); });
    ShowFormWith(script, form);
    EXPECT_EQ(
        StoredValue("SELECT [CollUnitCost] FROM [Economics] WHERE [RunId] = ?", g_nCurrentRunId),
        432.5);
}

TEST_F(UnderWindowManager, EscapeOnAChangedNewRunAsksAndEnterKeepsTheForm) {
    WelcomeWindow* welcome = gui_test::ChooseLastRun();
    ASSERT_NE(welcome, nullptr);
    // A new run copied from the last one, as the wizard makes it.
    g_nRunCreationMode = RunCreationMode::Copy;
    InputFormDialog form(welcome);
    ASSERT_TRUE(form.Loaded());
    const int newRun = g_nCurrentRunId;
    std::string question;
    bool keptAfterEnter = false;
    InputScript script;
    script
        .Then([&] { return FormReady(); },
              [&] {
                  gui_test::TypeInto(form.Comments(), "typed before Escape");
                  RealInput("key Escape");
              })
        .Then([&] { return watch_.Open<wxMessageDialog>(500) != nullptr; },
              [&] {
                  question = FromWx(watch_.Open<wxMessageDialog>()->GetMessage());
                  gui_test::Screenshot("discard-changes" + LanguageSuffix());
                  // No is the default answer.
                  RealInput("key Return");
              })
        .Then([&] { return watch_.Open<wxMessageDialog>(0) == nullptr; },
              [&] {
                  keptAfterEnter = form.IsModal() && form.IsShownOnScreen() &&
                                   form.Comments().GetValue() == "typed before Escape";
                  form.Discard();
                  form.EndModal(wxID_CANCEL);
              });
    EXPECT_TRUE(script.RunWith([&] { form.ShowModal(); }));
    g_nRunCreationMode = RunCreationMode::Existing;
    EXPECT_EQ(question, LoadResString(kStrDiscardRunChanges));
    EXPECT_TRUE(keptAfterEnter);
    EXPECT_EQ(StoredValue("SELECT COUNT(*) FROM [Runs] WHERE [RunId] = ?", newRun), 0);
}

TEST_F(UnderWindowManager, SaveAsRefusesTheShownReportAndEnterOnReplacingGoesBackToTheChooser) {
    const test::ScopedTempDir folder;
    const std::filesystem::path page = folder.path() / "pool.html";
    const std::filesystem::path charts = folder.path() / "pool_files";
    std::filesystem::create_directory(charts);
    test::WriteFile(charts / "chart.gif", "kept");
    const std::filesystem::path shown = std::filesystem::path(DataFolder()) / "Tidewarm.html";
    InputFormDialog* form = nullptr;
    std::string shownPage, refusal, question;
    wxString proposedFolder, proposedName;
    bool backInChooser = false;
    int choosersOpened = 0;
    auto chooser = [this](int settled) { return watch_.Open<wxFileDialog>(settled); };
    // A chooser takes typed keys once GTK has given its name box the focus, which on a busy
    // machine follows its showing by a while.
    auto chooserTakesName = [&] {
        const wxFileDialog* open = chooser(300);
        return open != nullptr && gui_test::TakesTyping(*open);
    };
    InputScript script;
    script
        .Then([&] { return FormReady(); },
              [&] { gui_test::ClickOn(*form->FindWindow(InputFormDialog::ID_REPORT)); })
        .Then(PageShown, [] { gui_test::ClickOn(OpenReportWindow()->View()); })
        // File > Save As, by its keys in both languages.
        .Then([] { return OpenReportWindow()->IsActive(); },
              [] {
                  RealInput(std::string("key alt+f sleep 0.3 key ") +
                            (g_nLanguage == Language::French ? "s" : "a"));
              })
        .Then(chooserTakesName,
              [&] {
                  choosersOpened = watch_.Opened<wxFileDialog>();
                  proposedFolder = chooser(0)->GetDirectory();
                  proposedName = chooser(0)->GetFilename();
                  gui_test::Screenshot("save-as" + LanguageSuffix());
                  shownPage = test::ReadFile(shown);
                  // Enter on the page the window shows, put in the name box as a user would
                  // have typed it (GTK's completion of typed paths depends on what /tmp holds).
                  chooser(0)->SetPath(ToWx(shown.string()));
                  RealInput("sleep 0.5 key Return");
              })
        .Then([&] { return watch_.Open<wxMessageDialog>(500) != nullptr; },
              [&] {
                  refusal = FromWx(watch_.Open<wxMessageDialog>()->GetMessage());
                  gui_test::Screenshot("save-as-refused" + LanguageSuffix());
                  RealInput("key Return");
              })
        .Then([&] { return watch_.Opened<wxFileDialog>() > choosersOpened && chooserTakesName(); },
              [&] {
                  choosersOpened = watch_.Opened<wxFileDialog>();
                  chooser(0)->SetPath(ToWx(page.string()));
                  RealInput("sleep 0.5 key Return");
              })
        .Then([&] { return watch_.Open<wxMessageDialog>(500) != nullptr; },
              [&] {
                  question = FromWx(watch_.Open<wxMessageDialog>()->GetMessage());
                  gui_test::Screenshot("replace-charts" + LanguageSuffix());
                  // No is the default answer: Enter keeps the saved report.
                  RealInput("key Return");
              })
        .Then(
            [&] {
                return watch_.Opened<wxFileDialog>() > choosersOpened && chooser(500) != nullptr;
            },
            [&] {
                backInChooser = true;
                RealInput("key Escape");
            })
        .Then([&] { return chooser(0) == nullptr; }, [] { OpenReportWindow()->Close(); })
        .Then([] { return OpenReportWindow() == nullptr; }, [&] { form->EndModal(wxID_CANCEL); });
    ShowFormWith(script, form);
    // The installer's run, of its client in the test city.
    EXPECT_EQ(FromWx(proposedFolder), DocumentsFolder());
    EXPECT_TRUE(FromWx(proposedName).ends_with(std::string(" - ") + gui_test::kCity + ".html"))
        << proposedName;
    EXPECT_EQ(refusal, FormatResString(kStrSaveOverShownReport, shown.string()));
    EXPECT_EQ(test::ReadFile(shown), shownPage);
    EXPECT_FALSE(std::filesystem::exists(shown.parent_path() / "Tidewarm_files"));
    EXPECT_EQ(question, FormatResString(kStrReplaceSavedCharts, charts.string()));
    EXPECT_TRUE(backInChooser);
    EXPECT_FALSE(std::filesystem::exists(page));
    EXPECT_EQ(test::ReadFile(charts / "chart.gif"), "kept");
}

}  // namespace
