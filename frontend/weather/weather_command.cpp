/*
 * Runs the weather command: the first argument picks help, import or show, and RunWeatherCommand
 * hands the rest to the helpers here. For import, the arguments become an ImportRequest and each
 * file is then imported in turn, so one refused file does not stop the others; show reads a single
 * file and prints its header lines and a table of monthly means closed by a row for the year.
 * Argument errors and refusals go to `err` and results to `out`. The status is 0 on success, 1
 * when a file was refused and 2 for bad arguments.
 */
#include "weather_command.h"

#include <cstdio>
#include <optional>
#include <variant>

#include "city_list_texts.h"
#include "helpers.h"
#include "text_encoding.h"
#include "weather_import.h"
#include "weather_refusal_text.h"

namespace {

struct ImportRequest {
    std::vector<std::string> files;
    std::string folder;
    std::string name;
    bool replace = false;
};

// The import's files and options; nothing after the reason written to `err`.
std::optional<ImportRequest> ParseImport(const std::vector<std::string>& arguments,
                                         const std::string& climateFolder, std::ostream& err) {
    // The folder starts as the climate folder until --into replaces it. Parsing starts at 1
    // because arguments[0] is the command word.
    ImportRequest request{{}, climateFolder, {}, false};
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--replace") {
            request.replace = true;
        } else if (argument == "--into" || argument == "--name") {
            // An option that ends the list has no value; this check also keeps the ++i below
            // within range.
            if (i + 1 == arguments.size()) {
                err << FormatResString(kStrWeatherOptionValue, argument) << "\n";
                return std::nullopt;
            }
            (argument == "--into" ? request.folder : request.name) = arguments[++i];
        } else if (argument.starts_with("--")) {
            err << FormatResString(kStrWeatherUnknownOption, argument) << "\n";
            return std::nullopt;
        } else {
            request.files.push_back(argument);
        }
    }
    if (request.files.empty()) {
        err << LoadResString(kStrWeatherNoFiles) << "\n";
        return std::nullopt;
    }
    // One name can label only one city, so a name with two or more files is refused before any
    // import starts.
    if (!request.name.empty() && request.files.size() > 1) {
        err << LoadResString(kStrWeatherNameOneFile) << "\n";
        return std::nullopt;
    }
    return request;
}

int Import(const ImportRequest& request, std::ostream& out, std::ostream& err) {
    int status = 0;
    for (const std::string& file : request.files) {
        auto result = ImportWeatherFile(file, request.folder, request.name, request.replace,
                                        CompassLettersInForce());
        // A refused file sets the status to 1, and the loop still goes on to the next file.
        if (const auto* refusal = std::get_if<WeatherRefusal>(&result)) {
            err << WeatherRefusalText(*refusal) << "\n";
            status = 1;
            continue;
        }
        const ImportedCity& city = std::get<ImportedCity>(result);
        // The file, station name and city path are shown with control characters escaped, since
        // they come from outside and could act on the terminal.
        out << FormatResString(kStrWeatherImported, WithControlsEscaped(file),
                               WithControlsEscaped(city.stationName),
                               WithControlsEscaped(city.path))
            << "\n";
    }
    return status;
}

// `text` followed by blanks up to `width` characters (UTF-8 sequences count as one).
std::string Padded(std::string text, std::size_t width) {
    // Counts bytes that are not UTF-8 continuation bytes (10xxxxxx): "Jän" is 4 bytes but 3
    // characters. Text already as wide as `width` or wider is returned whole, not cut.
    std::size_t characters = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
    if (characters < width) text.append(width - characters, ' ');
    return text;
}

std::string MonthRow(const std::string& label, const MonthWeather& m) {
    char numbers[128];
    std::snprintf(numbers, sizeof numbers, "%10.2f %14.5f %10.2f %15.1f", m.meanAirTemperature,
                  m.meanHumidityRatio, m.meanWindSpeed, m.irradiation);
    return Padded(label, 6) + numbers;
}

int Show(const std::string& file, std::ostream& out, std::ostream& err) {
    auto result = ReadWeatherYear(file, CompassLettersInForce());
    if (const auto* refusal = std::get_if<WeatherRefusal>(&result)) {
        err << WeatherRefusalText(*refusal) << "\n";
        return 1;
    }
    const WeatherYearRead& year = std::get<WeatherYearRead>(result);
    const ZefirContents& contents = year.contents;
    // The station's name comes from the file as it stands: what would act on the terminal is
    // shown escaped.
    out << FormatResString(kStrWeatherShowFile, WithControlsEscaped(file), year.format) << "\n"
        << FormatResString(kStrWeatherShowStation, WithControlsEscaped(contents.stationName))
        << "\n"
        << FormatResString(kStrWeatherShowPosition, contents.latitude, contents.longitude) << "\n"
        << FormatResString(kStrWeatherShowTimeZone, UtcHours(year.timeZone),
                           MeridianText(year.meridian), UtcHours(-year.meridian / 15))
        << "\n"
        << LoadResString(kStrWeatherShowHeadings) << "\n";
    const std::array<MonthWeather, 12> months = MonthlyWeather(contents);
    MonthWeather whole;
    for (std::size_t m = 0; m < months.size(); ++m) {
        out << MonthRow(std::to_string(m + 1), months[m]) << "\n";
        // Each month's means are weighted by its share of the year: a 31-day month counts
        // 31/kDaysPerYear. Irradiation is summed instead, so the year row shows the year's total.
        const double share = DaysInMonth(static_cast<int>(m) + 1, 0) / double(kDaysPerYear);
        whole.meanAirTemperature += months[m].meanAirTemperature * share;
        whole.meanHumidityRatio += months[m].meanHumidityRatio * share;
        whole.meanWindSpeed += months[m].meanWindSpeed * share;
        whole.irradiation += months[m].irradiation;
    }
    out << MonthRow(LoadResString(kStrWeatherShowYear), whole) << "\n";
    return 0;
}

}  // namespace

int RunWeatherCommand(const std::vector<std::string>& arguments, const std::string& climateFolder,
                      std::ostream& out, std::ostream& err) {
    // With no arguments the command is empty, which falls through to the usage text on `err` and
    // status 2.
    const std::string command = arguments.empty() ? std::string() : arguments[0];
    if (command == "--help" || command == "-h") {
        out << FormatResString(kStrWeatherUsage, climateFolder) << "\n";
        return 0;
    }
    if (command == "import") {
        const std::optional<ImportRequest> request = ParseImport(arguments, climateFolder, err);
        return request ? Import(*request, out, err) : 2;
    }
    // show takes exactly one file; any other count prints the usage text.
    if (command == "show" && arguments.size() == 2) return Show(arguments[1], out, err);
    err << (command.empty() || command == "show"
                ? FormatResString(kStrWeatherUsage, climateFolder)
                : FormatResString(kStrWeatherUnknownCommand, command))
        << "\n";
    return 2;
}
