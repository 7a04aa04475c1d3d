#pragma once
#include <vector>

#include "engine/Event.h"
#include "platform/Math.h"

struct SDL_Renderer;

namespace Engine {

class Camera;
class Renderer;
class Light2D;

// Draws every loaded scene once a frame: cameras with a target texture first, then the cameras
// on screen by depth, each base camera followed by its overlay stack. The application calls
// Draw in its draw phase, before the OnDraw hooks (the interface draws over the world).
class RenderSystem {
public:
    static void Draw(SDL_Renderer* renderer);
    // Whether Draw starts by filling the whole screen (its first camera on screen clears all of it),
    // so a clear of the screen just before it would be drawn over unseen.
    static bool ClearsScreenFirst();
    // The 2D light colour: the product of every active global light, white without one.
    static Platform::Color GlobalLight();

    // Registration (renderers, cameras and lights do this themselves).
    static void Add(Renderer* renderer);
    static void Remove(Renderer* renderer);
    static void Add(Camera* camera);
    static void Remove(Camera* camera);
    static void Add(Light2D* light);
    static void Remove(Light2D* light);
    static const std::vector<Renderer*>& Renderers();
    static const std::vector<Camera*>& Cameras();

    // Draws one camera now (and, for a base camera, its overlays).
    static void RenderCamera(SDL_Renderer* renderer, Camera& camera);
};

} // namespace Engine
