#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/EngineFixture.h"
#include "engine/Time.h"
#include "engine/audio/AudioManager.h"
#include "model/state/GameSettings.h"
#include "shell/audio/AudioVolumeHelper.h"
#include "support/LogCapture.h"
#include "support/ToneWav.h"

namespace ShellAudioTest {

// A headless application with dummy audio, fresh settings, the music factor back at 1 and a sounds
// folder of its own (groups without clips play the placeholder tone, 0.3 s).
class ShellAudioFixture : public EngineTest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        settings = std::make_shared<QOVA::Model::GameSettings>();
        QOVA::Model::GameSettings::SetCurrent(settings);
        Engine::AudioManager::SetSoundsFolder(folder.Path());
        QOVA::AudioVolumeHelper::SetGameplayMusicVolume(1.0f);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        QOVA::Model::GameSettings::SetCurrent(std::make_shared<QOVA::Model::GameSettings>());
    }

    // Frames of 1/60 s until that much time has passed.
    void RunSeconds(float seconds) { app.RunFrames(static_cast<int>(std::ceil(seconds * 60.0f - 0.001f))); }

    // A mono 16-bit clip of `seconds` in the sounds folder.
    void WriteClip(const std::string& name, float seconds) {
        QOVATest::WriteToneWav(folder.Path() + "/" + name + ".wav", seconds);
    }

    static void AddGroup(const std::string& name, const std::string& bus = "SFXBus",
                         std::vector<std::string> clips = {}) {
        Engine::SoundGroup group;
        group.name = name;
        group.bus = bus;
        group.clips = std::move(clips);
        Engine::AudioManager::AddGroup(group);
    }

    QOVATest::TempDir folder;
    QOVATest::LogCapture log; // groups without clips warn once each
    std::shared_ptr<QOVA::Model::GameSettings> settings;
};

} // namespace ShellAudioTest
