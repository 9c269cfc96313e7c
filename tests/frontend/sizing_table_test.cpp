// The answers of a sizing study in words: a study where no size pays for itself, and one
// collector in the singular, in both languages and in either units.
#include "sizing_table.h"

#include <gtest/gtest.h>

#include "frontend_test_support.h"

namespace {

// A size of `collectors` collectors of 2 m2 with `swimDays` swimmable days and, with
// collectors, economics over a system life of `systemLife` years.
SizeFigures Size(double collectors, double swimDays, double netPresentValue, int systemLife = 15) {
    SizeFigures size;
    size.collectorsPerBank = collectors;
    size.collectorArea = 2 * collectors;
    for (std::size_t c = 0; c < kResultColumns.size(); ++c)
        if (kResultColumns[c].member == &CResultsSet::m_SwimDays) size.season.values[c] = swimDays;
    if (collectors > 0) {
        EconomicDialogData economics;
        economics.NetPresentValue = netPresentValue;
        economics.SimplePayback = 4.2;
        economics.SystemLife = systemLife;
        size.economics = economics;
    }
    return size;
}

// The first line of the answers: the net present value's.
std::string ValueAnswer(const std::vector<SizeFigures>& sizes, UnitSystem units) {
    const std::string answers = AnswersText(sizes, units);
    return answers.substr(0, answers.find('\n'));
}

class SizingAnswersTest : public ::testing::Test {
  protected:
    // Runs `check` in English, then in French.
    template <class Check>
    void InBothLanguages(Check check) {
        check(false);
        ASSERT_TRUE(LoadFrenchStrings(TIDEWARM_RESOURCES_DIR "/TidewarmFra.str"));
        g_nLanguage = Language::French;
        check(true);
    }
    void TearDown() override { DropFrenchStrings(); }

    test::FreshFrontEndState state;
    test::FrontEndMessages messages;
};

// Every size loses money: the answer says so and names the smallest loss, its figures the
// study's; the other answer keeps its label.
TEST_F(SizingAnswersTest, NoSizePaysForItselfInOneSentence) {
    InBothLanguages([](bool french) {
        const std::vector<SizeFigures> sizes = {Size(0, 80, 0), Size(1, 90, -2400),
                                                Size(7, 120, -1299.4), Size(8, 121, -1300.2),
                                                Size(9, 122, -1800)};
        for (const auto& [units, area] :
             {std::pair(UnitSystem::SI, "14 m2"), std::pair(UnitSystem::IP, "151 ft2")}) {
            EXPECT_EQ(ValueAnswer(sizes, units),
                      french ? "Aucune taille ne se rembourse sur la durée de vie du système de 15 "
                               "ans ; la plus petite perte est celle de 7 capteurs (" +
                                   std::string(area) + ") : valeur actuelle nette -1 299 $."
                             : "No size pays for itself within the 15-year system life; the "
                               "smallest loss is 7 collectors (" +
                                   std::string(area) + "): net present value -$1,299.");
        }
        EXPECT_NE(AnswersText(sizes, UnitSystem::SI)
                      .find(french ? "\nLe plus petit champ qui donne 95 % des jours de baignade "
                                     "du plus grand : 7 capteurs (14 m2) : 120 jours"
                                   : "\nSmallest array with 95 % of the largest array's swimmable "
                                     "days: 7 collectors (14 m2): 120 swimmable days"),
                  std::string::npos);
    });
}

// One collector and one year take the singular (French takes it below two); a size that breaks
// even pays for itself.
TEST_F(SizingAnswersTest, OneCollectorTakesTheSingular) {
    InBothLanguages([](bool french) {
        const std::vector<SizeFigures> paying = {Size(0, 80, 0), Size(1, 120, 0), Size(2, 121, -5)};
        const std::vector<SizeFigures> losing = {Size(0, 80, 0), Size(1, 120, -12, 1),
                                                 Size(2, 121, -30, 1)};
        EXPECT_EQ(ValueAnswer(paying, UnitSystem::SI),
                  french ? "Valeur actuelle nette la plus élevée : 1 capteur (2 m2) : 120 jours de "
                           "baignade, valeur actuelle nette 0 $, retour en 4.2 ans."
                         : "Highest net present value: 1 collector (2 m2): 120 swimmable days, net "
                           "present value $0, payback 4.2 years.");
        EXPECT_EQ(ValueAnswer(losing, UnitSystem::SI),
                  french ? "Aucune taille ne se rembourse sur la durée de vie du système de 1 an ; "
                           "la plus petite perte est celle de 1 capteur (2 m2) : valeur actuelle "
                           "nette -12 $."
                         : "No size pays for itself within the 1-year system life; the smallest "
                           "loss is 1 collector (2 m2): net present value -$12.");
        EXPECT_EQ(CollectorCountText(1.5), french ? "1.5 capteur" : "1.5 collectors");
        EXPECT_EQ(CollectorCountText(2), french ? "2 capteurs" : "2 collectors");
    });
}

}  // namespace
