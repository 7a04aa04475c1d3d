#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/BelvyFaceType.h"

namespace QOVA {

class BelvyFace;
class UIInputPromptText;

// The hostess's speech bubble beside her face: it writes the text (with the button prompts of
// the input in use), sets her face and bounces in two frames later, once the layout has settled.
class BelvyMessageSpeech : public Engine::Component {
public:
    using Action = std::function<void()>;

    void SetParts(Engine::UI::CanvasGroup* canvasGroup, Engine::UI::Label* speechLabel, UIInputPromptText* promptText,
                  Engine::UI::RectTransform* speechBubble, BelvyFace* face);
    Engine::UI::Label* SpeechLabel() const { return _speechLabel.Get(); }
    Engine::UI::RectTransform* SpeechBubble() const { return _speechBubbleRT.Get(); }
    BelvyFace* Face() const { return _belvyFace.Get(); }

    // onShown (may be none) runs once the message is fully shown.
    void Show(bool animate, BelvyFaceType belvyExpression, const std::string& speechText, Action onShownCallback = {});
    void Hide(bool animate);
    bool IsShowPending() const { return !_currentRoutine.IsDone(); }

private:
    void ShowNow(bool animate, Action onShownCallback);

    Engine::ObjectRef<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::ObjectRef<Engine::UI::Label> _speechLabel;
    Engine::ObjectRef<UIInputPromptText> _inputPromptText;
    Engine::ObjectRef<Engine::UI::RectTransform> _speechBubbleRT;
    Engine::ObjectRef<BelvyFace> _belvyFace;
    Engine::TweenPtr _currentTween;
    Engine::TweenPtr _currentBubbleTween;
    Engine::RoutineHandle _currentRoutine;
};

} // namespace QOVA
