/*
 * Builds the neutral pose out of the class's own single-part calls, so parts that are missing are
 * simply passed over.
 */
#include "characters/CharacterAnimation.h"

namespace QOVA {

void CharacterAnimation::ResetToDefault(bool snap) {
    ChangeEyes(EyesShape::Neutral);
    ResetToDefaultExceptEyes();
    // `snap` reaches the gaze alone; the shapes and turns take no such option.
    LookInDirection(EyesDirection::Forwards, snap);
}

void CharacterAnimation::ResetToDefaultExceptEyes() {
    ChangeEyebrows(EyebrowsShape::Neutral);
    ChangeMouth(MouthShape::Neutral);
    TurnBody(CharacterDirection::Forwards);
    TurnHead(CharacterDirection::Forwards);
}

} // namespace QOVA
