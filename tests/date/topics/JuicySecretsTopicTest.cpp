/*
 * Checks a secrets topic handler in which a candidate's secret is uncovered by three questions,
 * from a root topic through a sub-topic to the last detail. The date history holds which secret is
 * in progress, which question comes next and which topics were asked, so a later run can continue
 * where an earlier one stopped. Most tests guess by topic key through the fixture and then read
 * that history, the revealed count and the text symbols. Cleanup() between guesses closes one run
 * of the shared handler before the next.
 */
#include "date/topics/JuicySecretsStoryHandler.h"
#include "date/topics/TopicTestSupport.h"
#include "model/characters/JuicySecret.h"

namespace TopicTest {
namespace JuicySecretsTopicTests {

using QOVA::JuicySecretsStoryHandler;
using QOVA::UIChoiceBubble;
using QOVA::Model::GameText;
using QOVA::Model::JuicySecret;

// Builds the three topic keys by adding one part at a time: Family, Sibling and Rivalry give
// "#secretTopicFamily", "#secretTopicFamilySibling" and "#secretTopicFamilySiblingRivalry". The
// questions go through them in that order.
std::shared_ptr<JuicySecret> Secret(const std::string& key, const std::string& root, const std::string& child,
                                    const std::string& leaf) {
    auto secret = std::make_shared<JuicySecret>();
    secret->Key = key;
    secret->Topics = {"#secretTopic" + root, "#secretTopic" + root + child, "#secretTopic" + root + child + leaf};
    return secret;
}

class JuicySecretsTopicTest : public TopicFixture {
protected:
    // The candidate's secrets are Family at index 0, Love at 1 and Work at 2; the tests use these
    // numbers. The client shares #juicySecret001 but has another Family secret in front of it, so
    // a match by topic and a match by secret give different results. Past belongs to the client
    // alone and is a wrong guess.
    void SetUp() override {
        TopicFixture::SetUp();
        candidate->Personality->JuicySecrets = {Secret("#juicySecret001", "Family", "Sibling", "Rivalry"),
                                                Secret("#juicySecret005", "Love", "Ex", "Stalking"),
                                                Secret("#juicySecret008", "Work", "Boss", "Affair")};
        client->Personality->JuicySecrets = {Secret("#juicySecret004", "Family", "Parents", "Adopted"),
                                             Secret("#juicySecret001", "Family", "Sibling", "Rivalry"),
                                             Secret("#juicySecret013", "Past", "Crime", "Arrest")};
    }
    // Where to start, the question of that number, then "after"; "Client Has Topic" and
    // "Client Matches Secret" follow when `withEnding`.
    void PlayQuestion() {
        auto question = [](const std::string& dataset) {
            return Node("choice", {{"dataset", dataset}}, {{"in", FlowIn()}}, {{"default", Flow("after")}});
        };
        // The test does not choose the question. "Check Start Question" does, from the history,
        // and the three questions then meet in one wait node.
        Json nodes = {{"start", StartNode("check")},
                      {"check", Node("prototype", {{"nodeName", "Check Start Question"}}, {{"in", FlowIn()}},
                                     {{"First", Flow("q1")}, {"Second", Flow("q2")}, {"Third", Flow("q3")}})},
                      {"q1", question("firstQuestion")},
                      {"q2", question("secondQuestion")},
                      {"q3", question("thirdQuestion")},
                      {"after", Node("wait", {}, {{"in", FlowIn()}})}};
        Play(topic, nodes);
    }
    // Plays a question and picks the option with that topic key; returns "isCorrect".
    bool Guess(const std::string& topicKey) {
        PlayQuestion();
        EXPECT_EQ(bubbles.size(), 1u);
        const auto texts = Texts();
        const auto at = std::find(texts.begin(), texts.end(), GameText::GetString(QuestionKey(topicKey)));
        EXPECT_NE(at, texts.end()) << topicKey;
        if (at == texts.end()) return false;
        Pick(static_cast<std::size_t>(at - texts.begin()));
        // One of the three question nodes runs, and its output is the boolean one. The others give
        // a value of another type and are passed over.
        for (const char* q : {"q1", "q2", "q3"}) {
            Json value = StoryTest::StoryHarness::Output(*stories.back(), q, "isCorrect", "bool");
            if (value.is_boolean()) return value.get<bool>();
        }
        // Returning false alone would satisfy a caller that expects a wrong guess, so a failure is
        // recorded as well.
        ADD_FAILURE() << "no isCorrect written";
        return false;
    }
    // The button key of a topic's question row (the sheets name them after the topic).
    static std::string QuestionKey(const std::string& topicKey) {
        // A root topic has a single capital, at the start, so the search begins at index 1. "Love"
        // has no further capital and gives "#sqFirstQLove"; in "WorkLies" the L is found and the
        // key is "#sqQWorkLies".
        const std::string name = topicKey.substr(std::string("#secretTopic").size());
        const bool root = name.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 1) == std::string::npos;
        return root ? "#sqFirstQ" + name : "#sqQ" + name;
    }

    JuicySecretsStoryHandler topic;
};

// Love is the secret at index 1, so that index becomes the current one. Progress 2 is the number
// of the question to ask next, while one topic counts as revealed.
TEST_F(JuicySecretsTopicTest, ARightFirstGuessStartsTheSecretOfThatRootTopic) {
    EXPECT_TRUE(Guess("#secretTopicLove"));
    EXPECT_EQ(History().CurrentJuicySecretsQuestionIndex, 1);
    EXPECT_EQ(History().CurrentJuicySecretsQuestionProgress, 2);
    EXPECT_EQ(candidate->Personality->JuicySecrets[1]->NumTopicsRevealed, 1);
    EXPECT_EQ(History().AskedJuicySecretsQuestions, (std::vector<std::string>{"#secretTopicLove"}));
    EXPECT_EQ(GameText::ReplaceSymbols("@Question"), GameText::GetString("#sqFirstQLovea"));
    EXPECT_EQ(GameText::ReplaceSymbols("@PositiveReply"), GameText::GetString("#sqFirstPosLovea"));
    // The options were the five root topics in table order, all still to ask.
    topic.Cleanup();
    // Without this the secret stays in progress and the next run would open with its second
    // question instead of the root topics.
    History().ClearCurrentJuicySecretQuestion();
    PlayQuestion();
    ASSERT_EQ(Texts().size(), 5u);
    EXPECT_EQ(Texts()[0], GameText::GetString("#sqFirstQFamily"));
    EXPECT_EQ(bubbles.back().config.Items()[1].style, UIChoiceBubble::ButtonStyle::Disabled) << "love was asked";
    EXPECT_EQ(bubbles.back().config.Items()[0].style, UIChoiceBubble::ButtonStyle::Pink);
    EXPECT_EQ(bubbles.back().config.Header(), GameText::GetString("#sqFirstPrompta"));
}

// The candidate has no Past secret, so the index stays at -1, which means that none is in
// progress. After the right guess on Work, a wrong sub-topic leaves index 2 and progress 2 alone,
// but the asked list still grows in the order of the guesses.
TEST_F(JuicySecretsTopicTest, AWrongGuessChangesNoProgressButIsRememberedAsAsked) {
    EXPECT_FALSE(Guess("#secretTopicPast"));
    EXPECT_EQ(History().CurrentJuicySecretsQuestionIndex, -1);
    EXPECT_EQ(GameText::ReplaceSymbols("@NegativeReply"), GameText::GetString("#sqFirstNegativea"));
    topic.Cleanup();
    ASSERT_TRUE(Guess("#secretTopicWork"));
    topic.Cleanup();
    EXPECT_FALSE(Guess("#secretTopicWorkLies"));
    EXPECT_EQ(History().CurrentJuicySecretsQuestionIndex, 2);
    EXPECT_EQ(History().CurrentJuicySecretsQuestionProgress, 2);
    EXPECT_EQ(History().AskedJuicySecretsQuestions,
              (std::vector<std::string>{"#secretTopicPast", "#secretTopicWork", "#secretTopicWorkLies"}));
}

// The index stays at 0 while the Family secret is being uncovered, and progress runs from 2 to 3.
// The third right guess reveals the last topic and puts the history back to -1 and 1, the state
// without a secret in progress.
TEST_F(JuicySecretsTopicTest, ASecretIsUncoveredOverThreeDatesAndClearedWithItsQuestion) {
    struct Step { const char* topicKey; int index; int progress; int revealed; };
    const Step steps[] = {{"#secretTopicFamily", 0, 2, 1},
                          {"#secretTopicFamilySibling", 0, 3, 2},
                          {"#secretTopicFamilySiblingRivalry", -1, 1, 3}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.topicKey);
        EXPECT_TRUE(Guess(step.topicKey));
        EXPECT_EQ(History().CurrentJuicySecretsQuestionIndex, step.index);
        EXPECT_EQ(History().CurrentJuicySecretsQuestionProgress, step.progress);
        EXPECT_EQ(candidate->Personality->JuicySecrets[0]->NumTopicsRevealed, step.revealed);
        // Progress above 1 means the secret is unfinished, so a new date begins. After the last
        // step the run is left as it is, because its answer and response symbols are read below.
        if (step.progress > 1) {
            topic.Cleanup();
            state->StartDate(QOVA::Model::DateVenue::British);
        }
    }
    EXPECT_EQ(GameText::ReplaceSymbols("@secretAnswer"), GameText::GetString("#juicySecret001a"));
    EXPECT_EQ(GameText::ReplaceSymbols("@ClientResponse"), GameText::GetString("#sqFirstEndFamilya"));
    EXPECT_EQ(state->Player.Stats.GetIntStatValue("juicySecretsRevealed"), 1);
    // The next question of the same run is a first question again, and a root topic is right.
    EXPECT_TRUE(Guess("#secretTopicLove"));
    EXPECT_EQ(History().CurrentJuicySecretsQuestionIndex, 1);
}

// The two numbers are the secret's index and the next question. With (1, 3) the Love secret waits
// for its third question, so the follow-up text names Love and Ex, the two topics already
// uncovered; with (2, 2) it names Work alone.
TEST_F(JuicySecretsTopicTest, ASecretInProgressStartsAtItsQuestionWithTheFollowUpLine) {
    History().UpdateCurrentJuicySecretQuestion(1, 3);
    EXPECT_EQ(AskPrototype(topic, "Check Start Question", {"First", "Second", "Third"}), "Third");
    EXPECT_EQ(GameText::ReplaceSymbols("@FollowUp"), GameText::GetString("#sqFollowLoveExa"));
    History().UpdateCurrentJuicySecretQuestion(2, 2);
    EXPECT_EQ(AskPrototype(topic, "Check Start Question", {"First", "Second", "Third"}), "Second");
    EXPECT_EQ(GameText::ReplaceSymbols("@FollowUp"), GameText::GetString("#sqFirstFollowWorka"));
    // A sub-topic asked on an earlier date lets the second question continue by itself.
    History().AskedJuicySecretsQuestions = {"#secretTopicWorkLies"};
    Guess("#secretTopicWorkBoss");
    EXPECT_EQ(bubbles.back().config.Items()[1].style, UIChoiceBubble::ButtonStyle::Disabled);
    EXPECT_EQ(AskPrototype(topic, "Second Question Follow-Up", {"autoContinue", "showQuestion"}), "autoContinue");
}

// Without chemistry the answer is "Yes" at once. With two points the returned port is still empty,
// yet the point is already gone, so spending does not wait for the delayed answer.
TEST_F(JuicySecretsTopicTest, GameOverOnlyWithoutChemistryAndOtherwiseAPointIsSpent) {
    EXPECT_EQ(AskPrototype(topic, "Is Game Over", {"Yes", "No"}), "Yes");
    History().AddChemistry(60, *state);
    History().AddChemistry(60, *state);
    ASSERT_EQ(History().ChemistryPoints(), 2);
    EXPECT_EQ(AskPrototype(topic, "Is Game Over", {"Yes", "No"}), "") << "the answer comes a second later";
    EXPECT_EQ(History().ChemistryPoints(), 1);
}

TEST_F(JuicySecretsTopicTest, ClientMatchesAndTheTwoAchievements) {
    // The candidate's family secret: the client has a family secret and the very same one.
    ASSERT_TRUE(Guess("#secretTopicFamily"));
    EXPECT_EQ(AskPrototype(topic, "Client Has Topic", {"Yes", "No"}), "Yes");
    EXPECT_TRUE(state->Player.Achievements.IsUnlocked("#achievement4"));
    // The text comes from #juicySecret004, the client's first Family secret, although
    // #juicySecret001 has the same root. The next question looks for the same secret and finds
    // #juicySecret001.
    EXPECT_EQ(GameText::ReplaceSymbols("@ClientMatch"),
              "Funny, I have a secret like that too: " + GameText::GetString("#juicySecret004a"));
    EXPECT_EQ(AskPrototype(topic, "Client Matches Secret", {"Yes", "No"}), "Yes");
    EXPECT_EQ(GameText::ReplaceSymbols("@clientAnswer"), GameText::GetString("#juicySecret001a"));
    EXPECT_FALSE(state->Player.Achievements.IsUnlocked("#achievement6"));
    EXPECT_EQ(AskPrototype(topic, "All Secrets Revealed?", {"True", "False"}), "False");
    // Filling the asked list with the last topic of the candidate's three secrets is enough for
    // "True". The revealed counts are not touched here, so the answer rests on that list.
    History().AskedJuicySecretsQuestions = {"#secretTopicFamilySiblingRivalry", "#secretTopicLoveExStalking",
                                            "#secretTopicWorkBossAffair"};
    EXPECT_EQ(AskPrototype(topic, "All Secrets Revealed?", {"True", "False"}), "True");
    AskPrototype(topic, "Client Has Topic", {"Yes", "No"});
    EXPECT_TRUE(state->Player.Achievements.IsUnlocked("#achievement6"));
}

TEST_F(JuicySecretsTopicTest, AWrongGuessInTheRunEarnsNoFirstTryAchievementAndOtherSecretsDoNotMatch) {
    EXPECT_FALSE(Guess("#secretTopicHabits"));
    topic.Cleanup();
    // PlayQuestion parks after a single question. This graph puts two first questions and the
    // topic check into one run, so the wrong guess and the right one that follows belong together.
    Json nodes = {{"start", StartNode("check")},
                  {"check", Node("prototype", {{"nodeName", "Check Start Question"}}, {{"in", FlowIn()}},
                                 {{"First", Flow("q1")}, {"Second", Flow("w")}, {"Third", Flow("w")}})},
                  {"q1", Node("choice", {{"dataset", "firstQuestion"}}, {{"in", FlowIn()}}, {{"default", Flow("q1b")}})},
                  {"q1b", Node("choice", {{"dataset", "firstQuestion"}}, {{"in", FlowIn()}}, {{"default", Flow("has")}})},
                  {"has", Node("prototype", {{"nodeName", "Client Has Topic"}}, {{"in", FlowIn()}},
                               {{"Yes", Flow("w_Yes")}, {"No", Flow("w_No")}})},
                  {"w", Node("wait", {}, {{"in", FlowIn()}})},
                  {"w_Yes", Node("wait", {}, {{"in", FlowIn()}})},
                  {"w_No", Node("wait", {}, {{"in", FlowIn()}})}};
    Play(topic, nodes);
    // The buttons keep the table order of the root topics. A wrong guess starts no secret, so the
    // second bubble shows the same topics and slot 2 is still Work.
    Pick(3);  // past: wrong
    Pick(2);  // work: right, and the client has no work secret
    // The client's roots are Family twice and Past, so a Work secret finds no partner.
    EXPECT_EQ(Parked(), "No");
    EXPECT_FALSE(state->Player.Achievements.IsUnlocked("#achievement4"));
}

// An empty port means the choice is still waiting, so its two texts can be read before Pick(1)
// answers it.
TEST_F(JuicySecretsTopicTest, ContinueOrStopAndAMissingParentColumnStopsTheQuestion) {
    EXPECT_EQ(AskChoice(topic, "continueConvo", {"Continue", "Stop"}), "");
    EXPECT_EQ(Texts(), (std::vector<std::string>{GameText::GetString("#juicysecretsconvo1"),
                                                 GameText::GetString("#juicysecretsconvo2")}));
    EXPECT_EQ(Pick(1), "Stop");
    // The replacement has a key and a topic column but no parent column. The question must then
    // show no bubble and write a log line instead of offering topics.
    ReplaceTable("juicy_secrets_topics", "key,topic\n#secretTopicFamily,family\n");
    AskChoice(topic, "firstQuestion", {"default"});
    EXPECT_TRUE(bubbles.empty());
    EXPECT_TRUE(harness.log.Contains("Failed to find parent column in juicy_secrets_topics"));
}

TEST_F(JuicySecretsTopicTest, EveryTopicSymbolIsGoneAfterTheTopic) {
    ASSERT_TRUE(Guess("#secretTopicFamily"));
    // Asking about the client's topic after a right guess brings the match text into play, so more
    // than the question's own symbols are there to be removed.
    AskPrototype(topic, "Client Has Topic", {"Yes", "No"});
    EXPECT_TRUE(GameText::HasSymbolProcessor("@Question"));
    // One call both removes the symbols and enters the talk in the history; the run itself is
    // still parked and has not reached an end.
    topic.Cleanup();
    for (const char* symbol : {"@Question", "@PositiveReply", "@NegativeReply", "@FollowUp", "@secretAnswer",
                               "@ClientResponse", "@ClientMatch", "@clientAnswer"})
        EXPECT_FALSE(GameText::HasSymbolProcessor(symbol)) << symbol;
    EXPECT_TRUE(History().HadConversation(QOVA::Model::ConversationType::JuicySecrets));
}

} // namespace JuicySecretsTopicTests
} // namespace TopicTest
