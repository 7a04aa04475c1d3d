/*
 * Runs the challenge descriptions against the real shipped tables and English strings instead of a
 * small made-up set. The spreadsheet pack and the language files are loaded into the shared
 * singletons first, since the descriptions are looked up there. A record naming every table key is
 * then applied to the model, and each resulting challenge is turned into text and searched for
 * leftover markers.
 */
#include <gtest/gtest.h>

#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "model/progression/DailyChallenges.h"
#include "model/progression/Stats.h"
#include "model/text/GameText.h"
#include "model/text/GameTextStrings.h"
#include "model/text/StringsLanguageLoader.h"
#include "online/DailyChallengesManager.h"
#include "platform/TextAssets.h"
#include "support/ShippedPack.h"

using namespace QOVA;
using namespace QOVA::Model;

// Every challenge of the shipped pack reads as a finished English sentence.
TEST(ChallengeDescriptionsContent, EveryShippedChallengeHasItsNumbersAndNamesFilledIn) {
    ASSERT_TRUE(QOVATest::LoadShippedPack(SpreadsheetDatabase::Instance()));
    auto english = std::make_shared<GameTextStrings>(GameLanguage::English);
    for (const auto& file : StringsLanguageLoader::GetFileNamesForLanguage(GameLanguage::English))
        if (auto text = Platform::TextAssets::ReadNow(file)) StringsLanguageLoader::AddStringsFromFile(*english, *text);
    GameText::SetStrings(english);

    // Row 0 is the header, so a usable table is longer than 1 and the loop starts at row 1.
    auto table = SpreadsheetDatabase::Instance().GetTable("daily_challenges");
    ASSERT_GT(table->Length(), 1);
    DailyChallengesServerData record;
    for (int row = 1; row < table->Length(); ++row)
        record.Challenges.insert_or_assign(table->Item(row)[0], std::nullopt);
    Stats stats;
    DailyChallenges challenges;
    challenges.ApplyServerData(record, stats);
    // Equal counts prove that no row was refused and no key occurs twice, so the loop below skips
    // nothing.
    ASSERT_EQ(static_cast<int>(challenges.GetChallenges().size()), table->Length() - 1);
    for (const auto& [key, challenge] : challenges.GetChallenges()) {
        const std::string text = DailyChallengesManager::GetLocalizedDescription(challenge);
        EXPECT_FALSE(text.empty()) << key;
        EXPECT_EQ(text.find('@'), std::string::npos) << key << ": " << text;
        EXPECT_EQ(text.find('#'), std::string::npos) << key << ": " << text;
    }
    // The strings are global, so an empty set replaces the shipped ones for the tests that follow.
    GameText::SetStrings(std::make_shared<GameTextStrings>());
}
