#pragma once
#include <memory>

#include "engine/Component.h"
#include "shell/PlayableSceneData.h"

namespace QOVA {

// The boot scene's marker: names the scene set the root object changes to once the data are ready.
class BootSceneRoot : public Engine::Component {
public:
    explicit BootSceneRoot(std::shared_ptr<const PlayableSceneData> firstSceneToLoad = nullptr)
        : _firstSceneToLoad(std::move(firstSceneToLoad)) {}

    const std::shared_ptr<const PlayableSceneData>& FirstSceneToLoad() const { return _firstSceneToLoad; }

private:
    std::shared_ptr<const PlayableSceneData> _firstSceneToLoad;
};

} // namespace QOVA
