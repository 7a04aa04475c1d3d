#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"

namespace Engine {

// Base of components of which one instance exists: a second copy destroys its whole object when it
// wakes, and the first stays. Derive as `class Top : public SingleInstance<Top>`.
template <class T>
class SingleInstance : public Component {
public:
    static T* Instance() { return _instance; }
    static bool HasInstance() { return _instance != nullptr; }

protected:
    void Awake() override {
        if (_instance && _instance != this) {
            _duplicate = true;
            Destroy(GetGameObject());
            return;
        }
        _instance = static_cast<T*>(this);
        AwakeInstance();
    }
    void OnDestroy() override {
        if (_instance == this) {
            DestroyInstance();
            _instance = nullptr;
        }
    }
    // The instance's own set-up and tear-down (duplicates never run them).
    virtual void AwakeInstance() {}
    virtual void DestroyInstance() {}
    bool IsDuplicate() const { return _duplicate; }

private:
    inline static T* _instance = nullptr;
    bool _duplicate = false;
};

} // namespace Engine
