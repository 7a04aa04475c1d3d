#pragma once
#include "model/characters/Character.h"

namespace QOVA::Model {

// Tunes a client and a candidate of the same stereotype until they suit each other (the first
// match of a new game).
class MakePerfectMatch {
public:
    // Redraws of a birthday or an occupation stop here, keeping the last draw.
    static constexpr int MAX_REDRAWS = 100;
    static constexpr int CLOTHES_AND_OCCUPATION_TRIES = 20;

    static void MakeMatch(Character& client, Character& candidate);

private:
    static void TuneCharacterForJudge(Character& character, Character& judge);
};

} // namespace QOVA::Model
