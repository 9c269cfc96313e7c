/*
 * Tests the city rows built from the weather folder. Each test starts from a new climate folder
 * holding two synthetic weather files, Miami and Sydney, which are loaded into the shared city
 * lists. The tests then check the rows' station and position texts in English and French, and that
 * removal asks before it deletes and keeps the shared lists in step. They also check that
 * importing an EPW file adds a city, asks before replacing one, names a nameless point by its
 * position and writes nothing for a refused file. Questions and notices go to the fixture's
 * message recorder, so their texts and default answers can be checked.
 */
#include "city_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "city_list.h"
#include "city_list_texts.h"
#include "frontend_test_support.h"
#include "weather_files.h"

namespace fs = std::filesystem;

namespace {

class CityRows : public ::testing::Test {
  protected:
    // The folder must exist and g_strClimateFolder must name it before the files are written.
    // LoadCityList comes last, so the shared lists hold both cities.
    void SetUp() override {
        fs::create_directory(climate);
        g_strClimateFolder = climate.string();
        synthetic::WeatherYear miami;
        miami.stationName = "Miami Intl Ap FL USA";
        miami.latitude = 25.8;
        // Here a positive longitude is west and a negative one east. 25.8° gives 0.8 × 60 = 48',
        // so "25° 48' N", and 80.2667° gives 16' W.
        miami.longitude = 80.2667;  // west
        ASSERT_TRUE(synthetic::WriteZefirFile(climate / "Miami.zfw", miami));
        synthetic::WeatherYear sydney;
        sydney.stationName = "Sydney NSW AUS";
        sydney.latitude = -33.95;
        sydney.longitude = -151.1833;  // east
        ASSERT_TRUE(synthetic::WriteZefirFile(climate / "Sydney.zfw", sydney));
        LoadCityList();
    }

    test::FreshFrontEndState state;
    test::ScopedTempDir folder;
    // Members are initialised in declaration order, so `folder` must stay declared before
    // `climate`, which is built from its path.
    const fs::path climate = folder.path() / "Climate";
    test::FrontEndMessages messages;
};

// A copy of a shipped EPW file in the test's folder, as a user downloads it.
fs::path DownloadedEpw(const fs::path& folder) {
    constexpr char kEpw[] = "USA_FL_Miami.Intl.AP.722020_TMY3.epw";
    fs::copy_file(fs::path(TIDEWARM_RESOURCES_DIR) / "weather" / kEpw, folder / kEpw);
    return folder / kEpw;
}

TEST_F(CityRows, EachCityWithItsStationAndPositionInTheUsersLanguage) {
    // The French strings stay loaded after the second pass, so they are dropped once the loop
    // ends.
    for (bool french : {false, true}) {
        SCOPED_TRACE(french ? "French" : "English");
        if (french) {
            ASSERT_TRUE(LoadFrenchStrings(TIDEWARM_RESOURCES_DIR "/TidewarmFra.str"));
        }
        const std::vector<CityRow> rows = ListCityRows(g_strClimateFolder);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0].fileName, "Miami.zfw");
        EXPECT_EQ(rows[0].station, "Miami Intl Ap FL USA");
        EXPECT_EQ(rows[0].latitude, "25° 48' N");
        // Only the west letter differs between the two languages. Sydney's -33.95 gives 0.95 × 60
        // = 57' S.
        EXPECT_EQ(rows[0].longitude, french ? "80° 16' O" : "80° 16' W");
        EXPECT_EQ(rows[1].latitude, "33° 57' S");
        EXPECT_EQ(rows[1].longitude, "151° 11' E");
    }
    // 10.9999° is 10° 59.994', which rounds to 60' and carries into the degrees as 11° 0'.
    DropFrenchStrings();
    // Rounded to the minute.
    EXPECT_EQ(FormatPosition(10.9999, kStrEast, kStrWest), "11° 0' E");
}

TEST_F(CityRows, RemoveAsksThenDeletesTheFileAndTheCityLeavesTheSharedList) {
    const CityRow miami = ListCityRows(g_strClimateFolder).front();
    // A refused question must leave the file, and Enter defaults to keeping it.
    messages.answer = false;
    EXPECT_FALSE(RemoveCity(miami));
    EXPECT_TRUE(fs::exists(climate / "Miami.zfw"));
    ASSERT_EQ(messages.asked.size(), 1u);
    EXPECT_NE(messages.asked[0].find("Miami Intl Ap FL USA"), std::string::npos);
    EXPECT_NE(messages.asked[0].find("Miami.zfw"), std::string::npos);
    EXPECT_EQ(messages.defaults[0], DefaultAnswer::No);  // Enter keeps the city

    messages.answer = true;
    EXPECT_TRUE(RemoveCity(miami));
    EXPECT_FALSE(fs::exists(climate / "Miami.zfw"));
    // The two shared lists stay parallel, so Miami's station and file leave them together.
    EXPECT_EQ(g_CityNames, std::vector<std::string>{"Sydney NSW AUS"});
    EXPECT_EQ(g_WeatherFileNames, std::vector<std::string>{"Sydney.zfw"});
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(CityRows, AFileThatCannotBeDeletedIsSaidAndKept) {
    // A folder of that name stands for a file the system refuses to delete.
    fs::create_directories(climate / "Held.zfw" / "inside");
    // A folder with content inside cannot be deleted as a file, so the deletion fails. The row is
    // built by hand because SetUp's list does not hold it.
    EXPECT_FALSE(RemoveCity({"Held.zfw", "Held", "", ""}));
    EXPECT_TRUE(fs::exists(climate / "Held.zfw"));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].rfind("The weather file Held.zfw could not be deleted: ", 0), 0u);
}

TEST_F(CityRows, AnImportedFileIsACityAtOnceAndReplacingItIsAsked) {
    const fs::path source = DownloadedEpw(folder.path());
    const std::optional<std::string> file = ImportCity(source.string());
    ASSERT_TRUE(file);
    const auto listed = std::find(g_WeatherFileNames.begin(), g_WeatherFileNames.end(), *file);
    ASSERT_NE(listed, g_WeatherFileNames.end());
    // The city's name sits at the same index as its file in the parallel list.
    EXPECT_EQ(g_CityNames[static_cast<std::size_t>(listed - g_WeatherFileNames.begin())],
              "Miami Intl Ap FL USA");
    EXPECT_TRUE(messages.asked.empty());
    const std::string written = test::ReadFile(climate / *file);

    messages.answer = false;
    // A refused replacement returns no file. An accepted one returns the same name and leaves the
    // same bytes, without adding a third entry twice.
    EXPECT_EQ(ImportCity(source.string()), std::nullopt);
    ASSERT_EQ(messages.asked.size(), 1u);
    EXPECT_EQ(messages.asked[0], "The weather folder already holds " + *file + ". Replace it?");
    EXPECT_EQ(messages.defaults[0], DefaultAnswer::No);
    messages.answer = true;
    EXPECT_EQ(ImportCity(source.string()), file);
    EXPECT_EQ(messages.asked.size(), 2u);
    EXPECT_EQ(test::ReadFile(climate / *file), written);
    EXPECT_EQ(g_WeatherFileNames.size(), 3u);
    EXPECT_TRUE(messages.shown.empty());
}

// A file that names no place is named after its position, in the user's compass letters.
TEST_F(CityRows, ANamelessFileIsACityNamedAfterItsPositionInTheUsersLanguage) {
    const std::string miami = test::ReadFile(DownloadedEpw(folder.path()));
    const fs::path source = folder.path() / "point.epw";
    // Only the LOCATION line is replaced, with an unnamed station. In EPW a negative latitude is
    // south and a negative longitude west, so -33.45, -70.67 becomes "33.45 S 70.67 O" in French.
    test::WriteFile(source,
                    "LOCATION,unknown,-,unknown,ECMWF/ERA,unknown,-33.450,-70.670,-4.0,520" +
                        miami.substr(miami.find('\n')));
    ASSERT_TRUE(LoadFrenchStrings(TIDEWARM_RESOURCES_DIR "/TidewarmFra.str"));
    EXPECT_EQ(ImportCity(source.string()), "33.45 S 70.67 O.zfw");
    DropFrenchStrings();
    EXPECT_NE(std::find(g_CityNames.begin(), g_CityNames.end(), "33.45 S 70.67 O"),
              g_CityNames.end());
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(CityRows, ARefusedFileIsSaidWithItsNameAndLineInTheUsersLanguageAndNothingIsWritten) {
    // The header and the first day only.
    const std::string whole = test::ReadFile(DownloadedEpw(folder.path()));
    std::size_t end = 0;
    for (int line = 0; line < 8 + 24; ++line) end = whole.find('\n', end) + 1;
    const std::string cut = (folder.path() / "cut.epw").string();
    test::WriteFile(cut, whole.substr(0, end));

    for (bool french : {false, true}) {
        SCOPED_TRACE(french ? "French" : "English");
        if (french) {
            ASSERT_TRUE(LoadFrenchStrings(TIDEWARM_RESOURCES_DIR "/TidewarmFra.str"));
        }
        // Clearing here checks each language's notice on its own.
        messages.shown.clear();
        EXPECT_EQ(ImportCity(cut), std::nullopt);
        ASSERT_EQ(messages.shown.size(), 1u);
        // The file and its line (the one after the last record), then the importer's reason.
        const std::string where =
            french ? "Fichier " + cut + ", ligne 33 : " : "File " + cut + ", line 33: ";
        EXPECT_EQ(messages.shown[0].rfind(where, 0), 0u) << messages.shown[0];
    }
    DropFrenchStrings();
    // Only SetUp's two files remain, and the shared list still matches them in sorted order. So
    // the refused import wrote nothing and added no city.
    std::vector<std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(climate))
        files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"Miami.zfw", "Sydney.zfw"}));
    EXPECT_EQ(g_WeatherFileNames, files);
}

}  // namespace
