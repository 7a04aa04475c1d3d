/*
 * Mirrors a character made of scene sprite renderers as UI images. Setup collects the renderers,
 * sorts them, gives each an image from a fixed pool and rebuilds the mask relations as parent and
 * child. UpdateImages then copies sprite, colour, scale, rotation and position from each renderer
 * to its image, and can be repeated without another Setup. The pool must be built before Setup,
 * since Setup itself creates no images. Masks are matched to sprites by object name, so those
 * names have to be distinct within a character.
 */
#include "characters/UICharacter.h"

#include <algorithm>

#include "characters/CharacterArt.h"
#include "characters/CharacterCustomizer.h"
#include "engine/GameObject.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteMasking.h"
#include "engine/ui/RectTransform.h"
#include "platform/Log.h"

namespace QOVA {

void UICharacter::Setup(CharacterCustomizer* characterCustomizer) {
    _characterCustomizer = characterCustomizer;
    Setup();
}

// Positions are laid out in art pixels and the whole object is then scaled. With art at 100 pixels
// per unit, asking for 50 gives a factor of 0.5. The factor multiplies the scale already there, so
// a second call builds on the first.
void UICharacter::DrawAtScale(float pixelsPerUnit) {
    positionScale = CharacterArt::PixelsPerUnit;
    const Platform::Vector3 scale = GetTransform().LocalScale();
    const float factor = pixelsPerUnit / CharacterArt::PixelsPerUnit;
    GetTransform().SetLocalScale({scale.x * factor, scale.y * factor, scale.z});
}

void UICharacter::BuildImagePool(int size) {
    for (int i = 0; i < size; ++i) {
        auto* go = Engine::GameObject::Create("Image" + std::to_string(i), &GetTransform());
        go->AddComponent<Engine::UI::RectTransform>();
        auto* image = go->AddComponent<Engine::UI::Image>();
        image->raycastTarget = false;
        go->AddComponent<Engine::UI::Mask>()->SetEnabled(false);
        // Inactive marks an image as free: Setup takes the first pooled image whose object is not
        // active.
        go->SetActive(false);
        imagePool.push_back(image);
    }
}

void UICharacter::CollectSpriteRenderers() {
    CharacterCustomizer* customizer = _characterCustomizer.Get();
    // The list is gathered once per customizer, so another Setup with the same one reuses it and
    // does not search for new renderers.
    if (!customizer || customizer == _characterCustomizerUsedForSpriteRenderers) return;
    _spriteRenderers = customizer->GetComponentsInChildren<Engine::SpriteRenderer>(true);
    _characterCustomizerUsedForSpriteRenderers = customizer;
}

Engine::UI::Image* UICharacter::ImageFor(const Engine::SpriteRenderer* renderer) const {
    auto it = _srToImageDict.find(renderer);
    return it == _srToImageDict.end() ? nullptr : it->second;
}

Platform::Vector3 UICharacter::ScaleFor(const Engine::SpriteRenderer* renderer) const {
    auto it = _srToScaleDict.find(renderer);
    return it == _srToScaleDict.end() ? Platform::Vector3{1, 1, 1} : it->second;
}

// Goes by object name, so it holds only after Setup has given the image its renderer's name and
// registered the mask.
bool UICharacter::IsMaskImage(const Engine::UI::Image* image) const {
    return _maskObjectNameToMaskDict.count(image->GetGameObject()->Name()) > 0;
}

void UICharacter::Setup() {
    if (!_characterCustomizer) {
        Platform::Log::Error("Failed to setup UICharacter. No CharacterCustomizer has been provided (" +
                             GetGameObject()->Name() + ")");
        return;
    }
    CollectSpriteRenderers();
    // A screen that names no mapping takes the rig's own: each masked renderer and its mask.
    if (spriteToMaskMapping.empty())
        for (Engine::SpriteRenderer* renderer : _spriteRenderers)
            if (const Engine::SpriteMask* mask = renderer->mask.Get();
                mask && renderer->maskInteraction != Engine::SpriteMaskInteraction::None)
                spriteToMaskMapping.push_back({renderer->GetGameObject()->Name(), mask->GetGameObject()->Name()});
    // Starts from nothing: every pooled image is released and its mask switched off, or images
    // from an earlier set-up would still count as in use.
    _sortedSpriteRenderers.clear();
    _srToImageDict.clear();
    _maskObjectNameToMaskDict.clear();
    for (auto& ref : imagePool) {
        Engine::UI::Image* image = ref.Get();
        if (!image) continue;
        if (auto* mask = image->GetComponent<Engine::UI::Mask>()) mask->SetEnabled(false);
        image->GetGameObject()->SetActive(false);
    }

    // Equal sorting orders keep their collection order.
    for (Engine::SpriteRenderer* renderer : _spriteRenderers) {
        // Inserts before the first renderer with a higher order: orders 2, 1, 2 come out as 1,
        // then the first 2, then the second 2.
        auto at = std::find_if(
            _sortedSpriteRenderers.begin(), _sortedSpriteRenderers.end(),
            [renderer](const Engine::SpriteRenderer* r) { return r->SortingOrder() > renderer->SortingOrder(); });
        _sortedSpriteRenderers.insert(at, renderer);
    }

    std::vector<Engine::SpriteRenderer*> mirrored;
    for (Engine::SpriteRenderer* renderer : _sortedSpriteRenderers) {
        Engine::UI::Image* image = nullptr;
        for (auto& ref : imagePool)
            if (ref && !ref->GetGameObject()->ActiveSelf()) {
                image = ref.Get();
                break;
            }
        if (!image) {
            Platform::Log::Error(
                "Failed to get image from pool as they are all in use. The pool size needs to be increased.");
            break;
        }
        Engine::GameObject* go = image->GetGameObject();
        const std::string& name = renderer->GetGameObject()->Name();
        go->SetName(name);
        // Back under this object: a previous set-up may have put it under a mask.
        if (go->GetTransform().Parent() != &GetTransform()) go->GetTransform().SetParent(&GetTransform(), false);
        // Registered in the same pass that looks masks up, so a mask must sort before the sprites
        // it cuts; otherwise they are reported as having no mask and stay directly under this
        // object.
        if (renderer->GetComponent<Engine::SpriteMask>()) {
            auto* mask = go->GetComponent<Engine::UI::Mask>();
            if (mask) {
                mask->SetEnabled(true);
                _maskObjectNameToMaskDict[name] = mask;
            }
        }
        if (renderer->maskInteraction != Engine::SpriteMaskInteraction::None) {
            auto mapping = std::find_if(spriteToMaskMapping.begin(), spriteToMaskMapping.end(),
                                        [&](const SpriteToMaskMapping& m) { return m.SpriteName == name; });
            if (mapping == spriteToMaskMapping.end()) {
                Platform::Log::Error("Masked sprite " + name +
                                     " could not be masked as mask mapping could not be found.");
            } else if (auto mask = _maskObjectNameToMaskDict.find(mapping->MaskName);
                       mask != _maskObjectNameToMaskDict.end()) {
                go->GetTransform().SetParent(&mask->second->GetTransform(), false);
            } else {
                Platform::Log::Error("Masked sprite " + name + " could not be set up as a mask sprite named " +
                                     mapping->MaskName + " was not found.");
            }
        }
        // The loop runs from the lowest sorting order up, so appending each image makes sibling
        // order follow sorting order under each parent.
        go->GetTransform().SetAsLastSibling();
        go->SetActive(true);
        if (!IsMaskImage(image)) image->SetEnabled(renderer->Enabled());
        _srToImageDict[renderer] = image;
        mirrored.push_back(renderer);
    }
    // Renderers beyond the pool are not mirrored.
    _sortedSpriteRenderers = std::move(mirrored);
    // UpdateImages reads the stored scales, so they must exist first. In real-time mode it
    // computes them itself.
    if (!updateScaleInRealTime) ComputeScales();
    UpdateImages();
}

// A renderer that cannot be measured yet gets a scale of 1 and is put on the pending list, which
// UpdateImages retries until a real scale is found.
void UICharacter::ComputeScales() {
    _srToScaleDict.clear();
    _scalesPending.clear();
    for (Engine::SpriteRenderer* renderer : _spriteRenderers) {
        Platform::Vector3 scale{1, 1, 1};
        if (!AccumulatedScale(renderer, scale)) _scalesPending.insert(renderer);
        _srToScaleDict[renderer] = scale;
    }
}

// Multiplies local scales from the renderer up to and including the first ancestor with a listed
// root name: 0.5 under 2 under a root of 3 gives 3, and anything above that root is ignored.
// Without such an ancestor it runs to the top of the hierarchy. On false the argument is left as
// it was, so UpdateImages can pass the stored entry directly.
bool UICharacter::AccumulatedScale(Engine::SpriteRenderer* renderer, Platform::Vector3& scale) const {
    Engine::Transform* transform = &renderer->GetTransform();
    // An inactive object, or one with neither sprite nor children, counts as not filled in yet.
    if (!renderer->GetGameObject()->ActiveSelf() || (!renderer->GetSprite() && transform->ChildCount() == 0))
        return false;
    scale = transform->LocalScale();
    for (Engine::Transform* parent = transform->Parent(); parent; parent = parent->Parent()) {
        Platform::Vector3 s = parent->LocalScale();
        scale = {scale.x * s.x, scale.y * s.y, scale.z * s.z};
        const std::string& name = parent->GetGameObject()->Name();
        if (std::find(rootObjectNamesForScaling.begin(), rootObjectNamesForScaling.end(), name) !=
            rootObjectNamesForScaling.end())
            break;
    }
    return true;
}

// Works only on the renderers that got an image in Setup. One without a sprite, or inactive in the
// hierarchy, keeps its image but has it coloured fully clear, so it shows again on the first
// update after the sprite returns.
void UICharacter::UpdateImages() {
    CharacterCustomizer* customizer = _characterCustomizer.Get();
    if (!customizer) return;
    if (updateScaleInRealTime) ComputeScales();
    for (Engine::SpriteRenderer* renderer : _sortedSpriteRenderers) {
        Engine::UI::Image* image = ImageFor(renderer);
        if (!image) continue;
        Engine::Transform& imageTransform = image->GetTransform();
        // A face part swapped in later must not be mirrored at the placeholder size.
        if (auto pending = _scalesPending.find(renderer); !updateScaleInRealTime && pending != _scalesPending.end() &&
                                                          AccumulatedScale(renderer, _srToScaleDict[renderer]))
            _scalesPending.erase(pending);
        Engine::Transform* parent = imageTransform.Parent();
        // An image under its mask's image shows the sprite cut to the mask's shape, as the scene does.
        image->sprite = parent != &GetTransform() ? Engine::SpriteMasking::Drawn(*renderer) : renderer->GetSprite();
        // The renderer's material counts too: a darkened rig is mirrored dark.
        image->SetColor(image->sprite && renderer->GetGameObject()->ActiveInHierarchy()
                            ? renderer->ApplyMaterial(renderer->color)
                            : Platform::Color{0, 0, 0, 0});
        // The flips go on a copy as negative signs, so 0.5 becomes -0.5 while the stored scale
        // keeps its sign and the next update does not flip it back.
        Platform::Vector3 scale = ScaleFor(renderer);
        if (renderer->flipX) scale.x = -scale.x;
        if (renderer->flipY) scale.y = -scale.y;
        imageTransform.SetLocalScale(scale);
        imageTransform.SetEulerAngles(renderer->GetTransform().EulerAngles());
        // Takes its size from the sprite, so it has to follow the sprite assignment above.
        image->SetNativeSize();
        // The image turns and sits about the sprite's own pivot, as the renderer does.
        if (const auto& sprite = image->sprite; sprite && sprite->Region().width > 0 && sprite->Region().height > 0)
            if (auto* rect = Engine::UI::RectTransform::Of(image->GetGameObject()))
                rect->SetPivot(
                    {sprite->Pivot().x / sprite->Region().width, sprite->Pivot().y / sprite->Region().height});
        // Measured in the customizer's own space, so where the character stands in the scene does
        // not matter. A part 0.5 units to the right with a positionScale of 100 lands at x = 50.
        Platform::Vector3 p = customizer->GetTransform().InverseTransformPoint(renderer->GetTransform().Position());
        p = {p.x * positionScale, p.y * positionScale, p.z * positionScale};
        // The point is in this object's space, so for an image under a mask it goes through world
        // space into the mask's. The mask sorts earlier and has therefore already been moved in
        // this pass; placing the child first would use the mask's old position.
        if (parent == &GetTransform())
            imageTransform.SetLocalPosition(p);
        else if (parent)
            imageTransform.SetLocalPosition(parent->InverseTransformPoint(GetTransform().TransformPoint(p)));
        // A mask's image is left out, so disabling the mask's renderer does not switch that image
        // off.
        if (!IsMaskImage(image)) image->SetEnabled(renderer->Enabled());
    }
}

} // namespace QOVA
