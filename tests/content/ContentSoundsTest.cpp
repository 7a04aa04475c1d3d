#include <gtest/gtest.h>

#include <SDL_mixer.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "date/flow/DateVenueMusic.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioManager.h"
#include "menus/mushrooms/ElfMushroomPuzzleController.h"
#include "model/dates/DateVenue.h"
#include "shell/audio/LicensedMusicMuter.h"
#include "shell/audio/OneShotAudio.h"
#include "shell/audio/VocalTools.h"
#include "support/LogCapture.h"

namespace ContentSoundsTests {

namespace fs = std::filesystem;
using Engine::AudioManager;

const std::string kContent = QOVA_CONTENT_DIR;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::vector<std::string> Literals(const std::string& text) {
    static const std::regex literal("\"([^\"\\\\]*)\"");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), literal); it != std::sregex_iterator(); ++it)
        found.push_back((*it)[1]);
    return found;
}

// Where a name came from, for the failure message.
using Names = std::map<std::string, std::string>;

// The group names written in the game's source: string literals handed to the audio calls, and the
// constants and local names those calls are given, looked up where they are written. A call given
// a name the scan cannot follow must be one the walks below cover, or the test says so.
Names NamesInTheSource() {
    const fs::path source = fs::path(kContent).parent_path() / "src";
    std::map<fs::path, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(source)) {
        const auto ext = entry.path().extension();
        if (ext != ".cpp" && ext != ".h") continue;
        // The audio manager's own code takes names; it plays none of its own.
        if (entry.path().parent_path().filename() == "audio" &&
            entry.path().parent_path().parent_path().filename() == "engine")
            continue;
        files[entry.path()] = ReadFile(entry.path());
    }
    // Calls that play a group by its name, with the first argument's text (a call inside it included).
    static const std::regex call(
        R"((AudioManager::Play|PlayMusic|PlayLicensedMusic|PlayOneShot|FadeOutGroup|StopGroup)\s*\(\s*((?:[^,;()]|\([^()]*\))*))");
    // Local helpers that pass their literal on to one of those calls, and the table's events by name.
    static const std::regex helper(R"re((?:^|[^.>\w:])(?:Play|Sound)\s*\(\s*"([^"]+)")re");
    static const std::regex event(R"re((?:UISoundEvents::Play|OneShotAudio::Event)\s*\(\s*"([^"]+)")re");
    // Names given by code the walks cover: the table's binding and the players' parameters.
    static const std::set<std::string> walked = {"soundName", "group", "name",  "groupName", "vocalName",
                                                 "audioName", "note",  "DateVenueMusic::GroupForVenue(venue)"};
    Names names;
    std::set<std::string> unfollowed;
    auto isWordChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    auto follow = [&](const std::string& ident, const fs::path& file, const std::string& where) {
        const std::size_t colon = ident.rfind(':');
        const std::string local = colon == std::string::npos ? ident : ident.substr(colon + 1);
        bool found = false;
        for (const auto& [path, text] : files) {
            // Constants anywhere; a local name only in its own file and that file's twin.
            const bool twin = path.stem() == file.stem() && path.parent_path() == file.parent_path();
            for (std::size_t at = text.find(local); at != std::string::npos; at = text.find(local, at + 1)) {
                const std::size_t after = at + local.size();
                if ((at > 0 && isWordChar(text[at - 1])) || (after < text.size() && isWordChar(text[after]))) continue;
                std::size_t next = text.find_first_not_of(" \t", after);
                if (next == std::string::npos || (text[next] != '=' && text[next] != '{') ||
                    text.compare(next, 2, "==") == 0)
                    continue;
                const std::size_t lineStart = text.rfind('\n', at) == std::string::npos ? 0 : text.rfind('\n', at);
                const bool constant = text.substr(lineStart, at - lineStart).find("constexpr") != std::string::npos;
                if (!twin && !constant) continue;
                for (const auto& literal : Literals(text.substr(next, text.find(';', next) - next))) {
                    names.emplace(literal, where);
                    found = true;
                }
            }
        }
        return found;
    };
    for (const auto& [path, text] : files) {
        const std::string file = fs::relative(path, source).string();
        for (auto it = std::sregex_iterator(text.begin(), text.end(), call); it != std::sregex_iterator(); ++it) {
            std::string arg = (*it)[2];
            arg.erase(arg.find_last_not_of(" \t\n") + 1);
            if (arg.empty() || arg.find("const ") != std::string::npos) continue; // a declaration
            if (arg.find('"') != std::string::npos) {
                for (const auto& literal : Literals(arg)) names.emplace(literal, file);
            } else if (!walked.count(arg) && !follow(arg, path, file)) {
                unfollowed.insert(file + ": " + arg);
            }
        }
        for (auto it = std::sregex_iterator(text.begin(), text.end(), helper); it != std::sregex_iterator(); ++it)
            names.emplace((*it)[1], file);
        for (auto it = std::sregex_iterator(text.begin(), text.end(), event); it != std::sregex_iterator(); ++it) {
            const std::string eventName = (*it)[1];
            const QOVA::PlayOneShotSound* entry = QOVA::OneShotAudio::Find(eventName);
            EXPECT_NE(entry, nullptr) << file << " plays the event " << eventName << ", which the table lacks";
        }
    }
    for (const auto& call : unfollowed) ADD_FAILURE() << "a sound played by a name the test cannot follow: " << call;
    return names;
}

// The names the code builds at run time, walked as the code builds them.
Names NamesBuiltByTheCode() {
    Names names;
    for (const auto& event : QOVA::OneShotAudio::Events())
        names.emplace(event.group, std::string("one-shot event ") + event.name);
    for (int venue = 0; venue <= 20; ++venue)
        names.emplace(QOVA::DateVenueMusic::GroupForVenue(static_cast<QOVA::Model::DateVenue>(venue)), "venue music");
    for (const auto& group : QOVA::LicensedMusicMuter::LicensedMusicGroups()) names.emplace(group, "licensed music");
    for (const char* note : QOVA::ElfMushroomPuzzleController::SoundEffectSequence()) names.emplace(note, "elf notes");
    // A character's vocal clip: a reaction in the character's voice; the hostess's stings by face.
    for (const char* reaction : {"happy", "worried", "clenching", "disappointed", "awkward", "rolleyes",
                                 "somethingineye", "shocked", "poked"})
        for (const char* voice : {"_male", "_female", "_andro"}) names.emplace(std::string(reaction) + voice, "reactions");
    for (int face = 0; face <= 6; ++face)
        names.emplace(QOVA::VocalTools::BelvyFaceSting(static_cast<QOVA::BelvyFaceType>(face)), "hostess stings");
    // Tuning: the flirting techniques' sounds in each voice; the title's timed sounds.
    const auto flirting = nlohmann::json::parse(ReadFile(kContent + "/tuning/FlirtingMiniGame.json"));
    for (const auto& technique : flirting.at("techniques"))
        for (const char* voice : {"_male", "_female", "_andro"})
            names.emplace(technique.at("SFXNamePrefix").get<std::string>() + voice, "flirting tuning");
    const auto title = nlohmann::json::parse(ReadFile(kContent + "/ui/title/title_sounds.json"));
    for (const char* timeline : {"firstTime", "regular"})
        for (const auto& entry : title.at(timeline).at("entries"))
            names.emplace(entry.at("group").get<std::string>(), "title sounds");
    return names;
}

class ContentSounds : public ::testing::Test {
protected:
    void SetUp() override {
        AudioManager::Reset();
        AudioManager::SetSoundsFolder(kContent + "/sounds");
        QOVATest::LogCapture quiet;
        ASSERT_GT(AudioManager::LoadGroupsFile(), 0);
        ASSERT_TRUE(Engine::AudioDevice::Open());
    }
    void TearDown() override { AudioManager::Reset(); }
};

TEST_F(ContentSounds, EveryGroupTheCodePlaysIsInThePackWithClips) {
    Names names = NamesInTheSource();
    const Names built = NamesBuiltByTheCode();
    names.insert(built.begin(), built.end());
    // The scan found the calls it should: a sample of each kind of place a name is written.
    for (const char* expected : {"music_custom_mellow", "office_lobby_bell", "envelope_shuffle", "bio_tab_change",
                                 "selected_female", "spider_runs_loop", "amb_date_venue_interior"})
        EXPECT_TRUE(names.count(expected)) << expected;
    for (const auto& [name, where] : names) {
        const Engine::SoundGroup* group = AudioManager::GetGroup(name);
        if (!group) {
            ADD_FAILURE() << "\"" << name << "\" (" << where << ") is not in sounds/groups.json";
            continue;
        }
        EXPECT_FALSE(group->clips.empty()) << "\"" << name << "\" (" << where << ") has no clip";
    }
}

TEST_F(ContentSounds, EveryClipOfEveryGroupDecodesThroughTheAudioManager) {
    for (const std::string& name : AudioManager::GroupNames()) {
        const Engine::SoundGroup group = *AudioManager::GetGroup(name);
        EXPECT_FALSE(group.clips.empty()) << name << " has no clip";
        for (const std::string& clip : group.clips) {
            Engine::SoundGroup probe = group;
            probe.name = "probe";
            probe.clips = {clip};
            AudioManager::AddGroup(probe);
            QOVATest::LogCapture log;
            Engine::SoundHandle sound = AudioManager::Play("probe");
            EXPECT_FALSE(log.Contains("placeholder")) << name << ": " << clip;
            EXPECT_GT(sound.Length(), 0.01f) << name << ": " << clip;
            // Music loops play long enough not to be heard repeating soon.
            if (group.bus == "MusicBus") {
                EXPECT_GE(sound.Length(), 45.0f) << name;
            }
            sound.Stop();
            AudioManager::Update(0);
        }
    }
}

// Each looping clip, decoded as the mixer plays it: its last sample leads into its first with no
// larger step than the samples around the seam take.
TEST_F(ContentSounds, LoopingClipsCloseWithoutAJump) {
    int loops = 0;
    for (const std::string& name : AudioManager::GroupNames()) {
        const Engine::SoundGroup& group = *AudioManager::GetGroup(name);
        if (!group.loop) continue;
        for (const std::string& clip : group.clips) {
            Mix_Chunk* chunk = Mix_LoadWAV((kContent + "/sounds/" + clip).c_str());
            ASSERT_NE(chunk, nullptr) << clip;
            const int channels = Engine::AudioDevice::Channels();
            const auto* samples = reinterpret_cast<const Sint16*>(chunk->abuf);
            const int frames = static_cast<int>(chunk->alen / (sizeof(Sint16) * channels));
            ASSERT_GT(frames, 400) << clip;
            for (int c = 0; c < channels; ++c) {
                auto at = [&](int frame) { return static_cast<int>(samples[frame * channels + c]); };
                int nearby = 64;
                for (int i = 0; i < 100; ++i)
                    nearby = std::max({nearby, std::abs(at(i + 1) - at(i)), std::abs(at(frames - 1 - i) - at(frames - 2 - i))});
                EXPECT_LE(std::abs(at(0) - at(frames - 1)), nearby) << clip << " channel " << c;
            }
            Mix_FreeChunk(chunk);
            ++loops;
        }
    }
    EXPECT_GT(loops, 0);
}

} // namespace ContentSoundsTests
