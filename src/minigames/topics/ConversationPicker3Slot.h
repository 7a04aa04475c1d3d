#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/EngineMath.h"
#include "engine/ObjectRef.h"
#include "engine/Routine.h"
#include "engine/animation/AnimationClip.h"
#include "model/progression/ConversationType.h"

namespace Engine {
class Animation;
namespace UI {
class CanvasGroup;
class Image;
class Label;
} // namespace UI
} // namespace Engine

namespace QOVA {

class UIButton;
class UIImage;

// One flip panel of the topic slot machine: it flips through the drawn types, and once its row
// is open it turns into a button that picks its type.
class ConversationPicker3Slot : public Engine::Component {
public:
    static constexpr float ButtonShowDelay = 0.1f;
    static constexpr float FaceFadeSeconds = 0.2f;
    static constexpr float ButtonScaleSeconds = 0.35f;
    static constexpr float ButtonAnimationSeconds = 0.45f;

    struct Parts {
        Engine::UI::Image* backingImage = nullptr;
        Engine::UI::Image* frontsideBackingImage = nullptr;
        Engine::UI::Image* sideImage = nullptr;
        Engine::UI::CanvasGroup* frontsideCanvasGroup = nullptr;
        UIImage* iconImage = nullptr;
        UIButton* button = nullptr;
        UIImage* buttonIconImage = nullptr;
        Engine::UI::Label* buttonLabel = nullptr;
        Engine::Animation* animation = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }

    // The colour the slot flashes while it flips.
    void SetAnimationColor(Engine::Color colour) { _animationColor = colour; }
    // How much faster than the shared speed this slot spins.
    void SetSpinSpeedModifier(float modifier) { _spinSpeedModifier = modifier; }
    std::string _flipToFrontsideAnimName = "ButtonFlipToFrontside";
    std::string _flipToBacksideAnimName = "ButtonFlipToBackside";

    void Setup(int numberOfSpins);
    void SetType(Model::ConversationType type);
    Model::ConversationType ConversationType() const { return _conversationType; }
    int NumberOfSpins() const { return _numberOfSpins; }
    bool HasFinishedSpinning = false;

    // Starts the spin; the callback takes the flip number while the face is turned away.
    void PlaySpinningAnimation(std::function<void(int)> onFlipped);
    // Returns how long the button takes to come in.
    float HideBackingAndShowButton();
    void PartiallyFadeOutIcons(float time);
    void AnimateBackingColor(float time);

    // The two flip clips of a panel at `panelPath` below the slot, `seconds` long each.
    static Engine::AnimationClipPtr BuildFlipClip(const std::string& name, const std::string& panelPath, bool toFront,
                                                  float seconds);

private:
    Engine::Color _animationColor{1, 1, 1, 1};
    float _spinSpeedModifier = 1;
    Engine::Routine SpinRoutine(std::function<void(int)> onFlipped);

    Parts _parts;
    Model::ConversationType _conversationType = Model::ConversationType::Unknown;
    int _numberOfSpins = 3;
    Engine::RoutineHandle _spin;
};

} // namespace QOVA
