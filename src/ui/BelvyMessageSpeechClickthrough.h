#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "ui/BelvyFaceType.h"

namespace QOVA {

class BelvyMessageSpeech;
class UIFullscreenButton;

// A hostess message that waits for a click anywhere: while it shows, the other input is silenced
// through the input reader's click-through suppression, and a full-screen button ends it.
class BelvyMessageSpeechClickthrough : public Engine::Component {
public:
    using Action = std::function<void()>;
    static constexpr double ButtonDelayAnimated = 0.1;
    static constexpr double ButtonDelayStill = 0.35;
    static constexpr float CallbackDelay = 0.2f;

    void SetParts(BelvyMessageSpeech* speech, UIFullscreenButton* fullscreenButton);
    BelvyMessageSpeech* Speech() const { return _belvySpeech.Get(); }
    UIFullscreenButton* FullscreenButton() const { return _fullscreenButton.Get(); }

    void Show(bool animate, BelvyFaceType belvyExpression, const std::string& speechText,
              Action onClickthroughCallback = {}, Action onShownCallback = {});
    void Hide(bool animate);

protected:
    void OnDisable() override;

private:
    void Click(Action onClickthroughCallback);
    void EndSuppression();

    Engine::ObjectRef<BelvyMessageSpeech> _belvySpeech;
    Engine::ObjectRef<UIFullscreenButton> _fullscreenButton;
};

} // namespace QOVA
