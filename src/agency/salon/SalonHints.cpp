/*
 * Works out which stereotypes would like a look and turns that into the stylist's advice text. A
 * single judge character is given each stereotype in turn and scores the look; the sorted scores
 * stay in _pairs, where Stereotype1 to Stereotype3 read them. AdviceText chains the steps: pick
 * the base key, score, append the count to the key, register the names as symbols and read the
 * text. The names are therefore valid only after a scoring call.
 */
#include "agency/salon/SalonHints.h"

#include <algorithm>

#include "model/characters/CharacterFeatureStrings.h"
#include "model/characters/StereotypeHelper.h"
#include "model/characters/generation/CharacterCreationParameters.h"
#include "model/characters/generation/CharacterCreator.h"
#include "model/matchmaking/CharacterScoring.h"
#include "model/text/BelvyCommentPlaylist.h"
#include "model/text/GameText.h"

namespace QOVA {

namespace {
using Model::CharacterScoring;
using Model::GameText;
} // namespace

int SalonHints::ProcessCharacterForAppearanceHints(const Model::Character& subject, const Model::Character& candidate,
                                                   const Model::CharacterAppearance& appearance,
                                                   SalonAppearanceCategory category) {
    if (!_judge) {
        // A judge of the candidate's gender, kept for every later hint; never registered in the game.
        _judge = Model::Character::Create(-100);
        Model::CharacterCreationParameters parameters;
        parameters.gender = candidate.Gender;
        Model::CharacterCreator::SetupSpecificCharacter(*_judge, parameters, true);
    }
    // Rebuilt on each call, so scores from an earlier look or category cannot linger.
    _pairs.assign(static_cast<std::size_t>(Model::StereotypeHelper::numberOfTypes), Pair{});
    std::int32_t row = 0;
    const bool hasFacialHair = appearance.TryGetFeature(Model::CharacterFeatureStrings::facialHair, row);
    for (int s = 0; s < Model::StereotypeHelper::numberOfTypes; ++s) {
        auto& pair = _pairs[static_cast<std::size_t>(s)];
        pair.stereotype = static_cast<Model::Stereotype>(s);
        // Only the judge's stereotype changes between rounds, so differences in score come from
        // the stereotype alone.
        _judge->Stereotype = pair.stereotype;
        switch (category) {
        case SalonAppearanceCategory::Hairstyle: pair.score = CharacterScoring::ScoreHairstyle(*_judge, appearance, true); break;
        case SalonAppearanceCategory::Clothes: pair.score = CharacterScoring::ScoreClothes(*_judge, appearance); break;
        case SalonAppearanceCategory::FacialHair:
            // A look without facial hair is judged as a clean face, and that score is taken from
            // the subject rather than from the look. Makeup follows the same rule.
            pair.score = hasFacialHair ? CharacterScoring::ScoreFacialHair(*_judge, appearance)
                                       : CharacterScoring::ScoreCleanFace(*_judge, subject);
            break;
        case SalonAppearanceCategory::Makeup:
            pair.score = appearance.HasMakeup() ? CharacterScoring::ScoreMakeup(*_judge, appearance)
                                                : CharacterScoring::ScoreCleanFace(*_judge, subject);
            break;
        default: pair.score = 0; break;
        }
    }
    // Only scores above 0 count as liking the look. Scores of 2, 1, 1, 1 and 0 give a count of 4,
    // returned as 3, because there are three names to show.
    const int count = static_cast<int>(std::count_if(_pairs.begin(), _pairs.end(), [](const Pair& p) { return p.score > 0; }));
    // The stable sort keeps tied stereotypes in enum order, so the same scores name the same
    // stereotypes each time.
    std::stable_sort(_pairs.begin(), _pairs.end(), [](const Pair& a, const Pair& b) { return a.score > b.score; });
    return std::clamp(count, 0, 3);
}

std::string SalonHints::AdviceKey(SalonAppearanceCategory category, bool preview) {
    switch (category) {
    case SalonAppearanceCategory::Hairstyle: return preview ? "#belvy_mirror_salon_hairStyle" : "#belvy_advice_salon_hairStyle";
    case SalonAppearanceCategory::Clothes: return preview ? "#belvy_mirror_salon_outfits" : "#belvy_advice_salon_outfits";
    case SalonAppearanceCategory::FacialHair:
    case SalonAppearanceCategory::Makeup: return preview ? "#belvy_mirror_salon_facial" : "#belvy_advice_salon_facial";
    default: return {};
    }
}

// The clamp keeps the suffix to one digit: a count of 2 on "#belvy_advice_salon_outfits" gives
// "#belvy_advice_salon_outfits2".
std::string SalonHints::BuildAdviceKey(const std::string& baseKey, int count) {
    return baseKey + std::to_string(std::clamp(count, 0, 9));
}

std::string SalonHints::AdviceText(SalonAppearanceCategory category, bool preview, const Model::Character& subject,
                                   const Model::Character& candidate, const Model::CharacterAppearance& appearance) {
    const std::string base = AdviceKey(category, preview);
    // A category without advice returns before any scoring, so the pairs of the previous call stay
    // in place.
    if (base.empty()) return {};
    const int count = ProcessCharacterForAppearanceHints(subject, candidate, appearance, category);
    // Read after the scoring above, which fills and sorts the list. Just the first count names are
    // registered, so a stereotype that does not like the look is not named.
    const Model::Stereotype named[3] = {Stereotype1(), Stereotype2(), Stereotype3()};
    for (int i = 0; i < count; ++i)
        GameText::AddLocalisedStringForSymbol("@stereotype" + std::to_string(i + 1),
                                              Model::StereotypeHelper::GetDisplayString(named[i], candidate.Gender));
    const std::string text =
        GameText::GetStringAndReplaceSymbols(Model::BelvyCommentPlaylist::GetComment(BuildAdviceKey(base, count)));
    // The symbols are removed after the text has been resolved; doing it earlier would leave the
    // names unfilled.
    for (const char* symbol : {"@stereotype1", "@stereotype2", "@stereotype3"}) GameText::RemoveSymbolProcessor(symbol);
    return text;
}

} // namespace QOVA
