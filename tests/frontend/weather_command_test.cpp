#include "weather_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "frontend_test_support.h"
#include "test_support.h"
#include "weather_refusal_text.h"

namespace fs = std::filesystem;

namespace {

const std::string kWeather = TIDEWARM_RESOURCES_DIR "/weather/";

// A refusal's sentence names the file, the line and the reason in the language in force.
TEST(WeatherRefusalText, NamesTheFileTheLineAndTheReasonInEitherLanguage) {
    test::FrontEndMessages messages;
    WeatherRefusal gap;
    gap.kind = WeatherRefusalKind::kGap;
    gap.file = "Madrid.epw";
    gap.line = 1009;
    gap.field = "dry-bulb temperature (field 7)";
    gap.time = {2, 11, 17};
    gap.count = 7;
    EXPECT_EQ(WeatherRefusalText(gap),
              "File Madrid.epw, line 1009: dry-bulb temperature (field 7) is missing for 7 hours "
              "from 11 February, hour 17; gaps of up to 6 hours are filled in.");
    WeatherRefusal exists;
    exists.kind = WeatherRefusalKind::kDestinationExists;
    exists.file = "Climate/Madrid.zfw";
    WeatherRefusal zone;
    zone.kind = WeatherRefusalKind::kZoneOffMeridian;
    zone.file = "Chicago.epw";
    zone.line = 1;
    zone.timeZone = 6;
    zone.meridian = 90;
    EXPECT_EQ(WeatherRefusalText(zone),
              "File Chicago.epw, line 1: the time zone UTC+6 is 12 hours from UTC-6, the time of "
              "the meridian 90 degrees west that the longitude gives; a time zone lies within 3.5 "
              "hours of it, so the header's time zone or longitude is wrong.");
    ASSERT_TRUE(LoadFrenchStrings(TIDEWARM_RESOURCES_DIR "/TidewarmFra.str"));
    EXPECT_EQ(WeatherRefusalText(zone),
              "Fichier Chicago.epw, ligne 1 : le fuseau horaire UTC+6 est à 12 heures de UTC-6, "
              "l'heure du méridien 90 degrés ouest que donne la longitude ; un fuseau horaire en "
              "est à 3.5 heures au plus : le fuseau horaire ou la longitude de l'en-tête est "
              "faux.");
    EXPECT_EQ(WeatherRefusalText(gap),
              "Fichier Madrid.epw, ligne 1009 : dry-bulb temperature (field 7) manque pendant 7 "
              "heures à partir du 11 février, heure 17 ; les lacunes de 6 heures au plus sont "
              "comblées.");
    EXPECT_EQ(WeatherRefusalText(exists), "Le fichier Climate/Madrid.zfw existe déjà.");
    DropFrenchStrings();
}

// The command imports what it can, says why it refused the rest, and exits 0 only when all was
// done; it shows a city it wrote.
TEST(WeatherCommand, ImportsShowsAndExitsNonZeroOnAnyRefusal) {
    test::FrontEndMessages messages;
    test::ScopedTempDir folder;
    test::WriteFile("broken.epw", "LOCATION,Nowhere,,,,,,,0,0\n");
    std::ostringstream out, err;
    EXPECT_EQ(
        RunWeatherCommand({"import", kWeather + "12839.tm2", "broken.epw"}, "Climate", out, err),
        1);
    EXPECT_NE(out.str().find("\"MIAMI FL\" written to Climate/MIAMI FL.zfw"), std::string::npos);
    EXPECT_EQ(err.str(), "File broken.epw, line 1: the header gives no latitude and longitude.\n");

    out.str("");
    EXPECT_EQ(RunWeatherCommand({"show", "Climate/MIAMI FL.zfw"}, "Climate", out, err), 0);
    EXPECT_NE(out.str().find("Station: MIAMI FL\n"), std::string::npos);
    EXPECT_NE(out.str().find("meridian 75 degrees west"), std::string::npos);

    for (const std::vector<std::string>& wrong :
         std::vector<std::vector<std::string>>{{},
                                               {"import"},
                                               {"import", "--into"},
                                               {"convert", "x"},
                                               {"import", "a.epw", "b.epw", "--name", "Town"}})
        EXPECT_EQ(RunWeatherCommand(wrong, "Climate", out, err), 2);
    EXPECT_EQ(RunWeatherCommand({"--help"}, "Climate", out, err), 0);
}

// A file that names no place (PVGIS writes "unknown") is named after its position, in the
// language's compass letters, so that two of them lie side by side; --name still wins.
TEST(WeatherCommand, NamelessFilesAreNamedAfterTheirPosition) {
    test::FrontEndMessages messages;
    test::ScopedTempDir folder;
    const std::string miami = test::ReadFile(kWeather + "USA_FL_Miami.Intl.AP.722020_TMY3.epw");
    const std::string records = miami.substr(miami.find('\n'));
    const std::string nameless = "LOCATION,unknown,unknown,unknown,ECMWF/ERA,unknown,";
    test::WriteFile("turin.epw", nameless + "45.000,8.000,1.0,240.0" + records);
    test::WriteFile("galicia.epw", nameless + "43.100,-8.400,0.0,370.0" + records);
    std::ostringstream out, err;
    EXPECT_EQ(RunWeatherCommand({"import", "turin.epw", "galicia.epw"}, "Climate", out, err), 0)
        << err.str();
    EXPECT_TRUE(fs::exists("Climate/45.00 N 8.00 E.zfw"));
    EXPECT_TRUE(fs::exists("Climate/43.10 N 8.40 W.zfw"));
    EXPECT_EQ(RunWeatherCommand({"show", "turin.epw"}, "Climate", out, err), 0);
    EXPECT_NE(out.str().find("Station: 45.00 N 8.00 E\n"), std::string::npos);
    EXPECT_EQ(RunWeatherCommand({"import", "turin.epw", "--name", "Turin"}, "Climate", out, err),
              0);
    EXPECT_TRUE(fs::exists("Climate/Turin.zfw"));
    ASSERT_TRUE(LoadFrenchStrings(TIDEWARM_RESOURCES_DIR "/TidewarmFra.str"));
    EXPECT_EQ(RunWeatherCommand({"import", "galicia.epw"}, "Climate", out, err), 0);
    DropFrenchStrings();
    EXPECT_TRUE(fs::exists("Climate/43.10 N 8.40 O.zfw"));
    EXPECT_EQ(std::distance(fs::directory_iterator("Climate"), fs::directory_iterator()), 4);
}

// A time zone that the longitude contradicts (its sign flipped) is refused by import and show
// alike, and nothing is written.
TEST(WeatherCommand, AFlippedTimeZoneIsRefused) {
    test::FrontEndMessages messages;
    test::ScopedTempDir folder;
    std::string chicago = test::ReadFile(kWeather + "USA_IL_Chicago-OHare.Intl.AP.725300_TMY3.epw");
    chicago.replace(chicago.find(",-6.0,"), 6, ",6.0,");
    test::WriteFile("flipped.epw", chicago);
    for (const char* command : {"import", "show"}) {
        SCOPED_TRACE(command);
        std::ostringstream out, err;
        EXPECT_EQ(RunWeatherCommand({command, "flipped.epw"}, "Climate", out, err), 1);
        EXPECT_EQ(err.str().rfind("File flipped.epw, line 1: the time zone UTC+6 is 12 hours from "
                                  "UTC-6, the time of the meridian 90 degrees west",
                                  0),
                  0u)
            << err.str();
    }
    EXPECT_FALSE(fs::exists("Climate"));
}

}  // namespace
