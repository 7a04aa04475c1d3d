#pragma once
#include <memory>

#include "minigames/frame/IMiniGameParams.h"

namespace QOVA {

namespace Model {
class Character;
}
class SceneCharacter;
class DialoguePlayer;

// The shared parameter records; games with more inputs have records of their own.
struct MiniGameParams : IMiniGameParams {};

struct CharacterMiniGameParams : IMiniGameParams {
    std::shared_ptr<Model::Character> Character;
};

struct SceneCharacterMiniGameParams : IMiniGameParams {
    QOVA::SceneCharacter* SceneCharacter = nullptr;
};

struct SceneCharactersMiniGameParams : IMiniGameParams {
    QOVA::SceneCharacter* SceneCharacter1 = nullptr;
    QOVA::SceneCharacter* SceneCharacter2 = nullptr;
};

// Shared by the caller and the game: the date fills 1 with the client and 2 with the candidate.
struct CharactersMiniGameParams : IMiniGameParams {
    std::shared_ptr<Model::Character> Character1;
    std::shared_ptr<Model::Character> Character2;
};

struct DialogueMiniGameParams : IMiniGameParams {
    QOVA::DialoguePlayer* DialoguePlayer = nullptr;
};

} // namespace QOVA
