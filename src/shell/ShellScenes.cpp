#include "shell/ShellScenes.h"

#include <memory>

#include "engine/Component.h"
#include "engine/Wait.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "shell/BootSceneRoot.h"
#include "shell/PlaceholderSceneRoot.h"
#include "shell/PlayableSceneData.h"
#include "model/state/GameState.h"
#include "shell/SubSceneRoot.h"
#include "shell/Top.h"
#include "shell/title/TitleScreenBuilder.h"

namespace QOVA {
namespace {

// Only where the menus are not registered (the shell's and creation's own tests): once the change into
// the stand-in menu has ended, a player who has no character yet is sent to player creation. The real
// menu, registered later under the same name, makes this decision itself.
class MainMenuStartUpHook : public Engine::Component {
protected:
    void Start() override { StartRoutine(Run()); }

private:
    Engine::Routine Run() {
        co_await Engine::Wait::Until([] { return Top::Instance() && !Top::Instance()->IsChangingScene(); });
        Top* top = Top::Instance();
        const auto& state = Model::GameState::Current();
        bool created = state && state->Player.HasCreatedCharacter;
        for (SubSceneRoot* sub : top->SubSceneRoots()) {
            sub->GetGameObject()->SetActive(!created);
            if (!created) sub->SceneBegin();
            break;
        }
    }
};

void RegisterPlaceholder(const char* sceneName) {
    if (Engine::SceneRegistry::Contains(sceneName)) return;
    Engine::SceneRegistry::Register(sceneName, [name = std::string(sceneName)](Engine::Scene& scene) {
        auto* root = Engine::GameObject::Create(name, scene);
        root->AddComponent<PlaceholderSceneRoot>(name);
        // The screen's name, so whoever plays sees where the game has got to.
        root->AddComponent<Engine::UI::Canvas>();
        auto* caption = Engine::GameObject::Create("Caption", &root->GetTransform());
        caption->AddComponent<Engine::UI::RectTransform>()->Stretch();
        auto* label = caption->AddComponent<Engine::UI::Label>();
        label->SetText(name + "\n(this screen is still to come)");
        label->fontSize = 64;
        label->alignment = Engine::TextAlignment::Center;
        if (name == ShellScenes::MainMenuScene) root->AddComponent<MainMenuStartUpHook>();
    });
}

void RegisterSet(const char* setName, const char* sceneName, const char* subSceneName = nullptr) {
    if (PlayableSceneData::Contains(setName)) return;
    std::vector<SceneRef> scenes{SceneRef(sceneName)};
    if (subSceneName && Engine::SceneRegistry::Contains(subSceneName)) scenes.emplace_back(subSceneName);
    PlayableSceneData::Register(std::make_shared<PlayableSceneData>(setName, std::move(scenes)));
}

} // namespace

void ShellScenes::Register() {
    // Holds no root, so the engine keeps an active scene while the old set goes and the new one loads.
    Engine::SceneRegistry::Register(EmptyScene, [](Engine::Scene&) {});
    TitleScreenBuilder::Register();
    RegisterPlaceholder(MainMenuScene);
    RegisterSet(TitleSet, TitleScene);
    // Player creation joins the menu's set when it is registered (before this call).
    RegisterSet(MainMenuSet, MainMenuScene, "PlayerCreation");
    Engine::SceneRegistry::Register(BootScene, [](Engine::Scene& scene) {
        Top::Create(true);
        auto first = PlayableSceneData::Find(TitleSet);
        Engine::GameObject::Create("BootSceneRoot", scene)->AddComponent<BootSceneRoot>(first);
    });
}

} // namespace QOVA
