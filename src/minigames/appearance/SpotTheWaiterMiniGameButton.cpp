#include "minigames/appearance/SpotTheWaiterMiniGameButton.h"

#include "characters/SceneCharacter.h"
#include "characters/UICharacter.h"
#include "core/toolbox/RandomToolbox.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "minigames/appearance/SpotTheWaiterMiniGame.h"
#include "model/characters/Character.h"
#include "ui/UIButton.h"
#include "ui/UIButtonStateController.h"
#include "ui/UIImage.h"

namespace QOVA {

void SpotTheWaiterMiniGameButton::Setup(std::shared_ptr<Model::Character> character, SceneCharacter* sceneCharacter) {
    _character = std::move(character);
    if (_parts.uiCharacter && sceneCharacter) _parts.uiCharacter->Setup(sceneCharacter->GetCharacterCustomizer());
    if (_parts.nameLabel) _parts.nameLabel->SetText(_character ? _character->FirstName() : std::string());
    if (_parts.button)
        if (auto* controller = _parts.button->ButtonStateController(); controller && _parts.regularStyle)
            controller->ChangeStyle(_parts.regularStyle);
    if (_parts.resultImage) _parts.resultImage->GetGameObject()->SetActive(false);
    if (_parts.uiCharacter) {
        // A cosmetic draw: heights are not part of a replay.
        float y = VXToolbox::RandomToolbox::Range(_parts.characterYPositionRange.x, _parts.characterYPositionRange.y);
        Engine::Transform& figure = _parts.uiCharacter->GetTransform();
        figure.SetLocalPosition({0, y, 0});
    }
}

void SpotTheWaiterMiniGameButton::Clicked() {
    if (auto* game = GetComponentInParent<SpotTheWaiterMiniGame>()) game->CharacterChosen(_character);
}

void SpotTheWaiterMiniGameButton::ShowVerdict(const UIButtonStyle& style, const char* sprite) {
    if (_parts.button)
        if (auto* controller = _parts.button->ButtonStateController()) {
            if (style) controller->ChangeStyle(style);
            controller->ForceInputStateChange(UIButtonInputState::None);
        }
    if (_parts.resultImage) {
        _parts.resultImage->GetGameObject()->SetActive(true);
        _parts.resultImage->ChangeSprite(sprite);
    }
}

void SpotTheWaiterMiniGameButton::SetAsCorrect() { ShowVerdict(_parts.correctStyle, "IC_Accept"); }

void SpotTheWaiterMiniGameButton::SetAsIncorrect() { ShowVerdict(_parts.incorrectStyle, "IC_Cancel"); }

} // namespace QOVA
