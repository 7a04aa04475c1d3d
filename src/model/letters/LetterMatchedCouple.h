#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "model/characters/Character.h"
#include "model/letters/LetterInformationBase.h"
#include "model/matchmaking/MatchedCouple.h"

namespace QOVA::Model {

class GameState;

// A letter from a couple the player matched, arriving an hour after the match. Its tone follows
// the couple's status and level; a happy couple's letter may carry a gift.
class LetterMatchedCouple : public LetterInformationBase {
public:
    static constexpr const char* PositiveTable = "letter_positive";
    static constexpr const char* ClientNegativeTable = "letter_client_negative";
    static constexpr const char* CandidateNegativeTable = "letter_candidate_negative";
    static constexpr const char* BothNegativeTable = "letter_both_negative";
    static constexpr const char* ThresholdsTable = "letter_thresholds";
    static constexpr const char* GiftsTable = "gifts";
    static constexpr std::int32_t GiftChanceColumn = 5;

    std::shared_ptr<Model::MatchedCouple> MatchedCouple;
    // Coins for the letters screen's presentation.
    bool Random1 = false;
    bool Random2 = false;
    bool Random3 = false;
    // Paper style 0..5.
    std::int32_t LetterStyleIndex = 0;
    // Photo background 1..4.
    std::int32_t PhotoBackgroundIndex = 1;

    // For loading.
    LetterMatchedCouple() = default;
    // A finished letter with its gift and text.
    LetterMatchedCouple(std::shared_ptr<Model::MatchedCouple> couple, const GameState* gameState);

    std::shared_ptr<Character> Client() const;
    std::shared_ptr<Character> Candidate() const;
    std::string GradeFromRelationshipLevel() const;

    // Built once; afterwards the stored text is returned, whatever the language has become.
    const std::string& BuildLetterText(const GameState* gameState);
    // One sentence: the row key's text in the voice, with the letter's symbols replaced.
    std::string ProcessText(const std::string& rowKey, const std::string& voice, const GameState* gameState) const;
    static std::string BestWorstFeatureText(const std::string& interestKey, Gender gender);

    // The gift chance in percent: only a happy couple sends gifts.
    std::int32_t GiftProbabilityFromClient() const;
    // A row of "gifts" that suits the couple's means and the shops unlocked, or -1.
    std::int32_t GetGiftFromCouple(const GameState* gameState) const;
    std::int32_t GetGiftFromCouple(bool cheapGiftsUnlocked, bool expensiveGiftsUnlocked) const;

    // A sample letter about a random couple; forceSuccessful keeps trying until both like each other.
    static std::shared_ptr<LetterMatchedCouple> GenerateRandomLetter(GameState* gameState, bool forceSuccessful);

    std::string ToString() const override;

    static void Describe(Platform::DataTreeSchema<LetterMatchedCouple>& s);
};

} // namespace QOVA::Model
