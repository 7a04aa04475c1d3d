/*
 * Checks cutting polygon objects along a straight blade given by its two end points, and checks
 * the results by area, piece count and side of the cut. The fixture builds tagged shapes in a live
 * scene. Slicer2D then returns one SliceResult per shape crossed, holding the polygons, the push
 * directions and, for a real cut, handles to the new pieces. Destroying a source is deferred, so
 * tests run a frame before asking what survived. Copying a whole shape and drawing the blade line
 * are covered at the end.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

#include "../EngineFixture.h"
#include "engine/Object.h"
#include "engine/physics/Polygon2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/slicing/SliceLineDrawer.h"
#include "engine/slicing/SliceableShape.h"
#include "engine/slicing/Slicer2D.h"

using namespace Engine;

namespace SlicerTests {

// The app member that the tests step frame by frame comes from the base fixture.
class SlicerTest : public EngineTest::EngineFixture {
protected:
    // Outline points are relative to the object, and the position places them in the world: a
    // Square at (5, 5) covers 4 to 6 on both axes, so a blade for it must be given in that range.
    // An empty tag leaves the object's tag as Create set it.
    GameObject* Shape(const std::string& name, std::vector<Vector2> outline, Vector2 at = {},
                      const std::string& tag = "") {
        auto* go = GameObject::Create(name);
        go->GetTransform().SetPosition({at.x, at.y, 0});
        if (!tag.empty()) go->SetTag(tag);
        go->AddComponent<PolygonCollider2D>()->SetPoints(std::move(outline));
        go->AddComponent<SliceableShape>();
        return go;
    }
    // A 2 x 2 square centred on its object.
    GameObject* Square(const std::string& name, Vector2 at = {}, const std::string& tag = "") {
        return Shape(name, {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, at, tag);
    }
};

TEST_F(SlicerTest, ASquareCutThroughItsMiddleGivesTwoHalvesPushedApart) {
    auto* square = Square("Dessert", {}, "DivideTheDessert/Dessert");
    auto* mesh = square->AddComponent<MeshRenderer>();
    // The renderer was added after the SliceableShape, so the mesh is built by an explicit call
    // once there is a renderer to receive it.
    square->GetComponent<SliceableShape>()->RebuildMesh();
    mesh->color = Color{1, 0.5f, 0.5f, 1};

    auto results = Slicer2D::Cut({0, -3}, {0, 3});
    ASSERT_EQ(results.size(), 1u);
    const SliceResult& cut = results[0];
    EXPECT_EQ(cut.origin.Get(), square);
    EXPECT_EQ(cut.tag, "DivideTheDessert/Dessert");
    ASSERT_EQ(cut.PieceCount(), 2u);
    ASSERT_EQ(cut.pieces.size(), 2u);
    // The area of 4 is split evenly by the blade at x = 0, so each piece is 1 wide and 2 high.
    EXPECT_NEAR(cut.Area(0), 2.0f, 0.001f);
    EXPECT_NEAR(cut.Area(1), 2.0f, 0.001f);
    // The order of the pieces is not assumed: the two pushes must cancel out and be of length 1
    // along x, whichever side comes first.
    EXPECT_NEAR(cut.pushDirections[0].x + cut.pushDirections[1].x, 0.0f, 1e-5f);
    EXPECT_NEAR(std::abs(cut.pushDirections[0].x), 1.0f, 1e-5f);
    EXPECT_NEAR(cut.pushDirections[0].y, 0.0f, 1e-5f);
    // The push points at the piece's own side of the cut.
    for (std::size_t i = 0; i < 2; ++i) {
        // The blade lies on x = 0, so the sign of the centroid's x names the piece's side. Its
        // product with the push is positive only when both point the same way.
        float side = Polygon2D::Centroid(cut.polygons[i]).x;
        EXPECT_GT(side * cut.pushDirections[i].x, 0.0f);
    }
    ASSERT_EQ(cut.cutSegments.size(), 1u);
    // The blade ran from y = -3 to 3, but the segment is clipped to the square and keeps the
    // blade's direction, from -1 up to 1.
    EXPECT_NEAR(cut.cutSegments[0][0].y, -1.0f, 1e-5f);
    EXPECT_NEAR(cut.cutSegments[0][1].y, 1.0f, 1e-5f);

    // Pieces carry the origin's tag, a collider, a shape and its look; the origin goes at the end of the frame.
    for (auto& ref : cut.pieces) {
        GameObject* piece = ref.Get();
        ASSERT_NE(piece, nullptr);
        EXPECT_TRUE(piece->CompareTag("DivideTheDessert/Dessert"));
        EXPECT_NEAR(Slicer2D::PolygonArea(Slicer2D::FirstPolygon(piece)), 2.0f, 0.001f);
        ASSERT_NE(piece->GetComponent<MeshRenderer>(), nullptr);
        // The origin's renderer can still be read here because no frame has run since the cut.
        // This comparison must stay above RunFrame.
        EXPECT_EQ(piece->GetComponent<MeshRenderer>()->color, mesh->color);
        EXPECT_EQ(piece->GetComponent<MeshRenderer>()->triangles.size() % 3, 0u);
        // A half is a quadrilateral, which needs at least two triangles, or 6 indices. Extra
        // vertices along the outline may add more, so the count is a lower bound.
        EXPECT_GE(piece->GetComponent<MeshRenderer>()->triangles.size(), 6u);
        EXPECT_NE(piece->GetComponent<SliceableShape>(), nullptr);
    }
    app.RunFrame();
    // The handle tests false once its object is destroyed, and the origin has also left the list
    // of shapes, so just the two pieces remain in it.
    EXPECT_FALSE(cut.origin);
    EXPECT_EQ(SliceableShape::All().size(), 2u);
}

// A cut counts only when the blade enters and leaves the interior. For instance, {0, -3} to {0,
// 0.5} enters at y = -1 but stops before the top edge, and the line from {0, 2} to {2, 0} meets
// the square at the single point (1, 1).
TEST_F(SlicerTest, CutsThatDoNotCrossAShapeGiveNothing) {
    auto* square = Square("Dessert");
    struct Case {
        const char* what;
        Vector2 a, b;
    } cases[] = {
        {"misses", {3, -3}, {3, 3}},
        {"along an edge", {1, -3}, {1, 3}},
        {"along the bottom edge", {-3, -1}, {3, -1}},
        {"ends inside", {0, -3}, {0, 0.5f}},
        {"starts and ends inside", {-0.5f, 0}, {0.5f, 0}},
        {"touches a corner", {0, 2}, {2, 0}},
        {"a point", {0, 0}, {0, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(Slicer2D::TestCut(c.a, c.b).empty()) << c.what;
        EXPECT_TRUE(Slicer2D::Cut(c.a, c.b).empty()) << c.what;
    }
    // Destruction waits for the end of the frame, so the square is looked up after one has run. A
    // wrongly queued destruction would show up here and not before.
    app.RunFrame();
    EXPECT_NE(GameObject::Find("Dessert"), nullptr);
    EXPECT_TRUE(square->ActiveSelf());
}

TEST_F(SlicerTest, ATestCutTouchesNothingAndKeptSourcesStayAsTemplates) {
    auto* dessert = Square("Dessert", {}, "DivideTheDessert/Dessert");
    // The fruit covers y from 0.2 to 0.8 inside the dessert. The slightly tilted blade passes
    // through its centre (0, 0.5) and crosses the dessert from y = 0.45 to 0.55, so a single
    // stroke divides both shapes.
    auto* fruit = Shape("Fruit", {{-0.3f, -0.3f}, {0.3f, -0.3f}, {0.3f, 0.3f}, {-0.3f, 0.3f}}, {0, 0.5f},
                        "DivideTheDessert/Fruit");
    auto preview = Slicer2D::TestCut({-2, 0.4f}, {2, 0.6f});
    ASSERT_EQ(preview.size(), 2u);
    for (auto& result : preview) EXPECT_TRUE(result.pieces.empty());
    EXPECT_TRUE(dessert->ActiveSelf());

    // With the third argument true the origins are switched off and not destroyed, so their
    // handles remain valid after the next frame.
    auto results = Slicer2D::Cut({-2, 0.4f}, {2, 0.6f}, true);
    ASSERT_EQ(results.size(), 2u);
    auto origins = Slicer2D::Origins(results);
    ASSERT_EQ(origins.size(), 2u);
    for (GameObject* origin : origins) EXPECT_FALSE(origin->ActiveSelf());
    app.RunFrame();
    EXPECT_TRUE(results[0].origin && results[1].origin);
    // Told apart by tag, not by order.
    int fruitResults = 0;
    float total = 0;
    for (auto& result : results) {
        if (result.tag == "DivideTheDessert/Fruit") {
            ++fruitResults;
            continue;
        }
        // Just the dessert's pieces are summed. They must add up to its full area of 4, as the cut
        // may not lose or duplicate material.
        for (std::size_t i = 0; i < result.PieceCount(); ++i) total += result.Area(i);
    }
    EXPECT_EQ(fruitResults, 1);
    EXPECT_NEAR(total, 4.0f, 0.001f);
    (void)fruit;
}

TEST_F(SlicerTest, AConcaveShapeCutAcrossBothArmsGivesThreePieces) {
    // A U: the bottom bar and two arms.
    Shape("U", {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}});
    // The area is 3 for the bar plus 2 for each arm, 7 in all. At y = 2 the blade crosses x from 0
    // to 1 and from 2 to 3, which gives two segments, two arm tips of area 1 and a base of area 5.
    auto results = Slicer2D::TestCut({-1, 2}, {4, 2});
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].PieceCount(), 3u);
    EXPECT_EQ(results[0].cutSegments.size(), 2u);
    float total = 0;
    for (std::size_t i = 0; i < 3; ++i) total += results[0].Area(i);
    EXPECT_NEAR(total, 7.0f, 0.001f);
}

TEST(SlicerSplit, ACutFarFromTheOriginSplitsAtAnyAngle) {
    // A round cake set far out in the world (a mini-game's stage), cut through its middle: there a
    // float tells apart less than the clipper's step, and the blade must still have a width.
    std::vector<Platform::Vector2> cake;
    // Corners are 10 degrees apart on a radius of 2.1. The blade reaches 2.86 either way from the
    // centre, so both ends lie well outside the cake at every angle. Around 300, neighbouring
    // floats are about 0.00003 apart.
    for (int i = 0; i < 36; ++i) {
        const float a = static_cast<float>(i) * 3.14159265f / 18;
        cake.push_back({300 + 2.1f * std::cos(a), 2.1f * std::sin(a)});
    }
    for (float degrees : {0.0f, 72.0f, 90.0f, 100.0f, 135.0f}) {
        const float r = degrees * 3.14159265f / 180;
        const Platform::Vector2 along{std::cos(r) * 2.86f, std::sin(r) * 2.86f};
        const Platform::Vector2 middle{300, 0};
        EXPECT_EQ(Slicer2D::Split(cake, middle - along, middle + along).size(), 2u) << degrees << " degrees";
    }
}

TEST_F(SlicerTest, PushingApartGivesEachBodyItsPush) {
    auto* square = Square("Cake", {5, 5});
    // Without gravity the push is the only force the test applies, so any drift comes from it. The
    // pieces must inherit this scale along with the body.
    square->AddComponent<Rigidbody2D>()->SetGravityScale(0);
    auto results = Slicer2D::Cut({5, 2}, {5, 8});
    ASSERT_EQ(results.size(), 1u);
    Slicer2D::PushApart(results[0], 3);
    for (std::size_t i = 0; i < 2; ++i) {
        auto* body = results[0].pieces[i]->GetComponent<Rigidbody2D>();
        ASSERT_NE(body, nullptr);
        EXPECT_FLOAT_EQ(body->GravityScale(), 0);
        // The force is the unit push direction times the strength of 3. It is read before any
        // frame runs, while it is still the accumulated total.
        EXPECT_EQ(body->TotalForce(), results[0].pushDirections[i] * 3);
    }
    app.RunFrames(10);
    float left = results[0].pieces[0]->GetTransform().Position().x;
    float right = results[0].pieces[1]->GetTransform().Position().x;
    EXPECT_GT(std::abs(left - right), 0.05f); // drifting apart
}

TEST_F(SlicerTest, ACopyIsTheWholeShapeWithItsLookBodyAndDrawingChildren) {
    auto* holder = GameObject::Create("Holder");
    auto* cake = Square("Cake", {1, 2}, "DivideTheDessert/Dessert");
    cake->GetTransform().SetParent(&holder->GetTransform(), true);
    cake->GetTransform().SetLocalRotation(30);
    auto* mesh = cake->AddComponent<MeshRenderer>();
    mesh->SetPolygon({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, Color{0.9f, 0.7f, 0.4f, 1});
    mesh->SetSortingOrder(10);
    auto* body = cake->AddComponent<Rigidbody2D>();
    body->SetGravityScale(0);
    body->SetMass(80);
    body->SetDrag(3);
    auto* shadow = GameObject::Create("Shadow", &cake->GetTransform());
    shadow->GetTransform().SetLocalPosition({0.6f, -0.4f, 0});
    shadow->AddComponent<MeshRenderer>()->color = Color{0, 0, 0, 0.4f};
    // Switched off as a kept source is.
    cake->SetActive(false);

    GameObject* copy = Slicer2D::Copy(cake);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->ActiveSelf());
    EXPECT_EQ(copy->Name(), "Cake");
    EXPECT_TRUE(copy->CompareTag("DivideTheDessert/Dessert"));
    // The copy becomes a sibling of its source under the same parent, not a child of the source.
    EXPECT_EQ(copy->GetTransform().Parent(), &holder->GetTransform());
    EXPECT_NEAR(copy->GetTransform().Rotation(), 30, 1e-4f);
    // Rotation by 30 degrees moves the corners but keeps the area, so 4 proves that the whole
    // outline was copied.
    EXPECT_NEAR(Slicer2D::PolygonArea(copy->GetComponent<SliceableShape>()->WorldPolygon()), 4.0f, 1e-3f);
    ASSERT_NE(copy->GetComponent<MeshRenderer>(), nullptr);
    EXPECT_EQ(copy->GetComponent<MeshRenderer>()->vertices.size(), mesh->vertices.size());
    EXPECT_EQ(copy->GetComponent<MeshRenderer>()->SortingOrder(), 10);
    ASSERT_NE(copy->GetComponent<Rigidbody2D>(), nullptr);
    EXPECT_FLOAT_EQ(copy->GetComponent<Rigidbody2D>()->Mass(), 80);
    EXPECT_FLOAT_EQ(copy->GetComponent<Rigidbody2D>()->Drag(), 3);
    Transform* copiedShadow = copy->GetTransform().Find("Shadow");
    ASSERT_NE(copiedShadow, nullptr);
    EXPECT_EQ(copiedShadow->GetGameObject()->GetComponent<MeshRenderer>()->color, (Color{0, 0, 0, 0.4f}));
    EXPECT_EQ(copiedShadow->LocalPosition(), (Vector3{0.6f, -0.4f, 0}));
    EXPECT_EQ(Slicer2D::Copy(holder), nullptr) << "only sliceable shapes are copied";
}

TEST_F(SlicerTest, TheLineDrawerShowsTheSegmentWhileDrawing) {
    auto* controller = GameObject::Create("Controller");
    // The drawer is a plain local object that outlives the controller it is attached to, so it
    // must notice when its line has gone.
    SliceLineDrawer drawer;
    EXPECT_FALSE(drawer.IsInitialised());
    drawer.SetSegment({0, 0}, {1, 1}); // harmless before Init
    drawer.Init(controller);
    ASSERT_NE(drawer.Line(), nullptr);
    EXPECT_FALSE(drawer.Line()->Enabled());
    // Giving a segment also switches the line on, with no separate SetDrawing call.
    drawer.SetSegment({-1, 0}, {2, 0});
    EXPECT_TRUE(drawer.Line()->Enabled());
    EXPECT_EQ(drawer.Line()->PositionCount(), 2);
    std::vector<MeshVertex> vertices;
    std::vector<int> indices;
    drawer.Line()->BuildMesh(vertices, indices);
    // Indices mean the two points were widened into real triangles.
    EXPECT_FALSE(indices.empty());
    drawer.SetDrawing(false);
    EXPECT_FALSE(drawer.Line()->Enabled());
    drawer.SetDrawing(true);
    EXPECT_TRUE(drawer.Line()->Enabled());
    drawer.Clear();
    EXPECT_FALSE(drawer.Line()->Enabled());
    // The line goes with the controller, and the drawer then reports null instead of a dangling
    // pointer.
    DestroyImmediate(controller);
    EXPECT_EQ(drawer.Line(), nullptr);
}

} // namespace SlicerTests
