/*
 * Adapts the shared face shape controller to eyebrows by forwarding to ChangeShape and supplying
 * the part's label.
 */
#pragma once
#include "characters/FaceShapeController.h"

namespace QOVA {

class EyebrowsController : public FaceShapeController<EyebrowsShape> {
public:
    void ChangeEyebrows(EyebrowsShape shape) { ChangeShape(shape); }
    EyebrowsShape CurrentEyebrowsShape() const { return _currentShape; }

protected:
    std::string PartLabel() const override { return "eyebrows"; }
};

} // namespace QOVA
