/*
 * Issues object ids and life tokens, and passes destroy calls to Lifecycle.
 */
#include "engine/Object.h"

#include "engine/Lifecycle.h"

namespace Engine {
namespace {
std::int64_t g_nextId = 0;
}

Object::Object() : _life(std::make_shared<Object*>(this)), _id(++g_nextId) {}

// References share the token, so they read as empty afterwards.
Object::~Object() { *_life = nullptr; }

void Destroy(Object* object) { Lifecycle::RequestDestroy(object); }
void DestroyImmediate(Object* object) { Lifecycle::DestroyNow(object); }

} // namespace Engine
