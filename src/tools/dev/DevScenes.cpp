/*
 * Keeps the lists of developer scenes, registers each scene with a scene set of its own and puts
 * the developer overlay over the running game. The same name lists drive the sets and the
 * overlay's buttons, and SetName ties the two together. Register must have run before a button is
 * pressed or a start set is looked up, since both go through PlayableSceneData::Find.
 */
#include "tools/dev/DevScenes.h"

#include <memory>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "platform/Log.h"
#include "shell/PlayableSceneData.h"
#include "shell/Top.h"
#include "tools/content/CharacterClothesCreatorSceneRoot.h"
#include "tools/content/MakeupViewerSceneRoot.h"
#include "tools/dev/AgencyExtriorTestUI.h"
#include "tools/dev/CharacterMatchTestingScene.h"
#include "tools/dev/CharacterRigTestScenes.h"
#include "tools/dev/CharacterStressTestScene.h"
#include "tools/dev/DebugMenu.h"
#include "tools/dev/DebugMenuTestScene.h"
#include "tools/dev/DebugMenuView.h"
#include "tools/dev/InterfaceTestScenes.h"
#include "tools/dev/OrvaDataTestScene.h"
#include "tools/dev/PlayableSceneLoader.h"
#include "tools/dev/UITestingScene.h"

namespace QOVA::Tools {

const std::vector<std::string>& DevScenes::SceneNames() {
    // This list and the calls in Register are kept in step by hand. A name found only here gets a
    // set and a button but no registered scene; a scene registered only there gets neither set nor
    // button.
    static const std::vector<std::string> names = {
        VXTools::DebugMenu::TestScene::DebugMenuTestScene::SceneName,
        UITestingScene::SceneName,
        CharacterStressTestScene::SceneName,
        OrvaDataTestScene::SceneName,
        CharacterMatchTestingScene::SceneName,
        NameBadgeTesting::SceneName,
        CharacterSetupTestScene::SceneName,
        CharacterWalkTestScene::SceneName,
        AgencyExtriorTestUI::SceneName,
    };
    return names;
}

const std::vector<std::string>& DevScenes::AuthoringSceneNames() {
    static const std::vector<std::string> names = {
        CharacterClothesCreatorSceneRoot::SceneName,
        MakeupViewerSceneRoot::SceneName,
    };
    return names;
}

std::vector<std::string> DevScenes::OfferedSceneNames() {
    // This is a copy, so adding the authoring names leaves the shared static list as it was.
    auto names = SceneNames();
    if (AuthoringScenesOffered())
        names.insert(names.end(), AuthoringSceneNames().begin(), AuthoringSceneNames().end());
    return names;
}

// The build check is made by the caller, not here: a direct call registers the authoring screens
// in whichever build it is made.
void DevScenes::RegisterAuthoringScenes() {
    CharacterClothesCreatorSceneRoot::Register();
    MakeupViewerSceneRoot::Register();
    for (const auto& name : AuthoringSceneNames())
        PlayableSceneData::Register(std::make_shared<PlayableSceneData>(SetName(name), std::vector<SceneRef>{SceneRef(name)}));
}

void DevScenes::Register() {
    VXTools::DebugMenu::TestScene::DebugMenuTestScene::Register();
    UITestingScene::Register();
    CharacterStressTestScene::Register();
    OrvaDataTestScene::Register();
    CharacterMatchTestingScene::Register();
    NameBadgeTesting::Register();
    CharacterSetupTestScene::Register();
    CharacterWalkTestScene::Register();
    AgencyExtriorTestUI::Register();
    // Each set holds just the one scene: "UITestingScene", if that is the scene's name, is found
    // as "Dev/UITestingScene".
    for (const auto& name : SceneNames())
        PlayableSceneData::Register(std::make_shared<PlayableSceneData>(SetName(name), std::vector<SceneRef>{SceneRef(name)}));
    if (AuthoringScenesOffered()) RegisterAuthoringScenes();
}

void DevScenes::InstallOverlay(Engine::Application& app, const std::string& startSet) {
    if (!VXTools::DebugMenu::DebugMenuViewAvailable()) {
        if (!startSet.empty()) Platform::Log::Warning("A start scene needs a developer build: " + startSet);
        return;
    }
    // The root object comes with the boot scene, a frame or more after the start.
    auto waiting = std::make_shared<Engine::Subscription>();
    *waiting = app.OnBeforeUpdate.Subscribe([waiting, startSet] {
        Top* top = Top::Instance();
        // While the root object is missing the subscription stays in place, so the next update
        // tries again.
        if (!top) return;
        auto* overlay = Engine::GameObject::Create("DeveloperOverlay");
        // The overlay must outlive the scene changes that its own buttons ask for.
        Engine::SceneManager::MarkPersistent(overlay);
        auto* menu = overlay->AddComponent<VXTools::DebugMenu::DebugMenu>();
        VXTools::DebugMenu::AttachDebugMenuView(menu);
        // The name is captured by value, while the root object and the scene set are looked up
        // when the button is pressed, so no pointer from this moment is kept.
        for (const auto& name : OfferedSceneNames())
            menu->AddMenuItem("Test scenes", name, [name] {
                if (Top* t = Top::Instance()) t->ChangeScene(PlayableSceneData::Find(SetName(name)));
            });
        // Speed 1 has its own caption; the others are built from the number, so 2 reads "Set 2x
        // Speed".
        for (int speed : {1, 2, 3, 10})
            menu->AddMenuItem("Time", speed == 1 ? "Set Default Game Speed" : "Set " + std::to_string(speed) + "x Speed",
                              [speed] { Engine::Time::SetTimeScale(static_cast<float>(speed)); });
        if (!startSet.empty()) {
            if (auto set = PlayableSceneData::Find(startSet))
                overlay->AddComponent<PlayableSceneLoader>()->Setup(set, true);
        }
        // The callback shares ownership of its own subscription, which keeps it alive after
        // InstallOverlay has returned. Resetting it ends the polling, so one overlay is made, and
        // it comes last because nothing captured may be needed after it.
        waiting->Reset();
    });
}

} // namespace QOVA::Tools
