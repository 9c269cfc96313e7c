/*
 * Reads a simulation's result files, checks them, and stores them as a run's Results and Daily
 * rows. The monthly file is read record by record through MonthlyRecordReader. Each value is
 * range-checked for its line's month by ResultValueRange, scaled by its kResultColumns divisor and
 * put in the slot SlotOf finds. The line order is then checked against SeasonMonths, and only
 * after that is the reference file read, line by line, beside the rows already kept. The hourly
 * file is split with ResultLineFields, each line's date is checked against the day the season has
 * reached, and every 24 pool temperatures become one DailyTemperature. LoadSimulationOutputs reads
 * everything before it opens the database, then deletes and rewrites the run's rows in one
 * transaction.
 */
#include "result_files.h"

#include <SQLiteCpp/Transaction.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>

#include "batch_input.h"
#include "calendar.h"
#include "data_folder_files.h"
#include "file_kind.h"
#include "frontend_strings.h"
#include "helpers.h"
#include "input_ranges.h"
#include "number_entry.h"
#include "number_text.h"
#include "physical_constants.h"
#include "recordset.h"
#include "result_records.h"
#include "user_interface.h"

namespace {

// Results keeps a line's position in a byte.
constexpr int kMaxMonthlyLines = std::numeric_limits<std::uint8_t>::max();

// Copies the view that WithoutBlanks returns into an owned string, because callers assign the
// result back to the very string the view points into.
std::string Trimmed(const std::string& text) {
    return std::string(WithoutBlanks(text));
}

// The name the column has in its file's heading line, looked up by the enum value as an index.
std::string_view Heading(MonthlyColumn column) {
    return kMonthlyColumns[column].name;
}

std::string_view Heading(HourlyColumn column) {
    return kHourlyColumns[column].name;
}

ResultFileProblem FileProblem(std::string_view file, int line, const std::string& what) {
    return {FormatResString(kStrResultFileLine, std::string(file).c_str(), line, what.c_str())};
}

ResultFileProblem NotANumber(std::string_view file, int line, std::string_view field) {
    return FileProblem(file, line, FormatResString(kStrNotANumber, std::string(field).c_str()));
}

// The message of a heading or record line that the record reader refused.
ResultFileProblem RecordProblem(std::string_view file, const ResultRecordProblem& problem) {
    using Kind = ResultRecordProblem::Kind;
    // The reader's own refusals become this file's messages: the unknown heading is named, or the
    // field count is given against the heading count.
    switch (problem.kind) {
        case Kind::kUnknownHeading:
            return FileProblem(file, problem.line,
                               FormatResString(kStrUnknownMonthlyHeading, problem.field.c_str()));
        case Kind::kFieldCount:
            return FileProblem(
                file, problem.line,
                FormatResString(kStrFieldCount, problem.fieldCount, problem.headingCount));
        // kNotANumber leaves the switch and shares the final return, which names the field that
        // was refused.
        case Kind::kNotANumber:
            break;
    }
    return NotANumber(file, problem.line, problem.field);
}

// The month of a line, read from `field`: a whole number 0 (the season) to 12.
std::optional<ResultFileProblem> ReadMonth(std::string_view file, int line, std::string_view field,
                                           int& month) {
    // "3" and "3.0" are taken as 3, while "3.5", "-1", "13" and text are refused, so the month can
    // index days per month and match SeasonMonths.
    const std::optional<double> value = FiniteNumberFromText(field);
    constexpr double kLastMonth = 12;
    if (!value || *value != std::trunc(*value) || *value < 0 || *value > kLastMonth)
        return FileProblem(
            file, line,
            FormatResString(kStrMonthNotWhole, std::string(Heading(kMonthlyMonth)).c_str(),
                            std::string(field).c_str()));
    // `month` is written only on success, so the caller's value is left unchanged on a refusal.
    month = static_cast<int>(*value);
    return std::nullopt;
}

// Refuses `value`, read from `field` of `column` on a line of `month`, outside its range; a value
// that is not finite as not a number.
std::optional<ResultFileProblem> CheckRange(std::string_view file, int line, MonthlyColumn column,
                                            std::string_view field, double value, int month) {
    // An infinite or NaN value is reported as not a number rather than as out of range.
    if (!std::isfinite(value)) return NotANumber(file, line, field);
    // The bounds depend on the line's month. Usable days on a line of month 2 allow 0 to 28, and
    // on the season's line (month 0) they allow 0 to 365.
    const auto [low, high] = ResultValueRange(kMonthlyColumns[column].quantity, month);
    // Both bounds are inclusive.
    if (value >= low && value <= high) return std::nullopt;
    return FileProblem(file, line,
                       FormatResString(kStrResultOutOfRange, std::string(Heading(column)).c_str(),
                                       std::string(field).c_str(), low, high));
}

// The slot in kResultColumns of a column of the monthly file (`ofReference` false) or of the
// reference file.
std::size_t SlotOf(MonthlyColumn column, bool ofReference) {
    // The loop has no end bound: it stops only at a matching entry, so the column and file pair
    // must be listed in kResultColumns.
    std::size_t slot = 0;
    while (kResultColumns[slot].column != column || kResultColumns[slot].ofReference != ofReference)
        ++slot;
    return slot;
}

// The index of the heading `name` among `headings`; nothing when it is missing.
std::optional<std::size_t> HeadingIndex(const std::vector<std::string_view>& headings,
                                        std::string_view name) {
    // Headings must match exactly, and when a heading appears twice, the first one is used.
    const auto found = std::find(headings.begin(), headings.end(), name);
    if (found == headings.end()) return std::nullopt;
    return static_cast<std::size_t>(found - headings.begin());
}

ResultFileProblem HeadingMissing(std::string_view file, std::string_view heading) {
    return FileProblem(file, 1, FormatResString(kStrHeadingMissing, std::string(heading).c_str()));
}

// Reads the reference file's headings; its months must be there to be checked, and the usable
// days to be read.
std::optional<ResultFileProblem> ReadReferenceHeadings(MonthlyRecordReader& reference) {
    // The reader refuses unknown headings first. The month and the usable days must then be named,
    // because each reference line is matched by month and supplies only its usable days.
    if (const auto problem = reference.ReadHeadings())
        return RecordProblem(kReferenceMonthlyResultFileName, *problem);
    for (const MonthlyColumn column : {kMonthlyMonth, kMonthlyUsableDays})
        if (!reference.Names(column))
            return HeadingMissing(kReferenceMonthlyResultFileName, Heading(column));
    return std::nullopt;
}

// The usable days of the unheated case from the reference file's next record, which must be of
// the month of `row`, the monthly file's line `lineNumber`.
std::optional<ResultFileProblem> ReadNoHeatDays(MonthlyRecordReader& reference, int lineNumber,
                                                MonthlyResultRow& row) {
    MonthlyRecord record;
    // ReadRecord fails both at the end of the file and on a bad line. Problem() tells these apart,
    // and an early end is blamed on the monthly line that has no partner.
    if (!reference.ReadRecord(record)) {
        if (const auto& problem = reference.Problem())
            return RecordProblem(kReferenceMonthlyResultFileName, *problem);
        return FileProblem(kMonthlyResultFileName, lineNumber,
                           LoadResString(kStrReferenceFileEnds));
    }
    const int line = reference.Line();
    int month = 0;
    if (auto problem =
            ReadMonth(kReferenceMonthlyResultFileName, line, reference.Field(kMonthlyMonth), month))
        return problem;
    // A mismatch names the month the monthly file expected, placed on the reference line that
    // lacks it.
    if (month != row.month)
        return FileProblem(kReferenceMonthlyResultFileName, line,
                           FormatResString(kStrSeasonMonthMissing, row.month));
    if (auto problem =
            CheckRange(kReferenceMonthlyResultFileName, line, kMonthlyUsableDays,
                       reference.Field(kMonthlyUsableDays), record[kMonthlyUsableDays], month))
        return problem;
    // This is stored without division: the entry for usable days of the reference file has divisor
    // 1, and it fills m_UsableDaysNoHeat.
    row.values[SlotOf(kMonthlyUsableDays, true)] = record[kMonthlyUsableDays];
    return std::nullopt;
}

// The reference file's line for each of the monthly file's `rows` (the checked lines of a whole
// season), in the same order, and nothing after them.
std::optional<ResultFileProblem> ReadReferenceRows(std::istream& stream,
                                                   std::vector<MonthlyResultRow>& rows) {
    MonthlyRecordReader reference(stream);
    if (auto problem = ReadReferenceHeadings(reference)) return problem;
    constexpr int kFirstRecordLine = 2;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (auto problem =
                ReadNoHeatDays(reference, kFirstRecordLine + static_cast<int>(i), rows[i]))
            return problem;
    MonthlyRecord record;
    // Another record after the season's line, or a bad line there, is refused with the same
    // message. That message names the first line past the rows.
    if (reference.ReadRecord(record) || reference.Problem())
        return FileProblem(kReferenceMonthlyResultFileName,
                           kFirstRecordLine + static_cast<int>(rows.size()),
                           LoadResString(kStrAfterSeasonRow));
    return std::nullopt;
}

// Month 1..12 and day of month of a day of the 365-day year; 0 and 0 outside 1..365.
void SetMonthAndDay(DailyTemperature& d) {
    d.month = 0;
    d.day = 0;
    // Days outside 1..365 leave month and day at 0.
    if (d.dayOfYear < 1 || d.dayOfYear > kDaysPerYear) return;
    // Whole months are subtracted until the day fits. Day 60: 60 - 31 = 29 is more than 28, so 29
    // - 28 = 1 gives 1 March and fracMonth 3.0. Day 45 gives 14 February and fracMonth 2 + 13/28.
    int month = 1, day = d.dayOfYear;
    while (day > DaysInMonthNoLeap(month)) day -= DaysInMonthNoLeap(month++);
    d.month = month;
    d.day = day;
    d.fracMonth = month + (day - 1.0) / DaysInMonthNoLeap(month);
}

// The columns of the hourly file that the front end reads: the date of each hour, which must
// follow the season, and the pool temperature.
struct HourlyColumns {
    // These are positions in a line's fields. Last() is the highest of them, so any line with more
    // fields than Last() holds every one.
    std::size_t month = 0, day = 0, hour = 0, tPool = 0;
    std::size_t Last() const { return std::max({month, day, hour, tPool}); }
};

std::optional<ResultFileProblem> FindHourlyColumns(const std::vector<std::string_view>& headings,
                                                   HourlyColumns& columns) {
    const std::optional<std::size_t> tPool = HeadingIndex(headings, Heading(kHourlyTPool));
    if (!tPool) return ResultFileProblem{LoadResString(kStrNoHourlyTemperatures)};
    columns.tPool = *tPool;
    for (auto [column, index] :
         {std::pair{kHourlyMonth, &columns.month}, std::pair{kHourlyDay, &columns.day},
          std::pair{kHourlyHour, &columns.hour}}) {
        const std::optional<std::size_t> found = HeadingIndex(headings, Heading(column));
        if (!found) return HeadingMissing(kHourlyResultFileName, Heading(column));
        *index = *found;
    }
    return std::nullopt;
}

// The line's month, day and hour (1 to 24) are those of the hour `hour` of `day`.
std::optional<ResultFileProblem> CheckHourDate(const std::vector<std::string_view>& fields,
                                               const HourlyColumns& columns,
                                               const DailyTemperature& day, int hour,
                                               int lineNumber) {
    // The field must parse to exactly the expected number. Text that is not a number never
    // matches, so it is reported as a missing season hour rather than as not a number.
    const auto holds = [&](std::size_t column, int expected) {
        return FiniteNumberFromText(fields[column]) == std::optional<double>(expected);
    };
    if (holds(columns.month, day.month) && holds(columns.day, day.day) && holds(columns.hour, hour))
        return std::nullopt;
    return FileProblem(kHourlyResultFileName, lineNumber,
                       FormatResString(kStrSeasonHourMissing, day.month, day.day, hour));
}

// The lines of a whole monthly file: one per month of the season, in its order, then the
// season's line (month 0) as the last. The first line out of place is named.
std::optional<ResultFileProblem> CheckSeasonLines(const std::vector<MonthlyResultRow>& rows,
                                                  const std::vector<int>& months) {
    constexpr int kFirstRecordLine = 2;
    for (std::size_t i = 0; i < months.size(); ++i)
        if (i >= rows.size() || rows[i].month != months[i])
            return FileProblem(kMonthlyResultFileName, kFirstRecordLine + static_cast<int>(i),
                               FormatResString(kStrSeasonMonthMissing, months[i]));
    const int seasonLine = kFirstRecordLine + static_cast<int>(months.size());
    // Either no line stands at the season's place or the line there has a month other than 0.
    if (rows.size() <= months.size() || rows[months.size()].month != 0)
        return FileProblem(kMonthlyResultFileName, seasonLine, LoadResString(kStrNoSeasonRow));
    // Any line after the season's line is refused, and the message names the first such line.
    if (rows.size() > months.size() + 1)
        return FileProblem(kMonthlyResultFileName, seasonLine + 1,
                           LoadResString(kStrAfterSeasonRow));
    return std::nullopt;
}

void StoreMonthlyRows(SQLite::Database& database, int runId,
                      const std::vector<MonthlyResultRow>& rows) {
    // OpenById opens the run's rows so that new ones can be added. SortId keeps the file's order
    // and fits a byte because ReadMonthlyResultRows refuses more than 255 lines; months 0..12 fit
    // as well.
    CResultsSet set;
    OpenById(set, kRunIdColumn, runId, &database);
    for (std::size_t line = 0; line < rows.size(); ++line) {
        set.AddNew();
        set.m_RunId = runId;
        set.m_SortId = static_cast<std::uint8_t>(line);
        set.m_Month = static_cast<std::uint8_t>(rows[line].month);
        SetResultValues(rows[line], set);
        set.Update();
    }
}

void StoreDailyRows(SQLite::Database& database, int runId,
                    const std::vector<DailyTemperature>& days) {
    // SortId follows the season's order. Over the new year that order differs from DayOfYear,
    // which wraps from 365 to 1.
    CDailySet set;
    OpenById(set, kRunIdColumn, runId, &database);
    for (std::size_t n = 0; n < days.size(); ++n) {
        set.AddNew();
        set.m_RunId = runId;
        set.m_SortId = static_cast<std::int32_t>(n);
        set.m_DayOfYear = days[n].dayOfYear;
        set.m_Month = static_cast<std::uint8_t>(days[n].month);
        set.m_Day = static_cast<std::uint8_t>(days[n].day);
        set.m_FracMonth = days[n].fracMonth;
        set.m_TPool = days[n].tPool;
        set.Update();
    }
}

// Only Results and Daily are cleared; the run's other rows stay. Callers hold the transaction.
void DeleteRunRows(SQLite::Database& database, int runId) {
    for (const std::string_view table : {"Results", "Daily"})
        DeleteById(database, table, kRunIdColumn, runId);
}

// The monthly rows, or nothing after the failure's message.
std::optional<std::vector<MonthlyResultRow>> LoadMonthlyRows(const std::string& folder,
                                                             const RunSeason& season,
                                                             bool doubleRun) {
    std::ifstream monthly = OpenRegularFile(folder + "/" + std::string(kMonthlyResultFileName));
    if (!monthly.is_open()) {
        ShowMessage(LoadResString(kStrCannotOpenMonthlyResults));
        return std::nullopt;
    }
    // The reference file is opened only for a double run. Otherwise a null pointer tells
    // ReadMonthlyResultRows to skip it.
    std::ifstream reference;
    if (doubleRun) {
        reference = OpenRegularFile(folder + "/" + std::string(kReferenceMonthlyResultFileName));
        if (!reference.is_open()) {
            ShowMessage(LoadResString(kStrCannotOpenReferenceResults));
            return std::nullopt;
        }
    }
    std::vector<MonthlyResultRow> rows;
    if (const auto problem =
            ReadMonthlyResultRows(monthly, doubleRun ? &reference : nullptr, season, rows)) {
        // A refusal is shown here, and the partly filled `rows` is dropped.
        ShowMessage(problem->message);
        return std::nullopt;
    }
    return rows;
}

std::optional<std::vector<DailyTemperature>> LoadDailyRows(const std::string& folder,
                                                           const RunSeason& season) {
    std::ifstream hourly = OpenRegularFile(folder + "/" + std::string(kHourlyResultFileName));
    if (!hourly.is_open()) {
        ShowMessage(LoadResString(kStrCannotOpenHourlyResults));
        return std::nullopt;
    }
    std::vector<DailyTemperature> days;
    if (const auto problem = ReadDailyTemperatures(hourly, season, days)) {
        ShowMessage(problem->message);
        return std::nullopt;
    }
    return days;
}

}  // namespace

// The order of this table fixes the slots of MonthlyResultRow::values and is what SlotOf searches.
// Energies in joules are divided by kJoulesPerGigajoule to store GJ, while electricity,
// temperature, times and days are kept as read. The last entry is the only one filled from the
// reference file.
const std::array<ResultColumn, kResultValueCount> kResultColumns = {{
    {kMonthlyQInc, false, &CResultsSet::m_QInc, kJoulesPerGigajoule},
    {kMonthlyQColl, false, &CResultsSet::m_QColl, kJoulesPerGigajoule},
    {kMonthlyQPipes, false, &CResultsSet::m_QPipes, kJoulesPerGigajoule},
    {kMonthlyQPumps, false, &CResultsSet::m_QPumps, kJoulesPerGigajoule},
    {kMonthlyQAux, false, &CResultsSet::m_QAux, kJoulesPerGigajoule},
    {kMonthlyQPass, false, &CResultsSet::m_QPass, kJoulesPerGigajoule},
    {kMonthlyQAct, false, &CResultsSet::m_QAct, kJoulesPerGigajoule},
    {kMonthlyQGain, false, &CResultsSet::m_QGain, kJoulesPerGigajoule},
    {kMonthlyQEvap, false, &CResultsSet::m_QEvap, kJoulesPerGigajoule},
    {kMonthlyQCond, false, &CResultsSet::m_QCond, kJoulesPerGigajoule},
    {kMonthlyQConv, false, &CResultsSet::m_QConv, kJoulesPerGigajoule},
    {kMonthlyQRad, false, &CResultsSet::m_QRad, kJoulesPerGigajoule},
    {kMonthlyQSide, false, &CResultsSet::m_QSide, kJoulesPerGigajoule},
    {kMonthlyQMakeup, false, &CResultsSet::m_QMakeup, kJoulesPerGigajoule},
    {kMonthlyQLoss, false, &CResultsSet::m_QLoss, kJoulesPerGigajoule},
    {kMonthlyQRes, false, &CResultsSet::m_QRes, kJoulesPerGigajoule},
    {kMonthlyQPrimary, false, &CResultsSet::m_QPrimary, kJoulesPerGigajoule},
    {kMonthlyQElec, false, &CResultsSet::m_QElec, 1},
    {kMonthlyTPool, false, &CResultsSet::m_TPool, 1},
    {kMonthlyCollOnTime, false, &CResultsSet::m_CollOnTime, 1},
    {kMonthlyAuxHeatOnTime, false, &CResultsSet::m_AuxHeatOnTime, 1},
    {kMonthlySwimDays, false, &CResultsSet::m_SwimDays, 1},
    {kMonthlyUsableDays, false, &CResultsSet::m_UsableDays, 1},
    {kMonthlyUsableDays, true, &CResultsSet::m_UsableDaysNoHeat, 1},
}};

std::pair<double, double> ResultValueRange(ResultQuantity quantity, int month) {
    // Water between absolute zero and its boiling point at sea level, degC.
    constexpr double kAbsoluteZero = -273.15;
    constexpr double kBoilingPoint = 100;
    // A flux well beyond any a pool exchanges (the sun brings at most 1.4 kW/m2), W/m2.
    constexpr double kMaxPoolFlux = 1e4;
    // Month 0 is the season's line, so its days and durations may reach a whole year.
    const double days = month == 0 ? kDaysPerYear : DaysInMonthNoLeap(month);
    constexpr double kLastMonth = 12;
    switch (quantity) {
        case ResultQuantity::kMonth:
            return {0, kLastMonth};
        case ResultQuantity::kTemperature:
            return {kAbsoluteZero, kBoilingPoint};
        case ResultQuantity::kDuration:
            // A duration is bounded by the month's seconds: month 2 allows 28 times
            // kSecondsPerDay.
            return {0, days * kSecondsPerDay};
        case ResultQuantity::kDays:
            return {0, days};
        case ResultQuantity::kEnergy:
            break;
    }
    // Energies get one bound for every line: the largest pool surface accepted, at kMaxPoolFlux,
    // for a whole year, either gained or lost.
    const double most = kPoolSurfaceRange.max * kMaxPoolFlux * kDaysPerYear * kSecondsPerDay;
    return {-most, most};
}

RunSeason RunSeasonOf(const CRunsSet& run) {
    RunSeason season;
    // DayOfYearNoLeap turns the opening and closing dates into days of the 365-day year, and
    // SeasonDays counts the days from opening to closing.
    season.startDay = DayOfYearNoLeap(run.m_OpensDay, run.m_OpensMonth);
    season.days = SeasonDays(season.startDay, DayOfYearNoLeap(run.m_ClosesDay, run.m_ClosesMonth));
    return season;
}

std::vector<int> SeasonMonths(const RunSeason& season) {
    std::vector<int> months;
    DailyTemperature day;
    for (int n = 0; n < season.days; ++n) {
        // The day of the year wraps from 365 to 1. Start 335 (1 December) with 62 days runs
        // 335..365, then 1..31, which gives months {12, 1}.
        day.dayOfYear = (season.startDay + n - 1) % kDaysPerYear + 1;
        SetMonthAndDay(day);
        // Only a change from the previous day's month adds a month, so a season that returns to a
        // month adds it again.
        if (months.empty() || months.back() != day.month) months.push_back(day.month);
    }
    return months;
}

std::optional<ResultFileProblem> ReadMonthlyResultRows(std::istream& monthly,
                                                       std::istream* reference,
                                                       const RunSeason& season,
                                                       std::vector<MonthlyResultRow>& rows) {
    // On a refusal `rows` may still hold the lines read so far. Callers use it only when nothing
    // is returned.
    rows.clear();
    MonthlyRecordReader reader(monthly);
    if (const auto problem = reader.ReadHeadings())
        return RecordProblem(kMonthlyResultFileName, *problem);

    for (MonthlyRecord record; reader.ReadRecord(record);) {
        const int lineNumber = reader.Line();
        // This is checked before the row is added, so the 256th record is refused and a line's
        // SortId always fits a byte.
        if (rows.size() == kMaxMonthlyLines)
            return FileProblem(kMonthlyResultFileName, lineNumber,
                               FormatResString(kStrTooManyLines, kMaxMonthlyLines));
        MonthlyResultRow row;
        // Without a month column every row keeps month 0. CheckSeasonLines then refuses the file
        // for any season of at least one day.
        if (reader.Names(kMonthlyMonth))
            if (auto problem = ReadMonth(kMonthlyResultFileName, lineNumber,
                                         reader.Field(kMonthlyMonth), row.month))
                return problem;
        // The month bounds the line's days and durations, wherever its column stands.
        for (const MonthlyColumn column : reader.Columns()) {
            if (column == kMonthlyMonth) continue;
            if (auto problem = CheckRange(kMonthlyResultFileName, lineNumber, column,
                                          reader.Field(column), record[column], row.month))
                return problem;
            // The range check is done on the value as read, before division. A QInc of 2.5e9 J
            // passes the energy bound and is stored as 2.5 GJ.
            const std::size_t slot = SlotOf(column, false);
            row.values[slot] = record[column] / kResultColumns[slot].divisor;
        }
        rows.push_back(row);
    }
    // A loop ended by a bad line, rather than by the end of the file, is refused here.
    if (const auto& problem = reader.Problem())
        return RecordProblem(kMonthlyResultFileName, *problem);
    if (auto problem = CheckSeasonLines(rows, SeasonMonths(season))) return problem;
    // The monthly file is whole before its reference file is read: each file's own fault is
    // named in it.
    if (reference != nullptr) return ReadReferenceRows(*reference, rows);
    return std::nullopt;
}

std::optional<ResultFileProblem> ReadDailyTemperatures(std::istream& hourly,
                                                       const RunSeason& season,
                                                       std::vector<DailyTemperature>& days) {
    days.clear();
    std::string line;
    // The heading line is read without MonthlyRecordReader, because the hourly file's headings are
    // found by name and not through the monthly column list.
    std::getline(hourly, line);
    line = Trimmed(line);
    const std::vector<std::string_view> headings = ResultLineFields(line);
    HourlyColumns columns;
    if (auto problem = FindHourlyColumns(headings, columns)) return problem;

    DailyTemperature day;
    // Days are built from the season's first day, and each finished day moves on by one.
    day.dayOfYear = season.startDay;
    SetMonthAndDay(day);
    double sum = 0;
    int hours = 0;
    int lineNumber = 2;
    for (; std::getline(hourly, line); ++lineNumber) {
        line = Trimmed(line);
        // A blank line ends the reading, so no later line is read.
        if (line.empty()) break;
        const std::vector<std::string_view> fields = ResultLineFields(line);
        // A line too short to reach every needed column is refused. The message compares its field
        // count with the heading count.
        if (fields.size() <= columns.Last())
            return FileProblem(kHourlyResultFileName, lineNumber,
                               FormatResString(kStrFieldCount, static_cast<int>(fields.size()),
                                               static_cast<int>(headings.size())));
        // Hours past the season are counted, and the count refuses them.
        const bool inSeason = static_cast<int>(days.size()) < season.days;
        // The expected hour is the count within the day plus one, from 1 to 24.
        if (inSeason)
            if (auto problem = CheckHourDate(fields, columns, day, hours + 1, lineNumber))
                return problem;
        const std::optional<double> value = FiniteNumberFromText(fields[columns.tPool]);
        if (!value) return NotANumber(kHourlyResultFileName, lineNumber, fields[columns.tPool]);
        // The hour's pool temperature, bounded as the month's average is.
        if (auto problem = CheckRange(kHourlyResultFileName, lineNumber, kMonthlyTPool,
                                      fields[columns.tPool], *value, day.month))
            return problem;
        sum += *value;
        // Twenty-four hours make a day: their mean becomes its tPool, the copy is kept, and the
        // sum and count restart for the next day of the year.
        if (++hours < kHoursPerDay) continue;
        day.tPool = sum / kHoursPerDay;
        days.push_back(day);
        sum = 0;
        hours = 0;
        day.dayOfYear = day.dayOfYear % kDaysPerYear + 1;  // 31 December is followed by 1 January
        SetMonthAndDay(day);
    }
    // Hours of an unfinished last day still count. A 62-day season needs exactly 1488 hours, and
    // 1490 lines are refused.
    const int allHours = static_cast<int>(days.size()) * kHoursPerDay + hours;
    if (allHours != season.days * kHoursPerDay)
        return FileProblem(kHourlyResultFileName, lineNumber,
                           FormatResString(kStrHourCount, allHours, season.days * kHoursPerDay));
    return std::nullopt;
}

void DeleteRunResults(int runId) {
    // If DeleteRunRows throws, the transaction is destroyed without commit and the deletions roll
    // back. The exception reaches the caller.
    SQLite::Database database = ConnectDatabase();
    SQLite::Transaction transaction(database);
    DeleteRunRows(database, runId);
    transaction.commit();
}

void SetResultValues(const MonthlyResultRow& row, CResultsSet& set) {
    // Every slot is written through its member pointer, including the 0 of a column the file did
    // not name.
    for (std::size_t c = 0; c < kResultColumns.size(); ++c)
        set.*kResultColumns[c].member = row.values[c];
}

std::optional<SimulationOutputs> ReadSimulationOutputs(const std::string& folder,
                                                       const RunSeason& season, bool doubleRun) {
    // The hourly file is not opened once the monthly files are refused, so only the first failure
    // is shown.
    std::optional<std::vector<MonthlyResultRow>> monthly =
        LoadMonthlyRows(folder, season, doubleRun);
    if (!monthly) return std::nullopt;
    std::optional<std::vector<DailyTemperature>> daily = LoadDailyRows(folder, season);
    if (!daily) return std::nullopt;
    return SimulationOutputs{std::move(*monthly), std::move(*daily)};
}

bool LoadSimulationOutputs(const std::string& folder, const RunSeason& season, bool doubleRun,
                           int runId) {
    // Everything is read before the database is opened, so a refused file leaves the run's earlier
    // rows untouched.
    const std::optional<SimulationOutputs> outputs =
        ReadSimulationOutputs(folder, season, doubleRun);
    if (!outputs) return false;
    // An exception leaves the uncommitted transaction, whose destruction rolls back the deletions
    // and inserts before the message is shown.
    try {
        SQLite::Database database = ConnectDatabase();
        SQLite::Transaction transaction(database);
        DeleteRunRows(database, runId);
        StoreMonthlyRows(database, runId, outputs->monthly);
        StoreDailyRows(database, runId, outputs->daily);
        transaction.commit();
    } catch (const std::exception& error) {
        ShowMessage(LoadResString(kStrResultsDatasetError) + "\n" + error.what());
        return false;
    }
    return true;
}
