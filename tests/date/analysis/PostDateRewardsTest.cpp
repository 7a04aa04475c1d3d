/*
 * Checks ComputeRewards and ChooseComment against small tables built in memory, whose cells are
 * numbered or named after their own position so that a result points back to the cells read. Each
 * fixture registers its tables in its own database, points GenerationTable at it with UseDatabase,
 * and only then loads or fetches them. That choice outlives the fixture unless it is undone, so
 * TearDown clears it before the database is destroyed. Expected values are worked out from row
 * numbers inside the tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetTable.h"
#include "date/analysis/PostDateRewards.h"
#include "platform/EnumInfo.h"

namespace DateTest {
namespace PostDateRewardsTests {

using namespace QOVA::DateAnalysis;
using QOVA::Model::DateOutcome;
using QOVA::Model::Difficulty;
using QOVA::Model::Reputation;
using QOVA::Model::VoiceType;
using QOVA::Model::WalkoutReason;

// Every cell of the tip, reputation and experience tables is row * 100 + column, so a sum shows
// which rows were read; the per-tier tables are row * 1000 + tier.
std::string Grid(int rows, int columns, int rowScale) {
    // The first column holds the row key, so data columns count from 1. Grid(2, 2, 100) gives the
    // header key,c1,c2 and the rows r1,101,102 and r2,201,202.
    std::string csv = "key";
    for (int c = 1; c <= columns; ++c) csv += ",c" + std::to_string(c);
    for (int r = 1; r <= rows; ++r) {
        csv += "\nr" + std::to_string(r);
        for (int c = 1; c <= columns; ++c) csv += "," + std::to_string(r * rowScale + c);
    }
    return csv;
}

class PostDateRewardsTest : public ::testing::Test {
protected:
    // Load comes last, once the tables are registered and the database is chosen. The fee, bonus
    // and avatar tables have five columns, one per reputation tier; the tip, reputation and
    // experience tables have four, one per affluence.
    void SetUp() override {
        Add(RewardTables::FeeTable, Grid(1, 5, 1000));
        Add(RewardTables::TipTable, Grid(8, 4, 100));
        Add(RewardTables::BonusTable, Grid(2, 5, 1000));
        Add(RewardTables::ReputationTable, Grid(5, 4, 100));
        Add(RewardTables::ExperienceTable, Grid(7, 4, 100));
        // The avatar amounts differ by tier: the default Good reputation is the third tier and
        // reads 9.
        Add(RewardTables::AvatarTable, "key,1,2,3,4,5\nr1,7,8,9,10,11");
        QOVA::Model::GenerationTable::UseDatabase(&db);
        tables = RewardTables::Load();
    }
    void TearDown() override { QOVA::Model::GenerationTable::UseDatabase(nullptr); }
    // The name is set before registering because tables are looked up by it. Adding a name a
    // second time replaces what a later Load finds, which the test of missing cells relies on.
    void Add(const std::string& name, const std::string& csv) {
        auto table = std::make_shared<QOVA::SpreadsheetTable>(QOVA::SpreadsheetTable::FromCSV(csv));
        table->name = name;
        db.RegisterTable(table);
    }
    // The two sides get the outer affluence columns, 1 and 4, so a mix-up between them changes the
    // sum. With the default Good reputation, tier tables are read in column 3.
    static RewardInputs Inputs(DateOutcome outcome, Difficulty difficulty = Difficulty::Medium) {
        RewardInputs in;
        in.outcome = outcome;
        in.difficulty = difficulty;
        in.reputation = Reputation::Good;
        in.client.affluence = 1;
        in.candidate.affluence = 4;
        return in;
    }

    QOVA::SpreadsheetDatabase db;
    RewardTables tables;
};

TEST_F(PostDateRewardsTest, TipsReadTheOutcomeRowsAndTheDifficultyRowForEachSide) {
    struct Case {
        DateOutcome outcome;
        Difficulty difficulty;
        // Tip rows expected to be read for both sides; a row listed twice is added twice.
        std::vector<int> rows;
    };
    // Each outcome has a base row, the difficulty adds row 6, 7 or 8, and a match adds one more.
    // Success at a Medium venue reads rows 4, 7 and 5: the client gets 401 + 701 + 501 = 1603 and
    // the candidate 404 + 704 + 504 = 1612. An unknown outcome reads no row, so both tips are 0.
    const std::vector<Case> cases = {
        {DateOutcome::Success, Difficulty::Medium, {4, 7, 5}},
        {DateOutcome::GreatSuccess, Difficulty::Hard, {4, 8, 6}},
        // An Easy venue's row is the GreatSuccess row, so it is read twice.
        {DateOutcome::GreatSuccess, Difficulty::Easy, {4, 6, 6}},
        {DateOutcome::SeeAgain, Difficulty::Easy, {3, 6}},
        {DateOutcome::CandidateWalkout, Difficulty::Medium, {2, 7}},
        {DateOutcome::Dumped, Difficulty::Hard, {2, 8}},
        {DateOutcome::Rejected, Difficulty::Medium, {1, 7}},
        // An unknown difficulty falls on row 5.
        {DateOutcome::SeeAgain, Difficulty::Unknown, {3, 5}},
        {DateOutcome::Unknown, Difficulty::Medium, {}},
    };
    for (const auto& c : cases) {
        Rewards r = ComputeRewards(tables, Inputs(c.outcome, c.difficulty));
        int client = 0, candidate = 0;
        for (int row : c.rows) client += row * 100 + 1, candidate += row * 100 + 4;
        EXPECT_EQ(r.clientTip, client) << Platform::EnumInfo<DateOutcome>::ToString(c.outcome);
        EXPECT_EQ(r.candidateTip, candidate) << Platform::EnumInfo<DateOutcome>::ToString(c.outcome);
    }
}

TEST_F(PostDateRewardsTest, FeeAndDateBonusFollowTheReputationTierAndTheDateNumber) {
    for (auto outcome : {DateOutcome::Rejected, DateOutcome::Success, DateOutcome::Unknown}) {
        // The bonus row is the date number less one: date 2 reads 1003 from row 1 and date 3 reads
        // 2003 from row 2, while dates 1 and 4 pay nothing. The outcome makes no difference. The
        // first pair is spelled out so that the compiler can deduce the type of the list.
        for (auto [dateNumber, bonus] : {std::pair{1, 0}, {2, 1003}, {3, 2003}, {4, 0}}) {
            RewardInputs in = Inputs(outcome);
            in.dateNumber = dateNumber;
            Rewards r = ComputeRewards(tables, in);
            EXPECT_EQ(r.fee, 1003);
            EXPECT_EQ(r.dateBonus, bonus) << "date " << dateNumber;
            // The total covers coins only; pearls, reputation and experience are kept apart from
            // it.
            EXPECT_EQ(r.TotalCoins(), r.fee + r.dateBonus + r.Tips() + r.avatarBonus);
        }
    }
    // Fabulous is the fifth tier, so the fee comes from the last column.
    RewardInputs fabulous = Inputs(DateOutcome::SeeAgain);
    fabulous.reputation = Reputation::Fabulous;
    EXPECT_EQ(ComputeRewards(tables, fabulous).fee, 1005);
}

TEST_F(PostDateRewardsTest, OnlineCharactersBringTheAvatarBonusAndFriendsBringPearlsOnlyOnAMatch) {
    struct Case {
        DateOutcome outcome;
        bool clientOnline, clientFriend, candidateOnline, candidateFriend;
        int avatar, pearls;
    };
    // Each online side adds 9, whatever the outcome. Pearls need both a match and a friend, at 10
    // per friend, so two friends who only agree to meet again bring 18 coins and no pearls.
    const std::vector<Case> cases = {
        {DateOutcome::Success, false, false, false, false, 0, 0},
        {DateOutcome::Success, true, true, false, false, 9, 10},
        {DateOutcome::GreatSuccess, true, true, true, true, 18, 20},
        {DateOutcome::GreatSuccess, true, false, true, true, 18, 10}, // an online stranger brings no pearls
        {DateOutcome::SeeAgain, true, true, true, true, 18, 0},
        {DateOutcome::Dumped, false, false, true, true, 9, 0},
    };
    for (const auto& c : cases) {
        RewardInputs in = Inputs(c.outcome);
        // Assigning the whole side replaces what Inputs set, so the affluences 1 and 4 are
        // repeated here.
        in.client = {1, c.clientOnline, c.clientFriend};
        in.candidate = {4, c.candidateOnline, c.candidateFriend};
        Rewards r = ComputeRewards(tables, in);
        EXPECT_EQ(r.avatarBonus, c.avatar);
        EXPECT_EQ(r.pearls, c.pearls);
    }
}

TEST_F(PostDateRewardsTest, ReputationAndExperienceAddBothSidesRows) {
    struct Case {
        DateOutcome outcome;
        int dateNumber;
        bool draw;
        // Zero stands for no row, and the expected change is then 0.
        int reputationRow;
        std::vector<int> xpRows;
    };
    // The draw matters only for a match: it moves Success from experience row 4 to 5 but leaves
    // Dumped on 2 and SeeAgain on 3. GreatSuccess reads a second row as well.
    const std::vector<Case> cases = {
        {DateOutcome::Rejected, 1, false, 1, {1}},
        {DateOutcome::CandidateWalkout, 2, false, 2, {2}},
        {DateOutcome::Dumped, 3, true, 2, {2}},
        {DateOutcome::SeeAgain, 2, true, 3, {3}},
        {DateOutcome::Success, 1, false, 4, {4}},
        {DateOutcome::Success, 1, true, 4, {5}},
        {DateOutcome::GreatSuccess, 2, false, 5, {4, 6}},
        {DateOutcome::GreatSuccess, 3, true, 5, {5, 7}},
        {DateOutcome::Success, 4, false, 4, {4}},
        {DateOutcome::Unknown, 2, true, 0, {}},
    };
    for (const auto& c : cases) {
        RewardInputs in = Inputs(c.outcome);
        in.dateNumber = c.dateNumber;
        in.experienceDraw = c.draw;
        Rewards r = ComputeRewards(tables, in);
        // Both affluence columns of a row are added, so row 4 gives 401 + 404 = 805. GreatSuccess
        // with the draw reads experience rows 5 and 7, which makes 501 + 504 + 701 + 704 = 2410.
        const int reputation = c.reputationRow ? (c.reputationRow * 100 + 1) + (c.reputationRow * 100 + 4) : 0;
        int xp = 0;
        for (int row : c.xpRows) xp += (row * 100 + 1) + (row * 100 + 4);
        EXPECT_EQ(r.reputationChange, reputation) << Platform::EnumInfo<DateOutcome>::ToString(c.outcome);
        EXPECT_EQ(r.experience, xp) << Platform::EnumInfo<DateOutcome>::ToString(c.outcome) << " date "
                                    << c.dateNumber;
    }
}

TEST_F(PostDateRewardsTest, ANonNumericOrMissingCellReadsZeroAndTheRestStillPays) {
    // The word sits in the third tier, the one a Good reputation reads. The tip table below has a
    // single row and column, so the candidate's affluence column is missing too.
    Add(RewardTables::FeeTable, "key,1,2,3,4,5\nr1,10,20,lots,40,50");
    Add(RewardTables::TipTable, "key,1\nr1,5");
    // Loaded again so that the two replacements are the tables read; the others stay as SetUp made
    // them.
    tables = RewardTables::Load();
    Rewards r = ComputeRewards(tables, Inputs(DateOutcome::Rejected));
    EXPECT_EQ(r.fee, 0);
    EXPECT_EQ(r.clientTip, 5); // row 1 read, the missing difficulty row reads 0
    EXPECT_EQ(r.candidateTip, 0);
    EXPECT_EQ(r.reputationChange, 101 + 104);
}

// The comments table: 20 score rows (thresholds 95, 90, ... 0 for every affluence), then the
// too-many-bad-dates row and the client-late row. Each cell names its row, block and voice.
class PostDateCommentsTest : public ::testing::Test {
protected:
    // Columns 1 to 4 hold the thresholds and columns 5 to 22 hold three blocks of six: a face,
    // then five texts by voice. Blocks start at columns 5, 11 and 17, and cells carry the offset
    // 0, 6 or 12 in their names. So t10_12_0 is row 10, third block, first voice.
    void SetUp() override {
        std::string csv = "key,a1,a2,a3,a4";
        for (int i = 0; i < 18; ++i) csv += ",h" + std::to_string(i);
        for (int row = 1; row <= 22; ++row) {
            csv += "\nr" + std::to_string(row);
            // Row 1 needs 95, row 10 needs 50 and row 20 needs 0. Rows 21 and 22 get empty
            // thresholds, since they are chosen by circumstance and not by score.
            for (int a = 1; a <= 4; ++a)
                csv += row <= 20 ? "," + std::to_string(100 - 5 * row) : std::string(",");
            for (int block = 0; block < 3; ++block) {
                csv += ",face" + std::to_string(row) + "_" + std::to_string(block * 6);
                for (int v = 0; v < 5; ++v)
                    csv += ",t" + std::to_string(row) + "_" + std::to_string(block * 6) + "_" + std::to_string(v);
            }
        }
        comments = QOVA::SpreadsheetTable::FromCSV(csv);
        comments.name = RewardTables::CommentTable;
        auto shared = std::make_shared<QOVA::SpreadsheetTable>(comments);
        db.RegisterTable(shared);
        QOVA::Model::GenerationTable::UseDatabase(&db);
        table = QOVA::Model::GenerationTable::Get(RewardTables::CommentTable);
    }
    void TearDown() override { QOVA::Model::GenerationTable::UseDatabase(nullptr); }

    QOVA::SpreadsheetDatabase db;
    QOVA::SpreadsheetTable comments;
    QOVA::Model::GenerationTable table;
};

TEST_F(PostDateCommentsTest, RowAndBlockFollowScoreOutcomeAndSpeaker) {
    struct Case {
        const char* name;
        CommentRequest request;
        std::string expression, text;
    };
    // Fields not set here keep their defaults, with which the first text of a block is read.
    auto req = [](int score, DateOutcome outcome, bool client) {
        CommentRequest q;
        q.score = score;
        q.outcome = outcome;
        q.speakerIsClient = client;
        return q;
    };
    // A score of 50 would pick row 10, so landing on row 22 shows that the client's lateness
    // outranks the score.
    CommentRequest late = req(50, DateOutcome::CandidateWalkout, true);
    late.walkoutReason = WalkoutReason::ClientLate;
    CommentRequest lateCandidate = late;
    lateCandidate.speakerIsClient = false;
    // The third bad date moves only the client to row 21. The candidate in the same request stays
    // on the score row.
    CommentRequest thirdBadClient = req(50, DateOutcome::Dumped, true);
    thirdBadClient.clientBadDates = 3;
    CommentRequest thirdBadCandidate = thirdBadClient;
    thirdBadCandidate.speakerIsClient = false;
    // For a hostess the bad-date count is ignored, and the line falls back to the score row 10
    // with the dumped client's block.
    CommentRequest hostess = thirdBadClient;
    hostess.clientIsHostess = true;
    CommentRequest posh = req(96, DateOutcome::Success, true);
    posh.voice = VoiceType::Posh;
    CommentRequest folded = req(96, DateOutcome::Success, true);
    folded.voice = VoiceType::Nerdy;
    folded.fewerVoiceTypes = true;

    // The later blocks go by who turned whom down: a dumped client and a rejected candidate share
    // offset 6, a dumped candidate and a rejected client share offset 12. A score of -20 is under
    // even row 20's zero and still lands there.
    const std::vector<Case> cases = {
        {"top score", req(96, DateOutcome::Success, true), "face1_0", "t1_0_0"},
        {"threshold met exactly", req(50, DateOutcome::SeeAgain, false), "face10_0", "t10_0_0"},
        {"below every threshold", req(-20, DateOutcome::Success, true), "face20_0", "t20_0_0"},
        {"dumped client", req(50, DateOutcome::Dumped, true), "face10_6", "t10_6_0"},
        {"dumped candidate", req(50, DateOutcome::Dumped, false), "face10_12", "t10_12_0"},
        {"rejected client", req(50, DateOutcome::Rejected, true), "face10_12", "t10_12_0"},
        {"rejected candidate", req(50, DateOutcome::Rejected, false), "face10_6", "t10_6_0"},
        {"client late, client", late, "face22_0", "t22_0_0"},
        {"client late, candidate", lateCandidate, "face22_6", "t22_6_0"},
        {"third bad date, client", thirdBadClient, "face21_0", "t21_0_0"},
        {"third bad date, candidate", thirdBadCandidate, "face10_12", "t10_12_0"},
        {"hostess client", hostess, "face10_6", "t10_6_0"},
        {"posh voice", posh, "face1_0", "t1_0_1"},
        {"nerdy read as trendy", folded, "face1_0", "t1_0_3"},
    };
    for (const auto& c : cases) {
        Comment comment = ChooseComment(table, c.request);
        EXPECT_EQ(comment.expression, c.expression) << c.name;
        EXPECT_EQ(comment.text, c.text) << c.name;
    }
}

TEST_F(PostDateCommentsTest, ATableThatCannotAnswerGivesAnEmptyCommentWithTheDefaultFace) {
    // A single score row that does not match leaves no row at all.
    QOVA::SpreadsheetDatabase small;
    auto one = std::make_shared<QOVA::SpreadsheetTable>(
        QOVA::SpreadsheetTable::FromCSV("key,a1,a2,a3,a4,e,n,p,ea,t,ne\nr1,50,50,50,50,smile,hi,hi,hi,hi,hi"));
    one->name = RewardTables::CommentTable;
    small.RegisterTable(one);
    // From here on lookups go to the small database, so the table is fetched by name for each call
    // instead of using the fixture's member.
    QOVA::Model::GenerationTable::UseDatabase(&small);
    CommentRequest q;
    q.score = 10;
    Comment none = ChooseComment(QOVA::Model::GenerationTable::Get(RewardTables::CommentTable), q);
    EXPECT_EQ(none.row, -1);
    EXPECT_EQ(none.expression, Comment::FallbackExpression);
    EXPECT_EQ(none.text, "");

    // A block past the row's end (a Dumped candidate reads from column 17).
    q.score = 60;
    q.outcome = DateOutcome::Dumped;
    q.speakerIsClient = false;
    Comment shortRow = ChooseComment(QOVA::Model::GenerationTable::Get(RewardTables::CommentTable), q);
    EXPECT_EQ(shortRow.expression, Comment::FallbackExpression);
    EXPECT_EQ(shortRow.text, "");

    // The client-late row is missing from a short table.
    q.outcome = DateOutcome::CandidateWalkout;
    q.walkoutReason = WalkoutReason::ClientLate;
    Comment missing = ChooseComment(QOVA::Model::GenerationTable::Get(RewardTables::CommentTable), q);
    EXPECT_EQ(missing.text, "");
    // The small database is destroyed when this body ends, before TearDown runs, so the lookup is
    // moved back to one that is still alive.
    QOVA::Model::GenerationTable::UseDatabase(&db);
}

} // namespace PostDateRewardsTests
} // namespace DateTest
