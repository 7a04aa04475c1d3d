/*
 * Checks the characters that CharacterCreator builds and how many seeded draws each step uses.
 * Tests reset the seed first where results or counts depend on chance, then read the running draw
 * count through Events(). Plain tests install no database, while the fixture-based ones read
 * either small tables written here or the shipped pack. The small tables use extreme odds or a
 * single data row, so the outcome is fixed whatever number is drawn.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/toolbox/RandomToolbox.h"
#include "model/characters/generation/CharacterCreator.h"
#include "model/characters/generation/GenerationTestSupport.h"

namespace CharacterCreatorTests {

using namespace QOVA::Model;
using VXToolbox::RandomToolbox;
using namespace GenerationTest;

namespace {

} // namespace

TEST(CharacterCreator, RandomiseAllDrawsFourTimesAndFiveForNonBinary) {
    bool sawMale = false, sawNonBinary = false;
    // Stops once both genders have turned up. If 399 seeds are not enough, the two checks after
    // the loop fail instead of the test passing without having checked anything.
    for (int seed = 1; seed < 400 && !(sawMale && sawNonBinary); ++seed) {
        RandomToolbox::ResetSeed(seed, 0);
        CharacterCreationParameters p;
        // Set beforehand to show that RandomiseAll leaves this choice of the caller alone.
        p.setupJuicySecrets = true;
        p.RandomiseAll();
        EXPECT_NE(p.occupationAffluence, 4);
        EXPECT_GE(p.occupationAffluence, 1);
        EXPECT_TRUE(p.setupJuicySecrets);
        if (p.gender == Gender::Male) {
            sawMale = true;
            EXPECT_EQ(Events(), 4);
            EXPECT_EQ(p.nonBinaryType, NonBinaryType::None);
        } else if (p.gender == Gender::NonBinary) {
            sawNonBinary = true;
            // The fifth draw goes with picking a concrete non-binary type, which for a male stays
            // None.
            EXPECT_EQ(Events(), 5);
            EXPECT_NE(p.nonBinaryType, NonBinaryType::None);
        }
    }
    EXPECT_TRUE(sawMale);
    EXPECT_TRUE(sawNonBinary);
}

// In these cases the second half loses every leading letter equal to the last letter of the first:
// "Ann" + "nnis" drops both n's and gives "Annis". The comparison is case-sensitive, so "Bell" +
// "Lamy" keeps its L, and an empty first half leaves the second unchanged.
TEST(CharacterCreator, SurnameSeams) {
    struct Case {
        const char* first;
        const char* second;
        const char* joined;
    };
    const Case cases[] = {
        {"Bell", "lamy", "Bellamy"},
        {"Ann", "nnis", "Annis"},
        {"Arrow", "wood", "Arrowood"},
        {"Ella", "all", "Ellall"},
        {"Ash", "ford", "Ashford"},
        {"Bell", "Lamy", "BellLamy"},
        {"a", "a", "a"},
        {"", "ford", "ford"},
    };
    for (auto& c : cases)
        EXPECT_EQ(CharacterCreator::JoinSurname(c.first, c.second), c.joined) << c.first << "+" << c.second;
}

TEST(CharacterCreator, GenderForAttractionFollowsTheAttraction) {
    RandomToolbox::ResetSeed(77, 0);
    EXPECT_EQ(CharacterCreator::GetRandomGenderForAttraction(AttractedTo::Men), Gender::Male);
    EXPECT_EQ(CharacterCreator::GetRandomGenderForAttraction(AttractedTo::Women), Gender::Female);
    EXPECT_EQ(CharacterCreator::GetRandomGenderForAttraction(AttractedTo::NonBinary), Gender::NonBinary);
    // An attraction to a single gender leaves nothing to choose, so the three calls above must not
    // use up a draw.
    EXPECT_EQ(Events(), 0);
    std::set<Gender> seen;
    for (int i = 0; i < 200; ++i) {
        auto g = CharacterCreator::GetRandomGenderForAttraction(AttractedTo::NonBinaryAndWomen);
        EXPECT_NE(g, Gender::Male);
        seen.insert(g);
    }
    // Male was ruled out in the loop, so two distinct values mean that both women and non-binary
    // people were picked.
    EXPECT_EQ(seen.size(), 2u);
    ModelLog log;
    // 42 matches no known attraction. The call must still return a usable gender, Female, and log
    // one error, which is why the log is created before it.
    EXPECT_EQ(CharacterCreator::GetRandomGenderForAttraction(static_cast<AttractedTo>(42)), Gender::Female);
    EXPECT_EQ(ModelLog::Count(log.errors, "Reached invalid condition in GetRandomGenderForPartner"), 1);
}

class CharacterCreatorFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // An odd of 1 hits every time and 1000000 hardly ever. The gay odd is 1 too, so a steady
        // MenWomen result also shows that the bisexual check comes before it.
        db.Add(MakeTable("character_sexuality_generation_probabilities",
                         {"key,value", "#attractedToAll,1000000", "#menWomenToGayNonBinary,1000000",
                          "#menWomenToStraightNonBinary,1000000", "#menWomenToBisexual,1", "#menWomenToGay,1",
                          "#nonBinaryToMen,1000000", "#nonBinaryToWomen,1000000", "#nonBinaryToMenWomen,1000000",
                          "#nonBinaryToNonBinaryMenWomen,1000000", "#nonBinaryToAll,1000000"}));
        // With weights 5, 0 and 0, a pick by weight can only give feminine.
        db.Add(MakeTable("character_non_binary_generation_probabilities",
                         {"key,probability", "#feminine,5", "#masculine,0", "#unisex,0"}));
    }
    // Its constructor points the generators at this database and clears their caches, and its
    // destructor undoes both, so no table or cached odds carry over into the next test.
    FixtureDatabase db;
};

TEST_F(CharacterCreatorFixture, ABisexualOddOfOneMakesEveryManAndWomanBisexual) {
    RandomToolbox::ResetSeed(5, 0);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(CharacterCreator::GetRandomAttractionForGender(Gender::Male, false), AttractedTo::MenWomen);
        EXPECT_EQ(CharacterCreator::GetRandomAttractionForGender(Gender::Female, true), AttractedTo::MenWomen);
    }
    // All, then three straight/gay non-binary checks fail; the bisexual one passes.
    auto before = Events();
    CharacterCreator::GetRandomAttractionForGender(Gender::Female, false);
    // Measured as a difference because the loop above has already used draws since the seed was
    // reset.
    EXPECT_EQ(Events() - before, 4);
}

TEST_F(CharacterCreatorFixture, NonBinaryTypeIsTakenOrPickedByWeight) {
    CharacterCreationParameters p;
    p.gender = Gender::NonBinary;
    p.nonBinaryType = NonBinaryType::None;
    for (int seed = 1; seed < 20; ++seed) {
        RandomToolbox::ResetSeed(seed, 0);
        auto c = Character::Create(seed);
        CharacterCreator::SetupSpecificCharacter(*c, p, true);
        EXPECT_EQ(c->NonBinaryType, NonBinaryType::Feminine);
    }
    // Unisex has weight 0 in the table, so it can only come from the parameters, not from a pick.
    p.nonBinaryType = NonBinaryType::Unisex;
    auto c = Character::Create(1);
    CharacterCreator::SetupSpecificCharacter(*c, p, true);
    EXPECT_EQ(c->NonBinaryType, NonBinaryType::Unisex);
}

TEST_F(CharacterCreatorFixture, BirthdaysCoverTheYearWithoutTheTwentyNinthOfFebruary) {
    RandomToolbox::ResetSeed(11, 0);
    std::set<std::pair<int, int>> days;
    auto c = Character::Create(1);
    // 20000 birthdays are about 55 for each of the 365 days, enough for every day to appear.
    for (int i = 0; i < 20000; ++i) {
        auto before = Events();
        CharacterCreator::MakeBirthday(*c);
        ASSERT_EQ(Events() - before, 2);
        ASSERT_FALSE(c->BirthdayMonth == 2 && c->BirthdayDay == 29);
        days.insert({c->BirthdayMonth, c->BirthdayDay});
    }
    // The count alone could also be met by impossible dates, so the checks below look for both
    // ends of the year and the last permitted day of February.
    EXPECT_EQ(days.size(), 365u);
    EXPECT_TRUE(days.count({1, 1}));
    EXPECT_TRUE(days.count({12, 31}));
    EXPECT_TRUE(days.count({2, 28}));
}

TEST_F(CharacterCreatorFixture, VoicesLeaveOutWhatEachStereotypeNeverUses) {
    // Voice types each stereotype never gets.
    const std::vector<std::pair<Stereotype, VoiceType>> never{
        {Stereotype::Edgy, VoiceType::Posh},        {Stereotype::Geeky, VoiceType::Posh},
        {Stereotype::Hipster, VoiceType::Earthy},   {Stereotype::Arty, VoiceType::Earthy},
        {Stereotype::Vintage, VoiceType::Trendy},   {Stereotype::Chic, VoiceType::Trendy},
        {Stereotype::Practical, VoiceType::Trendy}, {Stereotype::Academic, VoiceType::Trendy},
        {Stereotype::Sporty, VoiceType::Nerdy},     {Stereotype::Glam, VoiceType::Nerdy},
    };
    RandomToolbox::ResetSeed(3, 0);
    for (int s = 0; s < 10; ++s) {
        auto c = Character::Create(1);
        c->Stereotype = static_cast<Stereotype>(s);
        // Even numbers are tested as male and odd ones as female, so each stereotype is tried with
        // one gender only.
        c->Gender = s % 2 ? Gender::Female : Gender::Male;
        std::set<VoiceType> voices;
        for (int i = 0; i < 400; ++i) {
            CharacterCreator::MakeSpeechVoice(*c);
            voices.insert(c->SpeechVoice);
            // The voice keeps the character's own gender, with a pitch from 1.0 to 1.15, or
            // switches to non-binary, where the pitch is not checked.
            if (c->SpeechGender == c->Gender) {
                EXPECT_GE(c->SpeechPitch, 1.0f);
                EXPECT_LE(c->SpeechPitch, 1.15f);
            } else {
                EXPECT_EQ(c->SpeechGender, Gender::NonBinary);
            }
        }
        EXPECT_TRUE(voices.count(VoiceType::Normal)) << s;
        for (auto& [stereotype, voice] : never)
            if (stereotype == c->Stereotype) {
                EXPECT_FALSE(voices.count(voice)) << s;
            }
        // The five voices named in this test less the one left out make four.
        EXPECT_EQ(voices.size(), 4u) << s;
    }
}

TEST_F(CharacterCreatorFixture, FirstNamesAndSurnamesComeFromDataRows) {
    db.Add(MakeTable("male_first_names", {"name", "Tom"}));
    db.Add(MakeTable("surnames", {"first,second", "Bell,lamy"}));
    RandomToolbox::ResetSeed(9, 0);
    EXPECT_EQ(CharacterCreator::MakeFirstName(Gender::Male), "Tom");
    EXPECT_EQ(Events(), 1);
    EXPECT_EQ(CharacterCreator::MakeSurname(), "Bellamy");
    // The count runs on from the first name: one draw there, then two for the surname, whose
    // halves are joined by the seam rule, "Bell" + "lamy" giving "Bellamy".
    EXPECT_EQ(Events(), 3);
    // A table with only its header row has no name to give and is never read past its end.
    ModelLog log;
    db.Add(MakeTable("female_first_names", {"name"}));
    EXPECT_EQ(CharacterCreator::MakeFirstName(Gender::Female), "");
    EXPECT_EQ(ModelLog::Count(log.errors, "female_first_names"), 1);
}

// The pack is loaded once for the suite, but the base class attaches it and clears the caches
// again before each test.
class CharacterCreatorPack : public ShippedPackTest {};

TEST_F(CharacterCreatorPack, SameSeedAndParametersGiveTheSameCharacter) {
    for (int g = 0; g < 3; ++g) {
        CharacterCreationParameters p;
        p.gender = static_cast<Gender>(g);
        p.attractedTo = AttractedTo::All;
        // Gives stereotypes 1, 4 and 7 as g runs from 0 to 2, next to affluence 1, 2 and 3.
        p.stereotype = static_cast<Stereotype>(3 * g + 1);
        p.occupationAffluence = g + 1;
        p.setupJuicySecrets = true;
        RandomToolbox::ResetSeed(4242, 17);
        auto a = Character::Create(1);
        CharacterCreator::SetupSpecificCharacter(*a, p, false);
        auto drawsA = Events();
        // Ordinary draws in between do not change a deterministic sequence.
        RandomToolbox::Value(false);
        RandomToolbox::ResetSeed(4242, 17);
        // This draw falls between seeding and generation. If it shared the seeded sequence, the
        // second character would differ from the first and the draw count would be off.
        RandomToolbox::Value(false);
        auto b = Character::Create(1);
        CharacterCreator::SetupSpecificCharacter(*b, p, false);
        EXPECT_EQ(Fingerprint(*a), Fingerprint(*b));
        EXPECT_EQ(Events(), drawsA);
        // Stops the test here when there is no personality, since the next line dereferences it.
        ASSERT_TRUE(a->Personality);
        EXPECT_TRUE(a->Personality->HasJuicySecrets());
        EXPECT_FALSE(a->FirstName().empty());
        EXPECT_FALSE(a->LastName().empty());
    }
}

TEST_F(CharacterCreatorPack, SimpleCharactersHaveNoPersonality) {
    RandomToolbox::ResetSeed(31, 0);
    auto c = Character::Create(7);
    CharacterCreator::SetupRandomCharacter(*c, true);
    EXPECT_EQ(c->Personality, nullptr);
    // Leaving out the personality must not leave out the looks, which are still generated.
    EXPECT_FALSE(c->Appearance.Features.empty());
    auto d = Character::Create(8);
    CharacterCreator::SetupRandomCharacter(*d, false);
    ASSERT_NE(d->Personality, nullptr);
    // Random characters get no secrets unless asked.
    EXPECT_FALSE(d->Personality->HasJuicySecrets());
}

} // namespace CharacterCreatorTests
