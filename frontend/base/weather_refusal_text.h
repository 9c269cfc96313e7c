// A weather file's refusal as the user reads it, in the language in force; the texts it is made
// of and those of the command tidewarm-weather.
#pragma once

#include <span>
#include <string>

#include "string_table.h"
#include "weather_import.h"

enum WeatherText : int {
    kStrWeatherFileLine = 900,
    kStrWeatherFile = 901,
    kStrWeatherCannotRead = 902,
    kStrWeatherUnknownFormat = 903,
    kStrWeatherBadHeader = 904,
    kStrWeatherNoPosition = 905,
    kStrWeatherMissingColumn = 906,
    kStrWeatherFieldCount = 907,
    kStrWeatherNotANumber = 908,
    kStrWeatherBadRecordTime = 909,
    kStrWeatherTooFewRecords = 910,
    kStrWeatherTooManyRecords = 911,
    kStrWeatherGap = 912,
    kStrWeatherOutOfRange = 913,
    kStrWeatherBadName = 914,
    kStrWeatherExists = 915,
    kStrWeatherCannotWrite = 916,
    kStrWeatherRecordTime = 917,
    kStrWeatherZoneOffMeridian = 918,
    kStrWeatherTooLarge = 940,
    kStrWeatherNotOnTheHour = 941,
    kStrWeatherFileTime = 942,
    kStrWeatherMeridianWest = 943,
    kStrWeatherMeridianEast = 944,
    kStrWeatherMeridianGreenwich = 945,
    // The command tidewarm-weather.
    kStrWeatherUsage = 920,
    kStrWeatherImported = 921,
    kStrWeatherOptionValue = 922,
    kStrWeatherUnknownOption = 923,
    kStrWeatherNoFiles = 924,
    kStrWeatherNameOneFile = 925,
    kStrWeatherUnknownCommand = 926,
    kStrWeatherShowFile = 927,
    kStrWeatherShowStation = 928,
    kStrWeatherShowPosition = 929,
    kStrWeatherShowTimeZone = 930,
    kStrWeatherShowHeadings = 931,
    kStrWeatherShowYear = 932,
};

// The built-in English texts of the ids above.
std::span<const StringEntry> WeatherEnglishStrings();

// The standard meridian `meridian` (degrees west) as the texts name it, in the language in
// force: "75 degrees west", "15 degrees east", "of Greenwich".
std::string MeridianText(double meridian);

// `hours` east of UTC as "UTC%+g" shows them: Greenwich's time is UTC+0, never UTC-0.
double UtcHours(double hours);

// The sentence naming the file, the line (or a ZEFIR file's hour) when there is one, and the
// reason; what the file and its values hold is quoted with its control characters escaped.
[[nodiscard]] std::string WeatherRefusalText(const WeatherRefusal& refusal);
