#pragma once
#include <memory>

#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "model/characters/Character.h"
#include "shell/SubSceneRoot.h"
#include "ui/DialoguePlayer.h"

namespace Engine {
class GameObject;
class Scene;
} // namespace Engine

namespace QOVA {

class ComplimentTheChefMiniGame;
class Earpiece;

// Plays the chef's sequence on its own, outside a date.
class ComplimentTheChefMiniGameSubScene : public SubSceneRoot {
public:
    static constexpr const char* SceneName = "ComplimentTheChefMiniGameSubScene";

    bool IsLoaded() override { return true; }
    void CreateTestData() override;
    void SceneLoaded(int flow) override;
    ComplimentTheChefMiniGame* Game() const { return _game.Get(); }
    void SetDialoguePlayer(DialoguePlayer* dialogue) { _dialoguePlayer = dialogue; }

    // The game's placeholder layout under a 1920x1080 canvas parent.
    static ComplimentTheChefMiniGame* BuildGame(Engine::GameObject* canvasObject);
    static void BuildScene(Engine::Scene& scene);
    static void RegisterScene();

protected:
    void Awake() override;

private:
    Engine::ObjectRef<ComplimentTheChefMiniGame> _game;
    Engine::ObjectRef<DialoguePlayer> _dialoguePlayer;
    Engine::Subscription _earpieceTalk;
};

} // namespace QOVA
