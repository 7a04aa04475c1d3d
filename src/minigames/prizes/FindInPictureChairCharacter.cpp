/*
 * Seats a character on its place in the picture by making it a child of the chair and applying the
 * chair's stored position and scale; null is ignored.
 */
#include "minigames/prizes/FindInPictureChairCharacter.h"

#include "characters/UICharacter.h"
#include "engine/GameObject.h"

namespace QOVA {

void FindInPictureChairCharacter::AssignCharacter(UICharacter* character) {
    if (!character) return;
    Engine::Transform& transform = character->GetGameObject()->GetTransform();
    // The parent comes first, because the position and scale below are relative to it.
    transform.SetParent(&GetGameObject()->GetTransform(), false);
    transform.SetLocalPosition({_characterPosition.x, _characterPosition.y, 0});
    transform.SetLocalScale({_characterScale.x, _characterScale.y, 1});
}

} // namespace QOVA
