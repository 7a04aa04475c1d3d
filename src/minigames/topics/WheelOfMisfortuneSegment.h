#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/physics/PhysicsCallbacks2D.h"
#include "engine/render/Sprite.h"
#include "minigames/topics/WheelOfMisfortuneMiniGameParams.h"

namespace Engine::UI {
class Image;
class Label;
} // namespace Engine::UI

namespace QOVA {

class WheelOfMisfortuneMiniGame;

// One segment of the wheel: its result's art, and the trigger the pointer enters.
class WheelOfMisfortuneSegment : public Engine::Component, public Engine::PhysicsCallbacks2D {
public:
    using Result = WheelOfMisfortuneMiniGameResult;
    struct Parts {
        Engine::UI::Image* iconImage = nullptr;
        Engine::UI::Label* label = nullptr;
        Engine::UI::Image* backgroundImage = nullptr;
        // The art of each result, plain and lit.
        Engine::SpritePtr goodSection, badSection, goodLitSection, badLitSection, goodIcon, badIcon, bonusIcon;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }

    Result GetResult() const { return _result; }
    void Setup(Result result, WheelOfMisfortuneMiniGame* game);
    void SetSprite(bool isLit);

    void OnTriggerEnter2D(Engine::Collider2D* other) override;

private:
    Parts _parts;
    std::int32_t _extraCoins = 0;
    Result _result = Result::Success;
    Engine::ObjectRef<WheelOfMisfortuneMiniGame> _game;
};

} // namespace QOVA
