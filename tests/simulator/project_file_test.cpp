/*
 * Tests writing a project document to text, reading that text back into another document, and
 * saving and loading project files. The checks cover the header and line layout, a round trip of
 * every stored value and CRLF line ends. They also check that a newer format version, day numbers
 * outside the year, a wrong header word and an over-long location name are refused, each with its
 * own message or with none. Failed loads and saves must leave the open document, its modified flag
 * and the previous file as they were, with no ".part" file left behind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <sstream>

#include "document.h"
#include "project_file_support.h"
#include "project_values.h"
#include "result_columns.h"

namespace {

TEST_F(ProjectFileTest, NewProjectWrittenReadAndWrittenAgainIsTheSame) {
    CTidewarmDoc doc;
    const std::string first = Written(doc);
    // The first line holds the word Tidewarm and two numbers; the first number, 30000, is the
    // newest format version the reader accepts, as the refusal message further down states.
    EXPECT_EQ(first.substr(0, first.find('\n')), "Tidewarm 30000 20002");
    CTidewarmDoc copy;
    test::FillProject(copy);  // everything read must replace what was there
    // ReadText returns 0 when the text is read and 1 when it is refused.
    ASSERT_EQ(ReadText(copy, first), 0);
    EXPECT_EQ(Written(copy), first);
    test::ExpectSameProject(doc, copy);
    EXPECT_EQ(copy.pool.GetEvaporationModel(), 1);
    // The last line holds 46 hourly-column flags: the first three are on and the other 43 are off.
    EXPECT_EQ(FlagsOf(copy), std::string("111") + std::string(43, '0'));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ProjectFileTest, EveryStoredValueReadsBack) {
    CTidewarmDoc doc;
    test::FillProject(doc);
    const std::string first = Written(doc);
    CTidewarmDoc copy;
    ASSERT_EQ(ReadText(copy, first), 0);
    // Writing the copy that was read produces the same text byte for byte.
    EXPECT_EQ(Written(copy), first);
    test::ExpectSameProject(doc, copy);
    // Hourly columns 0 to 2 are always written, whatever the file says.
    EXPECT_EQ(FlagsOf(copy).substr(0, 3), "111");
}

TEST_F(ProjectFileTest, FileLayoutLineByLine) {
    CTidewarmDoc doc;
    std::istringstream in(Written(doc));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    EXPECT_EQ(lines[1], "1 0 1 0 0 0");
    // The third line starts with the first and last simulated day, 1 and 365, followed by 365, the
    // number of days to simulate.
    EXPECT_EQ(lines[2], "1 365 365 0 7 2 0.0001 100 0 0 0");
    EXPECT_EQ(lines[3], "0");
    EXPECT_EQ(lines[4], "");         // location name
    EXPECT_EQ(lines[5], "");         // no weather file
    EXPECT_EQ(lines[9], "0 0 0 0");  // sun
    EXPECT_EQ(lines[10], "45 0 0");  // tracker, degrees
    EXPECT_EQ(lines.back(), std::string("111") + std::string(43, '0'));
    // 50 lines, counting the header line and the flags line.
    EXPECT_EQ(lines.size(), 50u);
}

// A file of a newer format is refused in one message that names its first line and the
// version found there, in the language in force; a document being read keeps its values.
TEST_F(ProjectFileTest, NewerFormatRefusedInOneMessageNamingItsLineAndVersion) {
    CTidewarmDoc doc;
    std::string text = Written(doc);
    text.replace(0, text.find('\n'), "Tidewarm 30001 20002");
    CTidewarmDoc copy;
    copy.StartDay = 77;
    EXPECT_EQ(ReadText(copy, text), 1);
    // The refused read leaves the document's StartDay at the 77 it held before.
    EXPECT_EQ(copy.StartDay, 77);

    test::WriteFile("pool.tdw", text);
    messages.shown.clear();
    EXPECT_EQ(LoadProjectFile("pool.tdw"), nullptr);
    EXPECT_EQ(messages.shown,
              std::vector<std::string>{
                  "File is from newer version of Tidewarm. Cannot load file.\nFile pool.tdw, line "
                  "1: the file's format version is 30001; this program reads versions up to "
                  "30000."});
    // With the French strings loaded, the same refusal comes in French. DropFrenchStrings runs
    // before the check so that later tests get English again.
    ASSERT_TRUE(
        LoadFrenchStrings(FrenchStringFile(TIDEWARM_RESOURCES_DIR, kSimulatorFrenchLibrary)));
    messages.shown.clear();
    EXPECT_EQ(LoadProjectFile("pool.tdw"), nullptr);
    DropFrenchStrings();
    EXPECT_EQ(messages.shown,
              std::vector<std::string>{
                  "Ce fichier provient d'une version plus récente de Tidewarm. Impossible de le "
                  "charger.\nFichier pool.tdw, ligne 1 : la version de format du fichier est "
                  "30001 ; ce programme lit les versions jusqu'à 30000."});
}

TEST_F(ProjectFileTest, SimulatedDaysOutsideTheYearRefusedWithTheirMessage) {
    CTidewarmDoc doc;
    const std::string text = Written(doc);
    // The offset where the third line begins, just after the first two newlines; its first two
    // numbers are the simulated days.
    const std::size_t line3 = text.find('\n', text.find('\n') + 1) + 1;
    const auto withDays = [&](const std::string& days) {
        std::string changed = text;
        changed.replace(line3, std::string("1 365").size(), days);
        return changed;
    };
    // The cases are the smallest int, 0, 366 on either side, and a last day of 0. Each gets one
    // message and leaves the copy at its defaults, 1 and 365.
    for (const char* days : {"-2147483648 365", "0 365", "1 366", "366 1", "1 0"}) {
        CTidewarmDoc copy;
        messages.shown.clear();
        EXPECT_EQ(ReadText(copy, withDays(days)), 1) << days;
        ASSERT_EQ(messages.shown.size(), 1u) << days;
        EXPECT_EQ(messages.shown[0].rfind("The first and last simulated days must lie between 1 "
                                          "and 365; the file gives ",
                                          0),
                  0u);
        EXPECT_EQ(copy.StartDay, 1) << days;
        EXPECT_EQ(copy.EndDay, 365) << days;
    }
    CTidewarmDoc copy;
    messages.shown.clear();
    // A first day later than the last day is accepted and kept as given.
    EXPECT_EQ(ReadText(copy, withDays("365 1")), 0);
    EXPECT_EQ(copy.StartDay, 365);
    EXPECT_EQ(copy.EndDay, 1);
    EXPECT_TRUE(messages.shown.empty());
    // A period so long that the run's hour count would overflow.
    ASSERT_EQ(text.compare(line3, 10, "1 365 365 "), 0);
    std::string endless = text;
    endless.replace(line3, 10, "1 365 2147483647 ");
    EXPECT_EQ(ReadText(copy, endless), 1);
    EXPECT_EQ(messages.shown,
              std::vector<std::string>{
                  "The file gives 2147483647 days to simulate; at most 32167 can be simulated."});
}

TEST_F(ProjectFileTest, OtherHeaderWordRefusedWithoutMessage) {
    CTidewarmDoc doc;
    std::string text = Written(doc);
    // A wrong header word, a header with only a word and an empty text are all refused without any
    // message, unlike a newer version.
    EXPECT_EQ(ReadText(doc, "Tideward 30000 20002\n" + text.substr(text.find('\n') + 1)), 1);
    EXPECT_EQ(ReadText(doc, "Tide\n"), 1);
    EXPECT_EQ(ReadText(doc, ""), 1);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ProjectFileTest, LocationNameLimitOnBothSides) {
    CTidewarmDoc doc;
    // 117 bytes is the longest name that survives a write and a read.
    const std::string longest(117, 'x');
    doc.SetWeatherName(longest);
    CTidewarmDoc copy;
    ASSERT_EQ(ReadText(copy, Written(doc)), 0);
    EXPECT_EQ(copy.GetWeatherName(), longest);

    // A longer name given to the document is cut, so what is saved reads back.
    doc.SetWeatherName(std::string(116, 'y') + "é" + "zzz");  // é is two bytes
    // 116 y's plus the two-byte é would make 118 bytes, so the name is cut before é rather than
    // inside it, leaving 116 bytes, not 117.
    EXPECT_EQ(doc.GetWeatherName(), std::string(116, 'y'));
    doc.SetWeatherName("two\nlines");
    // The name is cut at its first newline, since the name takes one line of the file.
    EXPECT_EQ(doc.GetWeatherName(), "two");
    ASSERT_EQ(ReadText(copy, Written(doc)), 0);
    EXPECT_EQ(copy.GetWeatherName(), "two");

    // A file with a longer name (not written by this program) fails.
    std::string text = Written(doc);
    const std::size_t start = text.find("two\n");
    // Replacing "two" with 118 characters, one over the limit, makes the read fail.
    text.replace(start, 3, std::string(118, 'x'));
    EXPECT_EQ(ReadText(copy, text), 1);
}

TEST_F(ProjectFileTest, UnknownWeatherSourceKeepsTheSourceHeld) {
    CTidewarmDoc doc;
    std::string text = Written(doc);
    // The offset of the fourth line, the weather source ("0" in the layout above). Setting it to
    // 5, an unknown source, leaves the copy's kWeatherText in place.
    const std::size_t third = text.find('\n', text.find('\n', text.find('\n') + 1) + 1) + 1;
    text[third] = '5';
    CTidewarmDoc copy;
    copy.WeatherSource = kWeatherText;
    ASSERT_EQ(ReadText(copy, text), 0);
    EXPECT_EQ(copy.WeatherSource, kWeatherText);
}

TEST_F(ProjectFileTest, CrLfLineEndsRead) {
    CTidewarmDoc doc;
    test::FillProject(doc);
    std::string text = Written(doc), crlf;
    // Each "\n" becomes "\r\n".
    for (char c : text) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    CTidewarmDoc copy;
    ASSERT_EQ(ReadText(copy, crlf), 0);
    test::ExpectSameProject(doc, copy);
}

// ---------------------------------------------------------------------------------------------
// Files

TEST_F(ProjectFileTest, SavedFileLoadsBackUnmodified) {
    CTidewarmDoc doc;
    test::FillProject(doc);
    doc.SetModifiedFlag(1);
    ASSERT_EQ(SaveProjectFile(doc, "pool.tdw"), 0);
    // Saving clears the modified flag, and no pool.tdw.part is left behind.
    EXPECT_EQ(doc.IsModified(), 0);
    EXPECT_EQ(doc.ResultsOutOfDate(), 1);  // saving does not change it
    EXPECT_FALSE(std::filesystem::exists("pool.tdw.part"));
    std::unique_ptr<CTidewarmDoc> loaded = LoadProjectFile("pool.tdw");
    ASSERT_NE(loaded, nullptr);
    test::ExpectSameProject(doc, *loaded);
    EXPECT_EQ(loaded->IsModified(), 0);
    EXPECT_EQ(loaded->ResultsOutOfDate(), 1);  // no report
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ProjectFileTest, ReportNotOlderThanProjectIsUpToDate) {
    CTidewarmDoc doc;
    ASSERT_EQ(SaveProjectFile(doc, "pool.tdw"), 0);
    test::WriteFile("pool.lis", "report\n");
    const auto now = std::filesystem::last_write_time("pool.tdw");
    // A report with the same time as the project counts as up to date; one five seconds older
    // counts as out of date.
    std::filesystem::last_write_time("pool.lis", now);
    auto loaded = LoadProjectFile("pool.tdw");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->ResultsOutOfDate(), 0);
    std::filesystem::last_write_time("pool.lis", now - std::chrono::seconds(5));
    loaded = LoadProjectFile("pool.tdw");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->ResultsOutOfDate(), 1);
    // Only the file name's extension is replaced, not the dot in the folder "dir.x"; a name with
    // no extension gets ".lis" added.
    EXPECT_EQ(ReportFileName("dir.x/pool.tdw"), "dir.x/pool.lis");
    EXPECT_EQ(ReportFileName("pool"), "pool.lis");
}

TEST_F(ProjectFileTest, TruncatedOrCorruptFileLeavesTheOpenDocumentAlone) {
    CTidewarmDoc saved;
    test::FillProject(saved);
    const std::string text = Written(saved);
    auto open = std::make_unique<CTidewarmDoc>();
    open->StartDay = 99;
    CTidewarmDoc* before = open.get();

    // The file is cut at a third, at half, and 30 bytes before the end. The expected line number
    // is the count of newlines before the cut, plus one.
    for (std::size_t cut : {text.size() / 3, text.size() / 2, text.size() - 30}) {
        test::WriteFile("pool.tdw", text.substr(0, cut));
        messages.shown.clear();
        std::unique_ptr<CTidewarmDoc> loaded = LoadProjectFile("pool.tdw");
        EXPECT_EQ(loaded, nullptr) << cut;
        ASSERT_EQ(messages.shown.size(), 1u);
        // Reading stops in the line that the cut ends.
        const std::string line = std::to_string(
            std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(cut), '\n') + 1);
        EXPECT_EQ(messages.shown[0],
                  "I/O Error. Cannot read from file.\nFile pool.tdw, line " + line + ".");
    }
    std::string corrupt = text;
    // The "121" that starts the line beginning "121 273" becomes "abc", and the message names that
    // line.
    const std::size_t corruptLine = corrupt.find("\n121 273") + 1;
    corrupt.replace(corruptLine, 3, "abc");
    test::WriteFile("pool.tdw", corrupt);
    messages.shown.clear();
    EXPECT_EQ(LoadProjectFile("pool.tdw"), nullptr);
    const auto linesBefore = std::count(
        corrupt.begin(), corrupt.begin() + static_cast<std::ptrdiff_t>(corruptLine), '\n');
    EXPECT_EQ(messages.shown,
              std::vector<std::string>{"I/O Error. Cannot read from file.\nFile pool.tdw, line " +
                                       std::to_string(linesBefore + 1) + "."});
    // None of the failed loads replaced or changed the open document.
    EXPECT_EQ(open.get(), before);
    EXPECT_EQ(open->StartDay, 99);
    EXPECT_EQ(open->UseSolar, 1);

    messages.shown.clear();
    EXPECT_EQ(LoadProjectFile("missing.tdw"), nullptr);
    ASSERT_EQ(messages.shown.size(), 1u);
    // A file that cannot be opened gets the short message, without its path.
    EXPECT_EQ(messages.shown[0], "Cannot open file.");
}

TEST_F(ProjectFileTest, FailedSaveKeepsThePreviousFile) {
    CTidewarmDoc doc;
    doc.SetModifiedFlag(1);
    // A save into a missing folder returns 1, shows the path with the system's reason and keeps
    // the modified flag set.
    EXPECT_EQ(SaveProjectFile(doc, "no such folder/pool.tdw"), 1);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0],
              "Cannot open file.\nno such folder/pool.tdw: No such file or directory");
    EXPECT_EQ(doc.IsModified(), 1);

    // The target cannot be replaced (a folder that holds a file): the write is not put in place.
    std::filesystem::create_directory("pool.tdw");
    test::WriteFile("pool.tdw/keep", "x");
    messages.shown.clear();
    EXPECT_EQ(SaveProjectFile(doc, "pool.tdw"), 1);
    ASSERT_EQ(messages.shown.size(), 1u);
    // The message starts with "I/O Error. File not saved." and the path; the folder stays and no
    // pool.tdw.part is left.
    EXPECT_EQ(messages.shown[0].rfind("I/O Error. File not saved.\npool.tdw: ", 0), 0u);
    EXPECT_TRUE(std::filesystem::is_directory("pool.tdw"));
    EXPECT_FALSE(std::filesystem::exists("pool.tdw.part"));
    EXPECT_EQ(doc.IsModified(), 1);
}

}  // namespace
