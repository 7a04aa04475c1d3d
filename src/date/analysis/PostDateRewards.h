#pragma once
#include <cstdint>
#include <string>

#include "model/characters/VoiceType.h"
#include "model/characters/generation/GenerationTable.h"
#include "model/dates/DateOutcome.h"
#include "model/dates/Difficulty.h"
#include "model/dates/WalkoutReason.h"
#include "model/progression/Reputation.h"

namespace QOVA::DateAnalysis {

// The design tables the end of a date pays from, looked up by name.
struct RewardTables {
    static constexpr const char* FeeTable = "proposal_outcome_fee";
    static constexpr const char* TipTable = "proposal_outcome_tip";
    static constexpr const char* BonusTable = "proposal_outcome_bonus_coins";
    static constexpr const char* ReputationTable = "proposal_outcome_reputation";
    static constexpr const char* ExperienceTable = "proposal_outcome_xp";
    static constexpr const char* AvatarTable = "proposal_outcome_avatar_coins";
    static constexpr const char* CommentTable = "post_date_comments";

    Model::GenerationTable fee, tip, bonus, reputation, experience, avatar, comments;

    static RewardTables Load();
};

// One side of the couple as the rewards see it.
struct RewardSide {
    std::int32_t affluence = 1; // 1..4
    bool online = false;
    bool onlineFriend = false;
};

struct RewardInputs {
    Model::DateOutcome outcome = Model::DateOutcome::Unknown;
    Model::Difficulty difficulty = Model::Difficulty::Unknown;
    Model::Reputation reputation = Model::Reputation::Poor; // the player's tier when the analysis begins
    std::int32_t dateNumber = 1;                             // dates with this candidate, this one included
    RewardSide client, candidate;
    bool experienceDraw = false; // picks the second of the two match rows of the experience table
};

struct Rewards {
    std::int32_t fee = 0;
    std::int32_t clientTip = 0;
    std::int32_t candidateTip = 0;
    std::int32_t dateBonus = 0;
    std::int32_t avatarBonus = 0;
    std::int32_t reputationChange = 0;
    std::int32_t experience = 0;
    std::int32_t pearls = 0;

    std::int32_t Tips() const { return clientTip + candidateTip; }
    std::int32_t TotalCoins() const { return fee + dateBonus + Tips() + avatarBonus; }
};

// Every reward of a finished date. An unknown outcome still pays the fee and both bonuses.
Rewards ComputeRewards(const RewardTables& tables, const RewardInputs& inputs);

// A whole number from a design table; a missing or non-numeric cell is logged with the table, row,
// column and reason and reads 0.
std::int32_t IntCell(const Model::GenerationTable& table, const char* tableName, std::int32_t row, std::int32_t column);

// Fixed layout of the comments table.
struct CommentTableLayout {
    static constexpr std::int32_t ExpressionStartIndex = 5;
    static constexpr std::int32_t DialogueStartIndex = 6;
    static constexpr std::int32_t DefaultOffset = 0;
    static constexpr std::int32_t DumpedOffset = 6;
    static constexpr std::int32_t DumpingOffset = 12;
    static constexpr std::int32_t BadOutcomeAfterTooManyDatesRow = 21;
    static constexpr std::int32_t BadOutcomeAfterLateWalkoutRow = 22;
    static constexpr std::int32_t ClientLateWalkoutRow = 22;
    static constexpr std::int32_t BadOutcomeAfterTooManyDatesColumn = 0;
    static constexpr std::int32_t BadOutcomeAfterLateWalkoutColumn = 0;
};

struct CommentRequest {
    std::int32_t score = 0;
    Model::DateOutcome outcome = Model::DateOutcome::Unknown;
    Model::WalkoutReason walkoutReason = Model::WalkoutReason::NotApplicable;
    bool speakerIsClient = true;
    std::int32_t speakerAffluence = 1;
    Model::VoiceType voice = Model::VoiceType::Normal;
    bool fewerVoiceTypes = false;  // the language folds Earthy into Normal and Nerdy into Trendy
    std::int32_t clientBadDates = 0; // candidates with whom the client had a bad date
    bool clientIsHostess = false;
};

struct Comment {
    static constexpr const char* FallbackExpression = "default player";
    std::string expression = FallbackExpression;
    std::string text; // as written in the table; symbols not yet replaced
    std::int32_t row = -1;
    std::int32_t offset = 0;
};

// The comment and expression one character gives after the date.
Comment ChooseComment(const Model::GenerationTable& comments, const CommentRequest& request);

} // namespace QOVA::DateAnalysis
