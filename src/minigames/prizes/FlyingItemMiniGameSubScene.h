#pragma once
#include <cstdint>

#include "engine/ObjectRef.h"
#include "minigames/prizes/FlyingItemMiniGame.h"
#include "shell/SubSceneRoot.h"

namespace Engine {
class GameObject;
class Scene;
class Transform;
} // namespace Engine

namespace QOVA {

class SceneCharacter;
class UIButton;

// Plays the flying bonus items on their own: a date at the British venue, the first kind, then
// the other once the first has finished.
class FlyingItemMiniGameSubScene : public SubSceneRoot {
public:
    static constexpr const char* SceneName = "FlyingItemMiniGameSubScene";

    std::int32_t _strikesToAdd = 0;
    FlyingItemMiniGame::SpawnType _firstSpawnType = FlyingItemMiniGame::SpawnType::Coin;
    bool _spawnSecondItem = true;

    bool IsLoaded() override { return true; }
    void CreateTestData() override;
    void SceneLoaded(int flow) override;
    FlyingItemMiniGame* Game() const { return _game.Get(); }
    void SetCharacters(SceneCharacter* client, SceneCharacter* candidate);
    void SetFullscreenButton(UIButton* button);
    int Completions() const { return _completions; }

    // The game under a world parent, with its own screen canvas for the buttons, title and flights.
    static FlyingItemMiniGame* BuildGame(Engine::Transform* parent);
    static void BuildScene(Engine::Scene& scene);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void StartFirst();
    void Completed(FlyingItemMiniGameResult result, float animationTime);
    FlyingItemMiniGameParams Params() const;

    Engine::ObjectRef<FlyingItemMiniGame> _game;
    Engine::ObjectRef<SceneCharacter> _clientCharacter, _candidateCharacter;
    Engine::ObjectRef<UIButton> _fullscreenButton;
    int _completions = 0;
};

} // namespace QOVA
