#pragma once
#include "shell/SceneRoot.h"

namespace QOVA {

// The root of a scene loaded beside a main scene as a sub-screen; its parent screen switches it.
class SubSceneRoot : public SceneRoot {
public:
    virtual void Configure() {}
};

} // namespace QOVA
