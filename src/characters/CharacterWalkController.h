#pragma once
#include <functional>
#include <memory>
#include <string>

#include "characters/CharacterWalkAnimationData.h"
#include "engine/Component.h"

namespace Engine {
class Animation;
class Camera;
} // namespace Engine

namespace QOVA {

class CharacterAnimation;
class SceneCharacter;
class SpringBonesManager;

// Walks a scene character on or off screen: the clip at walking speed, its start and end moved
// for narrower screens so the person is seen to arrive and leave, springs quiet while it starts.
class CharacterWalkController : public Engine::Component {
public:
    static constexpr float SIXTEEN_NINE_RATIO = 1.78f;
    static constexpr float FOUR_THREE_RATIO = 1.333f;
    static constexpr float WalkSpeed = 0.75f;
    static constexpr float ClipFramesPerSecond = 60;
    enum class AspectRatioToUse { Aspect21By9 = 0, Aspect16By9 = 1, Aspect4By3 = 2 };

    void SetWalkAnimationData(std::shared_ptr<const CharacterWalkAnimationData> data) {
        _walkAnimationData = std::move(data);
    }
    const std::shared_ptr<const CharacterWalkAnimationData>& WalkAnimationData() const { return _walkAnimationData; }

    // Schedules its own completion; an earlier walk's completion still runs.
    void PlayWalkAnimation(const std::string& animationName, std::function<void()> onWalkComplete,
                           float springBonesUpdateDelay = 0);

    // The screen shape a width-to-height ratio counts as, read to three decimals so a 4:3 or 16:9
    // screen's own ratio lands inside its shape.
    static AspectRatioToUse AspectRatioFor(float aspect);

private:
    void FindComponents();

    std::shared_ptr<const CharacterWalkAnimationData> _walkAnimationData;
    Engine::Animation* _animation = nullptr;
    CharacterAnimation* _characterAnimation = nullptr;
    SceneCharacter* _sceneCharacter = nullptr;
    SpringBonesManager* _springBonesManager = nullptr;
    Engine::Camera* _camera = nullptr;
};

} // namespace QOVA
