/*
 * Drives the personality topic through small hand-built stories and checks what it shows, answers,
 * records and cleans up. The category number sits in the story manager's data store and selects
 * the question table, while the two characters' introvert traits decide whether a choice bubble
 * opens. A question story stops before its end, and a second story on the same topic object then
 * asks for the outcome, so the topic has to carry the given answer from one story to the next.
 * Questions are registered for category 2 alone, so the tests that play one stay on it.
 */
#include "date/topics/PersonalityStoryHandler.h"

#include "core/helpers/UIImageFilenamesHelper.h"
#include "date/conversation/SceneConversationHandler.h"

#include "date/topics/TopicTables.h"
#include "date/topics/TopicTestSupport.h"
#include "model/characters/CharacterPersonality.h"
#include "model/progression/DailyChallengeData.h"
#include "support/LogCapture.h"

namespace TopicTest {
namespace PersonalityStoryHandlerTests {

using QOVA::PersonalityStoryHandler;
using QOVA::UIChoiceBubble;
using QOVA::Model::ConversationType;
using QOVA::Model::GameText;

constexpr int Social = 2; // the introvert / extrovert category

// The fixture's "prototype" handler reads `nodeName` and asks the current topic for the matching
// handler, so a name must match the topic's own spelling exactly.
Json Proto(const std::string& name, const Json& outputs) {
    return Node("prototype", {{"nodeName", name}}, {{"in", FlowIn()}}, outputs);
}
Json Wait() { return Node("wait", {}, {{"in", FlowIn()}}); }

// Adds a one-question table, personality data for both characters and an active category to the
// bare topic fixture.
class PersonalityTopicTest : public TopicFixture {
protected:
    void SetUp() override {
        TopicFixture::SetUp();
        // With a single row, whichever question the topic draws is known in advance. The trait
        // column says introvert, so option1 (1a) is the answer of a character with the trait and
        // option2 (1b) of one without; 1c and 1d are the matching button texts.
        tables.Add("personality_questions_introvert_extrovert",
                   "key,trait,Question,option1,option2,button1,button2\n"
                   "q1,introvert,#pqIntrovert1,#pqIntrovert1a,#pqIntrovert1b,#pqIntrovert1c,#pqIntrovert1d");
        client->AddPersonalityData();
        candidate->AddPersonalityData();
        SetCategory(Social);
    }
    void SetCategory(int category) {
        // Stored with the manager rather than with one story, so the value set here is seen by the
        // stories played after it until it is set again.
        harness.manager.DataStore().MainContainer().AddVariable(PersonalityStoryHandler::CategoryVariable,
                                                                "integer", int64_t(category));
    }
    void Traits(bool clientIntrovert, bool candidateIntrovert) {
        client->Personality->SetIntrovertTrait(clientIntrovert);
        candidate->Personality->SetIntrovertTrait(candidateIntrovert);
    }
    // Setup, the client's answer, the outcome; parks on "w_truth"/"w_lie" after the answer.
    void PlayQuestion() {
        // Neither branch leads to an end node, so the topic's Cleanup does not run and the symbols
        // and the given answer are still there for the checks that follow. When the traits differ,
        // the story halts earlier, at the open bubble, until Pick is called.
        Play(topic, {{"start", StartNode("setup")},
                     {"setup", Proto("Setup Personality Category", {{"default", Flow("answer")}})},
                     {"answer", Node("choice", {{"header", {{"_ref", "#date03"}}}, {"dataset", "truthOrLie"}},
                                     {{"in", FlowIn()}}, {{"truth", Flow("w_truth")}, {"lie", Flow("w_lie")}})},
                     {"w_truth", Wait()},
                     {"w_lie", Wait()}});
    }
    std::string Outcome() {
        // Plays a new story on the same topic object, so the result rests on the answer left by
        // the preceding PlayQuestion.
        return AskPrototype(topic, "Personality Outcome", {"match", "mismatch"});
    }

    // Declared before the topic and therefore destroyed after it, which keeps the test tables in
    // use for the topic's whole life.
    TopicTables tables;
    PersonalityStoryHandler topic{nullptr};
};

// Each category owns four consecutive responses, so its first one is number 4 * category + 1:
// category 2 starts at 9, category 4 at 17.
TEST(PersonalityCategories, EachCategoryHasItsTableTraitResponsesAndConversation) {
    struct Case { int category; const char* table; int trait; const char* firstResponse; ConversationType type; };
    const Case cases[] = {
        {0, "personality_questions_active_relaxed", QOVA::Model::CharacterPersonality::ACTIVE_TRAIT, "#presponse01", ConversationType::Activity},
        {1, "personality_questions_controlled_carefree", QOVA::Model::CharacterPersonality::CONTROLLING_TRAIT, "#presponse05", ConversationType::Controlling},
        {2, "personality_questions_introvert_extrovert", QOVA::Model::CharacterPersonality::INTROVERT_TRAIT, "#presponse09", ConversationType::Social},
        {3, "personality_questions_oldschool_newschool", QOVA::Model::CharacterPersonality::OLD_TRAIT, "#presponse13", ConversationType::Tradition},
        {4, "personality_questions_romantic_spicy", QOVA::Model::CharacterPersonality::ROMANTIC_TRAIT, "#presponse17", ConversationType::Romance}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.category);
        const auto* info = PersonalityStoryHandler::GetCategoryInfo(c.category);
        // Fatal, because the lines below dereference the pointer.
        ASSERT_NE(info, nullptr);
        EXPECT_STREQ(info->questionTable, c.table);
        EXPECT_EQ(info->trait, c.trait);
        EXPECT_EQ(PersonalityStoryHandler::ResponseKey(info->responseKey), c.firstResponse);
        EXPECT_EQ(PersonalityStoryHandler::ConversationTypeForCategory(c.category), c.type);
    }
    // The nearest values on either side of the valid range 0 to 4.
    for (int outside : {-1, 5}) {
        EXPECT_EQ(PersonalityStoryHandler::GetCategoryInfo(outside), nullptr);
        EXPECT_EQ(PersonalityStoryHandler::ConversationTypeForCategory(outside), ConversationType::Unknown);
    }
}

// The outcome compares the candidate's true answer with what the client said, not with the
// client's trait. Client true and candidate false, pick 1: the client says 1b, which is the
// candidate's own answer, so the lie yields "match"; pick 0 says 1a and yields "mismatch".
TEST_F(PersonalityTopicTest, TheClientAnswersTruthfullyOrLiesAndTheOutcomeComparesTheGivenAnswer) {
    struct Case {
        bool clientTrait, candidateTrait;
        int pick; // -1: no bubble expected
        const char* output;
        const char* outcome;
        const char* clientAnswerKey;
    };
    // Covers the four trait pairs. Equal traits appear once each because no choice is offered
    // there; unequal ones appear twice, once for each button.
    const Case cases[] = {
        {true, true, -1, "truth", "match", "#pqIntrovert1a"},
        {false, false, -1, "truth", "match", "#pqIntrovert1b"},
        {true, false, 0, "truth", "mismatch", "#pqIntrovert1a"},
        {true, false, 1, "lie", "match", "#pqIntrovert1b"},
        {false, true, 0, "truth", "mismatch", "#pqIntrovert1b"},
        {false, true, 1, "lie", "match", "#pqIntrovert1a"},
    };
    // The same topic object serves every round, so a case also shows that the answer of the round
    // before has been replaced.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.clientTrait << c.candidateTrait << " pick " << c.pick);
        Traits(c.clientTrait, c.candidateTrait);
        PlayQuestion();
        // With equal traits the truth already matches, so the choice node follows "truth" by
        // itself. Play empties the bubble list first, so an empty list means that this round
        // showed none.
        if (c.pick < 0) {
            EXPECT_TRUE(bubbles.empty());
            EXPECT_EQ(Parked(), c.output);
        } else {
            ASSERT_EQ(bubbles.size(), 1u);
            const auto& items = bubbles.back().config.Items();
            ASSERT_EQ(items.size(), 2u);
            // The client's true answer first, in Blue; the other answer is the lie.
            const bool truthIsA = c.clientTrait;
            EXPECT_EQ(items[0].displayText, GameText::GetString(truthIsA ? "#pqIntrovert1c" : "#pqIntrovert1d"));
            EXPECT_EQ(items[1].displayText, GameText::GetString(truthIsA ? "#pqIntrovert1d" : "#pqIntrovert1c"));
            // The second argument picks the side of the category: 1 for having the trait, 0 for
            // not having it.
            EXPECT_EQ(items[0].iconName, QOVA::UIImageFilenamesHelper::GetPersonalityImage(Social, truthIsA ? 1 : 0));
            EXPECT_EQ(items[0].style, UIChoiceBubble::ButtonStyle::Blue);
            EXPECT_EQ(items[0].truthOrLie, UIChoiceBubble::TruthOrLie::Truth);
            EXPECT_EQ(items[1].style, UIChoiceBubble::ButtonStyle::Red);
            EXPECT_EQ(items[1].truthOrLie, UIChoiceBubble::TruthOrLie::Lie);
            EXPECT_EQ(Pick(static_cast<std::size_t>(c.pick)), c.output);
        }
        // Holds the answer as spoken, so after a lie it is the opposite of the client's trait.
        EXPECT_EQ(GameText::ReplaceSymbols("@PersonalityClientAnswer"), GameText::GetString(c.clientAnswerKey));
        EXPECT_EQ(Outcome(), c.outcome);
    }
}

// Category 2 starts at response 9: a candidate with the trait uses 9 and 10 for positive and
// negative, one without it 11 and 12. The Posh voice selects the "b" variant of each key.
TEST_F(PersonalityTopicTest, TheSymbolsCarryTheQuestionAndTheCandidatesResponsesInTheirVoice) {
    candidate->SpeechVoice = QOVA::Model::VoiceType::Posh;
    struct Case { bool candidateTrait; const char* positive; const char* negative; const char* answer; };
    for (const Case& c : {Case{true, "#presponse09b", "#presponse10b", "#pqIntrovert1a"},
                          Case{false, "#presponse11b", "#presponse12b", "#pqIntrovert1b"}}) {
        Traits(true, c.candidateTrait);
        // In the second case the traits differ and the bubble stays unanswered, so the symbols
        // checked below must already be in place once the question is set up.
        PlayQuestion();
        EXPECT_EQ(GameText::ReplaceSymbols("@PersonalityQuestion"), GameText::GetString("#pqIntrovert1"));
        EXPECT_EQ(GameText::ReplaceSymbols("@PersonalityAnswerA"), GameText::GetString("#pqIntrovert1a"));
        EXPECT_EQ(GameText::ReplaceSymbols("@PersonalityAnswerB"), GameText::GetString("#pqIntrovert1b"));
        EXPECT_EQ(GameText::ReplaceSymbols("@PersonalityPositive"), GameText::GetString(c.positive));
        EXPECT_EQ(GameText::ReplaceSymbols("@PersonalityNegative"), GameText::GetString(c.negative));
        // If the text were missing and the key came back unchanged, the comparisons above could
        // hold between two bare keys; this rules that out.
        EXPECT_NE(GameText::GetString(c.positive), c.positive) << "response has an English text";
        EXPECT_EQ(GameText::ReplaceSymbols("@PersonalityCandidateAnswer"), GameText::GetString(c.answer));
    }
}

// Follows one run from an empty history to the story's end, then plays the category again to see
// that the record outlives the cleanup.
TEST_F(PersonalityTopicTest, TheRunRevealsTheTraitRecordsTheCategoryAndRemovesItsSymbolsAtTheEnd) {
    Traits(true, false);
    auto& challenges = state->Player.DailyChallenges;
    using QOVA::Model::DailyChallengeData;
    // Put straight into the map so that the events raised by the run have entries to count on.
    challenges._challenges["#challenge021"] = DailyChallengeData("#challenge021", "", 99, 0, 0, false, 1, 0);
    challenges._challenges["#challenge027"] = DailyChallengeData("#challenge027", "", 99, 0, 0, false, 10, 0);
    EXPECT_EQ(AskPrototype(topic, "Had Personality Conversation?", {"Yes", "No"}), "No");
    // Both answers lead to the reveal, so lying does not prevent it. Unlike PlayQuestion, this
    // story reaches an end node, which fires StoryEnded and with it the topic's Cleanup.
    Play(topic, {{"start", StartNode("setup")},
                 {"setup", Proto("Setup Personality Category", {{"default", Flow("answer")}})},
                 {"answer", Node("choice", {{"header", {{"_ref", "#date03"}}}, {"dataset", "truthOrLie"}},
                                 {{"in", FlowIn()}}, {{"truth", Flow("reveal")}, {"lie", Flow("reveal")}})},
                 {"reveal", Proto("Update Candidate Personality", {{"default", Flow("end")}})},
                 {"end", StoryTest::EndNode()}});
    // The bubble is open at this point: setting up the question must not reveal anything yet.
    EXPECT_FALSE(candidate->Personality->TraitsRevealed[Social]);
    // Pick drains the queue before returning, so the reveal, the end node and the cleanup have all
    // run by the next line.
    Pick(1); // the lie
    EXPECT_TRUE(candidate->Personality->TraitsRevealed[Social]);
    EXPECT_EQ(candidate->Personality->TraitsRevealedCount(), 1);
    // The discussion is recorded twice, as a flag indexed by category and as a conversation type;
    // both are needed.
    EXPECT_TRUE(History().Conversations.Personality[Social]);
    EXPECT_TRUE(History().HadConversation(ConversationType::Social));
    EXPECT_FALSE(History().HadConversation(ConversationType::Activity)) << "only the category's own type";
    EXPECT_FALSE(GameText::HasSymbolProcessor("@PersonalityQuestion"));
    EXPECT_FALSE(GameText::HasSymbolProcessor("@PersonalityClientAnswer"));
    // The two checks above look at the shared registry, this one at the topic's own list of names.
    EXPECT_TRUE(topic.SymbolProcessorNames().empty());
    EXPECT_EQ(challenges.GetChallenge("#challenge021")->EventProgress, 1) << "one trait revealed";
    EXPECT_EQ(challenges.GetChallenge("#challenge027")->EventProgress, 1) << "a Social conversation had";
    // Next time the same category comes up, the story hears it was discussed.
    SetCategory(Social);
    // The history belongs to the game state, not to the topic, so it survives the cleanup and
    // turns the earlier "No" into "Yes".
    Play(topic, {{"start", StartNode("setup")},
                 {"setup", Proto("Setup Personality Category", {{"default", Flow("had")}})},
                 {"had", Proto("Had Personality Conversation?", {{"Yes", Flow("w_Yes")}, {"No", Flow("w_No")}})},
                 {"w_Yes", Wait()},
                 {"w_No", Wait()}});
    EXPECT_EQ(Parked(), "Yes");
}

// The two values fail at different points: 7 has no category info at all, while 0 has valid info
// but its table is not in the test database.
TEST_F(PersonalityTopicTest, ACategoryOutsideTheFiveOrATableWithoutQuestionsStopsTheStory) {
    for (int category : {7, 0}) { // 0: no table registered for the active category
        SCOPED_TRACE(category);
        SetCategory(category);
        // Created anew in each round, so messages logged for 7 cannot satisfy the checks for 0.
        QOVATest::LogCapture log;
        // An empty result means the story parked on no wait node: the setup node never followed
        // its "default" output.
        EXPECT_EQ(AskPrototype(topic, "Setup Personality Category", {"default"}), "");
        EXPECT_TRUE(log.Contains("Failed to get Question column for sheet")) << category;
        EXPECT_TRUE(log.Contains("Personality conversation for category number " + std::to_string(category)));
    }
}

} // namespace PersonalityStoryHandlerTests
} // namespace TopicTest

namespace TopicTest {
namespace PersonalityStoryHandlerTests {

// A reaction during the personality story counts for the category the stories keep in the data store.
TEST_F(PersonalityTopicTest, ReactionsInThePersonalityStoryCountForItsCategory) {
    // Run only to obtain a story context that bears the topic's name; the answer itself is
    // ignored.
    AskPrototype(topic, "Personality Outcome", {"match", "mismatch"});
    auto story = stories.back();
    ASSERT_EQ(story->StoryName(), "Personality");
    struct Case { int category; ConversationType type; };
    for (const Case& c : {Case{2, ConversationType::Social}, Case{4, ConversationType::Romance},
                          Case{0, ConversationType::Activity}, Case{5, ConversationType::Unknown}}) {
        // The story object stays the same while the category changes, so the type has to be looked
        // up at the time of the call and not fixed when the story began.
        SetCategory(c.category);
        EXPECT_EQ(QOVA::SceneConversationHandler::ConversationTypeForStory(*story), c.type) << c.category;
    }
}

} // namespace PersonalityStoryHandlerTests
} // namespace TopicTest
