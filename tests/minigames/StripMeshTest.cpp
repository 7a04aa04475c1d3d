/*
 * Draws filled shapes twice, first with the triangles the fill gave them and then restripped in
 * place, and demands the same bytes on screen. Outlines that cannot be stripped must get an empty
 * list from Triangles and come through Restrip unchanged. Both tests build their meshes through
 * Shape, so Restrip works on the index lists that FillMesh makes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/GameObject.h"
#include "engine/physics/Polygon2D.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameDrawing.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/slicing/SliceableShape.h"
#include "minigames/kit/StripMesh.h"
#include "ui/WidgetFixture.h"
#include "support/screen/ScreenBytes.h"

namespace {

using Platform::Vector2;

// Starts at angle 0 and does not repeat the first point at the end. Four points of radius 1 round
// the origin give about (1,0), (0,1), (-1,0), (0,-1).
std::vector<Vector2> Round(float radius, int points, Vector2 at) {
    std::vector<Vector2> outline;
    for (int i = 0; i < points; ++i) {
        const float a = 2 * 3.14159265f * static_cast<float>(i) / static_cast<float>(points);
        outline.push_back({at.x + radius * std::cos(a), at.y + radius * std::sin(a)});
    }
    return outline;
}

// Shapes filled over their outline as the dessert game fills them, drawn as ear clipping leaves them
// and as strips.
class StripMeshTest : public QOVATest::WidgetFixture {
protected:
    int ScreenWidth() const override { return 640; }
    void SetUp() override {
        WidgetFixture::SetUp();
        // The switch is static and outlives the fixture, so TearDown has to set it back to false
        // for the tests that follow.
        Engine::FrameDrawing::SetDrawEveryFrame(true);
        AddMainCamera({0.42f, 0.26f, 0.22f, 1});
    }
    void TearDown() override {
        Engine::FrameDrawing::SetDrawEveryFrame(false);
        WidgetFixture::TearDown();
    }
    Engine::MeshRenderer* Shape(const std::vector<Vector2>& outline, Platform::Color colour) {
        auto* mesh = Engine::GameObject::Create("Shape")->AddComponent<Engine::MeshRenderer>();
        Engine::SliceableShape::FillMesh(*mesh, outline, Engine::Polygon2D::Bounds(outline), colour);
        return mesh;
    }
    std::vector<std::uint8_t> Frame() {
        app.RunFrame();
        return QOVATest::ScreenBytes();
    }
};

TEST_F(StripMeshTest, ConvexShapesDrawTheSamePixelsAsStrips) {
    // A plate's rim, dish and well off the pixel grid, a see-through shadow, a cut piece (a round
    // with a straight edge) and a brownie.
    std::vector<Vector2> piece = Round(1.5f, 40, {2.1f, -1.3f});
    // Drops points 5 to 17 of 40, leaving 27. At 9 degrees a step, the straight edge runs from
    // point 4 at 36 degrees to point 18 at 162 degrees, and the outline stays convex.
    piece.erase(piece.begin() + 5, piece.begin() + 18);
    const std::vector<std::vector<Vector2>> outlines = {
        Round(3.4f, 64, {0.13f, 0.07f}),
        Round(3.2f, 64, {0.13f, 0.07f}),
        Round(2.3f, 64, {0.13f, 0.07f}),
        Round(2.2f, 40, {-1.4f, 0.9f}),
        piece,
        {{-4.6f, -3.6f}, {-1.2f, -3.6f}, {-1.2f, -1.4f}, {-4.6f, -1.4f}}};
    const Platform::Color colours[] = {{0.55f, 0.6f, 0.7f, 1}, {0.97f, 0.97f, 0.99f, 1}, {0.91f, 0.91f, 0.96f, 1},
                                       {0, 0, 0, 0.4f},        {0.93f, 0.78f, 0.52f, 1}, {0.45f, 0.27f, 0.16f, 1}};
    std::vector<Engine::MeshRenderer*> meshes;
    for (std::size_t i = 0; i < outlines.size(); ++i) meshes.push_back(Shape(outlines[i], colours[i]));
    const std::vector<std::uint8_t> fans = Frame();
    for (Engine::MeshRenderer* mesh : meshes) {
        const std::vector<int> before = mesh->triangles;
        QOVA::StripMesh::Restrip(*mesh);
        // Without this check a Restrip that did nothing would pass the pixel comparison. The index
        // count stays equal because a convex outline of n corners takes n - 2 triangles in either
        // arrangement.
        EXPECT_NE(mesh->triangles, before);
        EXPECT_EQ(mesh->triangles.size(), before.size());
    }
    const std::vector<std::uint8_t> strips = Frame();
    ASSERT_FALSE(fans.empty());
    long differing = 0;
    // Steps one four-byte pixel at a time and adds 1 for a pixel that differs in any channel.
    for (std::size_t i = 0; i < fans.size(); i += 4) differing += std::memcmp(&fans[i], &strips[i], 4) != 0;
    EXPECT_EQ(differing, 0);
}

TEST_F(StripMeshTest, OutlinesThatAreNotConvexKeepTheirTriangles) {
    const std::vector<std::vector<Vector2>> outlines = {
        {{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}}, // a notch
        {{0, 3},
         {0.9f, 0.9f},
         {3, 0.9f},
         {1.3f, -0.5f},
         {1.9f, -2.6f},
         {0, -1.3f}, // a star
         {-1.9f, -2.6f},
         {-1.3f, -0.5f},
         {-3, 0.9f},
         {-0.9f, 0.9f}},
        {{0, 0}, {1, 0}}, // too few points
    };
    for (const auto& outline : outlines) {
        EXPECT_TRUE(QOVA::StripMesh::Triangles(outline).empty());
        Engine::MeshRenderer* mesh = Shape(outline, {1, 1, 1, 1});
        const std::vector<int> before = mesh->triangles;
        QOVA::StripMesh::Restrip(*mesh);
        EXPECT_EQ(mesh->triangles, before);
    }
    // A pentagram's points in drawing order turn one way all along yet wind round twice.
    std::vector<Vector2> pentagram;
    // Steps of 144 degrees visit 0, 144, 288, 72 and 216. The turns add up to 720 degrees where a
    // convex outline makes 360, so looking at the turning direction alone would accept this shape.
    for (int i = 0; i < 5; ++i) {
        const float a = 2 * 3.14159265f * static_cast<float>(i * 2) / 5;
        pentagram.push_back({std::cos(a), std::sin(a)});
    }
    EXPECT_TRUE(QOVA::StripMesh::Triangles(pentagram).empty());
}

} // namespace
