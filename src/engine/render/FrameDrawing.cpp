#include "engine/render/FrameDrawing.h"

namespace Engine {
namespace {
struct State {
    bool everyFrame = false;
    bool pending = false;
    bool drawing = false;
    FrameDrawing::Times last;
    std::function<void()> drawPending;
    Event<> skipped;
};

State& S() {
    static State state;
    return state;
}
} // namespace

bool FrameDrawing::DrawsEveryFrame() { return S().everyFrame; }
void FrameDrawing::SetDrawEveryFrame(bool draw) { S().everyFrame = draw; }
bool FrameDrawing::Pending() { return S().pending; }

bool FrameDrawing::DrawPending() {
    State& s = S();
    if (!s.pending || !s.drawPending || s.drawing) return false;
    s.drawing = true;
    s.drawPending();
    s.drawing = false;
    s.pending = false;
    return true;
}

FrameDrawing::Times FrameDrawing::LastFrame() { return S().last; }
Event<>& FrameDrawing::OnSkipped() { return S().skipped; }

void FrameDrawing::Attach(std::function<void()> drawPending) {
    S().drawPending = std::move(drawPending);
    S().pending = false;
}

void FrameDrawing::Detach() {
    State& s = S();
    s.drawPending = nullptr;
    s.pending = false;
    s.everyFrame = false;
    s.last = {};
}

void FrameDrawing::FrameSkipped() {
    S().pending = static_cast<bool>(S().drawPending);
    S().skipped.Invoke();
}

void FrameDrawing::FrameDrawn() { S().pending = false; }
void FrameDrawing::SetLastFrame(Times times) { S().last = times; }

} // namespace Engine
