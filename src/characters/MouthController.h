#pragma once
#include "characters/FaceShapeController.h"
#include "engine/Event.h"

namespace QOVA {

class MouthController : public FaceShapeController<MouthShape> {
public:
    void ChangeMouth(MouthShape shape) { ChangeShape(shape); }
    MouthShape CurrentMouthShape() const { return _currentShape; }

    // After every applied mouth change (the facial hair follows it).
    Engine::Event<> ChangedMouthShape;

protected:
    std::string PartLabel() const override { return "mouth"; }
    void AfterShapeChanged() override { ChangedMouthShape.Invoke(); }
};

} // namespace QOVA
