#pragma once
#include "engine/Event.h"
#include "engine/render/Texture.h"
#include "platform/Math.h"

namespace Engine {

class Application;

enum class CursorLockMode { None, Locked, Confined };
// Auto: the system draws the picture where it can; ForceSoftware: the engine draws it each frame.
enum class CursorMode { Auto, ForceSoftware };

// The application's one mouse cursor: visibility, lock state and an optional picture with its
// hot spot (pixels from the picture's top-left). Without a picture the system cursor shows.
class Cursor {
public:
    static bool Visible();
    static void SetVisible(bool visible);
    static CursorLockMode LockState();
    static void SetLockState(CursorLockMode mode);
    // No texture restores the system cursor.
    static void SetCursor(TexturePtr texture, Platform::Vector2 hotSpot, CursorMode mode);
    static const TexturePtr& Texture();
    static Platform::Vector2 HotSpot();
    static CursorMode Mode();
    // Whether SDL's own cursor is shown (visible and no picture of ours).
    static bool SystemCursorShown();

    // Draws the software cursor at the current mouse position in the application's draw phase.
    static void Attach(Application& app);
    // Back to start: visible, unlocked, no picture.
    static void Reset();
};

} // namespace Engine
