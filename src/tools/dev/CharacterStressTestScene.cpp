/*
 * Builds a scene that piles up random people on a grid and can show a canvas mirror of each one.
 * The registered lambda makes the hierarchy, reads the tuning values, and then calls Setup
 * followed by OnLoaded, which adds the first person. After that the four buttons drive everything.
 * The scene characters exist in both modes, while mirrors exist only in UI mode, where entry i of
 * one list belongs to entry i of the other. Adding, removing and resetting must keep those two
 * lists in step.
 */
#include "tools/dev/CharacterStressTestScene.h"

#include <fmt/format.h>

#include "characters/SceneCharacter.h"
#include "characters/SceneCharacterBuilder.h"
#include "characters/UICharacter.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "model/characters/Character.h"
#include "model/characters/generation/CharacterCreator.h"
#include "model/state/GameState.h"
#include "platform/ContentJson.h"
#include "tools/dev/DevSceneRoot.h"
#include "tools/dev/DevWidgets.h"

namespace QOVA::Tools {
namespace {

constexpr const char* kTuning = "tuning/CharacterStressTestScene";

// The layout arrives holding the built-in defaults, and the values read are written over it. The
// range for scale starts at 0.01, which leaves out zero-sized and flipped characters.
void ReadLayout(const Platform::ContentJson& record, CharacterStressTestScene::Layout& layout) {
    record["start"].Get(layout.start, -5000, 5000);
    record["spacing"].Get(layout.spacing, -5000, 5000);
    record.Number("scale", layout.scale, 0.01f, 100);
    record.Number("repeatOffset", layout.repeatOffset, -5000, 5000);
}

// The scene can run without a loaded game: the ID is then 0, and people made that way share it.
std::shared_ptr<Model::Character> RandomCharacter() {
    const auto& state = Model::GameState::Current();
    auto character = Model::Character::Create(state ? state->GenerateID() : 0);
    Model::CharacterCreator::SetupRandomCharacter(*character, false);
    return character;
}

} // namespace

CharacterStressTestScene::Placement CharacterStressTestScene::Place(int index, const Layout& layout,
                                                                    int charactersPerRow, int numRows) {
    // Both counts are raised to at least 1, because they are used as divisors below and zero would
    // be undefined behaviour.
    const int perRow = charactersPerRow > 0 ? charactersPerRow : 1;
    const int rows = numRows > 0 ? numRows : 1;
    // Rows fill from left to right. With 4 per row, index 6 gives row 1, column 2; the default
    // scene layout then puts it at x = 2 * 3.2 - 6.5 = -0.1 and y = -3.4 + 1.2 = -2.2.
    int row = index / perRow;
    const int column = index % perRow;
    float xOffset = 0;
    if (row > rows - 1) {
        // A block of rows filled: the next starts again at the top, moved right.
        xOffset = layout.repeatOffset * static_cast<float>(row / 3);
        // The wrap has to come after the offset, which is worked out from the unwrapped row.
        row %= rows;
    }
    return {{xOffset + layout.spacing.x * static_cast<float>(column) + layout.start.x,
             layout.spacing.y * static_cast<float>(row) + layout.start.y, 0},
            {layout.scale, layout.scale, 1}};
}

void CharacterStressTestScene::Register() {
    Engine::SceneRegistry::Register(SceneName, [](Engine::Scene& scene) {
        auto* root = Engine::GameObject::Create(SceneName, scene);
        root->AddComponent<DevSceneRoot>();
        auto* camera = Engine::GameObject::Create("Camera", &root->GetTransform())->AddComponent<Engine::Camera>();
        camera->orthographicSize = 5.4f;
        camera->backgroundColor = Platform::Color(0.85f, 0.9f, 0.93f);
        camera->GetTransform().SetPosition({0, 0, -10});
        camera->SetMain(true);
        // An event system that is already current is used as it is, so the scene doesn't add a
        // second one.
        if (!Engine::UI::EventSystem::Current())
            Engine::GameObject::Create("EventSystem", &root->GetTransform())->AddComponent<Engine::UI::EventSystem>();

        // Defaults, set before the tuning record is read over them. The negative y spacing lowers
        // each further row: people stand at y 1.2, -2.2 and -5.6, mirrors at -120, -420 and -720.
        Layout sceneLayout{{-6.5f, 1.2f}, {3.2f, -3.4f}, 0.55f, 14};
        Layout uiLayout{{260, -120}, {200, -300}, 0.5f, 900};
        int perRow = 4, rows = 3;
        auto tuning = Platform::ContentJson::Read(kTuning, {"[CharacterStressTest] ", true});
        ReadLayout(tuning["sceneCharacters"], sceneLayout);
        ReadLayout(tuning["uiCharacters"], uiLayout);
        tuning.Integer("charactersPerRow", perRow, 1, 20);
        tuning.Integer("numRows", rows, 1, 20);

        Parts parts;
        parts.sceneCharactersParent = Engine::GameObject::Create("SceneCharacters", &root->GetTransform());
        auto* canvasObject = Engine::GameObject::Create("Canvas", &root->GetTransform());
        canvasObject->AddComponent<Engine::UI::Canvas>();
        canvasObject->AddComponent<Engine::UI::RectTransform>();
        auto* screen = &canvasObject->GetTransform();
        parts.uiCharactersParent = DevWidgets::Rect("UICharacters", screen, 0, 0, 1920, 1080)->GetGameObject();
        auto* bar = DevWidgets::Box("Controls", screen, 0, 980, 1920, 100, DevWidgets::Panel);
        parts.testTypeLabel = DevWidgets::Text(&bar->GetTransform(), 30, 18, 400, 64, 36, DevWidgets::Ink);
        parts.numCharactersLabel = DevWidgets::Text(&bar->GetTransform(), 430, 18, 360, 64, 36, DevWidgets::Ink);

        auto* component = root->AddComponent<CharacterStressTestScene>();
        // The button callbacks capture this reference and not the raw pointer, so a click that
        // comes after the component is gone finds null and does nothing.
        Engine::ObjectRef<CharacterStressTestScene> ref(component);
        // Pairs each caption with its method, so one loop can build the whole row. The order here
        // is also the order on screen and for navigation.
        const std::pair<const char*, void (CharacterStressTestScene::*)()> actions[] = {
            {"Add", &CharacterStressTestScene::AddCharacterClicked},
            {"Remove", &CharacterStressTestScene::RemoveCharacterClicked},
            {"Reset", &CharacterStressTestScene::ResetClicked},
            {"Change mode", &CharacterStressTestScene::ChangeTestModeClicked},
        };
        std::vector<Engine::UI::Button*> buttons;
        // Each button is 250 wide with a gap of 20, hence the step of 270. The fourth starts at
        // 1630 and ends at 1880, inside the 1920 bar; a fifth would run past it.
        float x = 820;
        for (const auto& [caption, action] : actions) {
            buttons.push_back(DevWidgets::Command(&bar->GetTransform(), x, 18, 250, 64, caption, [ref, action = action] {
                if (auto* s = ref.Get()) (s->*action)();
            }));
            x += 270;
        }
        // A second pass is needed because each button links to the one after it, which must
        // already exist. The ends get no outward link, so the selection does not wrap round.
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            auto& navigation = buttons[i]->navigation;
            navigation.mode = Engine::UI::NavigationMode::Explicit;
            if (i > 0) navigation.selectOnLeft = buttons[i - 1];
            if (i + 1 < buttons.size()) navigation.selectOnRight = buttons[i + 1];
        }
        // Setup must come first: OnLoaded adds a person, and without the parent that Setup stores,
        // AddCharacterClicked returns at once.
        component->Setup(parts, sceneLayout, uiLayout, perRow, rows);
        component->OnLoaded();
    });
}

void CharacterStressTestScene::Setup(const Parts& parts, Layout sceneLayout, Layout uiLayout, int charactersPerRow,
                                     int numRows) {
    _parts = parts;
    _scene = sceneLayout;
    _ui = uiLayout;
    _charactersPerRow = charactersPerRow;
    _numRows = numRows;
    if (_parts.testTypeLabel) _parts.testTypeLabel->SetText(ModeText());
}

// Takes the same path as the Add button, so the first person also sets the count label.
void CharacterStressTestScene::OnLoaded() { AddCharacterClicked(); }

std::string CharacterStressTestScene::CountText() const {
    // Mirrors are not counted, so the text means the same in both modes. Zero takes the plural: "0
    // characters".
    const auto count = _instantiatedSceneCharacters.size();
    return count == 1 ? "1 character" : fmt::format("{0} characters", count);
}

std::string CharacterStressTestScene::ModeText() const {
    return _testType == TestType::SceneCharacters ? "Scene Characters" : "UI Characters";
}

void CharacterStressTestScene::UpdateCountLabel() {
    if (_parts.numCharactersLabel) _parts.numCharactersLabel->SetText(CountText());
}

void CharacterStressTestScene::AddCharacterClicked() {
    if (!_parts.sceneCharactersParent) return;
    // Read before the new person is appended, so it is the slot they will fill. Names count from
    // one: the fifth person has index 4 and is called SceneCharacter0005.
    const int index = static_cast<int>(_instantiatedSceneCharacters.size());
    const auto name = fmt::format("SceneCharacter{0:04}", index + 1);
    auto* character = SceneCharacterBuilder::Create(&_parts.sceneCharactersParent->GetTransform(), name);
    const Placement place = Place(index, _scene, _charactersPerRow, _numRows);
    character->GetTransform().SetLocalPosition(place.position);
    character->GetTransform().SetLocalScale(place.scale);
    character->Setup(RandomCharacter());
    // Must happen before AddUICharacter, which rejects an index that is not yet in the list and
    // takes the customizer from that entry.
    _instantiatedSceneCharacters.push_back(character);
    UpdateCountLabel();
    if (_testType == TestType::UICharacters) AddUICharacter(index);
}

// Mirrors are appended, so callers must add them in index order, or the two lists stop matching.
void CharacterStressTestScene::AddUICharacter(int index) {
    if (!_parts.uiCharactersParent || index >= static_cast<int>(_instantiatedSceneCharacters.size())) return;
    auto* rect = DevWidgets::Rect(fmt::format("UICharacter{0:04}", _instantiatedSceneCharacters.size()),
                                  &_parts.uiCharactersParent->GetTransform(), 0, 0, 200, 300);
    const Placement place = Place(index, _ui, _charactersPerRow, _numRows);
    rect->SetAnchoredPosition({place.position.x, place.position.y});
    rect->GetTransform().SetLocalScale(place.scale);
    auto* mirror = rect->GetGameObject()->AddComponent<UICharacter>();
    mirror->BuildImagePool(96);
    mirror->DrawAtScale(60);
    mirror->Setup(_instantiatedSceneCharacters[static_cast<std::size_t>(index)]->GetCharacterCustomizer());
    _instantiatedUICharacters.push_back(mirror);
}

// Destroys the whole game object of each mirror, not just its component, then clears the list so
// that no pointer to a destroyed mirror stays behind.
void CharacterStressTestScene::DestroyUICharacters() {
    for (auto* mirror : _instantiatedUICharacters) Engine::Destroy(mirror->GetGameObject());
    _instantiatedUICharacters.clear();
}

void CharacterStressTestScene::ChangeTestModeClicked() {
    if (!_parts.sceneCharactersParent) return;
    if (_testType == TestType::SceneCharacters) {
        // The people move off screen; their mirrors take their place on the canvas.
        _parts.sceneCharactersParent->GetTransform().SetLocalPosition({1000, 0, 0});
        _testType = TestType::UICharacters;
        // Mirrors are made afresh each time, since leaving this mode destroys them. The people are
        // only moved, never destroyed, because each mirror is set up from its person's customizer.
        for (int i = 0; i < static_cast<int>(_instantiatedSceneCharacters.size()); ++i) AddUICharacter(i);
    } else {
        _parts.sceneCharactersParent->GetTransform().SetLocalPosition({0, 0, 0});
        _testType = TestType::SceneCharacters;
        DestroyUICharacters();
    }
    if (_parts.testTypeLabel) _parts.testTypeLabel->SetText(ModeText());
}

void CharacterStressTestScene::RemoveCharacterClicked() {
    if (_instantiatedSceneCharacters.empty()) return;
    // Taken before pop_back, because the same index is needed afterwards to find the mirror.
    const std::size_t last = _instantiatedSceneCharacters.size() - 1;
    Engine::Destroy(_instantiatedSceneCharacters[last]->GetGameObject());
    _instantiatedSceneCharacters.pop_back();
    // In scene mode the mirror list is empty, so this is skipped. In UI mode with five people,
    // last is 4 and the fifth mirror goes with its person.
    if (last < _instantiatedUICharacters.size()) {
        Engine::Destroy(_instantiatedUICharacters[last]->GetGameObject());
        _instantiatedUICharacters.erase(_instantiatedUICharacters.begin() + static_cast<std::ptrdiff_t>(last));
    }
    UpdateCountLabel();
}

// The mode survives a reset: in UI mode the one new person gets a mirror as well.
// AddCharacterClicked also brings the count label up to date.
void CharacterStressTestScene::ResetClicked() {
    for (auto* character : _instantiatedSceneCharacters) Engine::Destroy(character->GetGameObject());
    _instantiatedSceneCharacters.clear();
    DestroyUICharacters();
    AddCharacterClicked();
}

} // namespace QOVA::Tools
