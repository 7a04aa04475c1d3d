/*
 * Works out affluence from the occupation, tracks which traits are revealed and lists the saved
 * members. Affluence is looked up on first request and cached, with a sentinel marking it as not
 * computed. Setting the occupation or loading a save restores the sentinel, so the next request
 * reads the table again.
 */
#include "model/characters/CharacterPersonality.h"

#include <algorithm>

#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/toolbox/StringToolbox.h"
#include "platform/serialization/DataTreeSerializer.h"

namespace QOVA::Model {

void CharacterPersonality::SetOccupation(const std::string& occupation) {
    _occupation = occupation;
    // The cached value belonged to the previous occupation.
    _affluence = AffluenceNotComputed;
}

std::int32_t CharacterPersonality::Affluence() const {
    if (_affluence != AffluenceNotComputed) return _affluence;
    auto& database = SpreadsheetDatabase::Instance();
    // Before the tables exist there is nothing to cache.
    if (!database.DoesTableExist("occupations")) return MIN_AFFLUENCE;
    std::int32_t value = MIN_AFFLUENCE;
    const std::string& cell = database.GetTable("occupations")->GetValue(_occupation, "Success");
    // Sets 1 again on a failed parse, so the result doesn't depend on what the parse left in
    // value.
    if (!VXToolbox::StringToolbox::TryParseInt(cell, value)) value = MIN_AFFLUENCE;
    // Cells of 0 or -2 become 1. The stored result is thus at least 1 and can't be mistaken for
    // the sentinel.
    _affluence = std::max(value, MIN_AFFLUENCE);
    return _affluence;
}

void CharacterPersonality::RevealTrait(int index) {
    // The array access below is unchecked, so a bad index has to stop here.
    if (index < 0 || index >= NUMBER_OF_TRAITS) return;
    TraitsRevealed[index] = true;
}

int CharacterPersonality::TraitsRevealedCount() const {
    return static_cast<int>(std::count(TraitsRevealed.begin(), TraitsRevealed.end(), true));
}

// True once all three entries are set; two out of three give false. A secret whose Key is empty
// still counts.
bool CharacterPersonality::HasJuicySecrets() const {
    return std::all_of(JuicySecrets.begin(), JuicySecrets.end(), [](auto& s) { return s != nullptr; });
}

void CharacterPersonality::Describe(Platform::DataTreeSchema<CharacterPersonality>& s) {
    s.Member("EyeColourPreference", &CharacterPersonality::EyeColourPreference)
        .Member("HairColourPreference", &CharacterPersonality::HairColourPreference)
        .Member("Hobbies", &CharacterPersonality::Hobbies)
        .Member("Occupation", &CharacterPersonality::_occupation)
        .Member("JuicySecrets", &CharacterPersonality::JuicySecrets)
        .Member("IsVegetarian", &CharacterPersonality::IsVegetarian)
        .Member("IsFussyEater", &CharacterPersonality::IsFussyEater)
        .Member("HoroscopeBelief", &CharacterPersonality::HoroscopeBelief)
        .Member("Traits", &CharacterPersonality::Traits)
        .Member("TraitsRevealed", &CharacterPersonality::TraitsRevealed)
        // The occupation may have changed under the cached affluence.
        .AfterDeserialize([](CharacterPersonality& p) { p._affluence = AffluenceNotComputed; });
}

void JuicySecret::Describe(Platform::DataTreeSchema<JuicySecret>& s) {
    s.Member("Key", &JuicySecret::Key)
        .Member("Topics", &JuicySecret::Topics)
        .Member("NumTopicsRevealed", &JuicySecret::NumTopicsRevealed);
}

} // namespace QOVA::Model
