#pragma once
#include <vector>

#include "engine/ObjectRef.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"

namespace QOVA {

// A plain see-through panel (a dimming of the screen, a tinted board) over a camera that clears to one
// opaque colour. Where nothing else lies beneath it, its pixels are that colour blended once with the
// panel's, the same everywhere: there it is drawn as an opaque fill of the blended colour, which the
// software renderer writes some forty times faster than it blends. Only the rectangles round what is
// drawn beneath it (the world's drawings, the interface drawn before it) are blended as before. The
// pixels are the same as the plain panel's. The backdrop is the main camera unless set. When the
// frame's drawing is not that simple (another camera on the screen, a clip, a focus frame beneath), it
// draws as a plain panel. A panel lying wholly on another such panel drawn before it in the frame
// takes that one's blended colour as its backdrop, and its rectangles of blending as what lies beneath.
class BackdropPanel : public Engine::UI::Image {
public:
    void SetBackdrop(Engine::Camera* camera) { _backdrop = camera; }
    void Submit(Engine::UI::UIDrawContext& context) override;

    // What the renderer's blend of `panel` (alpha included) over the opaque `backdrop` gives, per channel.
    static SDL_Color Blended(SDL_Color backdrop, SDL_Color panel);
    // How many target pixels the last frame blended (tests check the split with it).
    float BlendedArea() const { return _blendedArea; }

    // A rectangle of target pixels (y down).
    struct Box {
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool Empty() const { return x1 <= x0 || y1 <= y0; }
        void Add(const Box& o);
    };
    // This frame's drawing: an opaque fill round the blended rectangles, in target pixels.
    struct Split {
        long long frame = -1;
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0; // the panel, rounded as it is filled
        std::vector<Box> holes;               // the blended parts
        SDL_Color mixed{};
    };

private:
    static bool CameraIsBackdrop(Engine::Camera* camera);

    Engine::ObjectRef<Engine::Camera> _backdrop;
    float _blendedArea = 0;
    Split _split;
};

} // namespace QOVA
