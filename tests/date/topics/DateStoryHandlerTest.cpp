/*
 * Checks the base class of the date topics through a small topic whose two scores a test sets
 * before it asks. A choice node turns the client's score into either an immediate truth or a
 * bubble with a truth and a lie; the tests then pick an item and read the score the node wrote.
 * Other tests cover the texts and icons of the scale, the exact match of prototype names, and the
 * removal of what Setup registered.
 */
#include "date/topics/TopicTestSupport.h"

namespace TopicTest {
namespace DateStoryHandlerTests {

using QOVA::UIChoiceBubble;
using QOVA::Model::GameText;

// A topic that asks the client's opinion with a score set by the test.
class OpinionTopic : public QOVA::DateStoryHandler {
public:
    OpinionTopic() {
        // The lambda captures this and reads candidateScore when the node runs, so a test may
        // change the score after the topic is built.
        AddPrototype("Score Client", [this](OrvaData::StoryContext& c) { AnswerScore(c, candidateScore); });
    }
    std::string StoryName() const override { return "Opinion"; }
    void Setup(QOVA::INodeHandlerRegister& handlerRegister) override {
        DateStoryHandler::Setup(handlerRegister);
        RegisterChoice([this](OrvaData::StoryContext& c) { ShowClientOpinionChoice(c, clientScore); });
        // Registering @Thing twice leaves two entries for it in SymbolProcessorNames, the case the
        // cleanup test relies on.
        AddLocalisedStringForGameTextSymbol("@Thing", "umbrella");
        AddLocalisedStringForGameTextSymbol("@Thing", "umbrella");
        AddGameTextSymbolProcessor("@Other", [](std::string& buffer, std::size_t at) { buffer.insert(at, "hat"); });
    }
    int clientScore = 0;
    int candidateScore = 0;
};

class DateStoryHandlerTest : public TopicFixture {
protected:
    OpinionTopic topic;
};

TEST_F(DateStoryHandlerTest, OpinionTextsAndIconsCoverMinusTwoToTwoAndNothingElse) {
    struct Case { int score; const char* key; const char* icon; };
    const Case cases[] = {{2, "#restaurant14", "IC_Emoji_Happy"}, {1, "#restaurant15", "IC_Emoji_Good"},
                          {0, "#restaurant16", "IC_Emoji_Neutral"}, {-1, "#restaurant17", "IC_Emoji_Sad"},
                          {-2, "#restaurant18", "IC_Emoji_Mad"}};
    for (const auto& c : cases) {
        EXPECT_EQ(QOVA::DateStoryHandler::GetButtonTextForOpinionScore(c.score), GameText::GetString(c.key));
        // A lookup that merely handed back its key would satisfy the equality check, so the text
        // must also differ from the key.
        EXPECT_NE(QOVA::DateStoryHandler::GetButtonTextForOpinionScore(c.score), c.key) << "no English text";
        EXPECT_EQ(QOVA::DateStoryHandler::GetIconForOpinionScore(c.score), c.icon);
    }
    // 3 and -3 lie one step outside either end of the scale, 99 far beyond it.
    for (int score : {3, -3, 99}) {
        EXPECT_EQ(QOVA::DateStoryHandler::GetButtonTextForOpinionScore(score), "Unknown");
        EXPECT_EQ(QOVA::DateStoryHandler::GetIconForOpinionScore(score), "");
    }
}

TEST_F(DateStoryHandlerTest, ALovedThingIsSaidAtOnceWithScoreTwoAndNoBubble) {
    topic.clientScore = 2;
    // The node takes the truth output without waiting for a pick, so AskChoice already returns its
    // name.
    EXPECT_EQ(AskChoice(topic, "any", {"truth", "lie"}), "truth");
    EXPECT_TRUE(bubbles.empty());
    EXPECT_EQ(LastOutput("score", "integer"), 2);
}

TEST_F(DateStoryHandlerTest, AnyLowerOpinionOffersTheTruthAboveTheFlatteringLie) {
    struct Case { int score; const char* truthKey; const char* truthIcon; };
    const Case cases[] = {{-2, "#restaurant18", "IC_Emoji_Mad"}, {0, "#restaurant16", "IC_Emoji_Neutral"},
                          {1, "#restaurant15", "IC_Emoji_Good"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        topic.clientScore = c.score;
        // An empty answer means that no output has been taken yet: the node waits for a pick.
        EXPECT_EQ(AskChoice(topic, "any", {"truth", "lie"}), "");
        ASSERT_EQ(bubbles.size(), 1u);
        const auto& items = bubbles.back().config.Items();
        ASSERT_EQ(items.size(), 2u);
        EXPECT_EQ(items[0].displayText, GameText::GetString(c.truthKey));
        EXPECT_EQ(items[0].iconName, c.truthIcon);
        EXPECT_EQ(items[0].style, UIChoiceBubble::ButtonStyle::Blue);
        EXPECT_EQ(items[0].truthOrLie, UIChoiceBubble::TruthOrLie::Truth);
        // The lie is the same in each case, the text and icon of score 2; for a score of 0 the
        // bubble shows #restaurant16 above #restaurant14.
        EXPECT_EQ(items[1].displayText, GameText::GetString("#restaurant14"));
        EXPECT_EQ(items[1].iconName, "IC_Emoji_Happy");
        EXPECT_EQ(items[1].style, UIChoiceBubble::ButtonStyle::Red);
        EXPECT_EQ(items[1].truthOrLie, UIChoiceBubble::TruthOrLie::Lie);
    }
}

TEST_F(DateStoryHandlerTest, TheTruthKeepsTheRealScoreAndTheLieAlwaysWritesTwo) {
    topic.clientScore = -2;
    AskChoice(topic, "any", {"truth", "lie"});
    EXPECT_EQ(Pick(0), "truth");
    EXPECT_EQ(LastOutput("score", "integer"), -2);
    // The question is asked anew because the first pick has already sent the story down the truth
    // output.
    AskChoice(topic, "any", {"truth", "lie"});
    EXPECT_EQ(Pick(1), "lie");
    EXPECT_EQ(LastOutput("score", "integer"), 2);
}

TEST_F(DateStoryHandlerTest, AScoreOutsideTheScaleShowsUnknownWithoutAnIcon) {
    // -5 is below 2, so the bubble still opens and its first item falls back to Unknown.
    topic.clientScore = -5;
    AskChoice(topic, "any", {"truth", "lie"});
    ASSERT_EQ(Texts().size(), 2u);
    EXPECT_EQ(Texts()[0], "Unknown");
    EXPECT_EQ(bubbles.back().config.Items()[0].iconName, "");
}

TEST_F(DateStoryHandlerTest, PrototypeNamesMatchExactlyAndValueAnswersReturnToTheAskingNode) {
    topic.candidateScore = -1;
    EXPECT_EQ(AskValue(topic, "Score Client"), -1);
    EXPECT_TRUE(unanswered.empty());
    // Neither a different case nor a trailing space is forgiven; both names land in unanswered in
    // the order asked.
    AskPrototype(topic, "score client", {"default"});
    AskPrototype(topic, "Score Client ", {"default"});
    EXPECT_EQ(unanswered, (std::vector<std::string>{"score client", "Score Client "}));
}

TEST_F(DateStoryHandlerTest, CleanupRemovesEverySymbolAlsoOneRegisteredTwiceAndTheChoiceKind) {
    // The wait node has no outputs, so the story stops there and the registrations can be
    // inspected before Cleanup.
    auto story = Play(topic, {{"start", StartNode("w")}, {"w", Node("wait", {}, {{"in", FlowIn()}})}});
    EXPECT_TRUE(GameText::HasSymbolProcessor("@Thing"));
    EXPECT_TRUE(GameText::HasSymbolProcessor("@Other"));
    // Two entries for @Thing and one for @Other.
    EXPECT_EQ(topic.SymbolProcessorNames().size(), 3u);
    EXPECT_NE(story->GetNodeHandler("choice"), nullptr);
    topic.Cleanup();
    EXPECT_FALSE(GameText::HasSymbolProcessor("@Thing"));
    EXPECT_FALSE(GameText::HasSymbolProcessor("@Other"));
    EXPECT_TRUE(topic.SymbolProcessorNames().empty());
    EXPECT_EQ(story->GetNodeHandler("choice"), nullptr);
}

} // namespace DateStoryHandlerTests
} // namespace TopicTest
