#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/Routine.h"

namespace QOVA {

class ISceneLoadedCallback;

// The root of a screen: a component on a top-level object of its scene that the scene change
// drives through SceneLoaded, SceneActivatedBeforeBegin, SceneBegin and SceneEnd.
class SceneRoot : public Engine::Component {
public:
    // Logs the random state, then calls OnSceneLoaded on every call-back component on this object
    // and below it, inactive ones included, in hierarchy order. No root interprets `flow`.
    virtual void SceneLoaded(int flow);
    virtual void SceneBegin();
    virtual void SceneActivatedBeforeBegin();
    virtual void SceneEnd() {}
    // Lets a screen run on its own make model data; the scene change never calls it.
    virtual void CreateTestData() {}
    // The scene change waits, frame by frame, until this answers true.
    virtual bool IsLoaded() = 0;

    void InvokeSceneLoadedCallbacks();

    // SceneLoaded(0) at once, then IsLoaded once a frame from the next frame on. A root destroyed
    // meanwhile ends the wait.
    static Engine::Routine WaitForSceneLoad(Engine::ObjectRef<SceneRoot> root);

    // The root's own type name, as the log lines show it.
    std::string TypeName() const;

private:
    void LogRandomState(const char* moment) const;

    std::vector<Engine::ObjectRef<ISceneLoadedCallback>> _sceneLoadedCallbacks;
};

} // namespace QOVA
