/*
 * Parses the command's run number and prints a stored run's sizing study to the two given streams.
 */
#include "sizing_command.h"

#include <charconv>

#include "sizing_table.h"

std::optional<int> ParseRunNumber(const std::string& text) {
    int number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be the number: "12a", "+5" and " 7" are refused, while "-3" is taken.
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return number;
}

int PrintSizingStudy(int runId, std::ostream& table, std::ostream& answers) {
    const std::optional<InputFormData> run = StoredRunForm(runId);
    if (!run) return 1;
    const std::optional<SizingStudy> study = RunSizingStudy(*run);
    if (!study) return 1;
    table << SizingCsv(study->Sizes(), run->doubleRun, run->units);
    answers << StudyAnswersText(*study);
    return table && answers ? 0 : 1;
}
