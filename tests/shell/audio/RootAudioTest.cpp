/*
 * Boots the shell through its boot scene against a preference store in a temporary folder, then
 * checks what the start-up left in the audio manager: loaded groups, bus volumes, a mute and the
 * bound one-shot table. The fixture redirects the store and empties the table first. A test then
 * stores its settings and only after that calls Boot, because the volumes are expected to come
 * from what is stored by then.
 */
#include "ShellAudioFixture.h"
#include "engine/SceneManager.h"
#include "platform/DataFolder.h"
#include "platform/PreferenceStore.h"
#include "shell/ShellScenes.h"
#include "shell/Top.h"
#include "shell/audio/OneShotAudio.h"
#include "shell/audio/VocalTools.h"

using namespace QOVA;
using Engine::AudioManager;

namespace RootAudioTests {

// The game's start-up through the boot scene, with the player's settings in a store of its own.
class RootAudioTest : public ShellAudioTest::ShellAudioFixture {
protected:
    void SetUp() override {
        ShellAudioFixture::SetUp();
        previous = Platform::DataFolder::PersistentPath();
        Platform::DataFolder::SetPersistentPath(store.Path());
        Platform::PreferenceStore::Reload();
        // Has to follow the base SetUp, which has just pointed the sounds folder at its own
        // temporary one.
        AudioManager::SetSoundsFolder("");
        // The table outlives a single test, so a binding left in it could pass the IsBound check
        // without this boot having made it.
        for (const auto& event : OneShotAudio::Events()) *event.entry = PlayOneShotSound();
    }
    void TearDown() override {
        ShellAudioFixture::TearDown();
        // The path changes before the reload; the other way round the store would read this test's
        // settings again.
        Platform::DataFolder::SetPersistentPath(previous);
        Platform::PreferenceStore::Reload();
    }
    Top* Boot() {
        ShellScenes::Register();
        Engine::SceneManager::LoadSceneAsync(ShellScenes::BootScene);
        // The wait can end without a root, so callers must check the returned pointer for null.
        app.RunUntil([] { return Top::Instance() != nullptr; }, 10);
        app.RunFrame();
        return Top::Instance();
    }
    QOVATest::TempDir store;
    std::string previous;
};

TEST_F(RootAudioTest, StartUpLoadsTheGroupsAndSetsTheBusesFromTheStoredSettings) {
    Platform::PreferenceStore::SetString("PlayerSettings",
                                         R"({"MusicVolume":3,"SfxVolume":5,"VoiceVolume":7,"MuteLicensedMusic":true})");
    Top* top = Boot();
    ASSERT_NE(top, nullptr);
    ASSERT_TRUE(AudioManager::HasGroup("gui_continue_default"));
    // Effects at 5 halve both effect buses.
    for (const char* bus : {"SFXBus", "PauseSFXBus"})
        EXPECT_FLOAT_EQ(AudioManager::BusVolume(bus), AudioManager::BusAuthoredVolume(bus) * 0.5f) << bus;
    // Volumes run from 0 to 10 and scale the authored level, so the stored 7 gives 0.7.
    for (const char* bus : {"VocalsBus", "BelvyBus"})
        EXPECT_FLOAT_EQ(AudioManager::BusVolume(bus), AudioManager::BusAuthoredVolume(bus) * 0.7f) << bus;
    EXPECT_FLOAT_EQ(AudioManager::BusVolume("MusicBus"), AudioManager::BusAuthoredVolume("MusicBus") * 0.3f);
    EXPECT_TRUE(AudioManager::IsGroupMuted("music_office_musak"));

    // The buses follow later changes of the settings.
    Model::GameSettings::Current().SetSfxVolume(10);
    EXPECT_FLOAT_EQ(AudioManager::BusVolume("SFXBus"), AudioManager::BusAuthoredVolume("SFXBus"));

    // The root carries the voices and has bound the one-shot table.
    EXPECT_NE(top->GetVocalTools(), nullptr);
    EXPECT_TRUE(OneShotAudio::Event("GenericContinueSFX").IsBound());
    OneShotAudio::Event("GenericContinueSFX")();
    EXPECT_EQ(AudioManager::PlayingCount("gui_continue_default"), 1);
}

} // namespace RootAudioTests
