/*
 * Tests the job topic on small tables whose rows make the outcome easy to work out by hand: which
 * jobs the client can claim, how income is rated, how one side judges the other's job and what
 * remains after the story ends. The fixture loads six jobs and gives both characters one; a test
 * may swap in fewer rows to force a particular invented job. The topic object stays the same
 * across the runs of a test, so a claim left over from an earlier run would show.
 */
#include "date/topics/OccupationStoryHandler.h"

#include <set>

#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/toolbox/RandomToolbox.h"
#include "date/topics/TopicTables.h"
#include "date/topics/TopicTestSupport.h"
#include "model/characters/CharacterPersonality.h"
#include "model/matchmaking/CharacterScoring.h"
#include "model/text/TranslationText.h"
#include "support/LogCapture.h"

namespace TopicTest {
namespace OccupationStoryHandlerTests {

using QOVA::OccupationStoryHandler;
using QOVA::UIChoiceBubble;
using QOVA::Model::GameText;

// Success is the column the income ratings come from. The article is text, so Jobs leaves it out
// of the column list it passes along.
const std::string Header = "key,edgy,vintage,hipster,chic,arty,practical,sporty,glam,geeky,academic,Success,article\n";
// Edgy judges: the barista is loved, the shop assistant disliked.
const std::string Barista = "#jobName421,2,0,0,0,0,0,0,0,0,0,0,a\n";
const std::string ShopAssistant = "#jobName422,-2,0,0,0,0,0,0,0,0,0,1,a\n";
const std::string Waiter = "#jobName423,1,0,0,0,0,0,0,0,0,0,3,a\n";
const std::string Gardener = "#jobName424,0,0,0,0,0,0,0,0,0,0,,a\n";
const std::string Cleaner = "#jobName425,0,0,0,0,0,0,0,0,0,0,lots,a\n";
const std::string Bartender = "#jobName426,-1,0,0,0,0,0,0,0,0,0,4,a\n";

Json Wait() { return Node("wait", {}, {{"in", FlowIn()}}); }
Json JobChoice(const std::string& dataset, const Json& outputs) {
    return Node("choice", {{"header", {{"_ref", "#date03"}}}, {"dataset", dataset}}, {{"in", FlowIn()}}, outputs);
}

// The client is a shop assistant, the candidate a barista; both judge with edgy taste.
class OccupationTopicTest : public TopicFixture {
protected:
    void SetUp() override {
        TopicFixture::SetUp();
        Jobs(Barista + ShopAssistant + Waiter + Gardener + Cleaner + Bartender);
        client->AddPersonalityData();
        candidate->AddPersonalityData();
        client->Personality->SetOccupation("#jobName422");
        candidate->Personality->SetOccupation("#jobName421");
    }
    // Adding under the same name takes the place of the earlier table. Tests rely on that to
    // narrow the choice of jobs after SetUp has put in six.
    void Jobs(const std::string& rows) {
        tables.Add("occupations", Header + rows,
                   {"edgy", "vintage", "hipster", "chic", "arty", "practical", "sporty", "glam", "geeky", "academic", "Success"});
    }
    std::vector<std::string> OfferedJobs() const { return Texts(); }
    // "Income Rating" for the story variable `who`, asked by a waiting node.
    int IncomeRating(const std::string& who) {
        Json nodes = {{"start", StartNode("use")},
                      {"value", Node("prototype", {{"nodeName", "Income Rating"}, {"character", who}}, {},
                                     {{"rating", {{"type", "integer"}}}})},
                      {"use", Node("wait", {}, {{"in", FlowIn()}, {"v", {{"type", "integer"}, {"targetNode", "value"},
                                                                         {"targetPort", "rating"}}}})}};
        auto story = Play(topic, nodes);
        Json value = StoryTest::StoryHarness::Output(*story, "value", "rating", "integer");
        return value.is_number() ? value.get<int>() : -99;
    }

    TopicTables tables;
    OccupationStoryHandler topic;
};

TEST_F(OccupationTopicTest, InventedJobsAreNeverEitherRealJobAndNeverTwiceTheSame) {
    Jobs(Barista + ShopAssistant + Waiter + Gardener);
    std::set<std::string> secondSlots;
    for (int seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        // The order of the invented jobs is random. A seed of its own for each round keeps the run
        // repeatable and still lets secondSlots require that both jobs turn up in the second slot.
        VXToolbox::RandomToolbox::ResetSeed(seed, 0);
        AskChoice(topic, "clientJob", {"truth", "lie"});
        const auto jobs = OfferedJobs();
        ASSERT_EQ(jobs.size(), 3u);
        EXPECT_EQ(jobs[0], GameText::GetString("#jobName422"));
        // With four jobs in the table only the waiter and the gardener can be made up.
        std::set<std::string> invented{jobs[1], jobs[2]};
        // Comparing sets ignores the order and also catches a repeat: the same job twice would
        // leave one entry instead of two.
        EXPECT_EQ(invented, (std::set<std::string>{GameText::GetString("#jobName423"), GameText::GetString("#jobName424")}));
        secondSlots.insert(jobs[1]);
        const auto& items = bubbles.back().config.Items();
        EXPECT_EQ(items[0].truthOrLie, UIChoiceBubble::TruthOrLie::Truth);
        EXPECT_EQ(items[0].style, UIChoiceBubble::ButtonStyle::Blue);
        EXPECT_EQ(items[1].truthOrLie, UIChoiceBubble::TruthOrLie::Lie);
        EXPECT_EQ(items[2].style, UIChoiceBubble::ButtonStyle::Red);
        stories.back()->EndStory();
    }
    EXPECT_EQ(secondSlots.size(), 2u) << "the invented jobs come in either order";
}

TEST_F(OccupationTopicTest, ATableWithoutOtherJobsOffersOnlyTheTruth) {
    Jobs(Barista + ShopAssistant);
    // Both real jobs are excluded and no other row is left, so the result is an empty string. The
    // bubble then leaves the invented options out rather than showing blank ones.
    EXPECT_EQ(OccupationStoryHandler::GetRandomOccupationForClient("#jobName422", "#jobName421", {}), "");
    AskChoice(topic, "clientJob", {"truth", "lie"});
    EXPECT_EQ(OfferedJobs(), (std::vector<std::string>{GameText::GetString("#jobName422")}));
    EXPECT_EQ(Pick(0), "truth");
}

TEST_F(OccupationTopicTest, IncomeRatingsBelowTwoOrUnreadableRateOne) {
    struct Case { const char* job; int rating; };
    // Success is 0 for 421, 1 for 422, 3 for 423 and 4 for 426; it is blank for 424, a word for
    // 425, and the last job has no row. Thus 0 is raised to 1, 3 stays 3, and a missing number
    // gives 1.
    for (const Case& c : {Case{"#jobName421", 1}, Case{"#jobName422", 1}, Case{"#jobName423", 3},
                          Case{"#jobName424", 1}, Case{"#jobName425", 1}, Case{"#jobName426", 4},
                          Case{"#noSuchJob", 1}}) {
        QOVATest::LogCapture log;
        EXPECT_EQ(OccupationStoryHandler::IncomeRatingForJob(c.job), c.rating) << c.job;
        if (std::string(c.job) == "#jobName425") {
            EXPECT_TRUE(log.Contains("Failed to parse lots as int"));
        }
    }
}

TEST_F(OccupationTopicTest, AClaimedJobIsRatedForIncomeWhileTheCandidateJudgesTheRealOne) {
    // Asked before the client says anything, the rating is of the real job.
    EXPECT_EQ(IncomeRating("client"), 1);
    EXPECT_EQ(IncomeRating("candidate"), 1);
    // With the two real jobs excluded, the bartender is the one job left to invent, so the option
    // at index 1 is known without setting a seed.
    Jobs(Barista + ShopAssistant + Bartender);
    // The rating and score nodes hang off w_lie as inputs, so they are asked after the client has
    // answered. Asked earlier, the rating would be the real job's 1, as in the two checks above.
    Play(topic, {{"start", StartNode("job")},
                 {"job", JobChoice("clientJob", {{"truth", Flow("w_truth")}, {"lie", Flow("w_lie")}})},
                 {"w_truth", Wait()},
                 {"rating", Node("prototype", {{"nodeName", "Income Rating"}, {"character", "client"}}, {},
                                 {{"rating", {{"type", "integer"}}}})},
                 {"score", Node("prototype", {{"nodeName", "Score Client"}}, {}, {{"score", {{"type", "integer"}}}})},
                 {"w_lie", Node("wait", {}, {{"in", FlowIn()},
                                             {"r", {{"type", "integer"}, {"targetNode", "rating"}, {"targetPort", "rating"}}},
                                             {"s", {{"type", "integer"}, {"targetNode", "score"}, {"targetPort", "score"}}}})}});
    EXPECT_EQ(Texts()[1], GameText::GetString("#jobName426"));
    EXPECT_EQ(Pick(1), "lie");
    EXPECT_NE(GameText::ReplaceSymbols("I'm @ClientOccupation.").find("bartender"), std::string::npos);
    EXPECT_EQ(StoryTest::StoryHarness::Output(*stories.back(), "rating", "rating", "integer"), 4)
        << "the bartender the client claimed";
    const int real = QOVA::Model::CharacterScoring::ScoreOccupation(*candidate, "#jobName422");
    // Guards the next check: if both jobs scored the same, it could not tell which of them was
    // judged.
    ASSERT_NE(real, QOVA::Model::CharacterScoring::ScoreOccupation(*candidate, "#jobName426"));
    EXPECT_EQ(StoryTest::StoryHarness::Output(*stories.back(), "score", "score", "integer"), real)
        << "the candidate still judges the shop assistant";
    // A new run that asks before the answer does not take the last date's claim.
    stories.back()->EndStory();
    EXPECT_EQ(IncomeRating("client"), 1);
}

TEST_F(OccupationTopicTest, SameJobsMatchAndTheClientLovesTheCandidatesJobWithoutABubble) {
    EXPECT_EQ(AskPrototype(topic, "Jobs Match?", {"Yes", "No"}), "No");
    client->Personality->SetOccupation("#jobName421");
    EXPECT_EQ(AskPrototype(topic, "Jobs Match?", {"Yes", "No"}), "Yes");
    // The barista's edgy value of 2 is love, so the choice goes to truth by itself and AskChoice
    // already returns the parked node.
    EXPECT_EQ(AskChoice(topic, "candidateChoice", {"truth", "lie"}), "truth");
    EXPECT_TRUE(bubbles.empty());
    EXPECT_EQ(LastOutput("score", "integer"), 2);
}

TEST_F(OccupationTopicTest, TheClientsOpinionOfTheCandidatesJobIsTheTruthOrTheFlatteringLie) {
    candidate->Personality->SetOccupation("#jobName424");
    // An edgy cell of 0 scores -1 here, short of love. A bubble therefore opens, and AskChoice
    // returns an empty string because no wait node has been reached yet.
    ASSERT_EQ(QOVA::Model::CharacterScoring::ScoreOccupation(*client, "#jobName424"), -1);
    EXPECT_EQ(AskChoice(topic, "candidateChoice", {"truth", "lie"}), "");
    EXPECT_EQ(Texts(), (std::vector<std::string>{GameText::GetString("#restaurant17"), GameText::GetString("#restaurant14")}));
    EXPECT_EQ(Pick(0), "truth");
    EXPECT_EQ(LastOutput("score", "integer"), -1);
}

TEST_F(OccupationTopicTest, ARatingWithoutACharacterStopsTheStory) {
    QOVATest::LogCapture log;
    // The same nodes as in IncomeRating, but without a character; the second run adds a reference
    // to an ID that no character has. Both runs stop at the same place, and the logged message
    // tells the two causes apart.
    Json nodes = {{"start", StartNode("use")},
                  {"value", Node("prototype", {{"nodeName", "Income Rating"}}, {}, {{"rating", {{"type", "integer"}}}})},
                  {"use", Node("wait", {}, {{"in", FlowIn()}, {"v", {{"type", "integer"}, {"targetNode", "value"},
                                                                     {"targetPort", "rating"}}}})}};
    Play(topic, nodes);
    EXPECT_TRUE(log.Contains("Character data is null."));
    EXPECT_EQ(Parked(), "") << "the asking node never runs";
    QOVATest::LogCapture unknown;
    nodes["value"]["obj"]["character"] = {{"_ref", "987654"}};
    Play(topic, nodes);
    EXPECT_TRUE(unknown.Contains("Failed to get character from Game State with ID 987654"));
    EXPECT_EQ(Parked(), "");
}

TEST_F(OccupationTopicTest, TheEndRecordsTheTalkAndRemovesBothJobSymbols) {
    EXPECT_EQ(AskPrototype(topic, "Had Job Conversation?", {"Yes", "No"}), "No");
    Play(topic, {{"start", StartNode("job")},
                 {"job", JobChoice("clientJob", {{"truth", Flow("end")}, {"lie", Flow("end")}})},
                 {"end", StoryTest::EndNode()}});
    // Has to be checked while the bubble is open: Pick(0) leads straight to the end node, and the
    // end removes the symbol.
    EXPECT_NE(GameText::ReplaceSymbols("I work as @CandidateOccupation.").find("barista"), std::string::npos);
    Pick(0);
    EXPECT_FALSE(GameText::HasSymbolProcessor("@CandidateOccupation"));
    EXPECT_FALSE(GameText::HasSymbolProcessor("@ClientOccupation"));
    EXPECT_EQ(AskPrototype(topic, "Had Job Conversation?", {"Yes", "No"}), "Yes");
}

TEST(OccupationText, AJobGoesIntoALineWithoutItsArticleWhenTheTableIsMissing) {
    QOVATest::UseShippedTexts();
    auto& db = QOVA::SpreadsheetDatabase::Instance();
    // The database is one shared instance, so the table is taken out for a single call and then
    // put back for later tests. Without a registered table, saved is null and there is nothing to
    // restore.
    auto saved = db.GetTable("occupations");
    db.UnregisterTable("occupations");
    std::string line = "I'm !";
    QOVA::Model::TranslationText::ReplaceOccupationInDialogue(GameText::Language(), line, 4, "#jobName421");
    if (saved) db.RegisterTable(saved);
    EXPECT_EQ(line, "I'm barista!");
}

} // namespace OccupationStoryHandlerTests
} // namespace TopicTest
