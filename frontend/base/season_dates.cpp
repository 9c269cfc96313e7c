/*
 * Finds the first season date value that does not exist. It checks the opening date before the
 * closing one, and within each date the month before the day. The message names the value with the
 * form's label.
 */
#include "season_dates.h"

#include "calendar.h"
#include "frontend_globals.h"
#include "frontend_strings.h"
#include "window_texts.h"

namespace {

// The fault of one date, labelled as the form labels it; nothing when the date exists.
std::optional<SeasonDateFault> DateFault(int label, int month, int day, SeasonDatePart monthPart,
                                         SeasonDatePart dayPart) {
    // A month for which DaysInMonthNoLeap gives 0 does not exist; it is checked first so that a
    // day is never judged against such a month.
    if (DaysInMonthNoLeap(month) == 0)
        return SeasonDateFault{
            monthPart, FormatResString(kStrSeasonMonthImpossible, LoadResString(label), month)};
    // DayOfYearNoLeap gives 0 for a day outside its month, and the message names the month in
    // g_nLanguage.
    if (DayOfYearNoLeap(day, month) == 0)
        return SeasonDateFault{dayPart,
                               FormatResString(kStrSeasonDayImpossible, LoadResString(label), day,
                                               DateMonthName(month, g_nLanguage))};
    return std::nullopt;
}

}  // namespace

std::optional<SeasonDateFault> ImpossibleSeasonDate(int opensMonth, int opensDay, int closesMonth,
                                                    int closesDay) {
    if (auto fault = DateFault(kStrLabelOpens, opensMonth, opensDay, SeasonDatePart::kOpensMonth,
                               SeasonDatePart::kOpensDay))
        return fault;
    return DateFault(kStrLabelCloses, closesMonth, closesDay, SeasonDatePart::kClosesMonth,
                     SeasonDatePart::kClosesDay);
}
