/*
 * Tests the letter that reports a player's places on friends' leaderboards, by building it from
 * hand-made standings and comparing the text. The fixture registers three row tables and gives
 * each row its own short text, so an expected string such as W3 W6 says which rows were picked.
 * Tests about symbols replace those strings with sentences. A standing is given as board name,
 * current place, last place, number of players, and the names above and below. The last tests save
 * and load a letter through its base type and check randomly generated samples.
 */
#include <algorithm>
#include <tuple>

#include <gtest/gtest.h>

#include "LetterTestSupport.h"
#include "model/letters/LetterFriendsLeaderboard.h"
#include "model/letters/LetterSavedTypes.h"
#include "platform/serialization/DataTreeSerializer.h"

using namespace LetterTest;
using QOVA::Model::GameLanguage;
using Info = QOVA::Model::LetterFriendsLeaderboard::LeaderboardInfo;
using Reward = QOVA::Model::LetterFriendsLeaderboard::LeaderboardReward;

namespace LetterFriendsLeaderboardTests {

// Rows read "W5", "S12", "C3" (weekly, daily same, daily changed) so the letter shows which rows it used.
class LeaderboardLetter : public LetterTestBase {
protected:
    void SetUp() override {
        LetterTestBase::SetUp();
        // The daily table for unchanged places has 18 rows and the other two have 20, which is why
        // its closing rows are 15 to 18 where theirs are 17 to 20.
        db.Add(KeyTable("letter_friends_weekly", "w", 20));
        db.Add(KeyTable("letter_friends_daily_same", "s", 18));
        db.Add(KeyTable("letter_friends_daily_changed", "c", 20));
        auto strings = Table(GameLanguage::English, {});
        const std::tuple<const char*, const char*, int> tables[] = {{"w", "W", 20}, {"s", "S", 18}, {"c", "C", 20}};
        for (auto [prefix, letter, rows] : tables)
            for (int r = 1; r <= rows; ++r) strings->AddString(RowKey(prefix, r), letter + std::to_string(r));
        GameText::SetStrings(strings);
    }

    static std::string Weekly(std::vector<Info> boards) {
        QOVA::Model::LetterFriendsLeaderboard letter({}, true, 0);
        letter.LeaderboardInfoList = std::move(boards);
        return letter.BuildLetterText();
    }
    // The false flag selects the daily letter, and 3 is the day number that a @day symbol would
    // print.
    static std::string Daily(std::vector<Info> boards) {
        QOVA::Model::LetterFriendsLeaderboard letter({}, false, 3);
        letter.LeaderboardInfoList = std::move(boards);
        return letter.BuildLetterText();
    }
    // The weekly closing rows are separated by blank lines, whereas the daily ones follow each
    // other line by line.
    static const char* WeeklyEnd() { return "\nW17\n\nW18\n\nW19\n\nW20\n"; }
};

// The better placed board is written first, whatever its position in the list. Its sentences are
// W3 W6 for the top, W4 W7 in between and W5 W8 for last. The second board uses later rows: W10
// W14 in between, W11 W15 for last, and W12 W16 for last when the first board was last too.
TEST_F(LeaderboardLetter, WeeklySentencesFollowThePlaceOnEachBoard) {
    struct Case {
        const char* name;
        std::vector<Info> boards;
        const char* body;
    };
    // In the three-board case the places are 2, 3 and 1: the board at 1 gives W3 W6, the one at 2
    // gives W10 W14, and the one at 3 is left out. Place 1 of 1 is both top and last, and top
    // wins.
    const Case cases[] = {
        {"last on both", {Info("#a", 6, 2, 6, "up", ""), Info("#b", 4, 4, 4, "up", "")}, "W5 W8\nW12 W16"},
        {"last on one", {Info("#a", 6, 2, 6, "up", ""), Info("#b", 2, 4, 4, "up", "down")}, "W4 W7\nW11 W15"},
        {"place 1 of 1 is top", {Info("#a", 1, 1, 1, "", "")}, "W3 W6"},
        {"top and last", {Info("#a", 3, 3, 3, "up", ""), Info("#b", 1, 2, 5, "", "down")}, "W3 W6\nW11 W15"},
        {"only two of three",
         {Info("#a", 2, 2, 5, "u", "d"), Info("#b", 3, 3, 5, "u", "d"), Info("#c", 1, 1, 5, "", "d")},
         "W3 W6\nW10 W14"},
    };
    for (auto& c : cases) EXPECT_EQ(Weekly(c.boards), std::string("W1\n\nW2\n\n") + c.body + WeeklyEnd()) << c.name;
}

// A board has changed when its current and last place differ. A move from 4 to 2 goes ahead of an
// unchanged board; the opening and closing rows then come from the changed table, while the
// unchanged board keeps its own rows, S11 S14. From 2 to 5 is a move of 3 and is written before a
// move from 2 to 1. Without changes the list order is kept, so place 2 stays ahead of place 1.
TEST_F(LeaderboardLetter, DailyLettersTakeTheTableOfEachBoardsChange) {
    // Nothing changed: the same table throughout, closing rows 15 to 18.
    EXPECT_EQ(Daily({Info("#a", 2, 2, 6, "u", "d"), Info("#b", 1, 1, 6, "", "d")}),
              "S1\n\nS2\n\nS3 S6\nS10 S13\n\nS15\nS16\nS17\nS18\n");
    // Only the second changed: it goes first with the changed table's first rows.
    EXPECT_EQ(Daily({Info("#a", 6, 6, 6, "u", ""), Info("#b", 2, 4, 6, "u", "d")}),
              "C1\n\nC2\n\nC3 C7\nS11 S14\n\nC17\nC18\nC19\nC20\n");
    // Moved down and to the top; the larger change first.
    EXPECT_EQ(Daily({Info("#a", 1, 2, 6, "", "d"), Info("#b", 5, 2, 6, "u", "d")}),
              "C1\n\nC2\n\nC5 C7\nC11 C15\n\nC17\nC18\nC19\nC20\n");
    // One board of one player: top, and no second board is written.
    EXPECT_EQ(Daily({Info("#a", 1, 1, 1, "", "")}), "S1\n\nS2\n\nS4 S7\n\nS15\nS16\nS17\nS18\n");
    // Last after a change.
    EXPECT_EQ(Daily({Info("#a", 6, 3, 6, "u", "")}), "C1\n\nC2\n\nC6 C9\n\nC17\nC18\nC19\nC20\n");
}

TEST_F(LeaderboardLetter, SymbolsAreFilledFromTheBoardAndNamesStayAsTyped) {
    SetEnglish({{"#w01", "Hi @playerfirstname"},
                {"#w02", "Week"},
                {"#w03", "@lbname: @lbposition from @lblastposition, @lbplaces moved, @pearls pearls"},
                {"#w06", "above '@lbplayerabove' below '@lbplayerbelow'"},
                {"#board", "Matches"}});
    // The player below is named like a symbol and has to come out as typed, not as the board's
    // title Matches. The empty name above leaves its symbol standing in the text.
    Info info("#board", 1, 4, 8, "", "@lbname");
    info.AddReward(Reward(QOVA::Model::LeaderboardRewardType::Pearls, 9));
    info.AddReward(Reward(QOVA::Model::LeaderboardRewardType::Pearls, 2));
    // Of the rewards 9 and 2 the text shows 9, not their sum. Places moved reads 0 in this weekly
    // letter despite 1st from 4th, while the daily letter below turns 5 to 2 into 3.
    std::string text = Weekly({info});
    // Row 17 has no string here, so its key appears as the text and marks where the boards' part
    // ends.
    EXPECT_EQ(text.substr(0, text.find("\n#w17")),
              "Hi Player\n\nWeek\n\nMatches: 1st from 4th, 0 moved, 9 pearls above '@lbplayerabove' below '@lbname'");

    QOVA::Model::LetterFriendsLeaderboard daily({}, false, 5);
    // Both daily tables get the day sentence, so that check does not depend on which table the
    // letter picks.
    SetEnglish({{"#s02", "Day @day"}, {"#c02", "Day @day"}, {"#c03", "@lbplaces up to @lbposition"}});
    daily.LeaderboardInfoList = {Info("#board", 2, 5, 8, "a", "b")};
    std::string dailyText = daily.BuildLetterText();
    EXPECT_NE(dailyText.find("Day 5"), std::string::npos);
    EXPECT_NE(dailyText.find("3 up to 2nd"), std::string::npos);
}

// Each language's sentences put their own word for the place around the number.
TEST_F(LeaderboardLetter, APlaceReadsAsEachLanguageWritesIt) {
    using QOVA::Model::LetterFriendsLeaderboard;
    // English 12 ends in 2 but takes th, while 23 takes rd. German and Spanish get the bare
    // number, so any word around it has to come from the sentence.
    const struct {
        GameLanguage language;
        int rank;
        const char* text;
    } places[] = {{GameLanguage::English, 1, "1st"}, {GameLanguage::English, 12, "12th"}, {GameLanguage::English, 23, "23rd"},
                  {GameLanguage::French, 1, "1er"},  {GameLanguage::French, 2, "2e"},     {GameLanguage::Italian, 3, "3°"},
                  {GameLanguage::German, 4, "4"},    {GameLanguage::Spanish, 5, "5"}};
    for (const auto& place : places)
        EXPECT_EQ(LetterFriendsLeaderboard::PlaceText(place.rank, place.language), place.text) << place.rank;

    SetTranslation(GameLanguage::German, {{"#c03", "von Platz @lblastposition auf Platz @lbposition"}});
    QOVA::Model::LetterFriendsLeaderboard daily({}, false, 5);
    daily.LeaderboardInfoList = {Info("#board", 2, 5, 8, "a", "b")};
    EXPECT_NE(daily.BuildLetterText().find("von Platz 5 auf Platz 2"), std::string::npos);
}

TEST_F(LeaderboardLetter, InATranslationNamesAreNotExpandedWhileTheLetterIs) {
    SetTranslation(
        GameLanguage::Italian,
        {{"#w01", "Ciao @playerfirstname @boom"}, {"#w03", "Primo davanti a @lbplayerbelow"}, {"#w06", "@boom"}});
    // In a row's own text @boom is a symbol and becomes BOOM; as a player's name the same
    // characters stay as typed. The board's two sentences therefore show both forms side by side.
    GameText::AddLocalisedStringForSymbol("@boom", "BOOM");
    std::string text = Weekly({Info("#a", 1, 1, 3, "", "@boom")});
    EXPECT_EQ(text.substr(0, text.find("\n\n")), "Ciao Player BOOM");
    EXPECT_NE(text.find("Primo davanti a @boom BOOM"), std::string::npos);
    // The subject provider is shared by all texts, so building a letter must leave the default one
    // in place.
    EXPECT_EQ(&GameText::SubjectProvider(), QOVA::Model::GameTextSubjectProvider::GetDefault().get());
}

TEST_F(LeaderboardLetter, StandingsAreSavedWithTheLetterKind) {
    // The letter is held by a base pointer, so its kind has to be registered for the $type entry
    // to lead back to the right class on loading.
    QOVA::Model::LetterSavedTypes::Register();
    auto letter = std::make_shared<QOVA::Model::LetterFriendsLeaderboard>(Platform::DateTime(), true, 0);
    Info info("#a", 2, 3, 9, "up", "down");
    info.AddReward(Reward(QOVA::Model::LeaderboardRewardType::Pearls, 8));
    letter->LeaderboardInfoList = {info, Info("#b", 1, 1, 9, "", "x")};
    std::vector<std::shared_ptr<QOVA::Model::LetterInformationBase>> mailbox{letter};
    auto tree = Platform::DataTreeSerializer::ToTree(mailbox);
    EXPECT_EQ(tree[0]["$type"], "QOVA.Model.LetterFriendsLeaderboard");
    std::vector<std::shared_ptr<QOVA::Model::LetterInformationBase>> loaded;
    ASSERT_TRUE(Platform::DataTreeSerializer::Deserialize(tree, loaded));
    auto back = std::dynamic_pointer_cast<QOVA::Model::LetterFriendsLeaderboard>(loaded.at(0));
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->IsEndOfWeek);
    ASSERT_EQ(back->LeaderboardInfoList.size(), 2u);
    EXPECT_EQ(back->LeaderboardInfoList[0].PlayerBelow, "down");
    ASSERT_TRUE(back->LeaderboardInfoList[0].RewardList);
    EXPECT_EQ(back->LeaderboardInfoList[0].RewardList->at(0).Value, 8);
    // A board without rewards comes back with no list at all, not with an empty one.
    EXPECT_FALSE(back->LeaderboardInfoList[1].RewardList);
}

TEST_F(LeaderboardLetter, SampleLettersHoldTwoBoardsWithinTheirSizes) {
    // The samples are drawn at random, so the test checks limits and relations instead of exact
    // standings.
    auto daily = QOVA::Model::LetterFriendsLeaderboard::GenerateRandomDailyLetter();
    auto weekly = QOVA::Model::LetterFriendsLeaderboard::GenerateRandomWeeklyLetter();
    ASSERT_EQ(daily->LeaderboardInfoList.size(), 2u);
    EXPECT_GE(daily->DayOfWeek, 1);
    EXPECT_LE(daily->DayOfWeek, 7);
    for (auto& info : daily->LeaderboardInfoList) {
        EXPECT_LE(info.CurrentRank, 6);
        EXPECT_FALSE(info.RewardList);
    }
    for (auto& info : weekly->LeaderboardInfoList) {
        ASSERT_TRUE(info.RewardList);
        // The reward shrinks as the place number grows but stops at 2: place 3 gives 7, while
        // place 9 gives 2, not 1.
        EXPECT_EQ(info.RewardList->at(0).Value, std::max(10 - info.CurrentRank, 2));
    }
}

} // namespace LetterFriendsLeaderboardTests
