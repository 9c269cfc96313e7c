#include "epw_reader.h"

#include <limits>
#include <optional>

#include "number_text.h"

namespace {

constexpr int kHeaderLines = 8;
constexpr std::size_t kLocationFields = 10;
constexpr std::size_t kRecordFields = 35;
constexpr std::string_view kLocationKeyword = "LOCATION";

// The field (from 1) of each quantity, its missing code and its name in messages.
struct EpwField {
    WeatherQuantity quantity;
    std::size_t number;
    double missingCode;
    std::string_view name;
};
// Field numbers count from 1, so field 7 is fields[6].
constexpr EpwField kFields[] = {
    {kAirTemperature, 7, 99.9, "dry-bulb temperature (field 7)"},
    {kDewPoint, 8, 99.9, "dew-point temperature (field 8)"},
    {kRelativeHumidity, 9, 999, "relative humidity (field 9)"},
    {kPressure, 10, 999999, "station pressure (field 10)"},
    {kGlobalIrradiation, 14, 9999, "global horizontal radiation (field 14)"},
    {kWindSpeed, 22, 999, "wind speed (field 22)"},
    {kAlbedo, 33, 999, "albedo (field 33)"},
};

constexpr RecordTimeNames kDateFieldNames = {"month (field 2)", "day (field 3)", "hour (field 4)"};

// The LOCATION line: station and position.
std::variant<SourceStation, WeatherRefusal> ReadLocation(std::string_view line,
                                                         const std::string& file) {
    const CommaFields split = SplitCommaFields(line, 1, kLocationFields, 0, file);
    if (const auto* refusal = std::get_if<WeatherRefusal>(&split)) return *refusal;
    const std::vector<std::string>& fields = std::get<std::vector<std::string>>(split);
    // At least ten fields are needed, and the latitude and longitude fields must not be blank;
    // otherwise the file has no position.
    if (fields.size() < kLocationFields || IsBlank(fields[6]) || IsBlank(fields[7]))
        return RefuseAt(WeatherRefusalKind::kNoPosition, file, 1);
    SourceStation station;
    // The three fields after the keyword make up the station's name.
    for (std::size_t i = 1; i <= 3; ++i) AppendNamePart(station.name, TrimmedField(fields[i]));
    // The indexes here count from 0, unlike kFields: latitude is fields[6], the seventh field.
    constexpr StationNumber kNumbers[] = {{&SourceStation::latitude, 6, "latitude"},
                                          {&SourceStation::longitude, 7, "longitude"},
                                          {&SourceStation::timeZone, 8, "time zone"},
                                          {&SourceStation::elevation, 9, "elevation"}};
    if (auto refusal = ReadStationNumbers(fields, kNumbers, file, station)) return *refusal;
    return station;
}

}  // namespace

bool LooksLikeEpw(std::string_view text) {
    return text.starts_with(kLocationKeyword);
}

SourceRead ReadEpwText(std::string_view text, const std::string& file) {
    // Only the prefix is tested, so a leading blank or byte-order mark makes the file unknown.
    if (!LooksLikeEpw(text)) return RefuseAt(WeatherRefusalKind::kUnknownFormat, file, 0);
    TextLines lines(text);
    SourceRead start = StartSource(lines, file, ReadLocation);
    if (std::holds_alternative<WeatherRefusal>(start)) return start;
    SourceWeather& weather = std::get<SourceWeather>(start);
    std::string_view line;
    // Stored for every quantity, whether or not any hour is read.
    for (const EpwField& field : kFields) weather.fieldNames[field.quantity] = field.name;

    for (int n = 2; n <= kHeaderLines; ++n)
        if (!lines.Next(line)) return RefuseAt(WeatherRefusalKind::kTooFewRecords, file, n);

    // Only a reservation of space: the number of hours read is not limited here.
    weather.hours.reserve(kLeapYearHours);
    while (lines.Next(line)) {
        // Empty lines between records are skipped rather than refused.
        if (line.empty() && lines.Number() > kHeaderLines) continue;
        const CommaFields split =
            SplitCommaFields(line, lines.Number(), kRecordFields, kRecordFields, file);
        if (const auto* refusal = std::get_if<WeatherRefusal>(&split)) return *refusal;
        const std::vector<std::string>& fields = std::get<std::vector<std::string>>(split);
        SourceHour hour;
        hour.line = lines.Number();
        int* date[] = {&hour.time.month, &hour.time.day, &hour.time.hour};
        for (std::size_t i = 0; i < 3; ++i) {
            // fields[1..3] are fields 2 to 4, the names kDateFieldNames gives.
            const std::optional<int> number = IntegerFromText(fields[1 + i]);
            if (!number)
                return RefuseAt(WeatherRefusalKind::kNotANumber, file, hour.line,
                                kDateFieldNames[i], fields[1 + i]);
            *date[i] = *number;
        }
        if (auto refusal = RefusedRecordTime(hour, kDateFieldNames, file)) return *refusal;
        for (const EpwField& field : kFields) {
            const std::string& textValue = fields[field.number - 1];
            double value = std::numeric_limits<double>::quiet_NaN();
            if (!IsBlank(textValue)) {
                const std::optional<double> number = FiniteNumberFromText(textValue);
                if (!number)
                    return RefuseAt(WeatherRefusalKind::kNotANumber, file, hour.line, field.name,
                                    textValue);
                value = *number;
            }
            // A missing code and any value above it both count as missing. For example, a relative
            // humidity of 999 or of 1200 becomes NaN. A blank field stays NaN, since NaN compares
            // false.
            if (value >= field.missingCode) value = std::numeric_limits<double>::quiet_NaN();
            hour.values[field.quantity] = value;
        }
        weather.hours.push_back(hour);
    }
    // The number of the last line read, blank lines included.
    weather.lastLine = lines.Number();
    // `weather` refers into `start`, so the hours read are returned with it.
    return start;
}
