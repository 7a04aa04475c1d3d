/*
 * Exercises a character in memory: names, attraction, client and candidate roles, online state,
 * birthday texts and the step that runs after loading, along with the personality and secret types
 * it owns. Most setups go through Create and then add parts one at a time, because personality,
 * game state and online state start as null and the order of adding them changes the result. Some
 * tests capture the log and match its wording, so those messages are part of what is checked. The
 * birthday test replaces the program-wide strings and resets them afterwards.
 */
#include <gtest/gtest.h>

#include "../text/ModelLogCapture.h"
#include "model/characters/Character.h"
#include "model/text/GameText.h"

using namespace QOVA::Model;

namespace CharacterTests {

// Gives a character with no names, personality or role, and the same ID for everyone, which is
// enough where only gender and attraction are compared.
std::shared_ptr<Character> Person(Gender gender, AttractedTo attractedTo) {
    auto c = Character::Create(5);
    c->Gender = gender;
    c->AttractedTo = attractedTo;
    return c;
}

TEST(CharacterTest, CreateDefaults) {
    QOVATest::ModelLogCapture log;
    auto c = Character::Create(42);
    EXPECT_EQ(c->ID(), 42);
    EXPECT_FLOAT_EQ(c->SpeechPitch, 1.0f);
    EXPECT_FLOAT_EQ(c->Appearance.BodyScale, 0.5f);
    EXPECT_FLOAT_EQ(c->Appearance.NoseScale, 0.5f);
    EXPECT_FLOAT_EQ(c->Appearance.EarsScale, 0.5f);
    EXPECT_FLOAT_EQ(c->Appearance.EyesScale, 0.5f);
    EXPECT_TRUE(c->Appearance.Features.empty());
    EXPECT_TRUE(c->Appearance.Clothing.empty());
    EXPECT_EQ(c->Personality, nullptr);
    EXPECT_EQ(c->GameState, nullptr);
    EXPECT_EQ(c->OnlineState, nullptr);
    EXPECT_FALSE(c->IsClient());
    EXPECT_FALSE(c->IsCandidate());
    EXPECT_FALSE(c->IsOnlineCharacter());
    // The name is first name, space, last name, and the space stays even when both are empty.
    EXPECT_EQ(c->DisplayName(), " ");
    EXPECT_TRUE(log.Lines().empty());
}

TEST(CharacterTest, PublicConstructorWarnsAndKeepsIdZero) {
    QOVATest::ModelLogCapture log;
    Character scratch;
    EXPECT_EQ(scratch.ID(), 0);
    // The warning belongs to the public constructor only; CreateDefaults checks that Create leaves
    // the log empty.
    EXPECT_EQ(log.Count("Public constructor called for Character. Use Character.Create instead so that a character ID "
                        "can be set."),
              1);
    EXPECT_FALSE(Character::Create(3)->IsBelvyTressil());
    EXPECT_TRUE(Character::Create(Character::BELVY__GAME_CHARACTER_ID)->IsBelvyTressil());
}

TEST(CharacterTest, DisplayNameFollowsNames) {
    auto c = Character::Create(1);
    c->SetLastName("Tressil");
    EXPECT_EQ(c->DisplayName(), " Tressil");
    c->SetFirstName("Belvy");
    EXPECT_EQ(c->DisplayName(), "Belvy Tressil");
}

TEST(CharacterTest, SuitabilityTable) {
    const Gender genders[] = {Gender::Male, Gender::Female, Gender::NonBinary};
    struct Case {
        AttractedTo attractedTo;
        bool male, female, nonBinary;
    };
    // The three answers stand in the order of genders above, since the inner loop pairs them by
    // index.
    const Case cases[] = {
        {AttractedTo::Men, true, false, false},
        {AttractedTo::Women, false, true, false},
        {AttractedTo::MenWomen, true, true, false},
        {AttractedTo::NonBinary, false, false, true},
        {AttractedTo::NonBinaryAndMen, true, false, true},
        {AttractedTo::NonBinaryAndWomen, false, true, true},
        {AttractedTo::All, true, true, true},
    };
    for (auto& c : cases) {
        // Keeping this side Female and the asking side attracted to All means the reverse
        // direction would always fit, so only the asker's gender against attractedTo decides the
        // result.
        auto other = Person(Gender::Female, c.attractedTo);
        const bool expected[] = {c.male, c.female, c.nonBinary};
        for (int g = 0; g < 3; ++g)
            EXPECT_EQ(Person(genders[g], AttractedTo::All)->IsSuitableFor(*other), expected[g])
                << "attracted to " << static_cast<int>(c.attractedTo) << ", gender " << g;
    }
}

TEST(CharacterTest, Heterosexual) {
    EXPECT_TRUE(Person(Gender::Female, AttractedTo::Men)->IsHeterosexual());
    EXPECT_TRUE(Person(Gender::Male, AttractedTo::Women)->IsHeterosexual());
    EXPECT_FALSE(Person(Gender::Female, AttractedTo::NonBinaryAndMen)->IsHeterosexual());
    EXPECT_FALSE(Person(Gender::Male, AttractedTo::MenWomen)->IsHeterosexual());
    // The values 0 to 6 are as many as the suitability table lists; a non-binary character counts
    // as heterosexual for none of them.
    for (int a = 0; a <= 6; ++a) EXPECT_FALSE(Person(Gender::NonBinary, static_cast<AttractedTo>(a))->IsHeterosexual());
}

TEST(CharacterTest, ClientRoleRevealsTraitsAndCompleteSecrets) {
    auto full = Character::Create(1);
    full->AddPersonalityData();
    // The secrets go in before the role, because adding the client role is the moment at which
    // they are revealed.
    for (auto& s : full->Personality->JuicySecrets) s = std::make_shared<JuicySecret>();
    full->AddGameStateData(true);
    EXPECT_TRUE(full->IsClient());
    EXPECT_FALSE(full->IsCandidate());
    EXPECT_EQ(full->Personality->TraitsRevealedCount(), 5);
    for (auto& s : full->Personality->JuicySecrets) EXPECT_TRUE(s->IsFullyRevealed());

    auto partial = Character::Create(2);
    partial->AddPersonalityData();
    // One filled slot out of three is an incomplete set, so its topics stay hidden at 0 although
    // the five traits are still revealed.
    partial->Personality->JuicySecrets[0] = std::make_shared<JuicySecret>();
    partial->AddGameStateData(true);
    EXPECT_EQ(partial->Personality->TraitsRevealedCount(), 5);
    EXPECT_EQ(partial->Personality->JuicySecrets[0]->NumTopicsRevealed, 0);

    // A role is never replaced.
    partial->AddGameStateData(false);
    EXPECT_TRUE(partial->IsClient());
    EXPECT_FALSE(partial->IsCandidate());
}

TEST(CharacterTest, CandidateRoleAndWrongRoleQueries) {
    QOVATest::ModelLogCapture log;
    auto c = Character::Create(7);
    c->SetFirstName("Ann");
    c->SetLastName("Lee");
    c->AddPersonalityData();
    c->AddGameStateData(false);
    EXPECT_TRUE(c->IsCandidate());
    EXPECT_NE(c->CandidateState(), nullptr);
    // A candidate starts with nothing revealed, unlike a client, who gets all five traits at once.
    EXPECT_EQ(c->Personality->TraitsRevealedCount(), 0);
    // Asking for the state of the wrong role gives null and logs the name and ID; it does not
    // create a state.
    EXPECT_EQ(c->ClientState(), nullptr);
    EXPECT_TRUE(log.Contains("Trying to retrieve client state for Ann Lee (7 who is not a client."));

    auto none = Character::Create(8);
    EXPECT_EQ(none->CandidateState(), nullptr);
    // The three spaces are the one after "for", the display name of a nameless character, which is
    // itself a single space, and the one before the bracket.
    EXPECT_TRUE(log.Contains("Trying to retrieve candidate state for   (8 who is not a candidate."));
}

TEST(CharacterTest, OnlineState) {
    auto c = Character::Create(3);
    c->AddOnlineStateData("profile-1", "Kim");
    EXPECT_TRUE(c->IsOnlineCharacter());
    EXPECT_EQ(c->ID(), 3);
    EXPECT_TRUE(c->OnlineState->IsFriend());
    EXPECT_FALSE(c->OnlineState->HasBelvyPin());
    // The second call takes over the new character ID, 99, but keeps the online state that is
    // already there, so the profile ID stays "profile-1".
    c->AddOnlineStateData("profile-2", "", 99);
    EXPECT_EQ(c->ID(), 99);
    EXPECT_EQ(c->OnlineState->ID(), "profile-1");
}

TEST(CharacterTest, BirthdayAndStatString) {
    GameText::Reset();
    auto strings = std::make_shared<GameTextStrings>(GameLanguage::English);
    // The month key is built from the plain number, without a leading zero.
    strings->AddString("#months3", "March");
    GameText::SetStrings(strings);
    auto c = Person(Gender::Female, AttractedTo::Men);
    c->BirthdayMonth = 3;
    c->BirthdayDay = 21;
    EXPECT_EQ(c->GetBirthdayFormatted(), "March 21");
    EXPECT_EQ(c->GetHoroscope(), Horoscope::Aries);
    // The key is a fixed prefix followed by the enum names of gender and attraction, so renaming
    // an enumerator changes the statistic it counts towards.
    EXPECT_EQ(c->GetGenderAttractedToStatString(), "specificMatchFemaleMen");
    EXPECT_EQ(Person(Gender::NonBinary, AttractedTo::NonBinaryAndWomen)->GetGenderAttractedToStatString(),
              "specificMatchNonBinaryNonBinaryAndWomen");
    // Failed EXPECT checks do not end the test, so this still runs after one and keeps the strings
    // from reaching later tests.
    GameText::Reset();
}

TEST(CharacterTest, BodyTypeAfterLoading) {
    struct Case {
        Gender gender;
        BodyType stored, expected;
    };
    const Case cases[] = {
        {Gender::Female, BodyType::Unknown, BodyType::Feminine},
        {Gender::Male, BodyType::Unknown, BodyType::Masculine},
        {Gender::NonBinary, BodyType::Unknown, BodyType::Masculine},
        {Gender::Female, BodyType::Masculine, BodyType::Masculine},
    };
    // Only an Unknown body type is filled in from the gender; the last case shows that a stored
    // Masculine stays on a female character.
    for (auto& c : cases) {
        auto ch = Person(c.gender, AttractedTo::All);
        ch->Appearance.BodyType = c.stored;
        ch->OnAfterDeserialize();
        EXPECT_EQ(ch->Appearance.BodyType, c.expected);
    }
}

TEST(CharacterPersonalityTest, ConstructionAndTraits) {
    CharacterPersonality p;
    for (auto& h : p.Hobbies) EXPECT_TRUE(h.empty());
    for (auto& s : p.JuicySecrets) EXPECT_EQ(s, nullptr);
    EXPECT_FALSE(p.HasJuicySecrets());
    // Trait indexes run from 0 to 4, so -1 and 5 are ignored and the count stays at 0.
    p.RevealTrait(-1);
    p.RevealTrait(5);
    EXPECT_EQ(p.TraitsRevealedCount(), 0);
    p.RevealTrait(2);
    // Revealing the same trait twice counts once, so the count follows distinct traits and not
    // calls.
    p.RevealTrait(2);
    EXPECT_EQ(p.TraitsRevealedCount(), 1);
    p.SetRomanticTrait(true);
    // The romantic trait is the named view of index 4; setting it must not touch the active trait
    // checked below.
    EXPECT_TRUE(p.Traits[4]);
    EXPECT_TRUE(p.RomanticTrait());
    EXPECT_FALSE(p.ActiveTrait());
}

TEST(JuicySecretTest, Revealed) {
    JuicySecret s;
    EXPECT_FALSE(s.IsRevealed());
    // One topic is enough to count as revealed, while fully revealed needs all three.
    s.NumTopicsRevealed = 1;
    EXPECT_TRUE(s.IsRevealed());
    EXPECT_FALSE(s.IsFullyRevealed());
    s.NumTopicsRevealed = 3;
    EXPECT_TRUE(s.IsFullyRevealed());
}

} // namespace CharacterTests
