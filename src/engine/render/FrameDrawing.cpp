#include "engine/render/FrameDrawing.h"

#include <ctime>

namespace Engine {
namespace {
struct DrawingState {
    bool everyFrame = false;
    bool pending = false;
    bool drawing = false;
    FrameDrawing::Times last;
    std::function<void()> drawPending;
    Event<> skipped;
};

DrawingState& Drawing() {
    static DrawingState state;
    return state;
}
} // namespace

bool FrameDrawing::DrawsEveryFrame() { return Drawing().everyFrame; }
void FrameDrawing::SetDrawEveryFrame(bool draw) { Drawing().everyFrame = draw; }
bool FrameDrawing::Pending() { return Drawing().pending; }

bool FrameDrawing::DrawPending() {
    DrawingState& s = Drawing();
    if (!s.pending || !s.drawPending || s.drawing) return false;
    s.drawing = true;
    s.drawPending();
    s.drawing = false;
    s.pending = false;
    return true;
}

FrameDrawing::Times FrameDrawing::LastFrame() { return Drawing().last; }

double FrameDrawing::ThreadCpuSeconds() {
#if defined(CLOCK_THREAD_CPUTIME_ID)
    timespec t{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t) == 0)
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
#endif
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}
Event<>& FrameDrawing::OnSkipped() { return Drawing().skipped; }

void FrameDrawing::Attach(std::function<void()> drawPending) {
    Drawing().drawPending = std::move(drawPending);
    Drawing().pending = false;
}

void FrameDrawing::Detach() {
    DrawingState& s = Drawing();
    s.drawPending = nullptr;
    s.pending = false;
    s.everyFrame = false;
    s.last = {};
}

void FrameDrawing::FrameSkipped() {
    Drawing().pending = static_cast<bool>(Drawing().drawPending);
    Drawing().skipped.Invoke();
}

void FrameDrawing::FrameDrawn() { Drawing().pending = false; }
void FrameDrawing::SetLastFrame(Times times) { Drawing().last = times; }

} // namespace Engine
