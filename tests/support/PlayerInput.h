#pragma once
#include <SDL.h>

#include "engine/Application.h"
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

} // namespace QOVATest
