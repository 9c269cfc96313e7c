// Weather files made to hurt the import: a FIFO swapped in under the file's name, lines of
// countless fields, a ZEFIR file beyond every range, dates no calendar has, and the temporaries
// that killed imports leave beside the cities.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "file_kind.h"
#include "test_support.h"
#include "weather_import.h"

namespace fs = std::filesystem;

namespace {

const fs::path kWeather = fs::path(TIDEWARM_RESOURCES_DIR) / "weather";

std::vector<std::string> Lines(const fs::path& path) {
    std::vector<std::string> lines;
    std::istringstream in(test::ReadFile(path));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// What reading `text` as the file `name` is refused for; the kind kCannotRead when it is read.
WeatherRefusal RefusalOf(const std::string& name, const std::string& text) {
    test::WriteFile(name, text);
    const auto read = ReadWeatherYear(name);
    return std::holds_alternative<WeatherRefusal>(read) ? std::get<WeatherRefusal>(read)
                                                        : WeatherRefusal{};
}

// A year of the same hour every hour, north of the equator, as a ZEFIR file holds it.
ZefirContents PlainYear() {
    ZefirContents year{"Plain", 45.5, 73.5, std::vector<ZefirDay>(365)};
    for (ZefirDay& day : year.days) {
        day.groundReflectance = 0.2;
        day.hours.fill({20, 0.01, 3, 1000});
    }
    return year;
}

// A FIFO put in place of the file at any moment of its reading never holds a reader: the name is
// opened first, without waiting, and then what was opened is checked.
TEST(HostileWeatherFiles, AFifoSwappedInNeverHoldsAReader) {
    test::ScopedTempDir folder;
    EXPECT_TRUE(test::NeverHeldByAFifoSwappedIn("Plain.zfw", *ZefirFileBytes(PlainYear()), 300, [] {
        static_cast<void>(OpenRegularFile("Plain.zfw"));
        static_cast<void>(ReadWeatherYear("Plain.zfw"));
    }));
    // A FIFO that stays is refused as what it is.
    std::variant<WeatherYearRead, WeatherRefusal> read;
    EXPECT_TRUE(
        test::ReturnsAtOnceBesideAFifo("Pipe.epw", [&] { read = ReadWeatherYear("Pipe.epw"); }));
    ASSERT_TRUE(std::holds_alternative<WeatherRefusal>(read));
    EXPECT_EQ(std::get<WeatherRefusal>(read).kind, WeatherRefusalKind::kNotRegularFile);
    EXPECT_EQ(std::get<WeatherRefusal>(read).otherKind, FileKind::kFifo);
}

// A record may carry a few fields more than its format has; beyond that it is refused, however
// many there are, and so is a header of countless columns.
TEST(HostileWeatherFiles, ALineOfFarMoreFieldsThanItsFormatHasIsRefused) {
    test::ScopedTempDir folder;
    std::vector<std::string> epw = Lines(kWeather / "USA_FL_Miami.Intl.AP.722020_TMY3.epw");
    for (std::size_t i = 8; i < epw.size(); ++i) epw[i] += std::string(10, ',');
    test::WriteFile("wide.epw", Joined(epw));
    EXPECT_TRUE(std::holds_alternative<WeatherYearRead>(ReadWeatherYear("wide.epw")));

    epw[5000] += ",";
    const WeatherRefusal oneTooMany = RefusalOf("wider.epw", Joined(epw));
    EXPECT_EQ(oneTooMany.kind, WeatherRefusalKind::kFieldCount);
    EXPECT_EQ(oneTooMany.line, 5001);
    EXPECT_EQ(oneTooMany.count, 46);
    EXPECT_EQ(oneTooMany.expectedCount, 35);

    epw[5000] += std::string(2'000'000, ',');
    EXPECT_EQ(RefusalOf("hostile.epw", Joined(epw)).count, 2'000'046);

    std::vector<std::string> tmy3 = Lines(kWeather / "723170TYA.CSV");
    tmy3[1] += std::string(1'000'000, ',');
    const WeatherRefusal columns = RefusalOf("hostile.csv", Joined(tmy3));
    EXPECT_EQ(columns.kind, WeatherRefusalKind::kFieldCount);
    EXPECT_EQ(columns.line, 2);
}

// Dates and times no calendar has are refused with the field that holds them and its range.
TEST(HostileWeatherFiles, ARecordTimeOutsideTheCalendarIsNamedWithItsField) {
    test::ScopedTempDir folder;
    std::vector<std::string> epw = Lines(kWeather / "USA_FL_Miami.Intl.AP.722020_TMY3.epw");
    epw[8].replace(epw[8].find(",1,"), 3, ",13,");  // the first record's month
    const WeatherRefusal month = RefusalOf("month.epw", Joined(epw));
    EXPECT_EQ(month.kind, WeatherRefusalKind::kOutOfRange);
    EXPECT_EQ(month.line, 9);
    EXPECT_EQ(month.field, "month (field 2)");
    EXPECT_EQ(month.value, "13");
    EXPECT_EQ(month.maximum, 12);

    std::vector<std::string> tmy3 = Lines(kWeather / "723170TYA.CSV");
    tmy3[2].replace(tmy3[2].find("01:00"), 5, "01:60");
    const WeatherRefusal minutes = RefusalOf("minutes.csv", Joined(tmy3));
    EXPECT_EQ(minutes.kind, WeatherRefusalKind::kNotOnTheHour);
    EXPECT_EQ(minutes.line, 3);
    EXPECT_EQ(minutes.value, "01:60");
    tmy3[2].replace(tmy3[2].find("01:60"), 5, "25:00");
    EXPECT_EQ(RefusalOf("hour.csv", Joined(tmy3)).field, "hour of Time (HH:MM)");
}

// A ZEFIR file given as a source is held to the ranges every other format meets: its position,
// and each value with the day and hour it stands at.
TEST(HostileWeatherFiles, AZefirSourceMeetsTheRangesOfTheOtherFormats) {
    test::ScopedTempDir folder;
    ZefirContents year = PlainYear();
    year.days[2].hours[4].irradiation = -3;  // a pyranometer's night offset: read as 0
    test::WriteFile("plain.zfw", *ZefirFileBytes(year));
    const auto plain = ReadWeatherYear("plain.zfw");
    ASSERT_TRUE(std::holds_alternative<WeatherYearRead>(plain));
    EXPECT_EQ(std::get<WeatherYearRead>(plain).contents.days[2].hours[4].irradiation, 0);

    year.latitude = 95;
    EXPECT_EQ(RefusalOf("north.zfw", *ZefirFileBytes(year)).field, "latitude");
    year.latitude = 45.5;
    year.longitude = 1000;
    EXPECT_EQ(RefusalOf("west.zfw", *ZefirFileBytes(year)).field, "longitude");
    year.longitude = 73.5;
    year.days[2].hours[4].airTemperature = 3276.7;
    const WeatherRefusal hot = RefusalOf("hot.zfw", *ZefirFileBytes(year));
    EXPECT_EQ(hot.kind, WeatherRefusalKind::kOutOfRange);
    EXPECT_EQ(hot.field, "air temperature");
    EXPECT_EQ(hot.line, 0);
    EXPECT_EQ(hot.time, (WeatherRecordTime{1, 3, 5}));
    const auto imported = ImportWeatherFile("hot.zfw", "cities", "", false);
    EXPECT_TRUE(std::holds_alternative<WeatherRefusal>(imported));
    EXPECT_FALSE(fs::exists("cities"));
}

// A file larger than any year of hourly records is refused for its size, unread.
TEST(HostileWeatherFiles, AFileTooLargeForAYearIsRefusedForItsSize) {
    test::ScopedTempDir folder;
    test::WriteFile("huge.epw", "LOCATION");
    fs::resize_file("huge.epw", 100 * 1024 * 1024);
    const auto read = ReadWeatherYear("huge.epw");
    ASSERT_TRUE(std::holds_alternative<WeatherRefusal>(read));
    const WeatherRefusal& huge = std::get<WeatherRefusal>(read);
    EXPECT_EQ(huge.kind, WeatherRefusalKind::kTooLarge);
    EXPECT_EQ(huge.value, "104857600");
    EXPECT_EQ(huge.expectedCount, 64 * 1024 * 1024);
}

// An import removes the temporaries that killed imports left beside the cities, and nothing
// else: not the temporary of an import still at work, nor any file of the user's.
TEST(HostileWeatherFiles, AnImportRemovesTheTemporariesOfKilledImportsOnly) {
    test::ScopedTempDir folder;
    fs::create_directory("cities");
    const std::string running = "Busy.zfw." + std::to_string(::getpid()) + "-7.part";
    const std::vector<std::string> kept = {running,
                                           "notes.zfw.part",
                                           "Town.zfw",
                                           "Town.zfw.1-2.bak",
                                           "Town.epw.1-2.part",
                                           "Town.zfw.x1-2.part"};
    for (const std::string& name : kept) test::WriteFile("cities/" + name, "the user's");
    // Process 999999999 cannot run (Linux numbers processes below 2^22); 4000000000 is a single
    // number, as earlier imports wrote.
    for (const char* name : {"Old.zfw.999999999-3.part", "Older.zfw.4000000000.part"})
        test::WriteFile(fs::path("cities") / name, "half a city");
    const auto imported = ImportWeatherFile((kWeather / "12839.tm2").string(), "cities", "", false);
    ASSERT_TRUE(std::holds_alternative<ImportedCity>(imported));
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator("cities"))
        left.push_back(entry.path().filename().string());
    std::vector<std::string> expected = kept;
    expected.push_back("MIAMI FL.zfw");
    std::sort(left.begin(), left.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(left, expected);
}

}  // namespace
