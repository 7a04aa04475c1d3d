/*
 * Holds two helpers for trying out interface parts without the whole game. The name badge scene
 * has two buttons that change only the reputation in the game state; its component compares that
 * value in LateUpdate and plays the badge's gauge when it differs. The tweening helper waits one
 * frame and then tells each tweener it finds that the scene has loaded.
 */
#include "tools/dev/InterfaceTestScenes.h"

#include "characters/SceneCharacterBuilder.h"
#include "characters/UICharacter.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/SceneRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "model/state/GameState.h"
#include "platform/Log.h"
#include "tools/dev/DevSceneRoot.h"
#include "tools/dev/DevWidgets.h"
#include "ui/UINameBadge.h"
#include "ui/UINameBadgeTemplates.h"
#include "ui/UITweener.h"

namespace QOVA::Tools {
namespace {

// Without a game state the reputation reads as 0, so the watcher can run before a game is loaded;
// ChangeReputation then does nothing.
int PlayerReputation() {
    const auto& state = Model::GameState::Current();
    return state ? state->Player.ReputationPoints() : 0;
}

void ChangeReputation(int points) {
    if (const auto& state = Model::GameState::Current()) state->Player.AddReputationPoints(points);
}

} // namespace

void NameBadgeTesting::Register() {
    Engine::SceneRegistry::Register(SceneName, [](Engine::Scene& scene) {
        auto* root = Engine::GameObject::Create(SceneName, scene);
        root->AddComponent<DevSceneRoot>();
        auto* camera = Engine::GameObject::Create("Camera", &root->GetTransform())->AddComponent<Engine::Camera>();
        camera->backgroundColor = Platform::Color(0.86f, 0.82f, 0.9f);
        camera->SetMain(true);
        // An event system that already exists is used as it is, so the scene does not add a second
        // one.
        if (!Engine::UI::EventSystem::Current())
            Engine::GameObject::Create("EventSystem", &root->GetTransform())->AddComponent<Engine::UI::EventSystem>();
        auto* canvasObject = Engine::GameObject::Create("Canvas", &root->GetTransform());
        canvasObject->AddComponent<Engine::UI::Canvas>();
        canvasObject->AddComponent<Engine::UI::RectTransform>();
        auto* screen = &canvasObject->GetTransform();
        auto* host = Engine::GameObject::Create("Badge", screen);
        auto* hostRect = host->AddComponent<Engine::UI::RectTransform>();
        hostRect->SetAnchors({0.5f, 0.6f}, {0.5f, 0.6f});
        auto* badge = UINameBadgeTemplates::BuildNameBadge(*host);
        // The portrait mirrors a rig of the player's avatar, kept out of the camera's view.
        auto* rigs = Engine::GameObject::Create("Rigs", &root->GetTransform());
        // The mirrored rig is a real scene object, so it is placed 1000 units down, where this
        // scene's camera does not show it.
        rigs->GetTransform().SetLocalPosition({0, -1000, 0});
        badge->sceneCharacter = SceneCharacterBuilder::Create(&rigs->GetTransform(), "BadgeRig");
        if (UICharacter* mirror = badge->uiCharacter.Get()) {
            mirror->GetGameObject()->GetTransform().SetLocalScale({0.34f, 0.34f, 1});
            mirror->DrawAtScale(107);
            // The offset is added to the position the template gave, so the portrait ends up 80
            // lower than that, wherever it was.
            if (auto* rect = Engine::UI::RectTransform::Of(mirror->GetGameObject()))
                rect->SetAnchoredPosition(rect->AnchoredPosition() + Platform::Vector2{0, -80});
        }
        badge->Setup();
        std::vector<Engine::UI::Button*> buttons = {
            DevWidgets::Command(screen, 660, 860, 280, 64, "-10 reputation", [] { ChangeReputation(-10); }),
            DevWidgets::Command(screen, 980, 860, 280, 64, "+10 reputation", [] { ChangeReputation(10); }),
        };
        // The buttons stand side by side, from 660 to 940 and from 980 to 1260, so they are linked
        // left and right by hand rather than with LinkVertically.
        buttons[0]->navigation.mode = buttons[1]->navigation.mode = Engine::UI::NavigationMode::Explicit;
        buttons[0]->navigation.selectOnRight = buttons[1];
        buttons[1]->navigation.selectOnLeft = buttons[0];
        auto* component = root->AddComponent<NameBadgeTesting>();
        component->Setup(badge);
        component->OnLoaded();
    });
}

void NameBadgeTesting::Setup(UINameBadge* badge) { _nameBadge = badge; }

void NameBadgeTesting::OnLoaded() {
    // The baseline is read before watching starts, so the points the player already has do not
    // play the gauge.
    _lastReputationAmount = PlayerReputation();
    Platform::Log::Message("Loaded");
    _watching = true;
}

void NameBadgeTesting::LateUpdate() {
    if (!_watching) return;
    const int now = PlayerReputation();
    if (now == _lastReputationAmount) return;
    const auto& state = Model::GameState::Current();
    // The gauge starts at the old points divided by 100, so 40 points start it at 0.4, and ends at
    // the state's normalized value. The badge is held by reference and may be gone by now, hence
    // the check.
    if (auto* badge = _nameBadge.Get(); badge && state)
        badge->AnimateReputation(static_cast<float>(_lastReputationAmount) / 100.f, state->Player.NormalizedReputation(),
                                 {});
    // The baseline moves on even when nothing could be animated, so a change is handled once.
    // Points that are back at the old value by LateUpdate play nothing.
    _lastReputationAmount = now;
    Platform::Log::Message("UPDATE");
}

void UITweeningTesting::Update() {
    if (_done) return;
    // The scene's objects have all started by the next frame.
    if (!_waitedAFrame) {
        _waitedAFrame = true;
        return;
    }
    // The flag is set before the calls, so this happens a single time; a tweener created later
    // gets no call from here.
    _done = true;
    for (auto* tweener : Engine::SceneManager::FindObjectsOfType<UITweener>(true)) {
        tweener->OnSceneLoaded();
        ++_hooked;
    }
    Platform::Log::Message("OnSceneLoaded");
}

} // namespace QOVA::Tools
