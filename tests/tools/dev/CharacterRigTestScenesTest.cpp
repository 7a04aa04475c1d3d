/*
 * Tests two scenes for checking character rigs: one rebuilds a person while hidden and brings it
 * back, the other steps through an animation frame by frame. The time label and the index wrapping
 * of the second are tested first as plain static functions. The scene tests share a fixture that
 * prepares the pack, the colours and the game state, and each opens its scene through the template
 * Open.
 */
#include <gtest/gtest.h>

#include "DevSceneFixture.h"
#include "characters/ColorData.h"
#include "characters/SceneCharacter.h"
#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "model/characters/generation/GenerationTestSupport.h"
#include "model/state/GameState.h"
#include "support/screen/ScreenCheck.h"
#include "tools/dev/CharacterRigTestScenes.h"

using QOVA::Tools::CharacterSetupTestScene;
using QOVA::Tools::CharacterWalkTestScene;

namespace CharacterRigTestScenesTests {

TEST(CharacterWalkTimeTest, TheLabelShowsSecondsHundredthsAndFrame) {
    EXPECT_EQ(CharacterWalkTestScene::TimeText(0), "00:00s / 0");
    // Seconds, hundredths and the frame at 60 a second: 2.5 seconds are 2 and 50 hundredths, and
    // 2.5 * 60 = 150. In the next case 1/60 is 0.0167, which rounds up to 02.
    EXPECT_EQ(CharacterWalkTestScene::TimeText(2.5f), "02:50s / 150");
    EXPECT_EQ(CharacterWalkTestScene::TimeText(1.f / 60.f), "00:02s / 1");
    EXPECT_EQ(CharacterWalkTestScene::GetMovedIndexOnDropDown(0, 5, -1), 4);
    EXPECT_EQ(CharacterWalkTestScene::GetMovedIndexOnDropDown(4, 5, 1), 0);
    // Steps longer than the list wrap as well: 2 - 12 = -10, a multiple of 5, so the result is 0.
    // An empty list gives 0 and must not lead to a division by its length.
    EXPECT_EQ(CharacterWalkTestScene::GetMovedIndexOnDropDown(2, 5, -12), 0);
    EXPECT_EQ(CharacterWalkTestScene::GetMovedIndexOnDropDown(0, 0, 1), 0);
}

class CharacterRigTestScenesTest : public DevTest::ShippedPackFixture {
protected:
    // The caches are dropped after the switch to the pack and before the colours are read, so that
    // nothing from another database is left in use.
    void SetUp() override {
        ShippedPackFixture::SetUp();
        ASSERT_TRUE(packLoaded);
        QOVA::Model::GenerationTable::UseDatabase(pack);
        GenerationTest::ForgetCaches();
        QOVA::Model::ColorData::Init();
        QOVA::ColorData::Init();
        state = std::make_shared<QOVA::Model::GameState>();
        QOVA::Model::GameState::Set(state);
    }
    void TearDown() override {
        QOVA::Model::GameState::Set(nullptr);
        QOVA::Model::GenerationTable::UseDatabase(nullptr);
        GenerationTest::ForgetCaches();
        QOVA::ColorData::Clear();
        ShippedPackFixture::TearDown();
    }
    // Works for any scene class with a static Register. Gives null when the root object or its
    // component is missing, so callers assert on the result.
    template <class T>
    T* Open(const char* name) {
        T::Register();
        LoadScene(name);
        auto* root = Engine::GameObject::Find(name);
        return root ? root->GetComponent<T>() : nullptr;
    }
    std::shared_ptr<QOVA::Model::GameState> state;
};

TEST_F(CharacterRigTestScenesTest, APersonRebuiltWhileHiddenComesBackWithTheButtons) {
    auto* scene = Open<CharacterSetupTestScene>(CharacterSetupTestScene::SceneName);
    ASSERT_NE(scene, nullptr);
    auto first = scene->Character()->Character();
    ASSERT_NE(first, nullptr);
    // The person shown is also the client of the game state, so both must be the same object.
    EXPECT_EQ(state->Client(), first);
    EXPECT_EQ(first->ID(), -1);
    // Both ways of hiding, called through member pointers, have to pass the same checks.
    for (auto reload : {&CharacterSetupTestScene::ReloadInactiveCharacter,
                        &CharacterSetupTestScene::ReloadInactiveHierarchyCharacter}) {
        auto before = scene->Character()->Character();
        (scene->*reload)();
        // Right after the call the new person is already set but still hidden, and the buttons are
        // invisible and locked until it returns.
        EXPECT_FALSE(scene->Character()->GetGameObject()->ActiveInHierarchy());
        EXPECT_FLOAT_EQ(scene->Buttons()->alpha, 0);
        EXPECT_FALSE(scene->Buttons()->interactable);
        EXPECT_NE(scene->Character()->Character(), before);
        app.RunFrames(20); // a quarter of a second
        EXPECT_TRUE(scene->Character()->GetGameObject()->ActiveInHierarchy());
        EXPECT_FLOAT_EQ(scene->Buttons()->alpha, 1);
        EXPECT_TRUE(scene->Buttons()->interactable);
    }
    // The pad presses the first button: a new person at once.
    Engine::UI::EventSystem::Current()->SetSelectedGameObject(Engine::GameObject::Find("Reload active"));
    auto before = scene->Character()->Character();
    Tap(pad->ButtonSouth());
    EXPECT_NE(scene->Character()->Character(), before);
    app.RunFrames(2);
    QOVATest::Screen::Shot("tools_character_setup_test");
}

TEST_F(CharacterRigTestScenesTest, TheArrowKeysStepAFrameRunWhenHeldAndStopAtZero) {
    auto* scene = Open<CharacterWalkTestScene>(CharacterWalkTestScene::SceneName);
    ASSERT_NE(scene, nullptr);
    ASSERT_FALSE(scene->CurrentAnimName().empty());
    EXPECT_EQ(scene->TimeLabelText(), "00:00s / 0");
    Tap(*keyboard->Key("leftArrow"));
    EXPECT_FLOAT_EQ(scene->AnimTime(), 0); // not before the start
    Tap(*keyboard->Key("rightArrow"));
    EXPECT_NEAR(scene->AnimTime(), 1.f / 60.f, 1e-5f);
    EXPECT_EQ(scene->TimeLabelText(), "00:02s / 1");
    // Held past a fifth of a second, time runs with the frames.
    Engine::InputSystem::Press(*keyboard->Key("rightArrow"));
    app.RunFrames(40);
    Engine::InputSystem::Release(*keyboard->Key("rightArrow"));
    // The release takes effect in a frame, so one runs before the time is read; otherwise the
    // later comparison could be off.
    app.RunFrame();
    const float held = scene->AnimTime();
    // At 60 frames a second, 40 frames are about 0.67 seconds. Less the fifth of a second before
    // running starts, roughly 0.47 remain, well inside these limits.
    EXPECT_GT(held, 0.3f);
    EXPECT_LT(held, 0.6f);
    app.RunFrames(5);
    EXPECT_FLOAT_EQ(scene->AnimTime(), held); // released: it stays
    const std::string first = scene->CurrentAnimName();
    // Another animation starts from time 0, not from the time reached in the last one.
    scene->MoveAnimationIndex(1);
    EXPECT_NE(scene->CurrentAnimName(), first);
    EXPECT_FLOAT_EQ(scene->AnimTime(), 0);
    scene->MoveAnimationIndex(-1);
    EXPECT_EQ(scene->CurrentAnimName(), first);
    // Thirty taps of one frame each move the pose half a second on for the picture.
    for (int i = 0; i < 30; ++i) Tap(*keyboard->Key("rightArrow"));
    QOVATest::Screen::Shot("tools_character_walk_test");
}

} // namespace CharacterRigTestScenesTests
