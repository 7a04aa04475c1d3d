#pragma once
#include <memory>
#include <string>

#include "engine/ObjectRef.h"
#include "engine/ui/RectTransform.h"
#include "ui/UITweenerDataPreset.h"

namespace QOVA {

// One entry of a tweener: an interface rectangle scaled, or slid along x or y into its authored
// place. With a preset, every setting but the start delay comes from the preset, and the entry's
// own delay is added to the preset's.
class UITweenerData {
public:
    Engine::ObjectRef<Engine::UI::RectTransform> rectTransform;
    std::shared_ptr<const UITweenerDataPreset> preset;
    // The entry's own settings, read when there is no preset.
    UITweenerDataPreset own;

    Engine::UI::RectTransform* RectTransform() const { return rectTransform.Get(); }
    bool HasPreset() const { return preset != nullptr; }
    TweenTargetType GetTweenTargetType() const { return Settings().tweenTargetType; }
    Engine::Ease TweenType() const { return Settings().tweenType; }
    float From() const { return Settings().from; }
    float To() const { return Settings().to; }
    float StartDelay() const { return HasPreset() ? preset->startDelay + own.startDelay : own.startDelay; }
    bool HiddenDuringDelay() const { return Settings().hiddenDuringDelay; }
    float DurationAdd() const { return Settings().durationAdd; }
    int LoopPingPong() const { return Settings().loopPingPong; }
    bool PlayStartAudio() const { return Settings().playStartAudio; }
    const std::string& StartAudioName() const { return Settings().startAudioName; }

private:
    const UITweenerDataPreset& Settings() const { return HasPreset() ? *preset : own; }
};

} // namespace QOVA
