#pragma once
#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeinfo>

#include "engine/Application.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"

namespace QOVA {

// A component of which one instance exists, made on first use under the persistent "_Singletons"
// object. A second copy destroys its whole object when it is created.
template <class T>
class AutoSingletonBehaviour : public Engine::Component {
public:
    // The instance; made first when there is none and the game is running.
    static T* Instance() {
        if (!_instance) EnsureInstanceExists();
        return _instance;
    }
    static bool HasInstance() { return _instance != nullptr; }

    static void EnsureInstanceExists() {
        if (!_instance && Engine::Application::Instance()) CreateInstance();
    }

    static void CreateInstance() {
        Engine::GameObject* singletons = Engine::GameObject::Find("_Singletons");
        if (!singletons) {
            singletons = Engine::GameObject::Create("_Singletons");
            Engine::SceneManager::MarkPersistent(singletons);
        }
        Engine::GameObject* holder = Engine::GameObject::Create(TypeName(), &singletons->GetTransform());
        T* created = holder->AddComponent<T>();
        // While a scene is being built its Awake waits; it is the instance already.
        if (!_instance) _instance = created;
    }

protected:
    void Awake() override {
        if (_instance && _instance != this) {
            Engine::Destroy(GetGameObject());
            return;
        }
        _instance = static_cast<T*>(this);
    }

    void OnDestroy() override {
        if (_instance != this) return;
        // Destroying the component alone takes its object with it.
        if (Engine::Application::Instance()) Engine::Destroy(GetGameObject());
        _instance = nullptr;
    }

private:
    static std::string TypeName() {
        int status = 0;
        char* demangled = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
        std::string name = status == 0 && demangled ? demangled : typeid(T).name();
        std::free(demangled);
        auto colon = name.rfind("::");
        return colon == std::string::npos ? name : name.substr(colon + 2);
    }

    inline static T* _instance = nullptr;
};

} // namespace QOVA
