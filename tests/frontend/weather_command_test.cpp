#include "weather_command.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "frontend_test_support.h"
#include "process.h"
#include "test_support.h"
#include "weather_refusal_text.h"

namespace fs = std::filesystem;

namespace {

const std::string kWeather = TIDEWARM_RESOURCES_DIR "/weather/";
const std::string kMiami = kWeather + "USA_FL_Miami.Intl.AP.722020_TMY3.epw";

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
    // A time zone the longitude contradicts names the meridian east or west of Greenwich.
    WeatherRefusal zone;
    zone.kind = WeatherRefusalKind::kZoneOffMeridian;
    zone.timeZone = -8;
    zone.meridian = -120;
    EXPECT_NE(WeatherRefusalText(zone).find(
                  "UTC-8 is 8 hours from UTC+8, the time of the meridian 120 degrees east that"),
              std::string::npos);
    ASSERT_TRUE(LoadFrenchStrings(TIDEWARM_RESOURCES_DIR "/TidewarmFra.str"));
    EXPECT_NE(WeatherRefusalText(zone).find(
                  "UTC-8 est à 8 heures de UTC+8, l'heure du méridien 120 degrés est que"),
              std::string::npos);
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

// An EPW file at `path` whose header is the LOCATION line `location` and whose records are
// Miami's.
void WriteEpw(const std::string& path, const std::string& location) {
    const std::string miami = test::ReadFile(kMiami);
    test::WriteFile(path, location + miami.substr(miami.find('\n')));
}

// A file that names no place (PVGIS writes "unknown") is named after its position, in the
// language's compass letters, so that two of them lie side by side; --name still wins.
TEST(WeatherCommand, NamelessFilesAreNamedAfterTheirPosition) {
    test::FrontEndMessages messages;
    test::ScopedTempDir folder;
    const std::string nameless = "LOCATION,unknown,unknown,unknown,ECMWF/ERA,unknown,";
    WriteEpw("turin.epw", nameless + "45.000,8.000,1.0,240.0");
    WriteEpw("galicia.epw", nameless + "43.100,-8.400,0.0,370.0");
    std::ostringstream out, err;
    EXPECT_EQ(RunWeatherCommand({"import", "turin.epw", "galicia.epw"}, "Climate", out, err), 0)
        << err.str();
    EXPECT_EQ(RunWeatherCommand({"import", "turin.epw", "--name", "Turin"}, "Climate", out, err),
              0);
    ASSERT_TRUE(LoadFrenchStrings(TIDEWARM_RESOURCES_DIR "/TidewarmFra.str"));
    EXPECT_EQ(RunWeatherCommand({"import", "galicia.epw"}, "Climate", out, err), 0);
    DropFrenchStrings();
    for (const char* city : {"45.00 N 8.00 E", "43.10 N 8.40 W", "Turin", "43.10 N 8.40 O"})
        EXPECT_TRUE(fs::exists("Climate/" + std::string(city) + ".zfw")) << city;
}

// `show` names the year's meridian east or west of Greenwich, or Greenwich itself, with its time
// (UTC+0 there, a city's too), in either language.
TEST(WeatherCommand, ShowNamesTheMeridianEastOrWestOfGreenwich) {
    test::FrontEndMessages messages;
    test::ScopedTempDir folder;
    WriteEpw("east.epw", "LOCATION,Town,,,ECMWF/ERA,unknown,45.000,8.000,1.0,240.0");
    WriteEpw("london.epw", "LOCATION,Town,,,ECMWF/ERA,unknown,51.500,-0.100,0.0,10.0");
    std::ostringstream out, err;
    ASSERT_EQ(RunWeatherCommand({"import", "london.epw"}, "Climate", out, err), 0) << err.str();
    const struct {
        std::string file, english, french;
    } shown[] = {
        {"east.epw", "UTC+1; the year in standard time of the meridian 15 degrees east (UTC+1)\n",
         "UTC+1 ; l'année en heure normale du méridien 15 degrés est (UTC+1)\n"},
        {kMiami, "meridian 75 degrees west (UTC-5)\n", "méridien 75 degrés ouest (UTC-5)\n"},
        {"Climate/Town.zfw",
         "UTC+0; the year in standard time of the meridian of Greenwich (UTC+0)\n",
         "UTC+0 ; l'année en heure normale du méridien de Greenwich (UTC+0)\n"},
    };
    for (const bool french : {false, true}) {
        if (french) {
            ASSERT_TRUE(LoadFrenchStrings(TIDEWARM_RESOURCES_DIR "/TidewarmFra.str"));
        }
        for (const auto& [file, english, inFrench] : shown) {
            out.str("");
            EXPECT_EQ(RunWeatherCommand({"show", file}, "Climate", out, err), 0) << err.str();
            EXPECT_NE(out.str().find(french ? inFrench : english), std::string::npos) << out.str();
        }
    }
    DropFrenchStrings();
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
        std::ostringstream out, err;
        EXPECT_EQ(RunWeatherCommand({command, "flipped.epw"}, "Climate", out, err), 1);
        EXPECT_EQ(err.str().rfind("File flipped.epw, line 1: the time zone UTC+6 is 12 hours from "
                                  "UTC-6, the time of the meridian 90 degrees west",
                                  0),
                  0u)
            << command << ": " << err.str();
    }
    EXPECT_FALSE(fs::exists("Climate"));
}

// Each refusal names its real reason, in either language, with what the file holds escaped: a
// NUL would end the text, an escape sequence would act on the terminal.
TEST(WeatherRefusalText, NamesTheRealReasonAndEscapesWhatTheFileHolds) {
    test::FrontEndMessages messages;
    using enum WeatherRefusalKind;
    const auto refusal = [](WeatherRefusalKind kind, std::string file, int line, std::string field,
                            std::string value, double minimum = 0, double maximum = 0) {
        WeatherRefusal r;
        r.kind = kind;
        r.file = std::move(file);
        r.line = line;
        r.field = std::move(field);
        r.value = std::move(value);
        r.minimum = minimum;
        r.maximum = maximum;
        return r;
    };
    WeatherRefusal huge = refusal(kTooLarge, "big.epw", 0, "", "104857600");
    huge.expectedCount = 67108864;
    WeatherRefusal hot =
        refusal(kOutOfRange, "hot.zfw", 0, "air temperature", "3276.7 degC", -70, 70);
    hot.time = {1, 3, 5};
    WeatherRefusal pipe = refusal(kNotRegularFile, "pipe.epw", 0, "", "");
    pipe.otherKind = FileKind::kFifo;
    const struct {
        WeatherRefusal refusal;
        std::string english, french;
    } cases[] = {
        {refusal(kOutOfRange, "m.epw", 9, "month (field 2)", "13", 1, 12),
         "File m.epw, line 9: month (field 2) is 13, outside 1 to 12.",
         "Fichier m.epw, ligne 9 : month (field 2) vaut 13, hors de l'intervalle 1 à 12."},
        {refusal(kNotANumber, "nul\x1b.epw", 9, "dry-bulb temperature (field 7)",
                 std::string("1\0x", 3)),
         "File nul\\x1B.epw, line 9: dry-bulb temperature (field 7) is \"1\\x00x\", which is not a "
         "number.",
         "Fichier nul\\x1B.epw, ligne 9 : dry-bulb temperature (field 7) vaut « 1\\x00x », qui "
         "n'est pas un nombre."},
        {huge,
         "File big.epw: it is 104857600 bytes long, larger than any year of hourly weather (at "
         "most "
         "67108864 bytes).",
         "Fichier big.epw : il compte 104857600 octets, plus que toute année de données horaires "
         "(67108864 octets au plus)."},
        {refusal(kNotOnTheHour, "t.csv", 3, "Time (HH:MM)", "01:60"),
         "File t.csv, line 3: Time (HH:MM) is \"01:60\", which is not on the hour (minutes 00) as "
         "the time of an hourly record is.",
         "Fichier t.csv, ligne 3 : Time (HH:MM) vaut « 01:60 », qui n'est pas une heure pile "
         "(minutes 00) comme l'est l'heure d'un enregistrement horaire."},
        {hot, "File hot.zfw, 3 January, hour 5: air temperature is 3276.7 degC, outside -70 to 70.",
         "Fichier hot.zfw, 3 janvier, heure 5 : air temperature vaut 3276.7 degC, hors de "
         "l'intervalle -70 à 70."},
        {pipe, "File pipe.epw: Not a regular file: a FIFO",
         "Fichier pipe.epw : Pas un fichier ordinaire : un tube nommé (FIFO)"},
    };
    for (const bool french : {false, true}) {
        if (french) {
            ASSERT_TRUE(LoadFrenchStrings(TIDEWARM_RESOURCES_DIR "/TidewarmFra.str"));
        }
        for (const auto& c : cases)
            EXPECT_EQ(WeatherRefusalText(c.refusal), french ? c.french : c.english);
    }
    DropFrenchStrings();
}

// `show` prints a station's name as the file has it, but nothing in it reaches the terminal as
// a control: an escape sequence, a C1 control or a byte that is not UTF-8 is shown escaped, an
// accent as it is.
TEST(WeatherCommand, ShowEscapesWhatWouldActOnTheTerminal) {
    test::FrontEndMessages messages;
    test::ScopedTempDir folder;
    std::string miami = test::ReadFile(kMiami);
    miami.replace(miami.find("Miami Intl Ap"), 13, "Evil\x1b[2J\xc2\x9b\x9b Caf\xc3\xa9");
    test::WriteFile("evil.epw", miami);
    std::ostringstream out, err;
    ASSERT_EQ(RunWeatherCommand({"show", "evil.epw"}, "Climate", out, err), 0) << err.str();
    EXPECT_NE(out.str().find("Station: Evil\\x1B[2J\\xC2\\x9B\\x9B Caf\xc3\xa9 FL USA\n"),
              std::string::npos)
        << out.str();
}

// A city that the file-size limit (ulimit -f, as a user's shell may set it) keeps from being
// written is said to be so with the system's reason, as a full disk is: the program does not die
// of the signal, and leaves no temporary.
TEST(WeatherCommand, AFileSizeLimitIsReportedAndLeavesNoTemporary) {
    test::ScopedTempDir folder;
    fs::create_directory("Climate");
    std::signal(SIGXFSZ, SIG_DFL);  // as a shell starts a program
    const ProgramOutcome outcome =
        RunProgram("/bin/sh", {"-c", "ulimit -f 8 && exec \"$0\" \"$@\"",  // 4096 bytes
                               TIDEWARM_BIN_DIR "/tidewarm-weather", "import",
                               kWeather + "12839.tm2", "--into", "Climate"});
    ASSERT_TRUE(outcome.exited) << "ended by signal " << outcome.signal << outcome.problem;
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.errors, "File Climate/MIAMI FL.zfw cannot be written: " +
                                  std::string(std::strerror(EFBIG)) + "\n");
    EXPECT_TRUE(fs::is_empty("Climate"));
}

}  // namespace
