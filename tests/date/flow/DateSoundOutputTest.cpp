#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "date/analysis/PostDateAnalysisSubSceneRoot.h"
#include "date/flow/DateSceneFixture.h"
#include "engine/audio/AudioDevice.h"
#include "shell/title/TitleSceneRoot.h"
#include "support/LogCapture.h"

namespace DateSoundOutputTests {

using Engine::AudioManager;
using QOVA::Model::DateOutcome;
using QOVA::Model::DateVenue;

// What a stretch of the mixed output holds.
struct Heard {
    double rms = 0;        // of full scale
    double toneShare = 0;  // the share of its power in the strongest tone near the placeholder's 660 Hz
    int frames = 0;
};

// Stereo 16-bit frames, as the mixer writes them.
Heard Listen(const std::vector<std::int16_t>& samples) {
    Heard heard;
    heard.frames = static_cast<int>(samples.size() / 2);
    if (heard.frames == 0) return heard;
    std::vector<double> mono(static_cast<std::size_t>(heard.frames));
    double power = 0;
    for (int i = 0; i < heard.frames; ++i) {
        mono[static_cast<std::size_t>(i)] = (samples[2 * i] + samples[2 * i + 1]) / 65536.0;
        power += mono[static_cast<std::size_t>(i)] * mono[static_cast<std::size_t>(i)];
    }
    power /= heard.frames;
    heard.rms = std::sqrt(power);
    // The placeholder plays at its group's pitch: look at each hertz around 660.
    for (double hz = 600; hz <= 720; hz += 1.0) {
        const double w = 2 * M_PI * hz / 44100.0;
        double re = 0, im = 0;
        for (int i = 0; i < heard.frames; ++i) {
            re += mono[static_cast<std::size_t>(i)] * std::cos(w * i);
            im -= mono[static_cast<std::size_t>(i)] * std::sin(w * i);
        }
        const double tone = 2 * (re * re + im * im) / (static_cast<double>(heard.frames) * heard.frames);
        if (power > 0) heard.toneShare = std::max(heard.toneShare, tone / power);
    }
    return heard;
}

// A date's screens with the mixer writing what it plays to a file through SDL's "disk" driver, in
// real time; frames are paced to the wall clock while recording, so sounds last as long as they are heard.
class DateSoundOutputTest : public DateTest::DateSceneFixture {
protected:
    void SetUp() override {
        DateSceneFixture::SetUp();
        _output = _recordings.Path() + "/mixed.raw";
        AudioManager::StopAll();
        Engine::AudioDevice::Close();
        SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
        SDL_setenv("SDL_DISKAUDIOFILE", _output.c_str(), 1);
        ASSERT_TRUE(Engine::AudioDevice::Open());
    }
    void TearDown() override {
        AudioManager::StopAll();
        Engine::AudioDevice::Close();
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        DateSceneFixture::TearDown();
    }

    void RunInRealTime(float seconds) {
        const Uint64 start = SDL_GetTicks64();
        int frames = 0;
        for (Uint64 now = start; now - start < static_cast<Uint64>(seconds * 1000); now = SDL_GetTicks64()) {
            if (frames < static_cast<int>((now - start) * 60 / 1000)) {
                app.RunFrame();
                ++frames;
            } else {
                SDL_Delay(2);
            }
        }
    }
    // What the mixer wrote over the next `seconds`, after a moment for what is buffered to pass.
    std::vector<std::int16_t> Record(float seconds) {
        RunInRealTime(0.15f);
        const auto from = std::filesystem::file_size(_output);
        RunInRealTime(seconds);
        const auto to = std::filesystem::file_size(_output);
        std::vector<std::int16_t> samples((to - from) / sizeof(std::int16_t));
        std::ifstream in(_output, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(from));
        in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * sizeof(std::int16_t)));
        return samples;
    }
    // Only one kind of sound heard at a time: the music, or the effects (both effect buses).
    static void HearOnly(bool music) {
        for (const char* bus : {"SFXBus", "PauseSFXBus", "VocalsBus", "BelvyBus"})
            music ? AudioManager::MuteBus(bus) : AudioManager::UnmuteBus(bus);
        music ? AudioManager::UnmuteBus("MusicBus") : AudioManager::MuteBus("MusicBus");
    }
    static void HearAll() {
        for (const char* bus : {"SFXBus", "PauseSFXBus", "MusicBus", "VocalsBus", "BelvyBus"}) AudioManager::UnmuteBus(bus);
    }
    // Sound that is the game's own: well above silence, and not the placeholder tone.
    static void ExpectSound(const Heard& heard, const char* what) {
        EXPECT_GT(heard.frames, 44100 / 2) << what;
        EXPECT_GT(heard.rms, 0.003) << what << " is silent";
        EXPECT_LT(heard.toneShare, 0.5) << what << " is mostly a tone near 660 Hz";
    }

    QOVATest::TempDir _recordings;
    std::string _output;
};

TEST_F(DateSoundOutputTest, TheTitleTheRestaurantAndTheAnalysisSoundWithMusicAndEffects) {
    QOVATest::LogCapture log;
    top->ChangeScene(QOVA::PlayableSceneData::Find(QOVA::ShellScenes::TitleSet));
    ASSERT_TRUE(app.RunUntil([&] { return !top->IsChangingScene(); }, 600));
    QOVA::TitleSceneRoot* title = nullptr;
    ASSERT_TRUE(top->TryGetSceneRoot(title, false));
    // The logo's reveal sounds first, then the theme comes in.
    HearOnly(false);
    ExpectSound(Listen(Record(1.2f)), "the title's effects");
    HearOnly(true);
    ExpectSound(Listen(Record(1.0f)), "the title's music");

    HearAll();
    StartDate(DateVenue::French);
    ASSERT_TRUE(WaitForScreen<QOVA::RestaurantSubSceneRoot>());
    EXPECT_EQ(Date()->RestaurantMusic().GroupName(), "music_restaurant_french");
    HearOnly(true);
    ExpectSound(Listen(Record(1.0f)), "the restaurant's music");
    // The dining room's murmur plays on the effects bus.
    HearOnly(false);
    ExpectSound(Listen(Record(1.0f)), "the restaurant's ambience");

    HearAll();
    ASSERT_TRUE(PlayRestaurant());
    SetOutcome(DateOutcome::Rejected);
    Sub<QOVA::TaxiHomeSubSceneRoot>()->Continue();
    ASSERT_TRUE(WaitForScreen<QOVA::PostDateAnalysisSubSceneRoot>(120));
    // The panels come in with their sounds over the game show's music.
    HearOnly(false);
    ExpectSound(Listen(Record(1.2f)), "the analysis' effects");
    HearOnly(true);
    ExpectSound(Listen(Record(1.0f)), "the analysis' music");
    EXPECT_FALSE(log.Contains("placeholder")) << "a group without its clips played the placeholder tone";
}

TEST_F(DateSoundOutputTest, ALoopingGroupPlaysOnOverItsSeamWithoutAJump) {
    // A bed of air and a soft tone: a seam that jumped would be the largest step in the output.
    const char* group = "cherub_or_coin_fly_loop";
    const Engine::SoundGroup* loop = AudioManager::GetGroup(group);
    ASSERT_NE(loop, nullptr);
    ASSERT_TRUE(loop->loop);
    Mix_Chunk* chunk = Mix_LoadWAV((AudioManager::SoundsFolder() + "/" + loop->clips.at(0)).c_str());
    ASSERT_NE(chunk, nullptr);
    const auto* clip = reinterpret_cast<const std::int16_t*>(chunk->abuf);
    const int clipFrames = static_cast<int>(chunk->alen / 4);
    int clipStep = 0;
    for (int i = 0; i + 1 < clipFrames; ++i) clipStep = std::max(clipStep, std::abs(clip[2 * (i + 1)] - clip[2 * i]));
    Mix_FreeChunk(chunk);

    HearAll();
    AudioManager::SetBusVolume("SFXBus", 1.0f);
    Engine::SoundHandle sound = AudioManager::Play(group);
    // Three passes; any stretch longer than one pass holds a seam, even on a busy machine whose
    // disk driver writes a little slower than it plays.
    const std::vector<std::int16_t> output = Record(clipFrames * 3.0f / 44100.0f);
    sound.Stop();
    const int frames = static_cast<int>(output.size() / 2);
    ASSERT_GT(frames, clipFrames + 100);
    int step = 0;
    for (int i = 0; i + 1 < frames; ++i) step = std::max(step, std::abs(output[2 * (i + 1)] - output[2 * i]));
    EXPECT_GT(Listen(output).rms, 0.003);
    EXPECT_LE(step, clipStep + 1) << "the output steps further than the clip ever does";
}

} // namespace DateSoundOutputTests
