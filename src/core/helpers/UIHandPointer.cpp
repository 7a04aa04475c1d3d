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
// The hand's anchored position when its rectangle offers one, else its local position.
void Place(Engine::GameObject* hand, Platform::Vector2 at) {
    if (!hand) return;
    for (auto& c : hand->Components())
        if (auto* rect = dynamic_cast<Engine::ITweenAnchoredPositionTarget*>(c.get())) {
            rect->SetTweenAnchoredPosition(at);
            return;
        }
    Platform::Vector3 p = hand->GetTransform().LocalPosition();
    hand->GetTransform().SetLocalPosition({at.x, at.y, p.z});
}
} // namespace

void UIHandPointer::OnEnable() {
    Engine::GameObject* hand = Hand();
    if (!hand) return;
    Place(hand, _startPosition);
    _tween = Engine::ObjectTweens::MoveLocal(hand, {_endPosition.x, _endPosition.y, 0}, _moveTime * 0.5f);
    _tween->SetEase(Engine::Ease::InOutCubic).SetPingPong(-1);
}

void UIHandPointer::OnDisable() {
    if (_tween) Engine::Tweens::Kill(_tween->Id());
    _tween.reset();
}

void UIHandPointer::SetStart() {
    if (Engine::GameObject* hand = Hand()) _startPosition = hand->GetTransform().LocalPosition().XY();
}

void UIHandPointer::SetEnd() {
    if (Engine::GameObject* hand = Hand()) _endPosition = hand->GetTransform().LocalPosition().XY();
}

void UIHandPointer::MoveToStart() { Place(Hand(), _startPosition); }
void UIHandPointer::MoveToEnd() { Place(Hand(), _endPosition); }

} // namespace QOVA
