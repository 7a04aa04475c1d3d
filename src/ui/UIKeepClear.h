#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/ObjectRef.h"

namespace Engine::UI {
class CanvasGroup;
}

namespace QOVA {

// An overlay that gives way to the screen under it (the coin and pearl counters): while it would
// cover a text or a control of the screen, it fades out, and it comes back once its place is clear.
// It stays while `keepShown` says so (its number counting, a reward flying to it) or while a screen
// asks for it (`Hold`).
class UIKeepClear : public Engine::Component {
public:
    // Frames between two looks at the screen, and the seconds of a fade (real time).
    int framesBetweenLooks = 6;
    float fadeSeconds = 0.15f;
    std::function<bool()> keepShown;

    // A screen that shows the overlay on purpose (the shop shows the money the player spends) keeps
    // it in view whatever it covers, until Release.
    void Hold() { ++_holds; }
    void Release() {
        if (_holds > 0) --_holds;
    }
    bool IsGivingWay() const { return _givingWay; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    bool WouldCover() const;

    Engine::ObjectRef<Engine::UI::CanvasGroup> _group;
    int _framesToLook = 0;
    int _holds = 0;
    bool _givingWay = false;
};

} // namespace QOVA
