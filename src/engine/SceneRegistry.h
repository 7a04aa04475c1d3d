#pragma once
#include <functional>
#include <string>
#include <vector>

namespace Engine {

class Scene;

// Scenes are built in code: a function registered under the scene's name fills the new scene.
class SceneRegistry {
public:
    using Builder = std::function<void(Scene&)>;

    // Replaces an earlier builder of the same name.
    static void Register(const std::string& name, Builder builder);
    static void Unregister(const std::string& name);
    static bool Contains(const std::string& name);
    static const Builder* Find(const std::string& name);
    static std::vector<std::string> Names();
};

} // namespace Engine
