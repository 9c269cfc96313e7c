/*
 * Tests the message and progress channels. ShowMessage writes to standard error by default, and
 * prefixes errors and warnings with their kind in the language of the loaded strings.
 * SetMessageSink installs another sink, and nullptr brings back the standard one. Unattended,
 * AskYesNo shows the question with the answer it takes and returns that answer. SetProgress swaps
 * the progress display the same way, starting from a NullProgress. Each test that installs a sink
 * sets it back with nullptr, because the current sink is shared by later calls.
 */
#include "user_interface.h"

#include <gtest/gtest.h>

#include <string>

#include "string_table.h"
#include "test_support.h"

namespace {

class CountingSink : public MessageSink {
  public:
    // Keeps only the latest text and counts calls, so a test can tell whether a message reached
    // this sink or went to standard error.
    void Show(std::string_view text, MessageKind) override { last = text, ++count; }
    std::string last;
    int count = 0;
};

TEST(MessageSink, StandardErrorByDefaultOneLinePerMessage) {
    ::testing::internal::CaptureStderr();
    ShowMessage("Cannot open file 'tidewarm.tmp'.");
    // An information message gets no prefix. An embedded newline is written as it is, so
    // "Two\nlines" spans two lines under a single "Warning: ".
    ShowMessage("Two\nlines", MessageKind::Warning);
    ShowMessage("Done", MessageKind::Information);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "Error: Cannot open file 'tidewarm.tmp'.\nWarning: Two\nlines\nDone\n");
}

// With the French texts in force, the kind of a message is French too.
TEST(MessageSink, StandardErrorSaysTheKindInTheLanguageOfTheTexts) {
    test::ScopedTempDir dir;
    test::WriteFile("French.str", "1\tun\n");
    ASSERT_TRUE(LoadFrenchStrings("French.str"));
    ::testing::internal::CaptureStderr();
    ShowMessage("Les fenêtres ont besoin d'un écran.");
    ShowMessage("Attention.", MessageKind::Warning);
    // Once the French strings are dropped, the prefix is English again.
    DropFrenchStrings();
    ShowMessage("Back in English.");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "Erreur : Les fenêtres ont besoin d'un écran.\nAvertissement : Attention.\n"
              "Error: Back in English.\n");
}

TEST(MessageSink, SetterReplacesAndRestores) {
    CountingSink sink;
    MessageSink* standard = SetMessageSink(&sink);
    ShowMessage("to the sink");
    EXPECT_EQ(sink.count, 1);
    EXPECT_EQ(sink.last, "to the sink");
    EXPECT_EQ(&CurrentMessageSink(), &sink);
    // SetMessageSink returns the sink it replaces; that is how the standard one was kept above.
    EXPECT_EQ(SetMessageSink(nullptr), &sink);
    EXPECT_EQ(&CurrentMessageSink(), standard);
    ::testing::internal::CaptureStderr();
    ShowMessage("back on standard error");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Error: back on standard error\n");
    EXPECT_EQ(sink.count, 1);
}

TEST(MessageSink, UnattendedQuestionShowsTheAnswerTakenAndReturnsIt) {
    ::testing::internal::CaptureStderr();
    // The second argument is the answer taken without asking. It is appended after a space as Yes
    // or No.
    EXPECT_TRUE(AskYesNo("File x not found. Create?", true));
    EXPECT_FALSE(AskYesNo("Overwrite?", false));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "File x not found. Create? Yes\nOverwrite? No\n");
    CountingSink sink;
    SetMessageSink(&sink);
    EXPECT_FALSE(AskYesNo("Delete?", false));
    EXPECT_EQ(sink.last, "Delete? No");
    SetMessageSink(nullptr);
}

TEST(Progress, NoDisplayByDefaultAndSetterReplacesIt) {
    class Recording : public Progress {
      public:
        void SetText(std::string_view shown) override { text = shown; }
        void Step() override { ++steps; }
        std::string text;
        int steps = 0;
    } display;
    Progress* none = SetProgress(&display);
    // The display in force before any setter call is a NullProgress. The test keeps it to check
    // that nullptr restores it.
    EXPECT_NE(dynamic_cast<NullProgress*>(none), nullptr);
    CurrentProgress().SetText("Simulating day 10/153...");
    CurrentProgress().Step();
    EXPECT_EQ(display.text, "Simulating day 10/153...");
    EXPECT_EQ(display.steps, 1);
    EXPECT_EQ(SetProgress(nullptr), &display);
    EXPECT_EQ(&CurrentProgress(), none);
}

}  // namespace

// The notices' layout: the breaks inside a sentence go, each sentence gets its own line, the
// paragraphs stay.
TEST(MessageSink, NoticeLaidOutOneSentencePerLine) {
    // Single newlines inside a sentence become spaces, a blank line keeps the paragraph break, and
    // each further sentence starts a new line.
    EXPECT_EQ(OneSentencePerLine("Restart to apply.\n\nDatabases are not translated. Use the "
                                 "'Options'\ndialog after restarting if you wish to create\na "
                                 "new database."),
              "Restart to apply.\n\nDatabases are not translated.\nUse the 'Options' dialog "
              "after restarting if you wish to create a new database.");
    EXPECT_EQ(OneSentencePerLine("One sentence only."), "One sentence only.");
    // The space before "?" or "!" stays inside its sentence. The double space after one is dropped
    // where the line breaks.
    EXPECT_EQ(OneSentencePerLine("Vraiment ?  Oui !\nBien."), "Vraiment ?\nOui !\nBien.");
}
