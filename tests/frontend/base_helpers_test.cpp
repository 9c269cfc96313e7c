/*
 * Tests front-end helpers against fixed examples: the parsing of typed numbers and their range
 * refusals, the twelve-bit month mask, the no-leap calendar with its season-date check, the
 * formatting of a run's time and the display-unit factors. Tests that switch shared state, the
 * French string table, g_nLanguage or the TZ variable, put it back before they end, so that the
 * tests after them run in English and in the default time zone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "calendar.h"
#include "display_units.h"
#include "frontend_test_support.h"
#include "month_masks.h"
#include "number_entry.h"
#include "number_text.h"
#include "scoped_environment.h"
#include "season_dates.h"

namespace {

TEST(NumberEntry, TheWholeTextMustBeAFiniteNumberInEitherLanguage) {
    test::FrontEndMessages messages;
    // Every check runs twice, English then French; "12,5" is refused in both, so a decimal comma
    // is never accepted whatever the language, and only the wording of the problem changes.
    for (bool french : {false, true}) {
        SCOPED_TRACE(french ? "French" : "English");
        if (french) {
            ASSERT_TRUE(LoadFrenchStrings(TIDEWARM_RESOURCES_DIR "/TidewarmFra.str"));
        }
        EXPECT_EQ(FiniteNumberFromText("12"), 12.0);
        EXPECT_EQ(FiniteNumberFromText("12.5"), 12.5);
        EXPECT_EQ(FiniteNumberFromText(" 12 "), 12.0);
        EXPECT_EQ(FiniteNumberFromText("+3e2"), 300.0);
        EXPECT_EQ(FiniteNumberFromText("12abc"), std::nullopt);
        EXPECT_EQ(FiniteNumberFromText("12,5"), std::nullopt);
        EXPECT_EQ(FiniteNumberFromText(""), std::nullopt);
        EXPECT_EQ(FiniteNumberFromText("  "), std::nullopt);
        // 1e400 overflows a double and nan is not finite, so both are refused rather than
        // returned.
        EXPECT_EQ(FiniteNumberFromText("1e400"), std::nullopt);
        EXPECT_EQ(FiniteNumberFromText("nan"), std::nullopt);
        // "-0" parses; it compares equal to 0.0 because signed zeros are equal as doubles.
        const std::optional<double> minusZero = FiniteNumberFromText("-0");
        ASSERT_TRUE(minusZero);
        EXPECT_EQ(*minusZero, 0.0);
        EXPECT_EQ(NumberEntryProblem("12"), std::nullopt);
        EXPECT_EQ(NumberEntryProblem("12abc"),
                  Problem{std::string(french ? "Entrez un nombre." : "Enter a number.")});
    }
    // Dropping the French table after the loop keeps the later tests in English.
    DropFrenchStrings();
}

TEST(NumberEntry, RangeIncludesItsBoundsAndNamesThemWhenRefused) {
    test::FrontEndMessages messages;
    // Both bounds are accepted. 49 is refused with the bounds written as 50 and 1e+09, so a large
    // bound appears in exponent form. An empty text gets the plain number message, not the range
    // one.
    EXPECT_EQ(RangeEntryProblem("50", 50, 50, 1e9), std::nullopt);
    EXPECT_EQ(RangeEntryProblem("1e9", 1e9, 50, 1e9), std::nullopt);
    EXPECT_EQ(RangeEntryProblem("49", 49, 50, 1e9),
              Problem{"Value should be between 50 and 1e+09."});
    EXPECT_EQ(RangeEntryProblem("", 60, 50, 1e9), Problem{"Enter a number."});
}

TEST(MonthMasks, JanuaryIsTheHighBitAndOnlyOneSetsAMonth) {
    std::array<int, 12> flags{};
    flags[0] = 1;
    // January is bit 11 (2048) and December bit 0. In the second case only entries equal to 1
    // count: June, index 5, is bit 6 (64) and December is bit 0, while 2 and -1 set nothing, which
    // gives 65.
    EXPECT_EQ(PackMonthFlags(flags), 2048);
    flags = {0, 0, 0, 0, 0, 1, 2, -1, 0, 0, 0, 1};  // June and December
    EXPECT_EQ(PackMonthFlags(flags), 64 + 1);
    std::array<int, 12> all;
    all.fill(1);
    EXPECT_EQ(PackMonthFlags(all), 4095);
    EXPECT_EQ(UnpackMonthFlags(4095), all);
    EXPECT_EQ(UnpackMonthFlags(2048)[0], 1);
    EXPECT_EQ(PackMonthFlags(UnpackMonthFlags(2048)), 2048);
    EXPECT_EQ(UnpackMonthFlags(1)[11], 1);
    EXPECT_EQ(PackMonthFlags(UnpackMonthFlags(1)), 1);
    // 4096 is bit 12, which unpacking drops, so repacking keeps only 64.
    EXPECT_EQ(PackMonthFlags(UnpackMonthFlags(4096 + 64)), 64);  // bits above 11 ignored
}

TEST(Calendar, NoLeapYearDaysAndMonthNames) {
    // 29 February does not exist in a no-leap year and gives 0, as do day 0 and month 13. 1 March
    // is 31 + 28 + 1 = 60.
    EXPECT_EQ(DayOfYearNoLeap(29, 2), 0);
    EXPECT_EQ(DayOfYearNoLeap(28, 2), 59);
    EXPECT_EQ(DayOfYearNoLeap(1, 3), 60);
    EXPECT_EQ(DayOfYearNoLeap(31, 12), 365);
    EXPECT_EQ(DayOfYearNoLeap(0, 1), 0);
    EXPECT_EQ(DayOfYearNoLeap(1, 13), 0);
    EXPECT_EQ(DaysInMonthNoLeap(2), 28);
    EXPECT_EQ(DaysInMonthNoLeap(0), 0);
    EXPECT_EQ(GetMonthName(8, Language::French), "Août");
    EXPECT_EQ(GetMonthName(12, Language::English), "December");
    EXPECT_EQ(GetMonthName(13, Language::English), "");
}

// A stored season date that does not exist is named by the form's box that holds it, the opening
// date first, in the language in force.
TEST(Calendar, ASeasonDateThatDoesNotExistIsNamedInEitherLanguage) {
    test::FreshFrontEndState state;
    test::FrontEndMessages messages;
    const auto part = [](int opensMonth, int opensDay, int closesMonth,
                         int closesDay) -> std::optional<SeasonDatePart> {
        const auto fault = ImpossibleSeasonDate(opensMonth, opensDay, closesMonth, closesDay);
        return fault ? std::optional(fault->part) : std::nullopt;
    };
    // The first impossible part in the order opening month, opening day, closing month, closing
    // day is the one named: 99/15 with 29 February names the opening month.
    EXPECT_EQ(part(1, 31, 12, 31), std::nullopt);
    EXPECT_EQ(part(99, 15, 2, 29), SeasonDatePart::kOpensMonth);
    EXPECT_EQ(part(6, 0, 9, 30), SeasonDatePart::kOpensDay);
    EXPECT_EQ(part(6, 1, 0, 30), SeasonDatePart::kClosesMonth);
    EXPECT_EQ(part(6, 1, 2, 29), SeasonDatePart::kClosesDay);

    ASSERT_TRUE(LoadFrenchStrings(TIDEWARM_RESOURCES_DIR "/TidewarmFra.str"));
    // The form's message follows g_nLanguage, so loading the French table alone is not enough.
    g_nLanguage = Language::French;
    EXPECT_EQ(ImpossibleSeasonDate(99, 15, 2, 29).value_or(SeasonDateFault{}).message,
              "Ouverture : le mois 99 n'existe pas. Choisissez le mois.");
    EXPECT_EQ(ImpossibleSeasonDate(6, 1, 2, 29).value_or(SeasonDateFault{}).message,
              "Fermeture : le 29 février n'existe pas. Choisissez le jour.");
    DropFrenchStrings();
}

TEST(Calendar, RunTimeInLocalTime) {
    test::ScopedEnvironment environment;
    // Under UTC the same instant reads 22:13. Under the EST5EDT rule it reads five hours earlier,
    // at 17:13, so that instant falls in standard time.
    environment.Set("TZ", "UTC");
    tzset();
    EXPECT_EQ(FormatRunTime(1'700'000'000, Language::English), "14 Nov 2023 22:13");
    EXPECT_EQ(FormatRunTime(1'700'000'000, Language::French), "14 novembre 2023 22:13");
    // Early in a month, early in an hour: two digits; the French months with accents.
    EXPECT_EQ(FormatRunTime(1'786'237'500, Language::English), "09 Aug 2026 01:05");
    EXPECT_EQ(FormatRunTime(1'786'237'500, Language::French), "09 août 2026 01:05");
    EXPECT_EQ(FormatRunTime(1'801'782'000, Language::French), "04 février 2027 23:00");
    environment.Set("TZ", "EST5EDT,M3.2.0,M11.1.0");  // no time-zone database needed
    tzset();
    EXPECT_EQ(FormatRunTime(1'700'000'000, Language::English), "14 Nov 2023 17:13");
    environment.Unset("TZ");
    tzset();
}

TEST(DisplayUnits, FactorsAgreeWithTheirDefinitions) {
    // Each factor is checked against its defining ratio, such as 1/0.3048² for square metres to
    // square feet. The gigajoule factor and the per-gigajoule factor must multiply to 1.
    EXPECT_NEAR(kSquareMetresToSquareFeet, 1 / (0.3048 * 0.3048), 1e-12);
    EXPECT_NEAR(kKilogramsPerSecondToUsGpm, 60 / 3.785412, 1e-12);
    EXPECT_NEAR(kWattsToBtuPerHour, 3600 / 1054.35, 1e-6);
    EXPECT_NEAR(kGigajoulesToMBtu * kPerGigajouleToPerMBtu, 1, 1e-12);
    EXPECT_DOUBLE_EQ(CelsiusToFahrenheit(25), 77);
    // -40 is the temperature at which the Celsius and Fahrenheit scales agree.
    EXPECT_DOUBLE_EQ(CelsiusToFahrenheit(-40), -40);
}

}  // namespace
