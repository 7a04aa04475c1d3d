#pragma once
#include <functional>
#include <vector>

#include "engine/tween/Tweens.h"
#include "platform/Math.h"

namespace Engine {

class Camera;
class GameObject;

// Tweens of scene objects. Each targets the object (kill-by-target and is-tweening match it)
// and ends quietly, without its completion, when the object is destroyed. Start values are
// read when the tween starts, after its delay.
class ObjectTweens {
public:
    static TweenPtr Move(GameObject* object, Platform::Vector3 to, float seconds);
    static TweenPtr MoveLocal(GameObject* object, Platform::Vector3 to, float seconds);
    static TweenPtr MoveLocalX(GameObject* object, float x, float seconds);
    static TweenPtr MoveLocalY(GameObject* object, float y, float seconds);
    // Along a curve through the points (the current position is not added).
    static TweenPtr MovePath(GameObject* object, std::vector<Platform::Vector3> points, float seconds,
                             bool local = true);
    static TweenPtr Scale(GameObject* object, Platform::Vector3 to, float seconds);
    // Local z rotation to an angle, or by an amount (a full turn is -360 or 360).
    static TweenPtr RotateZ(GameObject* object, float degrees, float seconds);
    static TweenPtr RotateZBy(GameObject* object, float degrees, float seconds);
    // The object's colour target (sprite renderer, image, label, canvas group: the first found).
    static TweenPtr Alpha(GameObject* object, float alpha, float seconds);
    static TweenPtr Color(GameObject* object, Platform::Color to, float seconds);
    // Interface rectangles (the object's anchored-position or size target).
    static TweenPtr AnchoredPosition(GameObject* object, Platform::Vector2 to, float seconds);
    static TweenPtr AnchoredX(GameObject* object, float x, float seconds);
    static TweenPtr AnchoredY(GameObject* object, float y, float seconds);
    static TweenPtr Size(GameObject* object, Platform::Vector2 to, float seconds);
    static TweenPtr OrthographicSize(Camera* camera, float size, float seconds);
    // Value tweens owned by an object: the step stops being called once it is gone.
    static TweenPtr Value(GameObject* owner, float from, float to, float seconds, Tweens::Step<float> step);
    static TweenPtr Value(GameObject* owner, Platform::Vector2 from, Platform::Vector2 to, float seconds,
                          Tweens::Step<Platform::Vector2> step);
    static TweenPtr Value(GameObject* owner, Platform::Vector3 from, Platform::Vector3 to, float seconds,
                          Tweens::Step<Platform::Vector3> step);
    static TweenPtr Value(GameObject* owner, Platform::Color from, Platform::Color to, float seconds,
                          Tweens::Step<Platform::Color> step);

    // Ties any tween to an object's life and makes the object its target.
    static TweenPtr Own(const TweenPtr& tween, GameObject* object);
};

} // namespace Engine
