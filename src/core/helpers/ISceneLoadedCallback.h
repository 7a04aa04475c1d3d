#pragma once

namespace QOVA {

// Components that set themselves up once their scene is in place.
class ISceneLoadedCallback {
public:
    virtual ~ISceneLoadedCallback() = default;
    virtual void OnSceneLoaded() = 0;
};

} // namespace QOVA
