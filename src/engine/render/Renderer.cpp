/*
 * Keeps each renderer registered with RenderSystem for its whole life and supplies its sort key
 * and 2D transform.
 */
#include "engine/render/Renderer.h"

#include "engine/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"

namespace Engine {

// Takes the x axis, the y axis, then the translation; z falls away.
Affine2D ToAffine(const Platform::Matrix4x4& m) {
    return {m.m[0][0], m.m[1][0], m.m[0][1], m.m[1][1], m.m[0][3], m.m[1][3]};
}

Renderer::Renderer() {
    _sortingLayer = SortingLayers::IndexOf(_sortingLayerName);
    RenderSystem::Add(this);
}

Renderer::~Renderer() { RenderSystem::Remove(this); }

void Renderer::SetSortingLayerName(const std::string& name) {
    // The index is stored with the name, so Key() needs no lookup.
    _sortingLayerName = name.empty() ? "Default" : name;
    _sortingLayer = SortingLayers::IndexOf(_sortingLayerName);
}

SortKey Renderer::Key() const { return {_sortingLayer, _sortingOrder, GetTransform().Position().z}; }

Affine2D Renderer::WorldAffine() const { return ToAffine(GetTransform().LocalToWorldMatrix()); }

} // namespace Engine
