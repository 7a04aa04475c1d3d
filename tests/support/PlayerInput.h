#pragma once
#include <SDL.h>

#include <functional>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/ui/RectTransform.h"
#include "engine/input/InputControl.h"
#include "engine/input/InputSystem.h"

namespace QOVATest {

// A control pressed and let go, a frame each, as a player taps it.
inline void TapControl(Engine::Application& app, Engine::InputControl& control) {
    Engine::InputSystem::Press(control);
    app.RunFrame();
    Engine::InputSystem::Release(control);
    app.RunFrame();
}

// A key as the window reports it, down and up, to the focused control; two frames.
inline void PressKey(Engine::Application& app, SDL_Keycode key, SDL_Scancode code) {
    SDL_Event down{};
    down.type = SDL_KEYDOWN;
    down.key.keysym.sym = key;
    down.key.keysym.scancode = code;
    SDL_PushEvent(&down);
    SDL_Event up = down;
    up.type = SDL_KEYUP;
    SDL_PushEvent(&up);
    app.RunFrame();
    app.RunFrame();
}
inline void PressKey(Engine::Application& app, SDL_Keycode key) { PressKey(app, key, SDL_GetScancodeFromKey(key)); }

// A left click at a point of the renderer (pixels, y up) as the window reports it: moved there, down,
// up, with `step` (a frame) after each.
inline void ClickAtPixel(Engine::Application& app, Platform::Vector2 at, const std::function<void()>& step) {
    int ww = Engine::Graphics::ScreenWidth(), wh = Engine::Graphics::ScreenHeight();
    if (SDL_Window* window = app.Window()) SDL_GetWindowSize(window, &ww, &wh);
    const float sx = Engine::Graphics::ScreenWidth() > 0 ? static_cast<float>(ww) / Engine::Graphics::ScreenWidth() : 1;
    const float sy = Engine::Graphics::ScreenHeight() > 0 ? static_cast<float>(wh) / Engine::Graphics::ScreenHeight() : 1;
    // Renderer pixels (y up) to window points (y down).
    const int x = static_cast<int>(at.x * sx);
    const int y = static_cast<int>((Engine::Graphics::ScreenHeight() - at.y) * sy);
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
    step();
    e = {};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
    step();
    e.type = SDL_MOUSEBUTTONUP;
    e.button.state = SDL_RELEASED;
    SDL_PushEvent(&e);
    step();
}

// A left click on the middle of an interface object; three frames. False when it has no rect to aim at.
inline bool ClickObject(Engine::Application& app, Engine::GameObject* target) {
    auto* rect = target ? target->GetComponent<Engine::UI::RectTransform>() : nullptr;
    if (!rect) return false;
    ClickAtPixel(app, rect->ScreenRect().Center(), [&app] { app.RunFrame(); });
    return true;
}

} // namespace QOVATest
