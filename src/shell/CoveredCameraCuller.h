#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/render/Camera.h"

namespace QOVA {

// On a camera that clears the whole screen: the screen cameras drawn before it are wiped by that
// clear, so while this one is on they draw nothing (their culling masks are emptied) and get their
// masks back when it goes. A screen opened over another scene's world (the town map over the main
// menu's street) then draws its world once, not both.
class CoveredCameraCuller : public Engine::Component {
public:
    // The cameras whose drawing is switched off now (tests look at them).
    std::vector<Engine::Camera*> Culled() const;

protected:
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Held {
        Engine::ObjectRef<Engine::Camera> camera;
        unsigned mask = 0;
    };
    void Restore(Held& held);
    void RestoreAll();
    std::vector<Held> _held;
};

} // namespace QOVA
