/*
 * Builds the list of cities from the weather folder. ListWeatherCities walks the folder and keeps
 * the regular files with a .zfw extension, in any letter case, that read as a whole ZEFIR station.
 * It reads each one's city name from the start of the file and sorts the result by file name.
 * LoadCityList copies that list into two global lists, so that entry i of the names and entry i of
 * the weather file names belong to the same city.
 */
#include "city_list.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

#include "file_kind.h"
#include "frontend_globals.h"
#include "number_text.h"
#include "text_encoding.h"
#include "zefir_file.h"

namespace fs = std::filesystem;

namespace {

// Bytes at the start of the file that come before the city name and are never part of it.
constexpr std::size_t kSkippedBytes = 2;

bool IsZefirFile(const fs::path& path) {
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // A path with no extension gives an empty string here and is refused.
    return extension == ".zfw";
}

}  // namespace

std::optional<std::string> ReadCityName(const std::string& path) {
    std::ifstream in = OpenRegularFile(path);
    if (!in) return std::nullopt;
    char header[kSkippedBytes + kCityNameLength];
    in.read(header, sizeof header);
    // Only bad() is a failure: a file shorter than the buffer sets eof, but gcount still counts
    // what arrived, so a one-byte file yields an empty name rather than nothing.
    if (in.bad()) return std::nullopt;
    const auto count = static_cast<std::size_t>(in.gcount());
    std::string name;
    for (std::size_t i = kSkippedBytes; i < count; ++i) {
        // The name ends at the first NUL or LF, or after kCityNameLength bytes.
        if (header[i] == '\0' || header[i] == '\n') break;
        name += header[i];
    }
    name = NameAsUtf8(name);
    const std::size_t last = name.find_last_not_of(kBlankCharacters);
    // When the name is all blanks, last is npos and erase(0) leaves it empty.
    name.erase(last == std::string::npos ? 0 : last + 1);
    return name;
}

std::vector<WeatherCity> ListWeatherCities(const std::string& climateFolder) {
    std::vector<WeatherCity> cities;
    std::error_code error;
    // Any error ends the walk quietly, so a missing folder gives an empty list.
    for (fs::directory_iterator entry(climateFolder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code notRegular;
        // Passing notRegular keeps is_regular_file from throwing; an error counts as not regular.
        if (!IsZefirFile(entry->path()) || !entry->is_regular_file(notRegular)) continue;
        // A file that is no whole ZEFIR year would only fail at Run.
        const std::string path = entry->path().string();
        const std::optional<ZefirStation> station = ReadWholeZefirStation(path);
        if (!station) continue;
        if (auto city = ReadCityName(path))
            cities.push_back({entry->path().filename().string(), std::move(*city),
                              station->latitude, station->longitude});
    }
    // Sorting gives an order that does not depend on the directory's order.
    std::sort(cities.begin(), cities.end(),
              [](const WeatherCity& a, const WeatherCity& b) { return a.fileName < b.fileName; });
    return cities;
}

void LoadCityList() {
    // Both lists are cleared and filled together, so they keep the same length.
    g_CityNames.clear();
    g_WeatherFileNames.clear();
    for (WeatherCity& city : ListWeatherCities(g_strClimateFolder)) {
        g_WeatherFileNames.push_back(std::move(city.fileName));
        g_CityNames.push_back(std::move(city.cityName));
    }
}
