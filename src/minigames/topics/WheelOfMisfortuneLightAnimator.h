#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/render/Sprite.h"

namespace Engine::UI {
class Image;
}

namespace QOVA {

// The lamps round the wheel's frame: a chase while waiting, the top lamp while spinning, an
// alternating flash on the result.
class WheelOfMisfortuneLightAnimator : public Engine::Component {
public:
    enum class LightState { Attract = 0, Spinning = 1, Result = 2 };
    struct IndividualLightConfig {
        Engine::UI::Image* TargetImage = nullptr;
        Engine::SpritePtr OnSprite, OffSprite;
    };
    struct LightGroup {
        std::vector<IndividualLightConfig> LightsInGroup;
    };

    // The lamps: the groups down the sides in flashing order, and the one at the top and the bottom.
    void SetLights(std::vector<LightGroup> sideLightGroups, LightGroup topMiddleLight, LightGroup bottomMiddleLight);
    // Seconds between flashes while waiting for a spin and while showing its result.
    void SetFlashSpeeds(float attractFlashSpeed, float resultFlashSpeed);

    LightState CurrentState() const { return _currentState; }
    void Setup();
    void SetState(LightState state);
    void TurnAllLightsOff();
    void TurnAllLightsOn();
    void SetSideLightState(int index, bool on);
    static void SetGroupState(LightGroup& group, bool on);

private:
    std::vector<LightGroup> _sideLightGroups;
    LightGroup _topMiddleLight, _bottomMiddleLight;
    float _attractFlashSpeed = 0.2f;
    float _resultFlashSpeed = 0.5f;
    Engine::Routine AttractRoutine();
    Engine::Routine SpinningRoutine();
    Engine::Routine ResultRoutine();

    Engine::RoutineHandle _routine;
    LightState _currentState = LightState::Result;
};

} // namespace QOVA
