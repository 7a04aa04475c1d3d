/*
 * Checks the batch files that start a built game with a chosen window mode, resolution and touch
 * option. One call writes the whole set into a folder; the tests compare the contents exactly and
 * then try a folder that does not exist.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/LogCapture.h"
#include "tools/dev/BatchFileWriter.h"

using QOVA::Tools::BatchFileWriter;

namespace LaunchFilesTests {

std::string ReadAll(const std::string& path) {
    // Binary mode keeps the stream from translating line endings, so a stray carriage return or
    // newline would show up in the comparison.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(LaunchFilesTest, TenFilesEachHoldOneLaunchLine) {
    QOVATest::TempDir dir;
    // An older file of the same name is replaced whole.
    std::ofstream(dir.Path() + "/launch-windowed-720p.bat") << "old line that was much longer than the new one\n";
    ASSERT_TRUE(BatchFileWriter::WriteBuildLaunchFiles(dir.Path(), "Game.exe"));
    // The comparison includes the space that ends the first eight lines; in the last two the touch
    // switch follows that space and nothing comes after it.
    const std::pair<const char*, const char*> expected[] = {
        {"launch-windowed-720p", "\"Game.exe\" -screen-fullscreen 0 -screen-width 1280 -screen-height 720 "},
        {"launch-windowed-1080p", "\"Game.exe\" -screen-fullscreen 0 -screen-width 1920 -screen-height 1080 "},
        {"launch-fullscreen-1080p", "\"Game.exe\" -screen-fullscreen 1 -screen-width 1920 -screen-height 1080 "},
        {"launch-fullscreen-4k", "\"Game.exe\" -screen-fullscreen 1 -screen-width 3840 -screen-height 2160 "},
        {"launch-windowed-ultrawide_21_by_9_1680_720",
         "\"Game.exe\" -screen-fullscreen 0 -screen-width 1680 -screen-height 720 "},
        {"launch-fullscreen-ultrawide_21_by_9",
         "\"Game.exe\" -screen-fullscreen 1 -screen-width 3440 -screen-height 1440 "},
        {"launch-windowed_4_by_3_1024_768", "\"Game.exe\" -screen-fullscreen 0 -screen-width 1024 -screen-height 768 "},
        {"launch-windowed-steamdeck_16_by_10_1280_800",
         "\"Game.exe\" -screen-fullscreen 0 -screen-width 1280 -screen-height 800 "},
        {"launch-windowed-1080p-simulate-touch",
         "\"Game.exe\" -screen-fullscreen 0 -screen-width 1920 -screen-height 1080 -simulate-touch-only"},
        {"launch-fullscreen-4k-simulate-touch",
         "\"Game.exe\" -screen-fullscreen 1 -screen-width 3840 -screen-height 2160 -simulate-touch-only"},
    };
    for (const auto& [name, line] : expected)
        EXPECT_EQ(ReadAll(dir.Path() + "/" + name + ".bat"), line) << name;
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.Path())) ++files;
    EXPECT_EQ(files, 10);
}

TEST(LaunchFilesTest, AnUnwritableFolderIsReportedAsAFailure) {
    QOVATest::TempDir dir;
    QOVATest::LogCapture log;
    EXPECT_FALSE(BatchFileWriter::WriteBuildLaunchFiles(dir.Path() + "/missing", "Game.exe"));
    // One message for each of the ten files: a failure does not stop the writer from trying the
    // rest.
    EXPECT_EQ(log.Count("Could not write the launch file"), 10);
}

} // namespace LaunchFilesTests
