/*
 * Checks that a character keeps its data when it is turned into a data tree, written as JSON text,
 * read back and deep-copied. One builder fills a character with a personality, a client role and
 * an online state, and three of the four tests start from it, while the test for older saves
 * writes small trees by hand. Literal key names and enum spellings are asserted as well, so
 * renaming a saved member fails here even when a round trip within one build would still succeed.
 */
#include <gtest/gtest.h>

#include "../text/ModelLogCapture.h"
#include "model/characters/Character.h"
#include "model/characters/CharacterFeatureStrings.h"
#include "platform/serialization/DataTreeCloner.h"
#include "platform/serialization/DataTreeJson.h"
#include "platform/serialization/DataTreeSerializer.h"

using namespace QOVA::Model;

namespace CharacterSaveTests {

std::shared_ptr<Character> FullCharacter() {
    auto c = Character::Create(42);
    c->SetFirstName("Ann");
    c->SetLastName("Lee");
    c->Gender = Gender::Female;
    c->NonBinaryType = NonBinaryType::None;
    c->AttractedTo = AttractedTo::NonBinaryAndMen;
    c->Stereotype = Stereotype::Geeky;
    c->BirthdayDay = 19;
    c->BirthdayMonth = 2;
    c->SpeechVoice = VoiceType::Nerdy;
    c->SpeechPitch = 1.1f;
    c->SpeechGender = Gender::Female;
    c->Appearance.BodyScale = 0.25f;
    c->Appearance.Features[CharacterFeatureStrings::hairstyle] = 12;
    c->Appearance.Features[CharacterFeatureStrings::skinColor] = 3;
    c->Appearance.Clothing[CharacterClothingStrings::hat[0]] = 4;
    c->Appearance.BodyType = BodyType::Feminine;
    // Personality is null after Create, so this has to come before the dereference on the next
    // line.
    c->AddPersonalityData();
    auto& p = *c->Personality;
    p.Hobbies = {"#interestName421", "#interestName422", "#interestName430"};
    p.SetOccupation("#jobName421");
    p.EyeColourPreference = "eyeColor002";
    p.IsVegetarian = true;
    p.Traits[1] = true;
    // All three slots are filled before the client role is added, because that step reveals the
    // topics only when the set of secrets is complete at that moment.
    for (int i = 0; i < 3; ++i) {
        p.JuicySecrets[i] = std::make_shared<JuicySecret>();
        p.JuicySecrets[i]->Key = "#juicySecret00" + std::to_string(i + 1);
        p.JuicySecrets[i]->Topics = {"#a", "#b", "#c"};
    }
    c->AddGameStateData(true);
    c->ClientState()->NumSalonVisits = 2;
    // Without a third argument the character keeps its own ID, 42, and only the online state
    // carries the profile ID.
    c->AddOnlineStateData("profile-9", "Kim");
    c->OnlineState->BelvyPin = "#pin01";
    return c;
}

TEST(CharacterSaveTest, SavedMemberNames) {
    auto c = FullCharacter();
    Platform::DataTree tree;
    ASSERT_TRUE(Platform::DataTreeSerializer::Serialize(*c, tree).Succeeded());
    for (const char* key : {"_id", "_firstName", "_lastName", "Gender", "NonBinaryType", "AttractedTo", "Stereotype",
                            "BirthdayDay", "BirthdayMonth", "SpeechVoice", "SpeechPitch", "SpeechGender", "Appearance",
                            "Personality", "GameState", "OnlineState"})
        EXPECT_TRUE(tree.contains(key)) << key;
    // The loop above finds missing keys; the exact count of 16 also catches a member that starts
    // being saved by accident.
    EXPECT_EQ(tree.size(), 16u);
    // Enums are stored by name and not by number, so the spelling of an enumerator is part of the
    // save format.
    EXPECT_EQ(tree["Gender"], "Female");
    EXPECT_EQ(tree["AttractedTo"], "NonBinaryAndMen");
    // The saved key is the text held by the hairstyle constant, "hair", not the name of the
    // constant.
    EXPECT_EQ(tree["Appearance"]["Features"]["hair"], 12);
    EXPECT_EQ(tree["Personality"]["Occupation"], "#jobName421");
    // Nothing in the builder sets this count; the 3 comes from AddGameStateData(true) revealing
    // the three topics of each secret.
    EXPECT_EQ(tree["Personality"]["JuicySecrets"][0]["NumTopicsRevealed"], 3);
    EXPECT_EQ(tree["GameState"]["ClientState"]["NumSalonVisits"], 2);
    EXPECT_TRUE(tree["GameState"]["EnterDateTime"].is_string());
    EXPECT_EQ(tree["OnlineState"]["ID"], "profile-9");
    EXPECT_EQ(tree["OnlineState"]["FriendName"], "Kim");
}

TEST(CharacterSaveTest, RoundTripThroughJsonText) {
    auto c = FullCharacter();
    std::string text = Platform::DataTreeJson::ToText(Platform::DataTreeSerializer::ToTree(*c));
    Platform::DataTree tree;
    ASSERT_TRUE(Platform::DataTreeJson::Parse(text, tree).Succeeded());
    // Created with ID 0, so the 42 checked below can only come from the tree.
    auto back = Character::Create(0);
    ASSERT_TRUE(Platform::DataTreeSerializer::Deserialize(tree, *back).Succeeded());
    EXPECT_EQ(back->ID(), 42);
    EXPECT_EQ(back->DisplayName(), "Ann Lee");
    EXPECT_EQ(back->AttractedTo, AttractedTo::NonBinaryAndMen);
    EXPECT_EQ(back->Stereotype, Stereotype::Geeky);
    EXPECT_EQ(back->SpeechVoice, VoiceType::Nerdy);
    EXPECT_FLOAT_EQ(back->SpeechPitch, 1.1f);
    // Derived from the birthday, not saved: 19 February is the first day of Pisces, so a birthday
    // that moved back by one day would give Aquarius.
    EXPECT_EQ(back->GetHoroscope(), Horoscope::Pisces);
    EXPECT_EQ(back->Appearance.Features, c->Appearance.Features);
    EXPECT_EQ(back->Appearance.Clothing, c->Appearance.Clothing);
    EXPECT_FLOAT_EQ(back->Appearance.BodyScale, 0.25f);
    ASSERT_NE(back->Personality, nullptr);
    EXPECT_EQ(back->Personality->Hobbies, c->Personality->Hobbies);
    EXPECT_EQ(back->Personality->Occupation(), "#jobName421");
    EXPECT_EQ(back->Personality->Traits, c->Personality->Traits);
    // Only one trait is set to true, but the client role revealed all five, and what is revealed
    // is saved apart from the trait values.
    EXPECT_EQ(back->Personality->TraitsRevealedCount(), 5);
    ASSERT_TRUE(back->Personality->HasJuicySecrets());
    EXPECT_EQ(back->Personality->JuicySecrets[2]->Key, "#juicySecret003");
    EXPECT_TRUE(back->Personality->JuicySecrets[2]->IsFullyRevealed());
    EXPECT_TRUE(back->IsClient());
    EXPECT_EQ(back->ClientState()->NumSalonVisits, 2);
    // The time passes through a string, so its text form has to keep whatever precision this
    // comparison sees.
    EXPECT_EQ(back->GameState->EnterDateTime(), c->GameState->EnterDateTime());
    ASSERT_TRUE(back->IsOnlineCharacter());
    EXPECT_EQ(back->OnlineState->FriendName(), "Kim");
    EXPECT_EQ(back->OnlineState->BelvyPin, "#pin01");
}

TEST(CharacterSaveTest, OlderSavesGetABodyTypeAndKeepDefaults) {
    QOVATest::ModelLogCapture log;
    struct Case {
        const char* gender;
        BodyType expected;
    };
    // A tree without a body type gets one from the gender: feminine for Female, masculine for both
    // Male and NonBinary.
    for (auto c : {Case{"Female", BodyType::Feminine}, Case{"Male", BodyType::Masculine},
                   Case{"NonBinary", BodyType::Masculine}}) {
        Platform::DataTree tree = {
            {"_id", 7}, {"_firstName", "Bo"}, {"Gender", c.gender}, {"Appearance", {{"BodyScale", 0.75}}}};
        auto back = Character::Create(0);
        // The tree has no "_lastName", and reading leaves an absent member as it was, so "Stale"
        // survives beside the loaded "Bo".
        back->SetLastName("Stale");
        ASSERT_TRUE(Platform::DataTreeSerializer::Deserialize(tree, *back).Succeeded());
        EXPECT_EQ(back->Appearance.BodyType, c.expected) << c.gender;
        EXPECT_EQ(back->DisplayName(), "Bo Stale");
        EXPECT_FLOAT_EQ(back->SpeechPitch, 1.0f);
        EXPECT_FLOAT_EQ(back->Appearance.NoseScale, 0.5f);
        EXPECT_EQ(back->Personality, nullptr);
    }
}

TEST(CharacterSaveTest, DeepCopyCopiesSavedMembers) {
    QOVATest::ModelLogCapture log;
    auto c = FullCharacter();
    auto copy = Platform::DataTreeCloner::DeepCopy(c);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy.get(), c.get());
    EXPECT_EQ(copy->ID(), 42);
    EXPECT_NE(copy->Personality.get(), c->Personality.get());
    // Changing the copy's map from 12 to 1 must leave the original at 12, which shows that the
    // maps are separate too.
    copy->Appearance.Features[CharacterFeatureStrings::hairstyle] = 1;
    EXPECT_EQ(c->Appearance.Features[CharacterFeatureStrings::hairstyle], 12);
}

} // namespace CharacterSaveTests
