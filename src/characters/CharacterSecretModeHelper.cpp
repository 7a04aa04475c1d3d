/*
 * Switches the active scene characters to one shared look. SetSecretMode stores the mode, unlocks
 * the achievement that AchievementKey gives for it, sets the characters up again, then calls the
 * function held by VoiceRouter, if one is set.
 */
#include "characters/CharacterSecretModeHelper.h"

#include "characters/SceneCharacter.h"
#include "model/state/GameState.h"
#include "platform/Log.h"

namespace QOVA {

CharacterSecretMode CharacterSecretModeHelper::SecretMode = CharacterSecretMode::None;

std::function<void(CharacterSecretMode)>& CharacterSecretModeHelper::VoiceRouter() {
    static std::function<void(CharacterSecretMode)> router;
    return router;
}

const char* CharacterSecretModeHelper::AchievementKey(CharacterSecretMode mode) {
    switch (mode) {
    case CharacterSecretMode::BigHead:
        return "#achievement32";
    case CharacterSecretMode::Alien:
        return "#achievement33";
    case CharacterSecretMode::Elf:
        return "#achievement34";
    default:
        return "";
    }
}

void CharacterSecretModeHelper::SetSecretMode(CharacterSecretMode secretMode) {
    // Stored first, so whatever reads SecretMode during the setups or the routing sees the new
    // mode.
    SecretMode = secretMode;
    std::string key = AchievementKey(secretMode);
    // None has an empty key and unlocks nothing.
    if (!key.empty()) {
        if (auto& state = Model::GameState::Current())
            state->Player.Achievements.UnlockAchievement(key);
        else
            Platform::Log::Warning("[SecretMode] No game state to record " + key + " in.");
    }
    // Copied: a setup may create or destroy characters.
    auto characters = SceneCharacter::All();
    for (auto* character : characters) {
        if (!character->GetGameObject() || !character->GetGameObject()->ActiveInHierarchy()) continue;
        // Setup gets a pointer to this copy, so a change to the character's own appearance during
        // the call leaves the argument intact.
        std::optional<Model::CharacterAppearance> appearance;
        if (character->Appearance()) appearance = *character->Appearance();
        character->Setup(character->Character(), appearance ? &*appearance : nullptr);
    }
    if (auto& router = VoiceRouter()) router(secretMode);
}

} // namespace QOVA
