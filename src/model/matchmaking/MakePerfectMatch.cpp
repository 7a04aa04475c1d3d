/*
 * Makes two characters suit each other by copying, redrawing and rescoring their traits. MakeMatch
 * first settles what the pair shares, namely horoscope belief, birthday and diet, then runs the
 * one-sided tuner twice with the roles swapped. The tuner moves a colour preference of the judge,
 * then replaces hobbies, occupation and clothes of the character that the judge scores too low.
 * The retry loops are bounded, so a match may end with a low score left in place.
 */
#include "model/matchmaking/MakePerfectMatch.h"

#include <algorithm>
#include <vector>

#include "core/toolbox/ArrayToolbox.h"
#include "core/toolbox/Logger.h"
#include "core/toolbox/RandomToolbox.h"
#include "model/characters/CharacterFeatureStrings.h"
#include "model/characters/generation/CharacterAppearanceCreator.h"
#include "model/characters/generation/CharacterCreator.h"
#include "model/characters/generation/CharacterPersonalityCreator.h"
#include "model/characters/generation/GenerationTable.h"
#include "model/matchmaking/CharacterScoring.h"

namespace QOVA::Model {
namespace {

using VXToolbox::Deterministic;

void WarnCapped(const Character& character, const char* what) {
    Logger::Instance().LogWarning("Perfect match: stopped redrawing the " + std::string(what) + " of " +
                                  character.DisplayName() + " after " + std::to_string(MakePerfectMatch::MAX_REDRAWS) +
                                  " tries.");
}

// The judge comes to prefer the character's colour (a row key of the table).
void PreferColour(Character& character, const std::string& feature, const std::string& tableName,
                  std::string& preference) {
    std::int32_t row = 0;
    // Without the feature, or with a row the table lacks, the judge keeps the old preference.
    if (!character.Appearance.TryGetFeature(feature, row)) return;
    auto table = GenerationTable::Get(tableName);
    if (table.HasRow(row)) preference = table.Cell(row, 0);
}

} // namespace

void MakePerfectMatch::MakeMatch(Character& client, Character& candidate) {
    if (client.Stereotype != candidate.Stereotype) {
        Logger::Instance().LogWarning("Failed to make perfect match between " + client.DisplayName() + " and " +
                                      candidate.DisplayName() + ". Characters must be the same type to match");
        return;
    }
    // TuneCharacterForJudge dereferences both personalities unchecked, so this test has to come
    // before it.
    if (!client.Personality || !candidate.Personality) return;
    candidate.Personality->HoroscopeBelief = client.Personality->HoroscopeBelief;
    int tries = 0;
    while (CharacterScoring::ScoreHoroscope(client, candidate.GetHoroscope()) < 2) {
        // The hundredth redraw is still scored by the loop condition before the warning is given.
        if (tries++ == MAX_REDRAWS) {
            WarnCapped(candidate, "birthday");
            break;
        }
        CharacterCreator::MakeBirthday(candidate);
    }
    candidate.Personality->IsVegetarian = client.Personality->IsVegetarian;
    TuneCharacterForJudge(candidate, client);
    // The second call scores the client against the candidate as the first call left them.
    TuneCharacterForJudge(client, candidate);
}

void MakePerfectMatch::TuneCharacterForJudge(Character& character, Character& judge) {
    auto& judgePersonality = *judge.Personality;
    auto& personality = *character.Personality;
    if (VXToolbox::RandomToolbox::RandomBool(Deterministic))
        PreferColour(character, CharacterFeatureStrings::hairColor, "hair_colour",
                     judgePersonality.HairColourPreference);
    else
        PreferColour(character, CharacterFeatureStrings::eyeColor, "eye_colour", judgePersonality.EyeColourPreference);

    auto interests = GenerationTable::Get("interests");
    std::vector<std::int32_t> rows;
    // Row 0 is left out, so it cannot become a hobby.
    for (std::int32_t row = 1; row < interests.Length(); ++row) rows.push_back(row);
    VXToolbox::ArrayToolbox::Shuffle(rows, Deterministic);
    // A copy from before any change: interests held at the start are skipped, so a replaced hobby
    // cannot return and a kept one cannot be doubled.
    const auto before = personality.Hobbies;
    for (auto& hobby : personality.Hobbies) {
        // The shuffled rows are shared by all hobbies and each is used up once drawn. When they
        // run out, a hobby keeps its last value even if it scores below 2.
        while (CharacterScoring::ScoreInterest(judge, hobby) < 2 && !rows.empty()) {
            const std::string& key = interests.Cell(rows.back(), 0);
            rows.pop_back();
            if (std::find(before.begin(), before.end(), key) != before.end()) continue;
            hobby = key;
        }
    }

    if (CharacterScoring::ScoreOccupation(judge, personality.Occupation()) <= 1) {
        auto affluence = personality.Affluence();
        int draws = 0;
        do {
            if (draws == MAX_REDRAWS) {
                WarnCapped(character, "occupation");
                break;
            }
            CharacterPersonalityCreator::SetupOccupation(character, personality, affluence);
            ++draws;
            auto score = CharacterScoring::ScoreOccupation(judge, personality.Occupation());
            // A score of 2 ends the search at once; from draw 20 on, 0 is enough. A score of 1 is
            // thus refused on draw 7 but accepted on draw 20.
            if (score >= 2 || (draws >= CLOTHES_AND_OCCUPATION_TRIES && score >= 0)) break;
        } while (true);
    }

    if (CharacterScoring::ScoreClothes(judge, character.Appearance) <= 1) {
        // If no draw scores 2, the outfit of the last one stays, without a warning.
        for (int draw = 0; draw < CLOTHES_AND_OCCUPATION_TRIES; ++draw) {
            CharacterAppearanceCreator::GenerateClothes(character, character.Appearance);
            if (CharacterScoring::ScoreClothes(judge, character.Appearance) >= 2) break;
        }
    }
}

} // namespace QOVA::Model
