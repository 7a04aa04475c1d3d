#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../EngineFixture.h"
#include "engine/audio/AudioManager.h"
#include "support/ContentSwaps.h"
#include "support/LogCapture.h"

using Engine::AudioManager;

namespace GroupsReaderTests {

class GroupsReader : public EngineTest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        AudioManager::SetSoundsFolder(folder.Path());
    }
    QOVATest::TempDir folder;
};

// Every field of the shipped groups file (the first bus, mixer group and group of each list) given
// each other JSON type: the file still loads, and a line names the file and the field.
TEST_F(GroupsReader, EveryTypeSwappedFieldOfTheShippedFileIsLoggedAndTheRestLoads) {
    const std::string shipped = QOVATest::ShippedText("sounds/groups.json");
    ASSERT_FALSE(shipped.empty());
    const int shippedGroups = AudioManager::LoadGroups(shipped, "sounds/groups.json");
    ASSERT_GT(shippedGroups, 10);
    for (const auto& swap : QOVATest::TypeSwaps(shipped)) {
        // A group's pitch is a range or one fixed number: a number in place of the range is no fault.
        if (swap.field == "pitch" && nlohmann::json::parse(swap.found, nullptr, false).is_number()) continue;
        QOVATest::LogCapture log;
        int added = 0;
        EXPECT_NO_THROW(added = AudioManager::LoadGroups(swap.text, "sounds/groups.json")) << swap.path;
        EXPECT_TRUE(QOVATest::NamesFileAndField(log, "sounds/groups.json", swap))
            << swap.path << " = " << swap.found << " went unlogged";
        // Only the list itself, or the one group's name, can cost groups.
        if (swap.path != "$.groups" && swap.path != "$.groups[0].name") {
            EXPECT_EQ(added, shippedGroups) << swap.path;
        }
    }
}

// The groups file that stopped the game at start: a bus volume written as text.
TEST_F(GroupsReader, ABusVolumeWrittenAsTextKeepsFullVolumeAndEveryGroupLoads) {
    const std::string damaged = QOVATest::FixtureText("content-readers/groups_bus_volume_text.json");
    ASSERT_FALSE(damaged.empty());
    // The fixture is a whole groups file of its day: every group it lists still loads.
    const auto groups = nlohmann::json::parse(damaged).at("groups").size();
    QOVATest::LogCapture log;
    EXPECT_EQ(AudioManager::LoadGroups(damaged, "sounds/groups.json"), static_cast<int>(groups));
    EXPECT_FLOAT_EQ(AudioManager::BusAuthoredVolume("SFXBus"), 1.0f);
    int named = 0;
    for (const auto& line : log.Lines())
        if (line.text.find("\"sounds/groups.json\" $.buses[") != std::string::npos &&
            line.text.find("].volume: expected a number, found text") != std::string::npos)
            ++named;
    EXPECT_EQ(named, 1);
}

} // namespace GroupsReaderTests
