#pragma once
#include "engine/ObjectRef.h"
#include "shell/SubSceneRoot.h"

namespace Engine {
class GameObject;
class Scene;
} // namespace Engine

namespace QOVA {

class ConversationPicker3MiniGame;

// Plays the topic slot machine on its own, outside a date.
class ConversationPicker3MiniGameSubScene : public SubSceneRoot {
public:
    static constexpr const char* SceneName = "ConversationPicker3MiniGameSubScene";

    bool IsLoaded() override { return true; }
    void SceneLoaded(int flow) override;
    ConversationPicker3MiniGame* Game() const { return _miniGame.Get(); }

    // The machine's placeholder layout under a 1920x1080 canvas parent.
    static ConversationPicker3MiniGame* BuildGame(Engine::GameObject* canvasObject);
    static void BuildScene(Engine::Scene& scene);
    static void RegisterScene();

protected:
    void Awake() override;

private:
    Engine::ObjectRef<ConversationPicker3MiniGame> _miniGame;
};

} // namespace QOVA
