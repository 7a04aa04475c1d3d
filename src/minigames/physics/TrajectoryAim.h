/*
 * Declares a colour gradient and the component that draws a predicted flight with it. The owner
 * fills in the public fields and the SetInitial values before start-up, then calls UpdateAim
 * whenever the shot changes. After start-up, changes go through the setters, whose events also
 * drive the component's own updates. The public fields raise no event and are read when next
 * needed.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "platform/Math.h"

namespace Engine {
class GameObject;
class Rigidbody2D;
class SpriteRenderer;
class Transform;
} // namespace Engine

namespace QOVA {

// Colour keys and alpha keys over 0..1, blended linearly between keys.
struct ColorGradient2 {
    struct ColorKey {
        Platform::Color color;
        float time = 0;
        bool operator==(const ColorKey&) const = default;
    };
    struct AlphaKey {
        float alpha = 1;
        float time = 0;
        bool operator==(const AlphaKey&) const = default;
    };
    // Opaque white throughout. Both keys are alike, so IsSingleColor is true for the default.
    std::vector<ColorKey> colorKeys{{Platform::Color::White(), 0}, {Platform::Color::White(), 1}};
    std::vector<AlphaKey> alphaKeys{{1, 0}, {1, 1}};

    Platform::Color Evaluate(float time) const;
    bool IsSingleColor() const;
    // Compares the keys one by one in order, which lets SetGradient ignore an equal gradient.
    bool operator==(const ColorGradient2&) const = default;
};

// Draws the predicted flight of a body as a row of dots, ending the row where the path would
// first meet another body.
class TrajectoryAim : public Engine::Component {
public:
    using Vector2 = Platform::Vector2;

    // The two raw pointers are good only while gameObject still gives an object, so test that
    // first. spriteRenderer is null for a dot without a sprite.
    struct Dot {
        Engine::ObjectRef<Engine::GameObject> gameObject;
        Engine::Transform* transform = nullptr;
        Engine::SpriteRenderer* spriteRenderer = nullptr;
    };

    Engine::Event<> OnShow;
    Engine::Event<> OnHide;
    Engine::Event<std::int32_t> OnDotsChange;
    // Carries the old count first, then the new one.
    Engine::Event<std::int32_t, std::int32_t> OnDotsVisibleChange;
    Engine::Event<Engine::GameObject*> OnProjectileChange;
    Engine::Event<bool> OnCollisionsChange;
    Engine::Event<float> OnDotSizeChange;
    Engine::Event<const ColorGradient2&> OnGradientChange;

    bool straightLineMode = false;
    Engine::ObjectRef<Engine::GameObject> dotsParent;
    Engine::ObjectRef<Engine::GameObject> collisionIndicator;
    // Diameter of the circle swept along the path; half of it is the cast radius.
    float projectileScale = 1;
    // 1 takes the first hit as it is. Each step up to 5 adds one halving pass and another cast.
    std::int32_t collisionAccuracy = 1;
    // All bits set, so each layer is checked until a body's own mask replaces this.
    int layerMask = ~0;
    bool autoUpdateLayerMask = true;
    float rbGravityScale = 1;

    // Scene content before the component starts.
    void SetInitialDots(std::int32_t dots) { _dots = dots; }
    // Start-up switches this off again if there is no collisionIndicator, so assign that first.
    void SetInitialCollisions(bool check) { _checkForCollisions = check; }
    void SetInitialGradient(const ColorGradient2& gradient) { _gradient = gradient; }
    void SetInitialDotSize(float size) { _dotSize = size; }

    void Show();
    void Hide();
    void UpdateAim(Vector2 shotVelocity, Vector2 bodyPosition);
    void UpdateTint(Platform::Color colour);
    void ShowAllDots() { ShowDotsUpTo(_dots); }
    void ShowDotsUpTo(std::int32_t n);
    void HideDotsBeyond(std::int32_t n);
    void ShowCollisionIndicator();
    void HideCollisionIndicator();

    std::int32_t Dots() const { return _dots; }
    void SetDots(std::int32_t dots);
    std::int32_t DotsVisible() const { return _dotsVisible; }
    void SetDotsVisible(std::int32_t visible);
    Engine::GameObject* GetProjectile() const { return _projectile.Get(); }
    void SetProjectile(Engine::GameObject* body);
    bool Collisions() const { return _checkForCollisions; }
    void SetCollisions(bool check);
    float DotSize() const { return _dotSize; }
    void SetDotSize(float size);
    const ColorGradient2& Gradient() const { return _gradient; }
    void SetGradient(const ColorGradient2& gradient);
    float DotSpread() const { return _dotSpread; }
    void SetDotSpread(float spread);

    const std::vector<Dot>& DotList() const { return _dotList; }
    // Where dot k (1-based) stands: after DotSpread x k physics steps of the given shot.
    Vector2 PredictedPoint(Vector2 shotVelocity, Vector2 bodyPosition, float k) const;

    // A still copy beside this arc: the same dots where they stand now, tied to no body.
    TrajectoryAim* MakeCopy() const;
    // Runs the start-up now when the component has not started yet.
    void EnsureStarted();

protected:
    // Does nothing if Show, UpdateAim or SetProjectile has already run the start-up.
    void Start() override { EnsureStarted(); }

private:
    void TakeUpProjectile();
    void BuildDotList();
    void AdjustDotAmount();
    void ApplyGradient();
    void SubscribeOwnEvents();
    void OnDotsVisibleChanged(std::int32_t oldCount, std::int32_t newCount);
    bool HitTest(Vector2 a, Vector2 b, std::int32_t k, Vector2 shotVelocity, Vector2 bodyPosition);
    bool Sweep(Vector2 from, Vector2 to, Vector2& centre) const;
    Engine::GameObject* MakeDotCopy(const Dot& first);

    Engine::ObjectRef<Engine::GameObject> _projectile;
    // The wanted length of the row. The objects in _dotList can be more or fewer.
    std::int32_t _dots = 8;
    std::int32_t _lastDots = 8;
    float _dotSpread = 1;
    ColorGradient2 _gradient;
    bool _singleColorGradient = false;
    bool _checkForCollisions = false;
    // How many dots the row shows now: _dots for a clear path, fewer after a hit.
    std::int32_t _dotsVisible = 0;
    float _dotSize = 0.5f;
    std::vector<Dot> _dotList;
    Engine::ObjectRef<Engine::Rigidbody2D> _projectileRB;
    bool _started = false;
    // Keeps the component's subscriptions to its own events; their handlers capture this.
    std::vector<Engine::Subscription> _ownHandlers;
};

} // namespace QOVA
