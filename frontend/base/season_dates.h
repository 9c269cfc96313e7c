// The dates of a run's season as they are stored: a month and a day for its opening and for its
// closing. A stored date that does not exist (edited outside the program, or by an older one)
// is named with its value, so that the user can choose another in the input form.
#pragma once

#include <optional>
#include <string>

// The four values of a season's dates, in the order the form shows them.
enum class SeasonDatePart { kOpensMonth, kOpensDay, kClosesMonth, kClosesDay };

struct SeasonDateFault {
    SeasonDatePart part;
    std::string message;
};

// The first of the four values that does not exist (a month outside 1..12, a day outside its
// month of a 365-day year), with the message that names it in the language in force; nothing
// when both dates exist.
[[nodiscard]] std::optional<SeasonDateFault> ImpossibleSeasonDate(int opensMonth, int opensDay,
                                                                  int closesMonth, int closesDay);
