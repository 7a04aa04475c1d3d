/*
 * Runs the base scene begin and then logs which screen has begun.
 */
#include "shell/PlaceholderSceneRoot.h"

#include "platform/Log.h"

namespace QOVA {

void PlaceholderSceneRoot::SceneBegin() {
    SceneRoot::SceneBegin();
    Platform::Log::Message("Screen " + _screenName + " has begun (placeholder until the screen is built).");
}

} // namespace QOVA
