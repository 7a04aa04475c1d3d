#pragma once
#include <span>
#include <string>
#include <string_view>

namespace Engine {
class Scene;
}

namespace QOVA {

// One mini-game: its stand-alone scene's name and builder, and its tuning. Each game defines its
// entry beside its sub-scene with QOVA_MINI_GAME(SubScene, Tuning, file); the game list names each
// entry once.
struct MiniGameEntry {
    const char* sceneName;
    void (*buildScene)(Engine::Scene& scene);
    // The game's tuning file in the pack, and its reader (which logs what it cannot use).
    const char* tuningFile;
    void (*readTuning)(const std::string& address);
};

// The mini-games the game ships, found by their scene names; the frame knows no game itself.
class MiniGameRegistry {
public:
    // Every listed game, in list order (defined by the game list, outside the frame).
    static std::span<const MiniGameEntry* const> Shipped();
    // The listed game whose scene has the name; none for any other name.
    static const MiniGameEntry* Find(std::string_view sceneName);
    // Registers each listed game's scene under its name.
    static void RegisterScenes();
};

} // namespace QOVA

// The entry of a game's sub-scene class (with its SceneName and static BuildScene) and of its tuning
// record (with a static Load(address)) read from the file, at file scope.
#define QOVA_MINI_GAME(SubScene, Tuning, TuningFile)                                                                   \
    namespace QOVA::MiniGameList {                                                                                     \
    extern const ::QOVA::MiniGameEntry SubScene;                                                                       \
    const ::QOVA::MiniGameEntry SubScene{::QOVA::SubScene::SceneName, &::QOVA::SubScene::BuildScene, TuningFile,       \
                                         [](const std::string& address) { (void)::QOVA::Tuning::Load(address); }};     \
    }
