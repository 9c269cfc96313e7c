/*
 * Provides the steps shared by the weather-file readers: cutting text into numbered lines,
 * splitting a record into comma-separated fields with quoting, building refusals, reading a
 * station header's numbers and checking a record's date and hour. StartSource reads the header
 * line through a format's own StationReader and seeds the SourceWeather that later record reading
 * fills. Each check returns a WeatherRefusal naming file, line and field instead of throwing, and
 * the first refusal met stops the caller.
 */
#include "weather_source.h"

#include <algorithm>
#include <cctype>

#include "helpers.h"
#include "number_text.h"

// A last line without a newline is still returned, while a text ending in '\n' yields no extra
// empty line, because position_ then reaches the size; a '\r' is dropped so CRLF files read like
// LF ones.
bool TextLines::Next(std::string_view& line) {
    if (position_ >= text_.size()) return false;
    std::size_t end = text_.find('\n', position_);
    if (end == std::string_view::npos) end = text_.size();
    line = text_.substr(position_, end - position_);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    position_ = end + 1;
    ++number_;
    return true;
}

// Inside quotes a doubled quote is one literal quote, so the line a,"b,""c""" gives two fields: a
// and b,"c". Fields past `most` are counted but not stored, so an overlong line costs no memory
// before it is refused.
CommaFields SplitCommaFields(std::string_view line, int number, std::size_t expected,
                             std::size_t fewest, const std::string& file) {
    const std::size_t most = expected + kExtraFieldsAllowed;
    std::vector<std::string> fields(1);
    std::size_t count = 1;
    bool quoted = false;
    // Characters go to the field being read while it is one of the first `most`.
    const auto keep = [&](char c) {
        if (count <= most) fields.back() += c;
    };
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c != '"')
                keep(c);
            else if (i + 1 < line.size() && line[i + 1] == '"')
                keep(line[++i]);
            else
                quoted = false;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            // `count` is raised for every comma, even past `most`, so the refusal reports the
            // line's true field count.
            if (++count <= most) fields.emplace_back();
        } else {
            keep(c);
        }
    }
    // `count` includes the first field, so an empty line counts one field.
    if (count < fewest || count > most) return FieldCountRefusal(file, number, count, expected);
    return fields;
}

std::string TrimmedField(std::string_view field) {
    return std::string(WithoutBlanks(field));
}

bool IsBlank(std::string_view field) {
    return WithoutBlanks(field).empty();
}

WeatherRefusal RefuseAt(WeatherRefusalKind kind, const std::string& file, int line,
                        std::string_view field, std::string_view value) {
    WeatherRefusal refusal;
    refusal.kind = kind;
    refusal.file = file;
    refusal.line = line;
    refusal.field = field;
    refusal.value = value;
    return refusal;
}

namespace {

// Files made for a point rather than a station (PVGIS's among them) hold these words where a
// place would be named.
bool NamesNoPlace(std::string_view part) {
    constexpr std::string_view kUnknown = "unknown";
    const auto sameLetter = [](char a, char b) {
        // Only the file's letter is lowered and compared with the lowercase constant, so "Unknown"
        // and "UNKNOWN" both match; parts of another length never match.
        return std::tolower(static_cast<unsigned char>(a)) == b;
    };
    return part.empty() || part == "-" || std::ranges::equal(part, kUnknown, sameLetter);
}

}  // namespace

// Parts that name no place add nothing, so the parts "Turin", "-" and "ITA" give "Turin ITA" with
// single spaces.
void AppendNamePart(std::string& name, std::string_view part) {
    if (NamesNoPlace(part)) return;
    if (!name.empty()) name += ' ';
    name += part;
}

std::optional<WeatherRefusal> ReadStationNumbers(const std::vector<std::string>& fields,
                                                 std::span<const StationNumber> numbers,
                                                 const std::string& file, SourceStation& station) {
    for (const StationNumber& number : numbers) {
        const std::optional<double> value = FiniteNumberFromText(fields[number.field]);
        if (!value)
            return RefuseAt(WeatherRefusalKind::kNotANumber, file, 1, number.name,
                            fields[number.field]);
        station.*number.member = *value;
    }
    return std::nullopt;
}

WeatherRefusal FieldCountRefusal(const std::string& file, int line, std::size_t count,
                                 std::size_t expected) {
    WeatherRefusal refusal = RefuseAt(WeatherRefusalKind::kFieldCount, file, line);
    refusal.count = static_cast<int>(count);
    refusal.expectedCount = static_cast<int>(expected);
    return refusal;
}

WeatherRefusal OutOfRange(const std::string& file, int line, std::string_view field, double value,
                          std::string_view unit, double minimum, double maximum) {
    std::string text = NumberText(value);
    if (!unit.empty()) text.append(" ").append(unit);
    WeatherRefusal refusal = RefuseAt(WeatherRefusalKind::kOutOfRange, file, line, field, text);
    refusal.minimum = minimum;
    refusal.maximum = maximum;
    return refusal;
}

std::optional<WeatherRefusal> RefusedRecordTime(const SourceHour& hour,
                                                const RecordTimeNames& names,
                                                const std::string& file) {
    const WeatherRecordTime& t = hour.time;
    // The month is checked first because DaysInMonth needs a valid month.
    if (t.month < 1 || t.month > 12)
        return OutOfRange(file, hour.line, names[0], t.month, {}, 1, 12);
    // Days are bounded by a leap year's months, so 29 February passes this check.
    constexpr int kLeapYear = 1;
    const int lastDay = DaysInMonth(t.month, kLeapYear);
    if (t.day < 1 || t.day > lastDay)
        return OutOfRange(file, hour.line, names[1], t.day, {}, 1, lastDay);
    if (t.hour < 1 || t.hour > 24) return OutOfRange(file, hour.line, names[2], t.hour, {}, 1, 24);
    return std::nullopt;
}

SourceRead StartSource(TextLines& lines, const std::string& file, StationReader readStation) {
    std::string_view line;
    if (!lines.Next(line)) return RefuseAt(WeatherRefusalKind::kUnknownFormat, file, 0);
    auto station = readStation(line, file);
    // The station reader's refusal is passed on unchanged, keeping its own field and line.
    if (auto* refusal = std::get_if<WeatherRefusal>(&station)) return *refusal;
    SourceWeather weather;
    weather.file = file;
    weather.station = std::get<SourceStation>(station);
    return weather;
}
