#include <filesystem>
#include <set>

#include <gtest/gtest.h>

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
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path().extension() == ".json" &&
            entry.path().stem() != OrvaData::OrvaDataResourceManager::ResourcesAddress) {
            names.push_back(entry.path().stem().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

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
    OrvaData::StoryManager manager;
    manager.Init();
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        QOVATest::LogCapture log;
        auto context = std::make_shared<OrvaData::StoryContext>();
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
