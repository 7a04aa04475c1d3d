#pragma once
#include <memory>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "platform/Math.h"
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

// One waiter of the line-up: the figure, the first name and, after the answer, a tick or a cross.
class SpotTheWaiterMiniGameButton : public Engine::Component {
public:
    struct Parts {
        UICharacter* uiCharacter = nullptr;
        Engine::UI::Label* nameLabel = nullptr;
        UIButton* button = nullptr;
        UIImage* resultImage = nullptr;
        UIButtonStyle regularStyle, correctStyle, incorrectStyle;
        // Vertical offsets of the figure, so that the three seem to differ in height.
        Platform::Vector2 characterYPositionRange{-20, 20};
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }

    void Setup(std::shared_ptr<Model::Character> character, SceneCharacter* sceneCharacter);
    void Clicked();
    void SetAsCorrect();
    void SetAsIncorrect();
    const std::shared_ptr<Model::Character>& Character() const { return _character; }

private:
    void ShowVerdict(const UIButtonStyle& style, const char* sprite);

    Parts _parts;
    std::shared_ptr<Model::Character> _character;
};

} // namespace QOVA
