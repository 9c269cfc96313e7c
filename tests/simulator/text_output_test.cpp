// Lines of the report wrapped to the width of a printed page.
#include "text_output.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Pieces = std::vector<std::string>;

// The pieces put back together, each continuation less the blanks it starts with.
std::string Joined(const Pieces& pieces, std::size_t continuationIndent) {
    std::string line = pieces.front();
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        EXPECT_EQ(pieces[i].substr(0, continuationIndent), std::string(continuationIndent, ' '));
        line += pieces[i].substr(continuationIndent);
    }
    return line;
}

TEST(WrapLine, ALineThatFitsIsOnePieceUpToTheWidthInCharacters) {
    EXPECT_EQ(WrapLine("Pool Area  : 50 m2", 18), Pieces{"Pool Area  : 50 m2"});
    EXPECT_EQ(WrapLine("", 10), Pieces{""});
    // Accents are one character each, whatever bytes they take.
    const std::string french = "Surface de la piscine : 50 m² à 28 °C";
    EXPECT_EQ(WrapLine(french, CharacterCount(french)), Pieces{french});
    EXPECT_EQ(WrapLine(french, CharacterCount(french) - 1).size(), 2u);
}

TEST(WrapLine, ALongPathBreaksAfterTheLastSlashOrBlankThatFitsAndContinuesIndented) {
    const std::string line =
        "Weather File Name: /home/pat/Documents/Tidewarm/Climate/North Carolina/GREENSBORO "
        "PIEDMONT TRIAD INT NC.zfw";
    const Pieces pieces = WrapLine(line, 40);
    EXPECT_EQ(pieces, (Pieces{"Weather File Name: /home/pat/Documents/",
                              "    Tidewarm/Climate/North Carolina/",
                              "    GREENSBORO PIEDMONT TRIAD INT NC.zfw"}));
    EXPECT_EQ(Joined(pieces, kContinuationIndent), line);
}

TEST(WrapLine, ContinuationKeepsTheLinesIndentationAndEveryPieceFitsAtEveryWidth) {
    const std::string line = "  Primary energy: $ 1234.56 and a remark that goes on for a while";
    const Pieces pieces = WrapLine(line, 30);
    ASSERT_GT(pieces.size(), 1u);
    EXPECT_EQ(Joined(pieces, 2 + kContinuationIndent), line);

    const std::string french = "- Fichier météo : /données/Météo/Île-de-France/Orly Aéroport.zfw";
    for (std::size_t width = 1; width <= CharacterCount(french) + 1; ++width) {
        const Pieces wrapped = WrapLine(french, width);
        for (const std::string& piece : wrapped) EXPECT_LE(CharacterCount(piece), width) << piece;
        EXPECT_EQ(Joined(wrapped, std::min(kContinuationIndent, width / 2)), french) << width;
    }
}

TEST(WrapLine, WithoutABreakThatFillsHalfThePieceTheLineIsCutAtTheWidth) {
    EXPECT_EQ(WrapLine("ABCDEFGHIJKLMNOP", 10), (Pieces{"ABCDEFGHIJ", "    KLMNOP"}));
    // The blank would leave "A " alone on its line.
    EXPECT_EQ(WrapLine("A BCDEFGHIJKLMNOP", 10), (Pieces{"A BCDEFGHI", "    JKLMNO", "    P"}));
}

}  // namespace
