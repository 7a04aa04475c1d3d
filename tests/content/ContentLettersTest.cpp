/*
 * Builds letters from the shipped pack and the English string files and checks that their text has
 * no unfilled marker left. The fixture loads the pack through its base class, then installs a
 * fresh English table in GameText, which is shared state and so is reset after each test. Two
 * tests produce letters, one by seeded random generation and one by sweeping voice, status and
 * level. The last test leaves the text aside and checks the gift chance.
 */
#include <gtest/gtest.h>

#include "core/toolbox/RandomToolbox.h"
#include "model/characters/generation/GenerationTestSupport.h"
#include "model/letters/LetterFriendsLeaderboard.h"
#include "model/letters/LetterMatchedCouple.h"
#include "model/letters/LetterOnlineAvatar.h"
#include "model/text/GameText.h"
#include "model/text/StringsLanguageLoader.h"
#include "platform/TextAssets.h"

using namespace QOVA::Model;

namespace ContentLettersTests {

// Letters written from the shipped tables and texts: every key found, every symbol filled.
class ContentLetters : public GenerationTest::ShippedPackTest {
protected:
    void SetUp() override {
        ShippedPackTest::SetUp();
        auto english = std::make_shared<GameTextStrings>(GameLanguage::English);
        // A file that yields no text is skipped without a failure here; a letter that needs one of
        // its strings is left to the '#' check.
        for (auto& file : StringsLanguageLoader::GetFileNamesForLanguage(GameLanguage::English))
            if (auto text = Platform::TextAssets::ReadNow(file))
                StringsLanguageLoader::AddStringsFromFile(*english, *text);
        GameText::SetStrings(english);
    }
    void TearDown() override {
        GameText::Reset();
        ShippedPackTest::TearDown();
    }

    // These checks are non-fatal, so one bad letter does not hide the next. A shipped sentence
    // that used '#' or '@' literally would fail too.
    static void ExpectFinished(const std::string& text, const std::string& what) {
        EXPECT_FALSE(text.empty()) << what;
        EXPECT_EQ(text.find('#'), std::string::npos) << what << " has a text key without a string:\n" << text;
        EXPECT_EQ(text.find('@'), std::string::npos) << what << " has a symbol left:\n" << text;
    }
};

TEST_F(ContentLetters, SampleLettersOfEveryKindReadAsFinishedText) {
    for (int seed = 1; seed <= 12; ++seed) {
        // Reseeding on each pass lets a failing seed be repeated by itself. The letters of one
        // pass follow a single reset, so adding or moving a generator call can change what the
        // later ones draw.
        VXToolbox::RandomToolbox::ResetSeed(seed);
        auto couple = LetterMatchedCouple::GenerateRandomLetter(nullptr, seed % 2 == 0);
        ExpectFinished(couple->Text, "couple letter " + std::to_string(seed));
        auto avatar = LetterOnlineAvatar::GenerateRandomLetter(nullptr);
        ExpectFinished(avatar->Text, "online-avatar letter " + std::to_string(seed));
        EXPECT_TRUE(avatar->AcceptReceived()) << seed;
        auto daily = LetterFriendsLeaderboard::GenerateRandomDailyLetter();
        ExpectFinished(daily->BuildLetterText(), "daily letter " + std::to_string(seed));
        auto weekly = LetterFriendsLeaderboard::GenerateRandomWeeklyLetter();
        ExpectFinished(weekly->BuildLetterText(), "weekly letter " + std::to_string(seed));
    }
}

TEST_F(ContentLetters, EveryVoiceStatusAndLevelHasItsSentences) {
    auto client = QOVA::Model::Character::Create(1);
    auto candidate = QOVA::Model::Character::Create(2);
    client->SetFirstName("Ann");
    candidate->SetFirstName("Bob");
    client->AddPersonalityData();
    candidate->AddPersonalityData();
    for (auto voice : Platform::EnumInfo<VoiceType>::Values())
        for (auto status : Platform::EnumInfo<CoupleRelationshipStatus>::Values())
            for (int level = 1; level <= 5; ++level) {
                client->SpeechVoice = voice;
                LetterMatchedCouple letter;
                letter.MatchedCouple = std::make_shared<MatchedCouple>();
                letter.MatchedCouple->Client = client;
                letter.MatchedCouple->Candidate = candidate;
                letter.MatchedCouple->RelationshipStatus = status;
                bool positive = status == CoupleRelationshipStatus::Positive;
                // For level 3 the client and candidate get 3 and 3 when Positive, 3 and -3 when
                // CandidateNegative, -3 and 3 when ClientNegative, and -3 and -3 otherwise.
                letter.MatchedCouple->ClientRelationshipLevel =
                    positive || status == CoupleRelationshipStatus::CandidateNegative ? level : -level;
                letter.MatchedCouple->CandidateRelationshipLevel =
                    positive || status == CoupleRelationshipStatus::ClientNegative ? level : -level;
                // Levels 1 to 5 give 1, 2, 3, 0 and 1 secrets and 0 to 4 lies, so counts of zero
                // are tried as well.
                letter.MatchedCouple->JuicySecretsRevealed = level % 4;
                letter.MatchedCouple->LiesTold = level - 1;
                letter.GiftID = positive ? 1 : -1;
                ExpectFinished(letter.BuildLetterText(nullptr),
                               Platform::EnumInfo<VoiceType>::NameOf(voice) + " " +
                                   Platform::EnumInfo<CoupleRelationshipStatus>::NameOf(status) + " " +
                                   std::to_string(level));
            }
}

TEST_F(ContentLetters, HappyCouplesHaveAWholeNumberGiftChanceAtEveryLevel) {
    GenerationTest::ModelLog log;
    LetterMatchedCouple letter;
    letter.MatchedCouple = std::make_shared<MatchedCouple>();
    for (int level = 1; level <= 5; ++level) {
        letter.MatchedCouple->ClientRelationshipLevel = level;
        int chance = letter.GiftProbabilityFromClient();
        EXPECT_GE(chance, 0) << level;
        EXPECT_LE(chance, 100) << level;
    }
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log.warnings.empty()) << log.warnings.front();
}

} // namespace ContentLettersTests
