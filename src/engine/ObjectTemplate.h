#pragma once
#include <functional>
#include <string>

namespace Engine {

class GameObject;

// What an authored prefab is here: a name and a function that fills a fresh root object
// (components, children). Instantiate it with GameObject::Instantiate.
struct ObjectTemplate {
    std::string name;
    std::function<void(GameObject& root)> build;

    bool IsValid() const { return static_cast<bool>(build); }
};

} // namespace Engine
