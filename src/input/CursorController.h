#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/render/Texture.h"
#include "input/InputType.h"
#include "platform/Math.h"

namespace QOVA {

// The game's own mouse cursor: a default and a pressed picture scaled with the screen height,
// the pressed one while the left button is held, hidden unless the input is mouse and keyboard.
class CursorController : public Engine::Component {
public:
    ~CursorController() override;

    // The pictures and hot spot at the reference height; the root object sets them.
    Engine::TexturePtr defaultCursor;
    Engine::TexturePtr pressedCursor;
    Platform::Vector2 hotSpot;
    // The screen height at which the pictures show at their own size.
    int ReferenceResolutionHeight() const { return _referenceResolutionHeight; }
    void SetReferenceResolutionHeight(int height) { _referenceResolutionHeight = height; }

    const Engine::TexturePtr& ScaledDefaultCursor() const { return _scaledDefaultCursor; }
    const Engine::TexturePtr& ScaledPressedCursor() const { return _scaledPressedCursor; }
    Platform::Vector2 ScaledHotSpot() const { return _scaledHotSpot; }
    bool IsUsingPressedCursor() const { return _isUsingPressedCursor; }

    // The game's own pictures, drawn at start: a pink arrow, and a smaller deeper one while pressed.
    void UseGamePictures();

    // A copy of the source stretched by scale (sizes rounded half to even); null without a source.
    static Engine::TexturePtr ScaleTexture(const Engine::TexturePtr& source, float scale);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    int _referenceResolutionHeight = 1080;
    void RegenerateScaledCursors();
    void UpdateCursorVisibility(InputType inputType);
    void Apply(const Engine::TexturePtr& texture);
    static void RestoreSystemCursor();

    Engine::TexturePtr _scaledDefaultCursor;
    Engine::TexturePtr _scaledPressedCursor;
    Platform::Vector2 _scaledHotSpot;
    int _lastScreenHeight = 0;
    bool _isUsingPressedCursor = false;
    Engine::Subscription _inputTypeChanged;
};

} // namespace QOVA
