/*
 * Makes one random character at a time and pairs it with the next entry of a shuffled list of
 * expressions or clips. OnLoaded shuffles and asks for the first character;
 * RandomStereotypeClicked fills the creation parameters, replaces _character and ends in
 * ShowCharacter. A gender fixed through FixedGenderClicked is read at the next request, so the
 * character already shown keeps its own.
 */
#include "tools/content/CharacterShowcaseScene.h"

#include "core/toolbox/ArrayToolbox.h"
#include "core/toolbox/RandomToolbox.h"
#include "model/characters/generation/CharacterCreationParameters.h"
#include "model/characters/generation/CharacterCreator.h"
#include "model/state/GameState.h"
#include "platform/Log.h"

namespace QOVA::Tools {

CharacterShowcaseScene::CharacterShowcaseScene(bool playAnimations, float animationPosYOffset)
    : _playAnimations(playAnimations), _animationPosYOffset(animationPosYOffset) {}

std::string CharacterShowcaseScene::GenderImage(Model::Gender gender) {
    switch (gender) {
    case Model::Gender::Male: return "IC_Gender_M";
    case Model::Gender::Female: return "IC_Gender_F";
    default: return "IC_Gender_N";
    }
}

void CharacterShowcaseScene::OnLoaded() {
    Platform::Log::Message("Scene LOADED - Showcase");
    VXToolbox::ArrayToolbox::Shuffle(_expressions, true);
    if (_playAnimations) {
        _characterPosY += _animationPosYOffset;
        VXToolbox::ArrayToolbox::Shuffle(_animations, true);
    }
    RandomStereotypeClicked(Model::Stereotype::Edgy);
}

void CharacterShowcaseScene::RandomStereotypeClicked(Model::Stereotype stereotype) {
    using VXToolbox::RandomToolbox;
    _selectedStereotype = static_cast<int>(stereotype);
    // The character's ID comes from the current game state, so one must exist before the next
    // line.
    if (!Model::GameState::Current()) Model::GameState::Set(std::make_shared<Model::GameState>());
    _character = Model::Character::Create(Model::GameState::Current()->GenerateID());
    Model::CharacterCreationParameters parameters;
    parameters.stereotype = stereotype;
    if (_currentGender) {
        parameters.gender = *_currentGender;
        if (parameters.gender == Model::Gender::NonBinary) parameters.nonBinaryType = Model::NonBinaryType::Unisex;
    } else if (RandomToolbox::Range(0, 5, true) != 0) {
        parameters.gender = RandomToolbox::RandomBool(true) ? Model::Gender::Male : Model::Gender::Female;
    } else {
        parameters.gender = Model::Gender::NonBinary;
        parameters.nonBinaryType = Model::NonBinaryType::Unisex;
    }
    // The attraction is drawn for the gender, so the gender must be settled first.
    parameters.attractedTo = Model::CharacterCreator::GetRandomAttractionForGender(parameters.gender, false);
    parameters.occupationAffluence = 3;
    Model::CharacterCreator::SetupSpecificCharacter(*_character, parameters, false);
    ShowCharacter();
}

void CharacterShowcaseScene::ShowCharacter() {
    auto& list = _playAnimations ? _animations : _expressions;
    if (list.empty()) return;
    _currentAct = list[static_cast<std::size_t>(_expressionIndex)];
    ++_expressionIndex;
    // Each entry is used once per round: with six expressions the sixth call uses index 5, then
    // reshuffles and restarts at 0. The last entry of one round may therefore come first in the
    // next.
    if (_expressionIndex >= static_cast<int>(list.size())) {
        VXToolbox::ArrayToolbox::Shuffle(list, true);
        _expressionIndex = 0;
    }
}

void CharacterShowcaseScene::FixedGenderClicked(Model::Gender gender) {
    // Choosing the gender that is already fixed releases it, and the next character's gender is
    // random again.
    if (_currentGender && *_currentGender == gender) _currentGender.reset();
    else _currentGender = gender;
}

} // namespace QOVA::Tools
