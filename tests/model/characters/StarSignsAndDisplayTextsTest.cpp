/*
 * Checks the date ranges of the star signs and the display texts for signs, traits and
 * stereotypes. The sign tests are pure calculations in both directions, from a date to a sign and
 * from a sign to a date. The text tests share a fixture that installs a small English string set
 * in the program-wide GameText. A key left out of that set comes back as its own text, which lets
 * the tests see exactly which key a helper built.
 */
#include <gtest/gtest.h>

#include "model/characters/HoroscopeHelper.h"
#include "model/characters/PersonalityTraitHelper.h"
#include "model/characters/StereotypeHelper.h"
#include "model/text/GameText.h"

using namespace QOVA::Model;

namespace StarSignsAndDisplayTextsTests {

TEST(HoroscopeHelperTest, EveryBoundaryDay) {
    struct Case {
        int month, day;
        Horoscope before, from;
    };
    // The last day of each sign and the first day of the next.
    const Case cases[] = {
        {1, 21, Horoscope::Capricorn, Horoscope::Aquarius},   {2, 19, Horoscope::Aquarius, Horoscope::Pisces},
        {3, 21, Horoscope::Pisces, Horoscope::Aries},         {4, 21, Horoscope::Aries, Horoscope::Taurus},
        {5, 21, Horoscope::Taurus, Horoscope::Gemini},        {6, 22, Horoscope::Gemini, Horoscope::Cancer},
        {7, 23, Horoscope::Cancer, Horoscope::Leo},           {8, 24, Horoscope::Leo, Horoscope::Virgo},
        {9, 24, Horoscope::Virgo, Horoscope::Libra},          {10, 24, Horoscope::Libra, Horoscope::Scorpio},
        {11, 23, Horoscope::Scorpio, Horoscope::Sagittarius}, {12, 22, Horoscope::Sagittarius, Horoscope::Capricorn},
    };
    for (auto& c : cases) {
        // Each listed day is 19 or later, so the day before it is still in the same month.
        EXPECT_EQ(HoroscopeHelper::GetHoroscope(c.month, c.day - 1), c.before) << c.month << "/" << c.day - 1;
        EXPECT_EQ(HoroscopeHelper::GetHoroscope(c.month, c.day), c.from) << c.month << "/" << c.day;
    }
    // Capricorn runs over the turn of the year, so the end of December and the start of January
    // must give the same sign.
    EXPECT_EQ(HoroscopeHelper::GetHoroscope(12, 31), Horoscope::Capricorn);
    EXPECT_EQ(HoroscopeHelper::GetHoroscope(1, 1), Horoscope::Capricorn);
    // Months outside 1 to 12 do not fail but fall back to Aquarius.
    EXPECT_EQ(HoroscopeHelper::GetHoroscope(0, 0), Horoscope::Aquarius);
    EXPECT_EQ(HoroscopeHelper::GetHoroscope(13, 5), Horoscope::Aquarius);
}

TEST(HoroscopeHelperTest, BirthdayRoundTrip) {
    for (int s = 0; s < HoroscopeHelper::numberOfHoroscopes; ++s) {
        int day = 0, month = 0;
        HoroscopeHelper::GetBirthdayForHoroscope(static_cast<Horoscope>(s), day, month);
        EXPECT_EQ(day, 1);
        // The 1st of the chosen month must lie inside the sign. Aries starts on 21 March, so its
        // 1st is in April, which is the month 4 expected below.
        EXPECT_EQ(HoroscopeHelper::GetHoroscope(month, day), static_cast<Horoscope>(s)) << s;
    }
    int day = 0, month = 0;
    HoroscopeHelper::GetBirthdayForHoroscope(Horoscope::Aries, day, month);
    EXPECT_EQ(month, 4);
    // 12 is one past the last sign, and the answer falls back to 1 December.
    HoroscopeHelper::GetBirthdayForHoroscope(static_cast<Horoscope>(12), day, month);
    EXPECT_EQ(day, 1);
    EXPECT_EQ(month, 12);
}

class DisplayTextTest : public ::testing::Test {
protected:
    // The strings are shared by the whole program, so they are cleared before the set is installed
    // and again in TearDown.
    void SetUp() override {
        GameText::Reset();
        auto strings = std::make_shared<GameTextStrings>(GameLanguage::English);
        strings->AddString("#horoscope0", "Aries");
        strings->AddString("#horoscope11", "Pisces");
        // Trait and stereotype keys pad the number to two digits, while the horoscope keys above
        // do not.
        strings->AddString("#perscat05", "Introvert");
        strings->AddString("#perscat06", "Extrovert");
        strings->AddString("#convname09", "Activity");
        strings->AddString("#convname13", "Romance");
        strings->AddString("#stereo00", "Edgy");
        strings->AddString("#stereo09", "Academic");
        GameText::SetStrings(strings);
    }
    void TearDown() override { GameText::Reset(); }
};

TEST_F(DisplayTextTest, TextsByKey) {
    EXPECT_EQ(HoroscopeHelper::GetDisplayName(Horoscope::Aries), "Aries");
    EXPECT_EQ(HoroscopeHelper::GetDisplayName(Horoscope::Pisces), "Pisces");
    // Each trait has two neighbouring keys, one for true and one for false: index 2 gives 05 and
    // 06, and index 0 with true gives 01.
    EXPECT_EQ(PersonalityTraitHelper::GetDisplayStringByTraitIndex(2, true, Gender::Male), "Introvert");
    EXPECT_EQ(PersonalityTraitHelper::GetDisplayStringByTraitIndex(2, false, Gender::Female), "Extrovert");
    // The gender passed in stays behind in GameText as the subject, here from the last call, which
    // passed Female.
    EXPECT_EQ(GameText::SubjectGender, Gender::Female);
    EXPECT_EQ(PersonalityTraitHelper::GetDisplayStringByTraitIndex(0, true, Gender::Male), "#perscat01");
    // An index outside 0 to 4 gives an empty text, unlike a valid index without a string, which
    // gives its key.
    EXPECT_EQ(PersonalityTraitHelper::GetDisplayStringByTraitIndex(5, true, Gender::Male), "");
    EXPECT_EQ(PersonalityTraitHelper::GetDisplayStringByTraitIndex(-1, false, Gender::Male), "");
    // Category keys start at 09 for index 0 and reach 13 for index 4.
    EXPECT_EQ(PersonalityTraitHelper::GetCategoryDisplayStringByTraitIndex(0), "Activity");
    EXPECT_EQ(PersonalityTraitHelper::GetCategoryDisplayStringByTraitIndex(4), "Romance");
    EXPECT_EQ(PersonalityTraitHelper::GetCategoryDisplayStringByTraitIndex(5), "");
    EXPECT_EQ(StereotypeHelper::GetDisplayString(Stereotype::Edgy, Gender::Male), "Edgy");
    EXPECT_EQ(StereotypeHelper::GetDisplayString(Stereotype::Academic, Gender::Male), "Academic");
    EXPECT_EQ(StereotypeHelper::GetDisplayString(Stereotype::Glam, Gender::Male), "#stereo07");
}

} // namespace StarSignsAndDisplayTextsTests
