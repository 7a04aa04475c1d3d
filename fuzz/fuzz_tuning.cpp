// Every mini-game's tuning file, of any content, read by the game's own loader: the first byte picks
// the game, the rest is the file. A bad file is logged and the defaults kept; nothing may stop a game.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>

#include "minigames/frame/MiniGameRegistry.h"
#include "platform/ContentIndex.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"

namespace {
std::string g_root;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Platform::Log::SetEchoToStderr(false);
    // A content folder of this run's own, with one file per game, written again for every input.
    g_root = (std::filesystem::temp_directory_path() / ("qova_fuzz_tuning_" + std::to_string(getpid()))).string();
    // Every shipped game's tuning file, as the game list names them.
    for (const auto* game : QOVA::MiniGameRegistry::Shipped()) {
        const auto path = std::filesystem::path(g_root) / game->tuningFile;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << "{}";
    }
    Platform::DataFolder::SetContentPath(g_root);
    Platform::ContentIndex::Rescan();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const auto games = QOVA::MiniGameRegistry::Shipped();
    const auto* game = games[data[0] % games.size()];
    std::ofstream(std::filesystem::path(g_root) / game->tuningFile, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    game->readTuning(game->tuningFile);
    return 0;
}
