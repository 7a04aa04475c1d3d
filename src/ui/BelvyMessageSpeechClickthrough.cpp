/*
 * Shows a speech message that ends when a full-screen button is clicked, and holds a click-through
 * suppression while it is up. Show pushes the suppression and turns the button on after a short
 * delay; a click runs Hide, which pops it, and the caller's callback follows 0.2 s later.
 */
#include "ui/BelvyMessageSpeechClickthrough.h"

#include "core/helpers/DelayedCall.h"
#include "engine/GameObject.h"
#include "engine/Wait.h"
#include "ui/BelvyMessageSpeech.h"
#include "ui/ClickthroughSuppression.h"
#include "ui/UIFullscreenButton.h"
#include "ui/UIRootHooks.h"

namespace QOVA {

namespace {
Engine::Routine ActivateAfter(double seconds, Engine::ObjectRef<UIFullscreenButton> button) {
    co_await Engine::Wait::Seconds(seconds);
    if (button) button->GetGameObject()->SetActive(true);
}
} // namespace

void BelvyMessageSpeechClickthrough::SetParts(BelvyMessageSpeech* speech, UIFullscreenButton* fullscreenButton) {
    _belvySpeech = speech;
    _fullscreenButton = fullscreenButton;
}

void BelvyMessageSpeechClickthrough::Show(bool animate, BelvyFaceType belvyExpression, const std::string& speechText,
                                          Action onClickthroughCallback, Action onShownCallback) {
    ClickthroughSuppression::Push(this);
    GetGameObject()->SetActive(true);
    if (_belvySpeech) _belvySpeech->Show(animate, belvyExpression, speechText, std::move(onShownCallback));
    if (_fullscreenButton) {
        Engine::ObjectRef<BelvyMessageSpeechClickthrough> me(this);
        _fullscreenButton->AssignOnClick([me, onClickthroughCallback] {
            if (me) me->Click(onClickthroughCallback);
        });
        StartRoutine(ActivateAfter(animate ? ButtonDelayAnimated : ButtonDelayStill, _fullscreenButton));
    }
}

void BelvyMessageSpeechClickthrough::Click(Action onClickthroughCallback) {
    Hide(true);
    // Captures only the callback, so this component need not exist any more when the delay ends.
    DelayedCall::AfterSeconds(CallbackDelay, [onClickthroughCallback] {
        if (onClickthroughCallback) onClickthroughCallback();
    });
}

void BelvyMessageSpeechClickthrough::Hide(bool animate) {
    EndSuppression();
    // Cancels a button activation still waiting, which would otherwise turn the button on after
    // the message has gone.
    StopAllRoutines();
    if (_belvySpeech) _belvySpeech->Hide(animate);
    UIRootHooks::StopBelvyVO();
    if (_fullscreenButton) _fullscreenButton->GetGameObject()->SetActive(false);
}

// Covers an object switched off without Hide, which would leave the suppression in place.
void BelvyMessageSpeechClickthrough::OnDisable() { EndSuppression(); }

void BelvyMessageSpeechClickthrough::EndSuppression() { ClickthroughSuppression::Pop(this); }

} // namespace QOVA
