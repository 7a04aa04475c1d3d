/*
 * Turns a finished date into its payout and its spoken comments by looking up design tables.
 * ComputeRewards maps outcome, difficulty and date number to table rows, and affluence or
 * reputation tier to columns, then sums the cells IntCell parses. ChooseComment uses one table
 * differently: it picks a row, then a block of columns, and reads an expression and a text from
 * them. Results are only returned, not applied, and bad table data is logged rather than thrown.
 */
#include "date/analysis/PostDateRewards.h"

#include <fmt/format.h>

#include "core/toolbox/StringToolbox.h"
#include "platform/EnumInfo.h"
#include "platform/Log.h"

namespace QOVA::DateAnalysis {

namespace {
using Model::DateOutcome;
using T = RewardTables;

bool IsBadOutcome(DateOutcome o) {
    return o == DateOutcome::CandidateWalkout || o == DateOutcome::Dumped || o == DateOutcome::Rejected;
}

// The reputation table's row for an outcome; 0 when it pays none.
std::int32_t ReputationRow(DateOutcome o) {
    switch (o) {
    case DateOutcome::Rejected: return 1;
    case DateOutcome::CandidateWalkout:
    case DateOutcome::Dumped: return 2;
    case DateOutcome::SeeAgain: return 3;
    case DateOutcome::Success: return 4;
    case DateOutcome::GreatSuccess: return 5;
    default: return 0;
    }
}

// Runs once per side with that side's affluence as the column, so the two tips of one date can
// differ. SeeAgain on a Medium date reads row 3 plus row 7.
std::int32_t Tip(const RewardTables& t, const RewardInputs& in, std::int32_t affluence) {
    // An Unknown difficulty reads row 5, Easy 6, Medium 7, Hard 8.
    const std::int32_t difficultyRow = static_cast<std::int32_t>(in.difficulty) + 5;
    auto cell = [&](std::int32_t row) { return IntCell(t.tip, T::TipTable, row, affluence); };
    switch (in.outcome) {
    case DateOutcome::Success: return cell(4) + cell(difficultyRow) + cell(5);
    case DateOutcome::GreatSuccess: return cell(4) + cell(difficultyRow) + cell(6);
    case DateOutcome::SeeAgain: return cell(3) + cell(difficultyRow);
    case DateOutcome::CandidateWalkout:
    case DateOutcome::Dumped: return cell(2) + cell(difficultyRow);
    case DateOutcome::Rejected: return cell(1) + cell(difficultyRow);
    default: return 0;
    }
}

// The caller makes the draw beforehand, so both sides share it and equal inputs give equal
// experience. A matched third date with the draw set reads row 5 plus row 7; a fourth date adds no
// date row.
std::int32_t Experience(const RewardTables& t, const RewardInputs& in, std::int32_t affluence) {
    auto cell = [&](std::int32_t row) { return IntCell(t.experience, T::ExperienceTable, row, affluence); };
    switch (in.outcome) {
    case DateOutcome::Success:
    case DateOutcome::GreatSuccess: {
        std::int32_t xp = cell(in.experienceDraw ? 5 : 4);
        if (in.dateNumber == 3) xp += cell(7);
        else if (in.dateNumber == 2) xp += cell(6);
        return xp;
    }
    case DateOutcome::SeeAgain: return cell(3);
    case DateOutcome::CandidateWalkout:
    case DateOutcome::Dumped: return cell(2);
    case DateOutcome::Rejected: return cell(1);
    default: return 0;
    }
}
} // namespace

RewardTables RewardTables::Load() {
    RewardTables t;
    t.fee = Model::GenerationTable::Get(FeeTable);
    t.tip = Model::GenerationTable::Get(TipTable);
    t.bonus = Model::GenerationTable::Get(BonusTable);
    t.reputation = Model::GenerationTable::Get(ReputationTable);
    t.experience = Model::GenerationTable::Get(ExperienceTable);
    t.avatar = Model::GenerationTable::Get(AvatarTable);
    t.comments = Model::GenerationTable::Get(CommentTable);
    // A missing table is reported here by name but doesn't stop the load, so the caller still gets
    // the whole set.
    for (auto [table, name] : {std::pair{&t.fee, FeeTable}, {&t.tip, TipTable}, {&t.bonus, BonusTable},
                               {&t.reputation, ReputationTable}, {&t.experience, ExperienceTable},
                               {&t.avatar, AvatarTable}, {&t.comments, CommentTable}})
        if (!table->Exists()) Platform::Log::Error(fmt::format("[PostDateAnalysis] Missing table {0}", name));
    return t;
}

std::int32_t IntCell(const Model::GenerationTable& table, const char* tableName, std::int32_t row,
                     std::int32_t column) {
    const std::string& cell = table.Cell(row, column);
    std::int32_t value = 0;
    // Tested before parsing so that the log tells an absent cell from a malformed one.
    if (cell.empty()) {
        Platform::Log::Error(fmt::format("[PostDateAnalysis] {0}: no cell at row {1}, column {2}; reads 0", tableName,
                                         row, column));
        return 0;
    }
    if (!VXToolbox::StringToolbox::TryParseInt(cell, value, true)) {
        Platform::Log::Error(fmt::format("[PostDateAnalysis] {0}: row {1}, column {2} holds \"{3}\", not a whole "
                                         "number; reads 0",
                                         tableName, row, column, cell));
        return 0;
    }
    return value;
}

Rewards ComputeRewards(const RewardTables& t, const RewardInputs& in) {
    Rewards r;
    // The enum's numeric value is the column itself, so reordering Reputation would shift the fee,
    // date bonus and avatar bonus.
    const std::int32_t tier = static_cast<std::int32_t>(in.reputation);
    r.fee = IntCell(t.fee, T::FeeTable, 1, tier);
    r.clientTip = Tip(t, in, in.client.affluence);
    r.candidateTip = Tip(t, in, in.candidate.affluence);
    // Only the second and third dates earn this; on any other date number it stays 0.
    if (in.dateNumber == 3) r.dateBonus = IntCell(t.bonus, T::BonusTable, 2, tier);
    else if (in.dateNumber == 2) r.dateBonus = IntCell(t.bonus, T::BonusTable, 1, tier);
    for (const RewardSide* side : {&in.client, &in.candidate})
        if (side->online) r.avatarBonus += IntCell(t.avatar, T::AvatarTable, 1, tier);
    // Row 0 means no reputation for this outcome, and skipping it avoids a needless lookup.
    // Otherwise both sides read the same row, each in its own affluence column, and the two are
    // added.
    if (const std::int32_t row = ReputationRow(in.outcome); row > 0)
        r.reputationChange = IntCell(t.reputation, T::ReputationTable, row, in.client.affluence) +
                             IntCell(t.reputation, T::ReputationTable, row, in.candidate.affluence);
    r.experience = Experience(t, in, in.client.affluence) + Experience(t, in, in.candidate.affluence);
    // Pearls need a match and a side that is both online and a friend: 10 for one such side, 20
    // for both. The avatar bonus above needs only online, whatever the outcome.
    if (IsMatch(in.outcome))
        for (const RewardSide* side : {&in.client, &in.candidate})
            if (side->online && side->onlineFriend) r.pearls += 10;
    return r;
}

Comment ChooseComment(const Model::GenerationTable& table, const CommentRequest& q) {
    using L = CommentTableLayout;
    Comment c;
    const bool clientLate = q.outcome == DateOutcome::CandidateWalkout &&
                            q.walkoutReason == Model::WalkoutReason::ClientLate;
    // Only the client speaks this line, from the third bad date on; the candidate of the same date
    // falls through to the score rows. A late client takes precedence.
    const bool tooManyBadDates = !clientLate && q.clientBadDates >= 3 && !q.clientIsHostess &&
                                 IsBadOutcome(q.outcome) && q.speakerIsClient;
    if (clientLate) {
        c.row = L::ClientLateWalkoutRow;
        c.offset = q.speakerIsClient ? L::DefaultOffset : L::DumpedOffset;
    } else if (tooManyBadDates) {
        c.row = L::BadOutcomeAfterTooManyDatesRow;
        c.offset = L::DefaultOffset;
    } else {
        c.row = -1;
        // The first row whose threshold is at or below the score wins, so thresholds must descend.
        // With 90, 60 and 30 in rows 1 to 3, a score of 70 stops at row 2. Empty or non-numeric
        // cells are passed over without a log.
        for (std::int32_t row = 1; row < table.Length(); ++row) {
            std::int32_t threshold = 0;
            const std::string& cell = table.Cell(row, q.speakerAffluence);
            if (!cell.empty() && VXToolbox::StringToolbox::TryParseInt(cell, threshold, true) && threshold <= q.score) {
                c.row = row;
                break;
            }
        }
        // No threshold was low enough. In a table of 23 rows this gives row 20, just above the
        // fixed rows 21 and 22.
        if (c.row < 0) c.row = table.Length() - 3;
        // The speakers take opposite blocks: after a walkout or dumping the client reads offset 6
        // and the candidate 12, and a rejection swaps them.
        if (q.outcome == DateOutcome::CandidateWalkout || q.outcome == DateOutcome::Dumped)
            c.offset = q.speakerIsClient ? L::DumpedOffset : L::DumpingOffset;
        else if (q.outcome == DateOutcome::Rejected)
            c.offset = q.speakerIsClient ? L::DumpingOffset : L::DumpedOffset;
        else
            c.offset = L::DefaultOffset;
    }
    Platform::Log::Message(fmt::format("Offset for {0} is {1}", q.speakerIsClient ? "client" : "candidate", c.offset));

    // Reached only when the table has fewer than three rows, which makes the fallback negative.
    // The result keeps its default expression and an empty text.
    if (c.row < 0) {
        Platform::Log::Error(fmt::format("Could not find a valid comment row for score {0}, outcome {1}, and affluence {2}",
                                         q.score, Platform::EnumInfo<DateOutcome>::ToString(q.outcome),
                                         q.speakerAffluence));
        return c;
    }
    Model::VoiceType voice = q.voice;
    // Folding must come before the text column is computed, since the voice selects that column.
    if (q.fewerVoiceTypes) {
        if (voice == Model::VoiceType::Earthy) voice = Model::VoiceType::Normal;
        else if (voice == Model::VoiceType::Nerdy) voice = Model::VoiceType::Trendy;
    }
    // Each block is six columns wide, the expression first and the texts by voice after it. Offset
    // 6 puts the expression in column 11 and the texts from column 12.
    const std::int32_t expressionColumn = c.offset + L::ExpressionStartIndex;
    const std::int32_t textColumn = c.offset + L::DialogueStartIndex + static_cast<std::int32_t>(voice);
    const auto& cells = table.Row(c.row);
    if (!table.HasRow(c.row) || textColumn >= static_cast<std::int32_t>(cells.size())) {
        Platform::Log::Error(fmt::format("Error accessing comments table at row {0} Offset was {1}", c.row, c.offset));
        return c;
    }
    c.expression = cells[static_cast<std::size_t>(expressionColumn)];
    c.text = cells[static_cast<std::size_t>(textColumn)];
    return c;
}

} // namespace QOVA::DateAnalysis
