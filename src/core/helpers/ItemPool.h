/*
 * Hands out clones of a template and takes them back, with the object's active flag as the only
 * record of what is in use. GetItemFromPool reuses the first inactive item or builds one through
 * Create; ReturnItemToPool runs the return action and then deactivates the item. Code that
 * deactivates an item itself therefore also frees it, but without the return action. Entries whose
 * item no longer exists are skipped, and stay in the list until DestroyPool clears it.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/helpers/SceneToolbox.h"
#include "engine/GameObject.h"
#include "engine/ObjectRef.h"
#include "engine/ObjectTemplate.h"
#include "platform/Log.h"

namespace VXToolbox {

// Reusable interface items: an item is free while its object is inactive and in use while it is
// active. New items are clones of the template, named after it with "_" and their index.
template <class T>
class ItemPool {
public:
    using Action = std::function<void(T*)>;

    // A threshold for logging, not a limit: Create goes on making items beyond it.
    int WarnOverPoolSize = 50;

    ItemPool() = default;
    ItemPool(T* templateItem, Engine::GameObject* parent, int capacity, Action returnAction = {},
             Action creationAction = {})
        : WarnOverPoolSize(capacity), _parent(parent), _template(templateItem), _returnAction(std::move(returnAction)),
          _creationAction(std::move(creationAction)) {
        HideTemplate();
    }
    // A template that only exists as an asset (never part of a scene).
    ItemPool(Engine::ObjectTemplate templateAsset, Engine::GameObject* parent, int capacity, Action returnAction = {},
             Action creationAction = {})
        : WarnOverPoolSize(capacity), _parent(parent), _asset(std::move(templateAsset)),
          _returnAction(std::move(returnAction)), _creationAction(std::move(creationAction)) {}
    virtual ~ItemPool() = default;

    Engine::GameObject* PoolParent() const { return _parent.Get(); }
    void SetPoolParent(Engine::GameObject* parent) { _parent = parent; }

    // Changes the template for later clones only; items already pooled stay and are still handed
    // out.
    void Setup(Engine::GameObject* templateObject) {
        _template = templateObject ? templateObject->GetComponent<T>() : nullptr;
        HideTemplate();
    }
    void Setup(T* templateItem) {
        _template = templateItem;
        HideTemplate();
    }
    // Deactivates the template when it is in a scene.
    void HideTemplate() {
        if (T* t = _template.Get(); t && t->GetGameObject()->GetScene()) t->GetGameObject()->SetActive(false);
    }

    virtual T* GetItemFromPool() {
        T* item = nullptr;
        for (auto& ref : _items)
            if (T* candidate = ref.Get(); candidate && !candidate->GetGameObject()->ActiveSelf()) {
                item = candidate;
                break;
            }
        // Create gives null when there is no template or the clone lacks a T, so callers must be
        // ready for null.
        if (!item) item = Create();
        if (item) item->GetGameObject()->SetActive(true);
        return item;
    }

    virtual void ReturnItemToPool(T* item) {
        if (!item) return;
        // Runs while the item is still active, so the action can clean up before the object is
        // hidden.
        if (_returnAction) _returnAction(item);
        item->GetGameObject()->SetActive(false);
    }

    void ResetPool() {
        // Walks a copy, so a return action that makes the pool grow cannot invalidate the loop.
        // Items that are already free get the return action again too.
        for (auto& ref : std::vector<Engine::ObjectRef<T>>(_items))
            if (T* item = ref.Get()) ReturnItemToPool(item);
    }

    void DestroyPool() {
        for (auto it = _items.rbegin(); it != _items.rend(); ++it)
            if (T* item = it->Get()) SceneToolbox::Destroy(item->GetGameObject());
        _items.clear();
    }

    // Pooled items whose object is active.
    int AvailableInstances() const {
        int n = 0;
        for (auto& ref : _items)
            if (T* item = ref.Get(); item && item->GetGameObject()->ActiveSelf()) ++n;
        return n;
    }
    // Includes entries whose item is gone, so ItemAt can give null even for an index below Count.
    int Count() const { return static_cast<int>(_items.size()); }
    T* ItemAt(int index) const { return index >= 0 && index < Count() ? _items[index].Get() : nullptr; }

private:
    std::string TemplateName() const {
        if (T* t = _template.Get()) return t->GetGameObject()->Name();
        return _asset.name;
    }

    T* Create() {
        Engine::GameObject* clone = nullptr;
        // A live template wins over the asset, which serves only when no template resolves.
        if (T* t = _template.Get())
            clone = SceneToolbox::Clone(t->GetGameObject(), _parent.Get());
        else if (_asset.IsValid())
            clone = SceneToolbox::Create(_asset, _parent.Get());
        if (!clone) {
            Platform::Log::Error("Item pool for " + TemplateName() + " has no template to clone");
            return nullptr;
        }
        // The index is the list's size before this item joins: with 3 items pooled, a template
        // named Row gives Row_3.
        clone->SetName(TemplateName() + "_" + std::to_string(_items.size()));
        T* item = clone->GetComponent<T>();
        if (!item) {
            Platform::Log::Error("Item pool for " + TemplateName() + ": the clone has no item component");
            // The clone is not in the list yet, so DestroyPool would never reach it.
            SceneToolbox::Destroy(clone);
            return nullptr;
        }
        // Runs once per item, before it joins the list, so Count does not include it yet.
        if (_creationAction) _creationAction(item);
        _items.emplace_back(item);
        // Logs again for each item past the threshold: with 50, the 51st is the first to report.
        if (static_cast<int>(_items.size()) > WarnOverPoolSize)
            Platform::Log::Error("Item pool for " + TemplateName() + " has over " + std::to_string(WarnOverPoolSize) +
                                 " instances, is that intentional?");
        return item;
    }

    Engine::ObjectRef<Engine::GameObject> _parent;
    Engine::ObjectRef<T> _template;
    Engine::ObjectTemplate _asset;
    Action _returnAction;
    Action _creationAction;
    std::vector<Engine::ObjectRef<T>> _items;
};

} // namespace VXToolbox
