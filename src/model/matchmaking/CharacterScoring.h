#pragma once
#include <cstdint>
#include <string>

#include "model/characters/Character.h"
#include "model/characters/CharacterAppearance.h"
#include "model/characters/Horoscope.h"
#include "model/characters/Stereotype.h"

namespace QOVA::Model {

// What a judge thinks of one trait of another character, -2 (strong dislike) to 2. The taste
// comes from the judge's stereotype column of the design tables. A key or row that the table
// does not hold (an old save, a friend's character) counts as neutral.
class CharacterScoring {
public:
    static std::int32_t ScoreInterest(const Character& judge, const std::string& interestKey);
    static std::int32_t ScoreOccupation(const Character& judge, const std::string& occupationKey);
    static std::int32_t ScoreHoroscope(const Character& judge, Horoscope sign);
    static std::int32_t ScoreHairstyle(const Character& judge, const CharacterAppearance& appearance,
                                       bool ignoreColour);
    static std::int32_t ScoreFacialHair(const Character& judge, const CharacterAppearance& appearance);
    static std::int32_t ScoreFacialHair(const Character& judge, std::int32_t facialHairRow);
    static std::int32_t ScoreMakeup(const Character& judge, const CharacterAppearance& appearance);
    // -1..1: how the judge's taste weighs a bare face.
    static std::int32_t ScoreCleanFace(const Character& judge, const Character& subject);
    static std::int32_t ScoreClothes(const Character& judge, const CharacterAppearance& appearance);
    static std::int32_t ScoreStereotype(const Character& judge, const Character& subject);

    // "edgy" .. "academic"; empty for a value outside the enumeration.
    static const std::string& ColumnName(Stereotype stereotype);
    static std::string ScoreColumnName(Stereotype stereotype);
    static std::string MaleScoreColumnName(Stereotype stereotype);
};

} // namespace QOVA::Model
