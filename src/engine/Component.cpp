/*
 * Guards a component's enabled flag and routine calls, then hands the work to Lifecycle and
 * RoutineScheduler.
 */
#include "engine/Component.h"

#include "engine/GameObject.h"
#include "engine/Lifecycle.h"
#include "engine/RoutineScheduler.h"
#include "platform/Log.h"

namespace Engine {

Component::~Component() { Lifecycle::Forget(this); }

Transform& Component::GetTransform() const { return _gameObject->GetTransform(); }
const std::string& Component::Name() const { return _gameObject->Name(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // The flag is stored before this call, so Lifecycle reads the new value; setting an equal
    // value never gets here.
    Lifecycle::ComponentEnabledChanged(this);
}

bool Component::IsActiveAndEnabled() const { return _enabled && _gameObject && _gameObject->ActiveInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!IsActiveAndEnabled() || _destroyed) {
        Platform::Log::Warning("Routine couldn't be started because the object '" + Name() + "' is inactive.");
        return {};
    }
    return RoutineScheduler::Start(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    // A handle whose task belongs to another component is ignored, so this call stops only
    // routines that this component owns.
    if (handle.Task() && handle.Task()->owner == this) RoutineScheduler::Stop(handle.Task());
}

void Component::StopAllRoutines() { RoutineScheduler::StopAll(this); }

} // namespace Engine
