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
    long pass = CurrentPass();
    if (_playedPass < 0)
        StartPass(0);
    else if (pass < _playedPass)
        StartPass(pass); // sent back in time
    // Finish every pass left behind, even when one frame crosses several.
    while (_playedPass < pass) {
        bool wasForward = PassForward(_playedPass);
        PlayTo(wasForward ? _duration : 0, wasForward);
        if (!IsActive()) return;
        StartPass(_playedPass + 1);
    }
    // Played backwards by a parent sequence, the head runs the other way over the same timeline.
    PlayTo(forward ? passTime : _duration - passTime, forward != PlayingBack());
}

void TweenSequence::Rewind() {
    Tween::Rewind();
    _playedPass = -1; // its children are rewound when it plays again
}

void TweenSequence::ShowStart() {
    auto items = _items;
    for (auto it = items.rbegin(); it != items.rend(); ++it) it->tween->ShowStart();
}

void TweenSequence::StartPass(long pass) {
    _playedPass = pass;
    for (auto& item : _items) item.tween->Rewind();
    if (pass == 0 || !PassForward(pass)) return;
    // A restart puts every child back where it began, the earliest last so it wins on a shared target.
    auto items = _items;
    for (auto it = items.rbegin(); it != items.rend(); ++it) it->tween->ShowStart();
}

void TweenSequence::PlayTo(float t, bool forward) {
    // Copy: a callback may add to the sequence while it plays.
    auto items = _items;
    if (forward) {
        for (auto& item : items) {
            if (!IsActive()) return;
            if (t < item.start || !item.tween->IsActive()) continue;
            item.tween->Goto(std::min(t - item.start, item.tween->TotalDuration()));
        }
        return;
    }
    // Backwards: each child runs back to its beginning, where it completes for this pass.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (!IsActive()) return;
        Tween& child = *it->tween;
        float end = it->start + child.TotalDuration();
        if (t > end || !child.IsActive()) continue;
        child.ShowAt(std::max(0.0f, t - it->start), true);
        if (t <= it->start && child.IsActive()) {
            child._complete = true;
            if (child._onComplete) child._onComplete();
        }
    }
}

} // namespace Engine
