#pragma once
#include <memory>

#include "engine/Component.h"
#include "model/characters/CharacterAppearance.h"
#include "ui/UIButtonStateStyleData.h"

namespace Engine::UI {
class Label;
}

namespace QOVA {

namespace Model {
class Character;
}
class SceneCharacter;
class UIButton;
class UICharacter;
class UIImage;

// One person of a look game's line-up: a figure mirroring its rig, a caption and, after the pick, a
// tick or a cross with the button in the verdict's colour.
class AppearanceLineUpButton : public Engine::Component {
public:
    struct LineUpParts {
        UICharacter* uiCharacter = nullptr;
        // Under the figure: a number, a name or the verdict, as the game has it.
        Engine::UI::Label* captionLabel = nullptr;
        UIImage* resultImage = nullptr;
        UIButton* button = nullptr;
        UIButtonStyle defaultButtonStyle, correctButtonStyle, incorrectButtonStyle;
    };

    const std::shared_ptr<Model::Character>& Character() const { return _character; }
    SceneCharacter* GetSceneCharacter() const { return _sceneCharacter; }
    bool IsCorrect() const { return _isCorrect; }

protected:
    // Dresses the rig (and so its mirror), hides the verdict and frees the button in its default look.
    void Dress(const LineUpParts& parts, std::shared_ptr<Model::Character> character, SceneCharacter* sceneCharacter,
               bool isCorrect, const Model::CharacterAppearance* appearance);
    // The tick or the cross, and the button in the verdict's colour. Locked, it takes no more clicks; else
    // only its hover look is cleared (the game's input switch keeps the clicks out).
    void ShowVerdict(const LineUpParts& parts, bool lock = true);

    std::shared_ptr<Model::Character> _character;
    SceneCharacter* _sceneCharacter = nullptr;
    bool _isCorrect = false;
};

} // namespace QOVA
