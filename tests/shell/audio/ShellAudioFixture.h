#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

#include "engine/EngineFixture.h"
#include "engine/Time.h"
#include "engine/audio/AudioManager.h"
#include "model/state/GameSettings.h"
#include "shell/audio/AudioVolumeHelper.h"
#include "support/LogCapture.h"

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
        const int rate = 22050;
        auto frames = static_cast<std::uint32_t>(seconds * rate);
        std::ofstream out(folder.Path() + "/" + name + ".wav", std::ios::binary);
        auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
        out.write("RIFF", 4);
        u32(36 + frames * 2);
        out.write("WAVEfmt ", 8);
        u32(16);
        u16(1);
        u16(1);
        u32(rate);
        u32(rate * 2);
        u16(2);
        u16(16);
        out.write("data", 4);
        u32(frames * 2);
        for (std::uint32_t i = 0; i < frames; ++i) u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::sin(i * 0.1) * 3000)));
    }

    static void AddGroup(const std::string& name, const std::string& bus = "SFXBus", std::vector<std::string> clips = {}) {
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
