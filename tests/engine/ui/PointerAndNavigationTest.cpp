#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RaycastArea.h"

using namespace Engine::UI;

namespace EngineTest {

class PointerTest : public UiFixture {
protected:
    Button* MakeButton(const std::string& name, float x, float y, int* clicks) {
        auto* image = MakeImage(name, Root(), x, y, 60, 40, {0.2f, 0.4f, 0.9f, 1});
        auto* button = image->GetGameObject()->AddComponent<Button>();
        // A null counter leaves the button without a listener. Otherwise the listener holds the
        // pointer, so the int must outlive any click on the button.
        if (clicks) button->onClick.AddListener([clicks] { ++*clicks; });
        return button;
    }
};

TEST_F(PointerTest, FullScreenGroupPassesOrCatchesTheClickByItsBlockingFlag) {
    for (bool blocks : {false, true}) {
        SCOPED_TRACE(blocks ? "blocking group" : "see-through group");
        int clicks = 0;
        Button* button = MakeButton("Button", 100, 100, &clicks);
        // A later sibling is drawn over the button and hit first.
        auto* veil = MakeRect("Veil", Root(), 0, 0, 320, 240)->GetGameObject();
        veil->AddComponent<RaycastArea>();
        veil->AddComponent<CanvasGroup>()->blocksRaycasts = blocks;
        // The point lies inside both the button, which spans 100 to 160 by 100 to 140, and the
        // veil.
        events->Click({120, 120});
        EXPECT_EQ(clicks, blocks ? 0 : 1);
        Engine::DestroyImmediate(veil);
        // The listener points at this pass's clicks, which ends with the loop body, so the button
        // has to go first. Removing both objects also keeps them out of the next pass.
        Engine::DestroyImmediate(button->GetGameObject());
    }
}

TEST_F(PointerTest, ClickNeedsPressAndReleaseOnTheSameButtonAndInteraction) {
    int clicks = 0;
    Button* button = MakeButton("A", 10, 10, &clicks);
    MakeButton("B", 200, 10, nullptr);
    events->PointerDown({20, 20});
    // The press lands on A and the release on B, which spans x = 200 to 260, so neither counts as
    // clicked.
    events->PointerUp({210, 20});
    EXPECT_EQ(clicks, 0) << "released over another button";
    events->Click({20, 20});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(events->CurrentSelectedGameObject(), button->GetGameObject()) << "pressing selects";
    button->SetInteractable(false);
    events->Click({20, 20});
    EXPECT_EQ(clicks, 1);
    // The button's own flag is on again, so the group on the same object is the one thing left to
    // refuse the click.
    button->SetInteractable(true);
    button->GetGameObject()->AddComponent<CanvasGroup>()->interactable = false;
    events->Click({20, 20});
    EXPECT_EQ(clicks, 1) << "a group that is not interactable";
    EXPECT_FALSE(button->IsInteractable());
    // IsInteractable is asked straight away, but the state is read only after a frame has run.
    app.RunFrame();
    EXPECT_EQ(button->CurrentState(), SelectionState::Disabled);
}

TEST_F(PointerTest, ListenersAddRemoveReplaceAndClear) {
    Button* button = MakeButton("A", 10, 10, nullptr);
    std::string calls;
    // AddListener returns a handle, which RemoveListener takes to drop this listener and keep the
    // others.
    int a = button->onClick.AddListener([&] { calls += "a"; });
    button->onClick.AddListener([&] { calls += "b"; });
    button->Press();
    button->onClick.RemoveListener(a);
    button->Press();
    button->onClick.SetListener([&] { calls += "c"; });
    button->Press();
    button->onClick.RemoveAllListeners();
    button->Press();
    // The first press gives "ab", the second "b" once a is removed, the third "c" because
    // SetListener replaces what was there, and the last nothing.
    EXPECT_EQ(calls, "abbc");
    int selects = 0, deselects = 0, cancels = 0;
    button->onSelect.AddListener([&] { ++selects; });
    button->onDeselect.AddListener([&] { ++deselects; });
    button->onCancel.AddListener([&] { ++cancels; });
    // Selecting comes first because Cancel is sent to the selected object.
    button->Select();
    events->Cancel();
    events->SetSelectedGameObject(nullptr);
    EXPECT_EQ(selects, 1);
    EXPECT_EQ(deselects, 1);
    EXPECT_EQ(cancels, 1);
}

TEST_F(PointerTest, HoverEnterExitAndRealTimeColourFade) {
    Button* button = MakeButton("A", 10, 10, nullptr);
    button->colors.highlightedColor = {0.5f, 0.5f, 0.5f, 1};
    button->colors.fadeDuration = 0.1f;
    events->PointerMove({20, 20});
    EXPECT_EQ(button->CurrentState(), SelectionState::Highlighted);
    Engine::Time::SetTimeScale(0); // the pause menu stops scaled time, not the fades
    // The ten frames must cover the 0.1 second fade in real time; a fade run on scaled time would
    // not move at all.
    app.RunFrames(10);
    EXPECT_NEAR(button->targetGraphic->CrossFadeTint().r, 0.5f, 1e-3f);
    events->PointerMove({300, 200});
    EXPECT_EQ(button->CurrentState(), SelectionState::Normal);
    // The time scale is not part of the fixture's objects, so it is put back for whatever runs
    // next.
    Engine::Time::SetTimeScale(1);
}

TEST_F(PointerTest, AutomaticNavigationGoesToTheNeighbourAndExplicitLinksWrap) {
    Button* left = MakeButton("L", 10, 100, nullptr);
    Button* middle = MakeButton("M", 120, 100, nullptr);
    Button* right = MakeButton("R", 230, 100, nullptr);
    Button* below = MakeButton("Below", 120, 10, nullptr);
    left->Select();
    events->Navigate(MoveDirection::Right);
    EXPECT_EQ(events->CurrentSelectedGameObject(), middle->GetGameObject());
    // Below shares the middle button's x, so it is straight down from there.
    events->Navigate(MoveDirection::Down);
    EXPECT_EQ(events->CurrentSelectedGameObject(), below->GetGameObject());
    right->Select();
    events->Navigate(MoveDirection::Right);
    EXPECT_EQ(events->CurrentSelectedGameObject(), right->GetGameObject()) << "nothing further right";
    right->navigation.wrapAround = true;
    events->Navigate(MoveDirection::Right);
    // With nothing further right, wrapping goes to the far end of the row, past the middle button.
    EXPECT_EQ(events->CurrentSelectedGameObject(), left->GetGameObject()) << "automatic wrap";

    // From here only the links set by hand count. The right button still has wrapAround on, but
    // its link leads to the left one as well.
    for (Button* b : {left, middle, right}) b->navigation.mode = NavigationMode::Explicit;
    left->navigation.selectOnRight = middle;
    middle->navigation.selectOnRight = right;
    right->navigation.selectOnRight = left;
    right->Select();
    events->Navigate(MoveDirection::Right);
    EXPECT_EQ(events->CurrentSelectedGameObject(), left->GetGameObject());
    events->Navigate(MoveDirection::Left);
    EXPECT_EQ(events->CurrentSelectedGameObject(), left->GetGameObject()) << "no explicit link on the left";

    // The left button still links to the middle one, so staying put can only come from this
    // switch.
    events->sendNavigationEvents = false;
    events->Navigate(MoveDirection::Right);
    EXPECT_EQ(events->CurrentSelectedGameObject(), left->GetGameObject());
}

TEST_F(PointerTest, KeysFromSdlNavigateAndSubmit) {
    int clicks = 0;
    Button* a = MakeButton("A", 10, 100, nullptr);
    MakeButton("B", 120, 100, &clicks);
    a->Select();
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_RIGHT;
    SDL_PushEvent(&e);
    // SDL_PushEvent copies the event into the queue, so the same struct can be changed and pushed
    // again.
    e.key.keysym.sym = SDLK_RETURN;
    SDL_PushEvent(&e);
    // One frame handles both keys in order. Only B counts clicks, so the count shows that Right
    // moved the selection before Return pressed it.
    app.RunFrame();
    EXPECT_EQ(clicks, 1);
}

// A world raycaster standing in for the physics layer's collider hits.
struct FakeWorldRaycaster : IWorldRaycaster {
    // Set by the test before any raycast and not owned here.
    Engine::GameObject* object = nullptr;
    void Raycast(Engine::Vector2 screen, std::vector<RaycastResult>& hits) override {
        // Reports the object anywhere right of x = 200, whatever the height, which covers both
        // points the test uses.
        if (screen.x > 200) hits.push_back({object, nullptr, 0, 0, screen, {}});
    }
};

struct ClickCounter : Engine::Component, IPointerClickHandler {
    int clicks = 0;
    void OnPointerClick(PointerEventData&) override { ++clicks; }
};

TEST_F(PointerTest, RaycastAllOrdersInterfaceBeforeWorldAndReachesSceneObjects) {
    // Covers the whole canvas but is no raycast target, so it adds no hit to the list and lets the
    // later click through.
    MakeImage("Back", Root(), 0, 0, 320, 240, {0, 0, 0, 1})->raycastTarget = false;
    auto* low = MakeImage("Low", Root(), 190, 0, 100, 100, {1, 0, 0, 1});
    auto* high = MakeImage("High", Root(), 190, 0, 50, 50, {0, 1, 0, 1});
    FakeWorldRaycaster world;
    world.object = Engine::GameObject::Create("Prop");
    auto* counter = world.object->AddComponent<ClickCounter>();
    // The address of a local is registered, which is why the test takes it out again at its end.
    EventSystem::AddWorldRaycaster(&world);
    // The point is inside both images. High was made later, so it is drawn on top and comes first,
    // with the world object after the interface.
    auto hits = events->RaycastAll({210, 10});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].graphic, high);
    EXPECT_EQ(hits[1].graphic, low);
    EXPECT_EQ(hits[2].gameObject, world.object);
    // Above both images, which end at y = 100 and 50, so the click reaches the scene object and
    // its handler.
    events->Click({250, 200});
    EXPECT_EQ(counter->clicks, 1);
    EventSystem::RemoveWorldRaycaster(&world);
}

} // namespace EngineTest
