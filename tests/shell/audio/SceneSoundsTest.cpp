/*
 * Checks sounds that belong to scene objects: footsteps and sit or stand sounds, called directly
 * and through animation clip events, and sound groups that live as long as the object that brought
 * them. The character tests bind the one-shot table and add groups under the names its events
 * play, then read the result from the playing counts.
 */
#include "ShellAudioFixture.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/animation/Animation.h"
#include "engine/audio/DynamicSoundGroupCreator.h"
#include "shell/audio/CharacterFootstep.h"
#include "shell/audio/CharacterSitStandSounds.h"
#include "shell/audio/DynamicSoundGroupRemover.h"
#include "shell/audio/OneShotAudio.h"

using namespace QOVA;
using Engine::AudioManager;

namespace SceneSoundsTests {

using SceneSoundsTest = ShellAudioTest::ShellAudioFixture;

TEST_F(SceneSoundsTest, FootstepsAndSitStandPlayTheirCharacterEvents) {
    OneShotAudio::BindEvents();
    for (const char* group : {"L_character_inside_walk", "R_character_inside_walk", "L_character_outside_walk",
                              "R_character_outside_walk", "sit_down", "stand_up"})
        AddGroup(group);
    auto* character = Engine::GameObject::Create("character");
    auto* step = character->AddComponent<CharacterFootstep>();
    auto* sitStand = character->AddComponent<CharacterSitStandSounds>();
    struct Case {
        FootstepAudioType type;
        const char* group;
    };
    // The last case casts a number that matches none of the types above and expects the left
    // indoor step as the fallback.
    for (Case c : {Case{FootstepAudioType::LeftCharacterIndoor, "L_character_inside_walk"},
                   Case{FootstepAudioType::RightCharacterIndoor, "R_character_inside_walk"},
                   Case{FootstepAudioType::LeftCharacterOutdoor, "L_character_outside_walk"},
                   Case{FootstepAudioType::RightCharacterOutdoor, "R_character_outside_walk"},
                   Case{static_cast<FootstepAudioType>(9), "L_character_inside_walk"}}) {
        // The left indoor group is used by the first and the last case, so without this stop the
        // earlier step could still be counted and give 2.
        AudioManager::StopAll();
        step->AudioType = c.type;
        step->Footstep();
        EXPECT_EQ(AudioManager::PlayingCount(c.group), 1) << static_cast<int>(c.type);
    }
    AudioManager::StopAll();
    sitStand->PlaySitSound();
    EXPECT_EQ(AudioManager::PlayingCount("sit_down"), 1);
    sitStand->PlayStandSound();
    EXPECT_EQ(AudioManager::PlayingCount("stand_up"), 1);
}

TEST_F(SceneSoundsTest, TheCharactersClipEventsPlayItsStepsAndSitStandSounds) {
    OneShotAudio::BindEvents();
    for (const char* group : {"L_character_inside_walk", "R_character_outside_walk", "sit_down", "stand_up"})
        AddGroup(group);
    auto* character = Engine::GameObject::Create("character");
    auto* animation = character->AddComponent<Engine::Animation>();
    // Event names are matched to methods of the components on the same object. "Wave" has no
    // counterpart in the two sound components and must not keep the later events from arriving.
    auto clip = Engine::AnimationClip::FromJson(R"({"name": "characterAnim_walk_sit", "length": 1.0, "events": [
        {"time": 0.1, "name": "Footstep"}, {"time": 0.3, "name": "PlaySitSound"},
        {"time": 0.5, "name": "Wave"}, {"time": 0.7, "name": "PlayStandSound"}]})");
    ASSERT_NE(clip, nullptr);
    animation->AddClip(clip);
    // A type other than the left indoor fallback shows that the event reaches this component with
    // its own setting.
    character->AddComponent<CharacterFootstep>()->AudioType = FootstepAudioType::RightCharacterOutdoor;
    auto* sitStand = character->AddComponent<CharacterSitStandSounds>();
    animation->Play("characterAnim_walk_sit");
    // 12 frames reach 0.2 s: past the step at 0.1 s, short of the sit at 0.3 s, and inside the 0.3
    // s placeholder tone.
    RunSeconds(0.2f);
    EXPECT_EQ(AudioManager::PlayingCount("R_character_outside_walk"), 1);
    EXPECT_EQ(AudioManager::PlayingCount("L_character_inside_walk"), 0);
    RunSeconds(0.2f);
    EXPECT_EQ(AudioManager::PlayingCount("sit_down"), 1);
    // A disabled component hears nothing.
    sitStand->SetEnabled(false);
    // The clip is now at 0.8 s. A stand sound begun at 0.7 s would still be playing, so a count of
    // 0 means it was never started.
    RunSeconds(0.4f);
    EXPECT_EQ(AudioManager::PlayingCount("stand_up"), 0);
}

TEST_F(SceneSoundsTest, ASceneGroupGoesWithItsObjectAndAnOlderGroupStays) {
    AddGroup("shared");
    auto* holder = Engine::GameObject::Create("scene sounds");
    // The object stays inactive until the groups are filled in and the remover is attached, so
    // activation meets the complete set-up.
    holder->SetActive(false);
    auto* creator = holder->AddComponent<Engine::DynamicSoundGroupCreator>();
    Engine::SoundGroup sceneOnly;
    sceneOnly.name = "scene_only";
    Engine::SoundGroup shared;
    shared.name = "shared";
    creator->groups = {sceneOnly, shared};
    holder->AddComponent<DynamicSoundGroupRemover>();
    holder->SetActive(true);
    EXPECT_TRUE(AudioManager::HasGroup("scene_only"));
    // The creator lists "shared" too, but that group existed before activation, so it is not the
    // object's to remove. The frame lets the destruction run its course.
    Engine::Destroy(holder);
    app.RunFrame();
    EXPECT_FALSE(AudioManager::HasGroup("scene_only"));
    EXPECT_TRUE(AudioManager::HasGroup("shared"));

    // Without a creator of its own it brings one.
    auto* bare = Engine::GameObject::Create("bare");
    bare->AddComponent<DynamicSoundGroupRemover>();
    EXPECT_NE(bare->GetComponent<Engine::DynamicSoundGroupCreator>(), nullptr);
}

} // namespace SceneSoundsTests
