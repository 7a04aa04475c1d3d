#pragma once
#include <vector>

#include "engine/tween/Tween.h"

namespace Engine {

class TweenSequence;
using TweenSequencePtr = std::shared_ptr<TweenSequence>;

// Tweens played one after another on one timeline. A tween put into a sequence leaves the
// manager and is played by the sequence only; killing the sequence ends them all. A looped
// sequence plays every child again on each pass (a backward pass plays them in reverse), so
// values, callbacks and completions come once a pass.
class TweenSequence : public Tween {
public:
    TweenSequence();

    // Starts after everything added so far.
    TweenSequence& Append(const TweenPtr& tween);
    // Starts together with the last appended tween.
    TweenSequence& Join(const TweenPtr& tween);
    TweenSequence& Insert(float atTime, const TweenPtr& tween);
    TweenSequence& AppendInterval(float seconds);
    TweenSequence& AppendCallback(Action action);

    size_t Count() const { return _items.size(); }

protected:
    void ApplyPass(float passTime, bool forward) override;
    void Rewind() override;
    void ShowStart() override;

private:
    struct Item {
        float start = 0;
        TweenPtr tween;
    };
    void Place(float start, const TweenPtr& tween);
    bool PassForward(long pass) const { return !(GetLoopType() == LoopType::Yoyo && pass % 2 == 1); }
    void StartPass(long pass);
    // Moves the play head to `t` on the timeline, playing what it crosses.
    void PlayTo(float t, bool forward);

    std::vector<Item> _items;
    float _lastStart = 0;
    long _playedPass = -1;
};

} // namespace Engine
