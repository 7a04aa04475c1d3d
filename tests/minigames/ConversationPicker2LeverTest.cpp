/*
 * Checks a pull lever on its own, apart from the pickers that own it: how its tuning is read, and
 * how mouse taps, pad presses and drags turn into a pull. The fixture builds a lever with default
 * tuning, counts OnLeverPulled and forwards primary taps, while the drag test calls the pointer
 * handlers directly. Whatever the input, one gesture may raise one pull, after which the lever
 * stays locked until it is shown again.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "minigames/ConversationPickerFixture.h"
#include "minigames/frame/MiniGameTuning.h"
#include "minigames/topics/ConversationPicker2Lever.h"
#include "ui/UIButton.h"

namespace MiniGameTest {
namespace ConversationPicker2LeverTests {

using QOVA::ConversationPicker2Lever;

// Listed in the order a full pull plays them, so the same list serves as the filter for the sound
// log and as the expected result.
const std::vector<std::string> LeverSounds = {"LoveHandleLeverTravelDownSFX", "LoveHandleLeverHitBottomSFX",
                                              "LoveHandleLeverTravelUpSFX", "LoveHandleLeverHitTopSFX"};

// Both slot-machine pickers read their lever from the same keys: what is there, clamped to its
// range; what is missing keeps its default.
TEST(LeverTuningRead, ReadsTheLeverKeysClampedAndKeepsDefaults) {
    // Covers four cases at once: 150 is in range and kept, 900 is cut to 400, -1 is raised to 0,
    // and pullDownSeconds is left out on purpose.
    auto reader = QOVA::MiniGameTuningReader::FromText(
        "[Test] ", R"({"leverMoveDistanceToActivate": 150, "leverPullDepth": 900, "leverHoldSeconds": -1,
                      "leverBackUpSeconds": 0.5})");
    ASSERT_TRUE(reader.IsLoaded());
    QOVA::LeverTuning lever;
    lever.Read(reader);
    EXPECT_FLOAT_EQ(lever.moveDistanceToActivate, 150);
    EXPECT_FLOAT_EQ(lever.pullDepth, 400) << "clamped to the deepest pull";
    EXPECT_FLOAT_EQ(lever.pullDownSeconds, 0.25f) << "missing: the default";
    EXPECT_FLOAT_EQ(lever.holdSeconds, 0) << "clamped to no hold";
    EXPECT_FLOAT_EQ(lever.backUpSeconds, 0.5f);
}

// A lever on its own, its tap connected as an owning picker connects it.
class ConversationPicker2LeverTest : public ConversationPickerFixture {
protected:
    void SetUp() override {
        ConversationPickerFixture::SetUp();
        lever = ConversationPicker2Lever::Build(canvas->GetGameObject(), {0, 0}, QOVA::LeverTuning{});
        lever->OnSceneLoaded();
        lever->OnLeverPulled.AddListener([this] { ++pulls; });
        tap = reader->OnPrimaryTap.Subscribe([this](Platform::Vector2 at) { lever->HandlePrimaryTap(at); });
        app.RunFrame();
    }
    Engine::UI::RectTransform* Handle() const { return lever->GetParts().handle; }
    // Goes from the parent's local space through world space to screen pixels, the space the
    // pointer handlers take. Keeping the handle's own x makes a drag between two of these points
    // purely vertical.
    Platform::Vector2 HandleScreen(float localY) const {
        // A point of the handle's parent at the handle's x and the given local y, in screen pixels.
        auto* parent = Handle()->ParentRect();
        Platform::Vector3 world = parent->GetTransform().TransformPoint({Handle()->AnchoredPosition().x, localY, 0});
        return parent->GetCanvas()->WorldToScreen(world);
    }

    ConversationPicker2Lever* lever = nullptr;
    Engine::Subscription tap;
    int pulls = 0;
};

TEST_F(ConversationPicker2LeverTest, ATapOutsideTheHandleDoesNothingUnderTheMouse) {
    SoundLog sounds;
    UseMouse();
    ClickAt(CentreOf(lever->GetParts().handleInputColliderRT) + Platform::Vector2{300, 0});
    // Longer than a whole pull takes, so a pull that was wrongly started would have been counted
    // by now.
    RunSeconds(1);
    EXPECT_EQ(pulls, 0);
    EXPECT_TRUE(lever->Interactable());
    EXPECT_TRUE(sounds.Only(LeverSounds).empty());
    EXPECT_TRUE(lever->GetParts().gamepadPromptButton->GetGameObject()->ActiveSelf());
}

TEST_F(ConversationPicker2LeverTest, ATapOnTheHandlePlaysThePullWithItsThreeKeyFrameSoundsInOrder) {
    SoundLog sounds;
    UseMouse();
    ClickAt(CentreOf(lever->GetParts().handleInputColliderRT));
    EXPECT_FALSE(lever->Interactable());
    EXPECT_FALSE(lever->GetParts().gamepadPromptButton->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(lever->GetParts().animation->IsPlaying(ConversationPicker2Lever::PullClip));
    EXPECT_EQ(pulls, 0) << "the pull lands on the clip's bottom key frame";
    // A second tap while the clip runs changes nothing.
    ClickAt(CentreOf(lever->GetParts().handleInputColliderRT));
    RunSeconds(1);
    EXPECT_EQ(pulls, 1);
    EXPECT_EQ(sounds.Only(LeverSounds), LeverSounds);
    EXPECT_FALSE(lever->Interactable()) << "stays pulled until its owner shows it again";
    EXPECT_NEAR(Handle()->AnchoredPosition().y, lever->OriginalHandlePosition().y, 0.5f);

    // Showing the lever again makes it usable, but not at once: it stays locked during the
    // animated entrance, which is over within 0.6 seconds.
    lever->Show(true);
    EXPECT_FALSE(lever->Interactable());
    RunSeconds(0.6);
    EXPECT_TRUE(lever->Interactable());
}

TEST_F(ConversationPicker2LeverTest, UnderTheGamepadAnyPrimaryPressPulls) {
    SoundLog sounds;
    UsePad();
    // The tap lands on no particular spot, so the pull depends on the pad being the current input;
    // without that the test would prove nothing.
    ASSERT_EQ(manager->CurrentInputType(), QOVA::InputType::Gamepad);
    Tap(pad->ButtonSouth());
    RunSeconds(1);
    EXPECT_EQ(pulls, 1);
    EXPECT_EQ(sounds.Only(LeverSounds), LeverSounds);
}

TEST_F(ConversationPicker2LeverTest, ADragShortOfTheDistanceSpringsBackAndAFullOnePullsOnce) {
    UseMouse();
    const float rest = lever->OriginalHandlePosition().y;
    const float start = rest - 20; // inside the input area, below the knob's centre
    // The first held move inside the input area starts the drag and records where the handle was
    // gripped.
    lever->HandlePointerMoved(HandleScreen(start), true);
    ASSERT_TRUE(lever->IsDragging());
    lever->HandlePointerMoved(HandleScreen(start - 60), true);
    // The handle follows the distance moved and does not jump to the pointer: gripped 20 below
    // rest and dragged 60 further, it sits at rest - 60, not rest - 80.
    EXPECT_NEAR(Handle()->AnchoredPosition().y, rest - 60, 1);
    lever->HandleHoldEnded();
    EXPECT_FALSE(lever->IsDragging());
    RunSeconds(0.35);
    EXPECT_NEAR(Handle()->AnchoredPosition().y, rest, 0.5f);
    EXPECT_EQ(pulls, 0);
    EXPECT_TRUE(lever->Interactable());

    lever->HandlePointerMoved(HandleScreen(start), true);
    // 400 is beyond the activation distance, so the pull comes during the move, without waiting
    // for the release.
    lever->HandlePointerMoved(HandleScreen(start - 400), true);
    EXPECT_EQ(pulls, 1) << "pulled once the handle is the whole distance down";
    EXPECT_FALSE(lever->Interactable());
    // Further movement and the release belong to the same gesture and must not count as a second
    // pull.
    lever->HandlePointerMoved(HandleScreen(start - 400), true);
    lever->HandleHoldEnded();
    EXPECT_EQ(pulls, 1);
    RunSeconds(0.35);
    EXPECT_NEAR(Handle()->AnchoredPosition().y, rest, 0.5f);
}

} // namespace ConversationPicker2LeverTests
} // namespace MiniGameTest
