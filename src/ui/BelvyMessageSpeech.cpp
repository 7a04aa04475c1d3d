/*
 * Shows and hides a speech message in two steps. Show activates the object, writes the text, sets
 * the face and cancels what an earlier show left running, then waits two frames before ShowNow
 * reveals the message, with a bounce or at full scale at once. In an animated show the canvas
 * group stays at alpha 0 meanwhile. _currentRoutine stands for that wait, and Hide stops it.
 */
#include "ui/BelvyMessageSpeech.h"

#include "core/helpers/GameTweenLibrary.h"
#include "core/helpers/TimedCallRunner.h"
#include "core/helpers/UIToolbox.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "ui/BelvyFace.h"
#include "ui/UIBounceHide.h"
#include "ui/UIInputPromptText.h"

namespace QOVA {

void BelvyMessageSpeech::SetParts(Engine::UI::CanvasGroup* canvasGroup, Engine::UI::Label* speechLabel,
                                  UIInputPromptText* promptText, Engine::UI::RectTransform* speechBubble,
                                  BelvyFace* face) {
    _canvasGroup = canvasGroup;
    _speechLabel = speechLabel;
    _inputPromptText = promptText;
    _speechBubbleRT = speechBubble;
    _belvyFace = face;
}

void BelvyMessageSpeech::Show(bool animate, BelvyFaceType belvyExpression, const std::string& speechText,
                              Action onShownCallback) {
    GetGameObject()->SetActive(true);
    if (animate && _canvasGroup) _canvasGroup->alpha = 0;
    if (_inputPromptText) _inputPromptText->SetText(speechText);
    if (_belvyFace) _belvyFace->ChangeFace(belvyExpression);
    Engine::Tweens::Kill(GetGameObject());
    if (_speechBubbleRT) Engine::Tweens::Kill(_speechBubbleRT->GetGameObject());
    _currentRoutine.Stop();
    // The object may be destroyed during the two frames, so the callback holds a checked reference
    // instead of `this`.
    Engine::ObjectRef<BelvyMessageSpeech> me(this);
    _currentRoutine = TimedCallRunner::StartWaitForNextFrames(2, [me, animate, onShownCallback] {
        if (me) me->ShowNow(animate, onShownCallback);
    });
}

void BelvyMessageSpeech::ShowNow(bool animate, Action onShownCallback) {
    _currentRoutine = {};
    if (_canvasGroup) _canvasGroup->alpha = 1;
    if (animate) {
        _currentTween = GameTweenLibrary::BounceAppear(GetGameObject());
        if (_speechBubbleRT) {
            Engine::GameObject* bubble = _speechBubbleRT->GetGameObject();
            // Starts from zero so the bubble stays out of sight during its 0.15 s delay. It starts
            // later than the message, so the shown callback hangs on its tween.
            bubble->GetTransform().SetLocalScale(VXToolbox::UIToolbox::UIVec3Zero());
            _currentBubbleTween = GameTweenLibrary::BounceAppear(bubble);
            _currentBubbleTween->SetDelay(0.15f);
            _currentBubbleTween->OnComplete([onShownCallback] {
                if (onShownCallback) onShownCallback();
            });
            return;
        }
        // Without a bubble the message itself ends the show.
        _currentTween->OnComplete([onShownCallback] {
            if (onShownCallback) onShownCallback();
        });
        return;
    }
    // An interrupted bounce may have left either scale partway, so a show without animation sets
    // both to full size.
    GetTransform().SetLocalScale(VXToolbox::UIToolbox::UIVec3One());
    if (_speechBubbleRT) _speechBubbleRT->GetTransform().SetLocalScale(VXToolbox::UIToolbox::UIVec3One());
    if (onShownCallback) onShownCallback();
}

void BelvyMessageSpeech::Hide(bool animate) {
    // A show still waiting for its frames would bring a hidden message back.
    _currentRoutine.Stop();
    _currentRoutine = {};
    UIBounceHide::Hide(GetGameObject(), animate, _currentTween);
}

} // namespace QOVA
