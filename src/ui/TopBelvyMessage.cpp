/*
 * Shows one message at a time and carries it from placement to click. ShowMessage silences other
 * input, picks a spot with ClearestPlace and starts the speech; when the speech reports back and a
 * delay has passed, MessageShown arms the button, and Click takes everything down before running
 * the caller's callback. Update repeats the placing for the first frames. The show counter ties
 * the delayed steps to their message, so those of a replaced message do nothing.
 */
#include "ui/TopBelvyMessage.h"

#include "core/helpers/DelayedCall.h"
#include "engine/GameObject.h"
#include "engine/Wait.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "model/text/GameText.h"
#include "ui/BelvyMessageSpeech.h"
#include "ui/ClickthroughSuppression.h"
#include "ui/UICoverage.h"
#include "ui/UIFullscreenButton.h"
#include "ui/UIInputPromptText.h"
#include "ui/UIRootHooks.h"

namespace QOVA {

void TopBelvyMessage::SetParts(BelvyMessageSpeech* speech, Engine::GameObject* tapToContinue,
                               UIInputPromptText* tapToContinueLabel, UIFullscreenButton* fullscreenButton) {
    _belvyMessageSpeech = speech;
    _tapToContinueGO = tapToContinue;
    _tapToContinueLabel = tapToContinueLabel;
    _fullscreenButton = fullscreenButton;
}

bool TopBelvyMessage::IsActiveAndEnabled() const {
    return Engine::Component::IsActiveAndEnabled() && _belvyMessageSpeech && _belvyMessageSpeech->IsActiveAndEnabled();
}

void TopBelvyMessage::ShowMessage(BelvyFaceType belvyExpression, const std::string& messageText,
                                  Action onMessageFinishedCallback) {
    ShowMessage(belvyExpression, messageText, Position::Top, std::move(onMessageFinishedCallback), false);
}

void TopBelvyMessage::ShowMessage(BelvyFaceType belvyExpression, const std::string& messageText, Position position,
                                  Action onMessageFinishedCallback, bool keepFullscreenButtonActiveOnClick) {
    // Released by Click, or by OnDisable if the message is switched off first.
    ClickthroughSuppression::Push(this);
    GetGameObject()->SetActive(true);
    _clickAssigned = false;
    // Captured by the callbacks below. If message 1 is replaced by message 2 during its delay, its
    // late call compares 1 with 2 and leaves the button alone.
    int show = ++_showCount;
    // Submit reaches the button wherever the focus is, so the screen keeps its own focus under the line.
    if (_fullscreenButton) {
        // The button is active from the start but has no action until MessageShown gives it one.
        _fullscreenButton->ClearOnClick();
        _fullscreenButton->GetGameObject()->SetActive(true);
    }
    if (_tapToContinueGO) _tapToContinueGO->SetActive(false);
    _askedPosition = position;
    _placingFrames = PlacingFrames;
    if (_belvyMessageSpeech) _belvyMessageSpeech->GetTransform().SetLocalPosition(ClearestPlace(position));
    UpdateContinueLabel();
    if (!_belvyMessageSpeech) return;
    // The speech and the delay may outlive this component, so the callbacks hold a reference they
    // can test rather than a bare this.
    Engine::ObjectRef<TopBelvyMessage> me(this);
    _belvyMessageSpeech->Show(
        true, belvyExpression, messageText, [me, show, onMessageFinishedCallback, keepFullscreenButtonActiveOnClick] {
            DelayedCall::AfterSeconds(
                ContinueDelay, [me, show, onMessageFinishedCallback, keepFullscreenButtonActiveOnClick] {
                    // A newer message owns the button now.
                    if (me && me->_showCount == show)
                        me->MessageShown(onMessageFinishedCallback, keepFullscreenButtonActiveOnClick);
                });
        });
}

float TopBelvyMessage::CoveredArea() const {
    BelvyMessageSpeech* speech = _belvyMessageSpeech.Get();
    auto* ownRect = Engine::UI::RectTransform::Of(const_cast<Engine::GameObject*>(GetGameObject()));
    Engine::UI::Canvas* own = ownRect ? ownRect->RootCanvas() : nullptr;
    // Zero ends the search in ClearestPlace at its first spot, as nothing can be measured.
    if (!speech || !own) return 0;
    return UICoverage::CoveredArea(UICoverage::DrawnParts(*speech->GetGameObject(), true), own->sortingOrder);
}

void TopBelvyMessage::Place(const Platform::Vector3& at, bool narrow) {
    BelvyMessageSpeech* speech = _belvyMessageSpeech.Get();
    if (!speech) return;
    auto* rect = Engine::UI::RectTransform::Of(speech->GetGameObject());
    Engine::Transform* bubble = speech->GetTransform().Find("SpeechBubble");
    auto* bubbleSize = bubble ? bubble->GetGameObject()->GetComponent<Engine::UI::LayoutElement>() : nullptr;
    // The full size is recorded once, before the first narrowing. Later calls all compute from it,
    // so repeated narrowing does not add up.
    if (rect && !_wideSize) {
        _wideSize = rect->SizeDelta();
        // Without a layout element the width stays at -1, which keeps the cut below at zero.
        _wideBubble = bubbleSize ? bubbleSize->preferredWidth : -1;
    }
    if (rect && _wideSize) {
        // The message loses as much width as its bubble. A bubble 800 wide gives a cut of 260: the
        // bubble becomes 540 and the message 260 narrower. A bubble of 540 or less is not cut and
        // keeps its full height even when narrow is asked for.
        const float cut = narrow && bubbleSize && _wideBubble > NarrowBubbleWidth ? _wideBubble - NarrowBubbleWidth : 0;
        // Narrowed, the same words take more lines.
        rect->SetSizeDelta({_wideSize->x - cut, cut > 0 ? NarrowHeight : _wideSize->y});
        if (bubbleSize) bubbleSize->preferredWidth = _wideBubble - cut;
    }
    speech->GetTransform().SetLocalPosition(at);
}

float TopBelvyMessage::Narrowed(float y) {
    // Taller when narrowed, it keeps as far from the edge as across the screen.
    const float grown = _wideSize ? (NarrowHeight - _wideSize->y) / 2 : 0;
    // Moves the centre toward the middle by half the added height. With a full height of 200, half
    // the growth is 80, so 380 becomes 300 and -320 becomes -240.
    return y > 0 ? y - grown : y + grown;
}

// Tries each spot by really moving the message there and measuring, so it changes the layout as
// well as returning a position. The caller's side decides which spots come first.
Platform::Vector3 TopBelvyMessage::ClearestPlace(Position asked) {
    BelvyMessageSpeech* speech = _belvyMessageSpeech.Get();
    const Platform::Vector3 first = asked == Position::Bottom ? bottomPosition : topPosition;
    const Platform::Vector3 second = asked == Position::Bottom ? topPosition : bottomPosition;
    if (!speech) return first;
    // Across the side asked for, across the other, then narrowed into a corner or down one side,
    // where a screen's controls fill both bands (a menu down one side, a portrait down the other).
    struct Spot {
        Platform::Vector3 at;
        bool narrow;
    };
    // The order is one of preference: a later spot wins only by covering strictly less, so a tie
    // stays with the earlier one.
    const Spot spots[] = {{first, false},
                          {second, false},
                          {{-sideX, Narrowed(first.y), first.z}, true},
                          {{sideX, Narrowed(first.y), first.z}, true},
                          {{-sideX, Narrowed(second.y), second.z}, true},
                          {{sideX, Narrowed(second.y), second.z}, true},
                          {{-sideX, sideY, first.z}, true},
                          {{sideX, sideY, first.z}, true}};
    std::size_t best = 0;
    // Negative means nothing has been measured yet, so the first spot is always taken as the best
    // so far.
    float least = -1;
    for (std::size_t i = 0; i < std::size(spots); ++i) {
        Place(spots[i].at, spots[i].narrow);
        // The screen as it stands now, though it opened this frame.
        Engine::UI::Canvas::ForceUpdateCanvases();
        const float covered = CoveredArea();
        if (least < 0 || covered < least) {
            least = covered;
            best = i;
        }
        // No later spot can beat zero, so the remaining ones are not tried.
        if (covered <= 0) break;
    }
    // The loop may have ended on a worse spot, with another position and size, so the best one is
    // applied again.
    Place(spots[best].at, spots[best].narrow);
    Engine::UI::Canvas::ForceUpdateCanvases();
    return spots[best].at;
}

void TopBelvyMessage::MessageShown(Action onFinished, bool keepFullscreenButton) {
    if (_tapToContinueGO) {
        Engine::GameObject* label = _tapToContinueGO.Get();
        label->SetActive(true);
        // The pulse loops without end and has to be stopped before a new one starts on the same
        // label.
        if (_tapToContinueTween) Engine::Tweens::Kill(_tapToContinueTween->Id(), false);
        _tapToContinueTween = Engine::ObjectTweens::Scale(label, {1.05f, 1.05f, 1.05f}, 0.75f);
        _tapToContinueTween->SetEase(Engine::Ease::OutCubic).SetLoops(-1, Engine::LoopType::Yoyo);
    }
    if (_fullscreenButton) {
        Engine::ObjectRef<TopBelvyMessage> me(this);
        _fullscreenButton->AssignOnClick([me, onFinished, keepFullscreenButton] {
            if (me) me->Click(onFinished, keepFullscreenButton);
        });
        // Besides reporting readiness, this stops Update from moving a message the player can
        // already click.
        _clickAssigned = true;
    }
}

void TopBelvyMessage::Click(const Action& onFinished, bool keepFullscreenButton) {
    _clickAssigned = false;
    // Makes any delayed call still waiting for this message out of date.
    ++_showCount;
    if (_fullscreenButton) {
        // The click must not run twice when the button stays for the next line.
        _fullscreenButton->ClearOnClick();
        if (!keepFullscreenButton) _fullscreenButton->GetGameObject()->SetActive(false);
    }
    if (_belvyMessageSpeech) _belvyMessageSpeech->Hide(false);
    UIRootHooks::StopBelvyVO();
    if (_tapToContinueTween) Engine::Tweens::Kill(_tapToContinueTween->Id(), false);
    _tapToContinueTween.reset();
    // The stopped pulse may have left the label anywhere between its normal size and 1.05 times
    // that.
    if (_tapToContinueGO) _tapToContinueGO->GetTransform().SetLocalScale({1, 1, 1});
    ClickthroughSuppression::Pop(this);
    Action finished = onFinished;
    // Comes last, so the callback can show the next message without this teardown undoing it.
    if (finished) finished();
}

void TopBelvyMessage::UpdateContinueLabel() {
    if (!_tapToContinueLabel) return;
    _tapToContinueLabel->SetWaitText(Model::GameText::GetString("#clicktocontinue"),
                                     Model::GameText::GetString("#presstocontinue"),
                                     Model::GameText::GetString("#taptocontinue"));
}

void TopBelvyMessage::Update() {
    if (_placingFrames <= 0 || _clickAssigned || !_belvyMessageSpeech) return;
    // Counting down from 24, this lets through 18, 12, 6 and 0: four new placings, six frames
    // apart. Each one lays out the canvases again for every spot it tries, which is too much work
    // for every frame.
    if (--_placingFrames % 6 != 0) return;
    _belvyMessageSpeech->GetTransform().SetLocalPosition(ClearestPlace(_askedPosition));
}

// Covers a message that is switched off without a click, which would otherwise leave other input
// silenced.
void TopBelvyMessage::OnDisable() { ClickthroughSuppression::Pop(this); }

} // namespace QOVA
