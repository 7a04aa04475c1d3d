/*
 * Tests the loading screen and the effects it is shown with: the heart transition, the particle's
 * alpha curve and the fullscreen fade. The loading screen tests give their own lines, tips and
 * texts through tables and strings, then show the screen directly or through a scene change and
 * follow its state frame by frame. The transition tests need no screen; they build bare objects
 * and compare the time of each step with the expected one. Times are in unscaled game time, which
 * moves on as frames are run.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "OverlayFixture.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetTable.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Mouse.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "model/state/GameState.h"
#include "shell/loading/UIFullscreenTransition.h"
#include "shell/loading/UILoadingParticle.h"
#include "shell/loading/UILoadingScreen.h"
#include "shell/loading/UITransition.h"
#include "support/TableGuard.h"

using namespace ShellTest;
using QOVA::LoadingScreenState;
using QOVA::UILoadingScreen;
using QOVA::UITransition;

namespace LoadingScreenTests {

// Gives the first label whose object has this name, or null. The search passes true so that it
// also finds labels under a screen that has been switched off, as when the line is read after
// hiding.
Engine::UI::Label* LabelNamed(Engine::GameObject* root, const std::string& name) {
    for (auto* label : root->GetComponentsInChildren<Engine::UI::Label>(true))
        if (label->GetGameObject()->Name() == name) return label;
    return nullptr;
}

class LoadingScreenTest : public OverlayFixture {
protected:
    // The lines table and the texts are registered before the screen is built, so they are there
    // for whatever it reads from then on. Tips are left to each test and must be given before the
    // screen is shown.
    void SetUp() override {
        OverlayFixture::SetUp();
        tables.RegisterCsv("belvy_loading_lines", "key\n#line1\n#line2\n");
        SetTexts({{"#line1", "Polishing the roses..."},
                  {"#line2", "Warming up the candles..."},
                  {"#tipMouse", "Click @UI/Submit to choose a date."},
                  {"#tipPad", "Press @UI/Submit to choose a date."},
                  {"#tipPlain", "Happy clients tell their friends."}});
        top->LoadSaveData(nullptr, "Slot");
        screen = QOVA::ShellOverlays::BuildLoadingScreen(NewOverlay("LoadingScreen"));
        screen->OnSceneLoaded();
    }
    // Top gives up its pointer to the screen before the base fixture takes the objects down, and
    // the tables are restored last.
    void TearDown() override {
        if (top) top->SetLoadingScreen(nullptr);
        OverlayFixture::TearDown();
        tables.Restore();
    }
    // Each row needs all five fields and its own line end, as in "#tipPad,0,#cat,gamepad,": key,
    // lowest level, description, condition and an empty face.
    void Tips(const std::string& rows) {
        tables.RegisterCsv("belvy_tips", "key,Min Level,description,Condition,belvyface\n" + rows);
    }
    Engine::UI::Label* Tip() { return LabelNamed(screen->GetGameObject(), "Tip"); }
    Engine::UI::CanvasGroup* Speech() {
        for (auto* group : screen->GetGameObject()->GetComponentsInChildren<Engine::UI::CanvasGroup>(true))
            if (group->GetGameObject()->Name() == "BelvySpeech") return group;
        return nullptr;
    }
    // Showing with false goes through the transition, so the state is reached only after some
    // frames; the result is false if 500 were not enough.
    bool ShowAndWait() {
        screen->Show(false);
        return app.RunUntil([&] { return screen->State() == LoadingScreenState::Showing; }, 500);
    }

    QOVATest::TableGuard tables;
    UILoadingScreen* screen = nullptr;
};

// A transition of `count` hearts and the time each one reaches its end scale.
class HeartTransitionTest : public EngineTest::EngineFixture {
protected:
    // Replaces the hearts that Times watches, so a transition has to be timed before the next one
    // is built.
    UITransition* Build(int count) {
        auto* object = Engine::GameObject::Create("Hearts");
        auto* transition = object->AddComponent<UITransition>();
        std::vector<Engine::GameObject*> hearts;
        for (int i = 0; i < count; ++i) hearts.push_back(Engine::GameObject::Create("Heart", &object->GetTransform()));
        transition->SetHearts(hearts);
        transition->minTransitionDuration = 0.2f;
        transition->maxTransitionDuration = 1.0f;
        _hearts = hearts;
        return transition;
    }
    // Seconds until each heart's scale reached `scale`, and until the callback.
    std::vector<double> Times(UITransition* transition, bool in, double& callbackAt) {
        const float target = in ? UITransition::FullScale : 0.0f;
        const double start = Engine::Time::UnscaledTime();
        // The value -1 means not reached yet. Only the first frame at the target is kept, and a
        // heart that never gets there fails the comparison later.
        std::vector<double> reached(_hearts.size(), -1);
        callbackAt = -1;
        auto done = [&] { callbackAt = Engine::Time::UnscaledTime() - start; };
        if (in)
            transition->TransitionIn(done);
        else
            transition->TransitionOut(done);
        // The loop does not stop at the callback, so that hearts ending after it would be seen
        // too; 100 frames must cover the longest duration of 1 s.
        for (int frame = 0; frame < 100; ++frame) {
            app.RunFrame();
            for (std::size_t i = 0; i < _hearts.size(); ++i)
                if (reached[i] < 0 && std::abs(_hearts[i]->GetTransform().LocalScale().x - target) < 1e-4f)
                    reached[i] = Engine::Time::UnscaledTime() - start;
        }
        return reached;
    }
    std::vector<Engine::GameObject*> _hearts;
};

TEST_F(HeartTransitionTest, HeartsGrowAndShrinkInTheirSequenceAndTheLastOneCallsBack) {
    struct Case {
        int hearts;
        std::vector<double> in, out;
    };
    // Five hearts share the span from 0.2 to 1.0 s in four equal parts of 0.2 s, so heart 2 is
    // full at 0.2 + 2 * 0.2 = 0.6 s. On the way out the order is reversed, from 1.0 s for heart 0
    // to 0.4 s for heart 3, but the last heart takes the full 1.0 s instead of 0.2 s. A single
    // heart takes the longest duration both ways.
    const Case cases[] = {{5, {0.2, 0.4, 0.6, 0.8, 1.0}, {1.0, 0.8, 0.6, 0.4, 1.0}}, {1, {1.0}, {1.0}}};
    const double step = Engine::Time::FixedDeltaTime();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hearts);
        UITransition* transition = Build(c.hearts);
        double callbackAt = 0;
        std::vector<double> in = Times(transition, true, callbackAt);
        // Times are read once per frame, so a heart may be seen up to a step late; one and a half
        // steps allow for that and still tell neighbours 0.2 s apart.
        for (std::size_t i = 0; i < in.size(); ++i) EXPECT_NEAR(in[i], c.in[i], step * 1.5) << "in " << i;
        EXPECT_NEAR(callbackAt, 1.0, step * 1.5);
        std::vector<double> out = Times(transition, false, callbackAt);
        for (std::size_t i = 0; i < out.size(); ++i) EXPECT_NEAR(out[i], c.out[i], step * 1.5) << "out " << i;
        EXPECT_NEAR(callbackAt, 1.0, step * 1.5);
        transition->ClearTransition();
        // The way out left the scale at 0, so 1 shows that clearing restored it.
        EXPECT_FLOAT_EQ(_hearts[0]->GetTransform().LocalScale().x, 1.0f);
    }
}

// There is no last heart to call back, so the transition must do it inside the call itself. No
// frame is run between the call and the check.
TEST_F(HeartTransitionTest, ATransitionWithoutHeartsCallsBackAtOnce) {
    UITransition* transition = Build(0);
    int calls = 0;
    transition->TransitionIn([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    transition->TransitionOut([&] { ++calls; });
    EXPECT_EQ(calls, 2);
}

// The scene has nothing to load, so the time between the two states is set by the screen's minimum
// and not by the work.
TEST_F(LoadingScreenTest, AQuickSceneChangeStillKeepsTheScreenUpForItsMinimumTime) {
    Tips("#tipPlain,0,#cat,,\n");
    RegisterScene<MainRoot>("Quick");
    double showingAt = -1, hidingAt = -1;
    top->ChangeScene(Set("QuickSet", {QOVA::SceneRef("Quick")}));
    ASSERT_TRUE(app.RunUntil(
        [&] {
            const double now = Engine::Time::UnscaledTime();
            // Both times are taken in the first frame that shows the state, so they are exact only
            // to a frame; the upper bound of 0.1 s leaves room for this.
            if (showingAt < 0 && screen->State() == LoadingScreenState::Showing) showingAt = now;
            if (hidingAt < 0 && screen->State() == LoadingScreenState::TransitionOut) hidingAt = now;
            return !top->IsChangingScene();
        },
        1000));
    ASSERT_GE(showingAt, 0);
    ASSERT_GE(hidingAt, 0);
    EXPECT_GT(hidingAt - showingAt, screen->minShowTime);
    EXPECT_LT(hidingAt - showingAt, screen->minShowTime + 0.1);
    EXPECT_EQ(screen->State(), LoadingScreenState::Hidden);
    EXPECT_FALSE(screen->GetGameObject()->ActiveSelf());
    const std::string line = LabelNamed(screen->GetGameObject(), "LoadingLine")->Text();
    // Either of the two registered lines will do, since the test does not fix which one is picked.
    EXPECT_TRUE(line == "Polishing the roses..." || line == "Warming up the candles...") << line;
    EXPECT_EQ(CountOf("Quick.SceneBegin"), 1);
}

TEST_F(LoadingScreenTest, ATipWithAPromptIsRedrawnWhenTheInputTypeChanges) {
    auto* mouse = Engine::InputSystem::AddDevice<Engine::Mouse>();
    auto* pad = Engine::InputSystem::AddDevice<Engine::Gamepad>();
    // Moving the mouse makes it the input in use before the tip is chosen, although a gamepad is
    // connected too.
    Engine::InputSystem::QueueValue(mouse->Position(), Platform::Vector2{10, 10});
    app.RunFrame();
    Tips("#tipMouse,0,#cat,mouse,\n#tipPad,0,#cat,gamepad,\n");
    ASSERT_TRUE(ShowAndWait());
    // The two rows differ in their condition, so the text shows which input the tip was chosen
    // for.
    EXPECT_EQ(Tip()->Text(), "Click @UI/Submit to choose a date.");
    // Press and release each get a frame of their own, so that the button is seen as held and then
    // as let go.
    Engine::InputSystem::Press(pad->ButtonSouth());
    app.RunFrame();
    Engine::InputSystem::Release(pad->ButtonSouth());
    app.RunFrame();
    EXPECT_EQ(Tip()->Text(), "Press @UI/Submit to choose a date.");
}

TEST_F(LoadingScreenTest, ATipWithoutAPromptStaysWhenTheInputTypeChanges) {
    auto* mouse = Engine::InputSystem::AddDevice<Engine::Mouse>();
    auto* pad = Engine::InputSystem::AddDevice<Engine::Gamepad>();
    Engine::InputSystem::QueueValue(mouse->Position(), Platform::Vector2{10, 10});
    app.RunFrame();
    Tips("#tipPlain,0,#cat,,\n");
    ASSERT_TRUE(ShowAndWait());
    // The speech has to be fully visible first, or the check after the press could not tell a
    // steady tip from one that is fading in again.
    RunSeconds(0.6);
    ASSERT_FLOAT_EQ(Speech()->alpha, 1.0f);
    Engine::InputSystem::Press(pad->ButtonSouth());
    app.RunFrame();
    EXPECT_FLOAT_EQ(Speech()->alpha, 1.0f);
    EXPECT_EQ(Tip()->Text(), "Happy clients tell their friends.");
}

// No frame is run here: with true both the showing and the hiding must be complete when the call
// returns, and the minimum time counts as served.
TEST_F(LoadingScreenTest, TheInitialLoadContentShowsAndHidesWithoutTransitions) {
    screen->Show(true);
    EXPECT_EQ(screen->State(), LoadingScreenState::Showing);
    EXPECT_TRUE(screen->HasBeenShownForMinimumTime());
    screen->Hide();
    EXPECT_EQ(screen->State(), LoadingScreenState::Hidden);
    EXPECT_FALSE(screen->GetGameObject()->ActiveSelf());
}

TEST_F(LoadingScreenTest, Screenshot) {
    Tips("#tipPlain,0,#cat,,happy01\n");
    ASSERT_TRUE(ShowAndWait());
    RunSeconds(0.6);
    Shot("loading_screen.png");
    // The second picture is taken half a second into hiding, and the test then waits for the end
    // so that the transition is seen to finish.
    screen->Hide();
    RunSeconds(0.5);
    Shot("loading_screen_hearts.png");
    ASSERT_TRUE(app.RunUntil([&] { return screen->State() == LoadingScreenState::Hidden; }, 200));
}

} // namespace LoadingScreenTests

namespace LoadingScreenTests {

// With a lifetime of 1 and a peak of 0.8 the alpha climbs until age 0.2, stays level until 0.8 and
// falls to 0 at 1. Age 0.1 is half of the climb and gives 0.8 * 0.1 / 0.2 = 0.4; age 0.9 mirrors
// it on the way down.
TEST(LoadingParticleTest, FadesInOverTheFirstFifthAndOutOverTheLast) {
    const std::pair<float, float> cases[] = {{0, 0},       {0.1f, 0.4f}, {0.2f, 0.8f}, {0.5f, 0.8f},
                                             {0.8f, 0.8f}, {0.9f, 0.4f}, {1.0f, 0}};
    for (auto [age, alpha] : cases) EXPECT_NEAR(QOVA::UILoadingParticle::AlphaAt(age, 1, 0.8f), alpha, 1e-5f) << age;
}

class FullscreenTransitionTest : public EngineTest::EngineFixture {};

TEST_F(FullscreenTransitionTest, FadesInAndOutAndSwitchesTheGroupOffAfterFadingOut) {
    auto* object = Engine::GameObject::Create("Panel");
    auto* group = object->AddComponent<Engine::UI::CanvasGroup>();
    auto* transition = object->AddComponent<QOVA::UIFullscreenTransition>();
    transition->SetGroup(group);
    int finished = 0;
    transition->FadeIn(0.2f, [&] { ++finished; });
    // The fade sets its starting alpha inside the call, before any frame, so the panel does not
    // flash at its old value.
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    ASSERT_TRUE(app.RunUntil([&] { return finished == 1; }, 30));
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    EXPECT_TRUE(group->Enabled());
    transition->FadeOut(0.2f, [&] { ++finished; });
    ASSERT_TRUE(app.RunUntil([&] { return finished == 2; }, 30));
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    // After fading out the group is disabled as well as transparent; after fading in it must still
    // be enabled.
    EXPECT_FALSE(group->Enabled());
}

} // namespace LoadingScreenTests
