/*
 * Plays small story graphs, built in code, through a horoscope topic handler and checks which
 * options it offers, which port it leaves by and what it clears afterwards. The fixture fixes both
 * characters' signs and the candidate's row of scores before a test starts a run. Choices show up
 * as recorded bubbles, which the test answers in the player's place, and the run then parks on a
 * wait node that tells which branch was taken. Signs drawn for a run stay with it, so a test that
 * wants a new draw from the same handler ends the story first.
 */
#include "date/topics/HoroscopesStoryHandler.h"

#include <algorithm>

#include "core/helpers/UIImageFilenamesHelper.h"
#include "core/toolbox/RandomToolbox.h"
#include "date/topics/TopicTables.h"
#include "date/topics/TopicTestSupport.h"
#include "model/characters/CharacterPersonality.h"
#include "model/characters/HoroscopeHelper.h"

namespace TopicTest {
namespace HoroscopesStoryHandlerTests {

using QOVA::HoroscopesStoryHandler;
using QOVA::UIChoiceBubble;
using QOVA::Model::GameText;
using QOVA::Model::Horoscope;

// A wait node with a flow input and no way out, so a run that reaches it stays there. Nodes of
// this kind are named "w_" plus a port, and Parked() is compared with the port name alone: "w_Yes"
// reads as "Yes".
Json Wait() { return Node("wait", {}, {{"in", FlowIn()}}); }

// The client is an Aries and the candidate a Leo; the candidate's row of "horoscopes" is set per test.
class HoroscopesTopicTest : public TopicFixture {
protected:
    // The base SetUp comes first because client and candidate are used straight after it. The
    // signs and the row set here are defaults; a test may call LeoRow again with other scores.
    void SetUp() override {
        TopicFixture::SetUp();
        client->AddPersonalityData();
        candidate->AddPersonalityData();
        Born(*client, Horoscope::Aries);
        Born(*candidate, Horoscope::Leo);
        // Leo's taste: loves Taurus and Virgo, dislikes Gemini and (the client's own) Aries.
        LeoRow("-1,2,-2,0,1,2,0,0,0,0,0,0");
    }
    // Gives a character a sign by way of a birthday, since GetHoroscope() is what the code under
    // test can ask for. The ASSERT returns from this helper alone, but a fatal failure during
    // SetUp also makes gtest skip the test body.
    static void Born(QOVA::Model::Character& character, Horoscope sign) {
        int day = 1, month = 1;
        QOVA::Model::HoroscopeHelper::GetBirthdayForHoroscope(sign, day, month);
        character.BirthdayDay = day;
        character.BirthdayMonth = month;
        ASSERT_EQ(character.GetHoroscope(), sign);
    }
    // Builds the full twelve by twelve table, with the given cells in the Leo row and zeros
    // elsewhere. The cells follow the header's order and there must be twelve: in "-1,2,-2,..."
    // Aries scores -1, Taurus 2 and Gemini -2.
    void LeoRow(const std::string& cells) {
        std::string csv = "key,aries,taurus,gemini,cancer,leo,virgo,libra,scorpio,sagittarius,capricorn,aquarius,pisces\n";
        const char* keys[] = {"aries", "taurus", "gemini", "cancer", "leo", "virgo", "libra", "scorpio",
                              "sagittarius", "capricorn", "aquarius", "pisces"};
        for (int sign = 0; sign < 12; ++sign)
            csv += std::string(keys[sign]) + "," + (sign == 4 ? cells : "0,0,0,0,0,0,0,0,0,0,0,0") + "\n";
        tables.Add("horoscopes", csv);
    }
    // Turns the newest bubble's button texts back into signs by comparing them with the text of
    // the twelve signs, keeping button order. A text that matches no sign adds nothing, so callers
    // check the size of the result before indexing it.
    std::vector<Horoscope> OfferedSigns() const {
        std::vector<Horoscope> signs;
        if (bubbles.empty()) return signs;
        for (const auto& item : bubbles.back().config.Items())
            for (int s = 0; s < 12; ++s)
                if (item.displayText == HoroscopesStoryHandler::SignText(static_cast<Horoscope>(s)))
                    signs.push_back(static_cast<Horoscope>(s));
        return signs;
    }

    TopicTables tables;
    HoroscopesStoryHandler topic;
};

// A pick of -1 stands for a run in which no bubble may appear because both beliefs agree.
// Otherwise the pick is the button pressed: client true, candidate false and pick 1 states the
// opposite of the client's belief, so clientLikes is "No".
TEST_F(HoroscopesTopicTest, TheBeliefIsSaidAtOnceWhenBothAgreeElseTheTruthComesFirst) {
    struct Case { bool client, candidate; int pick; const char* output; const char* clientLikes; };
    const Case cases[] = {{false, false, -1, "truth", "No"}, {true, true, -1, "truth", "Yes"},
                          {true, false, 0, "truth", "Yes"},  {true, false, 1, "lie", "No"},
                          {false, true, 1, "lie", "Yes"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.client << c.candidate << " pick " << c.pick);
        client->Personality->HoroscopeBelief = c.client;
        candidate->Personality->HoroscopeBelief = c.candidate;
        // Both ports of the choice lead to "likes", so the belief is asked about in the same run
        // in which it was stated.
        Play(topic, {{"start", StartNode("belief")},
                     {"belief", Node("choice", {{"header", {{"_ref", "#date03"}}}, {"dataset", "horoscopeBelief"}},
                                     {{"in", FlowIn()}}, {{"truth", Flow("likes")}, {"lie", Flow("likes")}})},
                     {"likes", Node("prototype", {{"nodeName", "Client Likes Horoscopes?"}}, {{"in", FlowIn()}},
                                    {{"Yes", Flow("w_Yes")}, {"No", Flow("w_No")}})},
                     {"w_Yes", Wait()},
                     {"w_No", Wait()}});
        if (c.pick < 0) {
            EXPECT_TRUE(bubbles.empty());
        } else {
            ASSERT_EQ(bubbles.size(), 1u);
            const auto& items = bubbles.back().config.Items();
            ASSERT_EQ(items.size(), 2u);
            EXPECT_EQ(items[0].displayText, GameText::GetString(c.client ? "#restaurant21" : "#restaurant22"));
            EXPECT_EQ(items[0].iconName, c.client ? "IC_Emoji_Happy" : "IC_Emoji_Mad");
            EXPECT_EQ(items[0].truthOrLie, UIChoiceBubble::TruthOrLie::Truth);
            EXPECT_EQ(items[0].style, UIChoiceBubble::ButtonStyle::Blue);
            EXPECT_EQ(items[1].displayText, GameText::GetString(c.client ? "#restaurant22" : "#restaurant21"));
            EXPECT_EQ(items[1].truthOrLie, UIChoiceBubble::TruthOrLie::Lie);
            EXPECT_EQ(items[1].style, UIChoiceBubble::ButtonStyle::Red);
            harness.waitingOn.clear();
            items[static_cast<std::size_t>(c.pick)].onSelected();
            StoryTest::StoryFixtures::Drain();
        }
        EXPECT_EQ(Parked(), c.clientLikes) << "the stated belief, not the real one";
        // This question concerns the candidate's own belief, so its answer follows c.candidate
        // whatever the client claimed.
        EXPECT_EQ(AskPrototype(topic, "Candidate Likes Horoscopes?", {"Yes", "No"}), c.candidate ? "Yes" : "No");
    }
    // Both keys must have a real text; otherwise the comparisons above could match on bare keys.
    EXPECT_NE(GameText::GetString("#restaurant21"), "#restaurant21");
    EXPECT_NE(GameText::GetString("#restaurant22"), "#restaurant22");
}

// Aries is raised from -1 to 2 here, so the client's real sign is itself a loved one and no choice
// is needed. The symbols then give the texts numbered by sign: 0 for Aries, 4 for Leo.
TEST_F(HoroscopesTopicTest, ALovedRealSignIsSaidAtOnce) {
    LeoRow("2,2,-2,0,1,2,0,0,0,0,0,0");
    EXPECT_EQ(AskChoice(topic, "horoscopeChoice", {"truth", "lie"}), "truth");
    EXPECT_TRUE(bubbles.empty());
    EXPECT_EQ(GameText::ReplaceSymbols("@ClientHoroscope"), GameText::GetString("#horoscope0"));
    EXPECT_EQ(GameText::ReplaceSymbols("@CandidateHoroscope"), GameText::GetString("#horoscope4"));
}

// Aries scores -1 and so is disliked too, but it is the truth and already stands first. That
// leaves Gemini as the one disliked sign that can be offered as a lie, next to Taurus or Virgo.
TEST_F(HoroscopesTopicTest, TheRealSignComesFirstWithOneLovedAndOneDislikedSignInEitherOrder) {
    std::set<Horoscope> seconds;
    for (int seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        // A fixed seed for each round makes the draws repeatable, so the order check after the
        // loop does not depend on chance.
        VXToolbox::RandomToolbox::ResetSeed(seed, 0);
        EXPECT_EQ(AskChoice(topic, "horoscopeChoice", {"truth", "lie"}), "");
        const auto signs = OfferedSigns();
        ASSERT_EQ(signs.size(), 3u);
        EXPECT_EQ(signs[0], Horoscope::Aries);
        const auto loved = [](Horoscope s) { return s == Horoscope::Taurus || s == Horoscope::Virgo; };
        // Comparing the two results with != is an exclusive or: it holds when exactly one of the
        // two signs is loved.
        EXPECT_TRUE(loved(signs[1]) != loved(signs[2])) << "one loved and one disliked";
        EXPECT_TRUE(signs[1] == Horoscope::Gemini || signs[2] == Horoscope::Gemini);
        seconds.insert(signs[1]);
        const auto& items = bubbles.back().config.Items();
        EXPECT_EQ(items[0].truthOrLie, UIChoiceBubble::TruthOrLie::Truth);
        EXPECT_EQ(items[0].style, UIChoiceBubble::ButtonStyle::Blue);
        for (std::size_t i = 1; i < 3; ++i) {
            EXPECT_EQ(items[i].truthOrLie, UIChoiceBubble::TruthOrLie::Lie);
            EXPECT_EQ(items[i].style, UIChoiceBubble::ButtonStyle::Red);
        }
        EXPECT_EQ(items[2].iconName, QOVA::UIImageFilenamesHelper::GetHoroscopeImage(signs[2]));
        stories.back()->EndStory(); // a new run draws again
    }
    EXPECT_TRUE(seconds.count(Horoscope::Gemini) && seconds.size() > 1) << "the loved sign is not always second";
}

// The first question is answered with a loved sign that is not the client's own. The graph then
// asks again within the same run, where the offered signs must be unchanged, and the score must
// follow the claim.
TEST_F(HoroscopesTopicTest, TheCandidateJudgesTheClaimedSignAndASecondQuestionOffersTheSameSigns) {
    EXPECT_EQ(AskValue(topic, "Score Client"), -1) << "before any claim, the real sign";
    Play(topic, {{"start", StartNode("first")},
                 {"first", Node("choice", {{"header", {{"_ref", "#date03"}}}, {"dataset", "horoscopeChoice"}},
                                {{"in", FlowIn()}}, {{"truth", Flow("again")}, {"lie", Flow("again")}})},
                 {"again", Node("choice", {{"header", {{"_ref", "#date03"}}}, {"dataset", "horoscopeChoice"}},
                                {{"in", FlowIn()}}, {{"truth", Flow("w_truth")}, {"lie", Flow("w_lie")}})},
                 {"w_truth", Wait()},
                 {"value", Node("prototype", {{"nodeName", "Score Client"}}, {}, {{"score", {{"type", "integer"}}}})},
                 {"w_lie", Node("wait", {}, {{"in", FlowIn()}, {"v", {{"type", "integer"}, {"targetNode", "value"},
                                                                      {"targetPort", "score"}}}})}});
    const auto first = OfferedSigns();
    ASSERT_EQ(first.size(), 3u);
    // Gemini is the disliked lie, so the loved sign is in the other lie slot: with Gemini in slot
    // 1 it is slot 2, otherwise slot 1.
    const std::size_t lovedSlot = first[1] == Horoscope::Gemini ? 2 : 1;
    bubbles.front().config.Items()[lovedSlot].onSelected();
    StoryTest::StoryFixtures::Drain();
    ASSERT_EQ(bubbles.size(), 2u);
    EXPECT_EQ(OfferedSigns(), first);
    EXPECT_EQ(GameText::ReplaceSymbols("@ClientHoroscope"), HoroscopesStoryHandler::SignText(first[lovedSlot]));
    EXPECT_EQ(Pick(lovedSlot), "lie");
    EXPECT_EQ(topic.ClaimedHoroscope(), first[lovedSlot]);
    // The candidate scores the claimed, loved sign.
    EXPECT_EQ(StoryTest::StoryHarness::Output(*stories.back(), "value", "score", "integer"), 2);
}

// The score of 1 under Leo does not make that sign a loved one in either row: it is not offered.
// The two loved signs may come in either order, so they are sorted while the truth keeps its place
// in front.
TEST_F(HoroscopesTopicTest, ARowWithoutDislikedSignsOffersTwoLovedOnesAndOneWithNeitherOffersOnlyTheTruth) {
    LeoRow("0,2,0,0,1,2,0,0,0,0,0,0");
    AskChoice(topic, "horoscopeChoice", {"truth", "lie"});
    auto signs = OfferedSigns();
    std::sort(signs.begin() + 1, signs.end());
    EXPECT_EQ(signs, (std::vector<Horoscope>{Horoscope::Aries, Horoscope::Taurus, Horoscope::Virgo}));
    // Ends the first run so that the next question draws from the new row rather than keeping the
    // earlier signs.
    stories.back()->EndStory();

    LeoRow("0,0,0,0,1,0,0,0,0,0,0,0");
    AskChoice(topic, "horoscopeChoice", {"truth", "lie"});
    EXPECT_EQ(OfferedSigns(), (std::vector<Horoscope>{Horoscope::Aries}));
    EXPECT_EQ(Pick(0), "truth");
}

// Both flows lead to an end node, so answering the question finishes the run without a direct call
// from the test. The symbol is present while the bubble is still open and gone after the pick, and
// the talk counts from then on.
TEST_F(HoroscopesTopicTest, TheEndOfTheRunRecordsTheTalkAndRemovesBothSigns) {
    EXPECT_EQ(AskPrototype(topic, "Had Conversation?", {"Yes", "No"}), "No");
    Play(topic, {{"start", StartNode("sign")},
                 {"sign", Node("choice", {{"header", {{"_ref", "#date03"}}}, {"dataset", "horoscopeChoice"}},
                               {{"in", FlowIn()}}, {{"truth", Flow("end")}, {"lie", Flow("end")}})},
                 {"end", StoryTest::EndNode()}});
    EXPECT_TRUE(GameText::HasSymbolProcessor("@CandidateHoroscope"));
    Pick(0);
    EXPECT_FALSE(GameText::HasSymbolProcessor("@CandidateHoroscope"));
    EXPECT_FALSE(GameText::HasSymbolProcessor("@ClientHoroscope"));
    EXPECT_FALSE(topic.HoroscopeChoicesGenerated());
    EXPECT_EQ(AskPrototype(topic, "Had Conversation?", {"Yes", "No"}), "Yes");
}

} // namespace HoroscopesStoryHandlerTests
} // namespace TopicTest
