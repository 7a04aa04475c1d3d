#pragma once
#include "shell/SceneRoot.h"

namespace QOVA::Tools {

// The main root of a developer scene, so a scene change begins it and the next one unloads it.
class DevSceneRoot : public SceneRoot {
public:
    bool IsLoaded() override { return true; }
};

} // namespace QOVA::Tools
