#include "engine/tween/TweenSequence.h"

#include <algorithm>

#include "engine/tween/TweenManager.h"

namespace Engine {

TweenSequence::TweenSequence() : Tween(0, {}) {}

void TweenSequence::Place(float start, const TweenPtr& tween) {
    if (!tween || tween.get() == this) return;
    TweenManager::Instance().Detach(tween);
    // A child without end would hold the sequence forever: it plays one pass here.
    if (tween->IsInfinite()) tween->SetLoops(1, tween->GetLoopType());
    _items.push_back({start, tween});
    _duration = std::max(_duration, start + tween->TotalDuration());
    if (!Target() && tween->Target()) SetTarget(tween->Target());
}

TweenSequence& TweenSequence::Append(const TweenPtr& tween) {
    _lastStart = _duration;
    Place(_lastStart, tween);
    return *this;
}

TweenSequence& TweenSequence::Join(const TweenPtr& tween) {
    Place(_lastStart, tween);
    return *this;
}

TweenSequence& TweenSequence::Insert(float atTime, const TweenPtr& tween) {
    Place(std::max(0.0f, atTime), tween);
    return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
    _lastStart = _duration;
    _duration += std::max(0.0f, seconds);
    return *this;
}

TweenSequence& TweenSequence::AppendCallback(Action action) {
    auto call = std::make_shared<Tween>(0.0f, Tween::Apply{});
    call->OnComplete(std::move(action));
    _lastStart = _duration;
    Place(_lastStart, call);
    return *this;
}

void TweenSequence::ApplyPass(float passTime, bool forward) {
    float t = forward ? passTime : _duration - passTime;
    // Copy: a callback may add to the sequence while it plays.
    auto items = _items;
    for (auto& item : items) {
        if (!IsActive()) return;
        if (t < item.start) continue;
        if (item.tween->IsActive()) item.tween->Goto(std::min(t - item.start, item.tween->TotalDuration()));
    }
}

} // namespace Engine
