#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/DateTime.h"

namespace QOVA::Model {
class LetterInformationBase;
class LetterFriendsLeaderboard;
} // namespace QOVA::Model

namespace QOVA {

// The inbox's and the letter view's rules, apart from their screens so each case can be checked.
namespace LettersRules {
using LetterList = std::vector<std::shared_ptr<Model::LetterInformationBase>>;

constexpr int DefaultMaxLettersToShow = 30;
constexpr int MinLettersToShow = 1;
constexpr int MaxLettersToShow = 60;
constexpr const char* BelvyFullName = "Belvy Tressil";

// The due letters among the `maxLetters` newest (newest first, equal times in list order); letters
// not yet due use up places of the limit.
LetterList LettersToShow(const LetterList& letters, Platform::DateTime utcNow, int maxLetters);
// Whole days since the letter was sent, cut toward zero.
int DaysAgo(Platform::DateTime sendTime, Platform::DateTime utcNow);
// "#letterTime1" with the days, "#letterTime2" for one day, "#letterTime3" beyond 200 days.
std::string DaysAgoText(int days);
// Who signs the letter, as plain text; empty for a kind the inbox does not know.
std::string SenderName(const Model::LetterInformationBase& letter);
bool IsKnownKind(const Model::LetterInformationBase& letter);

// The stamp picture of a couple's relationship level: 0 is A+, 9 is F, 10 is ungraded.
enum class StampGrade { APlus = 0, A, BPlus, B, C, DPlus, D, EPlus, E, F, U };
StampGrade StampForLevel(std::int32_t level);
const char* StampCaption(StampGrade grade);
// The pearls an unread end-of-week letter pays: every pearl reward of every board.
int LeaderboardPearls(const Model::LetterFriendsLeaderboard& letter);
// "+5" and "-3"; zero reads "+0".
std::string ReputationChangeText(int change);
} // namespace LettersRules

} // namespace QOVA
