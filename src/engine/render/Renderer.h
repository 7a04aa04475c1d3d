#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/render/Affine2D.h"
#include "engine/render/CameraView.h"
#include "engine/render/Material.h"
#include "engine/render/RenderQueue.h"

namespace Engine {

// Base of every component that draws in the world: sorting layer and order, a material, and
// the hand-over of its drawing to a camera's queue. Every renderer is known to the render
// system from construction to destruction; it draws while active and enabled.
class Renderer : public Component {
public:
    Renderer();
    ~Renderer() override;

    const std::string& SortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(const std::string& name);
    int SortingLayerIndex() const { return _sortingLayer; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // Shared material (several renderers may hold the same one), or none.
    const MaterialPtr& GetMaterial() const { return _material; }
    void SetMaterial(MaterialPtr material) { _material = std::move(material); }

    // World-space bounds of what it draws.
    virtual Platform::Rect Bounds() const { return {}; }
    // Adds its drawing to the camera's queue.
    virtual void Submit(RenderQueue& queue, const CameraView& view) = 0;

    SortKey Key() const;
    Affine2D WorldAffine() const;
    Platform::Color ApplyMaterial(Platform::Color tint) const { return _material ? _material->Apply(tint) : tint; }

private:
    std::string _sortingLayerName = "Default";
    int _sortingLayer = 0;
    int _sortingOrder = 0;
    MaterialPtr _material;
};

// Converts a transform's matrix to the 2D map the queue uses.
Affine2D ToAffine(const Platform::Matrix4x4& m);

} // namespace Engine
