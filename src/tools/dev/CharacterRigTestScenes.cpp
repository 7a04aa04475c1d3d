/*
 * Builds and runs two character test scenes entirely in code: one sets up a new random person
 * while the character is active, inactive or under an inactive parent, the other steps through an
 * animation clip by hand. Each Register callback creates the objects, then calls Setup and then
 * OnLoaded, an order that matters because OnLoaded reads the references Setup stores. Button,
 * dropdown and timer callbacks hold an ObjectRef and do nothing when it yields null. In the walk
 * scene, the keys change _animTime and UpdateAnimTime poses the clip at that time.
 */
#include "tools/dev/CharacterRigTestScenes.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "characters/CharacterAnimation.h"
#include "characters/SceneCharacter.h"
#include "characters/SceneCharacterBuilder.h"
#include "core/helpers/DelayedCall.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneRegistry.h"
#include "engine/Time.h"
#include "engine/animation/Animation.h"
#include "engine/input/InputControl.h"
#include "engine/input/Keyboard.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "model/characters/Character.h"
#include "model/characters/generation/CharacterCreator.h"
#include "model/state/GameState.h"
#include "platform/Log.h"
#include "tools/dev/DevSceneRoot.h"
#include "tools/dev/DevWidgets.h"

namespace QOVA::Tools {
namespace {

// Builds what both scenes share and hands back two things: the root as the result, for world
// objects and components, and the canvas transform through screen, for widgets.
Engine::GameObject* Stage(Engine::Scene& scene, const char* name, Engine::Transform*& screen) {
    auto* root = Engine::GameObject::Create(name, scene);
    root->AddComponent<DevSceneRoot>();
    auto* camera = Engine::GameObject::Create("Camera", &root->GetTransform())->AddComponent<Engine::Camera>();
    camera->orthographicSize = 2.6f;
    camera->backgroundColor = Platform::Color(0.85f, 0.9f, 0.93f);
    camera->GetTransform().SetPosition({0, 1.9f, -10});
    camera->SetMain(true);
    // Created only when there is no current one, so a scene loaded beside another does not add a
    // second.
    if (!Engine::UI::EventSystem::Current())
        Engine::GameObject::Create("EventSystem", &root->GetTransform())->AddComponent<Engine::UI::EventSystem>();
    auto* canvasObject = Engine::GameObject::Create("Canvas", &root->GetTransform());
    canvasObject->AddComponent<Engine::UI::Canvas>();
    canvasObject->AddComponent<Engine::UI::RectTransform>();
    screen = &canvasObject->GetTransform();
    return root;
}

} // namespace

// ---- set-up test ----

void CharacterSetupTestScene::Register() {
    Engine::SceneRegistry::Register(SceneName, [](Engine::Scene& scene) {
        Engine::Transform* screen = nullptr;
        auto* root = Stage(scene, SceneName, screen);
        // The character gets a parent of its own, so ReloadInactiveHierarchyCharacter can switch
        // that branch off without touching the canvas or this component.
        auto* parent = Engine::GameObject::Create("Characters", &root->GetTransform());
        auto* character = SceneCharacterBuilder::Create(&parent->GetTransform(), "TestCharacter");
        auto* buttonsRect = DevWidgets::Rect("Buttons", screen, 40, 40, 460, 260);
        auto* group = buttonsRect->GetGameObject()->AddComponent<Engine::UI::CanvasGroup>();
        auto* component = root->AddComponent<CharacterSetupTestScene>();
        Engine::ObjectRef<CharacterSetupTestScene> ref(component);
        const std::pair<const char*, void (CharacterSetupTestScene::*)()> actions[] = {
            {"Reload active", &CharacterSetupTestScene::ReloadActiveCharacter},
            {"Reload inactive", &CharacterSetupTestScene::ReloadInactiveCharacter},
            {"Reload inactive parent", &CharacterSetupTestScene::ReloadInactiveHierarchyCharacter},
        };
        std::vector<Engine::UI::Button*> buttons;
        float y = 0;
        for (const auto& [caption, action] : actions) {
            // The init capture copies the member pointer into the callback, which runs long after
            // the loop and the actions array are gone.
            buttons.push_back(DevWidgets::Command(&buttonsRect->GetTransform(), 0, y, 460, 70, caption,
                                                  [ref, action = action] {
                                                      if (auto* s = ref.Get()) (s->*action)();
                                                  }));
            // 70 for the button plus a gap of 16. The three buttons start at 0, 86 and 172, and
            // the last ends at 242, inside the 260 high panel.
            y += 86;
        }
        DevWidgets::LinkVertically(buttons);
        component->Setup(character, group, parent);
        component->OnLoaded();
    });
}

void CharacterSetupTestScene::Setup(SceneCharacter* character, Engine::UI::CanvasGroup* buttons,
                                    Engine::GameObject* charactersParent) {
    _sceneCharacter = character;
    _buttonsCanvasGroup = buttons;
    _charactersParent = charactersParent;
}

// Leaves the active flags alone, so the reload methods can run the same setup in different states.
// The person becomes the client before the character is set up, so both refer to the same one.
// Without a current game state that step is skipped and the character is still set up.
void CharacterSetupTestScene::SetupNewTestCharacter() {
    auto* character = _sceneCharacter.Get();
    if (!character) return;
    auto person = Model::Character::Create(-1);
    Model::CharacterCreator::SetupRandomCharacter(*person, false);
    if (const auto& state = Model::GameState::Current()) state->SetClient(person);
    character->Setup(person);
}

void CharacterSetupTestScene::SetButtonsUsable(bool usable) {
    if (auto* group = _buttonsCanvasGroup.Get()) {
        // The three change together: alpha alone would make the buttons invisible but still able
        // to take input.
        group->alpha = usable ? 1.f : 0.f;
        group->interactable = usable;
        group->blocksRaycasts = usable;
    }
}

void CharacterSetupTestScene::OnLoaded() {
    SetupNewTestCharacter();
    SetButtonsUsable(true);
}

void CharacterSetupTestScene::ReloadActiveCharacter() {
    // Comes before the setup, so the new person is applied with the character's own flag switched
    // on.
    if (auto* character = _sceneCharacter.Get()) character->GetGameObject()->SetActive(true);
    SetupNewTestCharacter();
}

// Applies a new person while the character is switched off, then switches it on after
// ReactivateSeconds. The buttons stay hidden meanwhile, so they cannot start a second reload
// during the wait. The null check comes before they are hidden, because a return after that point
// would leave them hidden.
void CharacterSetupTestScene::ReloadInactiveCharacter() {
    auto* character = _sceneCharacter.Get();
    if (!character) return;
    SetButtonsUsable(false);
    character->GetGameObject()->SetActive(false);
    SetupNewTestCharacter();
    Engine::ObjectRef<CharacterSetupTestScene> self(this);
    // The delay may outlast the scene, hence the ObjectRef instead of this. If only the character
    // is gone, the buttons still come back.
    DelayedCall::AfterSeconds(ReactivateSeconds, [self] {
        auto* scene = self.Get();
        if (!scene) return;
        if (auto* c = scene->Character()) c->GetGameObject()->SetActive(true);
        scene->SetButtonsUsable(true);
    });
}

// Differs from ReloadInactiveCharacter in what is switched off: the character keeps its own active
// flag and is inactive only through its parent.
void CharacterSetupTestScene::ReloadInactiveHierarchyCharacter() {
    auto* parent = _charactersParent.Get();
    if (!parent) return;
    SetButtonsUsable(false);
    parent->SetActive(false);
    SetupNewTestCharacter();
    Engine::ObjectRef<CharacterSetupTestScene> self(this);
    DelayedCall::AfterSeconds(ReactivateSeconds, [self] {
        auto* scene = self.Get();
        if (!scene) return;
        if (auto* p = scene->_charactersParent.Get()) p->SetActive(true);
        scene->SetButtonsUsable(true);
    });
}

// ---- walk test ----

void CharacterWalkTestScene::Register() {
    Engine::SceneRegistry::Register(SceneName, [](Engine::Scene& scene) {
        Engine::Transform* screen = nullptr;
        auto* root = Stage(scene, SceneName, screen);
        auto* character = SceneCharacterBuilder::Create(&root->GetTransform(), "WalkCharacter");
        std::vector<std::string> clips;
        // Null entries are skipped, so every name in the list belongs to a real clip.
        for (const auto& clip : SceneCharacterBuilder::GameClips())
            if (clip) clips.push_back(clip->name);
        auto* field = DevWidgets::Box("Clips", screen, 40, 40, 560, 64, DevWidgets::Field);
        auto* dropdown = field->GetGameObject()->AddComponent<Engine::UI::Dropdown>();
        dropdown->targetGraphic = field;
        dropdown->itemHeight = 56;
        dropdown->itemFontSize = 30;
        dropdown->captionText = DevWidgets::Text(&field->GetTransform(), 14, 0, 530, 64, 32, DevWidgets::FieldInk);
        auto* label = DevWidgets::Text(screen, 40, 120, 560, 60, 36, Platform::Color(0.1f, 0.1f, 0.14f, 1));
        auto* component = root->AddComponent<CharacterWalkTestScene>();
        component->Setup(character, dropdown, label, std::move(clips));
        component->OnLoaded();
    });
}

void CharacterWalkTestScene::Setup(SceneCharacter* character, Engine::UI::Dropdown* dropdown,
                                   Engine::UI::Label* timeLabel, std::vector<std::string> clips) {
    _sceneCharacter = character;
    _animationDropdown = dropdown;
    _animationTimeFrameLabel = timeLabel;
    _animationClips = std::move(clips);
}

void CharacterWalkTestScene::OnLoaded() {
    if (auto* character = _sceneCharacter.Get()) {
        // A character that already has a person keeps it. The clip player is looked up after this
        // step, so it is searched for on a character that has been set up.
        if (!character->Character()) {
            auto person = Model::Character::Create(-1);
            Model::CharacterCreator::SetupRandomCharacter(*person, false);
            character->Setup(person);
        }
        _clipPlayer = character->GetGameObject()->GetComponentInChildren<Engine::Animation>(true);
    }
    if (auto* dropdown = _animationDropdown.Get()) {
        std::vector<std::string> names;
        for (auto name : _animationClips) {
            // rfind with position 0 tests only the start of the name. The prefix is cut from a
            // copy: the dropdown shows the short name, while _animationClips keeps the full one
            // that PlayAnimation needs. Both lists keep the same order, so one index serves both.
            if (name.rfind(ClipPrefix, 0) == 0) name.erase(0, std::string(ClipPrefix).size());
            names.push_back(name);
        }
        dropdown->ClearOptions();
        dropdown->AddOptions(names);
        dropdown->SetValueWithoutNotify(0);
        Engine::ObjectRef<CharacterWalkTestScene> self(this);
        dropdown->onValueChanged.AddListener([self](int index) {
            if (auto* scene = self.Get()) scene->OnAnimationDropdownValueChanged(index);
        });
    }
    // The dropdown was set to 0 without notifying, so the first clip has to be loaded by this
    // direct call.
    if (!_animationClips.empty()) OnAnimationDropdownValueChanged(0);
}

void CharacterWalkTestScene::OnAnimationDropdownValueChanged(int index) {
    if (index < 0 || index >= static_cast<int>(_animationClips.size())) return;
    auto* character = _sceneCharacter.Get();
    if (!character) return;
    if (auto* animation = character->GetGameObject()->GetComponentInChildren<CharacterAnimation>(true))
        animation->ResetToDefault(true);
    // Must be set before UpdateAnimTime, which finds the animation state by this name. That call
    // also sets the speed to 0, so the clip stands at its start until a key moves it.
    currentAnimName = _animationClips[static_cast<std::size_t>(index)];
    character->PlayAnimation(currentAnimName, false, 1);
    _animTime = 0;
    UpdateAnimTime(0);
}

// Wraps at both ends. In C++ the remainder of a negative number is negative or zero, so count is
// added before the second remainder: with 5 clips, stepping -1 from 0 gives -1, then 4. Stepping 1
// from 4 gives 0. An empty list returns 0 and avoids a division by zero.
int CharacterWalkTestScene::GetMovedIndexOnDropDown(int current, int count, int step) {
    if (count <= 0) return 0;
    return ((current + step) % count + count) % count;
}

void CharacterWalkTestScene::MoveAnimationIndex(int step) {
    auto* dropdown = _animationDropdown.Get();
    if (!dropdown) return;
    const int index = GetMovedIndexOnDropDown(dropdown->Value(), static_cast<int>(_animationClips.size()), step);
    // Set without notifying because the handler is called directly below; otherwise the clip would
    // be loaded twice.
    dropdown->SetValueWithoutNotify(index);
    OnAnimationDropdownValueChanged(index);
}

std::string CharacterWalkTestScene::TimeText(float seconds) {
    const int hundredths = static_cast<int>(std::lround(seconds * 100));
    // The small addition makes up for float error: a quotient of 2.99999 would floor to 2, but
    // becomes 3.00009 and counts as frame 3.
    const int frame = static_cast<int>(std::floor(seconds / FrameTime + 1e-4f));
    return fmt::format("{0:02}:{1:02}s / {2}", hundredths / 100, hundredths % 100, frame);
}

std::string CharacterWalkTestScene::TimeLabelText() const {
    auto* label = _animationTimeFrameLabel.Get();
    return label ? label->Text() : std::string();
}

void CharacterWalkTestScene::UpdateAnimTime(float seconds) {
    if (auto* player = _clipPlayer.Get()) {
        if (auto* state = player->GetState(currentAnimName)) {
            // The state needs to be enabled with full weight to shape the pose. Speed 0 stops it
            // from running on by itself, and Sample applies the pose at once. The label below is
            // updated even if the player or the state is missing.
            state->enabled = true;
            state->weight = 1;
            state->time = seconds;
            state->speed = 0;
            player->Sample();
        }
    }
    if (auto* label = _animationTimeFrameLabel.Get()) label->SetText(TimeText(seconds));
    Platform::Log::Message(fmt::format("{0}", seconds));
}

// A tap moves one FrameTime, while a key held for HoldSeconds scrubs in real time. The frame that
// reaches the limit only sets _isHolding; movement by dt starts on the next. With both keys down,
// right wins.
void CharacterWalkTestScene::Update() {
    auto* keyboard = Engine::Keyboard::Current();
    if (!keyboard) return;
    auto* right = keyboard->Key("rightArrow");
    auto* left = keyboard->Key("leftArrow");
    if (!right || !left) return;
    const float dt = Engine::Time::DeltaTime();
    const float before = _animTime;
    if (right->IsPressed() || left->IsPressed()) {
        _holdTimer += dt;
        if (_isHolding) _animTime += right->IsPressed() ? dt : -dt;
    }
    // Runs before the limit is tested, so a hold that has just ended cannot set _isHolding again
    // in the same frame. Releasing either key restarts the count for both.
    if (right->WasReleasedThisFrame() || left->WasReleasedThisFrame()) {
        _holdTimer = 0;
        _isHolding = false;
    }
    if (_holdTimer >= HoldSeconds) {
        _isHolding = true;
    } else if (right->WasPressedThisFrame()) {
        _animTime += FrameTime;
    } else if (left->WasPressedThisFrame()) {
        _animTime -= FrameTime;
    }
    if (_animTime != before) {
        // Stepping left from 0 gives a negative time, which is brought back to 0 before the clip
        // is posed.
        _animTime = std::max(0.f, _animTime);
        UpdateAnimTime(_animTime);
    }
}

} // namespace QOVA::Tools
