/*
 * Checks that a place given to an interface object by tween, reparenting or its transform is
 * carried into its anchored position, so later layouts keep it. The fixture pins a red marker to
 * the upper-right corner of a panel. Tests move the marker, run frames so that the layout gets its
 * chance to undo the move, then read the screen place. Some then widen the parent to see that the
 * marker still follows its corner.
 */
#include <gtest/gtest.h>

#include <functional>

#include "UiFixture.h"
#include "engine/tween/ObjectTweens.h"

using namespace Engine::UI;
using Engine::ObjectTweens;
using Platform::Vector2;
using Platform::Vector3;

namespace EngineTest {

// Every route that moves an interface object must survive the canvas layout of the frames that
// follow: the layout places rectangles from their anchored positions.
class PlacementTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        panel = MakeRect("Panel", Root(), 40, 30, 200, 150);
        // Held by its parent's upper-right corner, so a wider parent carries it along.
        marker = MakeImage("Marker", panel->GetGameObject(), 0, 0, 20, 20, {1, 0, 0, 1});
        marker->Rectangle()->SetAnchors({1, 1}, {1, 1});
        marker->Rectangle()->SetPivot({0.5f, 0.5f});
        // Puts the centre at screen (220, 160): the panel's corner at (40 + 200, 30 + 150), less
        // 20 each way.
        marker->Rectangle()->SetAnchoredPosition({-20, -20});
        app.RunFrames(2);
    }
    RectTransform* Marker() const { return marker->Rectangle(); }
    Vector2 ScreenCenter(RectTransform* r) const { return r->ScreenRect().Center(); }
    bool RedAt(Vector2 screen) {
        SDL_Surface* shot = DrawCanvases();
        // Rows count from the top of the surface, so y is flipped. Reading at the marker's centre
        // leaves about 10 pixels to each edge, so cutting off fractions does no harm.
        auto c = Engine::Screenshot::PixelAt(shot, static_cast<int>(screen.x),
                                             shot->h - 1 - static_cast<int>(screen.y));
        SDL_FreeSurface(shot);
        return c.r > 200 && c.g < 50;
    }

    RectTransform* panel = nullptr;
    Image* marker = nullptr;
};

TEST_F(PlacementTest, EveryMoveTweenEndsWhereItWasSentAndTheLayoutKeepsIt) {
    // The panel's lower-left is at screen (40, 30); the marker starts at panel (180, 130).
    struct Case {
        const char* name;
        // A function and not a ready tween, because the tween may start only after the marker has
        // been put back for its case.
        std::function<Engine::TweenPtr(Engine::GameObject*)> start;
        Vector2 screen; // where its centre must end, in screen pixels
    };
    const Case cases[] = {
        {"world move",
         [](auto* go) {
             return ObjectTweens::Move(go, {100, 80, 0}, 0.2f);
         },
         {100, 80}},
        // Local positions are about the panel's pivot, its lower-left corner.
        {"local move",
         [](auto* go) {
             // The panel's corner adds (40, 30), giving (90, 90). The two one-axis cases below
             // leave the other axis alone: x = 10 ends at screen 50 with y still 160.
             return ObjectTweens::MoveLocal(go, {50, 60, 0}, 0.2f);
         },
         {90, 90}},
        {"local x", [](auto* go) { return ObjectTweens::MoveLocalX(go, 10, 0.2f); }, {50, 160}},
        {"local y", [](auto* go) { return ObjectTweens::MoveLocalY(go, 10, 0.2f); }, {220, 40}},
        {"local path",
         [](auto* go) {
             // The last point decides the end: (30, 20) in the panel is (70, 50) on screen. The
             // closing flag selects local points; the world path passes false and its last point
             // is the screen place itself.
             return ObjectTweens::MovePath(go, {{100, 100, 0}, {30, 20, 0}}, 0.2f, true);
         },
         {70, 50}},
        {"world path",
         [](auto* go) {
             return ObjectTweens::MovePath(go, {{100, 100, 0}, {60, 70, 0}}, 0.2f, false);
         },
         {60, 70}},
        {"anchored",
         [](auto* go) {
             // Offsets count from the panel's upper-right corner at screen (240, 180), so (-100,
             // -50) ends at (140, 130).
             return ObjectTweens::AnchoredPosition(go, {-100, -50}, 0.2f);
         },
         {140, 130}},
        {"anchored x", [](auto* go) { return ObjectTweens::AnchoredX(go, -150, 0.2f); }, {90, 160}},
        {"anchored y", [](auto* go) { return ObjectTweens::AnchoredY(go, -110, 0.2f); }, {220, 70}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same place; the frame also lays out the panel width restored
        // at the end of the case before.
        Marker()->SetAnchoredPosition({-20, -20});
        app.RunFrame();
        ASSERT_NEAR(ScreenCenter(Marker()).x, 220, 1e-3f);
        bool done = false;
        c.start(marker->GetGameObject())->OnComplete([&] { done = true; });
        app.RunFrames(5);
        Vector2 midway = ScreenCenter(Marker());
        // A layout that put the marker back every frame would leave it at its start and fail here.
        EXPECT_GT((midway - Vector2(220, 160)).Length(), 1) << "it moves while the tween runs";
        // Together with the first five, these frames must outlast the 0.2 second tween, or done
        // stays false.
        app.RunFrames(20);
        EXPECT_TRUE(done);
        EXPECT_NEAR(ScreenCenter(Marker()).x, c.screen.x, 1e-2f);
        EXPECT_NEAR(ScreenCenter(Marker()).y, c.screen.y, 1e-2f);
        EXPECT_TRUE(RedAt(c.screen)) << "drawn there";
        // Still held by its anchors: widening the panel carries it 40 to the right.
        panel->SetSizeDelta({240, 150});
        app.RunFrame();
        EXPECT_NEAR(ScreenCenter(Marker()).x, c.screen.x + 40, 1e-2f);
        panel->SetSizeDelta({200, 150});
    }
}

TEST_F(PlacementTest, ReparentingKeepsTheScreenPlaceOrTheAnchoredPositionAsAsked) {
    RectTransform* other = MakeRect("Other", Root(), -100, -100, 100, 100);
    other->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    app.RunFrame();
    Platform::Rect before = Marker()->ScreenRect();
    // Passing true keeps the screen place, so the anchored position has to be worked out anew from
    // the other rectangle's corner. Were it left as it was, the next layout would move the marker.
    Marker()->GetTransform().SetParent(&other->GetTransform(), true);
    app.RunFrames(3);
    Platform::Rect after = Marker()->ScreenRect();
    EXPECT_NEAR(after.x, before.x, 1e-2f);
    EXPECT_NEAR(after.y, before.y, 1e-2f);
    EXPECT_NEAR(after.width, 20, 1e-3f);
    // Now held by the new parent's corner.
    other->SetSizeDelta({130, 100});
    app.RunFrame();
    // The rectangle grows from its lower-left pivot, so its right edge, and the marker with it,
    // moves by 130 - 100 = 30.
    EXPECT_NEAR(Marker()->ScreenRect().x, before.x + 30, 1e-2f);

    Vector2 anchored = Marker()->AnchoredPosition();
    // Passing false does the opposite: the anchored position stays exactly as it was and the
    // screen place changes to suit the panel's corner at (240, 180).
    Marker()->GetTransform().SetParent(&panel->GetTransform(), false);
    app.RunFrames(2);
    EXPECT_EQ(Marker()->AnchoredPosition(), anchored) << "the local form is kept";
    EXPECT_NEAR(ScreenCenter(Marker()).x, 40 + 200 + anchored.x, 1e-2f);
    EXPECT_NEAR(ScreenCenter(Marker()).y, 30 + 150 + anchored.y, 1e-2f);
}

TEST_F(PlacementTest, TransformAndAnchoredPositionAreOnePlace) {
    Engine::Transform& t = Marker()->GetTransform();
    t.SetLocalPosition({60, 40, 0});
    // The anchor is the panel's upper-right corner, (200, 150) from its pivot, so local (60, 40)
    // reads back as (-140, -110).
    EXPECT_NEAR(Marker()->AnchoredPosition().x, 60 - 200, 1e-3f) << "read before any layout";
    EXPECT_NEAR(Marker()->AnchoredPosition().y, 40 - 150, 1e-3f);
    t.Translate({5, 5, 0});
    app.RunFrame();
    EXPECT_NEAR(t.LocalPosition().x, 65, 1e-3f);
    Marker()->SetAnchoredPosition({-10, -10});
    // The other direction works without a frame too: 200 - 10 = 190.
    EXPECT_NEAR(t.LocalPosition().x, 190, 1e-3f);
    app.RunFrame();
    EXPECT_NEAR(ScreenCenter(Marker()).x, 230, 1e-2f);

    // A rectangle removed from its object leaves the transform free to move.
    Engine::GameObject* go = MakeRect("Plain", panel->GetGameObject(), 0, 0, 10, 10)->GetGameObject();
    // Removed at once, so the rectangle is already gone when the next line sets the position.
    Engine::DestroyImmediate(go->GetComponent<RectTransform>());
    go->GetTransform().SetLocalPosition({1, 2, 0});
    app.RunFrame();
    EXPECT_EQ(go->GetTransform().LocalPosition(), Vector3(1, 2, 0));
}

} // namespace EngineTest
