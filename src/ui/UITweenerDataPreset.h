#pragma once
#include <string>

#include "engine/tween/Easing.h"
#include "platform/EnumInfo.h"

namespace QOVA {

// What a tweener entry animates.
QOVA_ENUM(TweenTargetType, Scale = 0, AnchoredPositionX = 1, AnchoredPositionY = 2)

// Tweener settings shared by many entries.
class UITweenerDataPreset {
public:
    TweenTargetType tweenTargetType = TweenTargetType::Scale;
    Engine::Ease tweenType = Engine::Ease::OutBack;
    float from = 0;
    float to = 1;
    float startDelay = 0;
    bool hiddenDuringDelay = false;
    float durationAdd = 0;
    // 0 none, -1 without end, n > 0 that many.
    int loopPingPong = 0;
    bool playStartAudio = false;
    std::string startAudioName;
};

} // namespace QOVA
