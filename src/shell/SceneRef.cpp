/*
 * Hands out the stored scene name, logging an error at each call while it is empty.
 */
#include "shell/SceneRef.h"

#include "platform/Log.h"

namespace QOVA {

const std::string& SceneRef::SceneName() const {
    if (_sceneName.empty())
        Platform::Log::Error(
            "SceneName for a scene ref is null or empty, did you run UpdateSceneName in Editor and save?");
    return _sceneName;
}

} // namespace QOVA
