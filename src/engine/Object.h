#pragma once
#include <cstdint>
#include <memory>

namespace Engine {

// Base of everything that lives in a scene (objects and components). Its life token is what
// ObjectRef watches: it is cleared the moment the object is really destroyed.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::int64_t InstanceId() const { return _id; }
    const std::shared_ptr<Object*>& LifeToken() const { return _life; }
    // True once Destroy was asked for (the object goes at the end of the frame).
    bool IsDestroyRequested() const { return _destroyRequested; }

private:
    friend class Lifecycle;
    std::shared_ptr<Object*> _life;
    std::int64_t _id;
    bool _destroyRequested = false;
};

// Destroys an object or component at the end of the frame; a null pointer does nothing.
void Destroy(Object* object);
// Destroys at once (its hooks run inside this call).
void DestroyImmediate(Object* object);

} // namespace Engine
