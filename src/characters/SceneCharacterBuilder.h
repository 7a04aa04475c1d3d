#pragma once
#include <string>
#include <vector>

#include "characters/SceneCharacter.h"

namespace QOVA {

// A whole person for a screen: the content rig with its face controllers (shape sets from the
// catalogue, the game's expressions), clip player, turning, idling and the scene character.
class SceneCharacterBuilder {
public:
    static SceneCharacter* Create(Engine::Transform* parent = nullptr, const std::string& name = "Character",
                                  SceneCharacter::CharacterType type = SceneCharacter::CharacterType::Regular);
    // The game's clips, "characters/clips.json", read once.
    static const std::vector<Engine::AnimationClipPtr>& GameClips();
    // Reads the clips again on next use (tests and tools); characters built before keep theirs.
    static void Forget();
};

} // namespace QOVA
