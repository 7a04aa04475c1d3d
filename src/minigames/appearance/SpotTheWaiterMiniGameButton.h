#pragma once
#include <memory>

#include "minigames/appearance/AppearanceLineUpButton.h"
#include "platform/Math.h"

namespace QOVA {

// One waiter of the line-up: the figure, the first name and, after the answer, a tick or a cross.
class SpotTheWaiterMiniGameButton : public AppearanceLineUpButton {
public:
    struct Parts : LineUpParts {
        // Vertical offsets of the figure, so that the three seem to differ in height.
        Platform::Vector2 characterYPositionRange{-20, 20};
    };

    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }

    void Setup(std::shared_ptr<Model::Character> character, SceneCharacter* sceneCharacter, bool isCorrect);
    void Clicked();
    void ShowResult();

private:
    Parts _parts;
};

} // namespace QOVA
