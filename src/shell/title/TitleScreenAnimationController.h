#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "engine/Routine.h"
#include "engine/tween/Easing.h"

namespace Engine {
class Animator;
class GameObject;
namespace UI {
class Canvas;
class CanvasGroup;
} // namespace UI
} // namespace Engine

namespace QOVA {

class UIButton;

// The title's timeline: the maker's logo, then the menu reveal (full, or short when a save
// exists), then the buttons scaling in one after another.
class TitleScreenAnimationController : public Engine::Component {
public:
    bool autoPlay = false;
    bool autoplaySkipRevealAnimation = false;
    float showLogoDuration = 1.0f;
    float waitBeforeStarting = 0.3f;
    float waitDurationRevealAnimation = 0.2f;
    float waitDurationSkipButtons = 0.3f;
    Engine::Ease buttonTweenType = Engine::Ease::OutBack;
    float buttonTimeSpacing = 0.1f;
    float buttonTweenDuration = 0.4f;

    struct Parts {
        Engine::UI::Canvas* canvas = nullptr;
        Engine::GameObject* pcButtonsCanvas = nullptr;
        Engine::GameObject* mobileButtonsCanvas = nullptr;
        Engine::UI::CanvasGroup* logoGroup = nullptr;
        Engine::Animator* logoAnimator = nullptr;
        Engine::Animator* sceneAnimator = nullptr;
        // Played when the menu animation starts; may be missing.
        Engine::Animator* transitionAnimation = nullptr;
    };
    void SetParts(const Parts& parts);

    void PlayFullAnimation(bool skipRevealAnimation);
    // Every button under the button set in use, inactive ones included, in hierarchy order.
    void CollectButtons();
    float CalculateTotalButtonDelay() const;
    const std::vector<UIButton*>& Buttons() const { return _buttons; }
    bool IsDone() const { return _isDone; }

    Engine::Event<> OnOrvaNelLogoFinished;
    Engine::Event<> OnButtonsShown;

protected:
    void Start() override;
    void OnDestroy() override { StopAllRoutines(); }

private:
    Engine::Routine DoPlayLogo(bool skipRevealAnimation);
    Engine::Routine DoPlayRevealAnimation();
    Engine::Routine DoSkipRevealAnimation();
    void StartMenuAnimation(bool skipRevealAnimation);
    void ShowButtons();

    Engine::ObjectRef<Engine::UI::Canvas> _canvas;
    Engine::ObjectRef<Engine::GameObject> _pcButtonsCanvas;
    Engine::ObjectRef<Engine::GameObject> _mobileButtonsCanvas;
    Engine::ObjectRef<Engine::GameObject> _buttonsCanvas;
    Engine::ObjectRef<Engine::UI::CanvasGroup> _logoGroup;
    Engine::ObjectRef<Engine::Animator> _logoAnimator;
    Engine::ObjectRef<Engine::Animator> _sceneAnimator;
    Engine::ObjectRef<Engine::Animator> _transitionAnimation;
    std::vector<UIButton*> _buttons;
    bool _isDone = false;
};

} // namespace QOVA
