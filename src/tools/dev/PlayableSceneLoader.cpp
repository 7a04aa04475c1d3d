/*
 * Changes to a chosen scene shortly after the next scene begins: Setup subscribes to the root
 * object's event, whose handler schedules LoadScene.
 */
#include "tools/dev/PlayableSceneLoader.h"

#include "core/helpers/DelayedCall.h"
#include "engine/ObjectRef.h"
#include "platform/Log.h"
#include "shell/PlayableSceneData.h"
#include "shell/Top.h"

namespace QOVA::Tools {

void PlayableSceneLoader::Setup(std::shared_ptr<const PlayableSceneData> sceneData, bool loadOnCreate) {
    _sceneData = std::move(sceneData);
    _loadOnCreate = loadOnCreate;
    if (!_loadOnCreate || _didLoadOnCreate) return;
    Top* top = Top::Instance();
    if (!top) {
        Platform::Log::Error("PlayableSceneLoader needs the root object to change scene");
        return;
    }
    // Set after the root object is found, so a loader that failed above leaves the run's one
    // chance to a later loader.
    _didLoadOnCreate = true;
    _listening = true;
    Engine::ObjectRef<PlayableSceneLoader> self(this);
    _sceneBegin = top->OnNewSceneBegin.Subscribe([this, self](SceneRoot*) {
        if (!self.Get() || !_listening) return;
        // Cleared at once, so another scene beginning during the delay does not schedule a second
        // change.
        _listening = false;
        DelayedCall::AfterSeconds(LoadDelaySeconds, [self] {
            if (auto* loader = self.Get()) {
                // The subscription is dropped here, outside the event's own dispatch, and before
                // LoadScene makes another scene begin.
                loader->_sceneBegin = {};
                loader->LoadScene();
            }
        });
    });
}

void PlayableSceneLoader::LoadScene() {
    if (!_sceneData) {
        Platform::Log::Error("PlayableSceneLoader has no scene set to load");
        return;
    }
    if (Top* top = Top::Instance()) top->ChangeScene(_sceneData);
}

} // namespace QOVA::Tools
