#pragma once
#include <functional>
#include <memory>

#include "minigames/appearance/AppearanceLineUpButton.h"
#include "platform/Math.h"

namespace Engine {
class GameObject;
}

namespace QOVA {

// One outfit of the line-up: a figure wearing it, its number and, after the choice, the verdict.
class RuinedClothesButton : public AppearanceLineUpButton {
public:
    struct Parts : LineUpParts {
        Engine::GameObject* shadow = nullptr;
    };
    std::function<void(std::shared_ptr<Model::Character>)> onButtonPressed;

    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }

    void Setup(std::shared_ptr<Model::Character> character, SceneCharacter* sceneCharacter, bool isCorrect, int index,
               const Model::CharacterAppearance* appearance);
    void ShowResult();
    void Clicked();

    // A wrong outfit fades into the background: 55 % of the way to black, alpha 55 % of the way to 1.
    static Platform::Color Darken(Platform::Color colour);

private:
    Parts _parts;
};

} // namespace QOVA
