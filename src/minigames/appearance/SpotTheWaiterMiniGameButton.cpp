#include "minigames/appearance/SpotTheWaiterMiniGameButton.h"

#include "characters/UICharacter.h"
#include "core/toolbox/RandomToolbox.h"
#include "engine/ui/Label.h"
#include "minigames/appearance/SpotTheWaiterMiniGame.h"
#include "model/characters/Character.h"

namespace QOVA {

void SpotTheWaiterMiniGameButton::Setup(std::shared_ptr<Model::Character> character, SceneCharacter* sceneCharacter,
                                        bool isCorrect) {
    Dress(_parts, std::move(character), sceneCharacter, isCorrect, nullptr);
    if (_parts.captionLabel) _parts.captionLabel->SetText(_character ? _character->FirstName() : std::string());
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

// The game's input switch already holds the clicks; the button stays live for the next round.
void SpotTheWaiterMiniGameButton::ShowResult() { ShowVerdict(_parts, false); }

} // namespace QOVA
