/*
 * Keeps each light registered with RenderSystem from its construction to its destruction.
 */
#include "engine/render/Light2D.h"

#include "engine/render/RenderSystem.h"

namespace Engine {

Light2D::Light2D() { RenderSystem::Add(this); }
Light2D::~Light2D() { RenderSystem::Remove(this); }

} // namespace Engine
