#pragma once
#include <string>
#include <vector>

#include "engine/AsyncOperation.h"
#include "engine/ObjectRef.h"
#include "engine/Routine.h"
#include "engine/Wait.h"

namespace Engine {
class Component;
}

namespace QOVA {

// Loads and unloads scenes additively for the root object, remembering what it loaded itself.
// Its routines run on the host component.
class SceneLoader {
public:
    struct SceneHandle {
        std::string sceneName;
        Engine::AsyncOperation handle;
    };

    explicit SceneLoader(Engine::Component* host);

    // Starts the load at once; the routine ends when the load is done. A load that fails is
    // logged, forgotten and counts as done.
    Engine::RoutineHandle LoadScene(const std::string& sceneName);
    // Unloads the newest scene of that name this loader loaded; one it never loaded stays loaded (logged).
    Engine::RoutineHandle UnloadScene(const std::string& sceneName);

    bool IsBusy() const;
    // One wait, reused: holds a routine while the loader is busy.
    const Engine::WaitFor& WhileBusy() const { return _whileBusy; }
    const std::vector<SceneHandle>& Handles() const { return _handles; }

private:
    static Engine::Routine WaitForLoad(Engine::AsyncOperation operation);
    static Engine::Routine Unload(SceneLoader* loader, Engine::ObjectRef<Engine::Component> host,
                                  std::string sceneName);
    Engine::RoutineHandle Run(Engine::Routine routine);

    Engine::ObjectRef<Engine::Component> _host;
    std::vector<SceneHandle> _handles;
    Engine::WaitFor _whileBusy;
};

} // namespace QOVA
