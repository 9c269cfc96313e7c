/*
 * Reads comma-separated TMY3 text, which has a station line, then a line of column names, then
 * hourly records. Columns are found by their trimmed names, so their order may vary. Six weather
 * columns and the date and time columns must be present, while albedo may be absent. A record's
 * date and time are split into numbers, and its time must fall on the hour. The value -9900 marks
 * a missing reading and leaves NaN. Pressure is converted from millibars to pascals; the other
 * quantities keep the file's units.
 */
#include "tmy3_reader.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "number_text.h"

namespace {

// LooksLikeTmy3 also uses this name: the second line must start with it exactly, with no blank
// before it.
constexpr std::string_view kDateColumn = "Date (MM/DD/YYYY)";
constexpr std::string_view kTimeColumn = "Time (HH:MM)";
// These names are used when RefusedRecordTime rejects a record's month, day or hour.
constexpr RecordTimeNames kTimeNames = {"month of Date (MM/DD/YYYY)", "day of Date (MM/DD/YYYY)",
                                        "hour of Time (HH:MM)"};
// The fields of the station line and the columns of a record, as NREL's files have them.
constexpr std::size_t kStationFields = 7;
constexpr std::size_t kColumnCount = 71;
// Only an exact -9900 counts as missing; any other value is kept and checked later.
constexpr double kMissing = -9900;

// A column that is not required and is absent leaves its quantity NaN in every hour.
struct Tmy3Column {
    WeatherQuantity quantity;
    std::string_view name;
    bool required;
};
constexpr Tmy3Column kColumns[] = {
    {kAirTemperature, "Dry-bulb (C)", true},   {kDewPoint, "Dew-point (C)", true},
    {kRelativeHumidity, "RHum (%)", true},     {kPressure, "Pressure (mbar)", true},
    {kGlobalIrradiation, "GHI (W/m^2)", true}, {kWindSpeed, "Wspd (m/s)", true},
    {kAlbedo, "Alb (unitless)", false},
};

// When several columns trim to the same name, the first one is used.
std::optional<std::size_t> ColumnIndex(const std::vector<std::string>& names,
                                       std::string_view name) {
    const auto found = std::find_if(names.begin(), names.end(), [&](const std::string& column) {
        return TrimmedField(column) == name;
    });
    if (found == names.end()) return std::nullopt;
    return static_cast<std::size_t>(found - names.begin());
}

std::variant<SourceStation, WeatherRefusal> ReadStationLine(std::string_view line,
                                                            const std::string& file) {
    const CommaFields split = SplitCommaFields(line, 1, kStationFields, 0, file);
    if (const auto* refusal = std::get_if<WeatherRefusal>(&split)) return *refusal;
    const std::vector<std::string>& fields = std::get<std::vector<std::string>>(split);
    // Fewer than seven fields, or a blank latitude or longitude, refuses the file as having no
    // position.
    if (fields.size() < kStationFields || IsBlank(fields[4]) || IsBlank(fields[5]))
        return RefuseAt(WeatherRefusalKind::kNoPosition, file, 1);
    SourceStation station;
    // Fields 1 and 2, trimmed, make up the station name; field 0 is not used.
    for (std::size_t i = 1; i <= 2; ++i) AppendNamePart(station.name, TrimmedField(fields[i]));
    constexpr StationNumber kNumbers[] = {{&SourceStation::timeZone, 3, "time zone"},
                                          {&SourceStation::latitude, 4, "latitude"},
                                          {&SourceStation::longitude, 5, "longitude"},
                                          {&SourceStation::elevation, 6, "elevation"}};
    if (auto refusal = ReadStationNumbers(fields, kNumbers, file, station)) return *refusal;
    return station;
}

// Whole numbers separated by `separator` ("MM/DD/YYYY", "HH:MM"); false unless `count` read.
bool ReadNumberGroup(std::string_view field, char separator, int* numbers, std::size_t count) {
    const std::string trimmed = TrimmedField(field);
    std::string_view text = trimmed;
    for (std::size_t i = 0; i < count; ++i) {
        // When there is no separator, find gives npos, and the whole rest of the text is the
        // number.
        const std::size_t end = std::min(text.find(separator), text.size());
        const std::optional<int> number = IntegerFromText(text.substr(0, end));
        if (!number) return false;
        numbers[i] = *number;
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    // Leftover text fails the group. "12:00:00" read for two numbers gives 12 and 0, but the
    // remaining "00" makes it false.
    return text.empty();
}

}  // namespace

bool LooksLikeTmy3(std::string_view text) {
    TextLines lines(text);
    std::string_view line;
    // The station line is skipped; only the column line decides.
    if (!lines.Next(line) || !lines.Next(line)) return false;
    return line.starts_with(kDateColumn);
}

SourceRead ReadTmy3Text(std::string_view text, const std::string& file) {
    TextLines lines(text);
    SourceRead start = StartSource(lines, file, ReadStationLine);
    if (std::holds_alternative<WeatherRefusal>(start)) return start;
    SourceWeather& weather = std::get<SourceWeather>(start);
    std::string_view line;
    if (!lines.Next(line)) return RefuseAt(WeatherRefusalKind::kTooFewRecords, file, 2);
    const CommaFields columnNames = SplitCommaFields(line, 2, kColumnCount, 0, file);
    if (const auto* refusal = std::get_if<WeatherRefusal>(&columnNames)) return *refusal;
    const std::vector<std::string>& names = std::get<std::vector<std::string>>(columnNames);
    // Indexed by quantity; a quantity absent from kColumns stays empty and is skipped in each
    // record.
    std::optional<std::size_t> columns[kQuantityCount];
    for (const Tmy3Column& column : kColumns) {
        columns[column.quantity] = ColumnIndex(names, column.name);
        weather.fieldNames[column.quantity] = column.name;
        if (column.required && !columns[column.quantity])
            return RefuseAt(WeatherRefusalKind::kMissingColumn, file, 2, column.name);
    }
    const auto dateColumn = ColumnIndex(names, kDateColumn);
    const auto timeColumn = ColumnIndex(names, kTimeColumn);
    if (!dateColumn) return RefuseAt(WeatherRefusalKind::kMissingColumn, file, 2, kDateColumn);
    if (!timeColumn) return RefuseAt(WeatherRefusalKind::kMissingColumn, file, 2, kTimeColumn);

    weather.hours.reserve(kLeapYearHours);
    while (lines.Next(line)) {
        if (IsBlank(line)) continue;
        // Each record is split against the count of the column line, not kColumnCount.
        const CommaFields split =
            SplitCommaFields(line, lines.Number(), names.size(), names.size(), file);
        if (const auto* refusal = std::get_if<WeatherRefusal>(&split)) return *refusal;
        const std::vector<std::string>& fields = std::get<std::vector<std::string>>(split);
        SourceHour hour;
        hour.line = lines.Number();
        int date[3] = {};
        int time[2] = {};
        if (!ReadNumberGroup(fields[*dateColumn], '/', date, 3))
            return RefuseAt(WeatherRefusalKind::kNotANumber, file, hour.line, kDateColumn,
                            fields[*dateColumn]);
        if (!ReadNumberGroup(fields[*timeColumn], ':', time, 2))
            return RefuseAt(WeatherRefusalKind::kNotANumber, file, hour.line, kTimeColumn,
                            fields[*timeColumn]);
        // Each record holds the hour that ends at its time.
        if (time[1] != 0)
            return RefuseAt(WeatherRefusalKind::kNotOnTheHour, file, hour.line, kTimeColumn,
                            TrimmedField(fields[*timeColumn]));
        // The year of the date is dropped, and "24:00" gives hour 24.
        hour.time = {date[0], date[1], time[0]};
        if (auto refusal = RefusedRecordTime(hour, kTimeNames, file)) return *refusal;
        hour.values.fill(std::numeric_limits<double>::quiet_NaN());
        for (const Tmy3Column& column : kColumns) {
            if (!columns[column.quantity]) continue;
            const std::string& textValue = fields[*columns[column.quantity]];
            const std::optional<double> value = FiniteNumberFromText(textValue);
            if (!value)
                return RefuseAt(WeatherRefusalKind::kNotANumber, file, hour.line, column.name,
                                textValue);
            if (*value == kMissing) continue;
            // For example, 1013 mbar becomes 1013 × kPascalsPerMillibar Pa; the other quantities
            // are stored as read.
            hour.values[column.quantity] =
                column.quantity == kPressure ? *value * kPascalsPerMillibar : *value;
        }
        weather.hours.push_back(hour);
    }
    // WholeYear gives a short year's refusal the line after this one.
    weather.lastLine = lines.Number();
    return start;
}
