/*
 * Checks the sound system from group to handle: a group names clips, Play picks one and returns a
 * SoundHandle, and the group, its bus, the mixer group and any fade decide how that sound is
 * heard. Time moves only when the tests run frames, and a sound's position and end are read from
 * its handle afterwards. AudioManager and AudioDevice hold static state, so a test that disables
 * the device, stops game time or turns off decoding ahead sets it back before it ends. Short tones
 * written to a temporary folder serve most tests; the Ogg tests read the game's own sounds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "../EngineFixture.h"
#include "engine/Object.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/DynamicSoundGroupCreator.h"
#include "support/LogCapture.h"
#include "support/ToneWav.h"

using namespace Engine;

namespace AudioManagerTests {

using QOVATest::WriteToneWav;

class AudioTest : public EngineTest::EngineFixture {
protected:
    // The base fixture is set up first. The sounds folder then has to be known before anything
    // plays, because clip names are looked up in it. Both tones last 0.5 s, the figure that the
    // waiting times in the tests are built on.
    void SetUp() override {
        EngineFixture::SetUp();
        AudioManager::SetSoundsFolder(folder.Path());
        WriteToneWav(folder.Path() + "/click_a.wav", 0.5f);
        WriteToneWav(folder.Path() + "/click_b.wav", 0.5f);
        AudioManager::AddGroup({"click", {"click_a", "click_b"}});
    }
    // Frames of 1/60 s until that much engine time has passed.
    void RunSeconds(float seconds) { app.RunFrames(static_cast<int>(std::ceil(seconds * 60.0f))); }

    // A member rather than a local of SetUp, so the folder and its files last for the whole test.
    QOVATest::TempDir folder;
};

TEST_F(AudioTest, AGroupPlaysOneOfItsClipsAndASecondPlayGivesASecondHandle) {
    SoundHandle first = AudioManager::Play("click");
    ASSERT_TRUE(first.IsValid());
    EXPECT_TRUE(first.IsPlaying());
    EXPECT_FALSE(first.IsPlaceholder());
    // Either clip may be picked, so both are accepted. The group says "click_a", while the handle
    // reports the full path with the extension that was found.
    std::set<std::string> clips{folder.Path() + "/click_a.wav", folder.Path() + "/click_b.wav"};
    EXPECT_TRUE(clips.count(first.ClipName())) << first.ClipName();
    EXPECT_NEAR(first.Length(), 0.5f, 0.01f);

    app.RunFrames(3);
    SoundHandle second = AudioManager::Play("click");
    ASSERT_TRUE(second.IsValid());
    // Two plays of one group are two sounds: the second neither replaces the first nor shares its
    // handle.
    EXPECT_FALSE(first == second);
    EXPECT_TRUE(first.IsPlaying());
    EXPECT_TRUE(second.IsPlaying());
    EXPECT_EQ(AudioManager::PlayingCount("click"), 2);

    // 0.6 s outlasts the 0.5 s clip, also for the sound that started three frames later.
    RunSeconds(0.6f);
    EXPECT_FALSE(first.IsPlaying());
    EXPECT_FALSE(second.IsPlaying());
}

TEST_F(AudioTest, APausedBusHoldsItsSoundsAndResumesThem) {
    SoundHandle sound = AudioManager::Play("click");
    app.RunFrames(6);
    // The "click" group names no bus and is held by this one, so SFXBus is where a group goes by
    // default.
    AudioManager::PauseBus("SFXBus");
    float heldAt = sound.Time();
    // Four times the length of the clip: if time still ran for a paused sound, it would have ended
    // by now.
    RunSeconds(2.0f);
    EXPECT_TRUE(sound.IsPlaying());
    EXPECT_TRUE(sound.IsPaused());
    EXPECT_FLOAT_EQ(sound.Time(), heldAt);

    // A bus left running is not held with it.
    AudioManager::AddGroup({"menu click", {"click_a"}, SoundVariationOrder::Random, 1, 1, 1, false, "PauseSFXBus"});
    // Started while the other bus is paused, to show that the pause does not reach beyond its own
    // bus.
    SoundHandle menu = AudioManager::Play("menu click");
    app.RunFrames(3);
    EXPECT_GT(menu.Time(), 0.0f);

    AudioManager::UnpauseBus("SFXBus");
    EXPECT_FALSE(sound.IsPaused());
    app.RunFrames(3);
    EXPECT_GT(sound.Time(), heldAt);
    // About 0.15 s had been played before this, so another 0.5 s carries the sound past its end.
    // The 2 s on hold don't count.
    RunSeconds(0.5f);
    EXPECT_FALSE(sound.IsPlaying());
}

TEST_F(AudioTest, BusVolumeScalesItsSounds) {
    SoundHandle sound = AudioManager::Play("click", 0.8f);
    EXPECT_FLOAT_EQ(sound.EffectiveVolume(), 0.8f);
    // Volumes multiply and reach sounds that are already playing: 0.8 * 0.5 = 0.4.
    AudioManager::SetBusVolume("SFXBus", 5 / 10.0f);
    EXPECT_FLOAT_EQ(sound.EffectiveVolume(), 0.4f);
    AudioManager::MuteBus("SFXBus");
    EXPECT_FLOAT_EQ(sound.EffectiveVolume(), 0.0f);
    // The bus is unmuted before the group is muted, so the next zero can only come from the group.
    // Neither mute touches the volumes set earlier, which is why 0.4 returns at the end.
    AudioManager::UnmuteBus("SFXBus");
    AudioManager::MuteGroup("click");
    EXPECT_TRUE(AudioManager::IsGroupMuted("click"));
    EXPECT_FLOAT_EQ(sound.EffectiveVolume(), 0.0f);
    EXPECT_TRUE(sound.IsPlaying()); // muted, not stopped
    AudioManager::UnmuteGroup("click");
    EXPECT_FLOAT_EQ(sound.EffectiveVolume(), 0.4f);
}

TEST_F(AudioTest, FadingOutOverASecondEndsTheSound) {
    AudioManager::AddGroup({"loop", {"click_a"}, SoundVariationOrder::Random, 1, 1, 1, true});
    // The group loops, so the 0.5 s clip would play on without end; only the fade can stop it.
    SoundHandle sound = AudioManager::Play("loop");
    sound.FadeOut(1.0f);
    RunSeconds(0.5f);
    EXPECT_TRUE(sound.IsPlaying());
    // Half of a one-second fade has passed. The tolerance of 0.05 is worth three frames of fading.
    EXPECT_NEAR(sound.EffectiveVolume(), 0.5f, 0.05f);
    RunSeconds(0.55f);
    EXPECT_FALSE(sound.IsPlaying());
    // A sound that has faded out is really over and no longer counted, not just silent.
    EXPECT_EQ(AudioManager::PlayingCount("loop"), 0);
}

TEST_F(AudioTest, FadesRunInRealTimeWhileTheGameIsPaused) {
    AudioManager::AddGroup({"loop", {"click_a"}, SoundVariationOrder::Random, 1, 1, 1, true});
    SoundHandle sound = AudioManager::Play("loop");
    // Game time stands still from here on. A fade tied to it would never finish, and the looping
    // sound would play for ever.
    Time::SetTimeScale(0);
    sound.FadeOut(0.5f);
    RunSeconds(0.6f);
    EXPECT_FALSE(sound.IsPlaying());
    // The time scale is static, so it is put back for whatever runs next.
    Time::SetTimeScale(1);
}

TEST_F(AudioTest, MissingClipsPlayThePlaceholderAndLogOnce) {
    QOVATest::LogCapture log;
    AudioManager::AddGroup({"belvy_pleased", {"no_such_clip"}});
    SoundHandle first = AudioManager::Play("belvy_pleased");
    SoundHandle second = AudioManager::Play("belvy_pleased");
    ASSERT_TRUE(first.IsValid());
    // The handle is valid although the clip is missing: callers can wait for the sound to end just
    // as they would with a real one.
    EXPECT_TRUE(first.IsPlaceholder());
    EXPECT_TRUE(second.IsPlaying());
    EXPECT_GT(first.Length(), 0.1f);
    // Two plays, one line: a group with a missing clip that is played often does not flood the
    // log.
    EXPECT_EQ(log.Count("belvy_pleased"), 1);
    // Waits by the placeholder's own length, so the test does not depend on how long that tone is.
    RunSeconds(first.Length() + 0.05f);
    EXPECT_FALSE(first.IsPlaying());
}

TEST_F(AudioTest, UnknownGroupsPlayNothingAndClipNamesStayInTheSoundsFolder) {
    QOVATest::LogCapture log;
    SoundHandle none = AudioManager::Play("nobody");
    EXPECT_FALSE(none.IsValid());
    EXPECT_FALSE(none.IsPlaying());
    // Every call on an invalid handle has to be accepted, since Play returns one for an unknown
    // group and callers need not check.
    none.Stop(); // harmless
    AudioManager::Play("nobody");
    EXPECT_EQ(log.Count("nobody"), 1);

    std::filesystem::create_directories(folder.Path() + "/sounds");
    // The folder is now one level deeper, so "../click_a" points at a tone that does exist. The
    // placeholder therefore shows that the name was refused for leaving the folder, not that the
    // file was missing.
    AudioManager::SetSoundsFolder(folder.Path() + "/sounds");
    AudioManager::AddGroup({"escape", {"../click_a"}});
    EXPECT_TRUE(AudioManager::Play("escape").IsPlaceholder());
}

TEST_F(AudioTest, InOrderGroupsCycleTheirClipsAndPitchStretchesTheLength) {
    AudioManager::AddGroup({"notes", {"click_a", "click_b"}, SoundVariationOrder::InOrder});
    EXPECT_NE(AudioManager::Play("notes").ClipName().find("click_a"), std::string::npos);
    EXPECT_NE(AudioManager::Play("notes").ClipName().find("click_b"), std::string::npos);
    // The third play wraps round to the first clip.
    EXPECT_NE(AudioManager::Play("notes").ClipName().find("click_a"), std::string::npos);

    // Played at double pitch, a clip takes half the time: 0.5 / 2 = 0.25 s. Length() is the time
    // until the sound ends, not the length of the file.
    SoundHandle fast = AudioManager::Play("notes", 1, 2.0f);
    EXPECT_NEAR(fast.Length(), 0.25f, 0.01f);
}

TEST_F(AudioTest, MixerGroupsOfABusApplyToNewSounds) {
    AudioManager::AddMixerGroup({"Elf", 1.5f, 0});
    AudioManager::AddGroup({"shocked_male", {"click_a"}, SoundVariationOrder::Random, 1, 1, 1, false, "VocalsBus"});
    AudioManager::SetBusMixerGroup("VocalsBus", "Elf");
    // The pitch is passed as 1, so the value read back is the mixer group's own factor: 1 * 1.5.
    SoundHandle elf = AudioManager::Play("shocked_male", 1, 1.0f);
    EXPECT_EQ(elf.MixerGroup(), "Elf");
    EXPECT_FLOAT_EQ(elf.Pitch(), 1.5f);
    AudioManager::SetBusMixerGroup("VocalsBus", "");
    SoundHandle plain = AudioManager::Play("shocked_male", 1, 1.0f);
    EXPECT_EQ(plain.MixerGroup(), "");
    EXPECT_FLOAT_EQ(plain.Pitch(), 1.0f);
}

TEST_F(AudioTest, MusicCrossFadesAndKeepsTheSameTrack) {
    AudioManager::AddGroup({"music_a", {"click_a"}, SoundVariationOrder::Random, 1, 1, 1, false, "MusicBus"});
    AudioManager::AddGroup({"music_b", {"click_b"}, SoundVariationOrder::Random, 1, 1, 1, false, "MusicBus"});
    SoundHandle a = AudioManager::PlayMusic("music_a");
    // Asking for the track that is already playing returns the running sound and does not start it
    // over.
    EXPECT_EQ(AudioManager::PlayMusic("music_a"), a);
    RunSeconds(1.0f); // music loops even when its group does not
    EXPECT_TRUE(a.IsPlaying());
    SoundHandle b = AudioManager::PlayMusic("music_b", 0.5f);
    // No frame has run since the call, so the new track is still silent at the start of its fade.
    EXPECT_FLOAT_EQ(b.EffectiveVolume(), 0.0f);
    // Halfway through the 0.5 s fade both tracks are at half volume; at 0.55 s the old one has
    // ended and the new one is at full volume.
    RunSeconds(0.25f);
    EXPECT_NEAR(b.EffectiveVolume(), 0.5f, 0.05f);
    EXPECT_NEAR(a.EffectiveVolume(), 0.5f, 0.05f);
    RunSeconds(0.3f);
    EXPECT_FALSE(a.IsPlaying());
    EXPECT_FLOAT_EQ(b.EffectiveVolume(), 1.0f);
    EXPECT_EQ(AudioManager::CurrentMusic(), b);
    // Without a fade time the music stops inside the call; no frame is needed.
    AudioManager::StopMusic();
    EXPECT_FALSE(b.IsPlaying());
}

TEST_F(AudioTest, SceneGroupsGoWithTheirCreator) {
    AudioManager::AddGroup({"shared", {"click_a"}});
    // Groups are added when it wakes: its list is set while the object is inactive.
    auto* scene = GameObject::Create("Scene sounds");
    // AddComponent on an active object would wake the component at once, while its list is still
    // empty.
    scene->SetActive(false);
    auto* creator2 = scene->AddComponent<DynamicSoundGroupCreator>();
    // "shared" exists already and is listed here with another clip. The existing group must win,
    // and it must outlive this creator, which removes only the groups it added itself.
    creator2->groups = {{"scene_only", {"click_a"}}, {"shared", {"click_b"}}};
    scene->SetActive(true);
    EXPECT_TRUE(AudioManager::HasGroup("scene_only"));
    SoundHandle playing = AudioManager::Play("scene_only");
    // Destroys the object inside the call, so the checks below need no frame. The creator's groups
    // go, and with them a sound that is still playing from one.
    DestroyImmediate(scene);
    EXPECT_FALSE(AudioManager::HasGroup("scene_only"));
    EXPECT_FALSE(playing.IsPlaying());
    EXPECT_TRUE(AudioManager::HasGroup("shared"));
    EXPECT_NE(AudioManager::GetGroup("shared")->clips[0].find("click_a"), std::string::npos);
}

TEST_F(AudioTest, GroupsLoadFromJsonAndBadEntriesAreSkipped) {
    QOVATest::LogCapture log;
    int added = AudioManager::LoadGroups(R"({
        "buses": [{"name": "AmbienceBus", "volume": 0.5}],
        "groups": [
            {"name": "rose or knickers_game_appear", "clips": ["click_a"], "bus": "AmbienceBus", "pitch": [0.9, 1.1]},
            {"clips": ["click_b"]},
            {"name": "spider_runs_loop", "clips": ["click_b"], "loop": true, "order": "inOrder"}
        ]})");
    // Three entries, one without a name: that one is logged and skipped, and the others still
    // load.
    EXPECT_EQ(added, 2);
    EXPECT_TRUE(log.Contains("without a name"));
    EXPECT_FLOAT_EQ(AudioManager::BusAuthoredVolume("AmbienceBus"), 0.5f);
    SoundHandle rose = AudioManager::Play("rose or knickers_game_appear");
    EXPECT_EQ(rose.BusName(), "AmbienceBus");
    // The two pitch numbers are a range from which each play takes a value, so only the bounds can
    // be checked.
    EXPECT_GE(rose.Pitch(), 0.9f);
    EXPECT_LE(rose.Pitch(), 1.1f);
    EXPECT_TRUE(AudioManager::GetGroup("spider_runs_loop")->loop);
    // Text that can't be parsed adds nothing and is reported as 0, without a throw.
    EXPECT_EQ(AudioManager::LoadGroups("not json"), 0);

    EXPECT_EQ(AudioManager::LoadGroupsFile(), 0); // none in the folder
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before it is loaded.
    std::ofstream(folder.Path() + "/groups.json") << R"({"groups": [{"name": "add_money", "clips": ["click_a"]}]})";
    EXPECT_EQ(AudioManager::LoadGroupsFile(), 1);
    EXPECT_TRUE(AudioManager::HasGroup("add_money"));
}

TEST_F(AudioTest, MixerGroupsComeFromTheGroupsTextAndBadOnesAreSkipped) {
    QOVATest::LogCapture log;
    AudioManager::LoadGroups(R"({"mixerGroups": [
        {"name": "VocalsElf", "pitch": 1.4},
        {"name": "VocalsAlien", "pitch": 0.75, "lowPassHz": 2500},
        {"name": "BadNumbers", "pitch": -1, "lowPassHz": -50},
        {"pitch": 2.0}, 7]})");
    // An ASSERT, because the lines below read through the returned pointer.
    ASSERT_NE(AudioManager::GetMixerGroup("VocalsElf"), nullptr);
    EXPECT_FLOAT_EQ(AudioManager::GetMixerGroup("VocalsElf")->pitch, 1.4f);
    // A filter left out of the text is 0, the value that stands for no filter.
    EXPECT_FLOAT_EQ(AudioManager::GetMixerGroup("VocalsElf")->lowPassHz, 0.0f);
    EXPECT_FLOAT_EQ(AudioManager::GetMixerGroup("VocalsAlien")->lowPassHz, 2500.0f);
    // A pitch of 0 or less would stop the sound; it keeps 1, and a negative filter is none.
    EXPECT_FLOAT_EQ(AudioManager::GetMixerGroup("BadNumbers")->pitch, 1.0f);
    EXPECT_FLOAT_EQ(AudioManager::GetMixerGroup("BadNumbers")->lowPassHz, 0.0f);
    // The object without a name and the bare number 7 both end up with this message.
    EXPECT_EQ(log.Count("a mixer group without a name"), 2);
}

TEST_F(AudioTest, WithoutADeviceSoundsStillRunTheirCourse) {
    AudioManager::Reset();
    // Set before the first Play, because it is Play that opens the output. Folder and group are
    // given again after the Reset.
    AudioDevice::SetDisabled(true);
    AudioManager::SetSoundsFolder(folder.Path());
    AudioManager::AddGroup({"click", {"click_a"}});
    SoundHandle sound = AudioManager::Play("click");
    EXPECT_FALSE(AudioDevice::IsOpen());
    // The length is known and time runs on without any output, so game code that waits for a sound
    // behaves the same on a machine without audio.
    EXPECT_NEAR(sound.Length(), 0.5f, 0.01f);
    RunSeconds(0.6f);
    EXPECT_FALSE(sound.IsPlaying());
    AudioDevice::SetDisabled(false);
}

TEST_F(AudioTest, OggClipsKnowTheirLengthWithAndWithoutADevice) {
    // A shipped effect and a shipped piece of music, read through the mixer and without it.
    struct Case {
        const char* clip;
        float minSeconds, maxSeconds;
    };
    const Case cases[] = {{"sfx/coin_catch_01.ogg", 0.1f, 2.0f}, {"music/restaurant_french.ogg", 45.0f, 120.0f}};
    for (const Case& c : cases) {
        // Slot 0 holds the length read with a device and slot 1 the length without one, to be
        // compared after both rounds.
        float lengths[2] = {0, 0};
        for (bool disabled : {false, true}) {
            AudioManager::Reset();
            AudioDevice::SetDisabled(disabled);
            AudioManager::SetSoundsFolder(std::string(QOVA_CONTENT_DIR) + "/sounds");
            AudioManager::AddGroup({"clip", {c.clip}});
            QOVATest::LogCapture log;
            SoundHandle sound = AudioManager::Play("clip");
            EXPECT_EQ(AudioDevice::IsOpen(), !disabled) << c.clip;
            // Needed beside the length check: the placeholder lasts 0.3 s, which would pass for
            // the coin sound's range of 0.1 to 2 s.
            EXPECT_FALSE(log.Contains("placeholder")) << c.clip;
            lengths[disabled ? 1 : 0] = sound.Length();
        }
        EXPECT_GT(lengths[0], c.minSeconds) << c.clip;
        EXPECT_LT(lengths[0], c.maxSeconds) << c.clip;
        // The two ways of reading the file must agree to within 2 ms, or the same sound would end
        // at different times with and without a device.
        EXPECT_NEAR(lengths[1], lengths[0], 0.002f) << c.clip;
    }
    AudioDevice::SetDisabled(false);
}

TEST_F(AudioTest, AnOggFileCutShortOrNotOggPlaysThePlaceholderWithoutADevice) {
    const std::string whole = std::string(QOVA_CONTENT_DIR) + "/sounds/sfx/coin_catch_01.ogg";
    std::ifstream in(whole, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Guards against a file that could not be opened, which would leave the string empty.
    ASSERT_GT(bytes.size(), 200u);
    // Only the first page (the headers), and text under an Ogg name.
    const std::size_t secondPage = bytes.find("OggS", 4);
    // Each Ogg page begins with "OggS". The search starts at 4 to step over the mark of the first
    // page, so it finds where the second begins.
    ASSERT_NE(secondPage, std::string::npos);
    // Binary mode keeps the bytes as they are; in text mode some platforms would change line ends.
    // What is written is a well-formed start with no sound data after it.
    std::ofstream(folder.Path() + "/headers_only.ogg", std::ios::binary) << bytes.substr(0, secondPage);
    std::ofstream(folder.Path() + "/not_ogg.ogg", std::ios::binary) << "not a sound at all";
    AudioManager::Reset();
    AudioDevice::SetDisabled(true);
    AudioManager::SetSoundsFolder(folder.Path());
    for (const char* clip : {"headers_only", "not_ogg"}) {
        AudioManager::AddGroup({clip, {clip}});
        QOVATest::LogCapture log;
        SoundHandle sound = AudioManager::Play(clip);
        EXPECT_TRUE(log.Contains("placeholder tone plays instead")) << clip;
        // The length of the placeholder tone, so neither a broken file nor plain text gives a
        // sound of length 0.
        EXPECT_NEAR(sound.Length(), 0.3f, 0.01f) << clip;
    }
    AudioDevice::SetDisabled(false);
}

TEST_F(AudioTest, ALongClipIsLetGoWhenItStopsAndLoadsAgainWhenPlayed) {
    AudioManager::SetSoundsFolder(std::string(QOVA_CONTENT_DIR) + "/sounds");
    AudioManager::AddGroup({"piece", {"music/restaurant_french.ogg"}});
    SoundHandle first = AudioManager::Play("piece");
    const float length = first.Length();
    first.Stop();
    // A few frames, so that the manager gets to let go of the stopped clip before it is asked for
    // again.
    RunSeconds(0.1f);
    SoundHandle again = AudioManager::Play("piece");
    EXPECT_TRUE(again.IsPlaying());
    EXPECT_FLOAT_EQ(again.Length(), length);
}

TEST_F(AudioTest, ASceneChangeLetsGoOfTheClipsNothingPlaysAndKeepsThoseThatPlay) {
    // 5 s long, so it is still playing when the click is over and its clip must not be released.
    WriteToneWav(folder.Path() + "/hum.wav", 5.0f);
    AudioManager::AddGroup({"hum", {"hum"}});
    AudioManager::Play("click");
    SoundHandle hum = AudioManager::Play("hum");
    RunSeconds(0.6f); // the click is over, the hum goes on
    // One tone for the click, whichever of the two was picked, and one for the hum.
    ASSERT_EQ(AudioManager::CachedClipCount(), 2u);
    Assets::ReleaseUnused();
    EXPECT_EQ(AudioManager::CachedClipCount(), 1u);
    EXPECT_TRUE(hum.IsPlaying());
    EXPECT_NEAR(hum.Length(), 5.0f, 0.01f);
    // What was let go loads again when it is played.
    EXPECT_TRUE(AudioManager::Play("click").IsPlaying());
    // The click may pick its other clip this time; the count is 2 either way.
    EXPECT_EQ(AudioManager::CachedClipCount(), 2u);
}

TEST_F(AudioTest, ALargeClipDecodesOnAWorkerAndItsSoundStartsWhenReady) {
    AudioManager::SetSoundsFolder(std::string(QOVA_CONTENT_DIR) + "/sounds");
    AudioManager::AddGroup({"piece", {"music/restaurant_japanese.ogg"}});
    // The frame that starts it does not wait for the decode; the sound plays on once it is ready.
    SoundHandle piece = AudioManager::Play("piece");
    // The sound counts as playing from the moment it is asked for, even while its clip is not
    // ready.
    EXPECT_TRUE(piece.IsPlaying());
    // Decoding takes real time on another thread, so the wait is limited by the clock, 10 s, and
    // not by a number of frames.
    const Uint64 start = SDL_GetTicks64();
    while (piece.Time() <= 0 && SDL_GetTicks64() - start < 10000) app.RunFrame();
    EXPECT_GT(piece.Time(), 0.0f);
    EXPECT_GT(piece.Length(), 45.0f);
    EXPECT_FALSE(piece.IsPlaceholder());
    // A fade asked for while the clip still decodes runs in engine time all the same.
    AudioManager::StopAll();
    // Changing the folder forgets the decoded clips, so after switching back the next Play has to
    // decode this one again.
    AudioManager::SetSoundsFolder(folder.Path());
    AudioManager::SetSoundsFolder(std::string(QOVA_CONTENT_DIR) + "/sounds");
    SoundHandle again = AudioManager::Play("piece");
    again.FadeOut(0.2f);
    RunSeconds(0.3f);
    EXPECT_FALSE(again.IsPlaying());
    AudioManager::StopAll();
}

// A headless run replays frame for frame: an Ogg sound starts on the frame that plays it and ends on
// the same frame whether its clip was decoded beforehand, decodes off the main thread meanwhile,
// or decodes on the frame that plays it.
TEST_F(AudioTest, AnOggSoundEndsOnTheSameFrameWhetherItsClipIsDecodedYetOrNot) {
    AudioManager::SetSoundsFolder(std::string(QOVA_CONTENT_DIR) + "/sounds");
    AudioManager::AddGroup({"coin", {"sfx/coin_catch_01.ogg"}});
    // Plays the coin sound to its end and returns how many frames that took. The length is read
    // before the first frame, so it has to be known without waiting for the decode. The limit of
    // 600 frames, 10 s, keeps a sound that never ends from hanging the test.
    auto framesHeard = [&](float& length) {
        SoundHandle sound = AudioManager::Play("coin");
        length = sound.Length();
        int frames = 0;
        for (; sound.IsPlaying() && frames < 600; ++frames) app.RunFrame();
        return frames;
    };
    float decodingLength = 0, cachedLength = 0, atOnceLength = 0;
    const int decoding = framesHeard(decodingLength); // first play: decodes off the main thread
    const int cached = framesHeard(cachedLength);     // decoded by now
    AudioManager::SetSoundsFolder(std::string(QOVA_CONTENT_DIR) + "/sounds"); // forgets the clip
    // From here the clip is decoded within the call that plays it, the third of the cases
    // compared. The switch is static and is turned on again right after the measurement.
    AudioManager::SetDecodeAhead(false);
    const int atOnce = framesHeard(atOnceLength);
    AudioManager::SetDecodeAhead(true);
    // Makes the comparisons below mean something: three sounds that all ended at once would be
    // equal too.
    EXPECT_GT(decoding, 5);
    EXPECT_EQ(cached, decoding);
    EXPECT_EQ(atOnce, decoding);
    EXPECT_GT(decodingLength, 0.1f);
    EXPECT_FLOAT_EQ(cachedLength, decodingLength);
    EXPECT_FLOAT_EQ(atOnceLength, decodingLength);

    // A piece of music takes many frames to decode: it runs on in engine time all the while.
    AudioManager::AddGroup({"piece", {"music/restaurant_french.ogg"}});
    SoundHandle piece = AudioManager::Play("piece");
    EXPECT_GT(piece.Length(), 45.0f);
    app.RunFrames(10);
    // Ten frames of 1/60 s, counted from the frame that played it. Any wait for the decode would
    // leave the time short of that.
    EXPECT_NEAR(piece.Time(), 10.0f / 60.0f, 1e-4f);
    EXPECT_FALSE(piece.IsPlaceholder());
}

// The engine's shutdown (and so the game's exit) does not wait for SDL's audio thread, which lets two
// buffers (over 40 ms) drain when the output closes: the close is still under way when it returns.
TEST_F(AudioTest, ShuttingDownLeavesTheOutputClosingWithoutWaitingForIt) {
    AudioManager::SetSoundsFolder(std::string(QOVA_CONTENT_DIR) + "/sounds");
    AudioManager::AddGroup({"piece", {"music/restaurant_french.ogg"}});
    SoundHandle piece = AudioManager::PlayMusic("piece"); // still decoding: that is not waited for either
    ASSERT_TRUE(AudioDevice::IsOpen());
    // Returns with the output still closing. The manager has already given up its sounds, so the
    // handle reads as not playing straight away.
    AudioManager::Reset();
    EXPECT_TRUE(AudioDevice::IsClosing());
    EXPECT_FALSE(AudioDevice::IsOpen());
    EXPECT_FALSE(piece.IsPlaying());

    // The next sound opens the output again once the close is done.
    AudioManager::SetSoundsFolder(folder.Path());
    AudioManager::AddGroup({"click", {"click_a"}});
    // Play has to see the pending close through before it can open the output again. Both happen
    // inside this call, which is why the flags are right without a frame.
    SoundHandle click = AudioManager::Play("click");
    EXPECT_TRUE(AudioDevice::IsOpen());
    EXPECT_FALSE(AudioDevice::IsClosing());
    EXPECT_TRUE(click.IsPlaying());
    // The sound must really have been loaded after reopening and not replaced by the tone for
    // missing clips.
    EXPECT_FALSE(click.IsPlaceholder());
}

TEST_F(AudioTest, TheDummyDeviceOpens) {
    // Playing a sound is enough to open the output; the test makes no separate call for it.
    AudioManager::Play("click");
    EXPECT_TRUE(AudioDevice::IsOpen());
}

} // namespace AudioManagerTests
