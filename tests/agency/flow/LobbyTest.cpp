/*
 * Exercises the agency's lobby scene from client arrivals to props: a test prepares the game
 * state, opens the agency, lets frames run and then compares coins, client list, save files and
 * visible objects with what should have happened. State is prepared before OpenAgency where the
 * lobby must find it on opening, and changed afterwards where the running scene has to react to
 * it. Most arrivals end with WaitForWalkIn, because slots and buttons reach their final look after
 * the newcomers have come in. The fixtures build on one another, adding an experienced agency, an
 * online friends' list and a wider screen for pictures. Input goes either straight to the lobby's
 * methods or through simulated keys, pad and mouse, so both the rules and the wiring are covered.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "agency/AgencySceneFixture.h"
#include "agency/flow/CharacterAttractedToHelper.h"
#include "agency/flow/LobbyTimer.h"
#include "agency/flow/UILobbyClock.h"
#include "agency/phone_a_friend/UIPhoneAFriendMenu.h"
#include "characters/CharacterSecretModeHelper.h"
#include "characters/SceneCharacter.h"
#include "engine/input/Mouse.h"
#include "engine/render/Light2D.h"
#include "input/InputReader.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "model/matchmaking/Lobby.h"
#include "online/TestOnlineManager.h"
#include "model/progression/ProgressionClock.h"
#include "support/PlayerInput.h"
#include "ui/Shuffler.h"
#include "ui/UIButton.h"
#include "ui/UISpeechBubble.h"

namespace AgencyTest {
namespace LobbyTests {

using QOVA::LobbySubSceneRoot;
using QOVA::LocationsSubSceneRoot;
using QOVA::Model::AttractedTo;

// Adds to the scene fixture a way to see whether the game was saved and a shortcut to an agency
// past its first date. ExperiencedAgency belongs before OpenAgency, so that the lobby opens with
// those clients already in its list.
class LobbyTest : public AgencySceneFixture {
protected:
    // The secret mode is static, so it outlives the scene. Without this reset the big heads
    // switched on by one test would still be on in the next one.
    void TearDown() override {
        QOVA::CharacterSecretModeHelper::SetSecretMode(QOVA::CharacterSecretMode::None);
        AgencySceneFixture::TearDown();
    }
    // Counts the .txt files lying directly in the test's save folder; subfolders are not entered.
    // The tests use it as a sign that a save took place, so they compare with zero rather than
    // with an exact number.
    int SaveFiles() const {
        int n = 0;
        for (const auto& entry : std::filesystem::directory_iterator(_folder.Path()))
            if (entry.path().extension() == ".txt") ++n;
        return n;
    }
    // Empties the folder so that a later count of zero proves no save was written since this call.
    void RemoveSaves() {
        for (const auto& entry : std::filesystem::directory_iterator(_folder.Path()))
            if (entry.path().extension() == ".txt") std::filesystem::remove(entry.path());
    }
    // After the first date, with the given clients waiting and an empty queue.
    void ExperiencedAgency(int clients) {
        // The first date has to be done before the queue runs at all; an agency without it keeps
        // its clock blank, as the queue routine test shows.
        CompleteADate();
        for (int i = 0; i < clients; ++i) state->Lobby->LobbyList.push_back(MakeCharacter(true));
        // With nobody queued, opening the agency adds no client beyond those pushed above. A test
        // that wants an arrival sets the count to 1 after this helper, since the helper would
        // overwrite an earlier value.
        state->Lobby->SetLobbyClientsWaitingInQueue(0);
        // The next client is due at the last creation time plus the span, here ten minutes from
        // now, which is far enough off that none turns up by surprise during a test.
        state->Lobby->LastClientCreatedDateTime = QOVA::Model::ProgressionClock::UtcNow();
        state->Lobby->NextQueueClientTimespan = Platform::TimeSpan::FromMinutes(10);
    }
};

// Follows one queued client through the door and checks that the save is tied to the arrival, not
// to the loading of the lobby.
TEST_F(LobbyTest, TheLobbySavesOnlyWhenClientsArriveAndTheyWalkIn) {
    ExperiencedAgency(0);
    state->Lobby->SetLobbyClientsWaitingInQueue(1);
    OpenAgency();
    // The queued client came in: the game was saved, and the newcomer walks in through the door.
    EXPECT_GT(SaveFiles(), 0);
    auto* lobby = Lobby();
    EXPECT_FALSE(lobby->PlayedEnterAnimations());
    // The newcomer's button stays hidden until the walk-in is over, so a client still on the way
    // cannot be chosen.
    EXPECT_FALSE(lobby->GetParts().slots[0].button->GetGameObject()->ActiveSelf());
    ASSERT_TRUE(WaitForWalkIn());
    const auto& slot = lobby->GetParts().slots[0];
    EXPECT_TRUE(slot.character->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(slot.button->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(lobby->GetParts().slots[1].character->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(lobby->GetParts().slots[1].button->GetGameObject()->ActiveSelf());
    // Nobody new: no save.
    RemoveSaves();
    // The same list is loaded again with nobody in the queue. The client from before is then
    // placed at once, without a second walk through the door.
    lobby->LoadLobby(true, 0);
    EXPECT_EQ(SaveFiles(), 0);
    EXPECT_TRUE(slot.character->GetGameObject()->ActiveSelf()) << "a client already there stands in place";
}

// No date is completed here, so the routine must stay off. The 130 frames give a routine started
// by mistake the time to replace the NoTime text.
TEST_F(LobbyTest, TheQueueRoutineRunsOnlyAfterTheFirstDateAndWritesTheClock) {
    OpenAgency();
    ASSERT_TRUE(WaitForWalkIn());
    EXPECT_FALSE(Lobby()->IsQueueRoutineRunning());
    EXPECT_EQ(Lobby()->Clock()->Text(), QOVA::UILobbyClock::NoTime);
    app.RunFrames(130);
    EXPECT_EQ(Lobby()->Clock()->Text(), QOVA::UILobbyClock::NoTime);
}

// Reads the countdown first, then moves the creation time into the past instead of waiting out the
// ten minutes.
TEST_F(LobbyTest, AfterTheFirstDateTheQueueBringsTheNextClientWhenDue) {
    ExperiencedAgency(1);
    OpenAgency();
    ASSERT_TRUE(WaitForWalkIn());
    EXPECT_TRUE(Lobby()->IsQueueRoutineRunning());
    app.RunFrames(70);
    const std::string text = Lobby()->Clock()->Text();
    // Ten minutes less the real time the walk-in took, which a slow (sanitized) run stretches.
    EXPECT_TRUE(std::regex_match(text, std::regex("9:[0-5][0-9]"))) << text;
    // The next client is due now.
    state->Lobby->LastClientCreatedDateTime =
        QOVA::Model::ProgressionClock::UtcNow() - Platform::TimeSpan::FromMinutes(11);
    ASSERT_TRUE(app.RunUntil([&] { return state->LobbyList().size() >= 2; }, 200));
    // The flag falls back to false when somebody new arrives and is true again once they have
    // walked in.
    EXPECT_FALSE(Lobby()->PlayedEnterAnimations());
    ASSERT_TRUE(WaitForWalkIn());
    EXPECT_TRUE(Lobby()->GetParts().slots[1].character->GetGameObject()->ActiveSelf());
}

// Minutes carry no leading zero and seconds take two digits. Hours are dropped, so 2:03:04 reads
// 3:04, and a negative span, which an overdue client gives, reads 0:00 and not a minus time.
TEST_F(LobbyTest, TheClockShowsMinutesAndSecondsOfTheSpan) {
    struct Case {
        Platform::TimeSpan span;
        const char* text;
    };
    const Case cases[] = {
        {Platform::TimeSpan(0, 0, 0), "0:00"},         {Platform::TimeSpan(0, 1, 5), "1:05"},
        {Platform::TimeSpan(0, 12, 59), "12:59"},      {Platform::TimeSpan(2, 3, 4), "3:04"},
        {Platform::TimeSpan::FromSeconds(-20), "0:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(QOVA::UILobbyClock::Format(c.span), c.text);
}

// With one client in a lobby of three places, the call brings two more. It costs 50 for the whole
// call, not per client, so 500 coins become 450.
TEST_F(LobbyTest, TheMegaphoneCallsOnlyTheClientsThereIsRoomForAndChargesNothingWhenNobodyWouldCome) {
    ExperiencedAgency(1);
    state->Progression.CanCallClients = true;
    // Adding the difference sets the purse to exactly 500: with 120 coins held, 380 are added.
    state->Player.AddCoins(500 - state->Player.Coins());
    OpenAgency();
    ASSERT_TRUE(WaitForWalkIn());
    auto* lobby = Lobby();
    EXPECT_EQ(lobby->GetParts().megaphoneCostLabel->Text(), "50");
    ASSERT_TRUE(lobby->GetParts().megaphoneButton->ActiveSelf());
    lobby->TriggerMegaphone();
    EXPECT_EQ(state->Player.Coins(), 450);
    EXPECT_EQ(state->LobbyList().size(), 3u);
    // The called clients go straight into the lobby list and leave nobody waiting in the queue.
    EXPECT_EQ(state->Lobby->LobbyClientsWaitingInQueue(), 0);
    ASSERT_TRUE(WaitForWalkIn());
    // A full lobby hides the megaphone; its input does nothing and costs nothing.
    EXPECT_FALSE(lobby->GetParts().megaphoneButton->ActiveSelf());
    lobby->TriggerMegaphone();
    EXPECT_EQ(state->Player.Coins(), 450);
    EXPECT_EQ(state->LobbyList().size(), 3u);
}

// Ten coins do not cover the price of 50, so neither the purse nor the client list may change.
TEST_F(LobbyTest, TheMegaphoneWithoutEnoughCoinsChangesNothing) {
    ExperiencedAgency(1);
    state->Progression.CanCallClients = true;
    state->Player.AddCoins(10 - state->Player.Coins());
    OpenAgency();
    ASSERT_TRUE(WaitForWalkIn());
    QOVATest::LogCapture log;
    Lobby()->TriggerMegaphone();
    EXPECT_EQ(state->Player.Coins(), 10);
    EXPECT_EQ(state->LobbyList().size(), 1u);
    // Still true, so no new walk-in was started by the refused call.
    EXPECT_TRUE(Lobby()->PlayedEnterAnimations());
}

// Three clients fill every place. The button's own visibility is checked before the full lobby is,
// so the hostess speaks up only once the button is shown.
TEST_F(LobbyTest, AFullAgencyAnswersPhoneAFriendWithTheHostessLine) {
    ExperiencedAgency(3);
    OpenAgency();
    ASSERT_TRUE(WaitForWalkIn());
    auto* lobby = Lobby();
    // Hidden (not online), the friend button does nothing.
    lobby->TriggerPhoneAFriend();
    // The empty test stands first because reading the last element of an empty container is
    // undefined.
    EXPECT_TRUE(tutorials.shown.empty() || tutorials.shown.back() !=
                                               QOVA::Model::GameText::GetStringAndReplaceSymbols("#belvyPhoneFriendQueueFull01"));
    // The player is not online here, so the button is switched on by hand to get past the hidden
    // case.
    lobby->GetParts().phoneAFriendButton->GetGameObject()->SetActive(true);
    lobby->TriggerPhoneAFriend();
    ASSERT_FALSE(tutorials.shown.empty());
    EXPECT_EQ(tutorials.shown.back(), QOVA::Model::GameText::GetStringAndReplaceSymbols("#belvyPhoneFriendQueueFull01"));
}

// Online and signed up, one client waiting: the friend button is there, and the friends' list opens from it.
class LobbyPhoneAFriendTest : public LobbyTest {
protected:
    // Large enough for the list's job lines to be read in the picture.
    int ScreenWidth() const override { return 960; }
    // Brings the scene to an open friends' list with three friends drawn. It returns a value, and
    // the fatal ASSERT macros work only in functions returning void, so a missing menu is reported
    // as nullptr and the callers assert on it.
    QOVA::UIPhoneAFriendMenu* OpenFriends() {
        ExperiencedAgency(1);
        // Both online values are set before OpenAgency, so the lobby finds them when it decides
        // about the friend button.
        state->Progression.OnlineUnlocked = true;
        state->Online.ID = "local-player";
        OpenAgency();
        EXPECT_TRUE(WaitForWalkIn());
        auto* lobby = Lobby();
        auto* menu = lobby->GetParts().phoneAFriendMenu;
        if (!menu) return nullptr;
        // The manager is handed over before the button is pressed, so the menu already has it when
        // the list opens.
        menu->SetOnlineManager(&online);
        EXPECT_TRUE(lobby->GetParts().phoneAFriendButton->GetGameObject()->ActiveSelf());
        Engine::UI::EventSystem::Current()->SetSelectedGameObject(lobby->GetParts().phoneAFriendButton->GetGameObject());
        PressEnter();
        EXPECT_TRUE(lobby->IsPhoneFriendMenuActive());
        // Every friend's avatar has come in.
        EXPECT_TRUE(app.RunUntil([&] { return menu->DrawnOccupations().size() == 3 && menu->IsInteractable(); }, 2000));
        return menu;
    }
    // Looks at the button's own active flag, not at its parents', and takes a null button as not
    // shown.
    static bool Shown(QOVA::UIButton* button) { return button && button->GetGameObject()->ActiveSelf(); }
    // The menu keeps a pointer to this manager. As a member it lives on through TearDown, while
    // the scene is still being taken apart.
    QOVA::TestOnlineManager online;
};

// Has a friend arrive just before a queued client would, and checks that one arrival replaces the
// other rather than adding to it.
TEST_F(LobbyPhoneAFriendTest, TheChosenFriendWalksInAsAClientAndTakesTheDueClientsPlace) {
    auto* menu = OpenFriends();
    ASSERT_NE(menu, nullptr);
    auto* lobby = Lobby();
    const auto& parts = lobby->GetParts();
    // While the list is open the lobby's own controls are out of reach.
    EXPECT_FALSE(Shown(parts.backButton));
    EXPECT_FALSE(Shown(parts.locationsButton));
    EXPECT_FALSE(Shown(parts.phoneAFriendButton));
    EXPECT_FALSE(parts.slots[0].button->Button()->Interactable());
    app.RunFrames(30);
    Shot("lobby_phone_a_friend.png");
    // The next queued client was due in half a minute: the friend comes instead and the clock starts over.
    state->Lobby->SetLobbyClientsWaitingInQueue(1);
    state->Lobby->NextQueueClientTimespan = Platform::TimeSpan::FromMinutes(10);
    state->Lobby->LastClientCreatedDateTime =
        QOVA::Model::ProgressionClock::UtcNow() - Platform::TimeSpan::FromMinutes(10) + Platform::TimeSpan::FromSeconds(30);
    auto* item = menu->ShownItems().front();
    // Read before the press, while the list and its items are still open.
    const std::string friendId = item->PlayerId();
    Engine::UI::EventSystem::Current()->SetSelectedGameObject(item->Button()->GetGameObject());
    PressEnter();
    ASSERT_TRUE(app.RunUntil([&] { return state->Lobby->LobbyList.size() == 2; }, 600));
    EXPECT_FALSE(lobby->IsPhoneFriendMenuActive());
    const auto& arrived = state->Lobby->LobbyList.back();
    ASSERT_NE(arrived->OnlineState, nullptr);
    EXPECT_EQ(arrived->OnlineState->ID(), friendId);
    ASSERT_NE(arrived->GameState, nullptr);
    // The queue goes from one to none although the list grew by only one: the friend used up the
    // queued client's place.
    EXPECT_EQ(state->Lobby->LobbyClientsWaitingInQueue(), 0);
    // The arrival also sets a new span of 60 seconds in place of the ten minutes given above.
    EXPECT_EQ(state->Lobby->NextQueueClientTimespan, Platform::TimeSpan::FromSeconds(60));
    EXPECT_GT(SaveFiles(), 0) << "the newcomer is stored as they arrive";
    ASSERT_TRUE(WaitForWalkIn());
    EXPECT_TRUE(parts.slots[1].character->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Shown(parts.slots[1].button));
    EXPECT_TRUE(parts.slots[0].button->Button()->Interactable());
    EXPECT_TRUE(Shown(parts.backButton));
    EXPECT_TRUE(Shown(parts.phoneAFriendButton));
}

// Leaving the list without a choice brings nobody in, so the client count stays at one and the
// controls hidden by the list return.
TEST_F(LobbyPhoneAFriendTest, BackFromTheFriendsListGivesTheLobbyItsControlsAgain) {
    auto* menu = OpenFriends();
    ASSERT_NE(menu, nullptr);
    auto* lobby = Lobby();
    const auto& parts = lobby->GetParts();
    Engine::UI::EventSystem::Current()->SetSelectedGameObject(menu->GetParts().backButton->GetGameObject());
    PressEnter();
    EXPECT_FALSE(lobby->IsPhoneFriendMenuActive());
    EXPECT_EQ(state->Lobby->LobbyList.size(), 1u);
    EXPECT_TRUE(Shown(parts.backButton));
    EXPECT_TRUE(Shown(parts.locationsButton));
    EXPECT_TRUE(Shown(parts.phoneAFriendButton));
    EXPECT_TRUE(parts.slots[0].button->Button()->Interactable());
}

TEST_F(LobbyTest, EightBellsThenThePhoneToggleBigHeads) {
    OpenAgency();
    auto* lobby = Lobby();
    using QOVA::CharacterSecretMode;
    // Pressing the phone ends the sequence: it judges the number of bells so far and sets the
    // counter back to zero, whether or not the number was right. Each call therefore starts from
    // nothing.
    auto ring = [&](int bells) {
        for (int i = 0; i < bells; ++i) lobby->SceneBellButtonClicked();
        lobby->ScenePhoneButtonClicked();
        EXPECT_EQ(lobby->BellSequenceCounter(), 0);
    };
    ring(8);
    EXPECT_EQ(QOVA::CharacterSecretModeHelper::SecretMode, CharacterSecretMode::BigHead);
    // The count must be exactly eight. Nine leaves the big heads on, the next eight switch them
    // off, and seven leave them off.
    ring(9);
    EXPECT_EQ(QOVA::CharacterSecretModeHelper::SecretMode, CharacterSecretMode::BigHead);
    ring(8);
    EXPECT_EQ(QOVA::CharacterSecretModeHelper::SecretMode, CharacterSecretMode::None);
    ring(7);
    EXPECT_EQ(QOVA::CharacterSecretModeHelper::SecretMode, CharacterSecretMode::None);
}

TEST_F(LobbyTest, AttractionAndBubbleIconsFollowTheClient) {
    struct Case {
        AttractedTo attractedTo;
        const char* key;
        const char* icon;
    };
    const Case cases[] = {
        {AttractedTo::Men, "#lobbySpeech02", "IC_Sexuality_M"},
        {AttractedTo::Women, "#lobbySpeech03", "IC_Sexuality_F"},
        {AttractedTo::MenWomen, "#lobbySpeech04", "IC_Sexuality_FM"},
        {AttractedTo::NonBinary, "#lobbySpeech05", "IC_Sexuality_N"},
        {AttractedTo::NonBinaryAndMen, "#lobbySpeech06", "IC_Sexuality_MN"},
        {AttractedTo::NonBinaryAndWomen, "#lobbySpeech07", "IC_Sexuality_FN"},
        {AttractedTo::All, "#lobbySpeech08", "IC_Sexuality_All"},
    };
    // For one kind of attraction, the text key, the spoken line and the icon must all agree, since
    // they come from separate functions that take the same value.
    for (const auto& c : cases) {
        EXPECT_EQ(QOVA::CharacterAttractedToHelper::AttractedToKey(c.attractedTo), c.key);
        EXPECT_EQ(QOVA::CharacterAttractedToHelper::GetAttractedToDialogueString(c.attractedTo),
                  QOVA::Model::GameText::GetString(c.key));
        EXPECT_EQ(LobbySubSceneRoot::SexualityIcon(static_cast<int>(c.attractedTo)), c.icon);
    }
    // 42 matches no named kind, so the helper falls back to a fixed text instead of looking up a
    // key.
    EXPECT_EQ(QOVA::CharacterAttractedToHelper::GetAttractedToDialogueString(static_cast<AttractedTo>(42)),
              "something undefined");
    // Level 4 has an icon of its own, while level 0 already shows one star: the star icons are
    // numbered from one.
    EXPECT_EQ(LobbySubSceneRoot::AffluenceIcon(4), "ic_vip_star_360");
    EXPECT_EQ(LobbySubSceneRoot::AffluenceIcon(0), "IC_Stars_1");
    EXPECT_EQ(LobbySubSceneRoot::GenderIcon(2), "IC_Gender_N");

    auto client = MakeCharacter(true);
    client->AttractedTo = AttractedTo::Women;
    const std::string speech = LobbySubSceneRoot::SpeechTextFor(*client);
    // The finished speech must hold the client's first name and the line for their attraction,
    // with no '@' left anywhere in it.
    EXPECT_NE(speech.find(client->FirstName()), std::string::npos) << speech;
    EXPECT_NE(speech.find(QOVA::Model::GameText::GetString("#lobbySpeech03")), std::string::npos) << speech;
    EXPECT_EQ(speech.find('@'), std::string::npos) << speech;
}

TEST_F(LobbyTest, SelectingAClientShowsTheirBubbleAndContinueAndAgainOnlyRefocusesContinue) {
    ExperiencedAgency(2);
    OpenAgency();
    ASSERT_TRUE(WaitForWalkIn());
    auto* lobby = Lobby();
    lobby->CharacterButtonClicked(1);
    EXPECT_EQ(lobby->SelectedSlot(), 1);
    EXPECT_TRUE(lobby->GetParts().continueButton->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(lobby->GetParts().slots[1].bubble->GetGameObject()->ActiveSelf());
    // A second click on the same client keeps the selection; it does not toggle it off.
    lobby->CharacterButtonClicked(1);
    EXPECT_EQ(lobby->SelectedSlot(), 1);
    lobby->CharacterButtonClicked(0);
    EXPECT_EQ(lobby->SelectedSlot(), 0);
    // With a client selected, Back only clears the selection to -1 and stays in the lobby.
    lobby->OnBack();
    EXPECT_EQ(lobby->SelectedSlot(), -1);
    EXPECT_TRUE(IsCurrent<QOVA::LobbySubSceneRoot>());
    // Continue makes the client the game's and starts an empty history.
    lobby->CharacterButtonClicked(1);
    auto chosen = state->LobbyList()[1];
    lobby->ContinueButtonClicked();
    EXPECT_EQ(state->Client(), chosen);
    ASSERT_NE(state->ClientDatingHistory, nullptr);
    // Both pointers must be equal: the client and the game share one history object, so a date
    // recorded through either is seen by both.
    EXPECT_EQ(chosen->ClientState()->DatingHistory, state->ClientDatingHistory);
}

// Tells pointing from choosing. A hovered slot shows its bubble, while a selected slot is the one
// Continue acts on.
TEST_F(LobbyTest, ThePadPointsAtTheLastClientFirstAndTheKeysChooseAnother) {
    ExperiencedAgency(2);
    OpenAgency();
    ASSERT_TRUE(WaitForWalkIn());
    auto* lobby = Lobby();
    // The pad's first press takes the focus to the highest occupied slot, which points at that client.
    Tap(*pad->Control("dpad/left"));
    ASSERT_TRUE(app.RunUntil([&] { return lobby->HoveredSlot() == 1; }, 30));
    EXPECT_TRUE(lobby->GetParts().slots[1].bubble->GetGameObject()->ActiveSelf());
    // The arrow key moves the focus on; Enter chooses that client, and again goes on with them.
    Key(SDLK_LEFT);
    ASSERT_TRUE(app.RunUntil([&] {
        return Engine::UI::EventSystem::Current()->CurrentSelectedGameObject() ==
               lobby->GetParts().slots[0].button->GetGameObject();
    }, 30));
    Key(SDLK_RETURN);
    ASSERT_EQ(lobby->SelectedSlot(), 0);
    // Choosing ends the hover, so the hovered slot is back to -1 as soon as slot 0 is selected.
    EXPECT_EQ(lobby->HoveredSlot(), -1);
    Key(SDLK_RETURN);
    EXPECT_TRUE(IsCurrent<QOVA::HotseatSubSceneRoot>());
    EXPECT_EQ(state->Client(), state->LobbyList()[0]);
}

// The order is random, so each count from 2 to 9 is drawn twenty times. For two places this leaves
// a single valid answer, {1, 0}, where a plain shuffle would keep the start order about half the
// time.
TEST_F(LobbyTest, TheShufflerNeverKeepsTheStartingOrderAndLeavesLonePlacesAlone) {
    for (int count = 2; count <= 9; ++count)
        for (int round = 0; round < 20; ++round) {
            auto order = QOVA::Shuffler::DrawOrder(count);
            bool moved = false;
            for (int i = 0; i < count; ++i) moved |= order[static_cast<std::size_t>(i)] != i;
            EXPECT_TRUE(moved) << count;
        }
    // One place has no other order to offer, so here the starting order is the right answer, and
    // zero places give an empty one.
    EXPECT_EQ(QOVA::Shuffler::DrawOrder(1), std::vector<int>{0});
    EXPECT_TRUE(QOVA::Shuffler::DrawOrder(0).empty());
    // Rects that all stand at one place have nowhere to go.
    OpenAgency();
    Engine::GameObject* a = Engine::GameObject::Create("A", &Lobby()->GetGameObject()->GetTransform());
    Engine::GameObject* b = Engine::GameObject::Create("B", &Lobby()->GetGameObject()->GetTransform());
    auto* ra = a->AddComponent<Engine::UI::RectTransform>();
    auto* rb = b->AddComponent<Engine::UI::RectTransform>();
    ra->SetAnchoredPosition({10, 20});
    rb->SetAnchoredPosition({10, 20});
    QOVA::Shuffler::Shuffle({ra, rb}, 0.2f);
    app.RunFrames(30);
    EXPECT_EQ(ra->AnchoredPosition().x, 10);
    EXPECT_EQ(rb->AnchoredPosition().y, 20);
    // An empty list of rects must be accepted without effect.
    QOVA::Shuffler::Shuffle({}, 0.2f);
    Engine::DestroyImmediate(a);
    Engine::DestroyImmediate(b);
}

TEST_F(LobbyTest, TheMapButtonOpensTheTownMapToBrowseByMouseReturnOrPadAndItsBackOrCancelClosesIt) {
    // The mouse way below needs a mouse device to click with.
    Engine::InputSystem::AddDevice<Engine::Mouse>();
    // The avatar has to exist before the map is asked for its order, which depends on the avatar's
    // stereotype.
    state->Player.Avatar = MakeCharacter(false);
    auto* order = &state->Progression.StereotypesUnlocked;
    OpenAgency();
    ASSERT_TRUE(WaitForWalkIn());
    auto* map = Sub<LocationsSubSceneRoot>();
    ASSERT_NE(map, nullptr) << "the agency's set holds the town map";
    EXPECT_FALSE(map->GetGameObject()->ActiveSelf());
    // Two places unlocked, to look at.
    const auto stereotypes = map->GetOrderedStereotypesByAffinity(state->Player.Avatar->Stereotype);
    // This writes to the game's own unlocked list through the pointer, before the map is first
    // opened, so the map should light exactly these two places.
    order->assign({stereotypes[0], stereotypes[1]});
    auto* events = Engine::UI::EventSystem::Current();
    Engine::GameObject* mapButton = Lobby()->GetParts().locationsButton->GetGameObject();
    // Being the current sub-scene is not enough: the map must be visible, in its browsing mode,
    // and the lobby object switched off. The next check is its mirror image and holds before and
    // after every way in.
    const auto browsing = [&] {
        return IsCurrent<LocationsSubSceneRoot>() && map->GetGameObject()->ActiveInHierarchy() &&
               map->SceneMode == LocationsSubSceneRoot::LocationsSceneMode::View && !Lobby()->GetGameObject()->ActiveSelf();
    };
    const auto backInTheLobby = [&] {
        return IsCurrent<LobbySubSceneRoot>() && Lobby()->GetGameObject()->ActiveSelf() &&
               !map->GetGameObject()->ActiveSelf() && mapButton->ActiveInHierarchy();
    };
    // One way of opening and closing the map, with a label that names the failing one in the
    // trace.
    struct Way {
        const char* hands;
        std::function<void()> open, close;
    };
    const Way ways[] = {
        {"mouse", [&] { ASSERT_TRUE(QOVATest::ClickObject(app, mapButton)); },
         [&] { ASSERT_TRUE(QOVATest::ClickObject(app, map->_backButton.Get()->GetGameObject())); }},
        // The arrows from Back reach the map button beside it; Return presses it.
        {"keys",
         [&] {
             events->SetSelectedGameObject(Lobby()->GetParts().backButton->GetGameObject());
             Key(SDLK_RIGHT);
             ASSERT_EQ(events->CurrentSelectedGameObject(), mapButton);
             PressEnter();
         },
         [&] { Key(SDLK_ESCAPE); }},
        {"pad", [&] { Tap(pad->SelectButton()); }, [&] { Tap(*pad->Control("buttonEast")); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.hands);
        ASSERT_TRUE(backInTheLobby());
        way.open();
        // A fatal failure inside a lambda leaves only that lambda, so the test has to stop itself
        // here.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(browsing());
        // Only the unlocked places are lit, and the back button is there to leave.
        int lit = 0;
        // References that hold no location count as unlit, so they cannot change the expected two.
        for (auto& ref : map->_locations) lit += ref.Get() && !ref.Get()->IsLocked() ? 1 : 0;
        EXPECT_EQ(lit, 2);
        EXPECT_TRUE(map->_backButton.Get()->GetGameObject()->ActiveInHierarchy());
        if (std::string(way.hands) == "mouse") {
            app.RunFrames(30);
            Shot("lobby_town_map.png");
        }
        way.close();
        if (HasFatalFailure()) return;
        app.RunFrames(2);
        EXPECT_TRUE(backInTheLobby());
        // The lobby opens again with the focus on its main control, the client waiting.
        EXPECT_EQ(events->CurrentSelectedGameObject(), Lobby()->GetParts().slots[0].button->GetGameObject());
    }
    // Back from the map three times, the lobby's bell input still rings it once.
    const int rings = Lobby()->BellSequenceCounter();
    QOVA::InputReader::Instance()->OnLobbyBell.Invoke();
    EXPECT_EQ(Lobby()->BellSequenceCounter(), rings + 1);
}

// The lobby's props, photographed at a size a player can judge.
class LobbyPropsTest : public LobbyTest {
protected:
    int ScreenWidth() const override { return 960; }
};

float Turn(Engine::GameObject* object) { return object->GetTransform().LocalRotation(); }
// Looks up a named object under the button and gives nullptr if there is none, so the caller can
// assert on it.
Engine::GameObject* Child(QOVA::UIButton* button, const char* name) {
    Engine::Transform* found = button->GetGameObject()->GetTransform().Find(name);
    return found ? found->GetGameObject() : nullptr;
}

TEST_F(LobbyPropsTest, TheGaugeRestsAtThePlayersReputationAndSwingsOverWhenItChanges) {
    state->Player.SetReputationPoints(25);
    OpenAgency();
    ASSERT_TRUE(WaitForWalkIn());
    QOVA::LobbyTimer* gauge = Lobby()->Gauge();
    ASSERT_NE(gauge, nullptr);
    Engine::Transform* needleAt = gauge->GetGameObject()->GetTransform().Find("Needle");
    ASSERT_NE(needleAt, nullptr);
    Engine::GameObject* needle = needleAt->GetGameObject();
    EXPECT_FLOAT_EQ(gauge->PinPosition(), 0.25f);
    const float low = Turn(needle);
    // The needle runs evenly from 84 degrees at an empty gauge to -84 at a full one: 84 minus 168
    // times the pin position. At 0.25 that is 42, and at 0.75 it is -42.
    EXPECT_NEAR(low, 42, 3) << "a quarter of the way round from the left";
    Shot("lobby_gauge.png");
    // A better name: the pin swings right, through the points between, and rests there.
    state->Player.SetReputationPoints(75);
    app.RunFrames(20);
    // After 20 frames the pin must be strictly between the old and new values, which a jump
    // straight to the target would fail.
    EXPECT_GT(gauge->PinPosition(), 0.25f);
    EXPECT_LT(gauge->PinPosition(), 0.75f);
    EXPECT_LT(Turn(needle), low);
    EXPECT_GT(Turn(needle), -40);
    app.RunFrames(60);
    EXPECT_FLOAT_EQ(gauge->PinPosition(), 0.75f);
    EXPECT_NEAR(Turn(needle), -42, 3);
    // A lobby loaded again poses it at once.
    state->Player.SetReputationPoints(0);
    Lobby()->LoadLobby(true, 0);
    // No frame runs between the load and this check, so the pose cannot come from the swing.
    EXPECT_FLOAT_EQ(gauge->PinPosition(), 0);
    EXPECT_NEAR(Turn(needle), 84, 1);
}

TEST_F(LobbyPropsTest, TheDoorSwingsOpenForNewcomersAndShutBehindThem) {
    ExperiencedAgency(0);
    state->Lobby->SetLobbyClientsWaitingInQueue(1);
    OpenAgency();
    Engine::Transform* door = Lobby()->GetParts().door;
    ASSERT_NE(door, nullptr);
    // Swinging open: turned part of the way, then all the way, as the client comes in.
    ASSERT_TRUE(app.RunUntil([&] { return door->LocalEulerAngles().y > 50; }, 60));
    EXPECT_LT(door->LocalEulerAngles().y, 85);
    Shot("lobby_door_opening.png");
    ASSERT_TRUE(app.RunUntil([&] { return door->LocalEulerAngles().y >= 89.9f; }, 120));
    // Shut again behind the last one, through the angles between.
    ASSERT_TRUE(app.RunUntil([&] { return door->LocalEulerAngles().y < 85; }, 600));
    EXPECT_GT(door->LocalEulerAngles().y, 0.1f);
    ASSERT_TRUE(WaitForWalkIn());
    EXPECT_FLOAT_EQ(door->LocalEulerAngles().y, 0);
    // Asked of a fully shut door, OpenDoor returns the whole swing time.
    EXPECT_FLOAT_EQ(Lobby()->OpenDoor(), QOVA::LobbySubSceneRoot::DoorSwingSeconds);
}

TEST_F(LobbyPropsTest, TheBellAndThePhoneRingOnTheirButtonsEachTimeTheyArePressed) {
    Engine::InputSystem::AddDevice<Engine::Mouse>();
    OpenAgency();
    ASSERT_TRUE(WaitForWalkIn());
    struct Prop {
        QOVA::UIButton* button;
        const char* icon;
        const char* shot;
    };
    const Prop props[] = {{Lobby()->GetParts().bellButton, "BellIcon", "lobby_bell_ringing.png"},
                          {Lobby()->GetParts().phoneButton, "PhoneIcon", "lobby_phone_ringing.png"}};
    for (const Prop& prop : props) {
        SCOPED_TRACE(prop.icon);
        Engine::GameObject* icon = Child(prop.button, prop.icon);
        ASSERT_NE(icon, nullptr);
        EXPECT_FLOAT_EQ(Turn(icon), 0);
        // The second press shows that a ring which has come to rest can start again.
        for (int press = 0; press < 2; ++press) {
            ASSERT_TRUE(QOVATest::ClickObject(app, prop.button->GetGameObject()));
            EXPECT_NE(Turn(icon), 0) << "rings at once";
            if (press == 0) Shot(prop.shot);
            app.RunFrames(60);
            EXPECT_FLOAT_EQ(Turn(icon), 0) << "and comes to rest";
        }
    }
}

TEST_F(LobbyPropsTest, ThePanicAlarmTintsTheRoomAndBlinksUntilPressedAgain) {
    state->Progression.CanFlushClients = true;
    OpenAgency();
    ASSERT_TRUE(WaitForWalkIn());
    auto* lobby = Lobby();
    Engine::GameObject* panic = lobby->GetParts().panicButton;
    ASSERT_TRUE(panic->ActiveInHierarchy());
    Engine::Transform* glowAt = panic->GetTransform().Find("AlarmLamp")->Find("Glow");
    ASSERT_NE(glowAt, nullptr);
    auto* glow = glowAt->GetGameObject()->GetComponent<Engine::UI::Image>();
    EXPECT_FLOAT_EQ(glow->GetColor().a, 0);
    // The pad's north button sounds it.
    Tap(*pad->Control("buttonNorth"));
    ASSERT_TRUE(lobby->IsPanicAlarmOn());
    Engine::Light2D* light = lobby->GlobalLight();
    ASSERT_NE(light, nullptr);
    const Platform::Color alarm = lobby->GetParts().alarmLightColor;
    // White light has a green value of 1. Just after the press it must lie between that and the
    // alarm's green, which shows a fade and not a switch.
    EXPECT_LT(light->color.g, 1);
    EXPECT_GT(light->color.g, alarm.g) << "on its way to the alarm's colour";
    app.RunFrames(30);
    EXPECT_FLOAT_EQ(light->color.g, alarm.g);
    // The light breathes and the lamp blinks: neither holds still.
    float dimmest = 1, brightest = 0, glowLow = 1, glowHigh = 0;
    for (int i = 0; i < 90; ++i) {
        app.RunFrame();
        dimmest = std::min(dimmest, light->intensity);
        brightest = std::max(brightest, light->intensity);
        glowLow = std::min(glowLow, glow->GetColor().a);
        glowHigh = std::max(glowHigh, glow->GetColor().a);
    }
    EXPECT_LT(dimmest, 0.8f);
    EXPECT_GT(brightest, 0.9f);
    EXPECT_LT(glowLow, 0.1f);
    EXPECT_GT(glowHigh, 0.9f);
    // Waits for the lamp to be bright, so that the picture is not taken in the dark half of a
    // blink.
    ASSERT_TRUE(app.RunUntil([&] { return glow->GetColor().a > 0.9f; }, 60));
    Shot("lobby_panic_alarm.png");
    // Pressed again: quiet, and the room goes back to white light.
    Tap(*pad->Control("buttonNorth"));
    // The alarm counts as off at once, but the light needs frames to fade back, so colour,
    // intensity and lamp are checked 30 frames later.
    EXPECT_FALSE(lobby->IsPanicAlarmOn());
    app.RunFrames(30);
    EXPECT_EQ(light->color, Platform::Color::White());
    EXPECT_FLOAT_EQ(light->intensity, 1);
    EXPECT_FLOAT_EQ(glow->GetColor().a, 0);
}

} // namespace LobbyTests
} // namespace AgencyTest
