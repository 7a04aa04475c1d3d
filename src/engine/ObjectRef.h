#pragma once
#include <memory>

#include "engine/Object.h"

namespace Engine {

// A reference that does not keep its target alive and reads as empty once the target is destroyed.
// Anything kept across frames (a tween target, a delayed call, a reply callback) holds one.
template <class T>
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(std::nullptr_t) {}
    ObjectRef(T* target) : _ptr(target) {
        if (target) _life = static_cast<const Object*>(target)->LifeToken();
    }
    // For interfaces that are not objects themselves: the holder is the object that carries them.
    ObjectRef(T* target, const Object* holder) : _ptr(target) {
        if (target && holder)
            _life = holder->LifeToken();
        else
            _ptr = nullptr;
    }

    T* Get() const { return (_life && *_life) ? _ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsEmpty() const { return Get() == nullptr; }
    void Reset() {
        _ptr = nullptr;
        _life.reset();
    }

    bool operator==(const ObjectRef& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _ptr = nullptr;
    std::shared_ptr<Object*> _life;
};

} // namespace Engine
