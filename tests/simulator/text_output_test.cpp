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

// A line breaks after the last slash or blank that fits, or at the width when that would leave
// less than half a piece ("A " alone); accents count as one character whatever their bytes.
TEST(WrapLine, BreaksAfterTheLastSlashOrBlankThatFitsOrAtTheWidth) {
    EXPECT_EQ(WrapLine("", 10), Pieces{""});
    const std::string french = "Surface de la piscine : 50 m² à 28 °C";
    EXPECT_EQ(WrapLine(french, CharacterCount(french)), Pieces{french});
    EXPECT_EQ(WrapLine(french, CharacterCount(french) - 1).size(), 2u);
    EXPECT_EQ(
        WrapLine("Weather File Name: /home/pat/Documents/Tidewarm/Climate/North Carolina/"
                 "GREENSBORO PIEDMONT TRIAD INT NC.zfw",
                 40),
        (Pieces{"Weather File Name: /home/pat/Documents/", "    Tidewarm/Climate/North Carolina/",
                "    GREENSBORO PIEDMONT TRIAD INT NC.zfw"}));
    EXPECT_EQ(WrapLine("ABCDEFGHIJKLMNOP", 10), (Pieces{"ABCDEFGHIJ", "    KLMNOP"}));
    EXPECT_EQ(WrapLine("A BCDEFGHIJKLMNOP", 10), (Pieces{"A BCDEFGHI", "    JKLMNO", "    P"}));
}

// At every width each piece fits, continues the line's own indentation and loses nothing.
TEST(WrapLine, EveryPieceFitsAtEveryWidthAndNothingIsLost) {
    for (const std::string line : {"- Fichier météo : /données/Météo/Île-de-France/Orly.zfw",
                                   "  Primary energy: $ 1234.56 and a remark that goes on"}) {
        const std::size_t indent = line.find_first_not_of(' ') + kContinuationIndent;
        for (std::size_t width = 1; width <= CharacterCount(line) + 1; ++width) {
            const Pieces pieces = WrapLine(line, width);
            for (const std::string& piece : pieces)
                EXPECT_LE(CharacterCount(piece), width) << piece;
            EXPECT_EQ(Joined(pieces, std::min(indent, width / 2)), line) << width;
        }
    }
}

}  // namespace
