/*
 * Drives the main menu's view mode and its fence post secrets with simulated keyboard, pad and
 * mouse input. SetUp collects the view controller, the sequence controller, the five posts and the
 * UFO; most tests then replace the controller's sequences with short ones built by Config and
 * click the posts. A completed sequence either changes the static
 * CharacterSecretModeHelper::SecretMode at once or sends the UFO out, and then the change waits
 * for a click on the UFO. Post clicks count only once view mode has been entered.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Image.h"
#include "menus/view_mode/AgencyViewGamepadCursor.h"
#include "menus/view_mode/AgencyViewModeController.h"
#include "menus/view_mode/FencePostInteractable.h"
#include "menus/view_mode/SecretModeSequenceController.h"
#include "menus/view_mode/UFORevealTarget.h"
#include "input/InputRoot.h"
#include "support/LogCapture.h"
#include "MainMenuStreetFixture.h"

using namespace QOVA;

namespace ViewModeAndSecretsTests {

class ViewModeTest : public MenuTest::MainMenuStreetFixture {
protected:
    void SetUp() override {
        MainMenuStreetFixture::SetUp();
        // An ASSERT returns only from the function it stands in, so a failed base SetUp comes back
        // here like a successful one. These checks stop the lines below from using a menu that was
        // not set up.
        if (HasFatalFailure()) return;
        OpenMenu();
        if (HasFatalFailure()) return;
        view = Menu()->ViewModeController();
        secrets = Menu()->SecretModeSequenceController();
        ASSERT_TRUE(view && secrets);
        for (int i = 1; i <= 5; ++i) {
            // The loop order fixes the index: FencePost1 becomes posts[0] and FencePost4 becomes
            // posts[3].
            auto* object = Engine::GameObject::Find("FencePost" + std::to_string(i));
            ASSERT_NE(object, nullptr);
            posts.push_back(object->GetComponent<FencePostInteractable>());
        }
        // The shipped sequences send the UFO out; it waits off stage.
        for (const auto& config : secrets->_sequences)
            if (auto* target = dynamic_cast<UFORevealTarget*>(config.RevealTarget.Get())) ufo = target;
    }
    void EnterByKeyboard() {
        Choose(Menu()->GetParts().viewModeButton);
        // On failure this leaves only the helper; the calling test runs on.
        ASSERT_TRUE(view->IsInViewMode());
    }
    // Takes post numbers as the scene names them, counting from 1, and stores pointers in click
    // order. Config(mode, {2, 4, 1}) gives a sequence of posts[1], posts[3], posts[0]. A number
    // outside 1 to 5 would index past the vector.
    SecretModeSequenceConfig Config(CharacterSecretMode mode, std::initializer_list<int> order, bool withUfo = false,
                                    float window = 0) {
        SecretModeSequenceConfig config;
        config.Mode = mode;
        for (int post : order) config.Sequence.emplace_back(posts[static_cast<std::size_t>(post - 1)]);
        // Without a reveal target the mode changes on the last click of the sequence; with one,
        // that click only brings the UFO out.
        if (withUfo) config.RevealTarget = ufo;
        // In seconds, counted from the end of the UFO's arrival. Zero, the default, sets no limit.
        config.RevealWindowDuration = window;
        return config;
    }
    void ClickPost(int post) { ClickWorld(posts[static_cast<std::size_t>(post - 1)]->GetGameObject()); }

    AgencyViewModeController* view = nullptr;
    SecretModeSequenceController* secrets = nullptr;
    std::vector<FencePostInteractable*> posts;
    // Read from the shipped sequences in SetUp, before a test replaces _sequences. It stays null
    // if none of them reveals a UFORevealTarget; with several, the last one is kept.
    UFORevealTarget* ufo = nullptr;
};

TEST_F(ViewModeTest, TheViewButtonHidesTheMenuUntilBackOrCancelAndASecondEntrySubscribesOnce) {
    ASSERT_TRUE(Menu()->GetParts().viewModeButton->GetGameObject()->ActiveInHierarchy()) << "level 5 offers the view";
    EnterByKeyboard();
    EXPECT_FALSE(Menu()->GetParts().rootUI->ActiveSelf());
    auto* back = Engine::GameObject::Find("ViewModeBackButton");
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->ActiveInHierarchy());
    EXPECT_EQ(Selected(), back) << "keyboard players land on Back";
    // The count is taken after the first entry, so the second EnterViewMode is measured against
    // it. Leaving has to bring it down to 0, or a later entry would add to what was left behind.
    const std::size_t held = view->SubscriptionCount();
    EXPECT_EQ(held, 3u);
    view->EnterViewMode();
    EXPECT_EQ(view->SubscriptionCount(), held) << "entering twice must not answer the actions twice";
    app.RunFrames(2);
    MenuTest::SaveScreenshot("view_mode_street.png");

    // Escape is the main menu's Cancel: it leaves view mode and the menu comes back.
    TapKey("escape");
    EXPECT_FALSE(view->IsInViewMode());
    EXPECT_TRUE(Menu()->GetParts().rootUI->ActiveSelf());
    EXPECT_FALSE(back->ActiveInHierarchy());
    EXPECT_EQ(view->SubscriptionCount(), 0u);
    EXPECT_EQ(Selected(), Menu()->GetParts().viewModeButton->GetGameObject());
    TapKey("escape");
    EXPECT_FALSE(view->IsInViewMode()) << "Cancel outside view mode changes nothing";

    EnterByKeyboard();
    Choose(back->GetComponent<UIButton>());
    EXPECT_FALSE(view->IsInViewMode()) << "the back button leaves too";
}

class ViewModeBeforeLevelFiveTest : public MenuTest::MainMenuStreetFixture {
protected:
    // gtest constructs the fixture before it calls SetUp, so the level is already 4 when the base
    // class sets the scene up.
    ViewModeBeforeLevelFiveTest() { level = 4; }
};

TEST_F(ViewModeBeforeLevelFiveTest, TheViewButtonWaitsForLevelFiveCountingEarlierGames) {
    OpenMenu();
    EXPECT_FALSE(Menu()->GetParts().viewModeButton->GetGameObject()->ActiveSelf());
    state->Player.GameCompletedCount = 1;
    Menu()->ShowMainMenu();
    EXPECT_TRUE(Menu()->GetParts().viewModeButton->GetGameObject()->ActiveSelf()) << "a finished game counts its levels";
}

TEST_F(ViewModeTest, APadGetsACursorAtTheCentreThatTheStickKeepsOnScreenAndTheMouseHides) {
    InputManager* manager = QOVA::InputRoot::CurrentInputManager();
    ASSERT_NE(manager, nullptr);
    // A press on the pad makes it the current input type. This has to come before EnterViewMode,
    // which selects Back for keyboard players but shows the cursor and selects nothing for pad
    // players.
    Tap(pad->LeftShoulder());
    ASSERT_EQ(manager->CurrentInputType(), InputType::Gamepad);
    view->EnterViewMode();
    EXPECT_EQ(Selected(), nullptr) << "the pad's press is the street's click, not Back's";
    auto* cursor = view->_gamepadCursor.Get();
    ASSERT_NE(cursor, nullptr);
    ASSERT_TRUE(cursor->IsVisible());
    const float w = static_cast<float>(Engine::Screen::Width()), h = static_cast<float>(Engine::Screen::Height());
    EXPECT_FLOAT_EQ(cursor->ScreenPosition.x, w / 2);
    EXPECT_FLOAT_EQ(cursor->ScreenPosition.y, h / 2);
    app.RunFrames(2);
    MenuTest::SaveScreenshot("view_mode_pad_cursor.png");

    // Far past the top-right corner: the stick pushes on, the cursor stops at the edges.
    Engine::InputSystem::QueueValue(pad->LeftStick(), Platform::Vector2{1, 1});
    // From the centre the cursor has half the screen to cover, and on the way back below the full
    // width and height. Three seconds are enough for both legs, so the exact edge values show the
    // clamping and not a cursor still on its way.
    Seconds(3);
    EXPECT_FLOAT_EQ(cursor->ScreenPosition.x, w);
    EXPECT_FLOAT_EQ(cursor->ScreenPosition.y, h);
    Engine::InputSystem::QueueValue(pad->LeftStick(), Platform::Vector2{-1, -1});
    Seconds(3);
    EXPECT_FLOAT_EQ(cursor->ScreenPosition.x, 0);
    EXPECT_FLOAT_EQ(cursor->ScreenPosition.y, 0);
    // The stick is centred first, so that it no longer pushes when the mouse moves and the switch
    // to MouseKeyboard comes from the mouse alone.
    Engine::InputSystem::QueueValue(pad->LeftStick(), Platform::Vector2{0, 0});
    app.RunFrame();

    MoveMouse({100, 100});
    ASSERT_EQ(manager->CurrentInputType(), InputType::MouseKeyboard);
    EXPECT_FALSE(cursor->IsVisible()) << "the mouse is its own pointer";
    EXPECT_TRUE(view->IsInViewMode());
}

TEST_F(ViewModeTest, ThePadsInteractClicksThePostUnderTheCursor) {
    // A sequence of one post completes on a single click, so the mode shows directly whether the
    // pad's press reached post 2.
    secrets->_sequences = {Config(CharacterSecretMode::BigHead, {2})};
    Tap(pad->LeftShoulder());
    view->EnterViewMode();
    auto* cursor = view->_gamepadCursor.Get();
    // The cursor works in screen coordinates, so the post's world position is projected through
    // the main camera; the depth in z is dropped.
    const Platform::Vector3 at = Engine::Camera::Main()->WorldToScreenPoint(posts[1]->GetGameObject()->GetTransform().Position());
    cursor->ScreenPosition = {at.x, at.y};
    Tap(pad->ButtonSouth());
    EXPECT_EQ(CharacterSecretModeHelper::SecretMode, CharacterSecretMode::BigHead);
}

TEST_F(ViewModeTest, ASequenceCompletesInsideALongerRunOfClicksAndOnlyInViewMode) {
    secrets->_sequences = {Config(CharacterSecretMode::BigHead, {2, 4, 1})};
    ClickPost(2);
    ClickPost(4);
    ClickPost(1);
    EXPECT_EQ(CharacterSecretModeHelper::SecretMode, CharacterSecretMode::None) << "outside view mode posts do nothing";
    EXPECT_TRUE(secrets->ClickHistory().empty());

    EnterByKeyboard();
    // The run becomes 3, 2, 4, 1. Only its end is compared with the sequence 2, 4, 1, so the
    // leading 3 does no harm, and nothing happens until the final 1. Completing the sequence also
    // empties the history.
    for (int post : {3, 2, 4}) ClickPost(post);
    EXPECT_EQ(CharacterSecretModeHelper::SecretMode, CharacterSecretMode::None);
    ClickPost(1);
    EXPECT_EQ(CharacterSecretModeHelper::SecretMode, CharacterSecretMode::BigHead);
    EXPECT_TRUE(secrets->ClickHistory().empty());
}

TEST_F(ViewModeTest, APauseLongerThanTheTimeoutForgetsTheClicksSoFar) {
    secrets->_sequences = {Config(CharacterSecretMode::BigHead, {2, 4, 1})};
    secrets->_sequenceResetTimeout = 1;
    EnterByKeyboard();
    ClickPost(2);
    ClickPost(4);
    Seconds(1.2f);
    EXPECT_TRUE(secrets->ClickHistory().empty());
    // With the 2 and 4 forgotten, this click stands alone in the history. It remains there as a
    // harmless lead-in to the next run, which reads 1, 2, 4, 1.
    ClickPost(1);
    EXPECT_EQ(CharacterSecretModeHelper::SecretMode, CharacterSecretMode::None);
    // Within the timeout the run goes on.
    ClickPost(2);
    // Each pause is half the timeout of 1 second, although the two together add up to all of it.
    Seconds(0.5f);
    ClickPost(4);
    Seconds(0.5f);
    ClickPost(1);
    EXPECT_EQ(CharacterSecretModeHelper::SecretMode, CharacterSecretMode::BigHead);
}

TEST_F(ViewModeTest, WhenOneSequenceEndsAnotherTheEarlierInTheListWins) {
    EnterByKeyboard();
    // After the clicks 2, 4, 1 the history ends with both 4, 1 and 2, 4, 1 at the same moment.
    // List order decides, not length, which is why the second half swaps the entries and expects
    // the other mode.
    secrets->_sequences = {Config(CharacterSecretMode::BigHead, {4, 1}), Config(CharacterSecretMode::Elf, {2, 4, 1})};
    for (int post : {2, 4, 1}) ClickPost(post);
    EXPECT_EQ(CharacterSecretModeHelper::SecretMode, CharacterSecretMode::BigHead);
    // The mode is static and keeps its value between the two halves, so it is cleared by hand.
    // View mode stays on.
    CharacterSecretModeHelper::SecretMode = CharacterSecretMode::None;
    secrets->_sequences = {Config(CharacterSecretMode::Elf, {2, 4, 1}), Config(CharacterSecretMode::BigHead, {4, 1})};
    for (int post : {2, 4, 1}) ClickPost(post);
    EXPECT_EQ(CharacterSecretModeHelper::SecretMode, CharacterSecretMode::Elf);
}

TEST_F(ViewModeTest, TheUfoLeavesWithoutAChangeWhenItsWindowEndsAndSwitchesTheLookWhenCaught) {
    ASSERT_NE(ufo, nullptr);
    secrets->_sequences = {Config(CharacterSecretMode::Alien, {1, 5}, true, 3)};
    EXPECT_FALSE(ufo->GetGameObject()->ActiveSelf());
    EnterByKeyboard();
    ClickPost(1);
    ClickPost(5);
    EXPECT_TRUE(ufo->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(secrets->IsRevealing());
    EXPECT_EQ(CharacterSecretModeHelper::SecretMode, CharacterSecretMode::None) << "the look waits for the UFO";
    // The reveal starts with the last post, but the window in which the UFO can be caught opens
    // only after its arrival animation.
    Seconds(ufo->_animationDuration);
    EXPECT_TRUE(secrets->HasRevealWindow());
    app.RunFrames(2);
    MenuTest::SaveScreenshot("view_mode_ufo.png");
    // Posts are ignored while the UFO is out.
    ClickPost(1);
    EXPECT_TRUE(secrets->ClickHistory().empty());

    // The window is 3 seconds long and some frames of it have already run, so another 3 seconds
    // take it past its end.
    Seconds(3);
    EXPECT_FALSE(secrets->IsRevealing());
    EXPECT_FALSE(secrets->HasRevealWindow());
    // This click comes while the UFO is leaving. The wait after it gives a late change time to
    // show up.
    ClickWorld(ufo->GetGameObject());
    Seconds(ufo->_animationDuration);
    EXPECT_EQ(CharacterSecretModeHelper::SecretMode, CharacterSecretMode::None) << "a UFO that got away changes nothing";

    // Again, and caught in time: the cow is beamed up, the UFO flies off and everyone looks alien.
    ClickPost(1);
    ClickPost(5);
    // One second into a window of three, so the UFO can still be caught. The same sequence works
    // again after a missed reveal.
    Seconds(ufo->_animationDuration + 1);
    ASSERT_TRUE(secrets->HasRevealWindow());
    ClickWorld(ufo->GetGameObject());
    EXPECT_EQ(CharacterSecretModeHelper::SecretMode, CharacterSecretMode::Alien);
    EXPECT_FALSE(secrets->IsRevealing());
    EXPECT_FALSE(secrets->HasRevealWindow());
    ClickWorld(ufo->GetGameObject());
    EXPECT_EQ(CharacterSecretModeHelper::SecretMode, CharacterSecretMode::Alien);
}

TEST_F(ViewModeTest, AUfoWithoutAWindowWaitsToBeClicked) {
    secrets->_sequences = {Config(CharacterSecretMode::Alien, {3}, true, 0)};
    EnterByKeyboard();
    ClickPost(3);
    // Ten seconds after the arrival the reveal is still on, since a window of 0 never runs out.
    Seconds(ufo->_animationDuration + 10);
    ASSERT_TRUE(secrets->IsRevealing());
    ClickWorld(ufo->GetGameObject());
    EXPECT_EQ(CharacterSecretModeHelper::SecretMode, CharacterSecretMode::Alien);
}

TEST_F(ViewModeTest, APostWithoutANoteSaysSoAndStillBounces) {
    QOVATest::LogCapture log;
    // Index 9 has no sound assigned. The post logs that and carries on to its bounce, seen as a
    // scale above 1 a few frames later.
    posts[0]->_postIndex = 9;
    posts[0]->PlayInteractableSFX();
    EXPECT_TRUE(log.Contains("No SFX defined for post index 9."));
    app.RunFrames(3);
    EXPECT_GT(posts[0]->GetGameObject()->GetTransform().LocalScale().x, 1.0f);
}

} // namespace ViewModeAndSecretsTests
