#pragma once
#include <string>

namespace QOVA {

// One scene of a scene set, by name.
class SceneRef {
public:
    SceneRef() = default;
    SceneRef(std::string sceneName) : _sceneName(std::move(sceneName)) {}

    // An empty name logs an error and is answered as it is.
    const std::string& SceneName() const;

private:
    std::string _sceneName;
};

} // namespace QOVA
