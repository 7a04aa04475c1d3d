#include "shell/ShellScenes.h"

#include <memory>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "shell/BootSceneRoot.h"
#include "shell/PlaceholderSceneRoot.h"
#include "shell/PlayableSceneData.h"
#include "shell/Top.h"
#include "shell/title/TitleScreenBuilder.h"

namespace QOVA {
namespace {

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
    });
}

void RegisterSet(const char* setName, const char* sceneName) {
    if (PlayableSceneData::Contains(setName)) return;
    PlayableSceneData::Register(
        std::make_shared<PlayableSceneData>(setName, std::vector<SceneRef>{SceneRef(sceneName)}));
}

} // namespace

void ShellScenes::Register() {
    // Holds no root, so the engine keeps an active scene while the old set goes and the new one loads.
    Engine::SceneRegistry::Register(EmptyScene, [](Engine::Scene&) {});
    TitleScreenBuilder::Register();
    RegisterPlaceholder(MainMenuScene);
    RegisterSet(TitleSet, TitleScene);
    RegisterSet(MainMenuSet, MainMenuScene);
    Engine::SceneRegistry::Register(BootScene, [](Engine::Scene& scene) {
        Top::Create(true);
        auto first = PlayableSceneData::Find(TitleSet);
        Engine::GameObject::Create("BootSceneRoot", scene)->AddComponent<BootSceneRoot>(first);
    });
}

} // namespace QOVA
