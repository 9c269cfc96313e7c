// Something other than a regular file where SQLite opens a file beside the database (its
// journal, its WAL log or shared memory): every way to the database refuses it at once, naming
// the file, and changes nothing; the command and the headless chain end the same way, within a
// time limit that turns a hang into a failure.
#include "database_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "options.h"
#include "process.h"
#include "run_fixture.h"

namespace fs = std::filesystem;

namespace {

// How long a program may take before it is taken to hang in an open, seconds.
constexpr char kProgramTimeLimit[] = "60";

class DatabaseFilesTest : public test::RunTest {
  protected:
    void SetUp() override {
        test::RunTest::SetUp();
        environment.Set("LANG", "C");
        environment.Unset("LC_ALL");
        environment.Unset("LC_MESSAGES");
        environment.Unset("XDG_DOCUMENTS_DIR");
    }

    // What the program at `program` wrote on standard error when it ended by itself with exit
    // status 1 within the time limit; a failure otherwise.
    static std::string FailedAtOnce(const std::string& program,
                                    const std::vector<std::string>& arguments) {
        std::vector<std::string> limited = {"-s", "KILL", kProgramTimeLimit, program};
        limited.insert(limited.end(), arguments.begin(), arguments.end());
        const ProgramOutcome outcome = RunProgram("/usr/bin/timeout", limited);
        EXPECT_TRUE(outcome.exited) << program;
        EXPECT_EQ(outcome.exitCode, 1) << outcome.errors;
        return outcome.errors;
    }

    // The message that refuses the database `database` for the FIFO `fifo`.
    static std::string Refusal(const std::string& database, const std::string& fifo) {
        return "Could not open database " + database + "\n" + fifo + ": Not a regular file: a FIFO";
    }
};

TEST_F(DatabaseFilesTest, EveryWayToTheDatabaseRefusesAFifoBesideItAtOnce) {
    const std::string database = g_strDatabasePath;
    const std::string stored = test::ReadFile(database);
    for (const std::string_view suffix : kDatabaseCompanionSuffixes) {
        const std::string fifo = database + std::string(suffix);
        SCOPED_TRACE(fifo);
        messages.shown.clear();
        bool done = true;
        // The start's opening, with its recovery, checks and compaction.
        EXPECT_TRUE(test::ReturnsAtOnceBesideAFifo(fifo, [&] { done = OpenDatabase(true); }));
        EXPECT_FALSE(done);
        EXPECT_EQ(messages.shown, std::vector<std::string>{Refusal(database, fifo)});
        // The compaction on its own, and a connection, as every window and command opens one.
        std::optional<Problem> compaction;
        EXPECT_TRUE(
            test::ReturnsAtOnceBesideAFifo(fifo, [&] { compaction = CompactDatabase(database); }));
        EXPECT_EQ(compaction.value_or(Problem{}).message, fifo + ": Not a regular file: a FIFO");
        EXPECT_TRUE(test::ReturnsAtOnceBesideAFifo(fifo, [&] {
            CRunsSet runs;
            EXPECT_THROW(runs.Open(), SQLite::Exception);
        }));
        fs::remove(fifo);
    }
    EXPECT_EQ(test::ReadFile(database), stored);
    EXPECT_FALSE(fs::exists(database + ".bak"));
    EXPECT_TRUE(messages.asked.empty());

    // A database to be made from the reference database is neither offered nor made: nor is one
    // put in force by the options, which keep the database and the lock in force.
    const std::string missing = (folder.path() / "New.mdb").string();
    bool changed = true;
    EXPECT_TRUE(test::ReturnsAtOnceBesideAFifo(missing + "-journal",
                                               [&] { changed = ChangeDatabase(missing); }));
    EXPECT_FALSE(changed);
    EXPECT_EQ(messages.shown.back(), Refusal(missing, missing + "-journal"));
    EXPECT_TRUE(messages.asked.empty());
    EXPECT_FALSE(fs::exists(missing));
    EXPECT_EQ(g_strDatabasePath, database);
}

// The sizing command and the headless chain of `make run`, each its own process on the data
// folder's database, end at once with the reason and leave the database as it was.
TEST_F(DatabaseFilesTest, TheSizingCommandAndTheSampleRunEndAtOnceBesideAFifo) {
    const std::string database = dataFolder + "/Tidewarm.mdb";
    fs::copy_file(g_strDatabasePath, database);
    const std::string stored = test::ReadFile(database);
    const std::string journal = database + "-journal";
    ASSERT_EQ(::mkfifo(journal.c_str(), 0600), 0);

    std::string errors = FailedAtOnce(TIDEWARM_SIZING_PROGRAM, {"1"});
    EXPECT_NE(errors.find(Refusal(database, journal)), std::string::npos) << errors;
    errors = FailedAtOnce(TIDEWARM_SAMPLE_RUN_PROGRAM, {TIDEWARM_BIN_DIR});
    EXPECT_NE(errors.find(Refusal(database, journal)), std::string::npos) << errors;

    EXPECT_EQ(test::ReadFile(database), stored);
    EXPECT_TRUE(fs::is_fifo(journal));
}

}  // namespace
