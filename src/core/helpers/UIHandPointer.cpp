/*
 * Moves a hand object back and forth with one tween that lives from enable to disable. Place and
 * PlaceOf write and read its position, using the anchored position when a component offers one and
 * the local position otherwise. The authoring commands go through the same two helpers, so
 * captured positions are in the units the tween plays.
 */
#include "core/helpers/UIHandPointer.h"

#include "engine/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenTargets.h"

namespace QOVA {

Engine::GameObject* UIHandPointer::Hand() const {
    Engine::Component* image = _handImage.Get();
    return image ? image->GetGameObject() : nullptr;
}

namespace {
// An interface hand moves by its anchored position, any other object by its local position.
Engine::ITweenAnchoredPositionTarget* RectOf(Engine::GameObject* hand) {
    for (auto& c : hand->Components())
        if (auto* rect = dynamic_cast<Engine::ITweenAnchoredPositionTarget*>(c.get())) return rect;
    return nullptr;
}

void Place(Engine::GameObject* hand, Platform::Vector2 at) {
    if (!hand) return;
    if (auto* rect = RectOf(hand)) return rect->SetTweenAnchoredPosition(at);
    // Only x and y are set; the object's depth is kept.
    Platform::Vector3 p = hand->GetTransform().LocalPosition();
    hand->GetTransform().SetLocalPosition({at.x, at.y, p.z});
}

Platform::Vector2 PlaceOf(Engine::GameObject* hand) {
    if (auto* rect = RectOf(hand)) return rect->TweenAnchoredPosition();
    return hand->GetTransform().LocalPosition().XY();
}
} // namespace

void UIHandPointer::OnEnable() {
    Engine::GameObject* hand = Hand();
    if (!hand) return;
    Place(hand, _startPosition);
    // One leg takes half the cycle: a move time of 1 gives 0.5 seconds out and 0.5 back.
    float half = _moveTime * 0.5f;
    _tween = RectOf(hand) ? Engine::ObjectTweens::AnchoredPosition(hand, _endPosition, half)
                          : Engine::ObjectTweens::MoveLocal(hand, {_endPosition.x, _endPosition.y, 0}, half);
    _tween->SetEase(Engine::Ease::InOutCubic).SetPingPong(-1);
}

void UIHandPointer::OnDisable() {
    // The tween has no end of its own, so it is killed by id before the pointer is dropped.
    if (_tween) Engine::Tweens::Kill(_tween->Id());
    _tween.reset();
}

void UIHandPointer::SetStart() {
    // PlaceOf needs a hand, unlike Place, hence the test here.
    if (Engine::GameObject* hand = Hand()) _startPosition = PlaceOf(hand);
}

void UIHandPointer::SetEnd() {
    if (Engine::GameObject* hand = Hand()) _endPosition = PlaceOf(hand);
}

void UIHandPointer::MoveToStart() { Place(Hand(), _startPosition); }
void UIHandPointer::MoveToEnd() { Place(Hand(), _endPosition); }

} // namespace QOVA
