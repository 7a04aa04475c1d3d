#include <gtest/gtest.h>

#include "platform/CommandLine.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "support/LogCapture.h"

#include <filesystem>

TEST(CommandLine, FlagsAndValues) {
    Platform::CommandLine::Set({"qova", "--headless", "--data-dir", "/tmp/x", "--frames"});
    EXPECT_TRUE(Platform::CommandLine::Has("--headless"));
    EXPECT_FALSE(Platform::CommandLine::Has("--version"));
    EXPECT_EQ(Platform::CommandLine::ValueOf("--data-dir").value_or(""), "/tmp/x");
    // A flag at the end has no value.
    EXPECT_FALSE(Platform::CommandLine::ValueOf("--frames").has_value());
}

TEST(DataFolder, OverriddenPathIsCreated) {
    QOVATest::TempDir dir;
    auto path = dir.Path() + "/saves/inner";
    Platform::DataFolder::SetPersistentPath(path);
    EXPECT_EQ(Platform::DataFolder::PersistentPath(), path);
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

TEST(Log, SinksSeeEveryLevelInOrder) {
    QOVATest::LogCapture capture;
    Platform::Log::Message("one");
    Platform::Log::Warning("two");
    Platform::Log::Error("three");
    ASSERT_EQ(capture.Lines().size(), 3u);
    EXPECT_EQ(capture.Lines()[0].level, Platform::LogLevel::Message);
    EXPECT_EQ(capture.Lines()[1].text, "two");
    EXPECT_EQ(capture.Texts(Platform::LogLevel::Error), std::vector<std::string>{"three"});
}
