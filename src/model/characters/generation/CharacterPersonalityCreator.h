#pragma once
#include <cstdint>
#include <memory>

#include "model/characters/Character.h"
#include "model/characters/CharacterPersonality.h"
#include "model/characters/generation/CharacterCreationParameters.h"

namespace QOVA::Model {

// Fills a personality from the design tables by the character's stereotype and gender:
// colour preferences, traits, hobbies, an occupation, juicy secrets and three habits.
// Every draw is deterministic.
class CharacterPersonalityCreator {
public:
    // Into the given personality, or a new one when none is given; returns it.
    static std::shared_ptr<CharacterPersonality> GeneratePersonality(const Character& character,
                                                                     std::shared_ptr<CharacterPersonality> personality,
                                                                     const CharacterCreationParameters& parameters);

    static void SetupEyeColourPreference(CharacterPersonality& personality);
    static void SetupHairColourPreference(const Character& character, CharacterPersonality& personality);
    static void SetupPersonalityTraits(const Character& character, CharacterPersonality& personality);
    static void SetupInterests(const Character& character, CharacterPersonality& personality);
    // affluence 1..4 (clamped), or -1 for any.
    static void SetupOccupation(const Character& character, CharacterPersonality& personality, std::int32_t affluence);
    // Three new secrets, replacing any old ones.
    static void SetupJuicySecrets(CharacterPersonality& personality);
    static void SetupOtherPreferences(const Character& character, CharacterPersonality& personality);

    // The root topics are read once and kept; this forgets them (a new table database).
    static void ClearCachedTopics();
};

} // namespace QOVA::Model
