/*
 * Builds a demo scene in code: a camera, an orange square and a debug menu whose buttons change
 * the game speed, animate the square or open a modal. Register hands the scene registry a builder,
 * which creates the objects and passes the menu and the square to Setup. Start then calls Begin,
 * which fills the menu and sets the first animation going. Each animation goes through ResetSquare
 * first, so one never builds on the pose left by another.
 */
#include "tools/dev/DebugMenuTestScene.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <ctime>

#include "core/toolbox/RandomToolbox.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneRegistry.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeSprites.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ObjectTweens.h"
#include "platform/Log.h"
#include "tools/dev/DebugMenu.h"
#include "tools/dev/DevSceneRoot.h"
#include "tools/dev/DebugMenuView.h"

namespace VXTools::DebugMenu::TestScene {

void DebugMenuTestScene::Register() {
    Engine::SceneRegistry::Register(SceneName, [](Engine::Scene& scene) {
        auto* root = Engine::GameObject::Create(SceneName, scene);
        root->AddComponent<QOVA::Tools::DevSceneRoot>();
        auto* camera = Engine::GameObject::Create("Camera", &root->GetTransform())->AddComponent<Engine::Camera>();
        camera->orthographicSize = 5;
        camera->backgroundColor = Platform::Color(0.16f, 0.18f, 0.24f);
        camera->GetTransform().SetPosition({0, 0, -10});
        camera->SetMain(true);
        auto* square = Engine::GameObject::Create("Square", &root->GetTransform());
        auto* renderer = square->AddComponent<Engine::SpriteRenderer>();
        renderer->SetSprite(Engine::ShapeSprites::RoundedPanel("DebugMenuSquare", 4, 0));
        renderer->drawMode = Engine::SpriteDrawMode::Sliced;
        renderer->size = {1.5f, 1.5f};
        renderer->color = Platform::Color(0.95f, 0.55f, 0.2f);
        auto* menuObject = Engine::GameObject::Create("DebugMenu", &root->GetTransform());
        auto* menu = menuObject->AddComponent<DebugMenu>();
        AttachDebugMenuView(menu);
        // Setup has to come before Start runs, because Begin returns without adding a button while
        // there is no menu.
        root->AddComponent<DebugMenuTestScene>()->Setup(menu, square);
    });
}

void DebugMenuTestScene::Setup(DebugMenu* menu, Engine::GameObject* square) {
    _menu = menu;
    _square = square;
}

void DebugMenuTestScene::Start() { Begin(); }

void DebugMenuTestScene::Begin() {
    // Begin is public and also called by Start, so the flag keeps a second call from adding the
    // buttons again. A call without a menu leaves the flag unset, so a later one can still do the
    // work.
    if (_begun || !_menu) return;
    _begun = true;
    _menu->AddMenuItem("Time", "Set Default Game Speed", [] { Engine::Time::SetTimeScale(1); });
    _menu->AddMenuItem("Time", "Set 2x Speed", [] { Engine::Time::SetTimeScale(2); });
    _menu->AddMenuItem("Time", "Set 3x Speed", [] { Engine::Time::SetTimeScale(3); });
    _menu->AddMenuItem("Time", "Set 10x Speed", [] { Engine::Time::SetTimeScale(10); });
    // These callbacks hold a bare pointer to this component, so they must not be run after it is
    // gone. The menu and this component sit under the same scene root.
    _menu->AddMenuItem("Animate", "Rotate", [this] { Rotate(); });
    _menu->AddMenuItem("Animate", "Bounce", [this] { Bounce(); });
    _menu->AddMenuItem("Animate", "Scale", [this] { Scale(); });
    _menu->AddMenuItem("Modal", "Show Dynamic Modal", [this] { ShowDynamicModal(); });
    Rotate();
}

void DebugMenuTestScene::ResetSquare() {
    if (!_square) return;
    // The running tween goes first. The animations loop without end, and one left alive would keep
    // writing to the transform after the reset below.
    Engine::Tweens::Kill(_square);
    auto& transform = _square->GetTransform();
    transform.SetLocalPosition({0, 0, 0});
    transform.SetLocalRotation(0);
    transform.SetLocalScale({1, 1, 1});
}

void DebugMenuTestScene::Rotate() {
    ResetSquare();
    // A turn of 360 degrees ends in the pose it began with, so restarting the loop shows no jump.
    if (_square) Engine::ObjectTweens::RotateZBy(_square, 360, 3)->SetLoops(-1, Engine::LoopType::Restart);
}

void DebugMenuTestScene::Bounce() {
    ResetSquare();
    // Yoyo plays the move backwards on every second pass, so the square glides from 2 back to 0
    // instead of snapping there.
    if (_square)
        Engine::ObjectTweens::MoveLocalY(_square, 2, 1)
            ->SetEase(Engine::Ease::InOutCubic)
            .SetLoops(-1, Engine::LoopType::Yoyo);
}

void DebugMenuTestScene::Scale() {
    ResetSquare();
    if (_square)
        Engine::ObjectTweens::Scale(_square, {2, 2, 1}, 1)
            ->SetEase(Engine::Ease::InOutCubic)
            .SetLoops(-1, Engine::LoopType::Yoyo);
}

void DebugMenuTestScene::ShowDynamicModal() {
    if (!_menu) return;
    // The menu holds the modal's items between calls. Clearing them first keeps the list at the
    // twelve added below, however often the button is pressed.
    _menu->ClearModalItems();
    _menu->AddModalItem("Log Current Time", [] {
        std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        Platform::Log::Message(fmt::format("Current time: {0:%Y-%m-%d %H:%M:%S}", local));
    });
    _menu->AddModalItem("Log Random Number", [] {
        Platform::Log::Message(fmt::format("Random: {0}", VXToolbox::RandomToolbox::Range(0, 100)));
    });
    // The number is captured by value, as the callback runs long after the loop has ended: the
    // fourth button logs 3.
    for (int i = 0; i < 10; ++i)
        _menu->AddModalItem(fmt::format("Log Number {0}", i),
                            [i] { Platform::Log::Message(fmt::format("Logging number {0}!", i)); });
    _menu->ShowModalDialogue();
}

} // namespace VXTools::DebugMenu::TestScene
