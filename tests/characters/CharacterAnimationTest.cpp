/*
 * Checks clip playback, turning, face resets, idling and facial hair bones on small rigs assembled
 * in code. Some tests call the components directly and read transforms or queues at once, while
 * the idling test lets app.RunFrames drive them frame by frame. The idle variety test gathers
 * statistics over many draws. The beard tests add a facial hair slot and a deformer to the face
 * rig, so that a mouth change moves the beard's bones.
 */
#include <gtest/gtest.h>

#include <map>

#include "FaceTestSupport.h"
#include "characters/CharacterAnimation.h"
#include "characters/CharacterAnimationPlayer.h"
#include "characters/CharacterIdling.h"
#include "characters/CharacterRandom.h"
#include "characters/FacialHairDeformController.h"
#include "engine/EngineFixture.h"
#include "support/LogCapture.h"

using namespace FaceTest;
using EngineTest::EngineFixture;

namespace CharacterAnimationTests {

class CharacterAnimationTest : public EngineFixture {};

// The one track runs in a straight line from 0 to 1 over the clip's length; the tests depend on
// the name and length, not on the movement.
Engine::AnimationClipPtr Clip(const std::string& name, float length) {
    auto clip = std::make_shared<Engine::AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->AddTrack("", Engine::AnimatedProperty::PositionY, Engine::AnimationCurve::Linear(0, 0, length, 1));
    return clip;
}

TEST_F(CharacterAnimationTest, PlayingByNameAnswersTheDurationAtThatSpeed) {
    auto* go = Engine::GameObject::Create("Rig");
    auto* player = go->AddComponent<CharacterAnimationPlayer>();
    player->AddClip(Clip("characterAnim_nod", 2));
    // The answer is length divided by speed: 2 / 0.5 = 4.
    EXPECT_FLOAT_EQ(player->PlayAnimation("characterAnim_nod", 0.5f), 4.0f);
    EXPECT_TRUE(player->IsPlayingAnimation());
    // This literal is the next float above 1, and the exact comparison below demands that a speed
    // so close to 1 is stored as 1.
    player->PlayAnimation("characterAnim_nod", 1.0000001f);
    EXPECT_EQ(player->GetAnimation()->GetState("characterAnim_nod")->speed, 1.0f);

    QOVATest::LogCapture log;
    // An unknown name must answer a duration of 0 and log, not throw.
    EXPECT_EQ(player->PlayAnimation("characterAnim_missing", 1), 0.0f);
    EXPECT_TRUE(log.Contains("Clip with name characterAnim_missing has not been added"));
    player->StopAnimation();
    EXPECT_FALSE(player->IsPlayingAnimation());
}

TEST_F(CharacterAnimationTest, TurningMirrorsOnceAndTheHeadFollowsTheBody) {
    auto* go = Engine::GameObject::Create("Rig");
    // Body and head are siblings, so mirroring the body's scale does not mirror the head through
    // the hierarchy.
    auto* body = Engine::GameObject::Create("Body", &go->GetTransform());
    auto* head = Engine::GameObject::Create("Head", &go->GetTransform());
    head->GetTransform().SetLocalScale({2, 2, 1});
    auto* direction = go->AddComponent<CharacterDirectionController>();
    direction->SetTransforms(&body->GetTransform(), &head->GetTransform());
    auto* animation = go->AddComponent<CharacterAnimation>();
    // Turning works without a face part, so null is passed for it.
    animation->SetParts(nullptr, direction);

    animation->TurnHead(CharacterDirection::Forwards); // already stored: the authored scale stays
    EXPECT_FLOAT_EQ(head->GetTransform().LocalScale().x, 2);

    animation->TurnBody(CharacterDirection::Backwards);
    EXPECT_FLOAT_EQ(body->GetTransform().LocalScale().x, -1);
    body->GetTransform().SetLocalScale({5, 1, 1}); // a second request must not touch it again
    animation->TurnBody(CharacterDirection::Backwards);
    EXPECT_FLOAT_EQ(body->GetTransform().LocalScale().x, 5);

    animation->TurnBody(CharacterDirection::Forwards);
    animation->TurnHead(CharacterDirection::Backwards);
    animation->TurnHeadAndBody(CharacterDirection::Backwards);
    // The size set by hand survives the turns: the body ends at -5, not at the -1 it had after the
    // first turn.
    EXPECT_FLOAT_EQ(body->GetTransform().LocalScale().x, -5);
    // The head turned back keeps its own size (a big head stays big).
    EXPECT_FLOAT_EQ(head->GetTransform().LocalScale().x, 2);
    EXPECT_FLOAT_EQ(head->GetTransform().LocalScale().y, 2);
    EXPECT_EQ(direction->CurrentHeadDirection(), CharacterDirection::Forwards);
}

TEST_F(CharacterAnimationTest, ResetToDefaultPutsTheFaceBackAndLooksForwards) {
    FaceRig rig;
    rig.ShowDesigns();
    auto* direction = rig.root->AddComponent<CharacterDirectionController>();
    auto* animation = rig.root->AddComponent<CharacterAnimation>();
    animation->SetParts(rig.emote, direction);
    animation->ChangeMouth(MouthShape::Oh);
    animation->ChangeEyes(EyesShape::Squint);
    // The mouth returns to its default sprite while the squint stays, which separates this call
    // from the full reset below.
    animation->ResetToDefaultExceptEyes();
    EXPECT_EQ(FaceRig::Shown(rig.mouthSlot), "Mouth01");
    EXPECT_EQ(FaceRig::Shown(rig.eyesSlot), "Eyes01_Squint");
    EyesTuning t;
    // The range is lopsided, with its middle at 0.1, so the expected 0.2 cannot be confused with
    // the middle or with either limit.
    t.frontEyeHorizontalMinMax = {-0.2f, 0.4f};
    rig.eyes->SetTuning(t);
    animation->ResetToDefault(true);
    EXPECT_EQ(FaceRig::Shown(rig.eyesSlot), "Eyes01");
    EXPECT_FLOAT_EQ(rig.frontPupil->GetTransform().LocalPosition().x, 0.2f);
}

// Counts which clip each refill queues after the base idle, over many real draws.
std::map<std::string, int> SecondClips(int clipCount, int refills) {
    auto* go = Engine::GameObject::Create("Idler");
    auto* player = go->AddComponent<CharacterAnimationPlayer>();
    auto* idling = go->AddComponent<CharacterIdling>();
    std::vector<Engine::AnimationClipPtr> clips;
    for (int i = 0; i < clipCount; ++i) clips.push_back(Clip("idle" + std::to_string(i), 1));
    idling->Setup(player, clips, {}, StartIdle::Idle, true);
    std::map<std::string, int> counts;
    for (int i = 0; i < refills; ++i) {
        // Stopping first empties the player, so the queue read below holds what this one refill
        // added.
        player->StopAnimation();
        idling->Refill(CharacterRandom().Range(0, 100));
        auto& queued = player->GetAnimation()->Queued();
        // The base idle is already playing and no longer queued, so the front of the queue is the
        // second clip. An empty queue is counted under its own name.
        counts[queued.empty() ? std::string("nothing") : queued.front()]++;
    }
    return counts;
}

TEST_F(CharacterAnimationTest, IdleVarietyDrawsTheBaseIdleMostOfTheTimeAndEachVariantNowAndThen) {
    // With 20000 draws the standard deviation of a 0.85 share is about 0.0025 and of a 0.05 share
    // about 0.0015. The tolerances of 0.015 and 0.008 are more than five times that, so chance
    // failures are very rare.
    const int n = 20000;
    auto four = SecondClips(4, n);
    EXPECT_NEAR(four["idle0"] / double(n), 0.85, 0.015);
    for (const char* variant : {"idle1", "idle2", "idle3"})
        EXPECT_NEAR(four[variant] / double(n), 0.05, 0.008) << variant;

    // The 15 percent that three variants share as 5 each has nowhere to go with a single clip, so
    // those refills queue nothing.
    auto one = SecondClips(1, n);
    EXPECT_NEAR(one["idle0"] / double(n), 0.85, 0.015);
    EXPECT_NEAR(one["nothing"] / double(n), 0.15, 0.015);
}

TEST_F(CharacterAnimationTest, IdlingRefillsOnlyWhenNothingPlaysAndStopsOnRequest) {
    auto* go = Engine::GameObject::Create("Idler");
    auto* player = go->AddComponent<CharacterAnimationPlayer>();
    auto* idling = go->AddComponent<CharacterIdling>();
    idling->Setup(player, {Clip("idle0", 0.5f)}, {Clip("towards0", 0.5f)}, StartIdle::IdleTowardsPlayer, false);
    // No clip is started by hand here; running frames must be enough for idling to start one.
    app.RunFrames(2);
    EXPECT_TRUE(player->GetAnimation()->IsPlaying("towards0"));
    player->AddClip(Clip("characterAnim_shrug", 0.2f));
    player->PlayAnimation("characterAnim_shrug", 1);
    // Idling updates during these frames too and must leave a clip started by someone else
    // playing.
    app.RunFrames(3);
    EXPECT_TRUE(player->GetAnimation()->IsPlaying("characterAnim_shrug"));
    app.RunFrames(30);
    EXPECT_TRUE(player->GetAnimation()->IsPlaying("towards0"));
    idling->StopIdling();
    // Sixty frames give the half-second idle time to run out, and nothing may be started after it.
    app.RunFrames(60);
    EXPECT_FALSE(player->IsPlayingAnimation());
}

// A face rig that can also wear a beard. The deformer is set up with the slot, whose sprite
// supplies the bones, and the mouth, whose shape selects the offsets.
struct BeardRig : FaceRig {
    CustomizationTypePtr beardKind = Kind("FacialHair");
    CustomizationSlot* beardSlot;
    FacialHairDeformController* deformer;
    CustomizationDataPtr beard;

    explicit BeardRig(std::vector<MouthShapeDeformData> deforms) {
        beardSlot = AddSlot(beardKind, {{}});
        deformer = root->AddComponent<FacialHairDeformController>();
        deformer->Setup(beardSlot, mouth, std::move(deforms));
        auto sprite = MakeSprite("Beard01");
        // The chin rests at y -0.3, the base for the offsets in the tests. Root is not a facial
        // hair bone, so wearing this beard creates two bones, not three.
        Engine::SpriteBone rootBone, chin, corner;
        rootBone.name = "Root";
        chin.name = "Chin";
        chin.position = {0, -0.3f};
        corner.name = "FrontMouthCorner";
        corner.position = {0.2f, 0};
        sprite->SetBones({rootBone, chin, corner});
        beard = MakeData("Beard01", beardKind, {Entry(sprite)});
    }
};

// Builds one record with one bone offset. Several records may name the same mouth shape, and the
// test below relies on that.
MouthShapeDeformData Deform(MouthShape shape, FacialHairBone bone, Platform::Vector2 offset) {
    MouthShapeDeformData data;
    data.mouthShape = shape;
    data.facialHairBoneOffsets.push_back({bone, offset});
    return data;
}

TEST_F(CharacterAnimationTest, ChinOffsetsOfOneMouthShapeAddUpFromTheDefault) {
    BeardRig rig({Deform(MouthShape::Oh, FacialHairBone::Chin, {0, -0.1f}),
                  Deform(MouthShape::Smile, FacialHairBone::Chin, {0, 0.2f}),
                  Deform(MouthShape::Oh, FacialHairBone::Chin, {0, -0.05f}),
                  Deform(MouthShape::Neutral, FacialHairBone::Root, {1, 1})});
    rig.ShowDesigns();
    rig.customizer->ApplyCustomization(rig.beard);
    auto* chin = rig.deformer->FindBone("Chin");
    ASSERT_NE(chin, nullptr);
    EXPECT_EQ(rig.deformer->FindBone("Root"), nullptr); // not a facial-hair bone
    rig.mouth->ChangeMouth(MouthShape::Oh);
    // Both Oh records count: -0.3 - 0.1 - 0.05 = -0.45.
    EXPECT_NEAR(chin->LocalPosition().y, -0.45f, 1e-5);
    rig.mouth->ChangeMouth(MouthShape::Smile);
    // Offsets start again from the rest position: -0.3 + 0.2 = -0.1. Adding to the previous shape
    // would give -0.25.
    EXPECT_NEAR(chin->LocalPosition().y, -0.1f, 1e-5);

    QOVATest::LogCapture log;
    rig.mouth->ChangeMouth(MouthShape::Frown);
    EXPECT_TRUE(log.Contains("No MouthShapeData found for Frown"));
    // A shape without a record must still undo the last offset, so the chin returns to rest.
    EXPECT_NEAR(chin->LocalPosition().y, -0.3f, 1e-5);
}

TEST_F(CharacterAnimationTest, TakingTheFacialHairOffReturnsItsBonesAndWearingItAgainReusesThem) {
    BeardRig rig({Deform(MouthShape::Oh, FacialHairBone::Chin, {0, -0.1f})});
    rig.ShowDesigns();
    rig.customizer->ApplyCustomization(rig.beard);
    EXPECT_EQ(rig.deformer->CreatedBoneCount(), 2);
    // A design of the same kind without entries takes the beard off.
    rig.customizer->ApplyCustomization(MakeData("BeardNone", rig.beardKind, {}));
    EXPECT_EQ(rig.deformer->FindBone("Chin"), nullptr);
    EXPECT_EQ(rig.deformer->PooledBoneCount(), 2);
    rig.customizer->ApplyCustomization(rig.beard);
    // The created count stays at 2 and the pool drops from 2 to 0, so the bones were taken from
    // the pool and not made anew.
    EXPECT_EQ(rig.deformer->CreatedBoneCount(), 2);
    EXPECT_EQ(rig.deformer->PooledBoneCount(), 0);
}

} // namespace CharacterAnimationTests
