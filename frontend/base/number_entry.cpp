/*
 * Checks a typed number: first that the text reads as a finite number, then, for a range, the
 * value against both bounds.
 */
#include "number_entry.h"

#include "frontend_strings.h"
#include "number_text.h"

std::optional<Problem> NumberEntryProblem(std::string_view text) {
    if (FiniteNumberFromText(text)) return std::nullopt;
    return Problem{LoadResString(kStrEnterNumber)};
}

std::optional<Problem> RangeEntryProblem(std::string_view text, double value, double minimum,
                                         double maximum) {
    // The text is checked first, so an unreadable entry gets message 170, never the range message.
    if (auto problem = NumberEntryProblem(text)) return problem;
    if (minimum <= value && value <= maximum) return std::nullopt;
    return Problem{FormatResString(kStrValueBetween, minimum, maximum)};
}
