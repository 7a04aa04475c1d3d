#pragma once
#include <memory>
#include <string>
#include <vector>

#include "characters/FaceShapes.h"

namespace QOVA {

// A named face: mouth, eyebrows and eyes shapes and where the eyes look.
class ExpressionData {
public:
    void Initialize(std::string expressionName, MouthShape mouthShape, EyebrowsShape eyebrowsesShape,
                    EyesShape eyesShape, EyesDirection eyesDirection) {
        _expressionName = std::move(expressionName);
        _mouthShape = mouthShape;
        _eyebrowsesShape = eyebrowsesShape;
        _eyesShape = eyesShape;
        _eyesDirection = eyesDirection;
    }

    const std::string& ExpressionName() const { return _expressionName; }
    MouthShape GetMouthShape() const { return _mouthShape; }
    EyebrowsShape EyebrowsesShape() const { return _eyebrowsesShape; }
    EyesShape GetEyesShape() const { return _eyesShape; }
    EyesDirection GetEyesDirection() const { return _eyesDirection; }

    // The records of a content file {"expressions": [{"name", "mouth", "eyebrows", "eyes", "direction"}]};
    // an unknown shape name is logged and keeps its default.
    static std::vector<std::shared_ptr<const ExpressionData>> FromJson(const std::string& json,
                                                                       const std::string& source);
    // The game's records, "characters/expressions.json", read once.
    static const std::vector<std::shared_ptr<const ExpressionData>>& GameExpressions();
    // Reads the game's records again on next use (tests and tools).
    static void Forget();

private:
    std::string _expressionName;
    MouthShape _mouthShape = MouthShape::Neutral;
    EyebrowsShape _eyebrowsesShape = EyebrowsShape::Neutral;
    EyesShape _eyesShape = EyesShape::Neutral;
    EyesDirection _eyesDirection = EyesDirection::Default;
};

using ExpressionDataPtr = std::shared_ptr<const ExpressionData>;

} // namespace QOVA
