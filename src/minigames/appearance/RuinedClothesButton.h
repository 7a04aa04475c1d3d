#pragma once
#include <functional>
#include <memory>

#include "engine/Component.h"
#include "model/characters/CharacterAppearance.h"
#include "ui/UIButtonStateStyleData.h"

namespace Engine {
class GameObject;
namespace UI {
class Label;
}
} // namespace Engine

namespace QOVA {

namespace Model {
class Character;
}
class SceneCharacter;
class UIButton;
class UICharacter;
class UIImage;

// One outfit of the line-up: a figure wearing it, its number and, after the choice, the verdict.
class RuinedClothesButton : public Engine::Component {
public:
    struct Parts {
        UICharacter* uiCharacter = nullptr;
        Engine::UI::Label* resultLabel = nullptr;
        UIImage* resultImage = nullptr;
        UIButton* button = nullptr;
        Engine::GameObject* shadow = nullptr;
        UIButtonStyle defaultButtonStyle, correctButtonStyle, incorrectButtonStyle;
    };
    std::function<void(std::shared_ptr<Model::Character>)> onButtonPressed;

    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }

    void Setup(std::shared_ptr<Model::Character> character, SceneCharacter* sceneCharacter, bool isCorrect, int index,
               const Model::CharacterAppearance* appearance);
    void ShowResult();
    void Clicked();

    const std::shared_ptr<Model::Character>& Character() const { return _character; }
    SceneCharacter* GetSceneCharacter() const { return _sceneCharacter; }
    bool IsCorrect() const { return _isCorrect; }
    // A wrong outfit fades into the background: 55 % of the way to black, alpha 55 % of the way to 1.
    static Platform::Color Darken(Platform::Color colour);

private:
    Parts _parts;
    std::shared_ptr<Model::Character> _character;
    SceneCharacter* _sceneCharacter = nullptr;
    bool _isCorrect = false;
};

} // namespace QOVA
