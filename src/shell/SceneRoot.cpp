/*
 * Gives scene roots their shared loading behaviour. WaitForSceneLoad starts the load through
 * SceneLoaded, which gathers the call-back components and calls them, then polls IsLoaded until
 * the root is ready or destroyed.
 */
#include "shell/SceneRoot.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include <fmt/format.h>

#include "core/helpers/ISceneLoadedCallback.h"
#include "core/toolbox/RandomToolbox.h"
#include "engine/GameObject.h"
#include "engine/Wait.h"
#include "platform/Log.h"

namespace QOVA {

void SceneRoot::SceneLoaded(int /*flow*/) {
    LogRandomState("load");
    _sceneLoadedCallbacks.clear();
    for (ISceneLoadedCallback* callback : GetComponentsInChildren<ISceneLoadedCallback>(true)) {
        // The interface pointer is cast across to its component, which the reference is given
        // along with it to follow the object's life.
        auto* component = dynamic_cast<Engine::Component*>(callback);
        _sceneLoadedCallbacks.emplace_back(callback, component);
    }
    InvokeSceneLoadedCallbacks();
}

void SceneRoot::SceneBegin() { LogRandomState("begin"); }

void SceneRoot::SceneActivatedBeforeBegin() { LogRandomState("activated before begin"); }

void SceneRoot::InvokeSceneLoadedCallbacks() {
    // A call-back may destroy others; those are skipped.
    auto callbacks = _sceneLoadedCallbacks;
    for (auto& callback : callbacks)
        if (ISceneLoadedCallback* target = callback.Get()) target->OnSceneLoaded();
}

Engine::Routine SceneRoot::WaitForSceneLoad(Engine::ObjectRef<SceneRoot> root) {
    if (SceneRoot* r = root.Get()) r->SceneLoaded(0);
    while (true) {
        // Waiting comes before the first check, so even a root that is ready at once takes one
        // frame.
        co_await Engine::Wait::NextFrame();
        SceneRoot* r = root.Get();
        if (!r) {
            Platform::Log::Warning("A scene root was destroyed while its scene was loading.");
            co_return;
        }
        if (r->IsLoaded()) co_return;
    }
}

std::string SceneRoot::TypeName() const {
    int status = 0;
    // On a polymorphic object typeid gives the most derived type, so a subclass logs its own name.
    const char* mangled = typeid(*this).name();
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    // The demangler allocates with malloc, so the buffer is released with free, which accepts
    // null.
    std::free(demangled);
    // "QOVA::MapRoot" becomes "MapRoot"; a name without a namespace stays whole.
    auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

void SceneRoot::LogRandomState(const char* moment) const {
    Platform::Log::Message(fmt::format("Scene {0} random state on {1} - {2} / {3}.", TypeName(), moment,
                                       VXToolbox::RandomToolbox::BaseSeed(),
                                       VXToolbox::RandomToolbox::DeterministicEventCount()));
}

} // namespace QOVA
