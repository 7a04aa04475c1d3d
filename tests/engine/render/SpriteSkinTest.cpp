#include <gtest/gtest.h>

#include <cmath>

#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/render/SpriteBoneSupport.h"
#include <SDL.h>

#include "engine/render/CameraView.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSkin.h"
#include "engine/render/Texture.h"

using namespace Engine;
using EngineTest::Bone;
using Platform::Vector2;

namespace {

// A picture painted opaque, or only in its left half.
TexturePtr Painted(int w, int h, const char* name, bool leftHalfOnly = false) {
    auto texture = Texture::Create(w, h, name);
    SDL_Surface* surface = texture->Surface();
    SDL_Rect part{0, 0, leftHalfOnly ? w / 2 : w, h};
    SDL_FillRect(surface, &part, SDL_MapRGBA(surface->format, 200, 120, 40, 255));
    texture->MarkDirty();
    return texture;
}

// A lock of 20 x 40 units hanging from its pivot at the top: a root bone down to (0, -10) and one
// bone on to (0, -30); the skin is bound to two transforms placed as the bones were authored.
class SpriteSkinTest : public EngineTest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto texture = Painted(20, 40, "lock");
        sprite = std::make_shared<Sprite>("lock", texture, Platform::Rect(0, 0, 20, 40), Vector2(10, 40), 1.0f);
        sprite->SetBones({Bone("Root", -1, {0, 0}, -90, 10), Bone("Spring 1", 0, {10, 0}, 0, 20)});
        sprite->SetSkinMesh(SpriteSkin::WeightedGrid(*sprite, 2, 8, 2));
        auto* go = GameObject::Create("Lock");
        go->GetTransform().SetPosition({3, 4, 0});
        renderer = go->AddComponent<SpriteRenderer>(sprite);
        root = &GameObject::Create("Root", &go->GetTransform())->GetTransform();
        root->SetLocalEulerAngles({0, 0, -90});
        spring = &GameObject::Create("Spring 1", root)->GetTransform();
        spring->SetLocalPosition({10, 0, 0});
        skin = go->AddComponent<SpriteSkin>();
        skin->SetRootBone(&go->GetTransform());
        skin->SetBoneTransforms({root, spring});
    }
    RenderQueue Submitted() {
        RenderQueue queue;
        queue.Begin(Affine2D{});
        renderer->Submit(queue, CameraView{});
        return queue;
    }
    RenderQueue Flat() {
        RenderQueue queue;
        queue.Begin(Affine2D{});
        queue.AddSprite(*sprite, renderer->WorldAffine(), renderer->color, renderer->flipX, renderer->flipY,
                        renderer->Key());
        return queue;
    }

    SpritePtr sprite;
    SpriteRenderer* renderer = nullptr;
    Transform* root = nullptr;
    Transform* spring = nullptr;
    SpriteSkin* skin = nullptr;
};

} // namespace

TEST_F(SpriteSkinTest, AtRestTheSkinnedSpriteDrawsExactlyAsTheFlatOneWhereverTheObjectIs) {
    ASSERT_TRUE(skin->IsValid());
    EXPECT_TRUE(Submitted().SameDrawing(Flat()));
    // Moved, turned and mirrored with its bones, it still rests.
    renderer->GetTransform().SetLocalEulerAngles({0, 0, 25});
    renderer->GetTransform().SetLocalScale({-2, 1.5f, 1});
    renderer->flipX = true;
    EXPECT_TRUE(Submitted().SameDrawing(Flat()));
    SpriteSkin::Drawing out;
    EXPECT_FALSE(skin->Deform(*sprite, renderer->WorldAffine(), renderer->color, false, false, out));
}

TEST_F(SpriteSkinTest, ABentBoneMovesThePointsBelowItsJointAndNotThoseOfTheRoot) {
    spring->SetLocalEulerAngles({0, 0, 30});
    SpriteSkin::Drawing drawing;
    ASSERT_TRUE(skin->Deform(*sprite, renderer->WorldAffine(), renderer->color, false, false, drawing));
    const auto& moved = drawing.vertices;
    const auto& mesh = *sprite->SkinMesh();
    ASSERT_EQ(moved.size(), mesh.vertices.size());
    // The bone turned 30 degrees about its joint at (0, -10), in the sprite's own space.
    const float r = 30 * 3.14159265f / 180;
    auto turned = [&](Vector2 p) {
        Vector2 d = p - Vector2(0, -10);
        return Vector2(d.x * std::cos(r) - d.y * std::sin(r), d.x * std::sin(r) + d.y * std::cos(r)) + Vector2(0, -10);
    };
    int still = 0, swung = 0;
    for (std::size_t i = 0; i < moved.size(); ++i) {
        const auto& v = mesh.vertices[i];
        const Vector2 p = moved[i].position;
        if (v.position.y >= -7) { // above the joint's blend: the root's
            EXPECT_NEAR(p.x, v.position.x, 1e-4f) << i;
            EXPECT_NEAR(p.y, v.position.y, 1e-4f) << i;
            ++still;
        } else if (v.position.y <= -13) { // below it: the bent bone's alone
            EXPECT_NEAR(p.x, turned(v.position).x, 1e-3f) << i;
            EXPECT_NEAR(p.y, turned(v.position).y, 1e-3f) << i;
            ++swung;
        }
        EXPECT_EQ(moved[i].uv.x, v.uv.x);
        EXPECT_EQ(moved[i].uv.y, v.uv.y);
    }
    EXPECT_GT(still, 0);
    EXPECT_GT(swung, 0);
    // The bottom swung toward +x (a counter-clockwise turn of a bone pointing down).
    EXPECT_GT(moved.front().position.x, mesh.vertices.front().position.x + 10);

    // Drawn as the mesh, through the renderer's world map: the top edge stays where the flat one is.
    RenderQueue drawn = Submitted();
    EXPECT_FALSE(drawn.SameDrawing(Flat()));
    // The band the root alone holds is drawn flat, the rest as triangles.
    ASSERT_TRUE(drawing.still);
    EXPECT_EQ(drawing.triangles, &sprite->SkinMesh()->movingIndices);
    EXPECT_LT(drawing.triangles->size(), sprite->SkinMesh()->indices.size());
    ASSERT_EQ(drawn.CommandCount(), 2u);
    auto flat = Flat().Bounds(), bent = drawn.Bounds();
    ASSERT_TRUE(flat && bent);
    EXPECT_NEAR(bent->y + bent->h, flat->y + flat->h, 1e-3f); // the top
    EXPECT_GT(bent->x + bent->w, flat->x + flat->w);

    spring->SetLocalEulerAngles({0, 0, 0});
    EXPECT_TRUE(Submitted().SameDrawing(Flat())); // back at rest, flat again
}

TEST_F(SpriteSkinTest, WithoutAMeshOrAValidBindingTheSpriteDrawsFlat) {
    spring->SetLocalEulerAngles({0, 0, 30});
    skin->SetBoneTransforms({root}); // shorter than the bone list
    EXPECT_TRUE(Submitted().SameDrawing(Flat()));
    skin->SetBoneTransforms({root, spring});
    skin->SetEnabled(false);
    EXPECT_TRUE(Submitted().SameDrawing(Flat()));
    skin->SetEnabled(true);
    sprite->SetSkinMesh(nullptr);
    EXPECT_TRUE(Submitted().SameDrawing(Flat()));
}

TEST(SpriteSkinWeights, EachPointBelongsToTheBoneItLiesAlongAndIsSharedOnlyNearAJoint) {
    auto texture = Painted(20, 40, "pair");
    Sprite sprite("pair", texture, Platform::Rect(0, 0, 20, 40), Vector2(10, 40), 1.0f);
    // Two locks hanging from one root: the second spring's parent is the root.
    sprite.SetBones(
        {Bone("Root", -1, {0, 0}, -90, 10), Bone("Spring 1", 0, {10, -6}, 0, 30), Bone("Spring 2", 0, {10, 6}, 0, 30)});
    auto mesh = SpriteSkin::WeightedGrid(sprite, 4, 8, 2);
    ASSERT_EQ(mesh->vertices.size(), 5u * 9u);
    EXPECT_EQ(mesh->indices.size(), 4u * 8u * 6u);
    for (const auto& v : mesh->vertices) {
        EXPECT_NEAR(v.weights[0] + v.weights[1], 1, 1e-6f);
        auto weightOf = [&](int bone) {
            return (v.bones[0] == bone ? v.weights[0] : 0) + (v.bones[1] == bone ? v.weights[1] : 0);
        };
        if (v.position.y >= -7) {
            EXPECT_EQ(weightOf(0), 1) << v.position.x << "," << v.position.y;
        } else if (v.position.y <= -13 && v.position.x != 0) {
            // The root's turn puts the first lock left of the middle, the second right of it.
            EXPECT_EQ(weightOf(v.position.x < 0 ? 1 : 2), 1) << v.position.x << "," << v.position.y;
        }
    }
    // Cells where nothing is painted get no triangles.
    Sprite half("half", Painted(20, 40, "half", true), Platform::Rect(0, 0, 20, 40), Vector2(10, 40), 1.0f);
    half.SetBones(sprite.Bones());
    EXPECT_EQ(SpriteSkin::WeightedGrid(half, 4, 8, 2)->indices.size(), 2u * 8u * 6u);
    // No bones, no mesh points.
    Sprite plain("plain", texture, Platform::Rect(0, 0, 20, 40), Vector2(10, 40), 1.0f);
    EXPECT_TRUE(SpriteSkin::WeightedGrid(plain, 4, 8, 2)->vertices.empty());
}
