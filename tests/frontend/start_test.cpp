#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "database_lock.h"
#include "frontend_globals.h"
#include "frontend_start.h"
#include "frontend_test_support.h"
#include "options.h"
#include "scoped_environment.h"

namespace fs = std::filesystem;

namespace {

// The C locale for the length of a test, so that the start speaks English.
struct CLocale {
    CLocale() {
        environment.Set("LANG", "C");
        environment.Unset("LC_ALL");
        environment.Unset("LC_MESSAGES");
    }
    test::ScopedEnvironment environment;
};

TEST(FrontEndStart, PreparesTheFoldersCreatesTheDatabaseAndWritesTheConfigurationAtTheEnd) {
    test::ScopedTempDir folder;
    test::ScopedEnvironment environment;
    environment.Unset("LC_ALL");
    environment.Unset("LC_MESSAGES");
    environment.Set("LANG", "fr_FR.UTF-8");
    test::FrontEndMessages messages;
    const std::string data = (folder.path() / "Documents/Tidewarm").string();
    ASSERT_TRUE(StartFrontEnd(TIDEWARM_BIN_DIR, data));
    EXPECT_TRUE(fs::is_directory(data + "/Climate"));
    EXPECT_EQ(fs::current_path(), fs::path(data));
    EXPECT_TRUE(fs::exists(data + "/Tidewarm.mdb"));
    EXPECT_EQ(messages.asked, std::vector<std::string>{"Fichier " + data +
                                                       "/Tidewarm.mdb introuvable. Le créer ?"});
    EXPECT_TRUE(messages.shown.empty());
    // The new weather folder received the cities delivered with the program.
    EXPECT_NE(std::find(g_CityNames.begin(), g_CityNames.end(), "Miami Intl Ap FL USA"),
              g_CityNames.end());
    EXPECT_EQ(static_cast<std::ptrdiff_t>(g_CityNames.size()),
              std::distance(fs::directory_iterator(TIDEWARM_BIN_DIR "/Climate"),
                            fs::directory_iterator()));
    ASSERT_TRUE(EndFrontEnd(data));
    EXPECT_EQ(test::ReadFile(data + "/Tidewarm.cfg"),
              "TIDEWARM 3.0\n0\n" + data + "/Tidewarm.mdb\n" + data + "/Climate\n0\nFra\n");
    // The next start compacts the database it finds and keeps the previous state as backup.
    ASSERT_TRUE(StartFrontEnd(TIDEWARM_BIN_DIR, data));
    EXPECT_TRUE(fs::exists(data + "/Tidewarm.mdb.bak"));
    EXPECT_EQ(messages.asked.size(), 1u);
    DropFrenchStrings();
}

// Without its French texts the front end would be French in its reports and help only: it
// starts in English and says so, and the next start tries French again.
TEST(FrontEndStart, AMissingFrenchFileStartsInEnglishAndSaysSo) {
    test::ScopedTempDir folder;
    test::ScopedEnvironment environment;
    environment.Unset("LC_ALL");
    environment.Unset("LC_MESSAGES");
    environment.Set("LANG", "fr_FR.UTF-8");
    test::FrontEndMessages messages;
    const fs::path programs = folder.path() / "programs";
    fs::create_directories(programs);
    for (const char* file : {"Tidewarm.ref.mdb", "scl.err"})
        fs::copy_file(fs::path(TIDEWARM_BIN_DIR) / file, programs / file);
    const std::string data = (folder.path() / "data").string();
    ASSERT_TRUE(StartFrontEnd(programs.string(), data));
    EXPECT_EQ(g_nLanguage, Language::English);
    EXPECT_EQ(g_nNewLanguage, Language::French);
    EXPECT_EQ(messages.shown, std::vector<std::string>{"The French texts could not be read from " +
                                                       (programs / "TidewarmFra.str").string() +
                                                       ".\nTidewarm runs in English."});
    EXPECT_EQ(messages.asked,
              std::vector<std::string>{"File " + data + "/Tidewarm.mdb not found. Create?"});
    ASSERT_TRUE(EndFrontEnd(data));
    EXPECT_TRUE(test::ReadFile(data + "/Tidewarm.cfg").ends_with("\nFra\n"));
}

TEST(FrontEndStart, AnUnusableDatabaseEndsTheStartWithMessage214) {
    test::ScopedTempDir folder;
    const CLocale locale;
    test::FrontEndMessages messages;
    messages.answer = false;
    const std::string data = folder.path().string();
    EXPECT_FALSE(StartFrontEnd(TIDEWARM_BIN_DIR, data));
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Cannot open database " + data +
                                                       "/Tidewarm.mdb. Program aborted."});
}

// An empty file where the database should be is refused, and kept empty.
TEST(FrontEndStart, AnEmptyDatabaseFileEndsTheStartAndStaysEmpty) {
    test::ScopedTempDir folder;
    const CLocale locale;
    test::FrontEndMessages messages;
    const std::string data = folder.path().string();
    const std::string database = data + "/Tidewarm.mdb";
    test::WriteFile(database, "");
    EXPECT_FALSE(StartFrontEnd(TIDEWARM_BIN_DIR, data));
    EXPECT_EQ(messages.shown,
              (std::vector<std::string>{
                  "Could not open database " + database + "\nIts table Clients is missing.",
                  "Cannot open database " + database + ". Program aborted."}));
    EXPECT_EQ(fs::file_size(database), 0u);
    EXPECT_TRUE(messages.asked.empty());
}

// A front end killed while it built a report leaves its staging folder, an import killed while it
// wrote a city its temporary in the weather folder; the next start removes them, and nothing else.
TEST(FrontEndStart, RemovesWhatAKilledReportOrImportLeft) {
    test::ScopedTempDir folder;
    test::FrontEndMessages messages;
    const std::string data = folder.path().string();
    const fs::path stale = folder.path() / "Tidewarm.html.Qw3rTy";
    fs::create_directories(stale);
    test::WriteFile(stale / "Tidewarm.html", "half a page");
    const fs::path climate = folder.path() / "Climate";
    fs::create_directories(climate);
    test::WriteFile(climate / "Town.zfw.999999999-0.part", "half a city");
    test::WriteFile(climate / "notes.zfw.part", "the user's");
    ASSERT_TRUE(StartFrontEnd(TIDEWARM_BIN_DIR, data));
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_FALSE(fs::exists(climate / "Town.zfw.999999999-0.part"));
    EXPECT_TRUE(fs::exists(climate / "notes.zfw.part"));
    ASSERT_TRUE(EndFrontEnd(data));
}

// A FIFO named as the database would hold the start in open() until some program wrote to it. It
// is refused at once, with its reason in the program's language.
TEST(FrontEndStart, ADatabasePathThatIsNoFileIsRefusedAtOnce) {
    test::ScopedTempDir folder;
    const CLocale locale;
    const std::string data = folder.path().string();
    const std::string fifo = data + "/pipe.mdb";
    for (const bool french : {false, true}) {
        SCOPED_TRACE(french ? "French" : "English");
        test::FrontEndMessages messages;
        test::WriteFile(data + "/Tidewarm.cfg", "TIDEWARM 3.0\n0\n" + fifo + "\n" + data + "\n0\n" +
                                                    (french ? "Fra" : "Eng") + "\n");
        bool started = true;
        EXPECT_TRUE(test::ReturnsAtOnceBesideAFifo(
            fifo, [&] { started = StartFrontEnd(TIDEWARM_BIN_DIR, data); }));
        EXPECT_FALSE(started);
        ASSERT_EQ(messages.shown.size(), 2u);
        EXPECT_TRUE(messages.shown[0].ends_with(
            fifo + (french ? ": Pas un fichier ordinaire : un tube nommé (FIFO)"
                           : ": Not a regular file: a FIFO")))
            << messages.shown[0];
        EXPECT_TRUE(messages.asked.empty());
        EXPECT_TRUE(fs::is_fifo(fifo));
    }
    DropFrenchStrings();
}

// A second front end on a database that another one is working on says so and ends, touching
// neither the database (its start would compact it away) nor the configuration file.
TEST(FrontEndStart, ASecondFrontEndOnTheSameDatabaseSaysSoAndLeavesItAlone) {
    test::ScopedTempDir folder;
    const CLocale locale;
    test::FrontEndMessages messages;
    const std::string data = folder.path().string();
    ASSERT_TRUE(StartFrontEnd(TIDEWARM_BIN_DIR, data));
    ASSERT_TRUE(EndFrontEnd(data));
    const std::string config = test::ReadFile(data + "/Tidewarm.cfg");

    DatabaseLock first;
    ASSERT_EQ(first.Take(data + "/Tidewarm.mdb"), DatabaseLock::Outcome::kHeld);
    messages.shown.clear();
    EXPECT_FALSE(StartFrontEnd(TIDEWARM_BIN_DIR, data));
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Another Tidewarm is already working on "
                                                       "the database " +
                                                       data + "/Tidewarm.mdb."});
    EXPECT_FALSE(fs::exists(data + "/Tidewarm.mdb.bak"));  // not compacted
    test::WriteFile(data + "/Tidewarm.cfg", config + "the first one's");
    EXPECT_TRUE(EndFrontEnd(data));
    EXPECT_EQ(test::ReadFile(data + "/Tidewarm.cfg"), config + "the first one's");

    first.Release();
    EXPECT_TRUE(StartFrontEnd(TIDEWARM_BIN_DIR, data));
    // The compacted file took the database's place with its lock.
    EXPECT_TRUE(fs::exists(data + "/Tidewarm.mdb.bak"));
    EXPECT_EQ(first.Take(data + "/Tidewarm.mdb"), DatabaseLock::Outcome::kInUse);
    EXPECT_TRUE(EndFrontEnd(data));
}

// The lock follows the database that the options put in force: a second front end is refused on
// the new database and may start on the old one; a database refused keeps the lock in force and
// leaves no lock file beside its path.
TEST(FrontEndStart, TheDatabaseLockFollowsTheDatabaseChangedInTheOptions) {
    test::ScopedTempDir folder;
    const CLocale locale;
    test::FrontEndMessages messages;
    const std::string data = folder.path().string();
    const std::string first = data + "/Tidewarm.mdb", second = data + "/Second.mdb";
    ASSERT_TRUE(StartFrontEnd(TIDEWARM_BIN_DIR, data));
    ASSERT_TRUE(ChangeDatabase(second));
    const auto lockable = [](const std::string& database) {
        DatabaseLock other;
        return other.Take(database) == DatabaseLock::Outcome::kHeld;
    };
    EXPECT_FALSE(lockable(second));
    EXPECT_TRUE(lockable(first));
    EXPECT_TRUE(ChangeDatabase(second));  // the same again keeps its lock
    EXPECT_FALSE(lockable(second));

    DatabaseLock another;
    const std::string third = data + "/Third.mdb";
    fs::copy_file(test::BuiltReferenceDatabase(), third);
    const std::string thirdStored = test::ReadFile(third);
    ASSERT_EQ(another.Take(third), DatabaseLock::Outcome::kHeld);
    messages.shown.clear();
    EXPECT_FALSE(ChangeDatabase(third));
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Another Tidewarm is already working on "
                                                       "the database " +
                                                       third + "."});
    EXPECT_EQ(test::ReadFile(third), thirdStored);
    const std::string notADatabase = data + "/Notes.txt";
    test::WriteFile(notADatabase, "not a database");
    EXPECT_FALSE(ChangeDatabase(notADatabase));
    EXPECT_TRUE(lockable(notADatabase));
    EXPECT_EQ(g_strDatabasePath, second);
    EXPECT_FALSE(lockable(second));
    ASSERT_TRUE(EndFrontEnd(data));
    EXPECT_TRUE(lockable(second));
}

// Every name of a database file shares its one lock, the lock being the file's: a front end
// given a symbolic or a hard link to a database that another front end uses is refused, at its
// start and through the options; and a start keeps a file of two names one file (a compacted
// copy renamed over one name would part them), locked under both.
TEST(FrontEndStart, EveryNameOfADatabaseInUseSharesItsLock) {
    test::ScopedTempDir folder;
    const CLocale locale;
    test::FrontEndMessages messages;
    const std::string data = (folder.path() / "data").string();
    const std::string other = (folder.path() / "other").string();
    ASSERT_TRUE(StartFrontEnd(TIDEWARM_BIN_DIR, other));
    ASSERT_TRUE(EndFrontEnd(other));
    const std::string used = other + "/Tidewarm.mdb";
    DatabaseLock user;
    ASSERT_EQ(user.Take(used), DatabaseLock::Outcome::kHeld);

    fs::create_directories(data);
    const std::string name = data + "/Tidewarm.mdb";
    for (const bool hard : {false, true}) {
        SCOPED_TRACE(hard ? "hard link" : "symbolic link");
        fs::remove(name);
        hard ? fs::create_hard_link(used, name) : fs::create_symlink(used, name);
        messages.shown.clear();
        EXPECT_FALSE(StartFrontEnd(TIDEWARM_BIN_DIR, data));
        EXPECT_EQ(messages.shown, std::vector<std::string>{"Another Tidewarm is already working "
                                                           "on the database " +
                                                           name + "."});
        EXPECT_TRUE(EndFrontEnd(data));
        EXPECT_EQ(fs::is_symlink(name), !hard);
    }

    fs::remove(name);
    fs::remove(data + "/Tidewarm.cfg");
    ASSERT_TRUE(StartFrontEnd(TIDEWARM_BIN_DIR, data));
    const std::string link = data + "/Shared.mdb";
    fs::create_symlink(used, link);
    messages.shown.clear();
    EXPECT_FALSE(ChangeDatabase(link));
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Another Tidewarm is already working on "
                                                       "the database " +
                                                       link + "."});
    EXPECT_EQ(g_strDatabasePath, name);
    ASSERT_TRUE(EndFrontEnd(data));

    user.Release();
    fs::remove(name);
    fs::create_hard_link(used, name);
    ASSERT_TRUE(StartFrontEnd(TIDEWARM_BIN_DIR, other));
    EXPECT_TRUE(fs::equivalent(used, name));
    EXPECT_EQ(user.Take(name), DatabaseLock::Outcome::kInUse);
    ASSERT_TRUE(EndFrontEnd(other));
}

}  // namespace
