// The report printed through wx's printing into a PDF file, as Print does to GTK's printer that
// writes files, then read back with poppler's pdftotext: every line whole, within the margins.
#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>
#include <wx/gtk/print.h>
#include <wx/print.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "command_ids.h"
#include "program_folders.h"
#include "program_language.h"
#include "project_document.h"
#include "string_table.h"
#include "test_support.h"
#include "tidewarm_app.h"
#include "window_test_support.h"

namespace fs = std::filesystem;

namespace {

// GTK's printer that writes files: its name is translated, so it is found by what it is.
std::string FilePrinter() {
    std::string name;
    gtk_enumerate_printers(
        +[](GtkPrinter* printer, gpointer data) -> gboolean {
            if (!gtk_printer_is_virtual(printer) || !gtk_printer_accepts_pdf(printer)) return FALSE;
            *static_cast<std::string*>(data) = gtk_printer_get_name(printer);
            return TRUE;
        },
        &name, nullptr, TRUE);
    return name;
}

// Print as the user gives it, with GTK's print window set to write `pdf`: the file printer
// chosen and the file named, as a user chooses and names them; Return prints. The page set-up's
// print settings are the program's own again afterwards.
bool PrintToPdf(wxFrame& frame, const fs::path& pdf) {
    wxPageSetupDialogData& setUp = TheApp().DocManager().GetPageSetupDialogData();
    const wxPrintData programs = setUp.GetPrintData();
    wxPrintData toFile;  // GTK settings of its own
    toFile.SetPaperId(programs.GetPaperId());
    toFile.SetPrinterName(FilePrinter());
    GtkPrintSettings* settings =
        static_cast<wxGtkPrintNativeData*>(toFile.GetNativeData())->GetPrintConfig();
    gchar* uri = g_filename_to_uri(pdf.c_str(), nullptr, nullptr);
    gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_URI, uri);
    g_free(uri);
    gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT, "pdf");
    setUp.SetPrintData(toFile);

    gui_test::ModalWatch watch;
    gui_test::InputScript script;
    script.Then([&watch] { return watch.Open<wxPrintDialogBase>(1500) != nullptr; },
                [] { gui_test::RealInput("key Return"); });
    const bool printed = script.RunWith([&] { gui_test::SendCommand(frame, wxID_PRINT); });
    setUp.SetPrintData(programs);
    // GTK's printer copies the job into the file after the print window is gone.
    return printed && gui_test::PumpUntil([&] {
               return fs::exists(pdf) && test::ReadFile(pdf).find("%%EOF") != std::string::npos;
           });
}

// What a program writes on its standard output.
std::string OutputOf(const wxString& command) {
    wxArrayString lines;
    wxExecute(command, lines, wxEXEC_SYNC | wxEXEC_NODISABLE);
    std::string text;
    for (const wxString& line : lines) text += std::string(line.utf8_str()) + "\n";
    return text;
}

std::string WithoutBlanks(std::string text) {
    std::erase_if(text, [](unsigned char c) { return std::isspace(c) != 0; });
    return text;
}

// The numbers that follow each `attribute` in `text`.
std::vector<double> Values(const std::string& text, const std::string& attribute) {
    std::vector<double> values;
    for (std::size_t at = text.find(attribute); at != std::string::npos;
         at = text.find(attribute, at + 1))
        values.push_back(std::stod(text.substr(at + attribute.size())));
    return values;
}

}  // namespace

// A weather file deep in its folders has the longest lines of the report: the configuration's
// and the weather summary's. Printed, each is continued on the lines below within the right
// margin, and nothing of the report is lost, in either language.
TEST(PrintedReport, EveryLineIsWholeWithinTheRightMarginInBothLanguages) {
    if (wxSplashScreen* splash = TheApp().Splash()) splash->Destroy();
    const gui_test::WindowManager manager;
    ASSERT_TRUE(manager.Started());
    ASSERT_FALSE(FilePrinter().empty());
    const double rightMargin =
        TheApp().DocManager().GetPageSetupDialogData().GetMarginBottomRight().x * 72 / 25.4;
    for (const Language language : {Language::English, Language::French}) {
        SCOPED_TRACE(language == Language::French ? "French" : "English");
        test::ScopedTempDir folder;
        test::InstallMessageFile();
        const fs::path weather = folder.path() / "Climate" / "North Carolina" / "Greensboro area" /
                                 "Typical meteorological years" /
                                 "GREENSBORO PIEDMONT TRIAD INT NC.zfw";
        fs::create_directories(weather.parent_path());
        const fs::path path = folder.path() / "pool.tdw";
        gui_test::WriteProject(path, 2, weather);
        const fs::path pdf = folder.path() / "report.pdf";
        app::Language = language;
        if (language == Language::French) {
            ASSERT_TRUE(
                LoadFrenchStrings(FrenchStringFile(g_strProgramFolder, kSimulatorFrenchLibrary)));
        }
        auto* project = wxDynamicCast(
            TheApp().DocManager().CreateDocument(path.string(), wxDOC_SILENT), CProjectDocument);
        ASSERT_NE(project, nullptr);
        project->Project().PrintParameters = 1;  // the summaries name the weather file too
        project->Modify(true);
        wxFrame& frame = *wxStaticCast(project->GetFirstView()->GetFrame(), wxFrame);
        gui_test::SendCommand(frame, kCmdSimulate);
        const std::string report = test::ReadFile(ReportFileName(path.string()));
        EXPECT_TRUE(PrintToPdf(frame, pdf));
        TheApp().DocManager().CloseDocument(project, true);
        wxYield();
        app::Language = Language::English;
        DropFrenchStrings();
        ASSERT_NE(report.find(weather.string()), std::string::npos);

        // Every character of the report, in its order; blanks aside, as the printout breaks
        // lines and indents their continuations.
        EXPECT_EQ(WithoutBlanks(
                      OutputOf("pdftotext -layout -enc UTF-8 " + wxString(pdf.string()) + " -")),
                  WithoutBlanks(report));
        const std::string boxes = OutputOf("pdftotext -bbox " + wxString(pdf.string()) + " -");
        const std::vector<double> pageWidths = Values(boxes, "<page width=\"");
        const std::vector<double> rightEnds = Values(boxes, "xMax=\"");
        ASSERT_FALSE(pageWidths.empty() || rightEnds.empty());
        EXPECT_LE(*std::max_element(rightEnds.begin(), rightEnds.end()),
                  pageWidths.front() - rightMargin + 1);
    }
}
