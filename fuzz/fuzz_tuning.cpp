// Every mini-game's tuning file, of any content, read by the game's own loader: the first byte picks
// the game, the rest is the file. A bad file is logged and the defaults kept; nothing may stop a game.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>

#include "minigames/appearance/PhotofitMiniGame.h"
#include "minigames/appearance/SpotTheDifferenceMiniGame.h"
#include "minigames/choice/ChooseAMovieMiniGame.h"
#include "minigames/choice/DessertTrolleyMiniGame.h"
#include "minigames/choice/FlirtingMiniGame.h"
#include "minigames/choice/MenuMiniGame.h"
#include "minigames/frame/MiniGameTuning.h"
#include "minigames/memory/ChildhoodMemoriesMiniGame.h"
#include "minigames/memory/ComplimentTheChefMiniGame.h"
#include "minigames/memory/CrossTheTilesMiniGame.h"
#include "minigames/memory/RememberNameMiniGame.h"
#include "minigames/memory/StifleTheFartMiniGame.h"
#include "minigames/physics/FlingFoodMiniGame.h"
#include "minigames/physics/SpiderMiniGame.h"
#include "minigames/prizes/ChocolateBoxMiniGame.h"
#include "minigames/prizes/FindInPictureMiniGame.h"
#include "minigames/prizes/FlyingItemMiniGame.h"
#include "minigames/prizes/SplitTheBillMiniGame.h"
#include "minigames/puzzle/RoseOrKnickersMiniGame.h"
#include "minigames/puzzle/TipTheWaiterMiniGame.h"
#include "minigames/slicing/DivideTheDessertMiniGame.h"
#include "minigames/timing/PerfumeMiniGame.h"
#include "minigames/timing/RingTaxiMiniGame.h"
#include "minigames/timing/TakeSelfieMiniGame.h"
#include "minigames/topics/ConversationPicker2MiniGame.h"
#include "minigames/topics/ConversationPicker3MiniGame.h"
#include "minigames/topics/ConversationPickerMiniGame.h"
#include "minigames/topics/WheelOfMisfortuneMiniGame.h"
#include "platform/ContentIndex.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"

namespace {
struct TuningFile {
    const char* file;
    std::function<void(const std::string&)> load;
};

const TuningFile Files[] = {
    {"tuning/DivideTheDessertMiniGame.json", [](const std::string& a) { (void)QOVA::DivideTheDessertTuning::Load(a); }},
    {"tuning/SpotTheDifferenceMiniGame.json",
     [](const std::string& a) { (void)QOVA::SpotTheDifferenceTuning::Load(a); }},
    {"tuning/PhotofitMiniGame.json", [](const std::string& a) { (void)QOVA::PhotofitTuning::Load(a); }},
    {"tuning/WheelOfMisfortuneMiniGame.json",
     [](const std::string& a) { (void)QOVA::WheelOfMisfortuneTuning::Load(a); }},
    {"tuning/ConversationPicker2MiniGame.json",
     [](const std::string& a) { (void)QOVA::ConversationPicker2Tuning::Load(a); }},
    {"tuning/ConversationPickerMiniGame.json",
     [](const std::string& a) { (void)QOVA::ConversationPickerTuning::Load(a); }},
    {"tuning/ConversationPicker3MiniGame.json",
     [](const std::string& a) { (void)QOVA::ConversationPicker3Tuning::Load(a); }},
    {"tuning/SpiderMiniGame.json", [](const std::string& a) { (void)QOVA::SpiderTuning::Load(a); }},
    {"tuning/FlingFoodMiniGame.json", [](const std::string& a) { (void)QOVA::FlingFoodTuning::Load(a); }},
    {"tuning/TipTheWaiterMiniGame.json", [](const std::string& a) { (void)QOVA::TipTheWaiterTuning::Load(a); }},
    {"tuning/RoseOrKnickersMiniGame.json", [](const std::string& a) { (void)QOVA::RoseOrKnickersTuning::Load(a); }},
    {"tuning/TakeSelfieMiniGame.json", [](const std::string& a) { (void)QOVA::TakeSelfieTuning::Load(a); }},
    {"tuning/PerfumeMiniGame.json", [](const std::string& a) { (void)QOVA::PerfumeTuning::Load(a); }},
    {"tuning/RingTaxiMiniGame.json", [](const std::string& a) { (void)QOVA::RingTaxiTuning::Load(a); }},
    {"tuning/FlirtingMiniGame.json", [](const std::string& a) { (void)QOVA::FlirtingTuning::Load(a); }},
    {"tuning/ChooseAMovieMiniGame.json", [](const std::string& a) { (void)QOVA::ChooseAMovieTuning::Load(a); }},
    {"tuning/DessertTrolleyMiniGame.json", [](const std::string& a) { (void)QOVA::DessertTrolleyTuning::Load(a); }},
    {"tuning/MenuMiniGame.json", [](const std::string& a) { (void)QOVA::MenuTuning::Load(a); }},
    {"tuning/ChocolateBoxMiniGame.json", [](const std::string& a) { (void)QOVA::ChocolateBoxTuning::Load(a); }},
    {"tuning/FindInPictureMiniGame.json", [](const std::string& a) { (void)QOVA::FindInPictureTuning::Load(a); }},
    {"tuning/SplitTheBillMiniGame.json", [](const std::string& a) { (void)QOVA::SplitTheBillTuning::Load(a); }},
    {"tuning/FlyingItemMiniGame.json", [](const std::string& a) { (void)QOVA::FlyingItemTuning::Load(a); }},
    {"tuning/RememberNameMiniGame.json", [](const std::string& a) { (void)QOVA::RememberNameTuning::Load(a); }},
    {"tuning/StifleTheFartMiniGame.json", [](const std::string& a) { (void)QOVA::StifleTheFartTuning::Load(a); }},
    {"tuning/ComplimentTheChefMiniGame.json",
     [](const std::string& a) { (void)QOVA::ComplimentTheChefTuning::Load(a); }},
    {"tuning/ChildhoodMemoriesMiniGame.json",
     [](const std::string& a) { (void)QOVA::ChildhoodMemoriesTuning::Load(a); }},
    {"tuning/CrossTheTilesMiniGame.json", [](const std::string& a) { (void)QOVA::CrossTheTilesTuning::Load(a); }},
};

std::string g_root;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Platform::Log::SetEchoToStderr(false);
    // A content folder of this run's own, with one file per game, written again for every input.
    g_root = (std::filesystem::temp_directory_path() / ("qova_fuzz_tuning_" + std::to_string(getpid()))).string();
    for (const auto& f : Files) {
        const auto path = std::filesystem::path(g_root) / f.file;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << "{}";
    }
    Platform::DataFolder::SetContentPath(g_root);
    Platform::ContentIndex::Rescan();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const auto& game = Files[data[0] % (sizeof(Files) / sizeof(Files[0]))];
    std::ofstream(std::filesystem::path(g_root) / game.file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    game.load(game.file);
    return 0;
}
