#include "report_copy.h"

#include <fstream>
#include <iterator>
#include <list>
#include <sstream>
#include <system_error>

#include "data_folder_files.h"
#include "file_kind.h"
#include "file_replace.h"
#include "folders.h"
#include "frontend_globals.h"
#include "record_sets.h"
#include "recordset.h"
#include "report_set.h"
#include "string_table.h"
#include "window_texts.h"

namespace {

// The extension of a saved page, that of the chooser's filter.
constexpr std::string_view kPageExtension = ".html";
// The longest proposed name before its extension, in bytes: with "_files", or with the
// extension and the unique part of the page's temporary name, it stays well within a file name's
// 255 bytes.
constexpr std::size_t kLongestProposedStem = 200;

Problem Failure(const std::filesystem::path& file, const std::error_code& error) {
    return Problem{file.string() + ": " + error.message()};
}

// `text` as part of a file name: the characters some file systems refuse replaced, and the
// blanks and dots at either end removed.
std::string FileNamePart(std::string_view text) {
    constexpr std::string_view kRefused = "/\\:*?\"<>|";
    std::string part;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool refused = byte < 0x20 || byte == 0x7F || kRefused.find(c) != kRefused.npos;
        part += refused ? '_' : c;
    }
    const std::size_t first = part.find_first_not_of(" .");
    if (first == std::string::npos) return "";
    return part.substr(first, part.find_last_not_of(" .") + 1 - first);
}

// `text` cut to at most `bytes` bytes, at the end of a UTF-8 character.
std::string CutAtCharacter(std::string text, std::size_t bytes) {
    if (text.size() <= bytes) return text;
    std::size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
    return text;
}

}  // namespace

std::string SavedReportName(std::string_view client, std::string_view city) {
    std::string stem = FileNamePart(client);
    const std::string place = FileNamePart(city);
    if (!stem.empty() && !place.empty()) stem += " - ";
    stem += place;
    if (stem.empty()) stem = FileNamePart(LoadResString(kStrReportTitle));
    return FileNamePart(CutAtCharacter(std::move(stem), kLongestProposedStem)) +
           std::string(kPageExtension);
}

std::filesystem::path ProposedReportTarget() {
    std::string client, city;
    CRunsSet run;
    if (SelectById(run, kRunIdColumn, g_nCurrentRunId)) {
        city = run.m_City;
        CClientsSet owner;
        if (SelectById(owner, ObjectIdColumn(ObjectType::Client), run.m_ClientId))
            client = owner.m_Name;
    }
    return std::filesystem::path(DocumentsFolder()) / SavedReportName(client, city);
}

std::filesystem::path SavedReportPage(const std::filesystem::path& chosen) {
    if (chosen.has_extension()) return chosen;
    std::filesystem::path page = chosen;
    return page += kPageExtension;
}

std::optional<std::string> RefusedSaveTarget(const std::filesystem::path& report,
                                             const std::filesystem::path& target) {
    if (!IsPartOfShownReport(report.parent_path(), target)) return std::nullopt;
    return FormatResString(kStrSaveOverShownReport, target.string());
}

std::optional<Problem> SaveReportWithCharts(const std::filesystem::path& report,
                                            const std::filesystem::path& target) {
    if (std::optional<std::string> refusal = RefusedSaveTarget(report, target))
        return Problem{std::move(*refusal)};
    std::ifstream in = OpenRegularFile(report);
    if (!in.is_open()) return Problem{report.string() + ": cannot be read"};
    std::string page{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};

    const SaveUnderWay note(report.parent_path(), target);
    const std::filesystem::path folder = SavedChartsFolder(target);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return Failure(folder, error);
    std::optional<Problem> problem;
    {
        NewReportFolder charts(folder, kSavedChartsPrefix);
        if (charts.Path().empty())
            return Failure(folder, std::error_code(errno, std::generic_category()));
        for (std::string_view chart : kReportChartFiles) {
            const std::optional<std::string> source = ChartSource(page, chart);
            const std::filesystem::path from =
                report.parent_path() / source.value_or(std::string(chart));
            problem =
                CopyFileWhole(from.string(), (charts.Path() / chart).string(), ExistingFile::kKeep);
            if (problem) break;
        }
        PointChartsAt(page, SavedChartsUrl(target, charts.Path()));
        if (!problem) {
            // The page is written whole under a temporary name, then renamed over the earlier one.
            StagedFile staged(target.string());
            problem = staged.Write(page);
            if (!problem) problem = staged.Commit(ExistingFile::kReplace);
        }
        if (!problem) charts.Keep();
    }
    RemoveLeftoversOfSaves(target);
    return problem;
}
