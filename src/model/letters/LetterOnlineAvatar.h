#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "model/characters/Character.h"
#include "model/dates/DateHistory.h"
#include "model/letters/LetterOnlineBase.h"
#include "model/matchmaking/MatchedCouple.h"
#include "platform/DateTime.h"
#include "platform/serialization/DataTree.h"

namespace QOVA::Model {

class GameState;
class LetterTextSymbols;

// A letter to an online friend about a date their character had in the player's agency. It
// carries the facts of the date; the text is built on the device that shows it.
class LetterOnlineAvatar : public LetterOnlineBase {
public:
    static constexpr const char* GiftsTable = "gifts";
    static constexpr const char* RestaurantsTable = "restaurants";
    static constexpr const char* MidDateDilemmasTable = "mid_date_dilemmas";
    static constexpr const char* EndDateDilemmasTable = "end_date_dilemmas";

    // Row key of the gift in "gifts"; "" when none.
    std::string GivenGiftKey;
    // 1..10: "#letterFriendDateAdj{0:00}".
    std::int32_t Adjective = 1;
    // The recipient's character was the client (otherwise the candidate).
    bool WasClient = false;
    // The sending player's online user name.
    std::string Friend;
    bool CandidateIsFriend = false;
    std::string ChosenFoodKey;
    std::string MidDateMinigame;
    bool MidDateMinigameSuccess = false;
    std::string EndDateMinigame;
    bool EndDateMinigameSuccess = false;
    bool LikedDish = false;
    // This one included.
    std::int32_t DateNumber = 1;
    std::shared_ptr<Model::MatchedCouple> MatchedCouple;
    Model::DateHistory DateHistory;
    bool Random1 = false;
    bool Random2 = false;
    bool Random3 = false;
    // Picks the sign-off.
    bool Random4 = false;
    // 0..3: the venue sentence.
    std::int32_t RandomInt = 0;
    std::int32_t PhotoBackgroundIndex = 1;

    // For loading and receiving.
    LetterOnlineAvatar() = default;
    LetterOnlineAvatar(Platform::DateTime sendTime, std::string giftKey, std::int32_t adjective, std::string friendName,
                       bool candidateIsFriend, std::shared_ptr<Character> subjectCharacter,
                       std::shared_ptr<Character> otherCharacter, const Model::DateHistory& dateHistory,
                       std::string foodKey, std::string midDateKey, std::string endDateKey, bool midDateSuccess,
                       bool endDateSuccess, std::int32_t liesTold, std::int32_t dateNumber, bool likedDish,
                       bool wasClient);

    bool GaveGiftInDate() const { return !GivenGiftKey.empty(); }
    std::shared_ptr<Character> Client() const;
    std::shared_ptr<Character> Candidate() const;

    // Built once; afterwards the stored text is returned.
    const std::string& BuildLetterText();
    // The row index in "gifts" of GivenGiftKey.
    std::optional<std::int32_t> GetSelectedGiftRow() const;
    // The gift row's opinion of the stereotype; 0 without a row or a number.
    static std::int32_t ScoreGift(std::optional<std::int32_t> giftRow, Stereotype stereotype);
    std::string GetMidDateMinigameString() const;
    std::string GetEndDateMinigameString() const;
    std::string GetMiniGameString(std::int32_t number, bool success) const;
    // The letter's own symbols (names go in as literal text).
    std::string ReplaceSymbols(const std::string& text, LetterTextSymbols& symbols) const;
    static void ReplaceSpanishGenderSymbolErrors(std::string& text);

    // A letter that came from another device is not trusted: it carries no gift, cannot arrive
    // in the future, and must name dilemmas, a gift, a dish and characters that exist here.
    // Returns false (with a log line) when the letter must be dropped.
    bool AcceptReceived();
    // Reads a received letter; null (logged) when it does not read or is not accepted.
    static std::shared_ptr<LetterOnlineAvatar> FromReceived(const Platform::DataTree& tree);

    // A sample for the offline service.
    static std::shared_ptr<LetterOnlineAvatar> GenerateRandomLetter(GameState* gameState);

    static std::int32_t MidDateMinigameNumber(const std::string& key);
    static std::int32_t EndDateMinigameNumber(const std::string& key);

    static void Describe(Platform::DataTreeSchema<LetterOnlineAvatar>& s);

private:
    // The recipient's character and the other person on the date.
    std::shared_ptr<Character> Subject() const;
    std::shared_ptr<Character> Other() const;
};

} // namespace QOVA::Model
