#pragma once
#include <cstddef>
#include <vector>

#include "engine/tween/Tween.h"

namespace Engine {

// Plays every tween once per frame. Tweens added during an update start playing with the
// next update; tweens killed during an update never play again.
class TweenManager {
public:
    static TweenManager& Instance();

    void Add(const TweenPtr& tween);
    // Takes a tween out without ending it (a sequence adopts it).
    void Detach(const TweenPtr& tween);

    // Scaled tweens advance by `scaledDelta`, real-time ones by `unscaledDelta`.
    void Update(float scaledDelta, float unscaledDelta);

    // Each returns how many tweens it ended. With `complete` the tweens jump to their end and
    // run their completion first.
    int Kill(int id, bool complete = false);
    int KillTarget(const void* target, bool complete = false);
    int KillTarget(const void* target, int id, bool complete = false);
    void KillAll(bool complete = false);

    bool IsTweening(int id) const;
    bool IsTweening(const void* target) const;
    TweenPtr Find(int id) const;
    std::vector<TweenPtr> FindByTarget(const void* target) const;
    size_t Count() const;

private:
    std::vector<TweenPtr> Live() const;
    void Compact();

    std::vector<TweenPtr> _tweens;
    std::vector<TweenPtr> _added;
    bool _updating = false;
};

} // namespace Engine
