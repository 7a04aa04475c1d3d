#include "shell/Top.h"

#include "engine/GameObject.h"
#include "engine/ObjectRef.h"
#include "engine/SceneManager.h"
#include "engine/Wait.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PlayerInput.h"
#include "input/Controls.h"
#include "input/InputManager.h"
#include "input/InputReader.h"
#include "input/SimulateTouchOnlyInput.h"
#include "platform/CommandLine.h"
#include "platform/Log.h"

namespace QOVA {

Top* Top::Create() {
    if (Top* existing = Instance()) return existing;
    Engine::InputSystem::EnsureAttached();
    Engine::GameObject* root = Engine::GameObject::Create("Top");
    root->SetActive(false);
    auto* playerInput = root->AddComponent<Engine::PlayerInput>();
    std::string error;
    auto actions = Engine::InputActionAsset::FromJson(Controls::DefinitionJson, &error);
    if (!actions) Platform::Log::Error("Top: " + error);
    playerInput->SetActions(std::move(actions));
    auto* manager = root->AddComponent<InputManager>();
    manager->_playerInput = playerInput;
    auto* reader = root->AddComponent<InputReader>();
    Top* top = root->AddComponent<Top>();
    top->_inputManager = manager;
    top->_inputReader = reader;
    Engine::SceneManager::MarkPersistent(root);
    root->SetActive(true);
    return top;
}

void Top::AwakeInstance() {
    SetCurrent(this);
    // The root lives for the whole run, so the pause toggle stays connected.
    if (_inputReader) _inputReader->OnPause.Subscribe([this] { TogglePauseMenu(); }).Detach();
}

void Top::DestroyInstance() {
    if (InputRoot::Current() == this) SetCurrent(nullptr);
}

bool Top::IsPauseMenuOpen() const { return _pauseMenu && _pauseMenu->IsPauseMenuActiveAndEnabled(); }

void Top::TogglePauseMenu() {
    if (!_pauseMenu) return;
    if (IsPauseMenuOpen()) {
        _pauseMenu->ResumeGame();
        return;
    }
    if (_inputReader && _inputReader->IsClickthroughInputSuppressionActive()) return;
    _pauseMenu->OpenPauseMenu();
}

void Top::SetupCommandLineSettings() {
    if (Platform::CommandLine::Has("-simulate-touch-only")) SimulateTouchOnlyInput::Enabled = true;
}

void Top::ChangeScene(const std::string& sceneName) {
    if (_inputManager) _inputManager->FreezeInput();
    Engine::Scene* previous = Engine::SceneManager::ActiveScene();
    Engine::ObjectRef<Top> self(this);
    Engine::SceneManager::LoadSceneAsync(sceneName).OnCompleted([self, previous, sceneName](const Engine::AsyncOperation& op) {
        Top* top = self.Get();
        if (!top) return;
        if (op.Succeeded()) {
            if (Engine::Scene* next = Engine::SceneManager::GetSceneByName(sceneName)) {
                Engine::SceneManager::SetActiveScene(next);
                if (previous && previous != next && previous != Engine::SceneManager::PersistentScene())
                    Engine::SceneManager::UnloadSceneAsync(previous);
            }
        }
        // Input comes back once the new scene has had its first frame.
        top->StartRoutine([](Engine::ObjectRef<Top> ref) -> Engine::Routine {
            co_await Engine::Wait::NextFrame();
            if (Top* t = ref.Get(); t && t->_inputManager) t->_inputManager->UnfreezeInput();
        }(self));
    });
}

} // namespace QOVA
