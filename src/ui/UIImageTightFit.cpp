/*
 * Scales an image to the largest size that keeps its sprite's proportions within a target box,
 * then turns and places it. Fit does the work and records the sprite and rotation it used;
 * LateUpdate compares those records with the current values and calls Fit again when they differ.
 */
#include "ui/UIImageTightFit.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ui/RectTransform.h"

namespace QOVA {

void UIImageTightFit::SetSprite(const Engine::SpritePtr& newSprite) {
    sprite = newSprite;
    Fit();
}

void UIImageTightFit::OnEnable() {
    Engine::UI::Image::OnEnable();
    if (auto* rect = Rectangle()) {
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetPivot({0.5f, 0.5f});
    }
    Fit();
}

void UIImageTightFit::Fit() {
    Engine::UI::RectTransform* rect = Rectangle();
    if (!sprite || !rect) return;
    _lastSprite = sprite;
    _lastRotation = _uiRotation;
    // Sprites are not packed with trimming here, so the visible part is the whole region.
    const Platform::Rect& full = sprite->Region();
    Platform::Rect texture{0, 0, full.width, full.height};
    if (texture.width == 0 || texture.height == 0) return;
    // The tighter side decides: a 200 by 100 region in the default 100 by 100 target has ratio 2
    // against 1, so the scale is 100 / 200 = 0.5 and the size 100 by 50.
    float scale = texture.width / texture.height > _targetSize.x / _targetSize.y ? _targetSize.x / texture.width
                                                                                 : _targetSize.y / texture.height;
    rect->SetSizeDelta({full.width * scale, full.height * scale});
    if (rect->Pivot().x != 0.5f || rect->Pivot().y != 0.5f) rect->SetPivot({0.5f, 0.5f});
    GetTransform().SetLocalRotation(_uiRotation);
    float k = -(texture.y + texture.height / 2 - full.height / 2) * scale;
    float r = _uiRotation * 3.14159265f / 180.0f;
    rect->SetAnchoredPosition({-k * std::sin(r), k * std::cos(r)});
}

void UIImageTightFit::LateUpdate() {
    Engine::UI::Image::LateUpdate();
    // The tolerance grows with the angle, about 0.00009 at 90 degrees. The tiny floor keeps it
    // above zero when both angles are 0; otherwise 0 >= 0 would refit every frame.
    float tolerance = std::max(1e-6f * std::max(std::fabs(_uiRotation), std::fabs(_lastRotation)),
                               std::numeric_limits<float>::denorm_min() * 8);
    if (sprite != _lastSprite || std::fabs(_uiRotation - _lastRotation) >= tolerance) Fit();
}

} // namespace QOVA
