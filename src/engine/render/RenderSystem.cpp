/*
 * Draws a frame by letting each active base camera, with the overlays stacked on it, record the
 * enabled renderers into one shared queue and flush it to SDL. Renderers, cameras and lights
 * register through Add and Remove, and Draw walks the base cameras in sorted order. A pass clears
 * if asked, calls Begin on the queue, collects submissions and flushes, so passes must follow one
 * another and never nest.
 */
#include "engine/render/RenderSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameReplay.h"
#include "engine/render/Light2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/WindowPixels.h"

namespace Engine {
namespace {

// Holds plain pointers and owns none of the objects, so each must be removed before it is
// destroyed.
struct Registry {
    std::vector<Renderer*> renderers;
    std::vector<Camera*> cameras;
    std::vector<Light2D*> lights;
    RenderQueue queue;
};

// The registry is built on the first call, so objects registering during static initialisation
// still find it ready.
Registry& Reg() {
    static Registry registry;
    return registry;
}

// Removes every entry equal to `item`, so an object added twice is gone after one call; an absent
// one changes nothing.
template <class T>
void Erase(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

// Clamps before the cast, since converting an out-of-range float is undefined, and adds 0.5 to
// round: 0.5 gives 127.5, then 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); }

// The target pixels a camera draws on, and whether that is its whole target.
SDL_Rect AreaOf(const CameraView& view, bool& full) {
    // For example, a viewport 540 high at y 0 on a target 1080 high gets area.y 540, the lower
    // half.
    Platform::Rect px = view.PixelRect();
    // Pixel rows count from the top in SDL; the viewport's y counts from the bottom.
    SDL_Rect area{static_cast<int>(std::lround(px.x)),
                  static_cast<int>(std::lround(view.targetHeight - px.y - px.height)),
                  static_cast<int>(std::lround(px.width)), static_cast<int>(std::lround(px.height))};
    full = area.x == 0 && area.y == 0 && area.w == view.targetWidth && area.h == view.targetHeight;
    return area;
}

// The base cameras in the order they draw: offscreen targets first, so the screen can show them.
std::vector<Camera*> BaseCameras() {
    std::vector<Camera*> bases;
    for (Camera* c : Reg().cameras)
        if (c->IsActiveAndEnabled() && c->RenderType() == CameraRenderType::Base) bases.push_back(c);
    // Equal depths keep their registration order. An offscreen camera of depth 5 still draws
    // before a screen camera of depth -1.
    std::stable_sort(bases.begin(), bases.end(), [](Camera* a, Camera* b) {
        bool at = a->TargetTexture() != nullptr, bt = b->TargetTexture() != nullptr;
        if (at != bt) return at;
        return a->depth < b->depth;
    });
    return bases;
}

void DrawPass(SDL_Renderer* sdl, Camera& camera, bool clear) {
    CameraView view = camera.View();
    bool full = false;
    const SDL_Rect area = AreaOf(view, full);
    if (clear && camera.clearFlags == CameraClearFlags::SolidColor) {
        const Platform::Color& c = camera.backgroundColor;
        const SDL_Color colour{Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
        auto draw = [sdl, colour, full, area] {
            // SDL_RenderFillRect obeys the blend mode, so with blending on, a translucent
            // background would mix with the old pixels instead of replacing them.
            SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(sdl, colour.r, colour.g, colour.b, colour.a);
            if (full) {
                if (!WindowPixels::Clear(sdl, colour)) SDL_RenderClear(sdl);
            } else {
                SDL_RenderFillRect(sdl, &area);
            }
        };
        // Different starting values keep a whole clear and a partial fill apart before colour and
        // area are mixed in.
        std::uint64_t key = full ? 0x636C656172ull : 0x66696C6Cull;
        FrameReplay::Mix(key, colour);
        FrameReplay::Mix(key, area);
        FrameReplay::Draw(sdl, key, full && colour.a == 255, draw);
    }
    RenderQueue& queue = Reg().queue;
    queue.Begin(view.WorldToTargetPixels(), RenderSystem::GlobalLight());
    if (!full) queue.SetClip(area);
    // Copy: a renderer's submit may create or destroy renderers.
    std::vector<Renderer*> renderers = Reg().renderers;
    for (Renderer* r : renderers) {
        if (!r->IsActiveAndEnabled()) continue;
        if (!camera.DrawsLayer(r->GetGameObject()->Layer())) continue;
        r->Submit(queue, view);
    }
    queue.Flush(sdl);
}

} // namespace

void RenderSystem::Add(Renderer* renderer) { Reg().renderers.push_back(renderer); }
void RenderSystem::Remove(Renderer* renderer) { Erase(Reg().renderers, renderer); }
void RenderSystem::Add(Camera* camera) { Reg().cameras.push_back(camera); }
void RenderSystem::Remove(Camera* camera) { Erase(Reg().cameras, camera); }
void RenderSystem::Add(Light2D* light) { Reg().lights.push_back(light); }
void RenderSystem::Remove(Light2D* light) { Erase(Reg().lights, light); }
const std::vector<Renderer*>& RenderSystem::Renderers() { return Reg().renderers; }
const std::vector<Camera*>& RenderSystem::Cameras() { return Reg().cameras; }

Platform::Color RenderSystem::GlobalLight() {
    Platform::Color result = Platform::Color::White();
    for (Light2D* light : Reg().lights)
        if (light->IsActiveAndEnabled()) result = result * light->Contribution();
    return result;
}

void RenderSystem::RenderCamera(SDL_Renderer* sdl, Camera& camera) {
    if (!sdl) return;
    SDL_Texture* previous = SDL_GetRenderTarget(sdl);
    SDL_Texture* target = camera.TargetTexture() ? camera.TargetTexture()->Native() : nullptr;
    // A null target means the window to SDL, so going on would draw an offscreen camera on the
    // screen.
    if (camera.TargetTexture() && !target) return;
    SDL_SetRenderTarget(sdl, target);
    DrawPass(sdl, camera, true);
    for (auto& overlay : camera.Stack()) {
        Camera* o = overlay.Get();
        // Skips empty references, and the base camera itself, which has already drawn.
        if (!o || o == &camera || !o->IsActiveAndEnabled()) continue;
        // Overlays draw on the base camera's target whatever their own setting.
        RenderTexturePtr own = o->TargetTexture();
        o->SetTargetTexture(camera.TargetTexture());
        DrawPass(sdl, *o, false);
        o->SetTargetTexture(own);
    }
    SDL_SetRenderTarget(sdl, previous);
}

void RenderSystem::Draw(SDL_Renderer* sdl) {
    if (!sdl) return;
    for (Camera* camera : BaseCameras()) RenderCamera(sdl, *camera);
}

// Only the first base camera drawing on the screen decides; without one the answer is false.
bool RenderSystem::ClearsScreenFirst() {
    for (Camera* camera : BaseCameras()) {
        if (camera->TargetTexture()) continue; // draws on its own picture, not the screen
        bool full = false;
        AreaOf(camera->View(), full);
        return full && camera->clearFlags == CameraClearFlags::SolidColor;
    }
    return false;
}

} // namespace Engine
