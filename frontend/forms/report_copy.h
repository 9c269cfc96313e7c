// Save As of the report window: the report page saved with its four charts, each saved report
// keeping pictures of its own.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "problem.h"
#include "report_set.h"

// The file name Save As proposes for the report of a run of `client` in `city`: "<client> -
// <city>.html", the client left out when it has no name (the report's title when neither has).
// A character that some file systems refuse in a name (control characters, / \ : * ? " < > |)
// becomes "_", blanks and dots at either end go (a name that begins with a dot is hidden), and a
// name too long for a page and its charts' folder is cut at a character's end.
std::string SavedReportName(std::string_view client, std::string_view city);

// Where Save As first proposes to save the report of the current run: the user's documents
// folder, under the name of its client and city.
std::filesystem::path ProposedReportTarget();

// The page a Save As writes for the name `chosen` in its file chooser: a name typed without
// extension takes the ".html" of the chooser's filter.
std::filesystem::path SavedReportPage(const std::filesystem::path& chosen);

// Why the report `report` (the data folder's page) may not be saved as `target`, in the user's
// language: `target` belongs to the report that the data folder shows, which the next report or
// run replaces or deletes (IsPartOfShownReport). Nothing when it may be saved there.
std::optional<std::string> RefusedSaveTarget(const std::filesystem::path& report,
                                             const std::filesystem::path& target);

// Saves the report `report` (the data folder's page) as `target`: its charts are copied into a
// new folder of their own in SavedChartsFolder(target), and the page, showing them from there,
// then takes the name `target` in one step: an earlier report saved as `target` stays whole
// until then, and its charts go afterwards. A save stopped at any moment leaves the earlier
// report or the new one; what it leaves besides is removed by the next save as `target`, or by
// the next start. A target refused by RefusedSaveTarget is left alone. The file that could not be
// read or written, with the reason, or the refusal; nothing on success.
[[nodiscard]] std::optional<Problem> SaveReportWithCharts(const std::filesystem::path& report,
                                                          const std::filesystem::path& target);
