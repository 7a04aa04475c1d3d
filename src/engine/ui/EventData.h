#pragma once
#include "engine/EngineMath.h"
#include "engine/ObjectRef.h"

namespace Engine {
class GameObject;
}

namespace Engine::UI {

class Graphic;

enum class PointerButton { Left, Right, Middle };
enum class MoveDirection { None, Left, Up, Right, Down };

// One hit of a raycast at a screen point: an interface graphic, or a scene object from a world
// raycaster (graphic none).
struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    int sortingOrder = 0;
    int depth = 0; // draw index within the canvas; higher is in front
    Vector2 screenPosition;
    Vector3 worldPosition;
    bool IsValid() const { return gameObject != nullptr; }
};

// The pointer's state as the handlers see it. Positions are screen pixels, origin lower-left.
struct PointerEventData {
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta; // wheel notches; y up is positive
    PointerButton button = PointerButton::Left;
    int clickCount = 0;
    double clickTime = -1;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    bool used = false;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    ObjectRef<GameObject> pointerEnter;
    ObjectRef<GameObject> pointerPress;
    ObjectRef<GameObject> rawPointerPress;
    ObjectRef<GameObject> pointerDrag;
};

// A navigation step from the keyboard or a gamepad.
struct AxisEventData {
    MoveDirection moveDir = MoveDirection::None;
    Vector2 moveVector;
    bool used = false;
};

} // namespace Engine::UI
