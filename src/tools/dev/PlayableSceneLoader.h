#pragma once
#include <memory>

#include "engine/Component.h"
#include "engine/Event.h"

namespace QOVA {
class PlayableSceneData;
}

namespace QOVA::Tools {

// Lets a developer start from the boot scene and land in the scene under test: once per run,
// right after the first scene has begun, the game changes to the given scene set.
class PlayableSceneLoader : public Engine::Component {
public:
    static constexpr float LoadDelaySeconds = 0.1f;

    // The scene's settings; with `loadOnCreate`, the first loader of the run waits for the next
    // scene to begin and then changes scene.
    void Setup(std::shared_ptr<const PlayableSceneData> sceneData, bool loadOnCreate);
    // Changes the main scene to the set at once.
    void LoadScene();

    static bool DidLoadOnCreate() { return _didLoadOnCreate; }
    // A new run, for tests.
    static void ResetForNewRun() { _didLoadOnCreate = false; }

private:
    std::shared_ptr<const PlayableSceneData> _sceneData;
    bool _loadOnCreate = false;
    bool _listening = false;
    Engine::Subscription _sceneBegin;
    static inline bool _didLoadOnCreate = false;
};

} // namespace QOVA::Tools
