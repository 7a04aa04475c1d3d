/*
 * Keeps a whole-number step beside each float scale of a character look and moves the two
 * together. Setup reads the look's scales into steps and refreshes the labels. A change then goes
 * through one shared method, which moves the step, writes the scale back, redraws that label and
 * plays a sound. The look is held by raw pointer and not copied, so it has to stay alive while the
 * editor can still change it.
 */
#include "player_creation/avatar_editor/PlayerCreationScreenCharacterProportionEditor.h"

#include <algorithm>
#include <cmath>

#include "model/characters/CharacterAppearance.h"
#include "model/text/GameText.h"
#include "shell/audio/OneShotAudio.h"

namespace QOVA {

int PlayerCreationScreenCharacterProportionEditor::StepOf(float scale) {
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    int step = static_cast<int>(std::nearbyint(scale * 5.0f));
    // Out-of-range scales end on the nearest limit: 0 gives step 0 and is raised to 1, while 1.4
    // gives 7 and is lowered to 5.
    return std::clamp(step, MIN_SCALE, MAX_SCALE);
}

void PlayerCreationScreenCharacterProportionEditor::Setup(Model::CharacterAppearance* appearance) {
    _workingAppearance = appearance;
    // Without a look the steps keep their earlier values, and later changes move only the steps
    // and labels.
    if (appearance) {
        // Reading does not write back: a scale of 0.5 shows as step 2 but stays 0.5 in the look
        // until that step is changed.
        _bodyScale = StepOf(appearance->BodyScale);
        _noseScale = StepOf(appearance->NoseScale);
        _eyesScale = StepOf(appearance->EyesScale);
        _earsScale = StepOf(appearance->EarsScale);
    }
    UpdateAllLabels();
}

void PlayerCreationScreenCharacterProportionEditor::Change(int& step, float Model::CharacterAppearance::*scale,
                                                           Engine::UI::Label* label, const std::string& key,
                                                           int direction) {
    // At a limit the step stays put, yet the write, the label and the sound below still happen.
    // The direction is added as given, so 2 would move two steps.
    step = std::clamp(step + direction, MIN_SCALE, MAX_SCALE);
    // This is the inverse of StepOf for whole steps: step 3 is stored as 0.6, which reads back as
    // 3.
    if (_workingAppearance) _workingAppearance->*scale = static_cast<float>(step) / 5.0f;
    UpdateLabel(label, key, step);
    PlayDirectionSFX(direction);
}

void PlayerCreationScreenCharacterProportionEditor::ChangeBodyScale(int direction) {
    Change(_bodyScale, &Model::CharacterAppearance::BodyScale, _bodyScaleLabel.Get(), bodyScaleKey, direction);
}
void PlayerCreationScreenCharacterProportionEditor::ChangeNoseScale(int direction) {
    Change(_noseScale, &Model::CharacterAppearance::NoseScale, _noseScaleLabel.Get(), noseScaleKey, direction);
}
void PlayerCreationScreenCharacterProportionEditor::ChangeEyesScale(int direction) {
    Change(_eyesScale, &Model::CharacterAppearance::EyesScale, _eyesScaleLabel.Get(), eyesScaleKey, direction);
}
void PlayerCreationScreenCharacterProportionEditor::ChangeEarsScale(int direction) {
    Change(_earsScale, &Model::CharacterAppearance::EarsScale, _earsScaleLabel.Get(), earsScaleKey, direction);
}

void PlayerCreationScreenCharacterProportionEditor::UpdateAllLabels() {
    UpdateLabel(_bodyScaleLabel.Get(), bodyScaleKey, _bodyScale);
    UpdateLabel(_noseScaleLabel.Get(), noseScaleKey, _noseScale);
    UpdateLabel(_eyesScaleLabel.Get(), eyesScaleKey, _eyesScale);
    UpdateLabel(_earsScaleLabel.Get(), earsScaleKey, _earsScale);
}

void PlayerCreationScreenCharacterProportionEditor::UpdateLabel(Engine::UI::Label* label, const std::string& caption,
                                                                int step) {
    if (!label) return;
    label->SetText(Model::GameText::GetString(caption) + " " + std::to_string(step));
}

void PlayerCreationScreenCharacterProportionEditor::PlayDirectionSFX(int direction) {
    // A direction of zero takes the upward sound.
    if (direction < 0)
        OneShotAudio::Event("ValueDownLeftSFX")();
    else
        OneShotAudio::Event("ValueUpRightSFX")();
}

} // namespace QOVA
