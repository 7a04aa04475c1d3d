/*
 * Moves components through awake, enabled, started, live and destroyed, calling the matching hook
 * at each step. All state sits in one file-level struct. New or reactivated components go through
 * Wake to Enable, which queues a first Start or, once started, puts them back in the update lists.
 * RunStarts passes newly started components to AddLive, and MergeLive folds them into the sorted
 * list before a phase walks it. Hooks may disable or delete other components, so the lists are
 * walked through ObjectRef or with null slots left in place.
 */
#include "engine/Lifecycle.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ObjectRef.h"
#include "engine/RoutineScheduler.h"
#include "engine/Scene.h"
#include "platform/Log.h"

namespace Engine {
namespace {
struct LifecycleState {
    int scopeDepth = 0;
    std::vector<ObjectRef<Component>> deferred;
    std::vector<ObjectRef<Component>> toStart;
    // Sorted by _order, then _sequence. A removed component leaves a null slot until the next
    // MergeLive.
    std::vector<Component*> live;
    // Unsorted newcomers, kept apart so that live never grows while a phase is walking it.
    std::vector<Component*> adds;
    bool holes = false;
    std::vector<ObjectRef<Object>> destroyQueue;
    std::uint64_t sequence = 0;
};
LifecycleState lifecycle;

std::vector<ObjectRef<Component>> Refs(const std::vector<Component*>& list) {
    std::vector<ObjectRef<Component>> refs;
    refs.reserve(list.size());
    for (Component* c : list) refs.emplace_back(c);
    return refs;
}

// Drops the references whose component is gone (a sort must only see live ones).
std::vector<ObjectRef<Component>> Alive(std::vector<ObjectRef<Component>> list) {
    std::erase_if(list, [](const ObjectRef<Component>& r) { return !r; });
    return list;
}

// Ids are handed out in rising order, so components with equal execution order sort by creation.
bool Before(const Component* a, const Component* b) {
    return a->ExecutionOrder() != b->ExecutionOrder() ? a->ExecutionOrder() < b->ExecutionOrder()
                                                      : a->InstanceId() < b->InstanceId();
}
} // namespace

void Lifecycle::BeginConstruction() { ++lifecycle.scopeDepth; }

void Lifecycle::EndConstruction() {
    if (lifecycle.scopeDepth == 0) return;
    // Only the outermost scope wakes anything: with two scopes open, the first end takes the depth
    // from 2 to 1 and returns.
    if (--lifecycle.scopeDepth > 0) return;
    // Awake then OnEnable per component, in execution order, then in the order they were added.
    auto batch = Alive(std::move(lifecycle.deferred));
    // A moved-from vector has no guaranteed content, so it is cleared before hooks can defer new
    // components into it.
    lifecycle.deferred.clear();
    std::stable_sort(batch.begin(), batch.end(), [](const ObjectRef<Component>& a, const ObjectRef<Component>& b) {
        return a->ExecutionOrder() < b->ExecutionOrder();
    });
    for (auto& ref : batch) Wake(ref);
}

void Lifecycle::ComponentAdded(Component* c) {
    // Numbered even on an inactive object, so the tie-break in MergeLive follows the order of
    // adding, not of activation.
    c->_sequence = ++lifecycle.sequence;
    if (!c->GetGameObject()->ActiveInHierarchy()) return;
    if (lifecycle.scopeDepth > 0) {
        lifecycle.deferred.emplace_back(c);
        return;
    }
    ObjectRef<Component> ref(c);
    Wake(ref);
}

void Lifecycle::ActivationChanged(const std::vector<Component*>& turnedOn, const std::vector<Component*>& turnedOff) {
    // References are taken before the first hook runs, since an OnDisable may delete a component
    // later in the list.
    auto off = Refs(turnedOff);
    for (auto& ref : off)
        if (ref) Disable(ref.Get());
    if (turnedOn.empty()) return;
    if (lifecycle.scopeDepth > 0) {
        for (Component* c : turnedOn) lifecycle.deferred.emplace_back(c);
        return;
    }
    for (auto& ref : Refs(turnedOn)) Wake(ref);
}

void Lifecycle::ComponentEnabledChanged(Component* c) {
    if (c->_destroyed) return;
    if (!c->_enabled) {
        Disable(c);
        return;
    }
    // A component that has not awoken yet is left alone; Wake reads _enabled when its turn comes.
    if (c->_awoken && c->GetGameObject()->ActiveInHierarchy()) Enable(c);
}

void Lifecycle::Wake(const ObjectRef<Component>& ref) {
    Component* c = ref.Get();
    if (!c || c->_destroyed || !c->GetGameObject()->ActiveInHierarchy()) return;
    Awake(c);
    // Awake may have destroyed or deactivated it.
    if (ref && c->_enabled && c->GetGameObject()->ActiveInHierarchy()) Enable(c);
}

void Lifecycle::Awake(Component* c) {
    if (c->_awoken) return;
    // Set before the hook, so that a nested Wake from inside Awake cannot run it twice.
    c->_awoken = true;
    c->Awake();
}

// The flag changes before OnEnable runs, so a hook that disables its own component finds
// consistent state and undoes it through Disable.
void Lifecycle::Enable(Component* c) {
    if (c->_isEnabledNow || c->_destroyed) return;
    c->_isEnabledNow = true;
    if (!c->_started) {
        // Disabling does not take a component out of toStart, so this flag stops an off-and-on
        // toggle from queueing it twice.
        if (!c->_startQueued) {
            c->_startQueued = true;
            lifecycle.toStart.emplace_back(c);
        }
    } else {
        AddLive(c);
    }
    c->OnEnable();
}

void Lifecycle::Disable(Component* c) {
    if (!c->_isEnabledNow) return;
    // Cleared first, so a nested Disable from OnDisable returns at once.
    c->_isEnabledNow = false;
    RemoveLive(c);
    ObjectRef<Component> ref(c);
    c->OnDisable();
    // OnDisable may have deleted the component. Otherwise its routines end for good; enabling it
    // again does not bring them back.
    if (ref) RoutineScheduler::StopAll(c);
}

void Lifecycle::AddLive(Component* c) {
    if (c->_liveIndex >= 0) return;
    // The order is copied here, so a later change of ExecutionOrder cannot break the sorting of
    // live; it counts when the component is next added.
    c->_order = c->ExecutionOrder();
    c->_liveInAdds = true;
    c->_liveIndex = static_cast<int>(lifecycle.adds.size());
    lifecycle.adds.push_back(c);
}

// Empties the slot instead of erasing it, so the indices of other components and of a running
// phase loop stay valid.
void Lifecycle::RemoveLive(Component* c) {
    if (c->_liveIndex < 0) return;
    auto& list = c->_liveInAdds ? lifecycle.adds : lifecycle.live;
    if (static_cast<std::size_t>(c->_liveIndex) < list.size() && list[c->_liveIndex] == c)
        list[c->_liveIndex] = nullptr;
    c->_liveIndex = -1;
    c->_liveInAdds = false;
    lifecycle.holes = true;
}

// The update lists hold raw pointers with no life token, so the component must leave them before
// its memory goes.
void Lifecycle::Forget(Component* c) {
    RemoveLive(c);
    RoutineScheduler::StopAll(c);
}

// Merges sorted newcomers into live in one pass, dropping null slots. With live A(order 0,
// sequence 1), null, B(10, 2) and adds C(5, 3), D(0, 4), the adds sort to D, C and the result is
// A, D, C, B.
void Lifecycle::MergeLive() {
    if (lifecycle.adds.empty() && !lifecycle.holes) return;
    auto key = [](const Component* a, const Component* b) {
        return a->_order != b->_order ? a->_order < b->_order : a->_sequence < b->_sequence;
    };
    std::vector<Component*> adds;
    adds.reserve(lifecycle.adds.size());
    for (Component* c : lifecycle.adds)
        if (c) adds.push_back(c);
    lifecycle.adds.clear();
    std::sort(adds.begin(), adds.end(), key);
    std::vector<Component*> merged;
    merged.reserve(lifecycle.live.size() + adds.size());
    std::size_t j = 0;
    for (Component* c : lifecycle.live) {
        if (!c) continue;
        while (j < adds.size() && key(adds[j], c)) merged.push_back(adds[j++]);
        merged.push_back(c);
    }
    while (j < adds.size()) merged.push_back(adds[j++]);
    // RemoveLive finds its slot by these indices, so they are rewritten after every merge.
    for (std::size_t i = 0; i < merged.size(); ++i) {
        merged[i]->_liveIndex = static_cast<int>(i);
        merged[i]->_liveInAdds = false;
    }
    lifecycle.live = std::move(merged);
    lifecycle.holes = false;
}

// Runs at most 16 rounds, so Starts that keep enabling new components cannot hang the frame; the
// rest stay queued for the next call.
void Lifecycle::RunStarts() {
    // Components enabled by a Start also start before this frame's updates.
    for (int round = 0; round < 16 && !lifecycle.toStart.empty(); ++round) {
        auto batch = Alive(std::move(lifecycle.toStart));
        lifecycle.toStart.clear();
        std::stable_sort(batch.begin(), batch.end(), [](const ObjectRef<Component>& a, const ObjectRef<Component>& b) {
            return Before(a.Get(), b.Get());
        });
        for (auto& ref : batch) {
            Component* c = ref.Get();
            if (!c) continue;
            // Cleared even when Start is skipped below, so a component disabled meanwhile can
            // queue again on its next Enable.
            c->_startQueued = false;
            if (!c->_isEnabledNow || c->_started) continue;
            c->_started = true;
            c->Start();
            // Start may have destroyed or disabled its component. If it was toggled off and on,
            // Enable has already added it and AddLive does nothing.
            if (ref && c->_isEnabledNow) AddLive(c);
        }
    }
}

void Lifecycle::RunFixedUpdate() {
    MergeLive();
    for (std::size_t i = 0; i < lifecycle.live.size(); ++i)
        if (Component* c = lifecycle.live[i]) c->FixedUpdate();
}

// A component disabled earlier in the pass is a null slot and is skipped. One re-enabled during
// the pass sits in adds and waits for the next merge.
void Lifecycle::RunUpdate() {
    MergeLive();
    for (std::size_t i = 0; i < lifecycle.live.size(); ++i)
        if (Component* c = lifecycle.live[i]) c->Update();
}

void Lifecycle::RunLateUpdate() {
    MergeLive();
    for (std::size_t i = 0; i < lifecycle.live.size(); ++i)
        if (Component* c = lifecycle.live[i]) c->LateUpdate();
}

void Lifecycle::RequestDestroy(Object* object) {
    if (!object || object->_destroyRequested) return;
    object->_destroyRequested = true;
    lifecycle.destroyQueue.emplace_back(object);
}

void Lifecycle::ProcessDestroyQueue() {
    // Destroy calls made by hooks land in a fresh queue and run in the next round, up to 16; the
    // remainder waits for the next call.
    for (int round = 0; round < 16 && !lifecycle.destroyQueue.empty(); ++round) {
        auto batch = std::move(lifecycle.destroyQueue);
        lifecycle.destroyQueue.clear();
        for (auto& ref : batch)
            if (ref) DestroyNow(ref.Get());
    }
    MergeLive();
}

void Lifecycle::DestroyNow(Object* object) {
    if (!object) return;
    if (auto* go = dynamic_cast<GameObject*>(object))
        DestroyObjectNow(go);
    else if (auto* c = dynamic_cast<Component*>(object))
        DestroyComponentNow(c);
}

void Lifecycle::DestroyComponentNow(Component* c) {
    GameObject* go = c->GetGameObject();
    // While the whole object is being destroyed, DestroyObjectNow handles its components and their
    // removal.
    if (go->_destroying || c->_destroyed) return;
    ObjectRef<Component> ref(c);
    Disable(c);
    if (!ref) return;
    if (c->_awoken && !c->_destroyed) {
        c->_destroyed = true;
        c->OnDestroy();
    }
    c->_destroyed = true;
    if (!ref) return;
    // Runs again after Disable because OnDestroy may have started routines.
    RoutineScheduler::StopAll(c);
    auto& list = go->_components;
    auto it = std::find_if(list.begin(), list.end(), [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    if (it != list.end()) {
        // Taken out of the list first, so the destructor runs after the erase is complete.
        std::unique_ptr<Component> owned = std::move(*it);
        list.erase(it);
    }
}

// Marks the whole subtree before any hook runs, so nested destroy calls on its nodes or components
// return early. Then come all OnDisable calls, then all OnDestroy calls, and last the deletion.
void Lifecycle::DestroyObjectNow(GameObject* go) {
    if (go->_destroying) return;
    std::vector<ObjectRef<GameObject>> subtree;
    go->VisitHierarchy(true, [&](const GameObject& o) {
        auto& node = const_cast<GameObject&>(o);
        if (!node._destroying) {
            node._destroying = true;
            subtree.emplace_back(&node);
        }
        return true;
    });
    std::vector<ObjectRef<Component>> components;
    for (auto& o : subtree)
        for (auto& c : o->_components) components.emplace_back(c.get());
    for (auto& ref : components)
        if (ref) Disable(ref.Get());
    for (auto& ref : components) {
        Component* c = ref.Get();
        if (!c || c->_destroyed) continue;
        c->_destroyed = true;
        // OnDestroy pairs with Awake: a component that never awoke is marked destroyed without the
        // hook.
        if (c->_awoken) c->OnDestroy();
        if (ref) RoutineScheduler::StopAll(c);
    }
    // go is read below, so the call ends here if a hook has already deleted it.
    if (!subtree.front()) return;
    std::unique_ptr<GameObject> owned;
    if (GameObject* parent = go->_parent) {
        auto& list = parent->_children;
        auto it = std::find_if(list.begin(), list.end(),
                               [go](const std::unique_ptr<GameObject>& p) { return p.get() == go; });
        if (it != list.end()) {
            owned = std::move(*it);
            list.erase(it);
        }
    } else if (Scene* scene = go->_scene) {
        owned = scene->TakeRoot(go);
    }
    // owned goes out of scope here: the whole subtree is deleted.
}

// Counts newcomers as well as merged components, but not those still queued for their first Start.
std::size_t Lifecycle::LiveCount() {
    std::size_t n = 0;
    for (Component* c : lifecycle.live)
        if (c) ++n;
    for (Component* c : lifecycle.adds)
        if (c) ++n;
    return n;
}

// Clears the indices first, so surviving components do not point into the emptied lists and can be
// added again.
void Lifecycle::Reset() {
    for (Component* c : lifecycle.live)
        if (c) c->_liveIndex = -1;
    for (Component* c : lifecycle.adds)
        if (c) c->_liveIndex = -1;
    lifecycle = LifecycleState{};
}

} // namespace Engine
