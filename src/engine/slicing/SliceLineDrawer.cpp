/*
 * Shows one straight segment through a LineRenderer on a child object, switched on only while
 * drawing is on and a segment has been set. Init must come first: until then SetSegment returns
 * without keeping anything, though SetDrawing still records its flag.
 */
#include "engine/slicing/SliceLineDrawer.h"

#include "engine/GameObject.h"
#include "engine/render/LineRenderer.h"

namespace Engine {

void SliceLineDrawer::Init(GameObject* owner) {
    if (!owner) return;
    auto* holder = GameObject::Create("Slice Line", &owner->GetTransform());
    auto* line = holder->AddComponent<LineRenderer>();
    line->useWorldSpace = true;
    _line = line;
    Clear();
}

bool SliceLineDrawer::IsInitialised() const { return static_cast<bool>(_line); }

LineRenderer* SliceLineDrawer::Line() const { return _line.Get(); }

void SliceLineDrawer::Clear() {
    _hasSegment = false;
    if (LineRenderer* line = _line.Get()) {
        line->points.clear();
        line->SetEnabled(false);
    }
}

void SliceLineDrawer::SetSegment(Vector2 start, Vector2 end) {
    LineRenderer* line = _line.Get();
    if (!line) return;
    line->points = {{start.x, start.y, 0}, {end.x, end.y, 0}};
    // The look is handed over here, so a changed width, colour or material shows from the next
    // SetSegment.
    line->SetWidth(width);
    line->SetColor(color);
    if (fillMaterial) line->SetMaterial(fillMaterial);
    _hasSegment = true;
    Show();
}

void SliceLineDrawer::SetDrawing(bool drawing) {
    _drawing = drawing;
    Show();
}

void SliceLineDrawer::Show() {
    if (LineRenderer* line = _line.Get()) line->SetEnabled(_drawing && _hasSegment);
}

} // namespace Engine
