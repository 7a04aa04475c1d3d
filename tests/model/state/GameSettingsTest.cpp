/*
 * Checks how the player's settings are clamped, announced, stored as JSON text, read back and
 * applied to a screen. Values go in through the setters, out through SaveHelper into the
 * "PlayerSettings" entry of PreferenceStore, and back into a record that may already hold values
 * and listeners. ApplyGraphics runs against a fake screen that records what it is asked for. The
 * preference store and the current settings record are static, so what one step of a test leaves
 * there is seen by the next.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SaveFolderFixture.h"
#include "model/state/GameSettings.h"
#include "model/state/SaveHelper.h"
#include "platform/PreferenceStore.h"
#include "support/ScopedFullDisk.h"

namespace GameSettingsTests {

using Platform::PreferenceStore;
using QOVA::Model::GameDisplay;
using QOVA::Model::GameLanguage;
using QOVA::Model::GameSettings;
using QOVA::Model::SaveHelper;

namespace {

struct FakeDisplay {
    // A mode is a width, a height and a refresh rate written as a fraction: 60, 1 means 60 Hz and
    // 60000, 1001 means about 59.94 Hz.
    GameDisplay::Mode current{1920, 1080, 60, 1};
    std::vector<GameDisplay::Mode> modes;
    std::vector<std::string> calls;
    int frameRate = 0;

    // The functions capture this, so the FakeDisplay must outlive the GameDisplay made from it.
    // They read the fields when called, not when Display runs.
    GameDisplay Display(bool mobile = false) {
        GameDisplay d;
        d.CurrentResolution = [this] { return current; };
        d.Resolutions = [this] { return modes; };
        d.SetResolution = [this](int w, int h, bool full) {
            calls.push_back(std::to_string(w) + "x" + std::to_string(h) + (full ? " full" : " window"));
        };
        d.SetTargetFrameRate = [this](int rate) { frameRate = rate; };
        d.IsMobile = mobile;
        return d;
    }
};

} // namespace

class GameSettingsTest : public SaveFolderTest {};

TEST_F(GameSettingsTest, VolumesAreClampedAndAnnounced) {
    GameSettings settings;
    std::vector<float> heard;
    auto sub = settings.OnMusicVolumeChanged.Subscribe([&](float v) { heard.push_back(v); });
    // Volumes are stored as 0 to 10 and heard as tenths: 15 becomes 10 and 1.0, -2 becomes 0 and
    // 0.0. The comparison of the heard values is exact, so 7 must arrive as the float nearest to
    // 0.7, which 7 / 10.0f gives.
    settings.SetMusicVolume(15);
    EXPECT_EQ(settings.MusicVolume, 10);
    settings.SetMusicVolume(-2);
    EXPECT_EQ(settings.MusicVolume, 0);
    settings.SetMusicVolume(7);
    EXPECT_EQ(heard, (std::vector<float>{1.0f, 0.0f, 0.7f}));

    float sfx = -1, voice = -1;
    auto s1 = settings.OnSfxVolumeChanged.Subscribe([&](float v) { sfx = v; });
    auto s2 = settings.OnVoiceVolumeChanged.Subscribe([&](float v) { voice = v; });
    settings.SetSfxVolume(3);
    settings.SetVoiceVolume(11);
    EXPECT_EQ(settings.SfxVolume, 3);
    EXPECT_FLOAT_EQ(sfx, 0.3f);
    EXPECT_EQ(settings.VoiceVolume, 10);
    EXPECT_FLOAT_EQ(voice, 1.0f);
}

TEST_F(GameSettingsTest, StoredFormIsExactCompactJson) {
    GameSettings settings;
    settings.SetSfxVolume(7);
    settings.SetResolution(1920, 1080);
    settings.SetLanguage(GameLanguage::French);
    ASSERT_TRUE(SaveHelper::SaveSettings(settings));
    EXPECT_EQ(PreferenceStore::GetString("PlayerSettings"),
              "{\"MusicVolume\":10,\"SfxVolume\":7,\"VoiceVolume\":10,\"MuteLicensedMusic\":false,"
              "\"HideOnlineUsername\":false,\"ResolutionWidth\":1920,\"ResolutionHeight\":1080,\"FullScreen\":true,"
              "\"HasSavedResolution\":true,\"BatterySaverMode\":false,\"Language\":\"French\"}");

    // Survives a restart: the store is read from its file again.
    PreferenceStore::Reload();
    GameSettings loaded;
    int listenerCalls = 0;
    // Subscribing before the load matters: LoadSettings has to fill this very record, and a count
    // of 1 after SetMusicVolume means that the load itself announced nothing.
    auto sub = loaded.OnMusicVolumeChanged.Subscribe([&](float) { ++listenerCalls; });
    ASSERT_TRUE(SaveHelper::LoadSettings(loaded));
    EXPECT_EQ(loaded.SfxVolume, 7);
    EXPECT_EQ(loaded.ResolutionWidth, 1920);
    EXPECT_TRUE(loaded.HasSavedResolution);
    EXPECT_EQ(loaded.Language, GameLanguage::French);
    loaded.SetMusicVolume(4);
    EXPECT_EQ(listenerCalls, 1); // the record kept its listeners

    SaveHelper::DeleteSettings();
    EXPECT_FALSE(PreferenceStore::HasKey("PlayerSettings"));
    // Reading the file again shows that the deletion reached it and not just the copy in memory.
    PreferenceStore::Reload();
    EXPECT_FALSE(SaveHelper::LoadSettings(loaded));
}

TEST_F(GameSettingsTest, ReadingAcceptsAnyOrderAndKeepsMissingKeys) {
    QOVATest::LogCapture log;
    GameSettings settings;
    // German is not the default, so it survives the load only if a key missing from the text
    // leaves its field alone. The two keys present stand in the opposite order to the one
    // SaveSettings writes.
    settings.SetLanguage(GameLanguage::German);
    PreferenceStore::SetString("PlayerSettings", "{\"FullScreen\":false,\"MusicVolume\":3}");
    ASSERT_TRUE(SaveHelper::LoadSettings(settings));
    EXPECT_EQ(settings.MusicVolume, 3);
    EXPECT_FALSE(settings.FullScreen);
    EXPECT_EQ(settings.Language, GameLanguage::German);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(GameSettingsTest, UnreadableStoredTextLeavesTheRecord) {
    struct Case {
        const char* text;
        const char* firstLine;
    };
    // Text that is no JSON must log both a read failure and a deserialize failure. Valid JSON with
    // a string in place of a number is only held to the second; a null firstLine skips the first
    // check and does not demand that the message be absent.
    for (const Case& c :
         std::vector<Case>{{"not json", "Failed to read settings file: "}, {"{\"MusicVolume\":\"loud\"}", nullptr}}) {
        SCOPED_TRACE(c.text);
        QOVATest::LogCapture log;
        PreferenceStore::SetString("PlayerSettings", c.text);
        GameSettings settings;
        EXPECT_FALSE(SaveHelper::LoadSettings(settings));
        EXPECT_EQ(settings.MusicVolume, 10);
        if (c.firstLine) {
            EXPECT_TRUE(log.Contains(c.firstLine));
        }
        EXPECT_TRUE(log.Contains("Failed to deserialize settings: "));
    }
    QOVATest::LogCapture log;
    PreferenceStore::SetString("PlayerSettings", "not json");
    GameSettings settings;
    SaveHelper::LoadSettings(settings);
    EXPECT_TRUE(log.Contains("Never had valid data"));
}

TEST_F(GameSettingsTest, StoredValuesOutOfRangeAreClamped) {
    struct Case {
        const char* text;
        int music, sfx, voice;
        GameLanguage language;
        int width, height;
        bool savedResolution;
    };
    // In the first row 11 becomes 10, -5 becomes 0 and the unknown language name becomes English.
    // In the second a width of 1920 does not survive a height of 0: the pair is dropped together
    // and the flag turns false. The third holds the limits 0 and 10 and a valid size, which stay
    // as they are.
    for (const Case& c : std::vector<Case>{
             {"{\"MusicVolume\":11,\"SfxVolume\":-5,\"VoiceVolume\":2147483647,\"Language\":\"Klingon\","
              "\"ResolutionWidth\":-1920,\"ResolutionHeight\":-1080,\"HasSavedResolution\":true}",
              10, 0, 10, GameLanguage::English, 0, 0, false},
             {"{\"Language\":99,\"ResolutionWidth\":1920,\"ResolutionHeight\":0,\"HasSavedResolution\":true}", 10, 10,
              10, GameLanguage::English, 0, 0, false},
             {"{\"MusicVolume\":0,\"SfxVolume\":10,\"Language\":\"Italian\",\"ResolutionWidth\":1024,"
              "\"ResolutionHeight\":768,\"HasSavedResolution\":true}",
              0, 10, 10, GameLanguage::Italian, 1024, 768, true},
         }) {
        SCOPED_TRACE(c.text);
        QOVATest::LogCapture log;
        PreferenceStore::SetString("PlayerSettings", c.text);
        GameSettings settings;
        settings.SetLanguage(GameLanguage::German);
        ASSERT_TRUE(SaveHelper::LoadSettings(settings));
        EXPECT_EQ(settings.MusicVolume, c.music);
        EXPECT_EQ(settings.SfxVolume, c.sfx);
        EXPECT_EQ(settings.VoiceVolume, c.voice);
        EXPECT_EQ(settings.Language, c.language);
        EXPECT_EQ(settings.ResolutionWidth, c.width);
        EXPECT_EQ(settings.ResolutionHeight, c.height);
        EXPECT_EQ(settings.HasSavedResolution, c.savedResolution);
    }
    // A dropped size is not applied: the screen's own is taken.
    PreferenceStore::SetString("PlayerSettings", "{\"ResolutionWidth\":-1920,\"ResolutionHeight\":-1080,"
                                                 "\"HasSavedResolution\":true,\"FullScreen\":false}");
    QOVATest::LogCapture log;
    GameSettings settings;
    ASSERT_TRUE(SaveHelper::LoadSettings(settings));
    FakeDisplay screen;
    settings.ApplyGraphics(screen.Display());
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"1920x1080 window"}));
    // -1920 / -1080 gives the same ratio as 1920 / 1080, so the ratio alone would accept this
    // size; the signs have to count too.
    EXPECT_FALSE(GameSettings::IsResolutionValid(-1920, -1080));
}

TEST_F(GameSettingsTest, AllowedRatios) {
    struct Case {
        int w, h;
        bool ok;
    };
    // The accepted sizes have the ratios 1.333, 1.778 and 2.333. 2560 x 1080 is 2.370 and must be
    // refused, so any tolerance has to stay below about 0.037.
    for (const Case& c : std::vector<Case>{{1024, 768, true},
                                           {1920, 1080, true},
                                           {2560, 1080, false},
                                           {2100, 900, true},
                                           {1000, 1000, false},
                                           {800, 0, false}}) {
        EXPECT_EQ(GameSettings::IsResolutionValid(c.w, c.h), c.ok) << c.w << "x" << c.h;
    }
}

TEST_F(GameSettingsTest, ApplyGraphicsFallsBackAndSaves) {
    FakeDisplay screen;
    screen.current = {2560, 1080, 60, 1};
    GameSettings settings;
    // Neither the chosen size nor the screen's own has an allowed ratio, so ApplyGraphics ends at
    // 1280 x 720, writes that into the record and saves it without a Save call from the test.
    settings.SetResolution(2560, 1080);
    settings.SetFullScreen(false);
    settings.ApplyGraphics(screen.Display());
    EXPECT_EQ(settings.ResolutionWidth, 1280);
    EXPECT_EQ(settings.ResolutionHeight, 720);
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"1280x720 window"}));
    EXPECT_NE(PreferenceStore::GetString("PlayerSettings").find("\"ResolutionWidth\":1280"), std::string::npos);

    // An allowed screen is taken instead of 1280 x 720.
    FakeDisplay wide;
    settings.SetResolution(800, 800);
    settings.ApplyGraphics(wide.Display());
    EXPECT_EQ(settings.ResolutionWidth, 1920);
    EXPECT_EQ(wide.calls, (std::vector<std::string>{"1920x1080 window"}));

    // First run: the screen's resolution becomes the choice; nothing is saved for an allowed one.
    PreferenceStore::DeleteKey("PlayerSettings");
    FakeDisplay first;
    first.current = {1024, 768, 60, 1};
    // The entry saved by the fallback above had to be deleted first, or the last check could not
    // tell that nothing is saved here. A new record is full screen by default, hence "full".
    GameSettings fresh;
    fresh.ApplyGraphics(first.Display());
    EXPECT_TRUE(fresh.HasSavedResolution);
    EXPECT_EQ(fresh.ResolutionWidth, 1024);
    EXPECT_EQ(first.calls, (std::vector<std::string>{"1024x768 full"}));
    EXPECT_FALSE(PreferenceStore::HasKey("PlayerSettings"));
}

TEST_F(GameSettingsTest, FrameRate) {
    FakeDisplay phone;
    phone.current = {2400, 1080, 60, 1};
    phone.modes = {{2400, 1080, 60, 1}, {2400, 1080, 120, 1}, {2400, 1080, 1, 0}};
    GameSettings settings;
    settings.SetResolution(2400, 1080);

    // On mobile the highest usable rate is requested, here 120; the mode with the rate 1 / 0 must
    // be skipped or it would win. Off mobile the request is -1, and battery saver makes it 30 on
    // both.
    settings.ApplyGraphics(phone.Display(true));
    EXPECT_EQ(phone.frameRate, 120);
    settings.ApplyGraphics(phone.Display(false));
    EXPECT_EQ(phone.frameRate, -1);
    settings.SetBatterySaverMode(true);
    for (bool mobile : {true, false}) {
        settings.ApplyGraphics(phone.Display(mobile));
        EXPECT_EQ(phone.frameRate, 30);
    }

    // A rate that is not a number is passed over; a fractional one rounds to the nearest.
    FakeDisplay odd;
    odd.current = {1920, 1080, 0, 0};
    odd.modes = {{1920, 1080, 60000, 1001}};
    // 60000 / 1001 is 59.94 and 144000 / 1001 is 143.86; cutting off the fraction would give 59
    // and 143. The current mode's 0 / 0 is the rate that is not a number.
    EXPECT_DOUBLE_EQ(GameSettings::GetMaxRefreshRate(odd.Display(true)), 60.0);
    odd.modes.push_back({1920, 1080, 144000, 1001});
    // Battery saver is still on from the loop above and would hold the rate at 30.
    settings.SetBatterySaverMode(false);
    settings.SetResolution(1920, 1080);
    settings.ApplyGraphics(odd.Display(true));
    EXPECT_EQ(odd.frameRate, 144);
}

TEST_F(GameSettingsTest, CurrentRecordLoadsAndSaves) {
    auto previous = std::make_shared<GameSettings>();
    GameSettings::SetCurrent(previous);
    GameSettings::Current().SetVoiceVolume(2);
    GameSettings::Save();
    // A new record has a voice volume of 10, so the 2 after Load can only come from the store.
    GameSettings::SetCurrent(std::make_shared<GameSettings>());
    EXPECT_TRUE(GameSettings::Load());
    EXPECT_EQ(GameSettings::Current().VoiceVolume, 2);
    // The current record is static and would otherwise stay set for the tests that follow.
    GameSettings::SetCurrent(nullptr);
}

TEST_F(GameSettingsTest, AFailedSaveIsReportedAndLeavesTheStoreAsOnDisk) {
    GameSettings settings;
    {
        // Never saved: the failed first save leaves no settings behind.
        QOVATest::LogCapture log;
        // Writes to the store fail until this block ends. The return value and the log must both
        // say so, and the key must not linger in memory.
        QOVATest::ScopedFullDisk full;
        EXPECT_FALSE(SaveHelper::SaveSettings(settings));
        EXPECT_TRUE(log.Contains("Failed to save settings: "));
        EXPECT_FALSE(PreferenceStore::HasKey(SaveHelper::SettingsKey));
    }
    settings.SetVoiceVolume(3);
    ASSERT_TRUE(SaveHelper::SaveSettings(settings));
    std::string onDisk = PreferenceStore::GetString(SaveHelper::SettingsKey);
    settings.SetVoiceVolume(7);
    {
        QOVATest::LogCapture log;
        QOVATest::ScopedFullDisk full;
        EXPECT_FALSE(SaveHelper::SaveSettings(settings));
        EXPECT_TRUE(log.Contains("Failed to save settings: "));
        // The record holds 7 while onDisk still holds 3. A failed save has to put the store's text
        // in memory back to the last written one, or the later write of "Other" would carry the 7
        // to disk.
        EXPECT_EQ(PreferenceStore::GetString(SaveHelper::SettingsKey), onDisk) << "this run reads what is on disk";
        GameSettings::SetCurrent(std::make_shared<GameSettings>());
        EXPECT_FALSE(GameSettings::Save());
        GameSettings::SetCurrent(nullptr);
    }
    // The next write of another preference does not carry the unsaved settings along.
    ASSERT_TRUE(PreferenceStore::SetString("Other", "x"));
    PreferenceStore::Reload();
    GameSettings loaded;
    ASSERT_TRUE(SaveHelper::LoadSettings(loaded));
    EXPECT_EQ(loaded.VoiceVolume, 3);
}

} // namespace GameSettingsTests
