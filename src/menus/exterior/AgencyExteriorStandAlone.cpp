/*
 * Puts the saved agency on the building, then offers one upgrade after another until the sections
 * run out. Start subscribes to the chooser and opens the choice for the upgrader's current level.
 * Picks go to the upgrader as previews; a confirm builds the section, stores it in the current
 * game state and moves on through a silhouette preview of the next level. _choosing holds the
 * level on offer and is -1 while picks and confirms have to be ignored. Without a game state the
 * choices still work but are not stored.
 */
#include "menus/exterior/AgencyExteriorStandAlone.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "menus/exterior/AgencyBuildingBuilder.h"
#include "menus/exterior/AgencyExteriorUI.h"
#include "menus/exterior/AgencyExteriorUpgrader.h"
#include "minigames/frame/MiniGameStandAlone.h"
#include "model/state/GameState.h"

namespace QOVA {

void AgencyExteriorStandAlone::ShowSavedAgency(AgencyExteriorUpgrader& upgrader,
                                               const Model::AgencyProgression& progression) {
    for (const auto& [level, state] : progression.Upgrades) {
        upgrader.AddUpgrade(level, state.OptionIndex);
        if (upgrader.HasLevelTintable(level, state.OptionIndex)) upgrader.SetColorToLevel(level, state.Color());
    }
    if (!progression.Upgrades.count(0)) {
        upgrader.AddUpgrade(0, 0);
        upgrader.AddUpgrade(1, 0);
    }
}

void AgencyExteriorStandAlone::Start() {
    AgencyExteriorUpgrader* upgrader = _upgrader.Get();
    AgencyExteriorUI* chooser = _chooser.Get();
    if (!upgrader || !chooser) return;
    const auto& state = Model::GameState::Current();
    if (state) ShowSavedAgency(*upgrader, state->Progression.AgencyProgression);
    else ShowSavedAgency(*upgrader, Model::AgencyProgression{});

    // The handlers hold a reference instead of this, so an event or tween callback that comes
    // after the component is gone finds null and does nothing.
    Engine::ObjectRef<AgencyExteriorStandAlone> self(this);
    _subscriptions.push_back(chooser->OnOptionSelected.Subscribe([self](int option) {
        AgencyExteriorStandAlone* live = self.Get();
        if (live && live->_upgrader.Get() && live->_choosing >= 0) live->_upgrader.Get()->PreviewLevel(live->_choosing, option);
    }));
    _subscriptions.push_back(chooser->OnColorSelected.Subscribe([self](Platform::Color colour) {
        AgencyExteriorStandAlone* live = self.Get();
        if (live && live->_upgrader.Get() && live->_choosing >= 0)
            live->_upgrader.Get()->SetColorToLevel(live->_choosing, colour);
    }));
    _subscriptions.push_back(chooser->OnConfirm.Subscribe([self] {
        if (AgencyExteriorStandAlone* live = self.Get()) live->Confirm();
    }));
    // Comes after the subscriptions because the chooser reports look 0 as soon as its level is
    // set, and that report is what puts up the first preview.
    BeginChoice(upgrader->CurrentLevel());
}

void AgencyExteriorStandAlone::BeginChoice(int level) {
    AgencyExteriorUpgrader* upgrader = _upgrader.Get();
    AgencyExteriorUI* chooser = _chooser.Get();
    if (!upgrader || !chooser) return;
    if (level >= upgrader->NumberOfSections()) {
        _choosing = -1;
        chooser->GetGameObject()->SetActive(false);
        return;
    }
    // Set before SetCurrentLevel, which reports a look and possibly a colour from inside the call;
    // with -1 still here the handlers would drop both.
    _choosing = level;
    chooser->SetCurrentLevel(level);
}

void AgencyExteriorStandAlone::Confirm() {
    AgencyExteriorUpgrader* upgrader = _upgrader.Get();
    AgencyExteriorUI* chooser = _chooser.Get();
    if (!upgrader || !chooser || _choosing < 0) return;
    const int level = _choosing;
    const int option = chooser->CurrentOption();
    const Platform::Color colour = chooser->CurrentColor();
    upgrader->Upgrade(level, option);
    if (upgrader->HasLevelTintable(level, option)) upgrader->SetColorToLevel(level, colour);
    if (const auto& state = Model::GameState::Current())
        state->Progression.AgencyProgression.SetUpgrade(level, option, colour.r, colour.g, colour.b, colour.a);
    // Blocks further picks and a second confirm while the silhouette plays; BeginChoice sets the
    // next level when it is done. With ten sections, confirming level 9 gives next = 10, so the
    // chooser is hidden instead.
    _choosing = -1;
    const int next = level + 1;
    if (next >= upgrader->NumberOfSections()) {
        chooser->GetGameObject()->SetActive(false);
        return;
    }
    Engine::ObjectRef<AgencyExteriorStandAlone> self(this);
    upgrader->DoSilhouetteAndPreviewLevel(next, 0, [self, next] {
        if (AgencyExteriorStandAlone* live = self.Get()) live->BeginChoice(next);
    });
}

void AgencyExteriorStandAlone::BuildScene(Engine::Scene& scene) {
    Engine::GameObject* root = Engine::GameObject::Create(SceneName, scene);
    // Start gives up without subscribing if either reference is missing, so the root is activated
    // only after both have been set.
    root->SetActive(false);
    const AgencyExteriorTuning tuning = AgencyExteriorTuning::Load();
    Engine::Camera* camera =
        MiniGameStandAlone::MainCamera(root, {tuning.cameraPosition.x, tuning.cameraPosition.y, -10});
    camera->orthographicSize = tuning.cameraSize;
    if (!Engine::UI::EventSystem::Current())
        Engine::GameObject::Create("EventSystem", &root->GetTransform())->AddComponent<Engine::UI::EventSystem>();
    AgencyBuildingBuilder::Street(root);
    AgencyExteriorUpgrader* upgrader = AgencyBuildingBuilder::Building(root, camera, tuning);
    AgencyExteriorUI* chooser = AgencyBuildingBuilder::Chooser(root);
    auto* standAlone = root->AddComponent<AgencyExteriorStandAlone>();
    standAlone->_upgrader = upgrader;
    standAlone->_chooser = chooser;
    root->SetActive(true);
}

void AgencyExteriorStandAlone::RegisterScene() { Engine::SceneRegistry::Register(SceneName, BuildScene); }

} // namespace QOVA
