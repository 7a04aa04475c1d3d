#include "input/CursorController.h"

#include <algorithm>
#include <cmath>

#include "engine/Screen.h"
#include "engine/input/Cursor.h"
#include "engine/input/Mouse.h"
#include "engine/render/Texture.h"
#include "input/InputManager.h"
#include "input/InputRoot.h"
#include "input/SimulateTouchOnlyInput.h"

namespace QOVA {

namespace {
int RoundHalfEven(float value) { return static_cast<int>(std::nearbyint(value)); }
} // namespace

CursorController::~CursorController() = default;

void CursorController::OnEnable() {
    if (InputManager* manager = InputRoot::CurrentInputManager())
        _inputTypeChanged = manager->OnInputTypeChanged.Subscribe([this](InputType t) { UpdateCursorVisibility(t); });
}

void CursorController::OnDisable() { _inputTypeChanged.Reset(); }

void CursorController::Start() {
    RegenerateScaledCursors();
    InputManager* manager = InputRoot::CurrentInputManager();
    UpdateCursorVisibility(manager ? manager->CurrentInputType() : InputType::MouseKeyboard);
    Apply(_scaledDefaultCursor);
}

void CursorController::Update() {
    if (SimulateTouchOnlyInput::Enabled) {
        Engine::Cursor::SetVisible(true);
        RestoreSystemCursor();
        return;
    }
    Engine::Mouse* mouse = Engine::Mouse::Current();
    if (!mouse) return;
    if (Engine::Screen::Height() != _lastScreenHeight) {
        RegenerateScaledCursors();
        Apply(_isUsingPressedCursor ? _scaledPressedCursor : _scaledDefaultCursor);
    }
    if (mouse->LeftButton().WasPressedThisFrame()) {
        Apply(_scaledPressedCursor);
        _isUsingPressedCursor = true;
    } else if (mouse->LeftButton().WasReleasedThisFrame()) {
        Apply(_scaledDefaultCursor);
        _isUsingPressedCursor = false;
    }
}

void CursorController::RegenerateScaledCursors() {
    _lastScreenHeight = Engine::Screen::Height();
    _scaledDefaultCursor.reset();
    _scaledPressedCursor.reset();
    // A reference height of 0 or less would give an endless scale: show the pictures as they are.
    float scale = _referenceResolutionHeight > 0
                      ? static_cast<float>(_lastScreenHeight) / static_cast<float>(_referenceResolutionHeight)
                      : 1.0f;
    _scaledDefaultCursor = ScaleTexture(defaultCursor, scale);
    _scaledPressedCursor = ScaleTexture(pressedCursor, scale);
    _scaledHotSpot = hotSpot * scale;
}

Engine::TexturePtr CursorController::ScaleTexture(const Engine::TexturePtr& source, float scale) {
    if (!source || !source->Surface()) return nullptr;
    int width = std::max(1, RoundHalfEven(source->Width() * scale));
    int height = std::max(1, RoundHalfEven(source->Height() * scale));
    return source->ScaledCopy(width, height);
}

void CursorController::UpdateCursorVisibility(InputType inputType) {
    if (SimulateTouchOnlyInput::Enabled) {
        Engine::Cursor::SetVisible(true);
        RestoreSystemCursor();
    }
    Engine::Cursor::SetVisible(inputType == InputType::MouseKeyboard);
}

void CursorController::Apply(const Engine::TexturePtr& texture) {
    Engine::Cursor::SetCursor(texture, _scaledHotSpot, Engine::CursorMode::ForceSoftware);
}

void CursorController::RestoreSystemCursor() { Engine::Cursor::SetCursor(nullptr, {}, Engine::CursorMode::Auto); }

} // namespace QOVA
