/*
 * Shows boned sprites in a one-slot rig and checks the springs that SpringBoneBuilder makes for
 * their bones and SpringBonesManager steps. A sprite goes through the slot, after which the
 * builder holds a list of springs for the renderer and the skin holds the matching bone
 * transforms. A spring keeps a simulated tip, CurrentTipPoint, beside the tip its transform points
 * at, GetTipPosition; an ordinary step makes the two meet. The manager starts in mode Off, so
 * tests step the springs by hand or switch the mode first, and they give settings to the builder
 * before showing the sprite.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "RigTestSupport.h"
#include "characters/SpringBonesManager.h"
#include "engine/EngineFixture.h"
#include "engine/render/SpriteBoneSupport.h"
#include "support/LogCapture.h"

using namespace RigTest;
using EngineTest::Bone;
using EngineTest::EngineFixture;
using Platform::Vector3;

namespace {

// A bone names its parent by index into this same list, -1 for none, so the order of the vector
// matters.
Engine::SpritePtr BonedSprite(const std::string& name, std::vector<Engine::SpriteBone> bones) {
    auto sprite = MakeSprite(name);
    sprite->SetBones(std::move(bones));
    return sprite;
}

class SpringFixture : public EngineFixture {
protected:
    // The slot and the builder have to exist before Setup, which takes both.
    void SetUp() override {
        EngineFixture::SetUp();
        rig = std::make_unique<Rig>();
        slot = rig->AddSlot(hair, {{}});
        builder = rig->root->AddComponent<SpringBoneBuilder>();
        manager = rig->root->AddComponent<SpringBonesManager>();
        manager->Setup(builder, {slot}, SpringBonesManager::UpdateMode::Off);
    }
    Engine::SpriteRenderer* Renderer() const { return slot->SpriteRenderers()[0]->SpriteRenderer(); }
    void Show(const Engine::SpritePtr& sprite) {
        slot->ApplyCustomization(MakeData(sprite->Name(), hair, {Entry(sprite)}));
    }

    // Members are destroyed in reverse order, so the capture, declared first, outlives the rig.
    QOVATest::LogCapture log;
    CustomizationTypePtr hair = Kind("Hair");
    std::unique_ptr<Rig> rig;
    CustomizationSlot* slot = nullptr;
    SpringBoneBuilder* builder = nullptr;
    SpringBonesManager* manager = nullptr;
};

// Compares x and y only; a difference in z goes unnoticed.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
}

} // namespace

// Four bones give three springs, because Tail gets none. Spring 2 names bone 1 as its parent, so
// the chain runs Root, Spring 1, Spring 2 and the gap at index 2 does not break it.
TEST_F(SpringFixture, SpringBonesFormAChainAndOnlySpringsStep) {
    Show(BonedSprite("Ponytail", {Bone("Root", -1), Bone("Spring 1", 0, {0.5f, 0}), Bone("Tail", 1),
                                  Bone("Spring 2", 1, {0.5f, 0})}));
    // The list has one place per bone in bone order; a bone without a spring holds null there,
    // which keeps Spring 2 at index 3.
    auto* springs = builder->SpringsOf(Renderer());
    ASSERT_NE(springs, nullptr);
    ASSERT_EQ(springs->size(), 4u);
    auto* root = (*springs)[0];
    auto* s1 = (*springs)[1];
    auto* s2 = (*springs)[3];
    EXPECT_EQ((*springs)[2], nullptr);
    EXPECT_EQ(root->GetTransform().Parent(), &Renderer()->GetTransform());
    EXPECT_EQ(s1->GetTransform().Parent(), &root->GetTransform());
    EXPECT_EQ(s2->GetTransform().Parent(), &s1->GetTransform());
    EXPECT_EQ(s1->GetGameObject()->Name(), "Spring 1");
    // Root counts among the manager's three springs yet is disabled: it carries the chain and is
    // not stepped.
    EXPECT_FALSE(root->Enabled());
    EXPECT_EQ(manager->SpringBones().size(), 3u);

    auto* skin = Renderer()->GetGameObject()->GetComponent<SpriteSkinManager>();
    ASSERT_NE(skin, nullptr);
    // The skin hangs from the renderer's own transform, not from the Root bone, and its list keeps
    // the null for Tail so that indices still match the sprite's bones.
    EXPECT_EQ(skin->Skin()->RootBone(), &Renderer()->GetTransform());
    EXPECT_EQ(skin->BoneTransforms(), (std::vector<Engine::Transform*>{&root->GetTransform(), &s1->GetTransform(),
                                                                       nullptr, &s2->GetTransform()}));

    // A step pulls the springs down (gravity); the root stays as placed.
    builder->SetDefaultSpringBoneSettings({0, 5});
    // The settings pair is stiffness, then gravity, so 0 and 5 leave gravity as the only pull.
    Show(BonedSprite("Ponytail2", {Bone("Root", -1), Bone("Spring 1", 0, {0.5f, 0})}));
    manager->SetUpdateMode(SpringBonesManager::UpdateMode::PerFrame);
    app.RunFrames(3);
    // Fetched again, since the earlier pointer was taken for the sprite shown before.
    springs = builder->SpringsOf(Renderer());
    EXPECT_EQ((*springs)[0]->GetTransform().LocalRotation(), 0);
    // The sine gives the same answer for -10 and 350 degrees, so the check does not depend on how
    // the angle is wrapped. A value of -0.02 is a little over one degree clockwise.
    EXPECT_LT(std::sin((*springs)[1]->GetTransform().Rotation() * 3.14159265f / 180), -0.02f); // turned clockwise
}

// With no spring made, the skin still gets a list as long as the bone list, holding a null for
// each of the two bones.
TEST_F(SpringFixture, BonesWithOtherNamesGetNoSpringsAndKeepTheSkinsList) {
    Show(BonedSprite("Beard", {Bone("Chin", -1), Bone("Jaw", 0)}));
    EXPECT_TRUE(manager->SpringBones().empty());
    auto* skin = Renderer()->GetGameObject()->GetComponent<SpriteSkinManager>();
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->Skin()->RootBone(), &Renderer()->GetTransform());
    EXPECT_EQ(skin->BoneTransforms(), (std::vector<Engine::Transform*>{nullptr, nullptr}));

    // This transform stands for a bone driven by something other than a spring. It has to survive
    // the next sprite, whose own list is two nulls.
    auto* other = Engine::GameObject::Create("Jaw driver");
    std::vector<Engine::Transform*> deformer{nullptr, &other->GetTransform()};
    skin->AddBoneTransforms(&deformer);
    Show(BonedSprite("Beard2", {Bone("Chin", -1), Bone("Jaw", 0)}));
    EXPECT_EQ(skin->BoneTransforms()[1], &other->GetTransform()); // same length: nones keep what is held
    skin->AddBoneTransforms(nullptr);
    EXPECT_TRUE(log.Contains("Tried to add null bone transforms."));
}

TEST_F(SpringFixture, ANewSpriteReleasesTheOldSpringsFirstAndReusesThem) {
    std::vector<std::string> journal;
    auto a = builder->AddedBone.Subscribe([&](SpringBone* s) { journal.push_back("+" + s->GetGameObject()->Name()); });
    // The argument can be null: the bone "Other" never had a spring, and its empty place is
    // reported on release as well, which gives the "-none" entry. No matching entry is written
    // when bones are added.
    auto r = builder->RemovedBone.Subscribe(
        [&](SpringBone* s) { journal.push_back(s ? "-" + s->GetGameObject()->Name() : "-none"); });
    Show(BonedSprite("One", {Bone("Spring 1", -1), Bone("Other", 0)}));
    auto* first = (*builder->SpringsOf(Renderer()))[0];
    Show(BonedSprite("Two", {Bone("Spring 2", -1)}));
    // The slot clears the renderer (no sprite: springs go), then places the new sprite.
    EXPECT_EQ(journal, (std::vector<std::string>{"+Spring 1", "-Spring 1", "-none", "+Spring 2"}));
    // The same object returns under a new name, and it already has that name when AddedBone fires,
    // as the "+Spring 2" entry shows.
    EXPECT_EQ((*builder->SpringsOf(Renderer()))[0], first); // pooled
    EXPECT_EQ(manager->SpringBones(), (std::vector<SpringBone*>{first}));
}

TEST_F(SpringFixture, WithoutStiffnessATipFallsByGravityAndIsPulledBackOntoTheBone) {
    builder->SetDefaultSpringBoneSettings({0, 2});
    Show(BonedSprite("Lock", {Bone("Spring 1", -1, {0, 0}, 0, 1)}));
    auto* spring = (*builder->SpringsOf(Renderer()))[0];
    float length = spring->GetSpringLength();
    // Bone length 1 times 0.6 times the length of the scale vector (1, 1, 1), about 1.039.
    EXPECT_NEAR(length, 0.6f * std::sqrt(3.0f), 1e-5f);
    Vector3 tip = spring->CurrentTipPoint();
    float dt = 0.1f;
    spring->UpdateSpring(dt);
    // Gravity 2 over 0.1 seconds lowers the tip by 0.2, from (1.039, 0) to (1.039, -0.2); scaling
    // back to length 1.039 gives about (1.020, -0.196). Normalising the point itself works because
    // the bone sits at the world origin.
    Vector3 fallen = tip - Vector3(0, dt * 2, 0);
    Vector3 expected = fallen.Normalized() * length;
    ExpectNear(spring->CurrentTipPoint(), expected);
    ExpectNear(spring->GetTipPosition(), expected); // the bone turned to point at it
    spring->UpdateSpring(0);                        // no time, no move
    ExpectNear(spring->CurrentTipPoint(), expected);
}

// A step that finds the rig's mirroring changed does not apply the usual rule: it eases the tip
// toward the rest tip and puts the bone back on its original angles.
TEST_F(SpringFixture, MirroringMovesTheTipMostOfTheWayWithoutTurning) {
    builder->SetDefaultSpringBoneSettings({0, 2});
    Show(BonedSprite("Lock", {Bone("Spring 1", -1)}));
    auto* spring = (*builder->SpringsOf(Renderer()))[0];
    spring->UpdateSpring(0.1f);
    Vector3 before = spring->CurrentTipPoint();
    rig->root->GetTransform().SetLocalScale({-1, 1, 1});
    spring->UpdateSpring(0.1f);
    Vector3 rest = spring->GetTipPosition();
    // Four fifths of the gap is covered in one step: a tip at x = 1 with its rest at x = -1 would
    // land at -0.6.
    ExpectNear(spring->CurrentTipPoint(), before + (rest - before) * 0.8f);
    EXPECT_EQ(spring->GetTransform().LocalEulerAngles(), spring->OriginalLocalAngles());
    ExpectNear(rest, Vector3(-spring->GetSpringLength(), 0, 0)); // the rest tip is on the other side
}

TEST_F(SpringFixture, LeavingOffReinitialisesAndDisablingRestoresTheRestPose) {
    builder->SetDefaultSpringBoneSettings({0, 2});
    Show(BonedSprite("Lock", {Bone("Spring 1", -1, {0, 0}, 10)}));
    auto* spring = (*builder->SpringsOf(Renderer()))[0];
    spring->UpdateSpring(0.5f);
    rig->root->GetTransform().SetLocalPosition({5, 0, 0}); // moved while off
    // Leaving Off has to start the springs afresh. Otherwise the tip would still be where the step
    // before the move left it, and the bone would keep the turn from that step instead of its 10
    // degrees.
    manager->SetUpdateMode(SpringBonesManager::UpdateMode::PerFrameLate);
    ExpectNear(spring->CurrentTipPoint(), spring->GetTipPosition());
    EXPECT_NEAR(spring->GetTransform().LocalRotation(), 10, 1e-4f);

    spring->UpdateSpring(0.5f);
    Vector3 swung = spring->CurrentTipPoint();
    manager->SetUpdateMode(SpringBonesManager::UpdateMode::PerFrame); // not from Off: nothing re-initialised
    ExpectNear(spring->CurrentTipPoint(), swung);

    // The last step turned the bone away from 10 degrees, so the check below passes only if
    // disabling really resets it.
    manager->SetEnabled(false);
    EXPECT_NEAR(spring->GetTransform().LocalRotation(), 10, 1e-4f);
}

TEST_F(SpringFixture, PerSpriteSettingsWinOverTheDefault) {
    auto lock = BonedSprite("Lock", {Bone("Spring 1", -1)});
    // Pairs a settings object with the sprites it applies to; the sprite listed is the one shown
    // below.
    builder->SetSpriteSpringBoneSettings({{std::make_shared<SpringBoneSettings>(SpringBoneSettings{3, 4}), {lock}}});
    Show(lock);
    auto* spring = (*builder->SpringsOf(Renderer()))[0];
    EXPECT_EQ(spring->Stiffness(), 3);
    EXPECT_EQ(spring->Gravity(), 4);
}

// One step of a spring, case by case: the tip moves by dt x s x (stiffness along the rest direction
// minus gravity), is pulled back onto the bone's length, and the bone turns to point at it.
TEST_F(SpringFixture, OneStepFollowsTheRuleForEachCase) {
    struct Case {
        const char* name;
        float stiffness, gravity, restAngle, dt;
        Vector3 scale;              // of the rig
        Vector3 moveRig;            // before the step, so that the tip lags behind
        bool mirroredTwice = false; // mirrored before a first step, which only eases the tip
    };
    const Case cases[] = {
        {"gravity alone pulls the tip down", 0, 2, 0, 0.1f, {1, 1, 1}, {0, 0, 0}},
        {"stiffness alone keeps a tip at rest where it is", 5, 0, 0, 0.1f, {1, 1, 1}, {0, 0, 0}},
        {"stiffness pulls a lagging tip toward the rest direction", 5, 0, 0, 0.1f, {1, 1, 1}, {0, 0.5f, 0}},
        {"a larger rig is pulled faster and is longer", 0, 2, 0, 0.1f, {2, 2, 1}, {0, 0, 0}},
        {"no time leaves a lagging tip, pulled onto the length", 5, 2, 0, 0, {1, 1, 1}, {0.3f, 0, 0}},
        {"a turned rest direction with gravity and a sideways lag", 3, 1, 30, 0.05f, {1, 1, 1}, {0.2f, 0, 0}},
        {"a hanging spring with both pulls down stays at rest", 6, 3, -90, 0.1f, {1, 1, 1}, {0, 0, 0}},
        {"a mirrored hanging spring lags and hangs down, not up", 6, 3, -90, 0.1f, {-1, 1, 1}, {0.4f, 0, 0}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one rig, so the position and scale left by the case before are undone
        // first.
        rig->root->GetTransform().SetLocalPosition({0, 0, 0});
        rig->root->GetTransform().SetLocalScale({1, 1, 1});
        builder->SetDefaultSpringBoneSettings({c.stiffness, c.gravity});
        Show(BonedSprite(std::string("Lock ") + c.name, {Bone("Spring 1", -1, {0, 0}, c.restAngle, 1)}));
        auto* spring = (*builder->SpringsOf(Renderer()))[0];
        rig->root->GetTransform().SetLocalScale(c.scale);
        // Initialising after the scale is set, but before the rig is moved, puts the tip at the
        // end of the scaled bone; any lag then comes from moveRig alone.
        spring->InitializeSpring();
        if (c.mirroredTwice) spring->UpdateSpring(c.dt); // the mirroring step: eases, does not turn
        rig->root->GetTransform().Translate(c.moveRig);

        const Vector3 p = spring->GetTransform().Position();
        const Vector3 tip = spring->CurrentTipPoint();
        // The absolute value keeps a mirrored rig from turning gravity upward.
        const float s = std::fabs(c.scale.x);
        // The scale vector's full length counts, z included: (2, 2, 1) has length 3, so that
        // spring is 1.8 long.
        const float length = 1 * 0.6f * c.scale.Length();
        const float r = c.restAngle * 3.14159265f / 180;
        // The rest direction in the world, mirrored with the rig.
        const Vector3 rest = Vector3(std::cos(r) * (c.scale.x < 0 ? -1.0f : 1.0f), std::sin(r), 0);
        // In the larger rig gravity 2 acts for 0.1 x 2, so the tip drops 0.4 instead of 0.2: from
        // (1.8, 0) to (1.8, -0.4), then back onto length 1.8 at about (1.757, -0.390).
        const Vector3 pulled = tip + (rest * c.stiffness - Vector3(0, c.gravity, 0)) * (c.dt * s);
        const Vector3 expected = p + (pulled - p).Normalized() * length;

        spring->UpdateSpring(c.dt);
        ExpectNear(spring->CurrentTipPoint(), expected);
        ExpectNear(spring->GetTipPosition(), expected); // the bone points at the new tip
        EXPECT_NEAR(spring->GetSpringLength(), length, 1e-5f);
        // Checks the expected value itself: with the rest direction, stiffness and gravity all
        // pointing down, the formula must give back the rest tip.
        if (c.restAngle == -90 && c.moveRig.x == 0) ExpectNear(expected, p + rest * length);
        if (c.mirroredTwice) {
            // Mirroring flips x only, so a rest angle of -90 still points down.
            EXPECT_LT(expected.y, p.y - 0.5f * length);
        }
    }
}
