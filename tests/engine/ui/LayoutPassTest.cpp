/*
 * Checks that the canvas layout pass gives switched-off rectangles the same up-to-date places as
 * active ones. The first test recomputes where each pivot belongs from its parent's current
 * rectangle and compares that with the transform; the other two look at the screen, through drawn
 * pixels, pointer hits and ScreenRect. Each test builds a tree, runs a frame to lay it out,
 * changes sizes while part of the tree is off and runs frames again. After switching objects back
 * on, the last two look without another frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace Engine::UI;
using Platform::Vector2;

namespace EngineTest {

// The canvas lays its whole tree out each frame; rectangles under switched-off objects must come
// out where their anchors put them too, since they can be read or switched on at any time.
class LayoutPassTest : public UiFixture {
protected:
    // Where the anchors put a rectangle's pivot in its parent's current rectangle.
    static Vector2 AnchoredPlace(RectTransform* r) {
        Platform::Rect pr = r->ParentRect()->GetRect();
        Vector2 amin = r->AnchorMin(), amax = r->AnchorMax(), pivot = r->Pivot();
        // The pivot picks a point between the two anchors and the anchored position is added to
        // it. With a parent 100 wide starting at x = -50, anchors 0.25 and 0.75, pivot 0 and
        // position 5, x is -50 + 25 + 5 = -20.
        return Vector2{pr.x + pr.width * (amin.x + (amax.x - amin.x) * pivot.x),
                       pr.y + pr.height * (amin.y + (amax.y - amin.y) * pivot.y)} +
               r->AnchoredPosition();
    }
    bool RedAt(Vector2 screen) {
        SDL_Surface* shot = DrawCanvases();
        // Screen y grows upwards while surface rows count down from the top, so the row is
        // flipped: in a surface 240 rows high, y = 160 reads row 79. The colour is copied into c
        // before the surface is freed.
        auto c = Engine::Screenshot::PixelAt(shot, static_cast<int>(screen.x),
                                             shot->h - 1 - static_cast<int>(screen.y));
        SDL_FreeSurface(shot);
        return c.r > 200 && c.g < 50 && c.b < 50;
    }
    bool HitAt(Vector2 screen, Engine::GameObject* target) {
        // A hit at any depth counts, so an object covered by another one is still found.
        for (const RaycastResult& hit : events->RaycastAll(screen))
            if (hit.gameObject == target) return true;
        return false;
    }
};

TEST_F(LayoutPassTest, EveryRectangleActiveOrNotSitsWhereItsAnchorsSayAfterSizesChange) {
    struct Shape {
        Vector2 anchorMin, anchorMax, pivot, position, size;
        bool active;
    };
    // A chain six deep, each level anchored differently, some levels switched off.
    const std::vector<Shape> chain = {
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {3, -2}, {-20, -10}, true},
        {{0.25f, 0}, {0.75f, 1}, {0, 1}, {5, 7}, {10, -30}, false},
        {{1, 1}, {1, 1}, {1, 1}, {-4, -6}, {60, 40}, true},
        {{0, 0.5f}, {1, 0.5f}, {0.3f, 0.7f}, {1.5f, 2.5f}, {-8, 22}, false},
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-3, 9}, {12, 14}, true},
        {{0, 0}, {1, 1}, {0.2f, 0.9f}, {0.25f, -0.75f}, {-2, -2}, true},
    };
    std::vector<RectTransform*> rects;
    Engine::GameObject* parent = Root();
    for (std::size_t i = 0; i < chain.size(); ++i) {
        // Both this level and its "Side" rectangle hang from the previous level; parent moves on
        // to the new level only at the end of the loop body.
        auto* go = Engine::GameObject::Create("Level" + std::to_string(i), &parent->GetTransform());
        auto* r = go->AddComponent<RectTransform>();
        r->SetAnchors(chain[i].anchorMin, chain[i].anchorMax);
        r->SetPivot(chain[i].pivot);
        r->SetSizeDelta(chain[i].size);
        r->SetAnchoredPosition(chain[i].position);
        // A sibling at each level, so the pass walks wide as well as deep.
        MakeRect("Side" + std::to_string(i), parent, 1, 2, 3, 4);
        rects.push_back(r);
        parent = go;
    }
    // Switched off before the first frame, so those levels get their first layout while inactive.
    // Level1 is off, which puts levels 2 to 5 under a switched-off object whatever their own flag
    // says.
    for (std::size_t i = 0; i < chain.size(); ++i) rects[i]->GetGameObject()->SetActive(chain[i].active);

    auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        for (std::size_t i = 0; i < rects.size(); ++i) {
            SCOPED_TRACE(i);
            // The expected place comes from the parent's current rectangle, so each level is
            // judged against its direct parent and the same check works after every change of
            // size.
            Vector2 expected = AnchoredPlace(rects[i]);
            auto p = rects[i]->GetTransform().LocalPosition();
            EXPECT_FLOAT_EQ(p.x, expected.x);
            EXPECT_FLOAT_EQ(p.y, expected.y);
        }
    };
    app.RunFrame();
    check("first layout");
    canvas->constantScaleFactor = 0.5f; // the canvas rectangle doubles
    app.RunFrame();
    check("canvas resized");
    rects[1]->SetSizeDelta({-17, 9});
    // The anchors' vertical span grows from 0 to 0.4, so this level's height now depends on its
    // parent's, which it did not before.
    rects[3]->SetAnchorMax({0.8f, 0.9f});
    app.RunFrame();
    check("inner sizes changed under a switched-off level");
    // No size or anchor changes here, so switching on must leave every level where its anchors
    // already put it.
    for (RectTransform* r : rects) r->GetGameObject()->SetActive(true);
    app.RunFrame();
    check("all switched on");
}

TEST_F(LayoutPassTest, SubtreeSwitchedOnAfterItsParentMovedAndResizedIsDrawnAndHitThere) {
    RectTransform* panel = MakeRect("Panel", Root(), 40, 30, 200, 150);
    auto* box = Engine::GameObject::Create("Box", &panel->GetTransform());
    box->AddComponent<RectTransform>()->Stretch();
    // Held by the panel's upper-right corner.
    Image* marker = MakeImage("Marker", box, 0, 0, 20, 20, {1, 0, 0, 1});
    marker->Rectangle()->SetAnchors({1, 1}, {1, 1});
    marker->Rectangle()->SetPivot({0.5f, 0.5f});
    marker->Rectangle()->SetAnchoredPosition({-20, -20});
    app.RunFrame();
    // The marker's centre is 20 in from the panel's upper-right corner: 40 + 200 - 20 = 220 and 30
    // + 150 - 20 = 160.
    ASSERT_TRUE(RedAt({220, 160}));

    box->SetActive(false);
    app.RunFrame();
    panel->SetSizeDelta({250, 170});
    panel->SetAnchoredPosition({20, 10});
    canvas->constantScaleFactor = 0.5f;
    app.RunFrames(2);
    // Read while switched off: units (20,10) + (230,150) at half scale.
    Platform::Rect off = marker->Rectangle()->ScreenRect();
    EXPECT_NEAR(off.Center().x, 125, 1e-3f);
    EXPECT_NEAR(off.Center().y, 80, 1e-3f);
    // The marker's 20 units at half scale.
    EXPECT_NEAR(off.width, 10, 1e-3f);
    EXPECT_FALSE(RedAt({125, 80})) << "nothing drawn while switched off";

    box->SetActive(true);
    EXPECT_TRUE(RedAt({125, 80}));
    EXPECT_FALSE(RedAt({220, 160})) << "nothing left at the old place";
    EXPECT_TRUE(HitAt({125, 80}, marker->GetGameObject()));
    EXPECT_FALSE(HitAt({220, 160}, marker->GetGameObject()));
}

TEST_F(LayoutPassTest, GroupLaysOutAChildSwitchedOnAfterTheGroupChanged) {
    RectTransform* panel = MakeRect("Panel", Root(), 0, 0, 200, 200);
    auto* group = panel->GetGameObject()->AddComponent<VerticalLayoutGroup>();
    group->childControlWidth = group->childControlHeight = false;
    group->childForceExpandWidth = group->childForceExpandHeight = false;
    std::vector<Image*> rows;
    // Only the middle row is red, so a red pixel can come from no other row.
    for (int i = 0; i < 3; ++i)
        rows.push_back(MakeImage("Row" + std::to_string(i), panel->GetGameObject(), 0, 0, 100, 40,
                                 i == 1 ? Platform::Color{1, 0, 0, 1} : Platform::Color{0, 0, 1, 1}));
    rows[1]->GetGameObject()->SetActive(false);
    // Row0 takes 200 down to 160 in the 200 high panel, so Row2 must begin at 160.
    app.RunFrame();
    // The rows switched on stack without a gap for the one switched off.
    EXPECT_NEAR(rows[2]->Rectangle()->ScreenRect().yMax(), 160, 1e-3f);

    // The first row's top is now 180 - 20 = 160, and the third follows 40 lower at 120.
    group->padding.top = 20;
    panel->SetSizeDelta({200, 180});
    app.RunFrame();
    EXPECT_NEAR(rows[0]->Rectangle()->ScreenRect().yMax(), 160, 1e-3f);
    EXPECT_NEAR(rows[2]->Rectangle()->ScreenRect().yMax(), 120, 1e-3f);

    // The middle row now takes 120 down to 80, with (50, 100) at its centre, and pushes the third
    // row's top from 120 to 80.
    rows[1]->GetGameObject()->SetActive(true);
    EXPECT_TRUE(RedAt({50, 100})) << "the second row, between the others";
    EXPECT_TRUE(HitAt({50, 100}, rows[1]->GetGameObject()));
    EXPECT_NEAR(rows[1]->Rectangle()->ScreenRect().yMax(), 120, 1e-3f);
    EXPECT_NEAR(rows[2]->Rectangle()->ScreenRect().yMax(), 80, 1e-3f);
}

} // namespace EngineTest
