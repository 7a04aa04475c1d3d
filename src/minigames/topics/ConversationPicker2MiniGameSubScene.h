#pragma once
#include "engine/ObjectRef.h"
#include "shell/SubSceneRoot.h"

namespace Engine {
class GameObject;
class Scene;
} // namespace Engine

namespace QOVA {

class ConversationPicker2MiniGame;

// Plays the flip-button topic picker on its own; nothing else in the game opens it.
class ConversationPicker2MiniGameSubScene : public SubSceneRoot {
public:
    static constexpr const char* SceneName = "ConversationPicker2MiniGameSubScene";

    bool IsLoaded() override { return true; }
    void SceneLoaded(int flow) override;
    ConversationPicker2MiniGame* Game() const { return _miniGame.Get(); }

    // The picker's placeholder layout under a 1920x1080 canvas parent.
    static ConversationPicker2MiniGame* BuildGame(Engine::GameObject* canvasObject);
    static void BuildScene(Engine::Scene& scene);
    static void RegisterScene();

protected:
    void Awake() override;

private:
    Engine::ObjectRef<ConversationPicker2MiniGame> _miniGame;
};

} // namespace QOVA
