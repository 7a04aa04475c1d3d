#pragma once
#include <string>

#include "shell/SceneRoot.h"

namespace QOVA {

// The root of a screen that is not built yet, so the scene change has a main root to begin.
class PlaceholderSceneRoot : public SceneRoot {
public:
    explicit PlaceholderSceneRoot(std::string screenName) : _screenName(std::move(screenName)) {}

    const std::string& ScreenName() const { return _screenName; }
    bool IsLoaded() override { return true; }
    void SceneBegin() override;

private:
    std::string _screenName;
};

} // namespace QOVA
