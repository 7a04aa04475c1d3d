/*
 * Picks the game text for a difficulty; Unknown and values outside the enum share the text of
 * Easy.
 */
#include "model/dates/DifficultyHelper.h"

#include "model/text/GameText.h"

namespace QOVA::Model {

std::string DifficultyHelper::GetStringForDifficulty(Difficulty difficulty) {
    switch (difficulty) {
    case Difficulty::Medium:
        return GameText::GetString("#restaurantDifficulty2");
    case Difficulty::Hard:
        return GameText::GetString("#restaurantDifficulty3");
    default:
        return GameText::GetString("#restaurantDifficulty1");
    }
}

} // namespace QOVA::Model
