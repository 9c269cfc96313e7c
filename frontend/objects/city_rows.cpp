/*
 * Turns the weather folder's cities into the manager's rows, and removes or imports a city file;
 * each change that reaches the folder reloads the shared city list.
 */
#include "city_rows.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include "city_list.h"
#include "city_list_texts.h"
#include "frontend_globals.h"
#include "user_interface.h"
#include "weather_import.h"
#include "weather_refusal_text.h"

namespace fs = std::filesystem;

// Rounding the total minutes carries into the degree: 25.8 gives 1548 minutes, "25° 48'", and
// 10.9999 gives 660, "11° 0'"; the sign picks the letter.
std::string FormatPosition(double degrees, int positive, int negative) {
    const long minutes = std::lround(std::fabs(degrees) * 60.0);
    return std::to_string(minutes / 60) + "° " + std::to_string(minutes % 60) + "' " +
           LoadResString(degrees < 0 ? negative : positive);
}

std::vector<CityRow> ListCityRows(const std::string& climateFolder) {
    std::vector<CityRow> rows;
    // A file longitude of 80.27 (west) is negated to -80.27 and shown as "80° 16' W".
    for (WeatherCity& city : ListWeatherCities(climateFolder))
        // West is positive in the weather files.
        rows.push_back({std::move(city.fileName), std::move(city.cityName),
                        FormatPosition(city.latitude, kStrNorth, kStrSouth),
                        FormatPosition(-city.longitude, kStrEast, kStrWest)});
    return rows;
}

bool RemoveCity(const CityRow& city) {
    if (!AskYesNo(FormatResString(kStrRemoveCityQuestion, city.station, city.fileName), false,
                  DefaultAnswer::No))
        return false;
    std::error_code error;
    fs::remove(fs::path(g_strClimateFolder) / city.fileName, error);
    // The list is reloaded even when the deletion failed, so it shows what is in the folder.
    LoadCityList();
    if (error) {
        ShowMessage(FormatResString(kStrCityNotDeleted, city.fileName, error.message()));
        return false;
    }
    return true;
}

std::optional<std::string> ImportCity(const std::string& source) {
    const CompassLetters compass = CompassLettersInForce();
    // The first import never replaces; only a refusal because the city file exists leads to the
    // question and to a second import that may replace it. Any other refusal, or one from the
    // second import, is shown.
    auto imported = ImportWeatherFile(source, g_strClimateFolder, {}, false, compass);
    if (const auto* refusal = std::get_if<WeatherRefusal>(&imported);
        refusal != nullptr && refusal->kind == WeatherRefusalKind::kDestinationExists) {
        const std::string file = fs::path(refusal->file).filename().string();
        if (!AskYesNo(FormatResString(kStrReplaceCityQuestion, file), false, DefaultAnswer::No))
            return std::nullopt;
        imported = ImportWeatherFile(source, g_strClimateFolder, {}, true, compass);
    }
    if (const auto* refusal = std::get_if<WeatherRefusal>(&imported)) {
        ShowMessage(WeatherRefusalText(*refusal));
        return std::nullopt;
    }
    LoadCityList();
    return fs::path(std::get<ImportedCity>(imported).path).filename().string();
}
