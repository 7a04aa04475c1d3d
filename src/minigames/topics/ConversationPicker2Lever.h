#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "engine/animation/AnimationClip.h"
#include "engine/ui/UIListeners.h"
#include "platform/Math.h"
#include "shell/ISceneLoadedCallback.h"

namespace Engine {
class Animation;
class GameObject;
namespace UI {
class RectTransform;
}
} // namespace Engine

namespace QOVA {

class MiniGameTuningReader;
class UIButton;

// The designer's values of the lever's look and clips.
struct LeverTuning {
    float moveDistanceToActivate = 100; // drag distance that pulls
    float pullDepth = 220;              // how far the pull clip takes the handle down
    float pullDownSeconds = 0.25f;      // the clip's bottom key frame
    float holdSeconds = 0.1f;           // at the bottom before travelling back up
    float backUpSeconds = 0.35f;        // back up to the top key frame

    // The "lever..." keys both slot-machine pickers' tuning files share.
    void Read(const MiniGameTuningReader& reader);
};

// The pull lever of the topic pickers: a tap on the handle (any primary press on a gamepad) plays
// the pull clip, whose key frames sound the lever and raise OnLeverPulled at the bottom.
class ConversationPicker2Lever : public Engine::Component, public ISceneLoadedCallback {
public:
    static constexpr const char* IdleClip = "HandleActionAnimation";
    static constexpr const char* PullClip = "PullHandle";
    static constexpr float ShowSeconds = 0.5f;
    static constexpr float HideSeconds = 1.0f;
    static constexpr float HideDistance = 1000;
    static constexpr float SpringBackSeconds = 0.3f;

    // Raised on every pull; owners clear it and add their own listener at set-up.
    Engine::UI::Listeners<> OnLeverPulled;

    struct Parts {
        Engine::UI::RectTransform* handle = nullptr;
        Engine::UI::RectTransform* handleInputColliderRT = nullptr;
        Engine::Animation* animation = nullptr;
        UIButton* gamepadPromptButton = nullptr;
        // The still parts (the slot the handle runs in); they fade with the handle when it goes.
        Engine::GameObject* base = nullptr;
    };
    void SetParts(const Parts& parts);
    const Parts& GetParts() const { return _parts; }
    void SetMoveDistanceToActivate(float distance) { _moveDistanceToActivate = distance; }

    bool Interactable() const { return _interactable; }
    bool IsDragging() const { return _isDragging; }
    Platform::Vector2 OriginalHandlePosition() const { return _originalHandlePosition; }

    void SetInteractable(bool interactable);
    void Show(bool animate);
    void Hide();
    void HandlePrimaryTap(Platform::Vector2 screenPosition);
    void PlayAnimation();
    // Key-frame targets of the pull clip.
    void LeverPulled();
    void LeverAnimateBackUp();
    void LeverReturnedToTop();
    // Drag pull; no picker connects these to input.
    void HandlePointerMoved(Platform::Vector2 screenPosition, bool isDragging);
    void HandleHoldEnded();

    void OnSceneLoaded() override;

    // A placeholder lever (slot, handle, knob, prompt) with its idle and pull clips, under `parent`.
    static ConversationPicker2Lever* Build(Engine::GameObject* parent, Platform::Vector2 position,
                                           const LeverTuning& tuning);
    // The pull clip of a handle resting at `restY` under the clip player's object `handlePath`.
    static Engine::AnimationClipPtr BuildPullClip(const std::string& handlePath, float restY,
                                                  const LeverTuning& tuning);

protected:
    void OnEnable() override;

private:
    void OnClipEvent(const Engine::AnimationEvent& clipEvent);
    void SpringBack();
    static bool IsGamepad();

    Parts _parts;
    float _moveDistanceToActivate = 100;
    bool _isDragging = false;
    Platform::Vector2 _originalHandlePosition;
    float _startFingerOffsetY = 0;
    bool _interactable = false;
    Engine::Subscription _clipEvents;
};

} // namespace QOVA
