/*
 * Checks which particle systems a scoring effect call starts, how often the chemistry burst
 * repeats, and where a prop's clip begins. Effects are built as a parent system with one sub
 * system, both stopped, so a system found playing was started by the call under test. A frame runs
 * between Setup and the first play call.
 */
#include <gtest/gtest.h>

#include "characters/AnimationStartController.h"
#include "characters/CharacterScoringEffects.h"
#include "engine/EngineFixture.h"

using namespace QOVA;
using EngineTest::EngineFixture;

namespace ScoringEffectsTests {

class ScoringEffectsTest : public EngineFixture {
protected:
    Engine::ParticleSystem* System(Engine::GameObject* go) {
        auto* system = go->AddComponent<Engine::ParticleSystem>();
        system->playOnAwake = false;
        system->looping = false;
        system->Stop(false, true); // added active, it may have started already
        return system;
    }
    // The burst goes on the sub system alone, because the chemistry test reads its cycle count
    // there. The sub is handed out through child when the caller wants it.
    Engine::GameObject* Effect(const std::string& name, Engine::ParticleSystem** child = nullptr) {
        auto* go = Engine::GameObject::Create(name);
        System(go);
        auto* sub = System(Engine::GameObject::Create(name + " sub", &go->GetTransform()));
        sub->bursts.push_back({});
        if (child) *child = sub;
        return go;
    }
};

TEST_F(ScoringEffectsTest, AnIntensityOutsideTheEffectsPlaysNothing) {
    auto* effects = Engine::GameObject::Create("Scoring")->AddComponent<CharacterScoringEffects>();
    Engine::ParticleSystem *small = nullptr, *big = nullptr;
    auto* a = Effect("up0", &small);
    auto* b = Effect("up1", &big);
    effects->Setup({a, b}, {}, nullptr);
    app.RunFrames(1);
    // With two positive effects, -1 and 2 lie just outside the valid indices 0 and 1. The negative
    // list is empty, so even index 0 is out of range there.
    for (int intensity : {-1, 2}) {
        effects->PlayPositiveEffect(intensity);
        effects->PlayNegativeEffect(0);
    }
    EXPECT_FALSE(small->IsPlaying());
    EXPECT_FALSE(big->IsPlaying());
    effects->PlayPositiveEffect(1);
    EXPECT_TRUE(big->IsPlaying());
    EXPECT_TRUE(b->GetComponent<Engine::ParticleSystem>()->IsPlaying());
    EXPECT_FALSE(small->IsPlaying());
}

TEST_F(ScoringEffectsTest, TheChemistryBurstFiresHalfTheGainInCycles) {
    auto* effects = Engine::GameObject::Create("Scoring")->AddComponent<CharacterScoringEffects>();
    Engine::ParticleSystem* sub = nullptr;
    auto* chemistry = Effect("chemistry", &sub);
    effects->Setup({}, {}, chemistry);
    app.RunFrames(1);
    effects->PlayChemistryEffect(5);
    EXPECT_EQ(effects->SubChemistryEffect(), sub);
    // Half the gain is cut to a whole number: 5 gives 2 cycles, and 1 gives 0 below.
    EXPECT_EQ(sub->bursts[0].cycles, 2);
    EXPECT_TRUE(sub->IsPlaying());
    // Stopped by hand, so that the later IsPlaying check speaks for the second call and not for
    // the first.
    sub->Stop();
    effects->PlayChemistryEffect(1);
    EXPECT_EQ(sub->bursts[0].cycles, 0);
    EXPECT_FALSE(sub->IsPlaying()); // never an endless burst
    EXPECT_TRUE(chemistry->GetComponent<Engine::ParticleSystem>()->IsPlaying());
}

TEST_F(ScoringEffectsTest, APropStartsItsClipAtAPhaseWithinTheClip) {
    auto* go = Engine::GameObject::Create("Fan");
    // Inactive until Setup has passed the clip name and speed. No frame runs after activation, so
    // the clip must already be playing by then.
    go->SetActive(false);
    auto* animation = go->AddComponent<Engine::Animation>();
    auto clip = std::make_shared<Engine::AnimationClip>();
    clip->name = "spin";
    clip->length = 2;
    animation->AddClip(clip);
    go->AddComponent<AnimationStartController>()->Setup(animation, "spin", nullptr, true, 0.5f);
    go->SetActive(true);
    auto* state = animation->GetState("spin");
    EXPECT_TRUE(animation->IsPlaying("spin"));
    EXPECT_GE(state->time, 0.0f);
    EXPECT_LE(state->time, 2.0f);
    EXPECT_FLOAT_EQ(state->speed, 0.5f);
}

} // namespace ScoringEffectsTests
