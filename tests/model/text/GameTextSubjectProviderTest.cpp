#include <gtest/gtest.h>

#include <vector>

#include "TextTestSupport.h"
#include "core/toolbox/RandomToolbox.h"

using namespace QOVA::Model;

namespace {

class SubjectProviderTest : public QOVATest::TextTestBase {};

constexpr Gender M = Gender::Male, F = Gender::Female, N = Gender::NonBinary;

void SetLanguage(GameLanguage language) { GameText::SetStrings(std::make_shared<GameTextStrings>(language)); }

TEST_F(SubjectProviderTest, CustomersGenderPerLanguage) {
    const Gender all[] = {M, F, N};
    // Expected [client][candidate] for each language.
    struct Case {
        GameLanguage language;
        Gender expected[3][3];
    };
    const Case cases[] = {
        {GameLanguage::English, {{F, F, F}, {F, F, F}, {F, F, F}}},
        {GameLanguage::French, {{M, M, N}, {M, F, N}, {N, N, N}}},
        {GameLanguage::Italian, {{M, M, N}, {M, F, N}, {N, N, N}}},
        {GameLanguage::German, {{M, M, M}, {M, F, M}, {M, M, N}}},
        {GameLanguage::Spanish, {{M, M, M}, {M, F, F}, {M, F, N}}},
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
        auto someone = MakeCharacter(M);
        EXPECT_EQ(provider.GetCustomersGender(nullptr, someone.get()), F);
        EXPECT_EQ(provider.GetCustomersGender(someone.get(), nullptr), F);
    }
}

TEST_F(SubjectProviderTest, NamesOfTheDefaultProvider) {
    SetLanguage(GameLanguage::German);
    auto player = MakeCharacter(N);
    auto client = MakeCharacter(F);
    auto candidate = MakeCharacter(F);
    auto chef = MakeCharacter(M);
    Lookups().PlayerAvatar = [player] { return player; };
    Lookups().Client = [client] { return client; };
    Lookups().Candidate = [candidate] { return candidate; };
    Lookups().VenueChef = [chef] { return chef; };
    ApplyLookups();
    GameText::LastSpeakerGender = N;

    auto& provider = GameText::SubjectProvider();
    EXPECT_EQ(provider.GetSubjectFromName("player"), N);
    EXPECT_EQ(provider.GetSubjectFromName("client"), F);
    EXPECT_EQ(provider.GetSubjectFromName("candidate"), F);
    EXPECT_EQ(provider.GetSubjectFromName("customers"), F);
    EXPECT_EQ(provider.GetSubjectFromName("chef"), M);
    EXPECT_EQ(provider.GetSubjectFromName("waiter"), F); // no waiter at this venue
    EXPECT_EQ(provider.GetSubjectFromName("manager"), F);
    EXPECT_EQ(provider.GetSubjectFromName("last_speaker"), N);
    EXPECT_EQ(provider.GetSubjectFromName("male"), M);
    EXPECT_EQ(provider.GetSubjectFromName("female"), F);
    EXPECT_EQ(provider.GetSubjectFromName("nonbinary"), N);
    EXPECT_EQ(provider.GetSubjectFromName("Client"), F); // names are exact
    EXPECT_EQ(provider.GetSubjectFromName("somebody"), F);

    candidate->Gender = N;
    EXPECT_EQ(provider.GetSubjectFromName("customers"), M); // German: female and non-binary
}

TEST_F(SubjectProviderTest, MissingPeopleAreFemale) {
    auto& provider = GameText::SubjectProvider();
    for (const char* name : {"player", "client", "candidate", "customers", "chef", "waiter", "manager"})
        EXPECT_EQ(provider.GetSubjectFromName(name), F) << name;
}

TEST_F(SubjectProviderTest, InstalledProviderAndReset) {
    struct Fixed : GameTextSubjectProvider {
        Gender GetSubjectFromName(std::string_view name) override {
            return name == "ex" ? Gender::NonBinary : GameTextSubjectProvider::GetSubjectFromName(name);
        }
    };
    GameText::SetSubjectProvider(std::make_shared<Fixed>());
    EXPECT_EQ(GameText::SubjectProvider().GetSubjectFromName("ex"), N);
    EXPECT_EQ(GameText::SubjectProvider().GetSubjectFromName("male"), M);
    GameText::ResetSubjectProvider();
    EXPECT_EQ(GameText::SubjectProvider().GetSubjectFromName("ex"), F);
    EXPECT_EQ(&GameText::SubjectProvider(), GameTextSubjectProvider::GetDefault().get());
}

} // namespace

namespace {

TEST_F(SubjectProviderTest, RandomSubjectIsDeterministicAndMostlyBinary) {
    auto draw = [] {
        std::vector<Gender> genders;
        for (int i = 0; i < 300; ++i) genders.push_back(GameText::SubjectProvider().GetSubjectFromName("random"));
        return genders;
    };
    VXToolbox::RandomToolbox::ResetSeed(1234, 0);
    auto first = draw();
    VXToolbox::RandomToolbox::ResetSeed(1234, 0);
    EXPECT_EQ(draw(), first);
    int counts[3] = {0, 0, 0};
    for (auto g : first) ++counts[static_cast<int>(g)];
    EXPECT_GT(counts[0], 90);
    EXPECT_GT(counts[1], 90);
    EXPECT_GT(counts[2], 5);
    EXPECT_LT(counts[2], 70);
}

} // namespace
