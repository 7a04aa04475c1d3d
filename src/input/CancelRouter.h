#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/ObjectRef.h"
#include "platform/Event.h"

namespace Engine {
class GameObject;
}

namespace QOVA {

// One Cancel (Escape, the pad's B) goes back exactly one level: the innermost taker answers and no
// other. Asked in turn, innermost first: the focused control's own cancel; then the registered takers
// whose owner is on screen and not behind an open panel: those in front of everything (the pause
// menu), then those inside the open panel on top, then the most recently registered. Whoever answers
// true has taken it. When none does, the caller decides (Escape opens the pause menu).
class CancelRouter {
public:
    using Taker = std::function<bool()>;

    // Asked while `owner` is active; unregistered when the subscription goes.
    [[nodiscard]] Platform::Subscription Register(Engine::GameObject* owner, Taker taker, bool inFront = false);
    // True when something took the cancel.
    bool Route();
    std::size_t TakerCount() const;

private:
    struct Entry {
        int id;
        Engine::ObjectRef<Engine::GameObject> owner;
        Taker taker;
        bool inFront;
    };
    struct Takers;
    std::shared_ptr<Takers> _takers;
};

} // namespace QOVA
