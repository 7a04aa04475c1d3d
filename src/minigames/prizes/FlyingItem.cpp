/*
 * Runs the part of a flight that the coin and the cherub share. Setup picks the side and height,
 * places the item and hands over to the subclass's StartMovementAnimation, which can use FlyAcross
 * for the crossing. The flight then ends in a catch through OnCaught or in a miss raised by
 * FlyAcross.
 */
#include "minigames/prizes/FlyingItem.h"

#include <algorithm>

#include "core/toolbox/RandomToolbox.h"
#include "engine/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tween.h"
#include "minigames/prizes/FlyingItemMiniGame.h"

namespace QOVA {

void FlyingItem::SetParts(Engine::SpriteRenderer* sprite, Engine::CircleCollider2D* collider,
                          Engine::SpriteRenderer* prompt) {
    _spriteRenderer = sprite;
    _collider = collider;
    _promptSpriteRenderer = prompt;
}

void FlyingItem::SetSpawnBand(float minY, float maxY) {
    // Takes the bounds in either order: (12, -3) becomes -3 to 10.
    _minSpawnPositionY = std::clamp(std::min(minY, maxY), -10.0f, 10.0f);
    _maxSpawnPositionY = std::clamp(std::max(minY, maxY), -10.0f, 10.0f);
}

void FlyingItem::Setup(float xMoveDuration, float yMoveDuration, FlyingItemMiniGame* miniGame) {
    _miniGame = miniGame;
    _xMoveDuration = xMoveDuration;
    _yMoveDuration = yMoveDuration;
    _direction = VXToolbox::RandomToolbox::RandomBool(true) ? 1 : -1;
    _caught = false;
    Engine::Camera* camera = Engine::Camera::Main();
    const float left = camera ? camera->ViewportToWorldPoint({0, 0.5f, 0}).x : -8.9f;
    const Platform::Vector3 rightMiddle = camera ? camera->ViewportToWorldPoint({1, 0.5f, 0})
                                                 : Platform::Vector3{8.9f, 0, 0};
    const float startY = VXToolbox::RandomToolbox::Range(_minSpawnPositionY, _maxSpawnPositionY, true);
    // A direction of -1 mirrors both ends about world x = 0. With the fallback edges of 8.9 and
    // the margin of 4, the item flies from -12.9 to 12.9, or from 12.9 to -12.9.
    _start = {(left - OffscreenMargin) * static_cast<float>(_direction), startY, SpawnDepth};
    _end = {(rightMiddle.x + OffscreenMargin) * static_cast<float>(_direction), rightMiddle.y, SpawnDepth};
    GetGameObject()->GetTransform().SetPosition(_start);
    StartMovementAnimation(_start, _end, xMoveDuration, yMoveDuration);
    // Raised before Setup returns, so listeners have to subscribe before calling it.
    OnItemSpawned.Invoke();
}

void FlyingItem::OnPointerDown(Engine::UI::PointerEventData&) { OnCaught(); }

void FlyingItem::OnCaught() {
    if (_caught) return;
    // Set before the event, so that a tap and a button press, or a listener calling back in, count
    // as one catch.
    _caught = true;
    if (auto* collider = _collider.Get()) collider->SetEnabled(false);
    // Listeners run before the subclass reacts, and that reaction can already finish the game, as
    // the coin's does without a canvas.
    OnItemCaught.Invoke();
    OnCaughtInternal();
}

void FlyingItem::FlyAcross(Platform::Vector3 startPosition, Platform::Vector3 endPosition, float xMoveDuration) {
    Engine::GameObject* object = GetGameObject();
    Engine::ObjectRef<FlyingItem> self(this);
    Engine::ObjectRef<Engine::GameObject> ref(object);
    Engine::ObjectTweens::Value(object, startPosition.x, endPosition.x, xMoveDuration, [ref](const float& x) {
        if (!ref) return;
        Platform::Vector3 p = ref->GetTransform().Position();
        ref->GetTransform().SetPosition({x, p.y, p.z});
    })->OnComplete([self] {
        if (!self) return;
        self->OnItemMissed.Invoke();
        // Tested again because a listener to the miss may have destroyed the item.
        if (self) Engine::Destroy(self->GetGameObject());
    });
}

} // namespace QOVA
