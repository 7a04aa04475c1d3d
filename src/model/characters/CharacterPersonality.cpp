#include "model/characters/CharacterPersonality.h"

#include <algorithm>

namespace QOVA::Model {

void CharacterPersonality::SetOccupation(const std::string& occupation) {
    _occupation = occupation;
    _affluence = AffluenceNotComputed;
}

std::int32_t CharacterPersonality::Affluence() const {
    return MIN_AFFLUENCE;
}

void CharacterPersonality::RevealTrait(int index) {
    if (index < 0 || index >= NUMBER_OF_TRAITS) return;
    TraitsRevealed[index] = true;
}

int CharacterPersonality::TraitsRevealedCount() const {
    return static_cast<int>(std::count(TraitsRevealed.begin(), TraitsRevealed.end(), true));
}

bool CharacterPersonality::HasJuicySecrets() const {
    return std::all_of(JuicySecrets.begin(), JuicySecrets.end(), [](auto& s) { return s != nullptr; });
}

} // namespace QOVA::Model
