/*
 * Checks topics whose answers follow from facts of the date: lateness, names, the candidate's job
 * against the venue, earlier venues and the weather. SetUp swaps in small occupation and
 * restaurant tables, a test then writes the facts into the shared state and asks a prototype or
 * choice node for its output. The last test plays the shipped restaurant story to check that the
 * impressed level travels from one node to the next.
 */
#include "date/topics/IntroductionStoryHandler.h"
#include "date/topics/PunctualityStoryHandler.h"
#include "date/topics/RestaurantStoryHandler.h"
#include "date/topics/WeatherStoryHandler.h"
#include "date/topics/TopicTestSupport.h"
#include "model/dates/Date.h"
#include "platform/TextAssets.h"

namespace TopicTest {
namespace FactTopicsTests {

using QOVA::Model::DateVenue;
using QOVA::Model::GameText;

class FactTopicsTest : public TopicFixture {
protected:
    void SetUp() override {
        TopicFixture::SetUp();
        // Success runs from 1 to 4, and #jobOdd holds a word where a number is expected, to
        // exercise the parse failure.
        ReplaceTable("occupations", "key,Success\n#jobPoor,1\n#jobComfy,2\n#jobRich,3\n#jobMogul,4\n#jobOdd,lots\n");
        // One venue per difficulty: British is Easy, French Medium and Japanese Hard.
        ReplaceTable("restaurants", "key,nationality,difficulty\n#r1,British,Easy\n#r2,French,Medium\n#r3,Japanese,Hard\n");
    }
    // MinutesUntilDate counts down to the date, so lateness is negative: Late(22) stores -22.
    void Late(int minutes) { state->Date->PreDateInfo->MinutesUntilDate = -minutes; }
};

TEST_F(FactTopicsTest, LatenessSplitsAtFourteenAndFifteenMinutesAndAWalkoutNeedsThirty) {
    QOVA::IntroductionStoryHandler introduction;
    QOVA::PunctualityStoryHandler punctuality;
    struct Case { int minutesUntilDate; const char* onTime; const char* late; };
    // Both topics read the same field with limits of their own. Arriving at exactly 0 is on time,
    // -1 to -14 is slightly late and -15 is very late, while the introduction ignores lateness
    // until -30, which already counts.
    const Case cases[] = {{10, "On Time", "Not Late"}, {0, "On Time", "Not Late"}, {-1, "Slightly Late", "Not Late"},
                          {-14, "Slightly Late", "Not Late"}, {-15, "Very Late", "Not Late"},
                          {-29, "Very Late", "Not Late"}, {-30, "Very Late", "Late"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.minutesUntilDate);
        state->Date->PreDateInfo->MinutesUntilDate = c.minutesUntilDate;
        EXPECT_EQ(AskPrototype(punctuality, "Client On Time?", {"On Time", "Slightly Late", "Very Late"}), c.onTime);
        EXPECT_EQ(AskPrototype(introduction, "Client is Late?", {"Late", "Not Late"}), c.late);
    }
}

TEST_F(FactTopicsTest, MinutesLateIsASymbolOnlyWhileThePunctualityTopicRuns) {
    QOVA::PunctualityStoryHandler punctuality;
    Late(22);
    Play(punctuality, {{"start", StartNode("w")}, {"w", Node("wait", {}, {{"in", FlowIn()}})}});
    EXPECT_EQ(GameText::ReplaceSymbols("@minutesLate minutes"), "22 minutes");
    punctuality.Cleanup();
    EXPECT_FALSE(GameText::HasSymbolProcessor("@minutesLate"));
    // Five minutes early must show as 0 and not as -5.
    state->Date->PreDateInfo->MinutesUntilDate = 5;
    Play(punctuality, {{"start", StartNode("w")}, {"w", Node("wait", {}, {{"in", FlowIn()}})}});
    EXPECT_EQ(GameText::ReplaceSymbols("@minutesLate"), "0");
    EXPECT_EQ(AskPrototype(punctuality, "Did Use Salon?", {"Yes", "No"}), "No");
}

TEST_F(FactTopicsTest, SharedNamesMustMatchExactly) {
    QOVA::IntroductionStoryHandler introduction;
    client->SetFirstName("Robin");
    client->SetLastName("Hale");
    candidate->SetFirstName("Robin");
    // Only the case of one letter differs, which is enough for the last names not to match.
    candidate->SetLastName("hale");
    EXPECT_EQ(AskPrototype(introduction, "Share First Name?", {"Yes", "No"}), "Yes");
    EXPECT_EQ(AskPrototype(introduction, "Share Last Name?", {"Yes", "No"}), "No");
}

TEST_F(FactTopicsTest, TheCandidatesWealthAgainstTheVenueDecidesImpressedUnimpressedAndCaring) {
    struct Case { const char* job; DateVenue venue; const char* unimpressed; int scoreLevel; const char* cares; };
    // At the Japanese venue the level drops by one with each step of Success: 3 for #jobPoor, 2
    // for #jobComfy, 1 for #jobRich and none for #jobMogul. The British venue impresses none of
    // the jobs listed with it. Disappointment needs a high Success: #jobRich wants 2 stars and is
    // let down only by British, #jobMogul wants 3 and is let down by British and French. Caring
    // about punctuality starts at Success 2, and a job that is unreadable or not in the table
    // gives No throughout.
    const Case cases[] = {
        {"#jobPoor", DateVenue::British, "No", 0, "No"},         {"#jobPoor", DateVenue::French, "No", 2, "No"},
        {"#jobPoor", DateVenue::Japanese, "No", 3, "No"},        {"#jobComfy", DateVenue::French, "No", 1, "Yes"},
        {"#jobComfy", DateVenue::Japanese, "No", 2, "Yes"},      {"#jobRich", DateVenue::British, "Yes 2 Star", 0, "Yes"},
        {"#jobRich", DateVenue::French, "No", 0, "Yes"},         {"#jobRich", DateVenue::Japanese, "No", 1, "Yes"},
        {"#jobMogul", DateVenue::British, "Yes 3 Star", 0, "Yes"}, {"#jobMogul", DateVenue::French, "Yes 3 Star", 0, "Yes"},
        {"#jobMogul", DateVenue::Japanese, "No", 0, "Yes"},      {"#jobOdd", DateVenue::Japanese, "No", 0, "No"},
        {"#noSuchJob", DateVenue::British, "No", 0, "No"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.job) + " at " + Platform::EnumInfo<DateVenue>::ToString(c.venue));
        candidate->Personality->SetOccupation(c.job);
        state->Date->Venue = c.venue;
        // The handlers are built inside the loop, so nothing they hold carries over from one case
        // to the next.
        QOVA::RestaurantStoryHandler restaurant;
        QOVA::PunctualityStoryHandler punctuality;
        EXPECT_EQ(AskPrototype(restaurant, "Unimpressed?", {"Yes 2 Star", "Yes 3 Star", "No"}), c.unimpressed);
        EXPECT_EQ(AskPrototype(restaurant, "Impressed?", {"True", "False"}), c.scoreLevel > 0 ? "True" : "False");
        // Read straight after the Impressed? question, whose output it is. When the answer is
        // False the level is not written as 0 but is missing, hence the null check.
        const Json level = LastOutput("scoreLevel", "integer");
        if (c.scoreLevel > 0)
            EXPECT_EQ(level, c.scoreLevel);
        else
            EXPECT_TRUE(level.is_null());
        EXPECT_EQ(AskPrototype(punctuality, "Candidate Cares?", {"Yes", "No"}), c.cares);
    }
    candidate->Personality->SetOccupation("#jobOdd");
    QOVA::RestaurantStoryHandler restaurant;
    AskPrototype(restaurant, "Unimpressed?", {"Yes 2 Star", "Yes 3 Star", "No"});
    // The unreadable Success value is reported in the log, while the node still answers.
    EXPECT_TRUE(harness.log.Contains("Failed to parse lots as int"));
}

TEST_F(FactTopicsTest, RevisitsCountTheVenuesOfTheCouplesDatesCurrentLast) {
    using V = DateVenue;
    struct Case { std::vector<V> venues; const char* expected; };
    // The last entry is the current venue, and only repeats of that one count: British, British,
    // French is No. Three equal venues are Three Times, although Back to Back would fit as well.
    // Four equal ones are No again, so the rule stops at three dates.
    const Case cases[] = {{{V::British}, "No"},
                          {{V::British, V::British}, "Back to Back"},
                          {{V::French, V::British}, "No"},
                          {{V::British, V::British, V::British}, "Three Times"},
                          {{V::French, V::British, V::British}, "Back to Back"},
                          {{V::British, V::French, V::British}, "Date 1 and 3 Revisit"},
                          {{V::British, V::British, V::French}, "No"},
                          {{V::British, V::British, V::British, V::British}, "No"}};
    for (const auto& c : cases) {
        EXPECT_EQ(QOVA::RestaurantStoryHandler::Revisit(c.venues), c.expected);
    }
    // Through the story, over the history the dates wrote.
    state->StartDate(V::French);
    state->StartDate(V::British);
    QOVA::RestaurantStoryHandler restaurant;
    EXPECT_EQ(AskPrototype(restaurant, "Revisit?", {"No", "Back to Back", "Three Times", "Date 1 and 3 Revisit"}),
              "Date 1 and 3 Revisit");
}

TEST_F(FactTopicsTest, WeatherIsRightOrWrongAndItsTalkLastsOneDate) {
    QOVA::WeatherStoryHandler weather;
    struct Case { bool good; std::size_t pick; const char* output; bool correct; };
    // The output depends on the pick alone, and isCorrect on whether it agrees with the weather:
    // calling bad weather good leaves through good with isCorrect false.
    const Case cases[] = {{true, 0, "good", true}, {true, 1, "bad", false}, {false, 0, "good", false},
                          {false, 1, "bad", true}};
    for (const auto& c : cases) {
        state->Date->IsGoodWeather = c.good;
        AskChoice(weather, "anything", {"good", "bad"});
        ASSERT_EQ(Texts(), (std::vector<std::string>{GameText::GetString("#weatherchoice01"),
                                                     GameText::GetString("#weatherchoice02")}));
        for (const auto& item : bubbles.back().config.Items()) {
            EXPECT_EQ(item.style, QOVA::UIChoiceBubble::ButtonStyle::Pink);
            EXPECT_EQ(item.truthOrLie, QOVA::UIChoiceBubble::TruthOrLie::Neither);
        }
        EXPECT_EQ(Pick(c.pick), c.output);
        EXPECT_EQ(LastOutput("isCorrect", "bool"), c.correct);
    }
    // Sets a known starting point, whatever the choices above left in the flag.
    state->Date->DiscussedWeather = false;
    EXPECT_EQ(AskPrototype(weather, "Had Conversation?", {"Yes", "No"}), "No");
    // Reaching the end node is what marks the weather as discussed on this date.
    Play(weather, {{"start", StartNode("end")}, {"end", StoryTest::EndNode()}});
    EXPECT_TRUE(state->Date->DiscussedWeather);
    EXPECT_EQ(AskPrototype(weather, "Had Conversation?", {"Yes", "No"}), "Yes");
    // The flag belongs to the date and not to the history, so a new date begins without it.
    state->StartDate(DateVenue::British);
    EXPECT_EQ(AskPrototype(weather, "Had Conversation?", {"Yes", "No"}), "No");
}

TEST_F(FactTopicsTest, TheShippedRestaurantStoryPassesTheImpressedLevelOnToTheScore) {
    auto text = Platform::TextAssets::ReadNow("Restaurant");
    ASSERT_TRUE(text);
    std::vector<std::string> said;
    // Stays at -1 if the score node is never reached, and is set to -1 if its input is missing, so
    // neither can pass for a real level.
    int level = -1;
    harness.manager.RegisterNodeHandler("characterDialogue", [&](OrvaData::StoryContext& c) {
        said.push_back(OrvaData::StoryJson::String(*c.GetValueFromCurrentNodeOrInputs("dialogue", true), "_ref"));
        c.GoToDefaultOutput();
    });
    harness.manager.RegisterNodeHandler("increaseDateScoreFromInput", [&](OrvaData::StoryContext& c) {
        const Json* value = c.GetValueFromCurrentNodeOrInputs("scoreLevel", true);
        level = value ? value->get<int>() : -1;
        c.GoToDefaultOutput();
    });
    // Success 1 at the Hard venue is the pairing with the highest level, 3.
    candidate->Personality->SetOccupation("#jobPoor");
    state->Date->Venue = DateVenue::Japanese;
    QOVA::RestaurantStoryHandler restaurant;
    Play(restaurant, Json::parse(*text)["nodes"]);
    EXPECT_EQ(said, (std::vector<std::string>{"#topicRest06"}));
    EXPECT_EQ(level, 3);
}

} // namespace FactTopicsTests
} // namespace TopicTest
