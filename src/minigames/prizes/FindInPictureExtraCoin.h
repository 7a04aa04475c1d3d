#pragma once
#include "engine/Component.h"

namespace Engine {
class GameObject;
}

namespace QOVA {

// The coin hidden in the crowd picture: picked up, it flies five coins to the counter.
class FindInPictureExtraCoin : public Engine::Component {
public:
    static constexpr int Reward = 5;

    // The canvas under which the flight is made.
    void SetCanvas(Engine::GameObject* canvas) { _canvas = canvas; }
    void SpawnCoinAnimation();

private:
    Engine::GameObject* _canvas = nullptr;
};

} // namespace QOVA
