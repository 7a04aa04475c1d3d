/*
 * Pins down which grammatical gender the subject provider gives for a name such as "client", and
 * for a client and candidate together. The string table in use sets the language, the lookups
 * supply the people, and the provider combines them when asked. All of this is reached through
 * static calls, so a test puts its own values in place first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TextTestSupport.h"
#include "core/toolbox/RandomToolbox.h"

using namespace QOVA::Model;

namespace GameTextSubjectProviderTests {

class SubjectProviderTest : public QOVATest::TextTestBase {};

constexpr Gender He = Gender::Male, She = Gender::Female, They = Gender::NonBinary;

void SetLanguage(GameLanguage language) { GameText::SetStrings(std::make_shared<GameTextStrings>(language)); }

TEST_F(SubjectProviderTest, CustomersGenderPerLanguage) {
    const Gender all[] = {He, She, They};
    // Expected [client][candidate] for each language.
    struct Case {
        GameLanguage language;
        Gender expected[3][3];
    };
    // English answers She for every pair. In French and Italian one They makes the pair They,
    // otherwise one He makes it He. German keeps a gender only when both share it and else gives
    // He. Spanish gives He if either is He and They only for two They, so She with They is She,
    // where German says He.
    const Case cases[] = {
        {GameLanguage::English, {{She, She, She}, {She, She, She}, {She, She, She}}},
        {GameLanguage::French, {{He, He, They}, {He, She, They}, {They, They, They}}},
        {GameLanguage::Italian, {{He, He, They}, {He, She, They}, {They, They, They}}},
        {GameLanguage::German, {{He, He, He}, {He, She, He}, {He, He, They}}},
        {GameLanguage::Spanish, {{He, He, He}, {He, She, She}, {He, She, They}}},
    };
    for (auto& c : cases) {
        SetLanguage(c.language);
        auto& provider = GameText::SubjectProvider();
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                auto client = MakeCharacter(all[i]);
                auto candidate = MakeCharacter(all[j]);
                EXPECT_EQ(provider.GetCustomersGender(client.get(), candidate.get()), c.expected[i][j])
                    << "language " << static_cast<int>(c.language) << " client " << i << " candidate " << j;
            }
        auto someone = MakeCharacter(He);
        // With either person missing the answer is She in all five languages, even though the
        // other one is He.
        EXPECT_EQ(provider.GetCustomersGender(nullptr, someone.get()), She);
        EXPECT_EQ(provider.GetCustomersGender(someone.get(), nullptr), She);
    }
}

TEST_F(SubjectProviderTest, NamesOfTheDefaultProvider) {
    // In English the pair would be She whatever the candidate is, so the change of candidate at
    // the end would not show.
    SetLanguage(GameLanguage::German);
    auto player = MakeCharacter(They);
    auto client = MakeCharacter(She);
    auto candidate = MakeCharacter(She);
    auto chef = MakeCharacter(He);
    // The lambdas share ownership of these same characters, so a later change to one of them shows
    // in the next query.
    Lookups().PlayerAvatar = [player] { return player; };
    Lookups().Client = [client] { return client; };
    Lookups().Candidate = [candidate] { return candidate; };
    Lookups().VenueChef = [chef] { return chef; };
    ApplyLookups();
    GameText::LastSpeakerGender = They;

    auto& provider = GameText::SubjectProvider();
    EXPECT_EQ(provider.GetSubjectFromName("player"), They);
    EXPECT_EQ(provider.GetSubjectFromName("client"), She);
    EXPECT_EQ(provider.GetSubjectFromName("candidate"), She);
    EXPECT_EQ(provider.GetSubjectFromName("customers"), She);
    EXPECT_EQ(provider.GetSubjectFromName("chef"), He);
    EXPECT_EQ(provider.GetSubjectFromName("waiter"), She); // no waiter at this venue
    EXPECT_EQ(provider.GetSubjectFromName("manager"), She);
    EXPECT_EQ(provider.GetSubjectFromName("last_speaker"), They);
    EXPECT_EQ(provider.GetSubjectFromName("male"), He);
    EXPECT_EQ(provider.GetSubjectFromName("female"), She);
    EXPECT_EQ(provider.GetSubjectFromName("nonbinary"), They);
    EXPECT_EQ(provider.GetSubjectFromName("Client"), She); // names are exact
    EXPECT_EQ(provider.GetSubjectFromName("somebody"), She);

    candidate->Gender = They;
    EXPECT_EQ(provider.GetSubjectFromName("customers"), He); // German: female and non-binary
}

TEST_F(SubjectProviderTest, MissingPeopleAreFemale) {
    auto& provider = GameText::SubjectProvider();
    for (const char* name : {"player", "client", "candidate", "customers", "chef", "waiter", "manager"})
        EXPECT_EQ(provider.GetSubjectFromName(name), She) << name;
}

TEST_F(SubjectProviderTest, InstalledProviderAndReset) {
    struct Fixed : GameTextSubjectProvider {
        // Answers its own name and hands the rest to the base. The call has to be qualified, or it
        // would come back here without end.
        Gender GetSubjectFromName(std::string_view name) override {
            return name == "ex" ? Gender::NonBinary : GameTextSubjectProvider::GetSubjectFromName(name);
        }
    };
    GameText::SetSubjectProvider(std::make_shared<Fixed>());
    EXPECT_EQ(GameText::SubjectProvider().GetSubjectFromName("ex"), They);
    EXPECT_EQ(GameText::SubjectProvider().GetSubjectFromName("male"), He);
    GameText::ResetSubjectProvider();
    // With the override gone "ex" is an unknown name and gives She.
    EXPECT_EQ(GameText::SubjectProvider().GetSubjectFromName("ex"), She);
    EXPECT_EQ(&GameText::SubjectProvider(), GameTextSubjectProvider::GetDefault().get());
}

} // namespace GameTextSubjectProviderTests

namespace GameTextSubjectProviderTests {

TEST_F(SubjectProviderTest, RandomSubjectIsDeterministicAndMostlyBinary) {
    auto draw = [] {
        std::vector<Gender> genders;
        for (int i = 0; i < 300; ++i) genders.push_back(GameText::SubjectProvider().GetSubjectFromName("random"));
        return genders;
    };
    VXToolbox::RandomToolbox::ResetSeed(1234, 0);
    auto first = draw();
    // Without the second reset the generator would go on from where the first 300 draws left it.
    VXToolbox::RandomToolbox::ResetSeed(1234, 0);
    EXPECT_EQ(draw(), first);
    // The enum values serve as indices, so they must be 0 to 2. Of 300 draws the value 2 may take
    // 6 to 69, about 2 to 23 percent, and the other two need at least 91 each.
    int counts[3] = {0, 0, 0};
    for (auto g : first) ++counts[static_cast<int>(g)];
    EXPECT_GT(counts[0], 90);
    EXPECT_GT(counts[1], 90);
    EXPECT_GT(counts[2], 5);
    EXPECT_LT(counts[2], 70);
}

} // namespace GameTextSubjectProviderTests
