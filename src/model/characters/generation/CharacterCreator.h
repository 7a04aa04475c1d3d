#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "core/toolbox/WeightedGroup.h"
#include "model/characters/Character.h"
#include "model/characters/generation/CharacterCreationParameters.h"

namespace QOVA::Model {

// Turns an empty character into a person: identity, names, birthday, look, voice and, unless a
// simple character is wanted, personality. Every draw is deterministic, in a fixed order.
class CharacterCreator {
public:
    // The odds of each attraction, each the N of a one-in-N chance.
    struct SexualityProbabilitiesData {
        std::int32_t AttractedToAll = 0;
        std::int32_t MenWomenAttractedToGayNonBinary = 0;
        std::int32_t MenWomenAttractedToStraightNonBinary = 0;
        std::int32_t MenWomenBisexual = 0;
        std::int32_t MenWomenGay = 0;
        std::int32_t NonBinaryAttractedToMen = 0;
        std::int32_t NonBinaryAttractedToWomen = 0;
        std::int32_t NonBinaryAttractedToMenWomen = 0;
        std::int32_t NonBinaryAttractedToNonBinaryAndMenOrWomen = 0;
        std::int32_t NonBinaryAttractedToAll = 0;
    };

    // The weights of the three non-binary types.
    struct NonBinaryProbabilitiesData {
        std::int32_t Feminine = 0;
        std::int32_t Masculine = 0;
        std::int32_t Unisex = 0;
        WeightedGroup<NonBinaryType> Weights{4};
    };

    // Letters that may not meet at a surname's seam.
    static constexpr std::array<std::pair<char, char>, 2> invalidCharPairs{{{'w', 'w'}, {'a', 'a'}}};

    // Shared by every SetupRandomCharacter call; keeps its last values.
    static CharacterCreationParameters randomCharacterParameters;

    static void SetupRandomCharacter(Character& character, bool simple);
    static void SetupSpecificCharacter(Character& character, const CharacterCreationParameters& parameters,
                                       bool simple);

    static std::string MakeFirstName(Gender gender);
    static std::string MakeSurname();
    // The halves joined by the seam rules (no letter three times in a row, no "ww" or "aa").
    static std::string JoinSurname(std::string first, std::string second);
    static void MakeBirthday(Character& character);
    static void MakeSpeechVoice(Character& character);

    static Gender GetRandomGenderForAttraction(AttractedTo attraction);
    static AttractedTo GetRandomAttractionForGender(Gender gender, bool noHeterosexuals);

    // Read from their tables on first use and kept.
    static const SexualityProbabilitiesData& SexualityProbabilties();
    static NonBinaryProbabilitiesData& NonBinaryProbabilties();
    // Forgets both records (a new table database).
    static void ClearCachedProbabilities();
};

} // namespace QOVA::Model
