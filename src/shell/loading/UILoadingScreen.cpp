/*
 * Runs the loading screen as a chain of real-time tweens in which one step's completion starts the
 * next. Show picks a line and goes through hearts, backing, content and tip; Hide fades content
 * and backing together, then lets the hearts go and switches the object off. _state records the
 * phase, and the completion callbacks check it before moving it on. A missing part is passed over,
 * so the chain still reaches its end. The callbacks hold weak references, since the screen may be
 * gone when a tween ends.
 */
#include "shell/loading/UILoadingScreen.h"

#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetTable.h"
#include "core/toolbox/RandomToolbox.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "input/InputManager.h"
#include "model/text/GameText.h"
#include "shell/Top.h"
#include "shell/audio/OneShotAudio.h"
#include "shell/loading/UITransition.h"
#include "ui/BelvyFace.h"

namespace QOVA {

namespace {

// Fades in real time, so a paused game still gets its loading screen out of the way.
void FadeGroupThen(Engine::UI::CanvasGroup* group, float to, float seconds, std::function<void()> done = {},
               float delay = 0) {
    // Without a group there is no tween to wait for, so done runs at once and the sequence
    // continues.
    if (!group) {
        if (done) done();
        return;
    }
    Engine::GameObject* object = group->GetGameObject();
    Engine::ObjectRef<Engine::UI::CanvasGroup> ref(group);
    // The start alpha is read at this call, not after the delay, so a caller has to set it first.
    auto tween = Engine::ObjectTweens::Value(object, group->alpha, to, seconds, [ref](const float& a) {
        if (auto* g = ref.Get()) g->alpha = a;
    });
    tween->SetRealTime().SetDelay(delay);
    if (done) tween->OnComplete(std::move(done));
}

void FadeImage(Engine::UI::Image* image, float to, float seconds, std::function<void()> done = {}) {
    if (!image) {
        if (done) done();
        return;
    }
    auto tween = Engine::ObjectTweens::Alpha(image->GetGameObject(), to, seconds);
    tween->SetRealTime();
    if (done) tween->OnComplete(std::move(done));
}

void SetImageAlpha(Engine::UI::Image* image, float alpha) {
    if (!image) return;
    Platform::Color c = image->GetColor();
    c.a = alpha;
    image->SetColor(c);
}

} // namespace

void UILoadingScreen::SetParts(const Parts& parts) { _parts = parts; }

void UILoadingScreen::OnSceneLoaded() {
    if (Top* top = Top::Instance()) top->SetLoadingScreen(this);
    GetGameObject()->SetActive(false);
}

bool UILoadingScreen::InitialLoadContentShowing() const {
    return _parts.initialLoadContent && _parts.initialLoadContent->ActiveSelf();
}

bool UILoadingScreen::HasBeenShownForMinimumTime() const {
    // The initial load content has no minimum time, so it may be hidden at any moment.
    if (InitialLoadContentShowing()) return true;
    // _showTime is stamped when the transition in has finished, not when Show is called. Stamped
    // at 10 with a minimum of 2, this turns true just after 12.
    return Engine::Time::UnscaledTime() - _showTime > minShowTime;
}

void UILoadingScreen::Show(bool showEditorInitialLoadScreen) {
    GetGameObject()->SetActive(true);
    if (_parts.mainContent) _parts.mainContent->SetActive(!showEditorInitialLoadScreen);
    if (_parts.initialLoadContent) _parts.initialLoadContent->SetActive(showEditorInitialLoadScreen);
    // This variant has no line, tip or animation, so it counts as showing straight away.
    if (showEditorInitialLoadScreen) {
        _state = LoadingScreenState::Showing;
        return;
    }
    std::string line;
    auto table = SpreadsheetDatabase::Instance().GetTable(LoadingLinesTable);
    // Row 0 is never drawn, so a table needs at least two rows to give a line; otherwise the label
    // is set to empty text and no earlier line stays.
    if (table && table->Length() > 1) {
        const int row = VXToolbox::RandomToolbox::Range(1, table->Length(), false);
        const auto& cells = table->Item(row);
        if (!cells.empty()) line = Model::GameText::GetString(cells[0]);
    }
    if (_parts.loadingLineLabel) _parts.loadingLineLabel->SetText(line);
    _state = LoadingScreenState::TransitionIn;
    Engine::ObjectRef<UILoadingScreen> self(this);
    DoTransitionIn([self] {
        UILoadingScreen* me = self.Get();
        // A Hide during the transition has already moved the state on, and this late completion
        // must not set it back to Showing.
        if (!me || me->_state != LoadingScreenState::TransitionIn) return;
        me->_showTime = Engine::Time::UnscaledTime();
        me->_state = LoadingScreenState::Showing;
    });
}

void UILoadingScreen::DoTransitionIn(std::function<void()> onFinished) {
    // The alphas go to 0 before the hearts start, so nothing of the content shows until its own
    // fade.
    if (_parts.contentGroup) _parts.contentGroup->alpha = 0;
    SetImageAlpha(_parts.backingImage, 0);
    if (_parts.speechGroup) {
        Engine::Tweens::Kill(_parts.speechGroup->GetGameObject());
        _parts.speechGroup->alpha = 0;
    }
    Engine::ObjectRef<UILoadingScreen> self(this);
    auto afterHearts = [self, onFinished] {
        UILoadingScreen* me = self.Get();
        if (!me) return;
        FadeImage(me->_parts.backingImage, 1, 0.3f, [self, onFinished] {
            UILoadingScreen* me = self.Get();
            if (!me) return;
            FadeGroupThen(me->_parts.contentGroup, 1, 0.2f, [self, onFinished] {
                if (UILoadingScreen* me = self.Get()) me->ShowBelvyTip();
                if (onFinished) onFinished();
            });
        });
    };
    if (_parts.transition)
        _parts.transition->TransitionIn(afterHearts);
    else
        afterHearts();
}

void UILoadingScreen::ShowBelvyTip() {
    if (_parts.speechGroup) {
        Engine::Tweens::Kill(_parts.speechGroup->GetGameObject());
        _parts.speechGroup->alpha = 0;
        // The speech waits 0.2 s and then takes 0.3 s to appear; its text and face are set below
        // while it is still invisible.
        FadeGroupThen(_parts.speechGroup, 1, 0.3f, {}, 0.2f);
    }
    // Setup runs once, before the first tip, and not again on later showings.
    if (!_tipGeneratorReady) {
        _tipGenerator.Setup();
        _tipGeneratorReady = true;
    }
    auto [tip, face] = _tipGenerator.NextTip();
    // Kept so that a change of input can tell whether the tip on show carries prompts.
    _currentTipText = tip;
    if (_parts.speechLabel) _parts.speechLabel->SetText(tip);
    if (_parts.speechFace) _parts.speechFace->ChangeFace(face);
}

void UILoadingScreen::Hide() {
    if (InitialLoadContentShowing()) {
        GetGameObject()->SetActive(false);
        _state = LoadingScreenState::Hidden;
        return;
    }
    _state = LoadingScreenState::TransitionOut;
    // A bound NextTransitionOutSFX takes precedence; the named event is the fallback.
    const PlayOneShotSound& sound = OneShotAudio::NextTransitionOutSFX.IsBound()
                                        ? OneShotAudio::NextTransitionOutSFX
                                        : OneShotAudio::Event("TransitionOutDateToFinishDateSFX");
    sound();
    Engine::ObjectRef<UILoadingScreen> self(this);
    DoTransitionOut([self] {
        if (UILoadingScreen* me = self.Get(); me && me->_state == LoadingScreenState::TransitionOut)
            me->_state = LoadingScreenState::Hidden;
    });
}

void UILoadingScreen::DoTransitionOut(std::function<void()> onFinished) {
    // Runs beside the backing's fade: the content is gone after 0.15 s, the backing after 0.35 s,
    // and only then do the hearts start to shrink.
    FadeGroupThen(_parts.contentGroup, 0, 0.15f);
    Engine::ObjectRef<UILoadingScreen> self(this);
    FadeImage(_parts.backingImage, 0, 0.35f, [self, onFinished] {
        UILoadingScreen* me = self.Get();
        if (!me) return;
        auto afterHearts = [self, onFinished] {
            auto delay = Engine::Tweens::DelayedCall(0.2f, [self, onFinished] {
                if (UILoadingScreen* me = self.Get()) me->GetGameObject()->SetActive(false);
                if (onFinished) onFinished();
            });
            delay->SetRealTime();
        };
        if (me->_parts.transition)
            me->_parts.transition->TransitionOut(afterHearts);
        else
            afterHearts();
    });
}

void UILoadingScreen::OnEnable() {
    _inputTypeSubscription.Reset();
    Top* top = Top::Instance();
    if (!top || !top->GetInputManager()) return;
    // The handler keeps a bare this, so the subscription must not outlast the component; OnDisable
    // drops it.
    _inputTypeSubscription = top->GetInputManager()->OnInputTypeChanged.Subscribe(
        [this](InputType) { OnInputTypeChanged(); });
}

void UILoadingScreen::OnDisable() { _inputTypeSubscription.Reset(); }

void UILoadingScreen::OnInputTypeChanged() {
    // A tip with "@" carries prompts of the input in use; a new tip shows the new input's.
    if (!GetGameObject()->ActiveInHierarchy() || InitialLoadContentShowing()) return;
    if (_currentTipText.empty() || _currentTipText.find('@') == std::string::npos) return;
    ShowBelvyTip();
}

} // namespace QOVA
