#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/toolbox/GameLanguage.h"
#include "model/letters/LeaderboardRewardType.h"
#include "model/letters/LetterOnlineBase.h"
#include "platform/DateTime.h"

namespace QOVA::Model {

class LetterTextSymbols;

// A daily or end-of-week letter about the player's places among their friends on the
// leaderboards. It holds the standings; the text is chosen sentence by sentence by the places.
class LetterFriendsLeaderboard : public LetterOnlineBase {
public:
    static constexpr const char* WeeklyTable = "letter_friends_weekly";
    static constexpr const char* DailySameTable = "letter_friends_daily_same";
    static constexpr const char* DailyChangedTable = "letter_friends_daily_changed";

    class LeaderboardReward {
    public:
        LeaderboardRewardType Type = LeaderboardRewardType::Pearls;
        std::int32_t Value = 0;

        LeaderboardReward() = default;
        LeaderboardReward(LeaderboardRewardType type, std::int32_t value) : Type(type), Value(value) {}

        static void Describe(Platform::DataTreeSchema<LeaderboardReward>& s);
    };

    class LeaderboardInfo {
    public:
        // Text key of the board's name ("#onlineTableMatchesMade").
        std::string LeaderboardKey;
        // 1 is best.
        std::int32_t CurrentRank = 0;
        std::int32_t PreviousRank = 0;
        std::int32_t PlayerCount = 0;
        // "" when there is no neighbour.
        std::string PlayerAbove;
        std::string PlayerBelow;
        // Made by the first AddReward.
        std::optional<std::vector<LeaderboardReward>> RewardList;

        LeaderboardInfo() = default;
        LeaderboardInfo(std::string key, std::int32_t currentRank, std::int32_t previousRank, std::int32_t playerCount,
                        std::string playerAbove, std::string playerBelow);

        void AddReward(const LeaderboardReward& reward);

        bool IsTop() const { return CurrentRank == 1; }
        // A board of one counts as top, not last.
        bool IsLast() const { return CurrentRank == PlayerCount && CurrentRank != 1; }
        bool MovedUp() const { return CurrentRank < PreviousRank; }
        bool Changed() const { return CurrentRank != PreviousRank; }
        std::int32_t PlacesChanged() const;

        static void Describe(Platform::DataTreeSchema<LeaderboardInfo>& s);
    };

    bool IsEndOfWeek = false;
    // The day shown in a daily letter.
    std::int32_t DayOfWeek = 0;
    // In the order the online layer added them.
    std::vector<LeaderboardInfo> LeaderboardInfoList;

    // For loading.
    LetterFriendsLeaderboard() = default;
    LetterFriendsLeaderboard(Platform::DateTime sendTime, bool isEndOfWeek, std::int32_t dayOfWeek);

    // Built once; afterwards the stored text is returned.
    const std::string& BuildLetterText();
    std::string BuildEndOfWeekLetter(LetterTextSymbols& symbols) const;
    std::string BuildDailyLetter(LetterTextSymbols& symbols) const;
    void WriteWeeklyRank(std::string& text, LetterTextSymbols& symbols, const LeaderboardInfo& info, bool isFirst,
                         bool bottomOfMultipleTables) const;
    void WriteDailyRank(std::string& text, LetterTextSymbols& symbols, const LeaderboardInfo& info, bool isFirst) const;
    std::string ProcessText(LetterTextSymbols& symbols, const std::string& rowKey, const LeaderboardInfo& info,
                            std::int32_t placesChanged) const;
    std::string ProcessNameText(LetterTextSymbols& symbols, const std::string& text) const;
    static std::string ProcessDayText(const std::string& text, std::int32_t day);
    // A place on a board as the language's sentences around "@lbposition" need it: "3rd" in English,
    // "3e" in French, "3°" in Italian, the bare number after German "Platz" and Spanish "puesto".
    static std::string PlaceText(std::int32_t rank, GameLanguage language);

    // Samples for the offline service.
    static std::shared_ptr<LetterFriendsLeaderboard> GenerateRandomDailyLetter();
    static std::shared_ptr<LetterFriendsLeaderboard> GenerateRandomWeeklyLetter();

    static void Describe(Platform::DataTreeSchema<LetterFriendsLeaderboard>& s);

private:
    // The text key in column 0 of a row of one of the letter's tables.
    static std::string RowKey(const char* table, std::int32_t row);
    std::string Row(LetterTextSymbols& symbols, const char* table, std::int32_t row, const LeaderboardInfo& info,
                    std::int32_t placesChanged) const;
    std::string PlayerFirstName() const;
};

} // namespace QOVA::Model
