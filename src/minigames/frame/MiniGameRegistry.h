#pragma once
#include <span>
#include <string_view>

namespace Engine {
class Scene;
}

namespace QOVA {

// One mini-game's stand-alone scene: its name and the function that builds it. Each game defines
// its entry beside its sub-scene with QOVA_MINI_GAME(SubScene); the game list names each entry once.
struct MiniGameEntry {
    const char* sceneName;
    void (*buildScene)(Engine::Scene& scene);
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

// The entry of a game's sub-scene class (with its SceneName and static BuildScene), at file scope.
#define QOVA_MINI_GAME(SubScene)                                                                                       \
    namespace QOVA::MiniGameList {                                                                                     \
    extern const ::QOVA::MiniGameEntry SubScene;                                                                       \
    const ::QOVA::MiniGameEntry SubScene{::QOVA::SubScene::SceneName, &::QOVA::SubScene::BuildScene};                  \
    }
