/*
 * Turns a WeatherRefusal into the sentence the user reads. WeatherRefusalText escapes the control
 * characters of the refusal's file name, field and value. It answers the two refusals about the
 * destination file itself, and otherwise wraps the reason from ReasonText in a frame that names
 * the file and, when known, the line or record time. ReasonText picks the text for each kind of
 * refusal and fills it from the refusal's fields. RecordTimeText, MeridianText and UtcHours format
 * record times, meridians and time zones for those texts, in the language whose strings are
 * loaded.
 */
#include "weather_refusal_text.h"

#include <cctype>
#include <cmath>

#include "calendar.h"
#include "regular_file.h"
#include "text_encoding.h"

namespace {

// The usage text's one %s is filled with the default weather folder; %g prints a range bound or an
// hour count without trailing zeros.
constexpr StringEntry kEnglish[] = {
    {kStrWeatherFileLine, "File %s, line %d: %s"},
    {kStrWeatherFile, "File %s: %s"},
    {kStrWeatherCannotRead, "it cannot be read (%s)."},
    {kStrWeatherUnknownFormat, "it is not an EPW, TMY3 CSV, TMY2 or ZEFIR weather file."},
    {kStrWeatherBadHeader, "the header's %s is \"%s\", which the format does not allow."},
    {kStrWeatherNoPosition, "the header gives no latitude and longitude."},
    {kStrWeatherMissingColumn, "the column \"%s\" is missing."},
    {kStrWeatherFieldCount, "the record has %d fields where %d are needed."},
    {kStrWeatherNotANumber, "%s is \"%s\", which is not a number."},
    {kStrWeatherBadRecordTime,
     "the record is for %s where %s was expected: the file is not one year of hours in order."},
    {kStrWeatherTooFewRecords, "the file ends after %d hourly records; a year has 8760."},
    {kStrWeatherTooManyRecords, "records follow the last hour of 31 December."},
    {kStrWeatherGap, "%s is missing for %d hours from %s; gaps of up to 6 hours are filled in."},
    {kStrWeatherOutOfRange, "%s is %s, outside %g to %g."},
    {kStrWeatherBadName, "\"%s\" cannot be used as a file name."},
    {kStrWeatherExists, "File %s already exists."},
    {kStrWeatherCannotWrite, "File %s cannot be written: %s"},
    {kStrWeatherRecordTime, "%d %s, hour %d"},
    {kStrWeatherZoneOffMeridian,
     "the time zone UTC%+g is %g hours from UTC%+g, the time of the meridian %s that "
     "the longitude gives; a time zone lies within %g hours of it, so the header's time zone or "
     "longitude is wrong."},
    {kStrWeatherTooLarge,
     "it is %s bytes long, larger than any year of hourly weather (at most %d bytes)."},
    {kStrWeatherNotOnTheHour,
     "%s is \"%s\", which is not on the hour (minutes 00) as the time of an hourly record is."},
    {kStrWeatherFileTime, "File %s, %s: %s"},
    {kStrWeatherMeridianWest, "%g degrees west"},
    {kStrWeatherMeridianEast, "%g degrees east"},
    {kStrWeatherMeridianGreenwich, "of Greenwich"},
    {kStrWeatherUsage,
     "Usage:\n"
     "  tidewarm-weather import FILE... [--into FOLDER] [--name NAME] [--replace]\n"
     "      Converts EPW, TMY3 (CSV) or TMY2 weather files into cities (ZEFIR files) of FOLDER,\n"
     "      by default the weather folder %s.\n"
     "      --name NAME  the city's name (one FILE only); by default the station's name, or\n"
     "                   its position when the file names no place.\n"
     "      --replace    replaces a city file of the same name.\n"
     "  tidewarm-weather show FILE\n"
     "      Shows the station, position, time zone and monthly figures of an EPW, TMY3, TMY2\n"
     "      or ZEFIR weather file.\n"
     "  tidewarm-weather --help\n"
     "The exit status is 0 only when every file was imported or shown."},
    {kStrWeatherImported, "%s: city \"%s\" written to %s"},
    {kStrWeatherOptionValue, "The option %s needs a value."},
    {kStrWeatherUnknownOption, "Unknown option %s (see tidewarm-weather --help)."},
    {kStrWeatherNoFiles, "No weather file given (see tidewarm-weather --help)."},
    {kStrWeatherNameOneFile, "--name names one city: give one weather file with it."},
    {kStrWeatherUnknownCommand, "Unknown command %s: use import, show or --help."},
    {kStrWeatherShowFile, "File: %s (%s)"},
    {kStrWeatherShowStation, "Station: %s"},
    {kStrWeatherShowPosition,
     "Latitude: %.3f degrees (north positive), longitude: %.3f degrees (west positive)"},
    {kStrWeatherShowTimeZone,
     "Time zone of the file: UTC%+g; the year in standard time of the meridian %s (UTC%+g)"},
    {kStrWeatherShowHeadings, "Month Air (degC) Humidity ratio Wind (m/s) Global (kWh/m2)"},
    {kStrWeatherShowYear, "Year"},
};

Language LanguageInForce() {
    // The language follows the strings loaded, French or else English, so that month names match
    // the language of the sentence around them.
    return FrenchStringsLoaded() ? Language::French : Language::English;
}

std::string RecordTimeText(const WeatherRecordTime& time) {
    const Language language = LanguageInForce();
    std::string month = GetMonthName(time.month, language);
    // French writes a month within a date in lower case (every month begins with an ASCII
    // letter).
    if (language == Language::French && !month.empty())
        month[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(month[0])));
    // The day, the month's name and the hour fill "%d %s, hour %d" in that order.
    return FormatResString(kStrWeatherRecordTime, time.day, month, time.hour);
}

// The reason, for the refusals that belong to the source file; `r`'s texts escaped.
std::string ReasonText(const WeatherRefusal& r) {
    // The two destination kinds fall through to an empty text; WeatherRefusalText answers them
    // before it calls this.
    switch (r.kind) {
        case WeatherRefusalKind::kCannotRead:
            return FormatResString(kStrWeatherCannotRead, r.value);
        case WeatherRefusalKind::kNotRegularFile:
            // The text comes whole from NotARegularFileReason, given the kind of file found
            // instead.
            return NotARegularFileReason(r.otherKind);
        case WeatherRefusalKind::kTooLarge:
            // value holds the file's size as text, and expectedCount holds the largest size
            // allowed.
            return FormatResString(kStrWeatherTooLarge, r.value, r.expectedCount);
        case WeatherRefusalKind::kUnknownFormat:
            return LoadResString(kStrWeatherUnknownFormat);
        case WeatherRefusalKind::kBadHeader:
            return FormatResString(kStrWeatherBadHeader, r.field, r.value);
        case WeatherRefusalKind::kNoPosition:
            return LoadResString(kStrWeatherNoPosition);
        case WeatherRefusalKind::kMissingColumn:
            return FormatResString(kStrWeatherMissingColumn, r.field);
        case WeatherRefusalKind::kFieldCount:
            return FormatResString(kStrWeatherFieldCount, r.count, r.expectedCount);
        case WeatherRefusalKind::kNotANumber:
            return FormatResString(kStrWeatherNotANumber, r.field, r.value);
        case WeatherRefusalKind::kNotOnTheHour:
            return FormatResString(kStrWeatherNotOnTheHour, r.field, r.value);
        case WeatherRefusalKind::kBadRecordTime:
            // time is the record found, and expected is the record that should have come next.
            return FormatResString(kStrWeatherBadRecordTime, RecordTimeText(r.time),
                                   RecordTimeText(r.expected));
        case WeatherRefusalKind::kTooFewRecords:
            return FormatResString(kStrWeatherTooFewRecords, r.count);
        case WeatherRefusalKind::kTooManyRecords:
            return LoadResString(kStrWeatherTooManyRecords);
        case WeatherRefusalKind::kGap:
            // The gap of count hours starts at r.time.
            return FormatResString(kStrWeatherGap, r.field, r.count, RecordTimeText(r.time));
        case WeatherRefusalKind::kOutOfRange:
            return FormatResString(kStrWeatherOutOfRange, r.field, r.value, r.minimum, r.maximum);
        case WeatherRefusalKind::kBadName:
            return FormatResString(kStrWeatherBadName, r.value);
        case WeatherRefusalKind::kZoneOffMeridian:
            // With a meridian of 75, the third value is UtcHours(-75 / 15) = -5, shown as "UTC-5",
            // and the meridian is named "75 degrees west"; the second value is the distance
            // between the two zones, without its sign.
            return FormatResString(kStrWeatherZoneOffMeridian, UtcHours(r.timeZone),
                                   std::fabs(HoursAheadOfMeridian(r.timeZone, r.meridian)),
                                   UtcHours(-r.meridian / 15), MeridianText(r.meridian),
                                   kWidestZoneOffset);
        case WeatherRefusalKind::kDestinationExists:
        case WeatherRefusalKind::kCannotWrite:
            break;
    }
    // Reached only by the two destination kinds.
    return {};
}

}  // namespace

std::span<const StringEntry> WeatherEnglishStrings() {
    return kEnglish;
}

std::string MeridianText(double meridian) {
    // Degrees are west-positive: 0 is Greenwich, 75 gives "75 degrees west", and -15 gives "15
    // degrees east" once the sign is dropped.
    if (meridian == 0) return LoadResString(kStrWeatherMeridianGreenwich);
    if (meridian > 0) return FormatResString(kStrWeatherMeridianWest, meridian);
    return FormatResString(kStrWeatherMeridianEast, -meridian);
}

double UtcHours(double hours) {
    // -0.0 == 0 is true, so a negative zero, as -r.meridian / 15 gives for meridian 0, becomes
    // +0.0 and prints as "+0".
    return hours == 0 ? 0.0 : hours;
}

std::string WeatherRefusalText(const WeatherRefusal& refusal) {
    // A name or value from a file may hold a NUL, which would end the text, or a terminal's
    // escape sequence.
    WeatherRefusal r = refusal;
    // The copy leaves the caller's refusal untouched; escaping happens before any text is
    // formatted.
    for (std::string* text : {&r.file, &r.field, &r.value}) *text = WithControlsEscaped(*text);
    // The destination kinds have frames of their own, with no line and no reason.
    switch (r.kind) {
        case WeatherRefusalKind::kDestinationExists:
            return FormatResString(kStrWeatherExists, r.file);
        case WeatherRefusalKind::kCannotWrite:
            return FormatResString(kStrWeatherCannotWrite, r.file, r.value);
        default:
            break;
    }
    // A line of 0 means that no line is known; a line wins over a record time when both are set.
    if (r.line > 0) return FormatResString(kStrWeatherFileLine, r.file, r.line, ReasonText(r));
    // A month of 0 means that no record time is known, so only the file is named.
    if (r.time.month > 0)
        return FormatResString(kStrWeatherFileTime, r.file, RecordTimeText(r.time), ReasonText(r));
    return FormatResString(kStrWeatherFile, r.file, ReasonText(r));
}
