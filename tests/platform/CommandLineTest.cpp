/*
 * Tests three small platform services: the command line, the data folder and the log. The command
 * line is stored for the whole process by Set and then read by Has, ValueOf and Check, so each
 * test sets the arguments it needs first. The log test registers a capture before it writes, since
 * a sink sees the lines sent while it exists.
 */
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

TEST(CommandLine, CheckAcceptsOnlyKnownSwitchesWithTheirValues) {
    // Here --headless takes no value, while the other two name the value they need. That name
    // appears both in the error, as in "--frames needs N", and in the usage line.
    const std::vector<Platform::CommandLine::Switch> known = {
        {"--headless", ""}, {"--frames", "N"}, {"--data-dir", "DIR"}};
    struct Case {
        std::vector<std::string> args;
        std::string problem; // empty: accepted
    };
    const std::vector<Case> cases = {
        {{"qova"}, ""},
        {{"qova", "--headless", "--frames", "3", "--data-dir", "/tmp/x"}, ""},
        // A value that looks like a switch is still the value.
        {{"qova", "--data-dir", "--headless"}, ""},
        {{"qova", "--headles"}, "unknown switch '--headles'"},
        {{"qova", "--headless", "stray"}, "unknown switch 'stray'"},
        {{"qova", "--frames"}, "--frames needs N"},
        {{"qova", "--headless", "--data-dir"}, "--data-dir needs DIR"},
    };
    // Check reports a problem as text and gives no value when the arguments are fine. The program
    // name in first place is not checked as a switch.
    for (const auto& c : cases) {
        Platform::CommandLine::Set(c.args);
        auto problem = Platform::CommandLine::Check(known);
        EXPECT_EQ(problem.value_or(""), c.problem) << c.args.back();
    }
    EXPECT_EQ(Platform::CommandLine::Usage("qova", known), "usage: qova [--headless] [--frames N] [--data-dir DIR]");
    // Clears the arguments of the last case so that they do not stay set for later tests.
    Platform::CommandLine::Set(std::vector<std::string>{});
}

TEST(DataFolder, OverriddenPathIsCreated) {
    QOVATest::TempDir dir;
    // Neither "saves" nor "inner" exists yet, so setting the path has to create the parent folder
    // too.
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
    // Asserted first, because the lines below index into the list.
    ASSERT_EQ(capture.Lines().size(), 3u);
    EXPECT_EQ(capture.Lines()[0].level, Platform::LogLevel::Message);
    EXPECT_EQ(capture.Lines()[1].text, "two");
    EXPECT_EQ(capture.Texts(Platform::LogLevel::Error), std::vector<std::string>{"three"});
}
