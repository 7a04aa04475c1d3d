#pragma once
#include "engine/EngineMath.h"
#include "engine/ObjectRef.h"
#include "engine/render/Material.h"

namespace Engine {

class GameObject;
class LineRenderer;

// Draws the cut being drawn (and the finished one) as a line mesh on an object of its own,
// a child of the object it is initialised on. The segment is given in world space.
class SliceLineDrawer {
public:
    float width = 0.08f;
    Color color = Color::White();
    MaterialPtr fillMaterial; // optional

    void Init(GameObject* owner);
    bool IsInitialised() const;
    void Clear();
    void SetSegment(Vector2 start, Vector2 end);
    // Shows the line built last while on.
    bool Drawing() const { return _drawing; }
    void SetDrawing(bool drawing);
    // The line it draws with (nullptr before Init or once its object is gone).
    LineRenderer* Line() const;

private:
    void Show();

    ObjectRef<LineRenderer> _line;
    bool _drawing = true;
    bool _hasSegment = false;
};

} // namespace Engine
