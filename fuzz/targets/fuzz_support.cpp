/*
 * Holds the helpers that the fuzz entries share and the table of entries by name. WriteInput and
 * Require abort the process when something fails, so the fuzzer records the input. CheckImport
 * requires that any city file the import writes reads back as a weather year. QuietMessages makes
 * itself the message sink while alive and puts back the previous sink when destroyed, so nested
 * instances must end in reverse order.
 */
#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <variant>

#include "simulator_strings.h"
#include "weather_import.h"

namespace fuzz {

void WriteInput(const std::string& name, Bytes bytes) {
    std::FILE* file = std::fopen(name.c_str(), "wb");
    Require(file != nullptr);
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose runs even after a short write, so the file is closed before a failed check aborts.
    Require(std::fclose(file) == 0 && written);
}

void Require(bool holds) {
    if (!holds) std::abort();
}

void CheckImport(const std::string& name) {
    // The replace flag lets each run overwrite the city left in "fuzz_cities" by the one before.
    const auto result = ImportWeatherFile(name, "fuzz_cities", "", true);
    if (const auto* city = std::get_if<ImportedCity>(&result))
        Require(std::holds_alternative<WeatherYearRead>(ReadWeatherYear(city->path)));
}

QuietMessages::QuietMessages() {
    // English texts are installed only when none are loaded, so a table already in force stays.
    if (EnglishStrings().empty()) SetEnglishStrings(SimulatorEnglishStrings());
    previous_ = SetMessageSink(this);
}

QuietMessages::~QuietMessages() {
    SetMessageSink(previous_);
}

namespace {

constexpr Target kTargets[] = {
    {"project_file", ProjectFile},       {"batch_input", BatchInput},
    {"zefir_weather", ZefirWeather},     {"ktmy_weather", KtmyWeather},
    {"text_table", TextTable},           {"message_file", MessageFile},
    {"string_table", StringTableFile},   {"config_file", ConfigFile},
    {"monthly_results", MonthlyResults}, {"report_template", ReportTemplate},
    {"result_loader", ResultLoader},     {"frontend_config", FrontEndConfig},
    {"epw_weather", EpwWeather},         {"tmy3_weather", Tmy3Weather},
    {"tmy2_weather", Tmy2Weather},
};

}  // namespace

std::span<const Target> Targets() {
    return kTargets;
}

const Target* FindTarget(std::string_view name) {
    // Searches the table in order and returns null for an unknown name.
    for (const Target& target : kTargets)
        if (target.name == name) return &target;
    return nullptr;
}

}  // namespace fuzz
