/*
 * Drives the black book page by page through its public calls and reads back which buttons, tabs
 * and markers are active. The fixture empties the lobby's candidate list, each test adds the
 * candidates and progression it needs, and Build then creates the scene and sets the book up from
 * that state. State changed after Build shows up through a page turn, a tab click or
 * UpdateCandidatesList. The online friends are static to UIBlackBook and outlive a single book, so
 * the tests that use them forget them before building and again at the end.
 */
#include <gtest/gtest.h>

#include "agency/AgencySceneFixture.h"
#include "agency/bio/BioCardBuilder.h"
#include "agency/bio/UIBlackBook.h"
#include "engine/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "input/UISelectableCandidate.h"
#include "minigames/frame/MiniGameStandAlone.h"
#include "model/characters/CharacterCandidateState.h"
#include "model/dates/ClientDatingHistory.h"
#include "model/dates/ClientDatingHistoryWithCandidate.h"
#include "online/TestOnlineManager.h"
#include "ui/UIButton.h"

namespace AgencyTest {
namespace BlackBookTests {

using QOVA::UIBlackBook;
using QOVA::Model::AttractedTo;

class BlackBookTest : public AgencySceneFixture {
protected:
    int ScreenWidth() const override { return 960; }
    // The base SetUp has to run first, since the lines after it write to the state object. Client
    // and candidates are both attracted to All, so attraction doesn't filter anyone out, and
    // clearing the list leaves just the candidates a test adds.
    void SetUp() override {
        AgencySceneFixture::SetUp();
        client = MakeCharacter(true);
        client->AttractedTo = AttractedTo::All;
        state->SetClient(client);
        state->ClientDatingHistory = std::make_shared<QOVA::Model::ClientDatingHistory>();
        state->Lobby->CandidatesList.clear();
    }
    // Candidates named so that they sort A, B, C...
    void AddCandidates(int count) {
        // Names run by letter: i = 0 gives "Aname" and i = 9 gives "Jname". Past 26 the character
        // is no longer a letter.
        for (int i = 0; i < count; ++i) {
            auto c = MakeCharacter(false);
            c->AttractedTo = AttractedTo::All;
            c->SetFirstName(std::string(1, static_cast<char>('A' + i)) + "name");
            state->Lobby->CandidatesList.push_back(c);
        }
    }
    // Call this after the candidates and page counts are in place, because the first page is
    // already filled when it returns. ShownNames reads the book pointer without a check, so it
    // needs this call first.
    UIBlackBook* Build() {
        Engine::Scene* scene = Engine::SceneManager::CreateScene("BlackBookTest");
        Engine::GameObject* root = Engine::GameObject::Create("Root", *scene);
        QOVA::MiniGameStandAlone::MainCamera(root, {0, 0, -10});
        Engine::GameObject::Create("EventSystem", &root->GetTransform())->AddComponent<Engine::UI::EventSystem>();
        Engine::GameObject* canvas = QOVA::MiniGameStandAlone::Canvas(root);
        book = QOVA::BioCardBuilder::BuildBlackBook(canvas, "BlackBook", {0, 0}, 4, 3);
        book->Setup();
        return book;
    }
    std::vector<std::string> ShownNames() const {
        std::vector<std::string> names;
        // Inactive buttons are skipped, so a short page yields a short list and an empty page an
        // empty one.
        for (auto* button : book->GetParts().candidateButtons)
            if (button->GetGameObject()->ActiveSelf()) names.push_back(button->Character()->FirstName());
        return names;
    }
    std::shared_ptr<QOVA::Model::Character> client;
    UIBlackBook* book = nullptr;
};

// Six candidates over pages of four give A to D on page 0 and E and F on page 1.
TEST_F(BlackBookTest, PagesFillInOrderAndAShortPageHidesEveryButtonPastItsLastEntry) {
    AddCandidates(6);
    state->Progression.NumBlackBookPages = 2;
    Build();
    EXPECT_EQ(ShownNames(), (std::vector<std::string>{"Aname", "Bname", "Cname", "Dname"}));
    QOVATest::LogCapture log;
    book->NextPage();
    EXPECT_EQ(book->PageIndex(), 1);
    EXPECT_EQ(ShownNames(), (std::vector<std::string>{"Ename", "Fname"}));
    // Page 1 starts at entry 4, so its third button asks for entry 6, the first one missing. A
    // count of one shows that the fourth button, entry 7, adds no message of its own.
    EXPECT_TRUE(log.Contains("Not enough candidates available for this black book page. Index: 6"));
    EXPECT_EQ(log.Count("Not enough candidates"), 1);
    // The online tab is hidden here, so the last page stays.
    book->NextPage();
    EXPECT_FALSE(book->IsOnlinePage());
    EXPECT_EQ(book->PageIndex(), 1);
    // The first call goes from page 1 to page 0; the second must stay there and not go below zero
    // or wrap round.
    book->PreviousPage();
    book->PreviousPage();
    EXPECT_EQ(book->PageIndex(), 0);
    // A locked tab ignores clicks.
    book->TabButtonClicked(2);
    EXPECT_EQ(book->PageIndex(), 0);
    const auto& tabs = book->GetParts().tabs;
    // With two pages unlocked, the tab at index 2 is the locked one, and its padlock stands in
    // place of the page number.
    EXPECT_TRUE(tabs[2].padlock->ActiveSelf());
    EXPECT_FALSE(tabs[2].pageNumber->ActiveSelf());
    EXPECT_TRUE(tabs[0].selectedMarker->ActiveSelf());
    EXPECT_FALSE(tabs[1].selectedMarker->ActiveSelf());
    Shot("blackbook_page1.png");
}

TEST_F(BlackBookTest, TheOnlinePageFollowsTheLastUnlockedPageWhereItsTabIsShown) {
    AddCandidates(4);
    state->Progression.OnlineUnlocked = true;
    state->Online.ID = "me";
    QOVA::TestOnlineManager online;
    // Friends left by an earlier book would make this one look already loaded, and the check below
    // for a missing message depends on them not having arrived.
    UIBlackBook::ForgetOnlineFriends();
    Build();
    book->SetOnlineManager(&online);
    ASSERT_TRUE(book->ShouldShowOnlineTabButton());
    book->NextPage();
    EXPECT_TRUE(book->IsOnlinePage());
    EXPECT_FALSE(book->GetParts().tabs[0].selectedMarker->ActiveSelf());
    EXPECT_TRUE(book->GetParts().onlineTabSelectedMarker->ActiveSelf());
    auto* phone = book->GetParts().phoneAFriendButton;
    EXPECT_TRUE(phone->GetGameObject()->ActiveSelf());
    // The friends are still on their way: no message, no focus marker.
    EXPECT_FALSE(book->GetParts().noSuitableFriendsMessage->ActiveSelf());
    // An empty list differs from a forgotten one: it means that the friends have arrived and none
    // is suitable, so the message may now appear.
    UIBlackBook::SetOnlineFriends({});
    book->UpdateCandidatesList();
    EXPECT_TRUE(book->GetParts().noSuitableFriendsMessage->ActiveSelf());
    EXPECT_NE(phone->GetGameObject()->GetComponent<QOVA::UISelectableCandidate>(), nullptr);
    EXPECT_TRUE(ShownNames().empty());
    auto friendCharacter = MakeCharacter(false);
    friendCharacter->AddOnlineStateData("peer-1", "Pal");
    UIBlackBook::SetOnlineFriends({friendCharacter});
    book->UpdateCandidatesList();
    // No frame runs between the refresh and this check, so the marker must be gone from the phone
    // button as soon as UpdateCandidatesList returns.
    EXPECT_EQ(phone->GetGameObject()->GetComponent<QOVA::UISelectableCandidate>(), nullptr);
    EXPECT_EQ(ShownNames().size(), 1u);
    // A friend's character has no pin.
    EXPECT_FALSE(book->GetParts().candidateButtons[0]->GetParts().pinButton->GetGameObject()->ActiveSelf());
    book->PreviousPage();
    EXPECT_FALSE(book->IsOnlinePage());
    EXPECT_EQ(book->PageIndex(), 0);
    UIBlackBook::ForgetOnlineFriends();
}

TEST_F(BlackBookTest, PinningReturnsToTheFirstPageAndUnpinningStaysPut) {
    AddCandidates(12);
    state->Progression.NumBlackBookPages = 3;
    state->Progression.CanPinCandidates = true;
    Build();
    book->TabButtonClicked(2);
    auto* button = book->GetParts().candidateButtons[1];
    auto pinned = button->Character();
    ASSERT_EQ(pinned->FirstName(), "Jname");
    EXPECT_TRUE(button->GetParts().pinButton->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(button->GetParts().unpinnedVisuals->ActiveSelf());
    button->TogglePin();
    EXPECT_EQ(book->PageIndex(), 0);
    EXPECT_TRUE(pinned->CandidateState()->IsPinned);
    EXPECT_EQ(ShownNames().front(), "Jname");
    EXPECT_TRUE(book->GetParts().candidateButtons[0]->GetParts().pinnedVisuals->ActiveSelf());
    book->TabButtonClicked(2);
    // With Jname moved to the front, the last page now starts at Hname. Pinning it also jumps to
    // the first page, hence the second click on the tab.
    book->GetParts().candidateButtons[0]->TogglePin();
    book->TabButtonClicked(2);
    EXPECT_EQ(book->PageIndex(), 2);
    // Unpinning goes by character, so it works although Jname is on the first page and not on the
    // one being shown.
    book->UnpinCandidateButtonClicked(pinned);
    EXPECT_EQ(book->PageIndex(), 2);
    EXPECT_FALSE(pinned->CandidateState()->IsPinned);

    // Before pinning is unlocked no pin shows.
    state->Progression.CanPinCandidates = false;
    // The refresh applies the changed flag to the buttons already on show.
    book->UpdateCandidatesList();
    for (auto* b : book->GetParts().candidateButtons)
        if (b->GetGameObject()->ActiveSelf()) {
            EXPECT_FALSE(b->GetParts().pinButton->GetGameObject()->ActiveSelf());
        }
}

TEST_F(BlackBookTest, ABadDateHidesTheHearts) {
    AddCandidates(2);
    auto good = state->ClientDatingHistory->GetOrCreateHistoryWithCandidate(state->CandidatesList()[0]->ID());
    auto bad = state->ClientDatingHistory->GetOrCreateHistoryWithCandidate(state->CandidatesList()[1]->ID());
    // Both candidates get the same two good dates, so the later Dumped entry is the only
    // difference between their histories.
    for (auto outcome : {QOVA::Model::DateOutcome::SeeAgain, QOVA::Model::DateOutcome::SeeAgain}) {
        QOVA::Model::DateHistory date;
        date.Outcome = outcome;
        good->Dates.push_back(date);
        bad->Dates.push_back(date);
    }
    QOVA::Model::DateHistory dumped;
    dumped.Outcome = QOVA::Model::DateOutcome::Dumped;
    bad->Dates.push_back(dumped);
    Build();
    // Bad dates sort last.
    auto* first = book->GetParts().candidateButtons[0];
    auto* second = book->GetParts().candidateButtons[1];
    ASSERT_EQ(first->Character(), state->CandidatesList()[0]);
    EXPECT_TRUE(first->GetParts().heartsBacking->ActiveSelf());
    // Two SeeAgain dates light hearts 0 and 1 and leave heart 2 off.
    EXPECT_TRUE(first->GetParts().hearts[1]->ActiveSelf());
    EXPECT_FALSE(first->GetParts().hearts[2]->ActiveSelf());
    EXPECT_FALSE(first->GetParts().badDateBacking->ActiveSelf());
    EXPECT_TRUE(second->GetParts().badDateBacking->ActiveSelf());
    EXPECT_FALSE(second->GetParts().occupationBacking->ActiveSelf());
    EXPECT_FALSE(second->GetParts().heartsBacking->ActiveSelf());
}

TEST_F(BlackBookTest, TheOnlinePageOffersCopiesOfSuitableFriendsNotAlreadyHereOrResting) {
    AddCandidates(4);
    state->Progression.OnlineUnlocked = true;
    state->Online.ID = "me";
    QOVA::TestOnlineManager online;
    // Every friend's avatar is fetched once and made to suit the client.
    QOVA::OnlinePlayerList friends;
    // The list arrives through a callback, so the app has to run until it is filled. Copying it
    // copies shared pointers, so the edits below reach the same player objects.
    online.GetFriendsList([&](bool, const QOVA::OnlinePlayerList* list) { friends = *list; }, false);
    ASSERT_TRUE(app.RunUntil([&] { return friends.size() == 3; }, 600));
    int avatars = 0;
    for (auto& f : friends) online.GetAvatarForOnlinePlayer(f, [&](bool) { ++avatars; });
    ASSERT_TRUE(app.RunUntil([&] { return avatars == 3; }, 600));
    for (auto& f : friends) {
        f->Character->AttractedTo = AttractedTo::All;
        // What the avatar says about its own identity is not believed.
        f->Character->AddOnlineStateData("forged", "Forged");
    }
    // Of the three friends, ab123456 is put on cooldown and bc667788 already waits in the lobby,
    // which leaves cd901020 as the single offer.
    state->Online.SetFriendCooldown("ab123456");
    auto waiting = MakeCharacter(true);
    waiting->AddOnlineStateData("bc667788", "TheMaster");
    state->Lobby->LobbyList.push_back(waiting);
    UIBlackBook::ForgetOnlineFriends();
    Build();
    book->SetOnlineManager(&online);
    book->OnlineTabButtonClicked();
    ASSERT_TRUE(app.RunUntil([&] { return book->FriendsLoaded(); }, 600));
    const auto offered = book->OnlineCandidates();
    ASSERT_EQ(offered.size(), 1u);
    const auto& copy = offered.front();
    std::shared_ptr<QOVA::OnlinePlayer> source;
    for (auto& f : friends)
        if (f->ID == "cd901020") source = f;
    ASSERT_NE(source, nullptr);
    // The offer must be a separate character with its own ID, so that changes made to it during
    // play don't touch the friend's avatar.
    EXPECT_NE(copy, source->Character);
    EXPECT_NE(copy->ID(), source->Character->ID());
    // The online ID and name come from the player entry, not from the "forged" data the avatar
    // carries.
    EXPECT_EQ(copy->OnlineState->ID(), "cd901020");
    EXPECT_EQ(copy->OnlineState->FriendName(), source->Name);
    EXPECT_TRUE(copy->IsCandidate());
    EXPECT_EQ(ShownNames().size(), 1u);
    EXPECT_FALSE(book->GetParts().noSuitableFriendsMessage->ActiveSelf());
    UIBlackBook::ForgetOnlineFriends();
}

} // namespace BlackBookTests
} // namespace AgencyTest
