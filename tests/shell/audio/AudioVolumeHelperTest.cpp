/*
 * Checks how bus volumes are derived from the player's settings, and how music is faded and muted.
 * A bus plays at its authored volume times its setting over ten, and the music bus is further
 * multiplied by a gameplay factor that fades move over time. The fixture adds buses with known
 * authored volumes, so each expected number can be worked out by hand. Muting is tested
 * separately, because muted music must go on playing silently.
 */
#include "ShellAudioFixture.h"
#include "shell/audio/LicensedMusicMuter.h"

using namespace QOVA;
using Engine::AudioManager;

namespace AudioVolumeHelperTests {

class AudioVolumeHelperTest : public ShellAudioTest::ShellAudioFixture {
protected:
    void SetUp() override {
        ShellAudioFixture::SetUp();
        AudioManager::AddBus("SFXBus", 0.8f);
        AudioManager::AddBus("PauseSFXBus", 0.6f);
        AudioManager::AddBus("MusicBus", 0.8f);
        AudioManager::AddBus("VocalsBus", 0.5f);
        AudioManager::AddBus("BelvyBus", 0.9f);
    }
    float Music() const { return AudioManager::BusVolume("MusicBus"); }
};

TEST_F(AudioVolumeHelperTest, EveryBusIsItsAuthoredVolumeTimesItsSettingOverTen) {
    settings->SfxVolume = 5;
    settings->VoiceVolume = 7;
    settings->MusicVolume = 3;
    // A factor other than 1 is set first so that the reset shows: music should end at 0.8 * 3 / 10
    // * 1 = 0.24, where a surviving 0.5 would give 0.12.
    AudioVolumeHelper::SetGameplayMusicVolume(0.5f);
    AudioVolumeHelper::ApplySettings(*settings);
    // The start-up puts the gameplay factor back to 1.
    EXPECT_FLOAT_EQ(AudioVolumeHelper::GameplayMusicVolume(), 1.0f);
    EXPECT_FLOAT_EQ(AudioManager::BusVolume("SFXBus"), 0.4f);
    EXPECT_FLOAT_EQ(AudioManager::BusVolume("PauseSFXBus"), 0.3f);
    EXPECT_FLOAT_EQ(AudioManager::BusVolume("VocalsBus"), 0.35f);
    EXPECT_FLOAT_EQ(AudioManager::BusVolume("BelvyBus"), 0.63f);
    EXPECT_FLOAT_EQ(Music(), 0.24f);

    // The returned subscriptions keep the buses following the settings, so they must be held for
    // as long as that is wanted.
    auto subscriptions = AudioVolumeHelper::FollowSettings(*settings);
    settings->SetSfxVolume(10);
    EXPECT_FLOAT_EQ(AudioManager::BusVolume("SFXBus"), 0.8f);
    EXPECT_FLOAT_EQ(AudioManager::BusVolume("PauseSFXBus"), 0.6f);
    settings->SetVoiceVolume(0);
    EXPECT_FLOAT_EQ(AudioManager::BusVolume("VocalsBus"), 0.0f);
    EXPECT_FLOAT_EQ(AudioManager::BusVolume("BelvyBus"), 0.0f);
    // The music bus recomputes with the gameplay factor rather than taking the carried value.
    AudioVolumeHelper::SetGameplayMusicVolume(0.5f);
    settings->SetMusicVolume(10);
    // 0.8 * 10 / 10 * 0.5 = 0.4; ignoring the factor would give 0.8.
    EXPECT_FLOAT_EQ(Music(), 0.4f);

    subscriptions.clear();
    settings->SetSfxVolume(2);
    // With the subscriptions gone the bus keeps its last volume of 0.8; still following would have
    // made it 0.8 * 2 / 10 = 0.16.
    EXPECT_FLOAT_EQ(AudioManager::BusVolume("SFXBus"), 0.8f);
}

TEST_F(AudioVolumeHelperTest, MusicSettingZeroOrFactorZeroSilencesTheMusicBus) {
    struct Case {
        int setting;
        float factor;
        float expected;
    };
    for (Case c : {Case{0, 1.0f, 0.0f}, Case{0, 0.5f, 0.0f}, Case{10, 0.0f, 0.0f}, Case{4, 0.0f, 0.0f},
                   Case{7, 1.0f, 0.56f}, Case{10, 0.25f, 0.2f}}) {
        settings->MusicVolume = c.setting;
        // Setting the factor also recomputes the bus from the setting written just above, for
        // example 0.8 * 7 / 10 * 1 = 0.56 and 0.8 * 10 / 10 * 0.25 = 0.2.
        AudioVolumeHelper::SetGameplayMusicVolume(c.factor);
        EXPECT_FLOAT_EQ(Music(), c.expected) << "setting " << c.setting << ", factor " << c.factor;
    }
}

TEST_F(AudioVolumeHelperTest, ASecondFadeCancelsTheFirstAndEndsAtItsOwnTarget) {
    AudioVolumeHelper::FadeGameplayMusicToVolume(0.2f, 2.0f);
    RunSeconds(0.5f);
    float started = AudioVolumeHelper::GameplayMusicVolume();
    // A quarter of the way from 1 to 0.2 is 1 - 0.8 * 0.25 = 0.8. The tolerance allows for the
    // fade moving in frame-sized steps.
    EXPECT_NEAR(started, 0.8f, 0.03f);
    EXPECT_FLOAT_EQ(Music(), 0.8f * started);

    // The second fade ends first; the first must not pull the factor down after it.
    AudioVolumeHelper::FadeGameplayMusicToVolume(0.9f, 0.5f);
    float previous = started;
    for (int frame = 0; frame < 90; ++frame) {
        app.RunFrame();
        float now = AudioVolumeHelper::GameplayMusicVolume();
        // The second fade climbs from about 0.8 to 0.9, so the factor may never drop. A first fade
        // still heading for 0.2 would pull it down in some frame; the small margin absorbs float
        // rounding.
        ASSERT_GE(now, previous - 1e-5f) << "the first fade still runs at frame " << frame;
        previous = now;
    }
    EXPECT_FLOAT_EQ(AudioVolumeHelper::GameplayMusicVolume(), 0.9f);
    EXPECT_FALSE(AudioVolumeHelper::IsMusicFadeRunning());
}

TEST_F(AudioVolumeHelperTest, TheMusicFadeStandsStillWhileTimeIsStopped) {
    AudioVolumeHelper::FadeGameplayMusicToVolume(0.0f, 0.5f);
    RunSeconds(0.25f);
    float paused = AudioVolumeHelper::GameplayMusicVolume();
    Engine::Time::SetTimeScale(0.0f);
    RunSeconds(1.0f);
    EXPECT_FLOAT_EQ(AudioVolumeHelper::GameplayMusicVolume(), paused);
    // The fade is suspended, not ended, so it still counts as running and finishes once time moves
    // again.
    EXPECT_TRUE(AudioVolumeHelper::IsMusicFadeRunning());
    Engine::Time::SetTimeScale(1.0f);
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(AudioVolumeHelper::GameplayMusicVolume(), 0.0f);
}

TEST_F(AudioVolumeHelperTest, MutingSkipsUnknownGroupsAndPlayedMusicKeepsPlayingWhenUnmuted) {
    AddGroup("music_office_musak", "MusicBus");
    AddGroup("music_restaurant_thai", "MusicBus");
    AddGroup("music_title", "MusicBus");
    LicensedMusicMuter::Mute();
    EXPECT_TRUE(AudioManager::IsGroupMuted("music_office_musak"));
    EXPECT_TRUE(AudioManager::IsGroupMuted("music_restaurant_thai"));
    EXPECT_FALSE(AudioManager::IsGroupMuted("music_title"));
    // This group was never added, so Mute and Unmute had to pass over its name without creating
    // it.
    EXPECT_FALSE(AudioManager::HasGroup("music_restaurant_greek"));
    LicensedMusicMuter::Unmute();
    EXPECT_FALSE(AudioManager::IsGroupMuted("music_office_musak"));

    settings->MuteLicensedMusic = true;
    Engine::SoundHandle music = LicensedMusicMuter::PlayLicensedMusic("music_restaurant_thai");
    ASSERT_TRUE(music.IsValid());
    // Played while muted, the music still yields a valid handle and runs on at zero volume, which
    // leaves something to bring back later.
    RunSeconds(1.0f);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_FLOAT_EQ(music.EffectiveVolume(), 0.0f);

    settings->MuteLicensedMusic = false;
    AudioVolumeHelper::ApplySettings(*settings);
    EXPECT_TRUE(music.IsPlaying());
    // The same handle must still be the current music, which shows that unmuting raised the volume
    // rather than starting the track again.
    EXPECT_EQ(AudioManager::CurrentMusic(), music);
    EXPECT_GT(music.EffectiveVolume(), 0.0f);

    EXPECT_FALSE(LicensedMusicMuter::PlayLicensedMusic("music_restaurant_greek").IsValid());
}

} // namespace AudioVolumeHelperTests
