/*
 * Checks how the input reader turns device input into game events, and how the pause menu and
 * clickthrough suppression switch control maps off and bring them back. SetUp provides devices, a
 * root and a cleared prompt flag; the tests then enable the maps they need, subscribe, drive the
 * virtual devices and compare event counts or the names of the enabled maps. Pause and suppression
 * act on the same maps, so several tests overlap them to show that neither undoes the other.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Time.h"
#include "input/InputGameFixture.h"
#include "input/PromptSuppression.h"

using namespace QOVA;
using Platform::Vector2;

namespace {

class InputReaderTest : public QOVATest::InputGameFixture {
protected:
    void SetUp() override {
        InputGameFixture::SetUp();
        AddAllDevices();
        CreateRoot();
        // The flag is static and shared by the tests in this process, so it is cleared on both
        // sides of each one.
        PromptSuppression::SuppressAllPrompts = false;
    }
    void TearDown() override {
        subs.clear(); // the handlers point into finished test bodies
        PromptSuppression::SuppressAllPrompts = false;
        InputGameFixture::TearDown();
    }
    // Which maps are on, by name, and which of the eight silenced Gameplay actions are on.
    std::vector<std::string> MapsOn() {
        // The names come in the order of the asset's maps, not in the order of enabling; expected
        // lists must follow that order.
        std::vector<std::string> on;
        for (auto& map : reader->GetControls().asset().ActionMaps())
            if (map->Enabled()) on.push_back(map->Name());
        return on;
    }
    // Pause is left out because it must stay on while the others are silenced. The result is
    // therefore 8 in normal play and 0 during a pause or suppression.
    int GameplayActionsOn() {
        int on = 0;
        for (auto& action : reader->GetControls().Gameplay().Get().Actions())
            on += action->Enabled() && action->Name() != "Pause";
        return on;
    }
    std::vector<Engine::Subscription> subs;
};

using Names = std::vector<std::string>;

} // namespace

TEST_F(InputReaderTest, LeftShoulderWithWestRaisesPhoneNotMegaphone) {
    reader->EnableLobbyControls();
    int phone = 0, megaphone = 0, bell = 0, panic = 0, friendCalls = 0;
    std::vector<bool> modifier;
    subs.push_back(reader->OnLobbyPhone.Subscribe([&] { ++phone; }));
    subs.push_back(reader->OnLobbyMegaphone.Subscribe([&] { ++megaphone; }));
    subs.push_back(reader->OnLobbyBell.Subscribe([&] { ++bell; }));
    subs.push_back(reader->OnLobbyPanic.Subscribe([&] { ++panic; }));
    subs.push_back(reader->OnLobbyPhoneFriend.Subscribe([&] { ++friendCalls; }));
    subs.push_back(reader->OnLobbyModifierChanged.Subscribe([&](bool held) { modifier.push_back(held); }));

    Tap(pad->ButtonWest());
    EXPECT_EQ(megaphone, 1);
    EXPECT_EQ(phone, 0);

    // The shoulder gets a frame of its own, so it already counts as held when the next button
    // arrives.
    Engine::InputSystem::Press(pad->LeftShoulder());
    app.RunFrame();
    EXPECT_TRUE(reader->IsLobbyModifierHeld());
    Tap(pad->ButtonWest());
    Tap(pad->ButtonNorth());
    // With the shoulder held, West gives phone in place of megaphone, which stays at the 1 from
    // the tap before, and North gives bell in place of panic.
    EXPECT_EQ(phone, 1);
    EXPECT_EQ(megaphone, 1);
    EXPECT_EQ(bell, 1);
    EXPECT_EQ(panic, 0);
    EXPECT_EQ(friendCalls, 1); // never held back
    Engine::InputSystem::Release(pad->LeftShoulder());
    app.RunFrame();
    // The event marks changes only: one true and one false, however many frames the shoulder was
    // held.
    EXPECT_EQ(modifier, (std::vector<bool>{true, false}));

    reader->DisableLobbyControls();
    Tap(pad->ButtonWest());
    EXPECT_EQ(megaphone, 1);
}

TEST_F(InputReaderTest, HotseatPassesOnlyUnitDirectionsOutsideTheCooldown) {
    // The rate is the cooldown in seconds during which a repeated direction is dropped.
    reader->SetMoveRepeatRate(0.5f);
    reader->EnableHotseatControls();
    std::vector<int> tabs, characters;
    subs.push_back(reader->OnSwapBlackBookTab.Subscribe([&](int d) { tabs.push_back(d); }));
    subs.push_back(reader->OnSwapCharacter.Subscribe([&](int d) { characters.push_back(d); }));

    // A diagonal and a half-deflected stick raise nothing.
    Engine::InputSystem::QueueValue(pad->LeftStick(), Vector2{0.7f, 0.7f});
    app.RunFrame();
    Engine::InputSystem::QueueValue(pad->LeftStick(), Vector2{0.3f, 0});
    app.RunFrame();
    Engine::InputSystem::QueueValue(pad->LeftStick(), Vector2{0, 0});
    app.RunFrame();
    EXPECT_TRUE(tabs.empty());
    EXPECT_TRUE(characters.empty());

    // Right, released, right again within the cooldown: one move. Left passes at once.
    Tap(*pad->Control("dpad/right"));
    Tap(*pad->Control("dpad/right"));
    Tap(*pad->Control("dpad/left"));
    // The cooldown belongs to a direction, not to the stick or pad as a whole: the first right
    // gives 1, the second is dropped, and left gives -1 although it follows directly.
    EXPECT_EQ(tabs, (std::vector<int>{1, -1}));
    // Keyboard up and down swap characters.
    Tap(*keyboard->Key("w"));
    Tap(*keyboard->Key("downArrow"));
    EXPECT_EQ(characters, (std::vector<int>{-1, 1}));
    // After the cooldown the same direction passes again.
    app.RunFrames(40);
    Tap(*keyboard->Key("s"));
    EXPECT_EQ(characters, (std::vector<int>{-1, 1, 1}));
}

TEST_F(InputReaderTest, PauseSilencesAndRestoresExactlyItsMapsAndActions) {
    reader->EnableLobbyControls();
    reader->EnableSalonControls();
    Names before = MapsOn();
    // Gameplay and UI are on without being asked for; the two calls above add Lobby and Salon.
    EXPECT_EQ(before, (Names{"Gameplay", "UI", "Lobby", "Salon"}));
    EXPECT_EQ(GameplayActionsOn(), 8);

    reader->SetPauseMenuActive(true);
    // TestRoot only reports this flag and the reader doesn't set it, so the test changes it by
    // hand whenever the pause state changes.
    root->pauseMenuOpen = true;
    EXPECT_EQ(MapsOn(), (Names{"Gameplay", "UI"}));
    // The Gameplay map itself stays on because it holds the Pause action, which must still be able
    // to close the menu. Its other actions are switched off one by one.
    EXPECT_EQ(GameplayActionsOn(), 0);
    EXPECT_TRUE(reader->GetControls().Gameplay().Pause().Enabled());
    // A second call while open changes nothing.
    reader->SetPauseMenuActive(true);

    int pauses = 0, taps = 0;
    subs.push_back(reader->OnPause.Subscribe([&] { ++pauses; }));
    subs.push_back(reader->OnPrimaryTap.Subscribe([&](Vector2) { ++taps; }));
    Tap(pad->StartButton());
    // The same button raises OnPrimaryTap once the pause is over, so a count of 0 here is the work
    // of the silencing.
    Tap(pad->ButtonSouth());
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(taps, 0);

    reader->SetPauseMenuActive(false);
    root->pauseMenuOpen = false;
    EXPECT_EQ(MapsOn(), before);
    EXPECT_EQ(GameplayActionsOn(), 8);
    Tap(pad->ButtonSouth());
    EXPECT_EQ(taps, 1);
}

TEST_F(InputReaderTest, PauseAndClickthroughEachHoldTheirClaim) {
    reader->EnableLobbyControls();
    // Only the address matters: it names the source that holds the suppression, and Pop must be
    // given the same one as Push.
    int token = 0;
    reader->SetPauseMenuActive(true);
    root->pauseMenuOpen = true;
    // Lobby is already off when this second claim arrives. It must still come back at the end, so
    // the suppression can't simply restore what it found enabled.
    reader->PushClickthroughInputSuppression(&token);
    // Ending the pause while the suppression holds lets nothing through.
    reader->SetPauseMenuActive(false);
    root->pauseMenuOpen = false;
    EXPECT_EQ(MapsOn(), (Names{"Gameplay", "UI"}));
    EXPECT_EQ(GameplayActionsOn(), 0);
    reader->PopClickthroughInputSuppression(&token);
    EXPECT_EQ(MapsOn(), (Names{"Gameplay", "UI", "Lobby"}));
    EXPECT_EQ(GameplayActionsOn(), 8);

    // And the other way round.
    reader->PushClickthroughInputSuppression(&token);
    // Now the pause begins second and ends last. Lobby and the eight actions return only when the
    // last claim goes, whichever of the two that is.
    reader->SetPauseMenuActive(true);
    root->pauseMenuOpen = true;
    reader->PopClickthroughInputSuppression(&token);
    EXPECT_EQ(MapsOn(), (Names{"Gameplay", "UI"}));
    EXPECT_EQ(GameplayActionsOn(), 0);
    reader->SetPauseMenuActive(false);
    root->pauseMenuOpen = false;
    EXPECT_EQ(MapsOn(), (Names{"Gameplay", "UI", "Lobby"}));
    EXPECT_EQ(GameplayActionsOn(), 8);
}

// The flag is the reader's own suppression: a reader that goes while a message still holds it (the
// message's scene unloaded after the root) must not leave every later button without its prompt.
TEST_F(InputReaderTest, AReaderThatGoesWhileSuppressingLeavesThePromptsShown) {
    int message = 0;
    reader->PushClickthroughInputSuppression(&message);
    ASSERT_TRUE(PromptSuppression::SuppressAllPrompts);
    // The root's pointer is cleared before the reader is destroyed, so that GetInputReader can't
    // hand out a dead object. The fixture's own pointer is cleared below for the same reason. No
    // Pop is called: the reader's end alone must reset the flag.
    root->reader = nullptr;
    Engine::DestroyImmediate(reader);
    reader = nullptr;
    EXPECT_FALSE(PromptSuppression::SuppressAllPrompts);
}

TEST_F(InputReaderTest, ClickthroughFromTwoSourcesSuppressesPromptsOnce) {
    reader->EnableOnlineControls();
    std::vector<InputType> refreshes;
    subs.push_back(manager->OnInputTypeChanged.Subscribe([&](InputType t) { refreshes.push_back(t); }));
    int message = 0, speech = 0;

    reader->PushClickthroughInputSuppression(&message);
    EXPECT_TRUE(PromptSuppression::SuppressAllPrompts);
    EXPECT_TRUE(reader->IsClickthroughInputSuppressionActive());
    // The input type hasn't changed. The event is raised so that listeners ask for their prompts
    // again, now that these are suppressed.
    EXPECT_EQ(refreshes.size(), 1u);
    reader->PushClickthroughInputSuppression(&speech);
    // Pushing the same source twice holds one claim, so a single Pop for it is enough below.
    reader->PushClickthroughInputSuppression(&speech);
    EXPECT_EQ(refreshes.size(), 1u);
    EXPECT_EQ(MapsOn(), (Names{"Gameplay", "UI"}));

    int never = 0;
    // A plain counter would fail here. The holders are message and speech; removing a stranger
    // leaves two, removing message leaves one, and only removing speech ends the suppression.
    reader->PopClickthroughInputSuppression(&never); // never pushed
    reader->PopClickthroughInputSuppression(&message);
    EXPECT_TRUE(PromptSuppression::SuppressAllPrompts);
    EXPECT_EQ(MapsOn(), (Names{"Gameplay", "UI"}));
    reader->PopClickthroughInputSuppression(&speech);
    EXPECT_FALSE(PromptSuppression::SuppressAllPrompts);
    EXPECT_FALSE(reader->IsClickthroughInputSuppressionActive());
    EXPECT_EQ(MapsOn(), (Names{"Gameplay", "UI", "Online"}));
    // One refresh when the first source came and one when the last one left; the pushes and pops
    // between them raise none.
    ASSERT_EQ(refreshes.size(), 2u);
    EXPECT_EQ(refreshes[1], manager->CurrentInputType());
}

TEST_F(InputReaderTest, EnablingTwiceConnectsHandlersOnce) {
    int taps = 0, collects = 0;
    subs.push_back(reader->OnPrimaryTap.Subscribe([&](Vector2) { ++taps; }));
    subs.push_back(reader->OnCollectChallenge.Subscribe([&] { ++collects; }));
    // Switching off and then on twice would leave a doubled handler if connecting weren't guarded,
    // and one tap would then count as 2.
    reader->SetEnabled(false);
    reader->SetEnabled(true);
    reader->SetEnabled(true);
    reader->EnableDailyChallengesControls();
    reader->EnableDailyChallengesControls();
    // South raises both the primary tap and the challenge collection, so one tap checks the
    // reader's handlers and those of the daily challenges map together.
    Tap(pad->ButtonSouth());
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(collects, 1);
    reader->DisableDailyChallengesControls();
    Tap(pad->ButtonSouth());
    EXPECT_EQ(collects, 1);
}

TEST_F(InputReaderTest, TapsTakeTheDevicePositionAndHoldsEndOnce) {
    std::vector<Vector2> taps;
    int started = 0, ended = 0, holding = 0;
    subs.push_back(reader->OnPrimaryTap.Subscribe([&](Vector2 p) { taps.push_back(p); }));
    subs.push_back(reader->OnPrimaryHoldStarted.Subscribe([&] { ++started; }));
    subs.push_back(reader->OnPrimaryHoldEnded.Subscribe([&] { ++ended; }));
    subs.push_back(reader->OnPrimaryHold.Subscribe([&] { ++holding; }));
    // The position is set before the press because the tap event carries the pointer's place at
    // that moment.
    MoveMouse({40, 50});
    Engine::InputSystem::Press(mouse->LeftButton());
    app.RunFrames(3);
    Engine::InputSystem::Release(mouse->LeftButton());
    // The second frame after the release would reveal an end event raised twice.
    app.RunFrames(2);
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0], (Vector2{40, 50}));
    EXPECT_EQ(reader->CurrentPointerPosition(), (Vector2{40, 50}));
    EXPECT_EQ(started, 1);
    EXPECT_EQ(ended, 1);
    // The button was down for three frames; a lower bound leaves open whether the hold event comes
    // on the first of them.
    EXPECT_GE(holding, 2);
    // A touch in progress wins over the mouse.
    Engine::InputSystem::QueueTouch(*touch, 0, true, {7, 8});
    app.RunFrame();
    EXPECT_EQ(taps.back(), (Vector2{7, 8}));
}

TEST_F(InputReaderTest, PointerFollowsMouseAndGamepadStick) {
    std::vector<Vector2> deltas;
    subs.push_back(reader->OnPointerPosition.Subscribe([&](Vector2, Vector2 d, bool) { deltas.push_back(d); }));
    app.RunFrame();
    EXPECT_EQ(reader->CurrentPointerPosition(), (Vector2{160, 120})); // the screen's centre
    MoveMouse({30, 40});
    EXPECT_EQ(reader->CurrentPointerPosition(), (Vector2{30, 40}));
    // A mouse at (0, 0) reads as inside the dead zone and is ignored.
    MoveMouse({0, 0});
    EXPECT_EQ(reader->CurrentPointerPosition(), (Vector2{30, 40}));

    Engine::InputSystem::QueueValue(pad->LeftStick(), Vector2{1, 0});
    app.RunFrame();
    ASSERT_EQ(manager->CurrentInputType(), InputType::Gamepad);
    // The start is read after the frame that made the gamepad current, so the difference below
    // covers exactly one frame of stick movement.
    Vector2 start = reader->CurrentPointerPosition();
    app.RunFrame();
    // With the stick fully to the right, x grows by speed times frame time. The tolerance is for
    // float rounding.
    EXPECT_NEAR(reader->CurrentPointerPosition().x - start.x, reader->StickSpeed() * Engine::Time::DeltaTime(), 0.01f);
    // The virtual cursor stands still while time is stopped, but the event still comes.
    Engine::Time::SetTimeScale(0);
    // Earlier events are dropped so that the list holds only the frame with time stopped. The
    // stick is still pushed right, yet the reported delta is zero.
    deltas.clear();
    app.RunFrame();
    // Time is restored before the assertion, which leaves the test when it fails and would
    // otherwise keep time stopped.
    Engine::Time::SetTimeScale(1);
    ASSERT_EQ(deltas.size(), 1u);
    EXPECT_EQ(deltas[0], (Vector2{0, 0}));
}

TEST_F(InputReaderTest, MainMenuNavigationReportsReleaseAsZero) {
    reader->EnableMainMenuControls();
    std::vector<Vector2> moves;
    subs.push_back(reader->OnMainMenuNavigate.Subscribe([&](Vector2 v) { moves.push_back(v); }));
    Tap(*pad->Control("dpad/up"));
    // One tap must give at least a press and a release. Only the first and last values are fixed;
    // the closing (0, 0) tells a listener that the direction has ended.
    ASSERT_GE(moves.size(), 2u);
    EXPECT_EQ(moves.front(), (Vector2{0, 1}));
    EXPECT_EQ(moves.back(), (Vector2{0, 0}));
}

TEST_F(InputReaderTest, InfoModeLeavesOnlyTheInformationActions) {
    reader->EnableHotseatControls();
    int next = 0, infoNext = 0;
    subs.push_back(reader->OnNextPage.Subscribe([&] { ++next; }));
    subs.push_back(reader->OnHotseatInfoNext.Subscribe([&] { ++infoNext; }));
    reader->SetHotseatInfoModeOnly(true);
    // The right shoulder serves both the next page and the next information entry. Information
    // mode silences the first alone, so this tap counts only for infoNext.
    Tap(pad->RightShoulder());
    EXPECT_EQ(next, 0);
    EXPECT_EQ(infoNext, 1);
    reader->SetHotseatInfoModeOnly(false);
    Tap(pad->RightShoulder());
    // Outside that mode one tap raises both events again: next goes from 0 to 1 and infoNext from
    // 1 to 2.
    EXPECT_EQ(next, 1);
    EXPECT_EQ(infoNext, 2);
}
