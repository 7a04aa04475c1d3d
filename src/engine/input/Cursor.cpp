/*
 * Keeps the cursor's settings in one shared state and shows either SDL's cursor or the engine's
 * own picture. Setters that change visibility or picture update SDL's cursor at once, while the
 * picture is painted in the draw phase once Attach has subscribed to it.
 */
#include "engine/render/FrameReplay.h"
#include "engine/input/Cursor.h"

#include <SDL.h>

#include "engine/Application.h"
#include "engine/Screen.h"
#include "engine/input/Mouse.h"

namespace Engine {

namespace {
struct CursorState {
    bool visible = true;
    CursorLockMode lock = CursorLockMode::None;
    TexturePtr texture;
    Platform::Vector2 hotSpot;
    CursorMode mode = CursorMode::Auto;
    Subscription draw;
};
// The state is built on first use, so callers do not depend on the order in which globals are
// initialised.
CursorState& C() {
    static CursorState state;
    return state;
}

void ApplySystemCursor() {
    // Without SDL's video subsystem the call is skipped; the wish stays in the state and takes
    // effect the next time this runs with video up.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    SDL_ShowCursor(Cursor::SystemCursorShown() ? SDL_ENABLE : SDL_DISABLE);
}

void Draw(SDL_Renderer* renderer) {
    auto& c = C();
    if (!c.visible || !c.texture || !renderer) return;
    Mouse* mouse = Mouse::Current();
    if (!mouse) return;
    SDL_Texture* native = c.texture->Native();
    if (!native) return;
    Platform::Vector2 p = mouse->Position().ReadVector2();
    // The mouse's y counts up from the bottom and SDL's down from the top, hence the flip. With a
    // height of 1080, a mouse y of 1000 and a hot spot y of 4, the picture's top lands at 76.
    SDL_Rect dst{static_cast<int>(p.x - c.hotSpot.x), static_cast<int>(Screen::Height() - p.y - c.hotSpot.y),
                 c.texture->Width(), c.texture->Height()};
    FrameReplay::Unknown(renderer);
    SDL_RenderCopy(renderer, native, nullptr, &dst);
}
} // namespace

bool Cursor::Visible() { return C().visible; }

void Cursor::SetVisible(bool visible) {
    C().visible = visible;
    ApplySystemCursor();
}

CursorLockMode Cursor::LockState() { return C().lock; }

// Locked and Confined both grab the window. Without an application or window just the state is
// stored.
void Cursor::SetLockState(CursorLockMode mode) {
    C().lock = mode;
    if (Application* app = Application::Instance())
        if (SDL_Window* window = app->Window())
            SDL_SetWindowGrab(window, mode == CursorLockMode::None ? SDL_FALSE : SDL_TRUE);
}

void Cursor::SetCursor(TexturePtr texture, Platform::Vector2 hotSpot, CursorMode mode) {
    auto& c = C();
    c.texture = std::move(texture);
    c.hotSpot = hotSpot;
    c.mode = mode;
    ApplySystemCursor();
}

const TexturePtr& Cursor::Texture() { return C().texture; }
Platform::Vector2 Cursor::HotSpot() { return C().hotSpot; }
CursorMode Cursor::Mode() { return C().mode; }
// A picture hides the system cursor, otherwise two pointers would show at once.
bool Cursor::SystemCursorShown() { return C().visible && !C().texture; }

void Cursor::Attach(Application& app) {
    C().draw = app.OnDraw.Subscribe([](SDL_Renderer* renderer) { Draw(renderer); });
}

void Cursor::Reset() {
    auto& c = C();
    c.visible = true;
    c.lock = CursorLockMode::None;
    c.texture.reset();
    c.hotSpot = {};
    c.mode = CursorMode::Auto;
}

} // namespace Engine
