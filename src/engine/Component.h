#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace Engine {

class GameObject;
class Transform;

// Behaviour attached to a GameObject. The hooks run as the object lives:
// Awake (first activation), OnEnable, Start (before the first update), FixedUpdate, Update,
// LateUpdate, OnDisable, OnDestroy. Components of lower ExecutionOrder run first.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject* GetGameObject() const { return _gameObject; }
    Transform& GetTransform() const;
    const std::string& Name() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Per type; lower runs first in every phase.
    virtual int ExecutionOrder() const { return 0; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Step routines run on this component: they stop when it is disabled or destroyed. The routine
    // runs up to its first wait inside this call. An inactive component starts nothing (logged).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();
    std::size_t RunningRoutineCount() const { return _routines.size(); }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Lifecycle;
    friend class RoutineScheduler;

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _isEnabledNow = false; // OnEnable ran and OnDisable has not yet
    bool _started = false;
    bool _startQueued = false;
    bool _destroyed = false; // OnDestroy ran
    int _liveIndex = -1;
    int _order = 0;
    bool _liveInAdds = false;
    std::uint64_t _sequence = 0;
    std::vector<std::shared_ptr<RoutineTask>> _routines;
};

} // namespace Engine

// The lookup templates are defined with GameObject.
#include "engine/GameObject.h"
