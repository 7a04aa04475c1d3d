/*
 * Checks clip playback through Animation, state changes through Animator and the parsing of clips
 * from JSON. Clips come from JSON text or are built in code, are added to a player on a GameObject
 * and are then advanced by hand with Step(seconds), so the tests choose the exact times and run no
 * frames. Results are read from the object's transform, its sprite renderers, the raised events
 * and the player's states.
 */
#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "support/LogCapture.h"

using namespace Engine;
using EngineTest::EngineFixture;

namespace {

// One second long by its last keys. A path names a child of the animated object, and the empty
// path means the object itself. The sprite change and the event both sit at 0.5 s, so one step
// across that time must trigger both.
const char* kWave = R"({"name": "wave", "wrap": "once",
  "tracks": [{"path": "Arm", "property": "rotation.z", "keys": [[0, 0], [1, 90]]},
             {"path": "", "property": "color.a", "keys": [[0, 1], [1, 0.5]]}],
  "sprites": [{"path": "Arm", "keys": [[0, "hand_open"], [0.5, "hand_closed"]]}],
  "events": [{"time": 0.5, "name": "Clap", "argument": "loud"}]})";

// A parse failure is recorded with its reason, but null is still returned: EXPECT does not end the
// test.
AnimationClipPtr Clip(const char* json) {
    std::string error;
    auto clip = AnimationClip::FromJson(json, &error);
    EXPECT_NE(clip, nullptr) << error;
    return clip;
}

// Moves x from 0 to the given value over one second, so x divided by that value is the clip's
// time. UpdateLength comes after AddTrack because the length has to take in the new track.
AnimationClipPtr Slide(const char* name, float to, WrapMode wrap = WrapMode::Once) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->wrapMode = wrap;
    clip->AddTrack("", AnimatedProperty::PositionX, AnimationCurve::Linear(0, 0, 1, to));
    clip->UpdateLength();
    return clip;
}

} // namespace

TEST_F(EngineFixture, ClipPosesSpritesColoursAndRaisesEvents) {
    QOVATest::LogCapture log;
    auto* body = GameObject::Create("Body");
    auto* bodyRenderer = body->AddComponent<SpriteRenderer>();
    auto* arm = GameObject::Create("Arm", &body->GetTransform());
    auto* armRenderer = arm->AddComponent<SpriteRenderer>();
    auto* player = body->AddComponent<Animation>();
    player->AddClip(Clip(kWave));
    std::vector<std::string> events;
    auto sub = player->OnEvent.Subscribe([&](const AnimationEvent& e) { events.push_back(e.name + ":" + e.argument); });

    ASSERT_TRUE(player->Play("wave"));
    // Applies the pose at time 0 without moving time on, so the first sprite is in place before
    // any Step.
    player->Sample();
    EXPECT_EQ(armRenderer->GetSprite()->Name(), "hand_open");
    player->Step(0.25f);
    // A quarter of the way from 0 to 90 degrees is 22.5.
    EXPECT_NEAR(arm->GetTransform().LocalRotation(), 22.5f, 1e-3f);
    EXPECT_TRUE(events.empty());
    // Time goes from 0.25 to 0.75 and passes 0.5 once: one event, and the second sprite.
    player->Step(0.5f);
    EXPECT_EQ(events, std::vector<std::string>{"Clap:loud"});
    EXPECT_EQ(armRenderer->GetSprite()->Name(), "hand_closed");
    EXPECT_NEAR(player->GetState("wave")->NormalizedTime(), 0.75f, 1e-4f);
    // This would reach 1.25, past the end of a clip that plays once, so the player stops and holds
    // the last keys.
    player->Step(0.5f);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FLOAT_EQ(arm->GetTransform().LocalRotation(), 90); // the end pose stays
    EXPECT_FLOAT_EQ(bodyRenderer->color.a, 0.5f);
    EXPECT_EQ(events.size(), 1u);
    EXPECT_FALSE(player->Play("missing"));
    Sprites::Clear();
}

TEST_F(EngineFixture, ClipPlayerQueuesSpeedsUpAndCrossFades) {
    auto* go = GameObject::Create("Dancer");
    auto* player = go->AddComponent<Animation>();
    player->AddClip(Slide("a", 10));
    player->AddClip(Slide("b", -10));
    player->AddClip(Slide("loop", 5, WrapMode::Loop));
    player->Play("a");
    // The speed belongs to the clip's state and can change while it plays: 0.25 s at speed 2 is
    // clip time 0.5, so x is 5.
    player->GetState("a")->speed = 2;
    player->PlayQueued("b");
    player->Step(0.25f);
    EXPECT_NEAR(go->GetTransform().LocalPosition().x, 5, 1e-4f);
    player->Step(0.3f); // a ends at 0.5 s of play: b starts
    EXPECT_TRUE(player->IsPlaying("b"));
    EXPECT_FALSE(player->IsPlaying("a"));

    player->Play("loop");
    // 1.5 s in a looping one-second clip wraps to 0.5, half of the way to 5.
    player->Step(1.5f);
    EXPECT_TRUE(player->IsPlaying("loop"));
    EXPECT_NEAR(go->GetTransform().LocalPosition().x, 2.5f, 1e-3f);
    player->CrossFade("a", 0.5f);
    // Halfway through a fade of 0.5 s the old clip still plays along; it is dropped only once the
    // fade is over, after 0.55 s in all.
    player->Step(0.25f);
    EXPECT_TRUE(player->IsPlaying("loop"));
    player->Step(0.3f);
    EXPECT_FALSE(player->IsPlaying("loop"));
    EXPECT_NEAR(player->GetState("a")->weight, 1, 1e-4f);
    player->Stop();
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(EngineFixture, AnimatorFollowsTriggersBoolsAndExitTime) {
    auto* go = GameObject::Create("Cherub");
    auto* animator = go->AddComponent<Animator>();
    std::string error;
    ASSERT_TRUE(animator->LoadJson(R"({"default": "Fly",
        "states": [{"name": "Fly"}, {"name": "Caught"}, {"name": "End"}],
        "transitions": [{"from": "Fly", "to": "Caught", "trigger": "Hit", "bools": {"Armed": true}},
                        {"from": "Caught", "to": "End", "exitTime": true}]})",
                                   &error))
        << error;
    animator->Step(0.1f);
    EXPECT_TRUE(animator->IsInState("Fly"));
    // The transition needs the trigger and the bool together. A trigger that finds no match is
    // kept, so setting the bool later is enough to complete it.
    animator->SetTrigger("Hit");
    animator->Step(0.1f);
    EXPECT_TRUE(animator->IsInState("Fly")); // the bool does not match yet; the trigger waits
    animator->SetBool("Armed", true);
    animator->Step(0.1f);
    EXPECT_TRUE(animator->IsInState("Caught"));
    animator->Step(0.1f); // no clip: it has played through at once
    EXPECT_TRUE(animator->IsInState("End"));
    // Taking the transition leaves the bool as it was set.
    EXPECT_TRUE(animator->GetBool("Armed"));
}

TEST(AnimationClip, MalformedClipsAreRefusedWithAReason) {
    std::string error;
    // Valid JSON, but a clip has to be an object, so a list is refused.
    EXPECT_EQ(AnimationClip::FromJson("[1]", &error), nullptr);
    EXPECT_EQ(AnimationClip::FromJson(R"({"tracks": [{"property": "wobble", "keys": []}]})", &error), nullptr);
    EXPECT_NE(error.find("wobble"), std::string::npos);
    EXPECT_EQ(AnimationClip::FromJson(R"({"wrap": "sometimes"})", &error), nullptr);
    auto clip = AnimationClip::FromJson(R"({"length": 2, "wrap": "pingpong"})", &error);
    ASSERT_NE(clip, nullptr);
    // Ping-pong runs back after the end: time 3 is 1 s past the length of 2, and 2 - 1 = 1. The
    // length comes from the text, as this clip has no keys.
    EXPECT_FLOAT_EQ(clip->WrapTime(3), 1);
}
