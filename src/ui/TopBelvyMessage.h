#pragma once

#include <optional>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/tween/Tween.h"
#include "platform/EnumInfo.h"
#include "platform/Math.h"
#include "ui/BelvyFaceType.h"

namespace QOVA {

class BelvyMessageSpeech;
class UIFullscreenButton;
class UIInputPromptText;

// The root object's own hostess message over everything: tutorials, the date's comments and
// notices, at the top or the bottom of the screen, over a click-anywhere button, with a pulsing
// "continue" label. Other input is silenced while it shows; a click (or Submit) is taken only once
// the message is fully shown and a moment has passed. The side asked for is taken unless the
// message would cover more of what the screen shows (its texts and controls) there than on the
// other side.
class TopBelvyMessage : public Engine::Component {
public:
    QOVA_NESTED_ENUM(Position, Top = 0, Bottom = 1)
    using Action = std::function<void()>;
    static constexpr float ContinueDelay = 0.25f;
    // Frames after it shows in which the message may still change sides.
    static constexpr int PlacingFrames = 24;

    Platform::Vector3 topPosition{0, 380, 0};
    // Low enough to leave the middle free, high enough for the "continue" label under the bubble.
    Platform::Vector3 bottomPosition{0, -320, 0};
    // Narrowed into a corner, the message stands this far from the middle.
    float sideX = 540, sideY = -180;
    static constexpr float NarrowBubbleWidth = 540, NarrowHeight = 360;

    void SetParts(BelvyMessageSpeech* speech, Engine::GameObject* tapToContinue, UIInputPromptText* tapToContinueLabel,
                  UIFullscreenButton* fullscreenButton);
    BelvyMessageSpeech* Speech() const { return _belvyMessageSpeech.Get(); }
    UIFullscreenButton* FullscreenButton() const { return _fullscreenButton.Get(); }
    Engine::GameObject* TapToContinue() const { return _tapToContinueGO.Get(); }

    void ShowMessage(BelvyFaceType belvyExpression, const std::string& messageText,
                     Action onMessageFinishedCallback = {});
    void ShowMessage(BelvyFaceType belvyExpression, const std::string& messageText, Position position,
                     Action onMessageFinishedCallback, bool keepFullscreenButtonActiveOnClick);
    void UpdateContinueLabel();
    // This component and its message both active and enabled.
    bool IsActiveAndEnabled() const;
    // A click would end the message now.
    bool IsReadyForClick() const { return _clickAssigned; }

protected:
    void OnDisable() override;
    // While the message comes in, its side is looked at again: what it would cover may open with it.
    void Update() override;

    // How much of the screen's own texts and controls (in screen pixels) the message covers where it is.
    float CoveredArea() const;

private:
    Platform::Vector3 ClearestPlace(Position asked);
    // At a place, across the screen or narrowed.
    void Place(const Platform::Vector3& at, bool narrow);
    float Narrowed(float y);
    void MessageShown(Action onFinished, bool keepFullscreenButton);
    void Click(const Action& onFinished, bool keepFullscreenButton);

    Engine::ObjectRef<BelvyMessageSpeech> _belvyMessageSpeech;
    Engine::ObjectRef<Engine::GameObject> _tapToContinueGO;
    Engine::ObjectRef<UIInputPromptText> _tapToContinueLabel;
    Engine::ObjectRef<UIFullscreenButton> _fullscreenButton;
    Engine::TweenPtr _tapToContinueTween;
    bool _clickAssigned = false;
    int _showCount = 0;
    Position _askedPosition = Position::Top;
    int _placingFrames = 0;
    std::optional<Platform::Vector2> _wideSize;
    float _wideBubble = -1;
};

} // namespace QOVA
