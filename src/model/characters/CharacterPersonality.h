#pragma once
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "model/characters/JuicySecret.h"

namespace Platform {
template <typename T>
class DataTreeSchema;
}

namespace QOVA::Model {

// Traits, hobbies, occupation, colour preferences, juicy secrets and habits. Refers to the
// design tables by row key and never copies them.
class CharacterPersonality {
public:
    static constexpr std::int32_t MIN_AFFLUENCE = 1;
    static constexpr std::int32_t MAX_AFFLUENCE = 4;
    static constexpr int NUMBER_OF_TRAITS = 5;
    static constexpr int NUMBER_OF_HOBBIES = 3;
    static constexpr int NUMBER_OF_JUICY_SECRETS = 3;

    // Trait indices into Traits and TraitsRevealed.
    static constexpr int ACTIVE_TRAIT = 0;
    static constexpr int CONTROLLING_TRAIT = 1;
    static constexpr int INTROVERT_TRAIT = 2;
    static constexpr int OLD_TRAIT = 3;
    static constexpr int ROMANTIC_TRAIT = 4;

    CharacterPersonality() = default;

    // Row keys of "eye_colour" and "hair_colour" that the character likes.
    std::string EyeColourPreference;
    std::string HairColourPreference;
    // Row keys of "interests"; an empty entry is not filled yet.
    std::array<std::string, NUMBER_OF_HOBBIES> Hobbies;
    // Entries are null until given.
    std::array<std::shared_ptr<JuicySecret>, NUMBER_OF_JUICY_SECRETS> JuicySecrets;
    bool IsVegetarian = false;
    bool IsFussyEater = false;
    bool HoroscopeBelief = false;
    std::array<bool, NUMBER_OF_TRAITS> Traits{};
    std::array<bool, NUMBER_OF_TRAITS> TraitsRevealed{};

    // Row key of "occupations".
    const std::string& Occupation() const { return _occupation; }
    void SetOccupation(const std::string& occupation);

    // The occupation's "Success" cell, 1..4; 1 whenever the table, row or cell fails.
    std::int32_t Affluence() const;

    bool ActiveTrait() const { return Traits[ACTIVE_TRAIT]; }
    void SetActiveTrait(bool value) { Traits[ACTIVE_TRAIT] = value; }
    bool ControllingTrait() const { return Traits[CONTROLLING_TRAIT]; }
    void SetControllingTrait(bool value) { Traits[CONTROLLING_TRAIT] = value; }
    bool IntrovertTrait() const { return Traits[INTROVERT_TRAIT]; }
    void SetIntrovertTrait(bool value) { Traits[INTROVERT_TRAIT] = value; }
    bool OldTrait() const { return Traits[OLD_TRAIT]; }
    void SetOldTrait(bool value) { Traits[OLD_TRAIT] = value; }
    bool RomanticTrait() const { return Traits[ROMANTIC_TRAIT]; }
    void SetRomanticTrait(bool value) { Traits[ROMANTIC_TRAIT] = value; }

    // Indices outside 0..4 are ignored.
    void RevealTrait(int index);
    int TraitsRevealedCount() const;
    bool HasJuicySecrets() const;

    // Saved members, by the names the save file uses.
    static void Describe(Platform::DataTreeSchema<CharacterPersonality>& s);

private:
    static constexpr std::int32_t AffluenceNotComputed = std::numeric_limits<std::int32_t>::min();

    std::string _occupation;
    mutable std::int32_t _affluence = AffluenceNotComputed;
};

} // namespace QOVA::Model
