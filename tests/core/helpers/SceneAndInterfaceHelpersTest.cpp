/*
 * Exercises the scene and interface helpers against a small running engine: pooling, parenting,
 * cloning, clamping to the screen, text sizing, scrolling and a moving hand. The fixtures build a
 * canvas and rectangles whose units equal screen pixels, and the tests compare positions on a
 * screen 320 units wide. Some tests check a helper's result at once. Those on the drawn fixture
 * let frames pass first, because a later layout pass could undo a move written through a
 * transform.
 */
#include <gtest/gtest.h>

#include "core/helpers/AddressFileLoader.h"
#include "core/helpers/ItemPool.h"
#include "core/helpers/SceneToolbox.h"
#include "core/helpers/UIRectToolbox.h"
#include "core/helpers/UIToolbox.h"
#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RaycastArea.h"
#include "engine/ui/RectTransform.h"
#include "support/LogCapture.h"

using Engine::GameObject;
using namespace Engine::UI;
using namespace VXToolbox;

namespace SceneAndInterfaceHelpersTests {

// The pool's create callback raises the created counter, so a test can tell that an item was set
// up exactly once.
struct PoolItem : Engine::Component {
    int created = 0, returned = 0;
};

// The name "T" matters: the pool builds clone names such as "T_0" from it and quotes it in its
// size warning.
Engine::ObjectTemplate ItemTemplate() {
    return {"T", [](GameObject& root) { root.AddComponent<PoolItem>(); }};
}

class HelpersTest : public EngineTest::EngineFixture {
protected:
    // Constant pixel size makes one canvas unit one screen pixel, so the expected numbers below
    // need no scaling. The forced update applies that setting before children are placed and
    // measured.
    Canvas* MakeCanvas() {
        auto* c = GameObject::Create("Canvas")->AddComponent<Canvas>();
        c->scaleMode = ScaleMode::ConstantPixelSize;
        Canvas::ForceUpdateCanvases();
        return c;
    }
    // With anchors and pivot in the lower-left corner, x is the distance from the parent's left
    // edge to the rectangle's left edge. Directly on the canvas, x = 100 and w = 50 cover screen
    // pixels 100 to 150. The height is 20 and y is 100 until a test changes them.
    RectTransform* MakeRect(GameObject* parent, float x, float w) {
        auto* r = GameObject::Create("Rect", &parent->GetTransform())->AddComponent<RectTransform>();
        r->SetAnchors({0, 0}, {0, 0});
        r->SetPivot({0, 0});
        r->SetSizeDelta({w, 20});
        r->SetAnchoredPosition({x, 100});
        return r;
    }
};

TEST_F(HelpersTest, PoolNamesClonesByIndexWarnsOverItsSizeAndReusesReturnedItems) {
    QOVATest::LogCapture log;
    GameObject* parent = GameObject::Create("Parent");
    GameObject* templ = SceneToolbox::Create(ItemTemplate());
    int returns = 0;
    // The pool size is 2 and three items are taken below, so the third one goes past the limit.
    // The first callback runs when an item is returned, the second when one is created.
    ItemPool<PoolItem> pool(
        templ->GetComponent<PoolItem>(), parent, 2, [&](PoolItem*) { ++returns; },
        [](PoolItem* item) { ++item->created; });
    EXPECT_FALSE(templ->ActiveSelf()) << "the template in the scene is hidden";
    std::vector<PoolItem*> items;
    for (int i = 0; i < 3; ++i) items.push_back(pool.GetItemFromPool());
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(items[i], nullptr);
        EXPECT_EQ(items[i]->GetGameObject()->Name(), "T_" + std::to_string(i));
        EXPECT_EQ(items[i]->GetTransform().Parent(), &parent->GetTransform());
        EXPECT_EQ(items[i]->created, 1);
        EXPECT_TRUE(items[i]->GetGameObject()->ActiveSelf());
    }
    // Going over the size is allowed: the third item is still delivered, and the warning is logged
    // once.
    EXPECT_EQ(log.Count("Item pool for T has over 2 instances, is that intentional?"), 1);
    // Despite its name, this counts the items that are handed out: 3 after three requests and 0
    // once the pool is reset.
    EXPECT_EQ(pool.AvailableInstances(), 3);
    pool.ResetPool();
    EXPECT_EQ(returns, 3);
    EXPECT_EQ(pool.AvailableInstances(), 0);
    // After a reset the first item comes back instead of a fourth clone, which is why the total
    // stays at 3.
    EXPECT_EQ(pool.GetItemFromPool(), items[0]);
    EXPECT_EQ(pool.Count(), 3);
    pool.DestroyPool();
    EXPECT_EQ(pool.Count(), 0);
    // No frame has run since the pool was destroyed, so the item can still be read here, and its
    // parent link must already be cut.
    EXPECT_EQ(items[0]->GetTransform().Parent(), nullptr) << "detached before it goes";
}

// The pool also accepts a template that has no object in the scene. A null parent and omitted
// callbacks are valid, and clone numbering still begins at 0.
TEST_F(HelpersTest, PoolFromAnAssetTemplateLeavesNothingToHide) {
    ItemPool<PoolItem> pool(ItemTemplate(), nullptr, 50);
    PoolItem* item = pool.GetItemFromPool();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetGameObject()->Name(), "T_0");
}

TEST_F(HelpersTest, SceneToolboxActivationParentingLayersAndChildren) {
    // A null object is accepted and ignored.
    SceneToolbox::SetActive(nullptr, false);
    GameObject* a = GameObject::Create("A");
    SceneToolbox::SetActive(a, true);
    EXPECT_TRUE(a->ActiveSelf());
    GameObject* b = GameObject::Create("B", &a->GetTransform());
    GameObject* c = GameObject::Create("C", &b->GetTransform());
    // Without the recursive flag the layer stops at the object itself. With it, the layer reaches
    // the grandchild C as well.
    SceneToolbox::SetLayer(a, 5, false);
    EXPECT_EQ(b->Layer(), 0);
    SceneToolbox::SetLayer(a, 5, true);
    EXPECT_EQ(c->Layer(), 5);

    // The new parent stands away from the origin, so keeping a world position and keeping a local
    // one give different results: 3 against 10 + 3 = 13.
    a->GetTransform().SetPosition({10, 0, 0});
    GameObject* plain = GameObject::Create("Plain");
    plain->GetTransform().SetPosition({3, 0, 0});
    // The false flag has no effect on a plain object, which stays at world x 3. The rectangle
    // below honours it, keeps 3 as its local x and ends up at 13.
    SceneToolbox::SetParent(plain, a, false);
    EXPECT_NEAR(plain->GetTransform().Position().x, 3, 1e-4f) << "a plain object keeps its world place";
    GameObject* rect = GameObject::Create("Rect");
    rect->AddComponent<RectTransform>();
    rect->GetTransform().SetPosition({3, 0, 0});
    SceneToolbox::SetParent(rect, a, false);
    EXPECT_NEAR(rect->GetTransform().Position().x, 13, 1e-4f) << "a rectangle drops it when asked";

    GameObject* templ = SceneToolbox::Create(ItemTemplate());
    // A scale other than 1 makes the reset visible: the clone must come out at scale 1, not 2.
    templ->GetTransform().SetLocalScale({2, 2, 2});
    // The clone lands on its parent's origin, so its world x is 10, and it takes over the parent's
    // layer 5.
    GameObject* child = SceneToolbox::AddChild(a, templ);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->GetTransform().Parent(), &a->GetTransform());
    EXPECT_NEAR(child->GetTransform().Position().x, 10, 1e-4f);
    EXPECT_EQ(child->GetTransform().LocalScale(), Platform::Vector3(1, 1, 1));
    EXPECT_EQ(child->Layer(), 5);
    QOVATest::LogCapture log;
    // This object was made directly and not from a template, so it cannot be cloned. The helper
    // logs that and returns null instead of throwing.
    EXPECT_EQ(SceneToolbox::AddChild(a, plain), nullptr);
    EXPECT_TRUE(log.Contains("Can't clone Plain"));
}

TEST_F(HelpersTest, ClampToScreenXMovesOnlyWhatSticksOut) {
    Canvas* canvas = MakeCanvas();
    RectTransform* inside = MakeRect(canvas->GetGameObject(), 100, 50);
    // The rectangle spans 100 to 150, well within the margin of 10, so nothing moves and the
    // result is false.
    EXPECT_FALSE(UIRectToolbox::ClampToScreenX(inside, 10));
    EXPECT_NEAR(inside->ScreenRect().x, 100, 1e-3f);
    RectTransform* left = MakeRect(canvas->GetGameObject(), -10, 50);
    // The left edge goes from -10 to the margin at 5, a shift of 15.
    EXPECT_TRUE(UIRectToolbox::ClampToScreenX(left, 5));
    EXPECT_NEAR(left->ScreenRect().x, 5, 1e-3f) << "10 pixels plus the margin";
    RectTransform* right = MakeRect(canvas->GetGameObject(), 300, 50);
    // The rectangle spans 300 to 350, so it moves 30 to the left and ends flush with the right
    // edge at 320.
    EXPECT_TRUE(UIRectToolbox::ClampToScreenX(right, 0));
    EXPECT_NEAR(right->ScreenRect().xMax(), 320, 1e-3f);
    EXPECT_FALSE(UIRectToolbox::ClampToScreenX(nullptr, 0));
    EXPECT_EQ(UIRectToolbox::GetUICamera(canvas), nullptr) << "a screen overlay has no camera";
    // The centre is the left edge plus half the width: 100 + 25 = 125.
    auto center = UIRectToolbox::GetWorldCenter(inside);
    EXPECT_NEAR(center.x, 125, 1e-3f);
}

// Switching the canvas must also switch both input flags of the group on the same object, in
// either direction.
TEST_F(HelpersTest, CanvasSwitchTakesItsGroupAlong) {
    Canvas* canvas = MakeCanvas();
    auto* group = canvas->GetGameObject()->AddComponent<CanvasGroup>();
    UIToolbox::SetCanvasEnabled(canvas, false);
    EXPECT_FALSE(canvas->Enabled());
    EXPECT_FALSE(group->interactable);
    EXPECT_FALSE(group->blocksRaycasts);
    UIToolbox::SetCanvasEnabled(canvas, true);
    EXPECT_TRUE(group->interactable && group->blocksRaycasts && canvas->Enabled());
    // The z component is 1, not 0, whatever the name suggests. Callers that use this as a scale or
    // an offset must count on that.
    EXPECT_EQ(UIToolbox::UIVec3Zero(), Platform::Vector3(0, 0, 1));
}

TEST_F(HelpersTest, AutoSizeTextWidthKeepsWithinTheLimits) {
    Canvas* canvas = MakeCanvas();
    RectTransform* r = MakeRect(canvas->GetGameObject(), 0, 100);
    auto* label = r->GetGameObject()->AddComponent<Label>();
    auto* element = r->GetGameObject()->AddComponent<LayoutElement>();
    label->fontSize = 20;
    label->SetText("Hi");
    float natural = label->PreferredWidth();
    // The short text has to be narrower than the lower limit, or the next check would not show
    // that the limit raises the width to 80.
    ASSERT_LT(natural, 80);
    UIToolbox::AutoSizeTextWidth(label, element, 80, 200);
    EXPECT_EQ(element->preferredWidth, 80);
    label->SetText("A much longer line of text that runs past two hundred units");
    UIToolbox::AutoSizeTextWidth(label, element, 80, 200);
    EXPECT_EQ(element->preferredWidth, 200);
    label->SetText("Middling text");
    // Limits of 10 and 1000 leave room on both sides, so the label's own preferred width passes
    // through unchanged.
    UIToolbox::AutoSizeTextWidth(label, element, 10, 1000);
    EXPECT_NEAR(element->preferredWidth, label->PreferredWidth(), 1e-3f);
}

// A missing file is reported as empty text. The starting value "unset" separates that from a
// callback that never ran.
TEST_F(HelpersTest, TextFileLoaderGivesTheTextOrEmptyOnce) {
    int calls = 0;
    std::string text = "unset";
    QOVATest::LogCapture log;
    QOVA::AddressFileLoader::LoadTextFile("no/such/file.txt", [&](const std::string& t) {
        ++calls;
        text = t;
    });
    EXPECT_EQ(calls, 0) << "completes on a later frame";
    // Running more frames than needed also shows that the callback does not fire a second time.
    app.RunFrames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(text, "");
    // An empty callback is allowed. The frames that follow let the load finish, which must not try
    // to call it.
    QOVA::AddressFileLoader::LoadTextFile("no/such/file.txt", {});
    app.RunFrames(3);
}

} // namespace SceneAndInterfaceHelpersTests

#include "core/helpers/NormalizedScrollRect.h"
#include "engine/ui/EventSystem.h"

namespace SceneAndInterfaceHelpersTests {

TEST_F(HelpersTest, NormalizedScrollMovesTheSameDistancePerNotch) {
    Canvas* canvas = MakeCanvas();
    auto* events = GameObject::Create("Events")->AddComponent<EventSystem>();
    auto* viewObject = MakeRect(canvas->GetGameObject(), 0, 200)->GetGameObject();
    // The view now covers x 0 to 200 and y 100 to 200, so the scroll sent at (50, 150) falls
    // inside it.
    viewObject->GetComponent<RectTransform>()->SetSizeDelta({200, 100});
    // Gives the view an area that the pointer can hit, since it has no image of its own.
    viewObject->AddComponent<Engine::UI::RaycastArea>();
    auto* view = viewObject->AddComponent<QOVA::NormalizedScrollRect>();
    auto* content = MakeRect(viewObject, 0, 200);
    // Content is pinned to the top-left corner, so its y starts at 0 and grows as it scrolls. With
    // 1000 units of content in a view of 100 there are 900 to travel, enough for both steps of
    // 100.
    content->SetAnchors({0, 1}, {0, 1});
    content->SetPivot({0, 1});
    content->SetSizeDelta({200, 1000});
    content->SetAnchoredPosition({0, 0});
    view->content = content;
    view->horizontal = false;
    view->scrollSensitivity = 10;
    // One notch may arrive as 120 or as 1, depending on the input source. Both must move the
    // content by 100 at a sensitivity of 10, so the size of the raw value must not scale the
    // distance.
    for (float notch : {-120.0f, -1.0f}) {
        float before = content->AnchoredPosition().y;
        events->Scroll({50, 150}, {0, notch});
        EXPECT_NEAR(content->AnchoredPosition().y - before, 100, 1e-3f) << notch;
    }
}

} // namespace SceneAndInterfaceHelpersTests

#include "core/helpers/UIHandPointer.h"
#include "engine/Lifecycle.h"
#include "engine/ui/Image.h"

namespace SceneAndInterfaceHelpersTests {

// The helpers move rectangles through their transforms; the frames that follow lay the canvas
// out again, and the move must hold.
class DrawnHelpersTest : public HelpersTest {
protected:
    // The base set-up has to come first, because creating objects needs the running engine. The
    // closing frame lays the canvas out, so tests start from settled positions.
    void SetUp() override {
        HelpersTest::SetUp();
        canvas = MakeCanvas();
        // A centred panel, so its children's anchors differ from the canvas's.
        panel = MakeRect(canvas->GetGameObject(), 60, 200);
        // Replaces the height of 20 and the y of 100 that MakeRect gave. The panel then covers 60
        // to 260 across and 60 to 180 up.
        panel->SetSizeDelta({200, 120});
        panel->SetAnchoredPosition({60, 60});
        app.RunFrame();
    }
    Canvas* canvas = nullptr;
    RectTransform* panel = nullptr;
};

TEST_F(DrawnHelpersTest, ClampedRectangleStaysOnScreen) {
    // One rectangle sticks out on each side. The first moves from -40 to 4. The second spans 290
    // to 340 and moves to 320 - 4 - 50 = 266.
    for (float x : {-40.0f, 290.0f}) {
        SCOPED_TRACE(x);
        RectTransform* r = MakeRect(canvas->GetGameObject(), x, 50);
        r->GetGameObject()->AddComponent<Image>();
        app.RunFrame();
        ASSERT_TRUE(UIRectToolbox::ClampToScreenX(r, 4));
        app.RunFrames(3);
        EXPECT_NEAR(r->ScreenRect().x, x < 0 ? 4 : 320 - 4 - 50, 1e-3f);
        // Clamping again must report no change, which holds only if the layout kept the first
        // move.
        EXPECT_FALSE(UIRectToolbox::ClampToScreenX(r, 4)) << "nothing left to move";
    }
}

TEST_F(DrawnHelpersTest, ReparentedRectangleKeepsItsScreenPlace) {
    RectTransform* r = MakeRect(canvas->GetGameObject(), 10, 30);
    app.RunFrame();
    Platform::Rect before = r->ScreenRect();
    // The rectangle sits at (10, 100) on the screen and the panel's corner at (60, 60), so its
    // offset inside the panel has to become (-50, 40) for it to look unmoved.
    SceneToolbox::SetParent(r->GetGameObject(), panel->GetGameObject(), true);
    app.RunFrames(3);
    EXPECT_NEAR(r->ScreenRect().x, before.x, 1e-3f);
    EXPECT_NEAR(r->ScreenRect().y, before.y, 1e-3f);
    SceneToolbox::SetParent(r->GetGameObject(), nullptr, true);
    app.RunFrames(2);
    // World position is compared here because, without a canvas above it, the rectangle has no
    // screen layout to measure. On this overlay canvas the two use the same numbers.
    EXPECT_NEAR(r->GetTransform().Position().x, before.x, 1e-3f) << "out of the canvas it keeps its world place";
}

TEST_F(DrawnHelpersTest, CloneAddedAtItsParentsOriginStaysThere) {
    // By its own settings the badge would sit 30 units in from the panel's upper-right corner,
    // with its pivot at (230, 150). AddChild must override that and put it on the panel's origin
    // at (60, 60).
    Engine::ObjectTemplate badge{"Badge", [](GameObject& root) {
                                     auto* r = root.AddComponent<RectTransform>();
                                     r->SetAnchors({1, 1}, {1, 1});
                                     r->SetSizeDelta({16, 16});
                                     r->SetAnchoredPosition({-30, -30});
                                     root.AddComponent<Image>();
                                 }};
    GameObject* templ = SceneToolbox::Create(badge);
    // Covers both ways to clone: straight from a template, and from an object that was created
    // from one.
    for (GameObject* child : {SceneToolbox::AddChild(panel->GetGameObject(), badge),
                              SceneToolbox::AddChild(panel->GetGameObject(), templ)}) {
        ASSERT_NE(child, nullptr);
        app.RunFrames(3);
        Platform::Vector3 origin = panel->GetTransform().Position();
        EXPECT_NEAR(child->GetTransform().Position().x, origin.x, 1e-3f);
        EXPECT_NEAR(child->GetTransform().Position().y, origin.y, 1e-3f);
        EXPECT_EQ(child->GetTransform().LocalPosition(), Platform::Vector3(0, 0, 0));
    }
}

TEST_F(DrawnHelpersTest, HandPointerMovesBackAndForthOnTheCanvas) {
    QOVA::UIHandPointer* pointer = nullptr;
    RectTransform* hand = nullptr;
    // Inside the construction scope the pointer gets its image, positions and time before it
    // wakes, so its movement starts with these values.
    Engine::Lifecycle::BeginConstruction();
    auto* tutorial = GameObject::Create("Tutorial", &panel->GetTransform());
    // The tutorial fills the panel, so the hand's parent is itself laid out by its anchors rather
    // than fixed in place.
    tutorial->AddComponent<RectTransform>()->Stretch();
    hand = MakeRect(tutorial, 0, 20);
    auto* image = hand->GetGameObject()->AddComponent<Image>();
    pointer = tutorial->AddComponent<QOVA::UIHandPointer>();
    pointer->SetHandImage(image);
    pointer->SetStartPosition({20, 10});
    pointer->SetEndPosition({120, 70});
    pointer->SetMoveTime(1);
    Engine::Lifecycle::EndConstruction();
    auto at = [&] { return Platform::Vector2(hand->ScreenRect().x, hand->ScreenRect().y); };
    Platform::Vector2 start = at();
    // A round trip takes one second, or 60 frames, so the hand is at the far end after 30. That is
    // (120, 70) - (20, 10) = (100, 60) away from the start. The second trip shows that it loops
    // without drifting.
    for (int trip = 0; trip < 2; ++trip) {
        SCOPED_TRACE(trip);
        app.RunFrames(30);
        EXPECT_NEAR(at().x - start.x, 100, 0.5f) << "at the far end";
        EXPECT_NEAR(at().y - start.y, 60, 0.5f);
        app.RunFrames(30);
        EXPECT_NEAR(at().x, start.x, 0.5f) << "and back";
        EXPECT_NEAR(at().y, start.y, 0.5f);
    }
    // Disabling stops the looping movement, which would otherwise pull the hand away from where
    // MoveToEnd puts it.
    pointer->SetEnabled(false);
    pointer->MoveToEnd();
    app.RunFrame();
    // SetStart takes the hand's current place as the new start. The hand stands at the end
    // position, so reading back (120, 70) shows that storing and applying use the same
    // coordinates.
    pointer->SetStart();
    EXPECT_EQ(pointer->StartPosition(), Platform::Vector2(120, 70)) << "the authoring commands share one form";
}

} // namespace SceneAndInterfaceHelpersTests
