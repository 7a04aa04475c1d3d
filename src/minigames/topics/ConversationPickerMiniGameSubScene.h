#pragma once
#include "engine/ObjectRef.h"
#include "shell/SubSceneRoot.h"

namespace Engine {
class GameObject;
class Scene;
} // namespace Engine

namespace QOVA {

class ConversationPickerMiniGame;

// Plays the wheel topic picker on its own; nothing else in the game opens it.
class ConversationPickerMiniGameSubScene : public SubSceneRoot {
public:
    static constexpr const char* SceneName = "ConversationPickerMiniGameSubScene";

    bool IsLoaded() override { return true; }
    void SceneLoaded(int flow) override;
    ConversationPickerMiniGame* Game() const { return _miniGame.Get(); }

    // The picker's placeholder layout under a 1920x1080 canvas parent.
    static ConversationPickerMiniGame* BuildGame(Engine::GameObject* canvasObject);
    static void BuildScene(Engine::Scene& scene);

protected:
    void Awake() override;

private:
    Engine::ObjectRef<ConversationPickerMiniGame> _miniGame;
};

} // namespace QOVA
