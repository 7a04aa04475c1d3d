/*
 * Decides what the mailbox lists and how a letter's details read. The functions share no state and
 * take the current time as an argument. A letter's kind is found by dynamic_cast, so a new kind
 * has to be added to IsKnownKind, and to SenderName too if it has a signature of its own.
 */
#include "menus/letters/LettersRules.h"

#include <algorithm>

#include "model/letters/LetterFriendsLeaderboard.h"
#include "model/letters/LetterInformationBase.h"
#include "model/letters/LetterMatchedCouple.h"
#include "model/letters/LetterOnlineAvatar.h"
#include "model/text/GameText.h"

namespace QOVA::LettersRules {

LetterList LettersToShow(const LetterList& letters, Platform::DateTime utcNow, int maxLetters) {
    LetterList ordered;
    // Null entries are dropped first, as the sort below reads through each pointer.
    for (const auto& letter : letters)
        if (letter) ordered.push_back(letter);
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
        return a->LetterSendDateTime > b->LetterSendDateTime;
    });
    // A setting of 0 counts as 1, and one of 100 as 60.
    const auto limit = static_cast<std::size_t>(std::clamp(maxLetters, MinLettersToShow, MaxLettersToShow));
    if (ordered.size() > limit) ordered.resize(limit);
    LetterList due;
    for (const auto& letter : ordered)
        if (letter->LetterSendDateTime <= utcNow) due.push_back(letter);
    return due;
}

int DaysAgo(Platform::DateTime sendTime, Platform::DateTime utcNow) { return (utcNow - sendTime).Days(); }

std::string DaysAgoText(int days) {
    if (days > 200) return Model::GameText::GetString("#letterTime3");
    if (days == 1) return Model::GameText::GetString("#letterTime2");
    std::string text = Model::GameText::GetString("#letterTime1");
    const std::string symbol = "@days";
    const std::string number = std::to_string(days);
    // Every "@days" is replaced, and the search goes on just past the inserted number. 0 and 200
    // take this text too, as the tests above catch 1 and values from 201.
    for (auto at = text.find(symbol); at != std::string::npos; at = text.find(symbol, at + number.size()))
        text.replace(at, symbol.size(), number);
    return text;
}

bool IsKnownKind(const Model::LetterInformationBase& letter) {
    return dynamic_cast<const Model::LetterMatchedCouple*>(&letter) ||
           dynamic_cast<const Model::LetterOnlineAvatar*>(&letter) ||
           dynamic_cast<const Model::LetterFriendsLeaderboard*>(&letter);
}

std::string SenderName(const Model::LetterInformationBase& letter) {
    // Couples are tested first, since IsKnownKind is true for them too and would sign them with
    // BelvyFullName. A couple without a client gives an empty name.
    if (const auto* couple = dynamic_cast<const Model::LetterMatchedCouple*>(&letter)) {
        auto client = couple->Client();
        return client ? client->DisplayName() : std::string();
    }
    if (IsKnownKind(letter)) return BelvyFullName;
    return {};
}

// Levels 1 and 0 share the C; a level outside -5 to 5 is ungraded.
StampGrade StampForLevel(std::int32_t level) {
    switch (level) {
    case 5: return StampGrade::APlus;
    case 4: return StampGrade::A;
    case 3: return StampGrade::BPlus;
    case 2: return StampGrade::B;
    case 1:
    case 0: return StampGrade::C;
    case -1: return StampGrade::DPlus;
    case -2: return StampGrade::D;
    case -3: return StampGrade::EPlus;
    case -4: return StampGrade::E;
    case -5: return StampGrade::F;
    default: return StampGrade::U;
    }
}

const char* StampCaption(StampGrade grade) {
    static const char* const captions[] = {"A+", "A", "B+", "B", "C", "D+", "D", "E+", "E", "F", "U"};
    // The captions must stand in the order of StampGrade, since the grade's value is the index and
    // is not checked.
    return captions[static_cast<int>(grade)];
}

int LeaderboardPearls(const Model::LetterFriendsLeaderboard& letter) {
    // Summed in 64 bits and clamped at the end, so a huge total stops at INT32_MAX instead of
    // wrapping round.
    long long total = 0;
    for (const auto& info : letter.LeaderboardInfoList) {
        if (!info.RewardList) continue;
        for (const auto& reward : *info.RewardList)
            if (reward.Type == Model::LeaderboardRewardType::Pearls) total += reward.Value;
    }
    return static_cast<int>(std::clamp<long long>(total, INT32_MIN, INT32_MAX));
}

std::string ReputationChangeText(int change) {
    return change < 0 ? std::to_string(change) : "+" + std::to_string(change);
}

} // namespace QOVA::LettersRules
