/*
 * Builds a development scene for trying out the agency building and drives it from a panel of
 * buttons. Register's callback creates the street, the building and the controls, then passes them
 * to the component through Setup and switches the root on. From there each button ends in
 * SetCurrentLevel, SetCurrentOption or SetColor, which keep the current level and option and have
 * the upgrader preview them. Locking in turns the preview into an upgrade and moves one level up;
 * removing goes one level down.
 */
#include "tools/dev/AgencyExtriorTestUI.h"

#include <string>

#include "core/toolbox/RandomToolbox.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "menus/exterior/AgencyBuildingBuilder.h"
#include "menus/exterior/AgencyExteriorUpgrader.h"
#include "minigames/frame/MiniGameStandAlone.h"
#include "platform/ContentJson.h"
#include "tools/dev/DevSceneRoot.h"
#include "tools/dev/DevWidgets.h"

namespace QOVA::Tools {

void AgencyExtriorTestUI::Register() {
    Engine::SceneRegistry::Register(SceneName, [](Engine::Scene& scene) {
        auto* root = Engine::GameObject::Create(SceneName, scene);
        // The root stays inactive while it is being built, because Start works on what Setup
        // stores at the end.
        root->SetActive(false);
        root->AddComponent<DevSceneRoot>();
        const AgencyExteriorTuning tuning = AgencyExteriorTuning::Load();
        Engine::Camera* camera =
            MiniGameStandAlone::MainCamera(root, {tuning.cameraPosition.x, tuning.cameraPosition.y, -10});
        camera->orthographicSize = tuning.cameraSize;
        if (!Engine::UI::EventSystem::Current())
            Engine::GameObject::Create("EventSystem", &root->GetTransform())->AddComponent<Engine::UI::EventSystem>();
        AgencyBuildingBuilder::Street(root);

        Parts parts;
        parts.exteriorUpgrader = AgencyBuildingBuilder::Building(root, camera, tuning);
        std::vector<Platform::Color> colors = {{0.9f, 0.3f, 0.35f, 1}, {0.3f, 0.6f, 0.9f, 1}, {0.95f, 0.8f, 0.3f, 1},
                                               {0.45f, 0.8f, 0.45f, 1}};
        // Used when the tuning file gives no start level; 0 and TopLevel are the limits for the
        // one it gives.
        int startLevel = 1;
        auto file = Platform::ContentJson::Read("tuning/AgencyExtriorTestUI", {"[AgencyExtriorTestUI] ", true});
        file.Integer("startLevel", startLevel, 0, TopLevel);
        std::vector<Platform::Color> read;
        for (const auto& item : file["colors"].Items()) {
            Platform::Color colour;
            // An entry that isn't a colour is skipped, so the ones after it move up an index.
            if (item.GetColour(colour)) read.push_back(colour);
        }
        // The built-in palette stays unless the file gave at least one readable colour.
        if (!read.empty()) colors = read;

        auto* canvasObject = Engine::GameObject::Create("Canvas", &root->GetTransform());
        canvasObject->AddComponent<Engine::UI::Canvas>();
        canvasObject->AddComponent<Engine::UI::RectTransform>();
        auto* screen = &canvasObject->GetTransform();
        auto* panel = DevWidgets::Box("Controls", screen, 20, 20, 420, 1040, DevWidgets::Panel);
        auto* p = &panel->GetTransform();
        parts.levelText = DevWidgets::Text(p, 20, 14, 380, 56, 40, DevWidgets::Ink);
        auto* component = root->AddComponent<AgencyExtriorTestUI>();
        // The button handlers hold this reference instead of the bare pointer, so a click after
        // the component has gone does nothing.
        Engine::ObjectRef<AgencyExtriorTestUI> ref(component);
        std::vector<Engine::UI::Button*> buttons;
        for (int option = 0; option < 3; ++option)
            buttons.push_back(DevWidgets::Command(p, 20, 90 + option * 76.f, 380, 64,
                                                  "Option " + std::to_string(option + 1), [ref, option] {
                                                      if (auto* s = ref.Get()) s->SetCurrentOption(option);
                                                  }));
        auto* swatches = DevWidgets::Rect("Colours", p, 20, 330, 380, 80);
        parts.colorsCanvas = swatches->GetGameObject();
        // Six swatches fill the row: the last starts at 5 * 64 = 320 and ends at 376 of 380. Later
        // colours get no swatch but stay in the list, where RandomizeAll can still pick them.
        for (int i = 0; i < static_cast<int>(colors.size()) && i < 6; ++i) {
            auto* swatch = DevWidgets::Box("Colour " + std::to_string(i + 1), &swatches->GetTransform(), i * 64.f, 0,
                                           56, 56, colors[static_cast<std::size_t>(i)]);
            auto* button = swatch->GetGameObject()->AddComponent<Engine::UI::Button>();
            button->targetGraphic = swatch;
            button->onClick.AddListener([ref, i] {
                if (auto* s = ref.Get()) s->SetColor(i);
            });
        }
        // Member pointers let one loop build the three action buttons, at y 430, 506 and 582.
        const std::pair<const char*, void (AgencyExtriorTestUI::*)()> actions[] = {
            {"Lock in", &AgencyExtriorTestUI::LockedInCurrentLevel},
            {"Remove last", &AgencyExtriorTestUI::RemoveLastUpgrade},
            {"Randomize all", &AgencyExtriorTestUI::RandomizeAll},
        };
        float y = 430;
        for (const auto& [caption, action] : actions) {
            buttons.push_back(DevWidgets::Command(p, 20, y, 380, 64, caption, [ref, action = action] {
                if (auto* s = ref.Get()) (s->*action)();
            }));
            y += 76;
        }
        // Only the option and action buttons are linked; the swatches are not in this list.
        DevWidgets::LinkVertically(buttons);
        component->Setup(parts, colors, startLevel);
        root->SetActive(true);
    });
}

void AgencyExtriorTestUI::Setup(const Parts& parts, std::vector<Platform::Color> colors, int startLevel) {
    _upgrader = parts.exteriorUpgrader;
    _levelText = parts.levelText;
    _colorsCanvas = parts.colorsCanvas;
    _colors = std::move(colors);
    _startLevel = startLevel;
}

// Fills the levels below the start level with their first option, so that the building stands
// complete up to the level being edited. With a start level of 3, levels 0, 1 and 2 are added and
// level 3 is previewed.
void AgencyExtriorTestUI::Start() {
    auto* upgrader = _upgrader.Get();
    for (int level = 0; level < _startLevel; ++level) {
        if (upgrader) upgrader->AddUpgrade(level, 0);
        if (auto* label = _levelText.Get()) label->SetText(std::to_string(level));
    }
    SetCurrentLevel(_startLevel);
}

std::string AgencyExtriorTestUI::LevelText() const {
    auto* label = _levelText.Get();
    return label ? label->Text() : std::string();
}

bool AgencyExtriorTestUI::ColorsShown() const {
    auto* colours = _colorsCanvas.Get();
    return colours && colours->ActiveSelf();
}

// True only when the upgrader exists as well, so callers may use _upgrader without a check of
// their own after it returns true.
bool AgencyExtriorTestUI::HasUpgradeFor(int level) const {
    auto* upgrader = _upgrader.Get();
    return upgrader && upgrader->Section(level) != nullptr;
}

void AgencyExtriorTestUI::SetCurrentLevel(int level) {
    _currentLevel = level;
    if (auto* label = _levelText.Get()) label->SetText(std::to_string(level));
    // A new level begins at its first option, which also refreshes the preview and the swatches.
    SetCurrentOption(0);
}

void AgencyExtriorTestUI::SetCurrentOption(int option) {
    _currentOption = option;
    auto* upgrader = _upgrader.Get();
    const bool hasUpgrade = HasUpgradeFor(_currentLevel);
    if (hasUpgrade) upgrader->DoSilhouetteAndPreviewLevel(_currentLevel, option, {});
    // The swatches show only for an option that can be tinted; a level without a section hides
    // them.
    if (auto* colours = _colorsCanvas.Get())
        colours->SetActive(hasUpgrade && upgrader->HasLevelTintable(_currentLevel, option));
}

void AgencyExtriorTestUI::SetColor(int colorIndex) {
    // Out-of-range indexes and levels without a section are ignored, which also covers an empty
    // palette.
    if (colorIndex < 0 || colorIndex >= static_cast<int>(_colors.size()) || !HasUpgradeFor(_currentLevel)) return;
    _upgrader.Get()->SetColorToLevel(_currentLevel, _colors[static_cast<std::size_t>(colorIndex)]);
}

void AgencyExtriorTestUI::LockedInCurrentLevel() {
    if (_currentLevel >= TopLevel) return;
    // A level without a section adds nothing, yet the step to the next level is still made.
    if (HasUpgradeFor(_currentLevel)) _upgrader.Get()->Upgrade(_currentLevel, _currentOption);
    SetCurrentLevel(_currentLevel + 1);
}

void AgencyExtriorTestUI::RemoveLastUpgrade() {
    if (_currentLevel <= 0) return;
    if (auto* upgrader = _upgrader.Get()) upgrader->RemoveLastUpgrade();
    SetCurrentLevel(_currentLevel - 1);
}

// Goes down to level 0 first, one removal per level; the loop ends because RemoveLastUpgrade
// lowers _currentLevel each time it runs above 0.
void AgencyExtriorTestUI::RandomizeAll() {
    while (_currentLevel > 0) RemoveLastUpgrade();
    SetCurrentLevel(_startLevel);
    // 21 passes reach the top from any start level. From level 1, 19 passes lock in levels 1 to
    // 19, and the last two only change the preview at level 20, where LockedInCurrentLevel returns
    // early.
    for (int i = 0; i < TopLevel + 1; ++i) {
        SetCurrentOption(VXToolbox::RandomToolbox::Range(0, 3));
        if (!_colors.empty()) SetColor(VXToolbox::RandomToolbox::Range(0, static_cast<int>(_colors.size())));
        LockedInCurrentLevel();
    }
}

} // namespace QOVA::Tools
