/*
 * Gathers the controls of a character's face and turning behind one component that forwards each
 * call to the part responsible. SetParts comes first: until then every pointer is null and the
 * calls do nothing. Single shapes and the gaze go straight to the controllers, whereas a named
 * expression goes through the emote.
 */
#pragma once
#include <string>

#include "characters/CharacterDirectionController.h"
#include "characters/CharacterEmote.h"

namespace QOVA {

// The rig's pose in one place: face shapes, expressions, gaze and turning, and the neutral pose.
class CharacterAnimation : public Engine::Component {
public:
    // The three face controllers are read from the emote once, here, so call this again if the
    // emote is given others. A null emote clears them all and silences the face, while turning
    // still works through `direction`.
    void SetParts(CharacterEmote* emote, CharacterDirectionController* direction) {
        _characterEmote = emote;
        _characterDirectionController = direction;
        _mouthController = emote ? emote->GetMouthController() : nullptr;
        _eyesController = emote ? emote->GetEyesController() : nullptr;
        _eyebrowsController = emote ? emote->GetEyebrowsController() : nullptr;
    }

    void ResetToDefault(bool snap = false);
    // Leaves both the eye shape and the gaze as they are.
    void ResetToDefaultExceptEyes();
    void ChangeEyes(EyesShape shape) {
        if (_eyesController) _eyesController->ChangeEyes(shape);
    }
    void ChangeEyebrows(EyebrowsShape shape) {
        if (_eyebrowsController) _eyebrowsController->ChangeEyebrows(shape);
    }
    void ChangeMouth(MouthShape shape) {
        if (_mouthController) _mouthController->ChangeMouth(shape);
    }
    void ChangeExpression(const std::string& expressionName) {
        if (_characterEmote) _characterEmote->ChangeExpression(expressionName);
    }
    void LookInDirection(EyesDirection direction, bool snap = false) {
        if (_eyesController) _eyesController->LookInDirection(direction, snap, true);
    }
    void TurnBody(CharacterDirection direction) {
        if (_characterDirectionController) _characterDirectionController->ChangeBodyDirection(direction);
    }
    void TurnHead(CharacterDirection direction) {
        if (_characterDirectionController) _characterDirectionController->ChangeHeadDirection(direction);
    }
    // The body takes `direction`, while the head is set to Forwards whatever it held before.
    void TurnHeadAndBody(CharacterDirection direction) {
        TurnBody(direction);
        TurnHead(CharacterDirection::Forwards);
    }

private:
    // Borrowed pointers: nothing here deletes them, and each is checked for null before use.
    CharacterEmote* _characterEmote = nullptr;
    CharacterDirectionController* _characterDirectionController = nullptr;
    MouthController* _mouthController = nullptr;
    EyesController* _eyesController = nullptr;
    EyebrowsController* _eyebrowsController = nullptr;
};

} // namespace QOVA
