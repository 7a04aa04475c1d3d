/*
 * Checks what opening a letter does to the player's state and what the letter view then shows.
 * Most tests add letters to the game, call Open() so the inbox builds its entries, and open one
 * through OpenLetter. Reputation, pearls, gifts and the read flag are checked right after opening,
 * while the typing, stamp and reward screens are played afterwards by clicks and frames. Several
 * tests open the same letter again to show that rewards are given once.
 */
#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "platform/TextMarkup.h"
#include "menus/couple_photo/UILetterPhoto.h"
#include "menus/letters/LetterPearlsPopup.h"
#include "menus/letters/LettersRules.h"
#include "menus/letters/UIGiftLetterScreen.h"
#include "model/progression/DailyChallenges.h"
#include "ui/UIButton.h"
#include "LettersFixture.h"

using namespace QOVA;
using LettersRules::StampGrade;
using LettersTest::LettersFixture;

namespace LetterViewTests {

class LetterViewTest : public LettersFixture {
protected:
    // A challenge that counts couple letters graded 3 or better.
    void AddLetterChallenge() {
        // The fourth-from-last amount, 20, is not reached here: one couple letter moves
        // EventProgress from 0 to 1, which is what the test reads.
        Model::DailyChallengeData challenge("#challenge016", "", 5, 0, 20, false, 3, 0);
        state->Player.DailyChallenges._challenges["#challenge016"] = challenge;
    }
    // Reads the entry that AddLetterChallenge stores under the same key, so that helper has to run
    // first.
    int LetterChallengeProgress() const {
        return state->Player.DailyChallenges.GetChallenge("#challenge016")->EventProgress;
    }
    // Opens the letter through its inbox entry, as a player would. The letter must have been added
    // before Open(), or no entry exists for it. A failed ASSERT leaves just this helper, not the
    // calling test, so the checks after the call still run and fail too.
    void OpenLetter(const std::shared_ptr<Model::LetterInformationBase>& l) {
        UILetterButton* entry = EntryOf(l);
        ASSERT_NE(entry, nullptr);
        inbox->ShowLetter(entry);
    }
};

// Plain rule functions, so no scene is needed. Levels -5 to 5 have a grade, with 0 and 1 sharing
// C; the first level beyond either end, 6 or -6, gives U.
TEST(LettersRulesTest, EachRelationshipLevelHasItsStamp) {
    const std::pair<int, StampGrade> cases[] = {
        {5, StampGrade::APlus}, {4, StampGrade::A},  {3, StampGrade::BPlus}, {2, StampGrade::B},
        {1, StampGrade::C},     {0, StampGrade::C},  {-1, StampGrade::DPlus}, {-2, StampGrade::D},
        {-3, StampGrade::EPlus}, {-4, StampGrade::E}, {-5, StampGrade::F},     {6, StampGrade::U},
        {-6, StampGrade::U}};
    for (auto [level, grade] : cases) EXPECT_EQ(LettersRules::StampForLevel(level), grade) << level;
    EXPECT_STREQ(LettersRules::StampCaption(StampGrade::BPlus), "B+");
    EXPECT_EQ(LettersRules::ReputationChangeText(5), "+5");
    EXPECT_EQ(LettersRules::ReputationChangeText(-3), "-3");
    // Zero takes the plus sign, so a letter that changes nothing reads "+0".
    EXPECT_EQ(LettersRules::ReputationChangeText(0), "+0");
}

// Follows one unread letter through its first reading and a second one. The first gives
// reputation, challenge progress and one message to the backend; the second must leave all three
// as they were.
TEST_F(LetterViewTest, AnUnreadCoupleLetterGradesRaisesReputationReportsAndSendsOnceAndRereadingChangesNothing) {
    auto l = Add(CoupleLetter("Mia", 3, HoursAgo(2)));
    AddLetterChallenge();
    // Starting in the middle of the 0 to 100 range leaves room for the reward, so the total can be
    // compared with 50 + reward without the limit cutting it.
    state->Player.SetReputationPoints(50);
    // Taken from the couple before opening, so the expected value does not come from the view
    // under test.
    const int reward = l->MatchedCouple->ReputationFromRelationshipLevel();
    ASSERT_GT(reward, 0);
    Open();
    OpenLetter(l);
    EXPECT_EQ(letter->Stamp(), StampGrade::BPlus);
    EXPECT_TRUE(letter->ShowsStamp());
    // CoupleLetter sets LetterStyleIndex to 3, and the view shows that decoration.
    EXPECT_EQ(letter->ShownDecoration(), 3);
    // Checked before a frame is run: the points are added on opening, not when the reward
    // animation reaches them.
    EXPECT_EQ(state->Player.ReputationPoints(), 50 + reward);
    EXPECT_EQ(letter->AddedReputation(), reward);
    EXPECT_EQ(LetterChallengeProgress(), 1);
    // The backend gets the change, not the new total. Comparing the whole vector also proves there
    // was exactly one call.
    EXPECT_EQ(online.sent, std::vector<int>{reward});
    EXPECT_TRUE(letter->IsRevealing()) << "an unread letter is revealed";
    ReadToTheEnd();
    ASSERT_TRUE(letter->IsDone());
    EXPECT_EQ(letter->ReputationAmount()->Text(), "+" + std::to_string(reward));
    EXPECT_EQ(letter->ReputationAmount()->GetColor(), (Platform::Color{0, 1, 0, 1}));
    inbox->HideLetter();

    OpenLetter(l);
    EXPECT_FALSE(letter->IsRevealing()) << "a read letter shows at once";
    EXPECT_TRUE(letter->IsDone());
    EXPECT_EQ(letter->Stamp(), StampGrade::BPlus) << "with its stamp all the same";
    EXPECT_EQ(state->Player.ReputationPoints(), 50 + reward);
    EXPECT_EQ(LetterChallengeProgress(), 1);
    EXPECT_EQ(online.sent.size(), 1u);
    // The amount from the first reading must not linger in the reused view, or it would be shown
    // as a new reward.
    EXPECT_EQ(letter->AddedReputation(), 0);
}

// Tests both ends of the range. From 98 the level 5 letter must stop at 100, and from 2 the level
// -5 letter must stop at 0, so each change has to be at least 2 points for the limit to matter.
TEST_F(LetterViewTest, ReputationStaysWithinItsRangeAndALosingLetterShowsItsMinusInRed) {
    auto best = Add(CoupleLetter("Mia", 5, HoursAgo(2)));
    auto worst = Add(CoupleLetter("Zed", -5, HoursAgo(3)));
    state->Player.SetReputationPoints(98);
    Open();
    OpenLetter(best);
    EXPECT_EQ(state->Player.ReputationPoints(), 100);
    inbox->HideLetter();
    state->Player.SetReputationPoints(2);
    OpenLetter(worst);
    EXPECT_EQ(letter->Stamp(), StampGrade::F);
    EXPECT_EQ(state->Player.ReputationPoints(), 0);
    ReadToTheEnd();
    // A negative number brings its own minus sign through to_string, so no prefix is added as in
    // the winning case.
    EXPECT_EQ(letter->ReputationAmount()->Text(), std::to_string(letter->AddedReputation()));
    EXPECT_EQ(letter->ReputationAmount()->Text().front(), '-');
    EXPECT_EQ(letter->ReputationAmount()->GetColor(), (Platform::Color{1, 0, 0, 1}));
}

TEST_F(LetterViewTest, AClickDuringTheTypewriterShowsTheWholeTextAndALetterWithoutRewardsEndsOnItsCloseButton) {
    auto l = Add(FriendLetter(HoursAgo(2)));
    Open();
    OpenLetter(l);
    // The fullscreen button appears once a click can skip the typing, so waiting for it avoids
    // clicking too early.
    ASSERT_TRUE(app.RunUntil([&] { return letter->FullscreenButton()->GetGameObject()->ActiveSelf(); }, 120));
    app.RunFrames(3);
    EXPECT_GE(letter->LetterText()->maxVisibleCharacters, 0) << "typing";
    EXPECT_FALSE(letter->CloseButton()->GetGameObject()->ActiveSelf());
    letter->FullscreenButton()->Button()->onClick.Invoke();
    // -1 means no limit on the visible characters, so the whole text shows; a value of 0 or more
    // means typing is still under way.
    EXPECT_EQ(letter->LetterText()->maxVisibleCharacters, -1);
    EXPECT_FALSE(letter->ShowsStamp()) << "only couples grade";
    EXPECT_TRUE(letter->IsDone()) << "nothing to hand out, so the letter can be closed";
    EXPECT_EQ(letter->ShownDecoration(), 0);
}

// BoardLetter makes one leaderboard entry per amount, so {20, 30} gives two rewards that must be
// added up to 50. The daily letter carries 40 as well, but its kind pays nothing.
TEST_F(LetterViewTest, AnEndOfWeekLetterPaysAllItsPearlsInOnePopupAndADailyOnePaysNothing) {
    auto weekly = Add(BoardLetter(true, {20, 30}));
    auto daily = Add(BoardLetter(false, {40}));
    Open();
    // Measured instead of assumed to be zero, so the test does not depend on how many pearls a new
    // player has.
    const int before = state->Player.Pearls();
    OpenLetter(weekly);
    EXPECT_EQ(letter->AddedPearls(), 50);
    EXPECT_EQ(state->Player.Pearls(), before + 50) << "the pearls are the player's with the read flag";
    EXPECT_EQ(letter->ShownDecoration(), 1);
    EXPECT_FALSE(letter->Photo()->GetGameObject()->ActiveSelf());
    ReadToTheEnd();
    EXPECT_TRUE(letter->IsDone());
    // One popup shows the sum of 50, not 20 and 30 one after the other.
    EXPECT_EQ(inbox->GetParts().uiLetter->GetParts().pearlsPopup->ShownAmount(), 50);
    EXPECT_EQ(state->Player.Pearls(), before + 50) << "the flight only shows them";
    inbox->HideLetter();
    OpenLetter(weekly);
    EXPECT_EQ(state->Player.Pearls(), before + 50);
    inbox->HideLetter();
    OpenLetter(daily);
    EXPECT_EQ(letter->AddedPearls(), 0);
    EXPECT_EQ(state->Player.Pearls(), before + 50);
}

// The gift is counted on opening, before its screen is seen. Clicks are made by hand here because
// ReadToTheEnd would close the gift screen by itself and hide the order being tested.
TEST_F(LetterViewTest, AGiftIsCountedOnceAndItsScreenOpensAfterTheReputation) {
    auto l = Add(CoupleLetter("Mia", 4, HoursAgo(2), 1));
    const std::string giftKey = "#giftRoses";
    Open();
    OpenLetter(l);
    EXPECT_EQ(state->Player.GetGiftCount(giftKey), 1);
    EXPECT_EQ(state->Player.Stats.GetIntStatValue(UILetter::GiftsStat), 1);
    UIGiftLetterScreen* gift = letter->GiftScreen();
    // Skip the typing, wait for the stamp, then one click starts the rewards.
    ASSERT_TRUE(app.RunUntil([&] { return letter->FullscreenButton()->GetGameObject()->ActiveSelf(); }, 120));
    letter->FullscreenButton()->Button()->onClick.Invoke();
    ASSERT_TRUE(app.RunUntil([&] { return !letter->IsRevealing(); }, 120));
    letter->FullscreenButton()->Button()->onClick.Invoke();
    // No click is made during this wait, so the screen can appear just by following the
    // reputation.
    ASSERT_TRUE(app.RunUntil([&] { return gift->GetGameObject()->ActiveSelf(); }, 600))
        << "the gift screen follows the reputation by itself";
    // Close() is ignored until CanClose() is true, so this early call must leave the screen open.
    gift->Close();
    EXPECT_TRUE(gift->GetGameObject()->ActiveSelf()) << "not before the gift is unwrapped";
    ASSERT_TRUE(app.RunUntil([&] { return gift->CanClose(); }, 400));
    gift->Close();
    EXPECT_FALSE(gift->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(letter->IsDone());
    EXPECT_EQ(state->Player.GetGiftCount(giftKey), 1);
    EXPECT_EQ(state->Player.Stats.GetIntStatValue(UILetter::GiftsStat), 1);
    inbox->HideLetter();
    OpenLetter(l);
    EXPECT_EQ(state->Player.GetGiftCount(giftKey), 1);
    EXPECT_EQ(state->Player.Stats.GetIntStatValue(UILetter::GiftsStat), 1);
}

// Number 999 has no row in the gifts table. The refusal is logged and no gift is stored, yet the
// letter must reach its end instead of waiting for a gift screen.
TEST_F(LetterViewTest, AGiftOutsideTheTableIsRefusedAndTheLetterStillCloses) {
    auto l = Add(CoupleLetter("Mia", 2, HoursAgo(2), 999));
    QOVATest::LogCapture log;
    Open();
    OpenLetter(l);
    EXPECT_TRUE(log.Contains("is not in the gifts table"));
    EXPECT_TRUE(state->Player.OwnedGifts.empty());
    ReadToTheEnd();
    EXPECT_TRUE(letter->IsDone());

    // A second capture, so the message from the screen cannot be confused with what opening the
    // letter logged.
    QOVATest::LogCapture screenLog;
    letter->GiftScreen()->Setup(-1, {});
    EXPECT_TRUE(screenLog.Contains("UIGiftLetterScreen Setup called with invalid gift number: -1"));
}

// The friend's name holds both a markup tag and a text symbol, the two things that the letter text
// would otherwise interpret.
TEST_F(LetterViewTest, FriendsNamesInALeaderboardLetterAreShownAsTheyWereTyped) {
    auto l = Add(BoardLetter(true, {}));
    l->LeaderboardInfoList.clear();
    l->LeaderboardInfoList.emplace_back("#onlineTableMatchesMade", 2, 2, 3, "Sam", "<i>Pat</i> @playerfirstname");
    // Without a stored text, the name has to come from the leaderboard entry.
    l->Text.clear();
    Open();
    OpenLetter(l);
    const std::string& text = letter->LetterText()->Text();
    ASSERT_NE(text.find("Pat"), std::string::npos) << text;
    // Drawn as typed: neither read as markup nor expanded as a symbol.
    EXPECT_NE(text.find(Platform::TextMarkup::Literal("<i>Pat</i> @playerfirstname")), std::string::npos) << text;
    // Turning rich text off would also show the name as typed, but would break the letter's own
    // tags, so the name itself must be made literal.
    EXPECT_TRUE(letter->LetterText()->richText) << "the letter's own markup still works";
}

TEST_F(LetterViewTest, ALetterMissingFromTheGameIsShownWithAWarning) {
    auto stray = CoupleLetter("Mia", 2, HoursAgo(2));
    QOVATest::LogCapture log;
    // The letter is never added to the game, so it has no inbox entry and goes straight to the
    // view. Setup warns but still sets the read flag.
    letter->Setup(stray);
    EXPECT_TRUE(log.Contains("Letter not found in GameState.Letters when setting read status."));
    EXPECT_TRUE(stray->Read);
}

} // namespace LetterViewTests
