#pragma once
#include <functional>

#include "engine/Event.h"

namespace Engine {

// Which frames the application draws. A window draws every frame. A headless run updates every
// frame but draws only the ones someone looks at: a frame with a screenshot requested, the last
// frame of a counted run, a frame a reader of pixels asks for (DrawPending), or every frame while
// SetDrawEveryFrame(true) holds. Logic then costs logic time.
class FrameDrawing {
public:
    static bool DrawsEveryFrame();
    static void SetDrawEveryFrame(bool draw);

    // Whether the last frame ran without being drawn.
    static bool Pending();
    // Draws the last frame if its drawing was skipped, so the renderer holds what a player would
    // see now (not presented). Outside a frame only; false when nothing was drawn.
    static bool DrawPending();

    // Time of the last frame, in seconds: the frame before its draw phase, and the draw phase (0 when
    // it was skipped); by the clock, and in CPU time of the thread running it, which other programs
    // on a busy machine disturb far less.
    struct Times {
        double update = 0;
        double draw = 0;
        double updateCpu = 0;
        double drawCpu = 0;
    };
    static Times LastFrame();
    // CPU seconds this thread has used so far.
    static double ThreadCpuSeconds();

    // A frame that is not drawn: what drawing would keep up (canvas layouts) subscribes here.
    static Event<>& OnSkipped();

    // The running application's side: how a pending frame is drawn, and what each frame did.
    static void Attach(std::function<void()> drawPending);
    static void Detach();
    static void FrameSkipped();
    static void FrameDrawn();
    static void SetLastFrame(Times times);
};

} // namespace Engine
