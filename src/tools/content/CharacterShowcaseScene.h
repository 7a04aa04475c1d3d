#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/characters/Character.h"

namespace QOVA::Tools {

// One random character at a time for a chosen stereotype, optionally of a fixed gender, each new
// one given the next facial expression (or clip) of a shuffled list.
class CharacterShowcaseScene {
public:
    explicit CharacterShowcaseScene(bool playAnimations = false, float animationPosYOffset = 0.5f);

    // Shuffles the lists and makes the first (Edgy) character.
    void OnLoaded();
    void RandomStereotypeClicked(Model::Stereotype stereotype);
    void FixedGenderClicked(Model::Gender gender);

    const std::shared_ptr<Model::Character>& CurrentCharacter() const { return _character; }
    const std::optional<Model::Gender>& FixedGender() const { return _currentGender; }
    // The expression or clip the character on screen was given.
    const std::string& CurrentAct() const { return _currentAct; }
    const std::vector<std::string>& Expressions() const { return _expressions; }
    const std::vector<std::string>& Animations() const { return _animations; }
    int ExpressionIndex() const { return _expressionIndex; }
    bool PlaysAnimations() const { return _playAnimations; }
    // How far the character stands raised.
    float CharacterPosY() const { return _characterPosY; }
    // Which stereotype and gender button shows the selected style.
    int SelectedStereotypeButton() const { return _selectedStereotype; }
    int SelectedGenderButton() const { return _currentGender ? static_cast<int>(*_currentGender) : -1; }
    // "IC_Gender_M", "IC_Gender_F" or "IC_Gender_N".
    static std::string GenderImage(Model::Gender gender);

private:
    void ShowCharacter();

    bool _playAnimations;
    float _animationPosYOffset;
    float _characterPosY = 0;
    std::shared_ptr<Model::Character> _character;
    std::optional<Model::Gender> _currentGender;
    std::vector<std::string> _expressions{"content player", "disbelief player", "happy player",
                                          "ecstatic player", "raging player",   "surprised player"};
    std::vector<std::string> _animations{"characterAnim_happyPlayer01",   "characterAnim_happyPlayer02",
                                         "characterAnim_awkward_player",  "characterAnim_poked01",
                                         "characterAnim_shocked01_player", "characterAnim_kissing",
                                         "characterAnim_selected",        "characterAnim_thinking",
                                         "characterAnim_worried_player",  "characterAnim_wink"};
    int _expressionIndex = 0;
    int _selectedStereotype = -1;
    std::string _currentAct;
};

} // namespace QOVA::Tools
