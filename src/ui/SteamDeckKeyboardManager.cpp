/*
 * Keeps one keyboard manager, created on first request on an object that is marked persistent.
 * Start and OnDestroy keep the shared pointer in step with the component's life.
 */
#include "ui/SteamDeckKeyboardManager.h"

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/SceneManager.h"

namespace QOVA {

SteamDeckKeyboardManager* SteamDeckKeyboardManager::Instance() {
    if (!_instance) {
        Engine::GameObject* go = Engine::GameObject::Create("SteamDeckKeyboardManager");
        Engine::SceneManager::MarkPersistent(go);
        _instance = go->AddComponent<SteamDeckKeyboardManager>();
    }
    return _instance;
}

void SteamDeckKeyboardManager::Start() {
    // A second manager removes its own object and leaves the registered one in place.
    if (_instance && _instance != this) {
        Engine::Destroy(GetGameObject());
        return;
    }
    _instance = this;
}

void SteamDeckKeyboardManager::OnDestroy() {
    // A duplicate being destroyed must not clear the pointer to the real one.
    if (_instance == this) _instance = nullptr;
}

void SteamDeckKeyboardManager::ShowKeyboard(const std::string&, const std::string&, int,
                                            std::function<void()> onComplete) {
    _onComplete = std::move(onComplete);
    // Runs before ShowKeyboard returns.
    if (_onComplete) _onComplete();
}

} // namespace QOVA
