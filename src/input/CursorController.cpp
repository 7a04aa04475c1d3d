/*
 * Keeps copies of the default and pressed pointer pictures scaled to the screen height and hands
 * one of them to the engine cursor. Start makes the copies and shows the default one; after that
 * Update rebuilds them when the height changes and swaps them on the frames where the left button
 * goes down or up. Visibility runs apart from this, through an input type subscription held from
 * OnEnable to OnDisable. The source pictures and hot spot should be set before Start, because a
 * later change shows only after the next rebuild.
 */
#include "input/CursorController.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/Screen.h"
#include "engine/input/Cursor.h"
#include "engine/input/Mouse.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/Texture.h"
#include "input/InputManager.h"
#include "input/InputRoot.h"
#include "input/SimulateTouchOnlyInput.h"

namespace QOVA {

namespace {
// nearbyint follows the current rounding mode, which is half to even by default: 38.5 gives 38 and
// 39.5 gives 40.
int RoundHalfEven(float value) { return static_cast<int>(std::nearbyint(value)); }

// An arrow with its tip at the top-left corner, outlined so it reads on light and dark screens.
Engine::TexturePtr ArrowPicture(const std::string& name, float scale, Platform::Color fill) {
    auto draw = [scale, fill](Engine::ShapePainter& p) {
        auto at = [scale](std::vector<Platform::Vector2> points) {
            // Only the points shrink, not the 48 by 48 canvas. At 0.85 the tip moves from (1, 1)
            // to (0.85, 0.85), so it stays close enough for both pictures to share one hot spot.
            for (auto& point : points) point = point * scale;
            return points;
        };
        const Platform::Color outline{0.24f, 0.07f, 0.2f, 1};
        p.Polygon(at({{1, 1}, {1, 41}, {11, 32}, {18, 47}, {27, 43}, {20, 29}, {34, 29}}), outline);
        p.Polygon(at({{4, 7}, {4, 34}, {11.5f, 27}, {19.5f, 42.5f}, {23, 41}, {15.5f, 25.5f}, {27, 25.5f}}), fill);
        p.Circle(9 * scale, 17 * scale, 2.5f * scale, {1, 1, 1, 0.8f});
    };
    auto sprite = Engine::ShapePainter::Registered(name, 48, 48, {}, draw);
    return sprite ? sprite->GetTexture() : nullptr;
}
} // namespace

void CursorController::UseGamePictures() {
    defaultCursor = ArrowPicture("UI_Cursor", 1.0f, {0.98f, 0.55f, 0.74f, 1});
    pressedCursor = ArrowPicture("UI_CursorPressed", 0.85f, {0.86f, 0.27f, 0.52f, 1});
    hotSpot = {1, 1};
}

CursorController::~CursorController() = default;

void CursorController::OnEnable() {
    if (InputManager* manager = InputRoot::CurrentInputManager())
        _inputTypeChanged = manager->OnInputTypeChanged.Subscribe([this](InputType t) { UpdateCursorVisibility(t); });
}

void CursorController::OnDisable() { _inputTypeChanged.Reset(); }

void CursorController::Start() {
    RegenerateScaledCursors();
    InputManager* manager = InputRoot::CurrentInputManager();
    // The subscription reports changes only, so the type already in force is read once here.
    // Without a manager the cursor counts as a mouse's and is shown.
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
        // The old copies have just been released, so the engine needs the new copy of whichever
        // picture is in use, even in the middle of a press.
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
    // With a reference of 1080 and a screen 2160 high the scale is 2: a 48 pixel picture becomes
    // 96 and the hot spot (1, 1) becomes (2, 2), still on the tip.
    _scaledDefaultCursor = ScaleTexture(defaultCursor, scale);
    _scaledPressedCursor = ScaleTexture(pressedCursor, scale);
    _scaledHotSpot = hotSpot * scale;
}

Engine::TexturePtr CursorController::ScaleTexture(const Engine::TexturePtr& source, float scale) {
    if (!source || !source->Surface()) return nullptr;
    // The floor of 1 keeps a tiny scale from giving an empty picture: 48 * 0.01 rounds to 0 and
    // becomes 1.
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
