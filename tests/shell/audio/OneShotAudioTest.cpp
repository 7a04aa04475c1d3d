/*
 * Ties the table of one-shot sound events to the groups file and to the names used in the source
 * code. Each table entry pairs an event name with a sound group and a callable that is silent
 * until the table is bound. The fixture loads the real groups file, so a mismatch between table
 * and data fails here. Later tests cover binding, lookup by name and the groups used for voices
 * and licensed music, and the last one scans the sources for event names.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>

#include "ShellAudioFixture.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioMixerGroup.h"
#include "shell/audio/LicensedMusicMuter.h"
#include "shell/audio/OneShotAudio.h"
#include "shell/audio/VocalTools.h"
#include "support/LogCapture.h"

using namespace QOVA;
using Engine::AudioManager;

namespace OneShotAudioTests {

// With the game's own sound groups file loaded.
class OneShotAudioTest : public ShellAudioTest::ShellAudioFixture {
protected:
    void SetUp() override {
        ShellAudioFixture::SetUp();
        AudioManager::SetSoundsFolder("");
        loaded = AudioManager::LoadGroupsFile();
    }
    // Gives the whole table row, group name included, whereas OneShotAudio::Find gives just the
    // callable. Returns null for a name that is not in the table.
    static const OneShotAudio::EventEntry* Find(const std::string& name) {
        for (const auto& event : OneShotAudio::Events())
            if (event.name == name) return &event;
        return nullptr;
    }
    int loaded = 0;
};

TEST_F(OneShotAudioTest, EveryEventPlaysAGroupOfTheGroupsFileInTheSameOrder) {
    ASSERT_GT(loaded, 0);
    const auto& events = OneShotAudio::Events();
    ASSERT_EQ(events.size(), 264u);
    std::set<std::string> names, groups;
    for (const auto& event : events) {
        EXPECT_TRUE(names.insert(event.name).second) << "two events named " << event.name;
        groups.insert(event.group);
        const Engine::SoundGroup* group = AudioManager::GetGroup(event.group);
        // This check must stop the test, as the next line reads through the pointer.
        ASSERT_NE(group, nullptr) << event.name << " plays \"" << event.group << "\", which the groups file lacks";
        EXPECT_TRUE(group->bus == "SFXBus" || group->bus == "PauseSFXBus") << event.group << " is on " << group->bus;
    }
    // One fewer than the 264 events, because the two money events play the same group.
    EXPECT_EQ(groups.size(), 263u);

    // The file lists the one-shot groups in the events' order, ahead of the voices and music.
    std::vector<std::string> firstSeen;
    // A group counts at its first appearance only, so a shared group holds one place in the order,
    // as it does in the file.
    for (const auto& event : events)
        if (std::find(firstSeen.begin(), firstSeen.end(), event.group) == firstSeen.end())
            firstSeen.push_back(event.group);
    std::ifstream in(AudioManager::SoundsFolder() + "/groups.json");
    // With exceptions turned off, a missing or malformed file yields a discarded value, which the
    // object check below turns into a plain test failure.
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(doc.is_object());
    std::vector<std::string> fileOrder;
    std::set<std::string> buses;
    for (const auto& bus : doc["buses"]) buses.insert(bus["name"].get<std::string>());
    std::set<std::string> unique;
    for (const auto& group : doc["groups"]) {
        fileOrder.push_back(group["name"].get<std::string>());
        EXPECT_TRUE(unique.insert(fileOrder.back()).second) << fileOrder.back() << " is listed twice";
        // A group that names no bus is taken to be on SFXBus, so that bus must be listed as well.
        EXPECT_TRUE(buses.count(group.value("bus", std::string("SFXBus"))))
            << fileOrder.back() << " names a bus the file lacks";
    }
    // The comparison below walks the file's list for as many entries as firstSeen has, so a
    // shorter file list would be read past its end.
    ASSERT_GE(fileOrder.size(), firstSeen.size());
    EXPECT_TRUE(std::equal(firstSeen.begin(), firstSeen.end(), fileOrder.begin()));
}

TEST_F(OneShotAudioTest, InvokingAnEntryPlaysItsGroupOnce) {
    OneShotAudio::BindEvents();
    struct Case {
        // A reference, so the call goes through the table's own entry and not a copy of it.
        PlayOneShotSound& entry;
        const char* group;
    };
    // Event and group names often differ, and the lookup is by exact spelling, so names must be
    // written just as the table has them, "Coutdown" included.
    for (Case c : {Case{OneShotAudio::Event("CharacterFootstepRightOutsideSFX"), "R_character_outside_walk"},
                   Case{OneShotAudio::Event("EnvelopeBelvyAppearSFX"), "envelope_restaurant_belvy_popup"},
                   Case{OneShotAudio::Event("LoveHeartsClientHighFX"), "love_hearts_client_high"},
                   Case{OneShotAudio::Event("SalonTimerCoutdownSFX"), "salon_03_countdown"},
                   Case{OneShotAudio::Event("RoseOrKnickersGameAppearSFX"), "rose or knickers_game_appear"},
                   Case{OneShotAudio::Event("GenericContinueSFX"), "gui_continue_default"},
                   Case{OneShotAudio::Event("CharactersStandSFX"), "stand_up"}}) {
        // Silencing everything first means the count of 1 can come only from the entry called
        // next.
        AudioManager::StopAll();
        c.entry();
        EXPECT_EQ(AudioManager::PlayingCount(c.group), 1) << c.group;
    }
    // Both money events share one group.
    AudioManager::StopAll();
    OneShotAudio::Event("ReceiveMoneySFX")();
    OneShotAudio::Event("SpendMoneySFX")();
    EXPECT_EQ(AudioManager::PlayingCount("add_money"), 2);

    // A numbered family need not follow its numbers.
    std::vector<std::string> fence;
    for (const char* name :
         {"MainMenuFence1SFX", "MainMenuFence2SFX", "MainMenuFence3SFX", "MainMenuFence4SFX", "MainMenuFence5SFX"})
        fence.push_back(Find(name)->group);
    EXPECT_EQ(fence,
              (std::vector<std::string>{"ufo_note_04", "ufo_note_05", "ufo_note_03", "ufo_note_01", "ufo_note_02"}));

    // Full volume, the group's own pitch, no handle kept: it ends by itself.
    AudioManager::StopAll();
    OneShotAudio::PlayOneShot("bubble_appear");
    EXPECT_EQ(AudioManager::PlayingCount("bubble_appear"), 1);
    RunSeconds(0.5f);
    EXPECT_EQ(AudioManager::PlayingCount("bubble_appear"), 0);
    // An unknown group plays nothing.
    OneShotAudio::PlayOneShot("no_such_group");
    EXPECT_EQ(AudioManager::PlayingCount("no_such_group"), 0);
}

TEST_F(OneShotAudioTest, TheComponentBindsTheTableWhenItStartsAndAnUnboundEntryIsSilent) {
    // The entries are shared by all tests and may still be bound from an earlier one, so each is
    // emptied to get a known unbound start.
    for (const auto& event : OneShotAudio::Events()) *event.entry = PlayOneShotSound();
    OneShotAudio::Event("BubbleAppearSFX")();
    EXPECT_EQ(AudioManager::PlayingCount("bubble_appear"), 0);

    Engine::GameObject::Create("Top")->AddComponent<OneShotAudio>();
    // The component binds the table as it starts, which takes a frame to happen.
    app.RunFrame();
    for (const auto& event : OneShotAudio::Events()) EXPECT_TRUE(event.entry->IsBound()) << event.name;

    // The loading screen plays the transition-out event that the change in progress chose.
    OneShotAudio::NextTransitionOutSFX = PlayOneShotSound();
    OneShotAudio::NextTransitionOutSFX();
    OneShotAudio::Event("TransitionInMainToAgencySFX")();
    // The chosen event is assigned after the table has been bound, so the call below has something
    // to play; the empty one called earlier made no sound and did no harm.
    OneShotAudio::NextTransitionOutSFX = OneShotAudio::Event("TransitionOutMainToAgencySFX");
    EXPECT_EQ(AudioManager::PlayingCount("transition_in_main_to_agency"), 1);
    OneShotAudio::NextTransitionOutSFX();
    EXPECT_EQ(AudioManager::PlayingCount("transition_out_main_to_agency"), 1);
}

TEST_F(OneShotAudioTest, TheGroupsFileNamesEveryBusStingVoiceAndLicensedTheme) {
    for (const std::string& bus : AudioManager::DefaultBusNames()) EXPECT_TRUE(AudioManager::HasBus(bus)) << bus;
    for (BelvyFaceType face : {BelvyFaceType::Neutral, BelvyFaceType::Positive, BelvyFaceType::SuperPositive,
                               BelvyFaceType::Negative, BelvyFaceType::SuperNegative}) {
        const Engine::SoundGroup* sting = AudioManager::GetGroup(VocalTools::BelvyFaceSting(face));
        ASSERT_NE(sting, nullptr) << VocalTools::BelvyFaceSting(face);
        EXPECT_EQ(sting->bus, "BelvyBus");
    }
    // Nine vocals with three endings make 27 groups, named by plain joining, such as "happy_male";
    // a missing combination is reported by its full name.
    for (const char* vocal :
         {"happy", "worried", "clenching", "disappointed", "awkward", "rolleyes", "somethingineye", "shocked", "poked"})
        for (const char* gender : {"_male", "_female", "_andro"}) {
            const Engine::SoundGroup* group = AudioManager::GetGroup(std::string(vocal) + gender);
            ASSERT_NE(group, nullptr) << vocal << gender;
            EXPECT_EQ(group->bus, "VocalsBus");
        }
    ASSERT_EQ(LicensedMusicMuter::LicensedMusicGroups().size(), 16u);
    for (const std::string& music : LicensedMusicMuter::LicensedMusicGroups()) {
        const Engine::SoundGroup* group = AudioManager::GetGroup(music);
        ASSERT_NE(group, nullptr) << music;
        EXPECT_EQ(group->bus, "MusicBus");
        // Licensed themes are background music, so each group must be set to loop or it would fall
        // silent after one pass.
        EXPECT_TRUE(group->loop);
    }
    auto* tools = Engine::GameObject::Create("voices")->AddComponent<VocalTools>();
    EXPECT_NE(AudioManager::GetMixerGroup(tools->AlienMixerGroup), nullptr);
    EXPECT_NE(AudioManager::GetMixerGroup(tools->ElfMixerGroup), nullptr);
}

TEST_F(OneShotAudioTest, AnEventIsFoundByItsNameAndAnUnknownNameIsLoggedAndSilent) {
    for (const auto& event : OneShotAudio::Events()) {
        EXPECT_EQ(OneShotAudio::Find(event.name), event.entry) << event.name;
        EXPECT_EQ(&OneShotAudio::Event(event.name), event.entry) << event.name;
    }
    OneShotAudio::BindEvents();
    // Capturing has to begin before the lookups, or the logged line would be missed.
    QOVATest::LogCapture log;
    EXPECT_EQ(OneShotAudio::Find("BubbleAppear"), nullptr);
    // The real event is "BubbleAppearSFX", so a dropped ending is enough to miss. Find answers
    // with null, while Event still returns a usable reference that is unbound, so callers can
    // invoke the result without checking it.
    PlayOneShotSound& unknown = OneShotAudio::Event("BubbleAppear");
    EXPECT_FALSE(unknown.IsBound());
    bool named = false;
    for (const auto& line : log.Lines()) named = named || line.text.find("named BubbleAppear") != std::string::npos;
    EXPECT_TRUE(named);
    // What is set on the stand-in does not reach the next unknown name.
    int played = 0;
    unknown = PlayOneShotSound([&] { ++played; });
    OneShotAudio::Event("NoSuchSFX")();
    EXPECT_EQ(played, 0);
}

// A misspelt event name compiles and plays nothing, so every name the game's code asks for is
// checked against the table here.
TEST(OneShotAudioNames, EveryEventTheCodeNamesIsInTheTable) {
    const auto sources = std::filesystem::path(QOVA_CONTENT_DIR) / ".." / "src";
    ASSERT_TRUE(std::filesystem::is_directory(sources));
    // Captures the quoted name passed to Event. Whitespace, line breaks included, may sit between
    // the bracket and the quote, so wrapped calls match too; a name passed in a variable is not
    // seen. The custom raw-string delimiter is needed because the pattern itself contains a
    // bracket followed by a quote.
    const std::regex call(R"re(OneShotAudio::Event\(\s*"([^"]*)")re");
    std::set<std::string> asked;
    for (const auto& file : std::filesystem::recursive_directory_iterator(sources)) {
        const auto ext = file.path().extension();
        if (ext != ".cpp" && ext != ".h") continue;
        std::ifstream in(file.path());
        std::stringstream text;
        // The file is read whole rather than line by line, so a call split over two lines is still
        // found.
        text << in.rdbuf();
        const std::string code = text.str();
        for (std::sregex_iterator it(code.begin(), code.end(), call), end; it != end; ++it) {
            asked.insert((*it)[1]);
            EXPECT_NE(OneShotAudio::Find((*it)[1].str()), nullptr)
                << file.path().filename() << " plays \"" << (*it)[1] << "\", which the table lacks";
        }
    }
    // Guards against an empty pass: if the folder or the pattern stopped matching, the loop would
    // check nothing and still succeed.
    EXPECT_GT(asked.size(), 100u);
}

} // namespace OneShotAudioTests
