#pragma once
#include <iterator>

#include "engine/Time.h"

namespace Engine {

// Once a frame, drops through `drop(iterator)` each kept copy of `entries` (a map) for which
// `stale(entry, frame)` holds: the caches of stretched and turned pictures let go of what no frame
// drew lately.
template <class Map, class Stale, class Drop>
void DropStaleCopies(Map& entries, long long& lastFrame, Stale stale, Drop drop) {
    const long long frame = Time::FrameCount();
    if (frame == lastFrame) return;
    lastFrame = frame;
    for (auto it = entries.begin(); it != entries.end();) {
        auto next = std::next(it);
        if (stale(it->second, frame)) drop(it);
        it = next;
    }
}

} // namespace Engine
