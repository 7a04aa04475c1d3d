#pragma once
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/EngineMath.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "engine/slicing/SliceLineDrawer.h"

namespace Engine {
class GameObject;
class LineRenderer;
} // namespace Engine

namespace QOVA {

class DivideTheDessertMiniGame;

// A straight line in world units; both ends at the origin means no line.
struct LineSegment {
    Engine::Vector2 a, b;
    bool IsZero() const;
    bool HasLength() const;
};

// Lets the player draw one straight cut over the dessert (pointer drag, or two points from the
// gamepad's circle), checks that it crosses both the dessert and the fruit, previews the split
// and, once confirmed, cuts for real.
class LineCutController : public Engine::Component {
public:
    static constexpr const char* DessertTag = "DivideTheDessert/Dessert";
    static constexpr const char* FruitTag = "DivideTheDessert/Fruit";
    static constexpr float PushStrength = 200;

    Engine::SliceLineDrawer visuals;
    // Raised after the preview cut and after the real cut.
    Engine::Event<> onSlice;
    // The whole dessert and fruit in play; every preview replaces them with fresh copies.
    Engine::ObjectRef<Engine::GameObject> Dessert;
    Engine::ObjectRef<Engine::GameObject> Fruit;

    void SetMiniGame(DivideTheDessertMiniGame* game) { _miniGame = game; }
    void SetCutLineTemplate(Engine::LineRenderer* line);
    Engine::LineRenderer* CutLineTemplate() const;
    void SetEndpointVisuals(Engine::GameObject* start, Engine::GameObject* end);
    Engine::GameObject* StartSliceVisual() const { return _startSliceVisual.Get(); }
    Engine::GameObject* EndSliceVisual() const { return _endSliceVisual.Get(); }

    bool CanDraw() const { return _canDraw; }
    void SetCanDraw(bool value);
    bool IsInitialized() const { return _initialized; }

    // Input.
    void HandleTouchStart();
    void HandlePointerPosition(Engine::Vector2 screenPosition, Engine::Vector2 delta, bool isDragging);
    void HandleTouchEnd();
    void SetPairFromCircle(Engine::Vector2 a, Engine::Vector2 b);

    void CancelCurrentSlice();
    // The real cut along the finished line; ends in the game's result.
    void LinearSlice();

    const LineSegment& CurrentPair() const { return _currentPair; }
    const std::optional<LineSegment>& FinishedPair() const { return _currentPair2D; }

    // The client's share in whole percent of two areas (single precision, halves to even).
    static std::int32_t ClientPercentage(float clientArea, float candidateArea);
    // Whether a piece pushed this way falls to the client (left; the upper part of a level cut).
    static bool IsClientSide(Engine::Vector2 pushDirection);
    static float GetLeftmostX(Engine::GameObject* object);
    static float GetLeftmostX(const std::vector<Engine::Vector2>& polygon);
    static void AddShadowToSlice(Engine::GameObject* piece);

protected:
    void OnEnable() override;
    void Update() override;

private:
    bool TakesPointerInput() const;
    Engine::Vector2 WorldPoint(Engine::Vector2 screenPosition) const;
    Engine::Vector2 CurrentPointerWorldPoint() const;
    void FinishedLine(LineSegment segment);
    void UpdateVisuals();
    void UpdateEndpointVisuals();
    void ToggleEndpointVisuals(bool state);

    Engine::ObjectRef<Engine::LineRenderer> _cutLineTemplate;
    Engine::ObjectRef<Engine::GameObject> _startSliceVisual, _endSliceVisual;
    LineSegment _currentPair;
    std::optional<LineSegment> _currentPair2D;
    bool _canDraw = false;
    DivideTheDessertMiniGame* _miniGame = nullptr;
    bool _initialized = false;
};

} // namespace QOVA
