/*
 * Loads the shipped story files and checks that what they refer to exists. Loading finishes
 * through callbacks on the main queue, so the first two tests rescan the content index, clear the
 * queue, start a load and then drain the queue until it reports back. The last test skips the
 * story classes and reads the JSON directly, comparing animation names with the characters' clip
 * list. Story names come from one folder listing, which leaves out the resource dictionary kept
 * beside the stories.
 */
#include <filesystem>
#include <fstream>
#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/story/OrvaDataResourceManager.h"
#include "core/story/StoryContext.h"
#include "core/story/StoryManager.h"
#include "platform/ContentIndex.h"
#include "platform/DataFolder.h"
#include "platform/MainQueue.h"
#include "support/LogCapture.h"

namespace {

std::vector<std::string> StoryNames() {
    std::vector<std::string> names;
    std::filesystem::path folder = std::filesystem::path(Platform::DataFolder::ContentPath()) / "stories";
    // With an error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path().extension() == ".json" &&
            entry.path().stem() != OrvaData::OrvaDataResourceManager::ResourcesAddress) {
            names.push_back(entry.path().stem().string());
        }
    }
    // Directory order is unspecified; sorting keeps the order of the runs and their failures
    // stable.
    std::sort(names.begin(), names.end());
    return names;
}

// Gives up after 600 drains and returns either way, so callers must check the condition
// themselves. If it already holds, nothing is drained.
void DrainUntil(const std::function<bool()>& done) {
    for (int frame = 0; frame < 600 && !done(); ++frame) {
        Platform::MainQueue::Drain();
    }
}

} // namespace

// The resource dictionary loads the way start-up loads it.
TEST(ContentStories, ResourceDictionaryLoads) {
    Platform::ContentIndex::Rescan();
    Platform::MainQueue::Clear();
    QOVATest::LogCapture log;
    OrvaData::OrvaDataResourceManager::Init();
    DrainUntil([] { return OrvaData::OrvaDataResourceManager::IsInitialised(); });
    ASSERT_TRUE(OrvaData::OrvaDataResourceManager::IsInitialised());
    EXPECT_TRUE(OrvaData::OrvaDataResourceManager::RootData().is_object());
    for (const auto& line : log.Texts(Platform::LogLevel::Error)) {
        ADD_FAILURE() << line;
    }
}

// Every story parses, starts at a start node and names only child stories that exist.
TEST(ContentStories, EveryStoryLoadsAndItsChildStoriesExist) {
    Platform::ContentIndex::Rescan();
    Platform::MainQueue::Clear();
    auto names = StoryNames();
    std::set<std::string> known(names.begin(), names.end());
    // Declared outside the loop because each context is handed a pointer to it.
    OrvaData::StoryManager manager;
    manager.Init();
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        QOVATest::LogCapture log;
        auto context = std::make_shared<OrvaData::StoryContext>();
        // Empty means the callback has not run yet, which a plain bool could not tell from a
        // failed load. A timeout and a failure both end as false in the assertion below.
        std::optional<bool> loaded;
        context->onStoryLoaded = [&](OrvaData::StoryContext&, bool success) { loaded = success; };
        context->LoadStory(name, &manager);
        DrainUntil([&] { return loaded.has_value(); });
        ASSERT_TRUE(loaded.value_or(false)) << "story " << name << " did not load";
        EXPECT_TRUE(context->CurrentNode().HasData()) << "story " << name << " has no start node";
        for (const auto& line : log.Texts(Platform::LogLevel::Error)) {
            ADD_FAILURE() << line;
        }
        for (const auto& [id, node] : context->Nodes().items()) {
            // The check for "obj" must come before node["obj"]: on a const JSON value, indexing a
            // missing key is undefined behaviour.
            if (node.value("defKey", "") != "playStory" || !node.contains("obj")) {
                continue;
            }
            const auto& obj = node["obj"];
            if (obj.contains("storyName") && obj["storyName"].is_string()) {
                std::string child = obj["storyName"].get<std::string>();
                EXPECT_TRUE(known.count(child) != 0)
                    << "story " << name << " node " << id << " plays missing story " << child;
            }
        }
    }
}

// Every clip a shipped story names for a speaker ("characterAnim_" + its "animation") is one of the
// characters' clips; an unknown name plays nothing and logs a warning at each line.
TEST(ContentStories, EveryAnimationAStoryNamesIsAClipOfTheCharacters) {
    const std::filesystem::path pack = Platform::DataFolder::ContentPath();
    std::ifstream clipsFile(pack / "characters" / "clips.json");
    ASSERT_TRUE(clipsFile);
    std::set<std::string> clips;
    // Walks objects and arrays to any depth and takes each string stored under "name", so it does
    // not depend on the file's layout. It is a std::function because the lambda calls itself.
    std::function<void(const nlohmann::json&)> collect = [&](const nlohmann::json& value) {
        if (value.is_object()) {
            if (auto name = value.find("name"); name != value.end() && name->is_string())
                clips.insert(name->get<std::string>());
            for (const auto& [key, inner] : value.items()) collect(inner);
        } else if (value.is_array()) {
            for (const auto& inner : value) collect(inner);
        }
    };
    collect(nlohmann::json::parse(clipsFile, nullptr, false));
    // Malformed JSON is parsed without an exception into a value that is neither object nor array,
    // leaving the set empty. This stops the test there, before each animation is reported as
    // unknown.
    ASSERT_TRUE(clips.count("characterAnim_idle"));
    for (const std::string& story : StoryNames()) {
        std::ifstream in(pack / "stories" / (story + ".json"));
        const auto document = nlohmann::json::parse(in, nullptr, false);
        // A story that does not parse, or has no nodes, is skipped here without a failure.
        if (!document.is_object() || !document.contains("nodes")) continue;
        for (const auto& [id, node] : document["nodes"].items()) {
            if (!node.contains("obj") || !node["obj"].is_object()) continue;
            // A node without an animation reads as an empty string and is skipped. The story gives
            // the short form: "idle" is looked up as "characterAnim_idle".
            const std::string animation = node["obj"].value("animation", "");
            if (animation.empty()) continue;
            EXPECT_TRUE(clips.count("characterAnim_" + animation))
                << story << " node " << id << " plays the unknown clip characterAnim_" << animation;
        }
    }
}
