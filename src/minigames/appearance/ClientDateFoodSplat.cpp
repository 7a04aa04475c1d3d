/*
 * Tints a stain, both its sprites and its UI images, and grows it from zero to full size in 0.2
 * seconds.
 */
#include "minigames/appearance/ClientDateFoodSplat.h"

#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Image.h"

namespace QOVA {

void ClientDateFoodSplat::Show(Platform::Color colour) {
    _colour = colour;
    Engine::GameObject* object = GetGameObject();
    object->SetActive(true);
    for (auto* renderer : object->GetComponentsInChildren<Engine::SpriteRenderer>(true)) renderer->color = colour;
    for (auto* image : object->GetComponentsInChildren<Engine::UI::Image>(true)) image->SetColor(colour);
    // The start scale is set before the tween, so a repeated call grows the stain from nothing
    // again.
    GetTransform().SetLocalScale({0, 0, 1});
    Engine::ObjectTweens::Scale(object, {1, 1, 1}, GrowSeconds);
}

} // namespace QOVA
