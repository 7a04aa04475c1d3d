/*
 * Runs PreferenceStore against a temporary folder and checks what survives on disk, what happens
 * with a damaged file and what a failed write leaves behind. The store is reached through static
 * calls and so is shared by all tests here; the fixture points it at a new folder before each one
 * and back afterwards. Reload drops what is held in memory, which lets a test act out a restart.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/DataFolder.h"
#include "platform/PreferenceStore.h"
#include "support/LogCapture.h"
#include "support/ScopedFullDisk.h"

using Platform::PreferenceStore;

class PreferenceStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The old path has to be saved before it is replaced, and Reload comes last so that the
        // store forgets values from the previous folder.
        _previous = Platform::DataFolder::PersistentPath();
        Platform::DataFolder::SetPersistentPath(_temp.Path());
        PreferenceStore::Reload();
    }
    void TearDown() override {
        Platform::DataFolder::SetPersistentPath(_previous);
        // Without this reload, values from the temporary folder would stay in memory for whatever
        // test runs next.
        PreferenceStore::Reload();
    }
    QOVATest::TempDir _temp;
    std::string _previous;
};

TEST_F(PreferenceStoreTest, ValuesSurviveARestart) {
    EXPECT_FALSE(PreferenceStore::HasKey("PlayerSettings"));
    EXPECT_EQ(PreferenceStore::GetString("PlayerSettings", "none"), "none");
    // The value is itself JSON with escaped quotes, so it comes back unchanged only if the store's
    // own quoting is right.
    ASSERT_TRUE(PreferenceStore::SetString("PlayerSettings", "{\"a\":\"\\\"q\\\"\"}"));
    ASSERT_TRUE(PreferenceStore::SetString("Other", "x"));
    PreferenceStore::Reload();
    EXPECT_EQ(PreferenceStore::GetString("PlayerSettings"), "{\"a\":\"\\\"q\\\"\"}");
    ASSERT_TRUE(PreferenceStore::DeleteKey("PlayerSettings"));
    PreferenceStore::Reload();
    EXPECT_FALSE(PreferenceStore::HasKey("PlayerSettings"));
    EXPECT_EQ(PreferenceStore::GetString("Other"), "x");
}

TEST_F(PreferenceStoreTest, DamagedFileStartsEmpty) {
    QOVATest::LogCapture log;
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // next line. No Reload is needed, since the one in SetUp leaves the reading to the first
    // look-up.
    std::ofstream(PreferenceStore::FilePath()) << "{broken";
    EXPECT_FALSE(PreferenceStore::HasKey("Other"));
    EXPECT_TRUE(log.Contains("Preferences unreadable"));
    EXPECT_TRUE(PreferenceStore::SetString("Other", "y"));
    PreferenceStore::Reload();
    EXPECT_EQ(PreferenceStore::GetString("Other"), "y");
}

TEST_F(PreferenceStoreTest, FailedWriteIsReported) {
    QOVATest::LogCapture log;
    QOVATest::ScopedFullDisk full;
    EXPECT_FALSE(PreferenceStore::SetString("Other", "z"));
    EXPECT_TRUE(log.Contains("Failed to write preferences"));
    EXPECT_FALSE(PreferenceStore::HasKey("Other")) << "a value that never reached the disk is not kept";
}

TEST_F(PreferenceStoreTest, AFailedChangeLeavesTheStoreAsOnDisk) {
    ASSERT_TRUE(PreferenceStore::SetString("Kept", "old"));
    ASSERT_TRUE(PreferenceStore::SetString("Gone", "still here"));
    {
        QOVATest::LogCapture log;
        QOVATest::ScopedFullDisk full;
        std::string error;
        // This overload hands the reason back through error and writes no log line itself.
        EXPECT_FALSE(PreferenceStore::SetString("Kept", "new", error));
        EXPECT_FALSE(error.empty());
        EXPECT_FALSE(log.Contains("Failed to write preferences")) << "the caller logs its own line";
        EXPECT_FALSE(PreferenceStore::DeleteKey("Gone"));
        EXPECT_EQ(PreferenceStore::GetString("Kept"), "old");
        EXPECT_EQ(PreferenceStore::GetString("Gone"), "still here");
    }
    // The disk is writable again here. Had "new" or the deletion lingered in memory, this
    // successful write could carry it to disk, and the reload below would show it.
    ASSERT_TRUE(PreferenceStore::SetString("Other", "x"));
    PreferenceStore::Reload();
    EXPECT_EQ(PreferenceStore::GetString("Kept"), "old");
    EXPECT_EQ(PreferenceStore::GetString("Gone"), "still here");
}
