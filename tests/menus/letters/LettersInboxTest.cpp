/*
 * Tests the mailbox list: which letters appear and in what order, how entries are labelled, and
 * how tabs, focus, scrolling, saving and deleting behave. Letters go into the game state first,
 * and Open() or a repeated inbox->Setup() turns them into entries. After that the tests act
 * through the inbox, its entries or the delete question and compare the list with the state behind
 * it. Focus is checked through a marker component that should sit on one sensible button, a letter
 * or a tab.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "model/state/SaveData.h"

#include "input/UISelectableCandidate.h"
#include "menus/letters/LettersRules.h"
#include "menus/letters/UIDeleteLetterScreen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIButton.h"
#include "LettersFixture.h"

using namespace QOVA;
using LettersTest::LettersFixture;

namespace LettersInboxTests {

class LettersInboxTest : public LettersFixture {};

// A missing button counts as unmarked. A marker whose destruction has been requested can still be
// found on its object for a while, so it is treated as gone; otherwise the old button would seem
// to keep the focus after a move.
bool HasMarker(UIButton* button) {
    auto* marker = button ? button->GetGameObject()->GetComponent<UISelectableCandidate>() : nullptr;
    return marker && !marker->IsDestroyRequested();
}

// The limit of 30 is applied before letters from the future are left out. Of 37 letters the newest
// 30 are the 2 future ones and Client0 to Client27, so 28 are listed and Client28 to Client34 fall
// off the end.
TEST_F(LettersInboxTest, TheNewestThirtyCountLettersNotYetArrivedSoTheyOnlyLeaveGaps) {
    // Each client's letter is an hour older than the one before, so a higher number means further
    // down the list.
    for (int i = 0; i < 35; ++i) Add(CoupleLetter("Client" + std::to_string(i), 2, HoursAgo(2 + i)));
    auto late1 = Add(CoupleLetter("Future1", 2, Now().AddHours(3)));
    auto late2 = Add(CoupleLetter("Future2", 2, Now().AddHours(5)));
    Open();
    const auto entries = inbox->Entries();
    ASSERT_EQ(entries.size(), 28u);
    EXPECT_EQ(entries.front()->CharacterName()->Text(), "Client0 Test") << "newest first";
    EXPECT_EQ(entries.back()->CharacterName()->Text(), "Client27 Test");
    EXPECT_EQ(EntryOf(late1), nullptr);
    EXPECT_EQ(EntryOf(late2), nullptr);
    EXPECT_TRUE(HasMarker(entries.front()->LetterButton())) << "the pad's focus starts on the first letter";
    EXPECT_FALSE(inbox->NoLettersTextShown());

    // Letters with the same time keep the order they have in the game.
    state->Letters.clear();
    // One stored value for both letters; two calls to HoursAgo would read the clock twice and
    // could give different times.
    const auto at = HoursAgo(4);
    auto first = Add(CoupleLetter("First", 1, at));
    auto second = Add(CoupleLetter("Second", 1, at));
    // Builds the list again from the changed state without closing the mailbox.
    inbox->Setup();
    ASSERT_EQ(inbox->Entries().size(), 2u);
    EXPECT_EQ(inbox->Entries()[0]->LetterData(), first);
    EXPECT_EQ(inbox->Entries()[1]->LetterData(), second);
}

// Twelve letters are more than the view can hold, so the last one starts out of sight.
TEST_F(LettersInboxTest, TheListScrollsToTheLetterThatTakesTheFocus) {
    for (int i = 0; i < 12; ++i) Add(CoupleLetter("Client" + std::to_string(i), 2, HoursAgo(2 + i)));
    Open();
    auto* content = Engine::UI::RectTransform::Of(inbox->GetParts().letterButtonContainer);
    // The viewport is the parent of the container, and it stays in place while the container
    // moves.
    auto* viewport = Engine::UI::RectTransform::Of(content->GetGameObject()->GetTransform().Parent()->GetGameObject());
    EXPECT_EQ(content->AnchoredPosition().y, 0);
    // True when the entry's top and bottom both lie within the viewport, with one unit of
    // tolerance for rounding.
    auto visible = [&](UILetterButton* entry) {
        const auto entryRect = Engine::UI::RectTransform::Of(entry->GetGameObject())->ScreenRect();
        const auto view = viewport->ScreenRect();
        return entryRect.y >= view.y - 1 && entryRect.y + entryRect.height <= view.y + view.height + 1;
    };
    UILetterButton* last = inbox->Entries().back();
    EXPECT_FALSE(visible(last));
    // Selects the button without clicking it, as moving the focus with a pad would, so the letter
    // is not opened.
    Engine::UI::EventSystem::Current()->SetSelectedGameObject(last->LetterButton()->GetGameObject());
    app.RunFrames(2);
    // A positive y means the content has moved up and later entries have come into view.
    EXPECT_GT(content->AnchoredPosition().y, 0);
    EXPECT_TRUE(visible(last));
    UILetterButton* first = inbox->Entries().front();
    Engine::UI::EventSystem::Current()->SetSelectedGameObject(first->LetterButton()->GetGameObject());
    app.RunFrames(2);
    EXPECT_TRUE(visible(first));
}

// The game does have a letter, but it arrives in an hour. The empty message must therefore depend
// on what is listed and not on the number of stored letters.
TEST_F(LettersInboxTest, AnInboxWithNothingArrivedShowsTheMessageAndGivesTheTabTheFocus) {
    Add(CoupleLetter("Soon", 2, Now().AddHours(1)));
    Open();
    EXPECT_TRUE(inbox->Entries().empty());
    EXPECT_TRUE(inbox->NoLettersTextShown());
    // With no letter to focus, the marker falls back to the tab for all letters, so the pad still
    // has a place to start.
    EXPECT_TRUE(HasMarker(inbox->GetParts().showAllLettersButton));
    EXPECT_EQ(inbox->CurrentTab(), inbox->GetParts().showAllLettersButton);
}

// Part days are dropped: 23 hours is 0 days, 47 hours is 1 and reads "Yesterday", 49 hours is 2.
// The number is still written out at 200 days, and from 201 it becomes "Long ago".
TEST_F(LettersInboxTest, TheAgeReadsInWholeDaysWithYesterdayAndLongAgo) {
    struct Case {
        double hoursAgo;
        const char* text;
    } cases[] = {{23, "0 days ago"}, {24.5, "Yesterday"}, {47, "Yesterday"}, {49, "2 days ago"},
                 {200 * 24 + 1, "200 days ago"}, {201 * 24 + 1, "Long ago"}};
    for (const auto& c : cases) {
        const auto sent = HoursAgo(c.hoursAgo);
        // The clock has moved on slightly since `sent` was computed, so the cases stay at least
        // half an hour away from a day boundary.
        EXPECT_EQ(LettersRules::DaysAgoText(LettersRules::DaysAgo(sent, Now())), c.text) << c.hoursAgo;
    }
    // The same rule seen through a real entry: 30 hours is one whole day.
    auto old = Add(CoupleLetter("Old", 2, HoursAgo(30)));
    Open();
    ASSERT_NE(EntryOf(old), nullptr);
    EXPECT_EQ(EntryOf(old)->DaysAgoText()->Text(), "Yesterday");
}

// A client's name is player-visible data that may contain tags or symbols. Friend and leaderboard
// letters have no client, so the hostess signs them.
TEST_F(LettersInboxTest, FriendAndLeaderboardLettersAreSignedByTheHostessAndNamesStayPlainText) {
    auto couple = Add(CoupleLetter("<b>Mia</b> @playerfirstname", 2, HoursAgo(3)));
    auto friendLetter = Add(FriendLetter(HoursAgo(4)));
    auto board = Add(BoardLetter(false, {}));
    Open();
    EXPECT_EQ(EntryOf(friendLetter)->CharacterName()->Text(), "Belvy Tressil");
    EXPECT_EQ(EntryOf(board)->CharacterName()->Text(), "Belvy Tressil");
    Engine::UI::Label* name = EntryOf(couple)->CharacterName();
    EXPECT_EQ(name->Text(), "<b>Mia</b> @playerfirstname Test") << "the name is never expanded";
    // The name label has no markup of its own, so it can switch rich text off entirely, unlike the
    // body of a letter.
    EXPECT_FALSE(name->richText) << "nor read as markup";
}

TEST_F(LettersInboxTest, UnknownLetterKindsAreListedWithAWarning) {
    // An instance of the base class matches none of the known letter kinds.
    auto odd = std::make_shared<Model::LetterInformationBase>();
    odd->LetterSendDateTime = HoursAgo(1);
    Add(odd);
    // Created before Open(), because the warning is logged while the entries are being built.
    QOVATest::LogCapture log;
    Open();
    EXPECT_TRUE(log.Contains("UILetterButton.Setup: Unknown letter data type: QOVA.Model.LetterInformationBase"));
    // The unknown letter keeps its entry instead of being dropped from the list.
    EXPECT_EQ(inbox->Entries().size(), 1u);
}

// Tabs hide entries by deactivating them and do not remove them, which is why EntryOf still finds
// them under another tab. The first part has no couple letter, so the couples tab is empty
// although two letters are listed.
TEST_F(LettersInboxTest, TheTabsFilterByKindAndTheMessageShowsWhenATabIsEmpty) {
    auto friendLetter = Add(FriendLetter(HoursAgo(3)));
    auto board = Add(BoardLetter(false, {}));
    Open();
    inbox->FilterCouple();
    EXPECT_EQ(inbox->CurrentTab(), inbox->GetParts().showCouplesLettersButton);
    EXPECT_FALSE(EntryOf(friendLetter)->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(EntryOf(board)->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(inbox->NoLettersTextShown());
    inbox->FilterOnline();
    EXPECT_TRUE(EntryOf(friendLetter)->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(EntryOf(board)->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(inbox->NoLettersTextShown());
    auto couple = Add(CoupleLetter("Mia", 2, HoursAgo(1)));
    // Called while the online tab is active, to show that Setup goes back to all letters and does
    // not keep the old filter.
    inbox->Setup();
    EXPECT_EQ(inbox->CurrentTab(), inbox->GetParts().showAllLettersButton) << "each opening starts on all letters";
    inbox->FilterOnline();
    EXPECT_FALSE(EntryOf(couple)->GetGameObject()->ActiveSelf());
    inbox->FilterNone();
    for (auto* entry : inbox->Entries()) EXPECT_TRUE(entry->GetGameObject()->ActiveSelf());
}

// Follows a single entry from unread to read. Reading swaps the envelope, takes away the gift
// marker and offers the delete button, all on the existing entry without another Setup.
TEST_F(LettersInboxTest, OnlyAReadLetterCanBeDeletedAndOpeningMarksItRead) {
    auto gifted = Add(CoupleLetter("Mia", 2, HoursAgo(3), 1));
    Open();
    UILetterButton* entry = EntryOf(gifted);
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->ShowsReadEnvelope());
    EXPECT_TRUE(entry->ShowsGiftMarker());
    EXPECT_FALSE(entry->ShowsDeleteButton());

    inbox->ShowLetter(entry);
    EXPECT_TRUE(gifted->Read);
    EXPECT_TRUE(entry->ShowsReadEnvelope());
    EXPECT_FALSE(entry->ShowsGiftMarker());
    EXPECT_TRUE(entry->ShowsDeleteButton());
    EXPECT_FALSE(inbox->GetParts().mailbox->ActiveSelf()) << "the list is out of the way while the letter is open";
    inbox->HideLetter();
    EXPECT_TRUE(inbox->GetParts().mailbox->ActiveSelf());
    EXPECT_TRUE(inbox->GetParts().closeButton->GetGameObject()->ActiveSelf());
}

// Saving along with the first reading keeps the read flag and the reward together: if the game
// ended before the mailbox was closed, the letter could not pay a second time after loading.
TEST_F(LettersInboxTest, OpeningAnUnreadLetterSavesItsReadFlagAndRewardsAtOnceAndAReadOneDoesNotSave) {
    auto fresh = Add(CoupleLetter("Mia", 3, HoursAgo(3)));
    state->Player.SetReputationPoints(40);
    Open();
    // Clears whatever Open() or earlier steps may have written, so the file checked below must
    // come from ShowLetter.
    ForgetSave();
    inbox->ShowLetter(EntryOf(fresh));
    ASSERT_TRUE(Saved()) << "the first reading is stored at once";
    std::shared_ptr<Model::SaveData> data;
    // Loads the file into a separate state, so these checks see what was stored and not what is in
    // memory.
    ASSERT_TRUE(Model::SaveHelper::LoadGame("Temp", data));
    ASSERT_TRUE(data && data->gameState);
    const auto& saved = *data->gameState;
    ASSERT_EQ(saved.Letters.size(), 1u);
    EXPECT_TRUE(saved.Letters[0]->Read);
    // Equal to the live value and above the starting 40, so the reward was added before the save
    // was written, not after it.
    EXPECT_EQ(saved.Player.ReputationPoints(), state->Player.ReputationPoints());
    EXPECT_GT(saved.Player.ReputationPoints(), 40);

    inbox->HideLetter();
    ForgetSave();
    inbox->ShowLetter(EntryOf(fresh));
    // A few frames, so that a save made slightly later would be noticed too.
    app.RunFrames(5);
    EXPECT_FALSE(Saved()) << "reading it again stores nothing";
    inbox->HideLetter();
    // Closing saves even though nothing new was read, reports OnClosed once and deactivates the
    // mailbox.
    inbox->OnCloseClicked();
    EXPECT_TRUE(Saved()) << "closing the mailbox saves";
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(inbox->GetGameObject()->ActiveSelf());
}

// Goes through cancelling, confirming, a repeated answer and deleting the last letter, comparing
// the game's letters with the listed entries after each answer.
TEST_F(LettersInboxTest, DeletingAfterConfirmationRemovesTheLetterAndMovesTheFocusMarker) {
    auto a = Add(CoupleLetter("Ann", 2, HoursAgo(1)));
    auto b = Add(CoupleLetter("Ben", 2, HoursAgo(2)));
    // Set directly, because an unread letter offers no delete button and opening both would add
    // rewards and saves.
    a->Read = b->Read = true;
    Open();
    UIDeleteLetterScreen* question = inbox->GetParts().deleteLetterScreen;
    ASSERT_TRUE(HasMarker(EntryOf(a)->LetterButton()));

    // Cancelling leaves everything as it was.
    EntryOf(a)->DeleteButton()->Button()->onClick.Invoke();
    // The question takes the place of the tabs and previews the letter concerned, without a delete
    // button of its own.
    EXPECT_TRUE(question->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(inbox->GetParts().tabs->ActiveSelf());
    EXPECT_EQ(question->Preview()->CharacterName()->Text(), "Ann Test");
    EXPECT_FALSE(question->Preview()->ShowsDeleteButton());
    question->CancelButton()->Button()->onClick.Invoke();
    EXPECT_FALSE(question->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(inbox->GetParts().tabs->ActiveSelf());
    EXPECT_EQ(state->Letters.size(), 2u);
    EXPECT_EQ(inbox->Entries().size(), 2u);

    EntryOf(a)->DeleteButton()->Button()->onClick.Invoke();
    question->ConfirmButton()->Button()->onClick.Invoke();
    ASSERT_EQ(state->Letters.size(), 1u);
    EXPECT_EQ(state->Letters[0], b);
    ASSERT_EQ(inbox->Entries().size(), 1u);
    EXPECT_TRUE(HasMarker(EntryOf(b)->LetterButton())) << "the marker moves to the first remaining letter";
    // A second answer to the finished question deletes nothing more.
    question->OnDeleteConfirmed.Invoke();
    EXPECT_EQ(state->Letters.size(), 1u);

    EntryOf(b)->DeleteButton()->Button()->onClick.Invoke();
    question->ConfirmButton()->Button()->onClick.Invoke();
    EXPECT_TRUE(state->Letters.empty());
    EXPECT_TRUE(inbox->Entries().empty());
    EXPECT_TRUE(inbox->NoLettersTextShown());
    // With the last letter gone, the focus ends on the same tab as in an inbox that was empty from
    // the start.
    EXPECT_TRUE(HasMarker(inbox->GetParts().showAllLettersButton));
}

} // namespace LettersInboxTests
