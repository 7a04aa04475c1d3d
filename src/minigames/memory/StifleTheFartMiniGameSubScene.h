#pragma once
#include "engine/ObjectRef.h"
#include "shell/SubSceneRoot.h"
#include "ui/DialoguePlayer.h"

namespace Engine {
class GameObject;
class Scene;
} // namespace Engine

namespace QOVA {

class StifleTheFartCard;
class StifleTheFartMiniGame;

// Plays the higher-or-lower cards on their own, outside a date.
class StifleTheFartMiniGameSubScene : public SubSceneRoot {
public:
    static constexpr const char* SceneName = "StifleTheFartMiniGameSubScene";

    bool IsLoaded() override { return true; }
    void CreateTestData() override;
    void SceneLoaded(int flow) override;
    StifleTheFartMiniGame* Game() const { return _game.Get(); }
    void SetDialoguePlayer(DialoguePlayer* dialogue) { _dialoguePlayer = dialogue; }

    // The game's placeholder layout under a 1920x1080 canvas parent.
    static StifleTheFartMiniGame* BuildGame(Engine::GameObject* canvasObject);
    static StifleTheFartCard* BuildCard(Engine::GameObject* parent, const std::string& name,
                                        Platform::Vector2 position);
    static void BuildScene(Engine::Scene& scene);
    static void RegisterScene();

protected:
    void Awake() override;

private:
    Engine::ObjectRef<StifleTheFartMiniGame> _game;
    Engine::ObjectRef<DialoguePlayer> _dialoguePlayer;
};

} // namespace QOVA
