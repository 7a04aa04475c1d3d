#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "minigames/frame/MiniGameRegistry.h"
#include "minigames/frame/MiniGameTuning.h"
#include "minigames/puzzle/RoseOrKnickersMiniGame.h"
#include "minigames/timing/TakeSelfieMiniGame.h"
#include "platform/DataFolder.h"
#include "support/ContentSwaps.h"
#include "support/LogCapture.h"

namespace TuningTypeSwapTests {

struct TuningFile {
    const char* file; // its place in the pack, also the address it is read from
    std::function<void(const std::string&)> load;
};

// Every listed game's tuning file with its reader.
std::vector<TuningFile> TuningFiles() {
    std::vector<TuningFile> files;
    for (const QOVA::MiniGameEntry* game : QOVA::MiniGameRegistry::Shipped())
        files.push_back({game->tuningFile, game->readTuning});
    return files;
}

// Every field of every game's shipped tuning file, given each other JSON type (and numbers no field
// can hold), is read without a throw, and a line names the file and the field.
TEST(TuningTypeSwaps, EveryGameKeepsItsDefaultsAndNamesTheFieldForEveryWrongType) {
    for (const auto& tuning : TuningFiles()) {
        const std::string shipped = QOVATest::ShippedText(tuning.file);
        ASSERT_FALSE(shipped.empty()) << tuning.file;
        QOVATest::ScopedContentFolder folder;
        int swaps = 0;
        for (const auto& swap : QOVATest::TypeSwaps(shipped)) {
            folder.Write(tuning.file, swap.text);
            QOVATest::LogCapture log;
            EXPECT_NO_THROW(tuning.load(tuning.file)) << tuning.file << " " << swap.path << " = " << swap.found;
            EXPECT_TRUE(QOVATest::NamesFileAndField(log, tuning.file, swap))
                << tuning.file << " " << swap.path << " = " << swap.found << " went unlogged";
            ++swaps;
        }
        EXPECT_GT(swaps, 0) << tuning.file;
    }
}

// The gift-box tuning that aborted the game: a list where a point's number belongs.
TEST(TuningTypeSwaps, TheGiftBoxFileWithAListInItsPointLoadsWithItsDefault) {
    QOVATest::ScopedContentFolder folder;
    folder.Write("tuning/RoseOrKnickersMiniGame.json",
                 QOVATest::FixtureText("content-readers/RoseOrKnickersMiniGame.json"));
    QOVATest::LogCapture log;
    const auto tuning = QOVA::RoseOrKnickersTuning::Load("tuning/RoseOrKnickersMiniGame.json");
    EXPECT_EQ(tuning.chosenBoxFinalPosition, QOVA::RoseOrKnickersTuning().chosenBoxFinalPosition);
    EXPECT_FLOAT_EQ(tuning.easyShuffleDuration, 0.8f);
    EXPECT_EQ(log.Count("\"tuning/RoseOrKnickersMiniGame.json\" $.chosenBoxFinalPosition: expected a point"), 1);
}

// An empty list of awful expressions would make the photo nearly impossible to spoil.
TEST(TuningTypeSwaps, AnEmptyExpressionListKeepsTheSelfieDefaultWithAWarning) {
    QOVATest::ScopedContentFolder folder;
    folder.Write("tuning/TakeSelfieMiniGame.json", R"({"awfulExpressions": [], "goodExpressions": ["", ""]})");
    QOVATest::LogCapture log;
    const auto tuning = QOVA::TakeSelfieTuning::Load("tuning/TakeSelfieMiniGame.json");
    const QOVA::TakeSelfieTuning defaults;
    EXPECT_FALSE(defaults.awfulExpressions.empty());
    EXPECT_EQ(tuning.awfulExpressions, defaults.awfulExpressions);
    EXPECT_EQ(tuning.goodExpressions, defaults.goodExpressions);
    EXPECT_EQ(log.Count("$.awfulExpressions: the list has no usable entry; keeping the default"), 1);
    EXPECT_EQ(log.Count("$.goodExpressions: the list holds only empty names; keeping the default"), 1);
}

// Every shipped tuning file reads without a line: no value missing, of another kind or out of its
// range. Every mini-game tuning file of the pack belongs to a listed game, so a new one is checked too.
TEST(MiniGameTuning, TheShippedTuningStaysInRange) {
    std::set<std::string> read;
    for (const auto& tuning : TuningFiles()) {
        QOVATest::LogCapture log;
        tuning.load(tuning.file);
        read.insert(tuning.file);
        for (const auto& line : log.Lines())
            EXPECT_EQ(line.level, Platform::LogLevel::Message) << tuning.file << ": " << line.text;
    }
    const std::filesystem::path folder = std::filesystem::path(Platform::DataFolder::ContentPath()) / "tuning";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // The venue draw's envelopes are the agency's, read by its own screen.
        if (!name.ends_with("MiniGame.json") || name == "DateEnvelopeMiniGame.json") continue;
        ++files;
        EXPECT_TRUE(read.contains("tuning/" + name)) << name << " belongs to no listed game";
    }
    EXPECT_GT(files, 0) << folder;
}

} // namespace TuningTypeSwapTests
