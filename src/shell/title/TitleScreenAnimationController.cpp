/*
 * Plays the title as a chain of routines: logo, fade-out, menu reveal or its short form, then the
 * buttons. PlayFullAnimation starts it, StartMenuAnimation picks the branch, and both branches end
 * in ShowButtons and set _isDone once the last button has had time to grow. The two events let
 * others hook in between. Start has to run before, as it hides the logo and both button sets and
 * chooses the set to show.
 */
#include "shell/title/TitleScreenAnimationController.h"

#include "engine/GameObject.h"
#include "engine/Wait.h"
#include "engine/animation/Animator.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "shell/audio/OneShotAudio.h"
#include "ui/UIButton.h"

namespace QOVA {

void TitleScreenAnimationController::SetParts(const Parts& parts) {
    _canvas = parts.canvas;
    _pcButtonsCanvas = parts.pcButtonsCanvas;
    _mobileButtonsCanvas = parts.mobileButtonsCanvas;
    _logoGroup = parts.logoGroup;
    _logoAnimator = parts.logoAnimator;
    _sceneAnimator = parts.sceneAnimator;
    _transitionAnimation = parts.transitionAnimation;
}

void TitleScreenAnimationController::Start() {
    if (auto* pc = _pcButtonsCanvas.Get()) pc->SetActive(false);
    if (auto* mobile = _mobileButtonsCanvas.Get()) mobile->SetActive(false);
    if (auto* group = _logoGroup.Get()) group->alpha = 0;
    if (auto* canvas = _canvas.Get()) canvas->SetEnabled(true);
    // One touch-friendly button set serves every platform; the PC set stays hidden.
    _buttonsCanvas = _mobileButtonsCanvas.Get();
    CollectButtons();
    if (autoPlay) PlayFullAnimation(autoplaySkipRevealAnimation);
}

void TitleScreenAnimationController::CollectButtons() {
    _buttons.clear();
    if (auto* buttons = _buttonsCanvas.Get()) _buttons = buttons->GetComponentsInChildren<UIButton>(true);
    // A button the title does not offer this time (New game beside a restore) is not revealed.
    std::erase_if(_buttons, [](UIButton* button) { return !button->GetGameObject()->ActiveSelf(); });
}

void TitleScreenAnimationController::PlayFullAnimation(bool skipRevealAnimation) {
    StartRoutine(DoPlayLogo(skipRevealAnimation));
}

float TitleScreenAnimationController::CalculateTotalButtonDelay() const {
    int count = static_cast<int>(_buttons.size());
    // The last of n buttons starts after n - 1 spacings: with the defaults three buttons take 0.4
    // + 2 * 0.1 = 0.6 s. The guard keeps an empty list at 0.4 instead of 0.3.
    return buttonTweenDuration + buttonTimeSpacing * static_cast<float>(count > 0 ? count - 1 : 0);
}

Engine::Routine TitleScreenAnimationController::DoPlayLogo(bool skipRevealAnimation) {
    co_await Engine::Wait::Seconds(waitBeforeStarting);
    if (auto* logo = _logoAnimator.Get()) logo->SetTrigger("PlayAnimation");
    if (auto* group = _logoGroup.Get()) group->alpha = 1;
    // A missing animator ends the wait at once, but one that never reaches a state named "End"
    // holds the title here, with no menu.
    co_await Engine::Wait::Until([this] {
        auto* logo = _logoAnimator.Get();
        return !logo || logo->IsInState("End");
    });
    co_await Engine::Wait::Seconds(showLogoDuration);
    auto* group = _logoGroup.Get();
    if (!group) {
        OnOrvaNelLogoFinished.Invoke();
        StartMenuAnimation(skipRevealAnimation);
        co_return;
    }
    // OnDestroy stops the routines only, so the tween's callback checks an ObjectRef instead of
    // using this.
    Engine::ObjectRef<TitleScreenAnimationController> self(this);
    Engine::ObjectTweens::Alpha(group->GetGameObject(), 0, 0.5f)
        ->SetEase(Engine::Ease::InQuad)
        .OnComplete([self, skipRevealAnimation] {
            auto* controller = self.Get();
            if (!controller) return;
            controller->OnOrvaNelLogoFinished.Invoke();
            controller->StartMenuAnimation(skipRevealAnimation);
        });
}

void TitleScreenAnimationController::StartMenuAnimation(bool skipRevealAnimation) {
    if (auto* transition = _transitionAnimation.Get()) transition->SetTrigger("Play");
    StartRoutine(skipRevealAnimation ? DoSkipRevealAnimation() : DoPlayRevealAnimation());
}

Engine::Routine TitleScreenAnimationController::DoPlayRevealAnimation() {
    co_await Engine::Wait::Seconds(waitDurationRevealAnimation);
    if (auto* scene = _sceneAnimator.Get()) scene->SetTrigger("PlayReveal");
    co_await Engine::Wait::Until([this] {
        auto* scene = _sceneAnimator.Get();
        return !scene || scene->IsInState("End");
    });
    ShowButtons();
    co_await Engine::Wait::Seconds(CalculateTotalButtonDelay());
    _isDone = true;
}

Engine::Routine TitleScreenAnimationController::DoSkipRevealAnimation() {
    if (auto* scene = _sceneAnimator.Get()) scene->SetTrigger("Skip");
    // This path does not wait for "End": with the defaults and three buttons, _isDone comes 0.3 +
    // 0.6 = 0.9 s after its start.
    co_await Engine::Wait::Seconds(waitDurationSkipButtons);
    ShowButtons();
    co_await Engine::Wait::Seconds(CalculateTotalButtonDelay());
    _isDone = true;
}

void TitleScreenAnimationController::ShowButtons() {
    if (auto* buttons = _buttonsCanvas.Get()) buttons->SetActive(true);
    // Collected again because New game may have been switched on since Start.
    CollectButtons();
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        Engine::GameObject* object = _buttons[i]->GetGameObject();
        // Shrunk right away, since the delayed tweens would otherwise leave later buttons at full
        // size until their turn.
        object->GetTransform().SetLocalScale({0, 0, 1});
        const PlayOneShotSound& appear = i == 0   ? OneShotAudio::Event("TitleButton1AppearSFX")
                                         : i == 1 ? OneShotAudio::Event("TitleButton2AppearSFX")
                                                  : OneShotAudio::Event("TitleButton3AppearSFX");
        Engine::ObjectTweens::Scale(object, {1, 1, 1}, buttonTweenDuration)
            ->SetDelay(buttonTimeSpacing * static_cast<float>(i))
            .SetEase(buttonTweenType)
            .OnStart([&appear] { appear(); });
    }
    // Fires while the buttons still grow, so listeners must not take it for the end; _isDone
    // follows later.
    OnButtonsShown.Invoke();
}

} // namespace QOVA
