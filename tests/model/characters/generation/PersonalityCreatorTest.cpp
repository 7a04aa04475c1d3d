/*
 * Runs the steps of CharacterPersonalityCreator one at a time and checks what each writes into a
 * character's personality. Table-driven tests first register small hand-made tables, then build a
 * character, call a single Setup method and read the fields back. Randomness is handled in two
 * ways: either the fitting rows exactly fill the free slots, so the result is fixed whatever the
 * draw, or the draw is repeated and the set or share of results is compared. Where a step cannot
 * find a fitting row, the test counts the messages caught by a ModelLog created before that call.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/toolbox/RandomToolbox.h"
#include "model/characters/generation/CharacterPersonalityCreator.h"
#include "model/characters/generation/GenerationTestSupport.h"

namespace PersonalityCreatorTests {

using namespace QOVA::Model;
using namespace GenerationTest;
using VXToolbox::RandomToolbox;

namespace {

// Stereotype and gender are assigned before AddPersonalityData, so the personality is attached to
// a character whose type is already set. Each call gives a new character, so nothing drawn in one
// loop round carries over to the next. The ID is 1 for all of them, as these tests never look a
// character up by ID.
std::shared_ptr<Character> Person(Stereotype stereotype, Gender gender = Gender::Male) {
    auto c = Character::Create(1);
    c->Stereotype = stereotype;
    c->Gender = gender;
    c->AddPersonalityData();
    return c;
}

} // namespace

// Traits that a stereotype fixes are checked in each of the 200 rounds, while a trait left to
// chance is collected in a set that must end up holding both true and false.
TEST(PersonalityTraits, EachStereotypeDrawsItsTraitsInItsRanges) {
    RandomToolbox::ResetSeed(17, 0);
    std::set<bool> chicIntrovert;
    for (int i = 0; i < 200; ++i) {
        auto chic = Person(Stereotype::Chic);
        auto before = Events();
        CharacterPersonalityCreator::SetupPersonalityTraits(*chic, *chic->Personality);
        // Setup uses five random events even though two of the Chic traits come out true every
        // time. A fixed trait therefore still consumes its draw, and skipping it would shift the
        // random sequence for everything generated afterwards.
        EXPECT_EQ(Events() - before, 5);
        EXPECT_TRUE(chic->Personality->ActiveTrait());
        EXPECT_TRUE(chic->Personality->ControllingTrait());
        chicIntrovert.insert(chic->Personality->IntrovertTrait());

        auto geeky = Person(Stereotype::Geeky);
        CharacterPersonalityCreator::SetupPersonalityTraits(*geeky, *geeky->Personality);
        EXPECT_FALSE(geeky->Personality->ActiveTrait());
        EXPECT_FALSE(geeky->Personality->OldTrait());

        auto vintage = Person(Stereotype::Vintage);
        CharacterPersonalityCreator::SetupPersonalityTraits(*vintage, *vintage->Personality);
        EXPECT_TRUE(vintage->Personality->OldTrait());
        EXPECT_TRUE(vintage->Personality->RomanticTrait());
    }
    EXPECT_EQ(chicIntrovert.size(), 2u);
    auto unknown = Person(static_cast<Stereotype>(12));
    // All traits start as true so that the clearing can be seen. A stereotype outside the known
    // ones must reset them to false without using a random event; with the traits left at false, a
    // method that did nothing would pass as well.
    unknown->Personality->Traits.fill(true);
    auto before = Events();
    CharacterPersonalityCreator::SetupPersonalityTraits(*unknown, *unknown->Personality);
    EXPECT_EQ(Events(), before);
    for (bool t : unknown->Personality->Traits) EXPECT_FALSE(t);
}

// googletest builds a new fixture object for each test, so each one starts with its own
// FixtureDatabase and registers the tables it needs.
class PersonalityTables : public ::testing::Test {
protected:
    FixtureDatabase db;
};

TEST_F(PersonalityTables, InterestsNeedEveryTraitCodeOfTheirRow) {
    // Columns 13..15 are not read; the trait codes start at column 16.
    const std::string header = "key," + TypeHeader + ",Male,Female,name,category,icon,t1,t2,t3,t4,t5";
    // The rows differ in one condition each: stereotype score, gender weight or trait codes.
    // Scores 1 and 2 can be drawn, while 3 and -1 keep a row out. A row without codes suits any
    // character, and a code that matches no trait, such as Zz, blocks its row.
    db.Add(MakeTable("interests",
                     {header, "#act," + AllTypes(1) + ",1,1,,,,A", "#rel," + AllTypes(2) + ",1,1,,,,Re",
                      "#both," + AllTypes(1) + ",2,2,,,,A,Co", "#plain," + AllTypes(1) + ",1,1,,,",
                      "#loved," + AllTypes(3) + ",1,1,,,", "#disliked," + AllTypes(-1) + ",1,1,,,",
                      "#women," + AllTypes(2) + ",0,1,,,", "#odd," + AllTypes(1) + ",1,1,,,,Zz"},
                     Join(TypeColumns, {"Male", "Female"})));
    RandomToolbox::ResetSeed(23, 0);
    for (int i = 0; i < 20; ++i) {
        auto c = Person(Stereotype::Edgy);
        // With both traits on, exactly three rows fit: #act needs A, #both needs A and Co, and
        // #plain needs nothing. Three hobby slots and three candidates make the set the same in
        // every round; only the order may vary, hence the comparison as sets.
        c->Personality->SetActiveTrait(true);
        c->Personality->SetControllingTrait(true);
        CharacterPersonalityCreator::SetupInterests(*c, *c->Personality);
        auto& h = c->Personality->Hobbies;
        EXPECT_EQ((std::set<std::string>(h.begin(), h.end())), (std::set<std::string>{"#act", "#both", "#plain"}));
    }
    ModelLog log;
    auto relaxed = Person(Stereotype::Edgy);
    CharacterPersonalityCreator::SetupInterests(*relaxed, *relaxed->Personality);
    auto& h = relaxed->Personality->Hobbies;
    // Without those two traits, only #rel and #plain remain for a man. The first two slots are
    // filled in either order, the third stays an empty string, and the shortage is logged once for
    // the character, not once per slot tried.
    EXPECT_EQ((std::set<std::string>{h[0], h[1]}), (std::set<std::string>{"#rel", "#plain"}));
    EXPECT_EQ(h[2], "");
    EXPECT_EQ(ModelLog::Count(log.errors, "Failed to create enough hobbies for type Edgy with gender Male."), 1);
    // Everyone who is not a man reads the "Female" column.
    auto nonBinary = Person(Stereotype::Edgy, Gender::NonBinary);
    CharacterPersonalityCreator::SetupInterests(*nonBinary, *nonBinary->Personality);
    auto& nb = nonBinary->Personality->Hobbies;
    EXPECT_EQ((std::set<std::string>(nb.begin(), nb.end())), (std::set<std::string>{"#rel", "#plain", "#women"}));
}

TEST_F(PersonalityTables, OccupationAffluenceIsClampedAndRarityWeights) {
    const std::string header = "key," + TypeHeader + ",Male,Female,Success,Rarity";
    const auto ints = Join(TypeColumns, {"Male", "Female", "Success", "Rarity"});
    db.Add(MakeTable("occupations",
                     {header, "#one," + AllTypes(0) + ",1,1,1,1", "#two," + AllTypes(1) + ",1,1,2,1",
                      "#three," + AllTypes(2) + ",1,1,3,2", "#four," + AllTypes(2) + ",1,1,4,3",
                      "#disliked," + AllTypes(-1) + ",1,1,3,1", "#toomuch," + AllTypes(3) + ",1,1,3,1"},
                     ints));
    RandomToolbox::ResetSeed(29, 0);
    // Collects the different occupations seen in 200 draws for one affluence. The set shows both
    // which rows can be reached and that no other row slips in.
    auto draw = [&](std::int32_t affluence) {
        std::set<std::string> seen;
        for (int i = 0; i < 200; ++i) {
            auto c = Person(Stereotype::Hipster);
            CharacterPersonalityCreator::SetupOccupation(*c, *c->Personality, affluence);
            seen.insert(c->Personality->Occupation());
        }
        return seen;
    };
    // Affluence 3 must match Success 3 exactly. #disliked and #toomuch have the same Success, but
    // their stereotype scores of -1 and 3 rule them out, which leaves #three.
    EXPECT_EQ(draw(3), (std::set<std::string>{"#three"}));
    // Values outside 1 to 4 are pulled to the nearest end: 7 becomes 4, while 0 and -5 become 1.
    EXPECT_EQ(draw(7), (std::set<std::string>{"#four"}));
    EXPECT_EQ(draw(0), (std::set<std::string>{"#one"}));
    EXPECT_EQ(draw(-5), (std::set<std::string>{"#one"}));
    // -1 is not clamped like -5. It means that any affluence will do, so all four rows with an
    // accepted score turn up.
    EXPECT_EQ(draw(-1), (std::set<std::string>{"#one", "#two", "#three", "#four"}));

    // Rarity 1 counts 10 per gender point, rarity 3 counts 3; any other rarity 1.
    db.Add(MakeTable("occupations",
                     {header, "#common," + AllTypes(1) + ",2,2,2,1", "#rare," + AllTypes(1) + ",1,1,2,3",
                      "#odd," + AllTypes(1) + ",0,0,2,9"},
                     ints));
    std::map<std::string, int> counts;
    const int draws = 2300;
    for (int i = 0; i < draws; ++i) {
        auto c = Person(Stereotype::Hipster, Gender::Female);
        CharacterPersonalityCreator::SetupOccupation(*c, *c->Personality, 2);
        ++counts[c->Personality->Occupation()];
    }
    EXPECT_EQ(counts.count("#odd"), 0u);
    // For a woman, #common weighs 2 x 10 = 20 and #rare 1 x 3 = 3, so #common should take 20 of 23
    // draws, about 2000 of the 2300. #odd has a gender weight of 0, which stays 0 whatever its
    // rarity factor.
    EXPECT_NEAR(counts["#common"] / double(draws), 20.0 / 23.0, 0.03);

    ModelLog log;
    auto c = Person(Stereotype::Hipster);
    // The replaced table has only rows with Success 2, so affluence 4 finds nothing. Setting a
    // value beforehand shows that a failed draw leaves the old occupation alone instead of
    // emptying it.
    c->Personality->SetOccupation("#kept");
    CharacterPersonalityCreator::SetupOccupation(*c, *c->Personality, 4);
    EXPECT_EQ(c->Personality->Occupation(), "#kept");
    EXPECT_EQ(ModelLog::Count(log.errors, "Failed to create occupation for type Hipster with gender Male."), 1);
}

// A score of 2 means yes, -2 means no, and 1 or -1 leaves it to a weighted draw. The three habit
// rows hold one score per stereotype: Edgy reads the first number, Hipster the third and Chic the
// fourth.
TEST_F(PersonalityTables, HabitsFollowTheStereotypeScores) {
    std::vector<std::string> lines{"key," + TypeHeader};
    for (int r = 1; r <= 10; ++r) lines.push_back("s" + std::to_string(r) + "," + AllTypes(0));
    lines.push_back("vegetarian,2,-2,1,-3,0,0,0,0,0,0");
    lines.push_back("fussyEater,-2,2,1,0,0,0,0,0,0,0");
    lines.push_back("horoscopeBelief,2,2,-1,0,0,0,0,0,0,0");
    db.Add(MakeTable("stereotype_preferences", lines));
    RandomToolbox::ResetSeed(31, 0);
    auto edgy = Person(Stereotype::Edgy);
    auto before = Events();
    CharacterPersonalityCreator::SetupOtherPreferences(*edgy, *edgy->Personality);
    EXPECT_EQ(Events(), before); // 2 and -2 need no draw
    EXPECT_TRUE(edgy->Personality->IsVegetarian);
    EXPECT_FALSE(edgy->Personality->IsFussyEater);
    EXPECT_TRUE(edgy->Personality->HoroscopeBelief);

    int vegetarians = 0, believers = 0;
    const int people = 2000;
    for (int i = 0; i < people; ++i) {
        auto hipster = Person(Stereotype::Hipster);
        CharacterPersonalityCreator::SetupOtherPreferences(*hipster, *hipster->Personality);
        vegetarians += hipster->Personality->IsVegetarian;
        believers += hipster->Personality->HoroscopeBelief;
    }
    // Hipster scores 1 for vegetarian and -1 for horoscopes, which stand for chances of 0.8 and
    // 0.2. In 2000 people that is about 1600 and 400, and the tolerance of 0.03 allows 60 either
    // way.
    EXPECT_NEAR(vegetarians / double(people), 0.8, 0.03);
    EXPECT_NEAR(believers / double(people), 0.2, 0.03);

    ModelLog log;
    auto chic = Person(Stereotype::Chic);
    CharacterPersonalityCreator::SetupOtherPreferences(*chic, *chic->Personality);
    // -3 lies outside the handled scores, so the habit ends up false and the score is named in the
    // log.
    EXPECT_FALSE(chic->Personality->IsVegetarian);
    EXPECT_EQ(ModelLog::Count(log.errors, "Error in SetupOtherPreferences for score -3"), 1);
}

TEST_F(PersonalityTables, ColourPreferencesComeFromRowKeys) {
    db.Add(MakeTable("eye_colour", {"key,Male,Female", "eyeColor001,1,1", "eyeColor002,1,1"}));
    db.Add(MakeTable("hair_colour",
                     {"key," + TypeHeader, "black," + AllTypes(1), "red," + AllTypes(3), "bad,x,x,x,x,x,x,x,x,x,x"}));
    RandomToolbox::ResetSeed(37, 0);
    std::set<std::string> eyes;
    for (int i = 0; i < 50; ++i) {
        auto c = Person(Stereotype::Arty);
        // The eye colour step gets only the personality, so stereotype plays no part in it. Unlike
        // hair colours, eye colours with a weight of 1 can be preferred, and 50 rounds are ample
        // to see both keys.
        CharacterPersonalityCreator::SetupEyeColourPreference(*c->Personality);
        eyes.insert(c->Personality->EyeColourPreference);
        CharacterPersonalityCreator::SetupHairColourPreference(*c, *c->Personality);
        // A weight of 1 or less is never preferred.
        EXPECT_EQ(c->Personality->HairColourPreference, "red");
    }
    EXPECT_EQ(eyes, (std::set<std::string>{"eyeColor001", "eyeColor002"}));

    // Nothing to prefer: logged, and the preference is left as it was.
    ModelLog log;
    db.Add(MakeTable("hair_colour", {"key," + TypeHeader, "black," + AllTypes(1)}));
    auto c = Person(Stereotype::Arty);
    CharacterPersonalityCreator::SetupHairColourPreference(*c, *c->Personality);
    EXPECT_EQ(c->Personality->HairColourPreference, "");
    EXPECT_EQ(ModelLog::Count(log.errors, "No hair colour for type Arty to prefer."), 1);
}

TEST_F(PersonalityTables, JuicySecretsTakeThreeRootsAndFallBackToShorterTopicPaths) {
    db.Add(MakeTable("juicy_secrets_topics",
                     {"key,topic,parent", "#a,love,", "#a1,ex,#a", "#a11,stalking,#a1", "#b,work,", "#b1,boss,#b",
                      "#b11,affair,#b1", "#c,past,", "#c1,fame,#c", "#c11,viral,#c1"}));
    // The topics form three chains: love, ex, stalking; work, boss, affair; past, fame, viral. #s1
    // covers its chain in full. #s2 covers the first two steps of the second chain, whereas #s2b
    // fails because "other" is not on it. No row starts with past.
    db.Add(MakeTable("juicy_secrets",
                     {"key,t1,t2,t3", "#s1,love,ex,stalking", "#s2,work,boss", "#s2b,work,other", "#s3,nothing"}));
    RandomToolbox::ResetSeed(41, 0);
    ModelLog log;
    for (int i = 0; i < 10; ++i) {
        CharacterPersonality p;
        CharacterPersonalityCreator::SetupJuicySecrets(p);
        ASSERT_TRUE(p.HasJuicySecrets());
        std::map<std::string, std::string> byRoot;
        for (auto& s : p.JuicySecrets) {
            // Keyed by root, as the order of the slots is not fixed. A root used twice would
            // overwrite its own entry, leave fewer than three and fail the comparison below.
            byRoot[s->Topics[0]] = s->Key;
            EXPECT_EQ(s->NumTopicsRevealed, 0);
            // A secret stores topic keys, while the secrets table is matched by topic names. The
            // keys are built so that each child adds a "1" to its parent: #a, #a1, #a11. This
            // checks the parent links without a lookup.
            EXPECT_EQ(s->Topics[0] + "1", s->Topics[1]);
            EXPECT_EQ(s->Topics[1] + "1", s->Topics[2]);
        }
        // Every character gets the same three roots; a path without a full secret falls back.
        EXPECT_EQ(byRoot, (std::map<std::string, std::string>{{"#a", "#s1"}, {"#b", "#s2"}, {"#c", ""}}));
    }
    EXPECT_EQ(ModelLog::Count(log.warnings, "Failed to find valid secret for past, fame, viral."), 10);
}

TEST_F(PersonalityTables, TooFewRootTopicsLeaveSecretsOutInsteadOfReadingPastTheList) {
    db.Add(MakeTable("juicy_secrets_topics", {"key,topic,parent", "#a,love,", "#a1,ex,#a"}));
    db.Add(MakeTable("juicy_secrets", {"key,t1,t2,t3", "#s1,love"}));
    ModelLog log;
    CharacterPersonality p;
    CharacterPersonalityCreator::SetupJuicySecrets(p);
    ASSERT_TRUE(p.JuicySecrets[0]);
    // The single chain stops after #a1, so its third topic is empty and one error names the
    // missing child. The one-topic secret #s1 still matches through the fallback.
    EXPECT_EQ(p.JuicySecrets[0]->Key, "#s1");
    EXPECT_EQ(p.JuicySecrets[0]->Topics[2], "");
    EXPECT_FALSE(p.JuicySecrets[1]);
    EXPECT_FALSE(p.JuicySecrets[2]);
    // One filled slot does not count as having juicy secrets. The two slots without a root stay
    // null and log one error each, so code that reads the slots must check for null.
    EXPECT_FALSE(p.HasJuicySecrets());
    EXPECT_EQ(ModelLog::Count(log.errors, "Not enough root topics"), 2);
    EXPECT_EQ(ModelLog::Count(log.errors, "No child topic of #a1"), 1);
}

} // namespace PersonalityCreatorTests
