/*
 * Checks that clicks and tweens reach what stands in the scene as well as the interface: a camera
 * with a raycaster passes clicks to 2D colliders, a canvas can be tied to a camera, and tweens
 * drive images, labels and canvas groups. The tests build on UiFixture's 320x240 screen, canvas
 * and event system. Pointer positions are screen pixels counted from the lower left, and the first
 * two tests relate them to world units through the camera size that MakeCamera sets.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Label.h"
#include "engine/ui/Physics2DRaycaster.h"

using namespace Engine::UI;

namespace EngineTest {

namespace {
struct Clicked : Engine::Component, IPointerClickHandler {
    int clicks = 0;
    void OnPointerClick(PointerEventData&) override { ++clicks; }
};
} // namespace

class SceneObjectsTest : public UiFixture {
protected:
    Engine::Camera* MakeCamera() {
        auto* cam = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
        // The size is half the height of the view, so 240 pixels / (2 * 1.2) units = 100. The
        // pixel positions in the tests depend on this number.
        cam->orthographicSize = 1.2f; // 100 pixels per unit on the 240-pixel screen
        cam->SetMain(true);
        return cam;
    }
};

TEST_F(SceneObjectsTest, PointerReachesCollidersUnlessTheInterfaceIsInFront) {
    Engine::Camera* cam = MakeCamera();
    cam->GetGameObject()->AddComponent<Physics2DRaycaster>();
    auto* prop = Engine::GameObject::Create("Prop");
    prop->GetTransform().SetPosition({1, 0, 0});
    // The box runs from x = 0.75 to 1.25, which is 235 to 285 in screen pixels: the click at 260
    // hits it, the one at 160 (world x = 0) does not.
    prop->AddComponent<Engine::BoxCollider2D>()->SetSize({0.5f, 0.5f});
    auto* clicked = prop->AddComponent<Clicked>();
    app.RunFrame();
    events->Click({260, 120}); // world (1, 0)
    EXPECT_EQ(clicked->clicks, 1);
    events->Click({160, 120});
    EXPECT_EQ(clicked->clicks, 1) << "nothing there";
    MakeImage("Panel", Root(), 200, 60, 120, 120, {1, 1, 1, 1});
    events->Click({260, 120});
    EXPECT_EQ(clicked->clicks, 1) << "the panel is hit first";
}

TEST_F(SceneObjectsTest, CameraSpaceCanvasFillsTheCameraView) {
    Engine::Camera* cam = MakeCamera();
    cam->GetTransform().SetPosition({5, 0, -10});
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = cam;
    RectTransform* r = MakeRect("R", Root(), 0, 0, 160, 120);
    // The canvas got its mode and camera after the fixture's frame, so it is laid out again before
    // the rectangle is measured.
    Canvas::ForceUpdateCanvases();
    Platform::Rect screen = r->ScreenRect();
    EXPECT_NEAR(screen.x, 0, 1e-2f);
    EXPECT_NEAR(screen.width, 160, 1e-2f);
    // The view is 320 pixels or 3.2 units wide and centred on x = 5, which puts its left edge at
    // 3.4.
    EXPECT_NEAR(r->GetWorldCorners()[0].x, 5 - 1.6f, 1e-3f) << "the lower-left of the view, in world units";
    int clicks = 0;
    r->GetGameObject()->AddComponent<Image>();
    r->GetGameObject()->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    events->Click({10, 10});
    EXPECT_EQ(clicks, 1);
}

TEST_F(SceneObjectsTest, AlphaAndColourTweensReachImagesLabelsAndGroups) {
    auto* image = MakeImage("Image", Root(), 0, 0, 10, 10, {1, 1, 1, 1});
    auto* labelObject = MakeRect("Label", Root(), 0, 0, 10, 10)->GetGameObject();
    auto* label = labelObject->AddComponent<Label>();
    auto* groupObject = MakeRect("Group", Root(), 0, 0, 10, 10)->GetGameObject();
    auto* group = groupObject->AddComponent<CanvasGroup>();
    // Alpha acts on what the object carries: the image's own colour here, the group's alpha field
    // two lines below.
    Engine::ObjectTweens::Alpha(image->GetGameObject(), 0, 0.1f);
    Engine::ObjectTweens::Color(labelObject, {1, 0, 0, 1}, 0.1f);
    Engine::ObjectTweens::Alpha(groupObject, 0.25f, 0.1f);
    // The checks compare with end values, so these frames must last at least the 0.1 seconds of
    // the tweens; a longer tween needs more frames.
    app.RunFrames(10);
    EXPECT_NEAR(image->Alpha(), 0, 1e-4f);
    EXPECT_EQ(label->GetColor(), Platform::Color(1, 0, 0, 1));
    EXPECT_NEAR(group->alpha, 0.25f, 1e-4f);
    Engine::ObjectTweens::AnchoredPosition(image->GetGameObject(), {30, 40}, 0.1f);
    app.RunFrames(10);
    EXPECT_EQ(image->Rectangle()->AnchoredPosition(), Engine::Vector2(30, 40));
}

} // namespace EngineTest
