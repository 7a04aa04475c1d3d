#pragma once
#include "characters/FaceShapeController.h"
#include "engine/Transform.h"
#include "platform/Math.h"

namespace QOVA {

// Tuning of the pupils and the blink (x is the minimum, y the maximum of each range).
struct EyesTuning {
    float eyeMoveSpeed = 8;
    Platform::Vector2 frontEyeHorizontalMinMax{-0.05f, 0.05f};
    Platform::Vector2 backEyeHorizontalMinMax{-0.05f, 0.05f};
    Platform::Vector2 frontEyeVerticalMinMax{-0.04f, 0.04f};
    Platform::Vector2 backEyeVerticalMinMax{-0.04f, 0.04f};
    float frontEyeLookAtPlayerHorizontal = -0.02f;
    bool startBlinking = true;
    Platform::Vector2 minMaxBetweenBlinks{2.0f, 5.0f};
    Platform::Vector2 minMaxBlinkDuration{0.08f, 0.16f};
};

// The eyes: shapes of the current design's set, random blinks and the pupils' gaze.
class EyesController : public FaceShapeController<EyesShape> {
public:
    void SetTuning(const EyesTuning& tuning) { _tuning = tuning; }
    const EyesTuning& Tuning() const { return _tuning; }
    void SetPupils(Engine::Transform* frontEye, Engine::Transform* backEye) {
        _frontEye = frontEye;
        _backEye = backEye;
    }

    void ChangeEyes(EyesShape shape) { ChangeShape(shape); }
    // Fails (logged, nothing changes) for a direction outside the enumeration.
    void LookInDirection(EyesDirection direction, bool snapToPosition, bool openEyes);
    void OpenEyes() { ChangeEyes(_lastOpenEyesShape); }
    void StartBlinking();
    void StopBlinking() { _canBlink = false; }
    void ResetBlinking() {
        _blinkTimer = 0;
        _areEyesClosedFromBlinking = false;
    }

    bool AreEyesClosedFromBlinking() const { return _areEyesClosedFromBlinking; }
    bool CanBlink() const { return _canBlink; }
    EyesShape CurrentEyesShape() const { return _currentShape; }
    EyesShape LastOpenEyesShape() const { return _lastOpenEyesShape; }
    Platform::Vector2 FrontEyeTargetPosition() const { return _frontEyeTargetPosition; }
    Platform::Vector2 BackEyeTargetPosition() const { return _backEyeTargetPosition; }
    float TimeBetweenBlinks() const { return _timeBetweenBlinks; }
    float BlinkDuration() const { return _blinkDuration; }

    // One frame of blinking and pupil easing (LateUpdate runs it with the scaled step).
    void Tick(float deltaTime);

protected:
    std::string PartLabel() const override { return "eyes"; }
    void BeforeShapeStored(EyesShape shape) override {
        if (shape != EyesShape::Closed) _lastOpenEyesShape = shape;
    }
    void AfterShapeChanged() override { ResetBlinking(); }
    void Start() override;
    void LateUpdate() override;

private:
    void SetupBlinkRandomization();
    void BlinkClose();
    void UpdateEyesPosition(float deltaTime);

    EyesTuning _tuning;
    Engine::Transform* _frontEye = nullptr;
    Engine::Transform* _backEye = nullptr;
    Platform::Vector2 _frontEyeTargetPosition{0, 0};
    Platform::Vector2 _backEyeTargetPosition{0, 0};
    float _timeBetweenBlinks = 0;
    float _blinkDuration = 0;
    float _blinkTimer = 0;
    bool _canBlink = false;
    bool _areEyesClosedFromBlinking = false;
    EyesShape _lastOpenEyesShape = EyesShape::Neutral;
};

} // namespace QOVA
