#include "input/CursorController.h"

#include <SDL.h>

#include <cmath>
#include <cstring>

#include "engine/Screen.h"
#include "engine/input/Cursor.h"
#include "engine/input/Mouse.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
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
    auto result = Engine::Texture::Create(width, height, source->Name());
    SDL_Surface* target = result ? result->Surface() : nullptr;
    if (!target) return nullptr;
    SDL_Renderer* renderer = Engine::Graphics::Renderer();
    bool copied = false;
    if (renderer && source->Native()) {
        // One stretched, filtered copy on the renderer, read back into the new picture.
        Engine::RenderTexture temporary(width, height, 0);
        SDL_Texture* previous = SDL_GetRenderTarget(renderer);
        if (SDL_Texture* native = temporary.Native(); native && SDL_SetRenderTarget(renderer, native) == 0) {
            SDL_SetTextureScaleMode(source->Native(), SDL_ScaleModeLinear);
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
            SDL_RenderClear(renderer);
            SDL_RenderCopy(renderer, source->Native(), nullptr, nullptr);
            auto pixels = temporary.ReadPixels();
            SDL_SetRenderTarget(renderer, previous);
            if (pixels.size() == static_cast<std::size_t>(width) * height) {
                SDL_LockSurface(target);
                for (int y = 0; y < height; ++y)
                    std::memcpy(static_cast<Uint8*>(target->pixels) + y * target->pitch, &pixels[y * width], width * 4);
                SDL_UnlockSurface(target);
                copied = true;
            }
        } else {
            SDL_SetRenderTarget(renderer, previous);
        }
    }
    if (!copied) {
        SDL_Rect dst{0, 0, width, height};
        SDL_BlitScaled(source->Surface(), nullptr, target, &dst);
    }
    result->MarkDirty();
    return result;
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
