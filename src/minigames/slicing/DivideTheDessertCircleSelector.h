#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/EngineMath.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "engine/audio/SoundHandle.h"

namespace Engine {
class GameObject;
class LineRenderer;
class Transform;
} // namespace Engine

namespace QOVA {

class LineCutController;

// The gamepad's way to draw the cut: turn a marker round a circle over the dessert with the
// stick, press to fix the first end, turn the second marker (it starts opposite) and press again.
class DivideTheDessertCircleSelector : public Engine::Component {
public:
    static constexpr int SEGMENTS = 100;
    static constexpr const char* RotateLoopGroup = "divide_the_dessert_controllermode_rotating_cursor_loop";

    struct Parts {
        Engine::LineRenderer* circleRenderer = nullptr;
        Engine::LineRenderer* connectorLine = nullptr;
        Engine::Transform* triangleSelector = nullptr; // second point
        Engine::Transform* circleSelector = nullptr;   // first point
        Engine::Transform* circleArrowHolder = nullptr;
        Engine::Transform* triangleArrowHolder = nullptr;
        // Index 0 shrinks while turning counter-clockwise, 1 while turning clockwise.
        std::vector<Engine::GameObject*> triangleSelectorArrows;
        std::vector<Engine::GameObject*> circleSelectorArrows;
    };
    void SetParts(const Parts& parts);

    // How far from the centre the arrows ride, and how fast they go round at full deflection
    // (degrees per second).
    void SetReach(float radius, float selectorMoveSpeed) {
        _radius = radius;
        _selectorMoveSpeed = selectorMoveSpeed;
    }
    float Radius() const { return _radius; }
    float _arrowSmoothSpeed = 15;
    float _pulseTime = 0.6f;
    float _idlePulseAmount = 0.1f;
    float _arrowShrinkFactor = 0.8f;
    float _idleDelay = 1;

    Engine::Event<Engine::Vector2, Engine::Vector2> onSelectionComplete;
    Engine::Event<> onFirstPointSelected;
    Engine::Event<> onSelectionCleared;

    void Setup(LineCutController* controller);
    void ClearSelection();
    void CancelFirstPointSelection();
    void HandlePrimaryTap(Engine::Vector2 position);
    void HandlePointerPosition(Engine::Vector2 position, Engine::Vector2 delta, bool isDragging);

    bool FirstPointSelected() const { return _firstPointSelected; }
    bool SecondPointSelected() const { return _secondPointSelected; }
    float Angle() const { return _angle; }
    void SetAngle(float degrees) { _angle = degrees; }
    float FixedAngle() const { return _fixedAngle; }
    bool IsPulsing() const { return _isPulsing; }
    bool IsTurningSoundPlaying() const { return _inputLoopSFX.IsValid() && _inputLoopSFX.IsPlaying(); }
    Engine::Transform* CurrentActiveSelector() const;
    Engine::Vector3 CurrentInitialScale() const;
    const Parts& GetParts() const { return _parts; }

    Engine::Vector3 GetPositionFromAngle(float degrees) const;

protected:
    void Update() override;
    void OnDisable() override;

private:
    float _radius = 2;
    float _selectorMoveSpeed = 120; // degrees per second at full deflection
    bool IsActiveInScene() const;
    bool DrawingAllowed() const;
    void StartIdleAnimation();
    void StopIdleAnimation();
    void StopInputLoopSFX();
    void UpdateSelectorPosition();
    void DrawCircle();
    void NoteInteraction();
    static void SetObjectsActive(const std::vector<Engine::GameObject*>& list, bool active);

    Parts _parts;
    float _angle = 0;
    bool _firstPointSelected = false;
    bool _secondPointSelected = false;
    float _fixedAngle = 0;
    bool _isPulsing = false;
    double _lastInteractionTime = 0;
    Engine::Vector3 _initialCircleSelectorScale{1, 1, 1};
    Engine::Vector3 _initialTriangleSelectorScale{1, 1, 1};
    Engine::Vector3 _initialArrowsScale{1, 1, 1};
    LineCutController* _slicer = nullptr;
    Engine::SoundHandle _inputLoopSFX;
};

} // namespace QOVA
