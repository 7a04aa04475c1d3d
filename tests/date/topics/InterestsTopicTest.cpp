/*
 * Checks an interests topic handler that offers two lists: a shuffled one for guessing the
 * candidate's interests, and an ordered one in which the client names a real or an invented
 * interest. The fixture takes its keys from the "interests" table and gives the two characters
 * separate sets, so a test can tell by index whose interest a key is. Tests play a graph, answer
 * its bubbles and then read the branch, the score or the date history. A right guess enters the
 * history when the run ends, which is why some graphs lead to an end node. The last test calls the
 * German text replacement directly, without a story.
 */
#include <algorithm>
#include <set>

#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetTable.h"
#include "core/toolbox/RandomToolbox.h"
#include "date/topics/InterestsStoryHandler.h"
#include "date/topics/TopicTestSupport.h"
#include "model/matchmaking/CharacterScoring.h"

namespace TopicTest {
namespace InterestsTopicTests {

using QOVA::InterestsStoryHandler;
using QOVA::UIChoiceBubble;
using QOVA::Model::GameText;

class InterestsTopicTest : public TopicFixture {
protected:
    // Loading starts at row 1, so row 0 does not become a key. The client owns keys 0 to 2 and the
    // candidate 3 to 5; a key from 6 on belongs to neither, which the tests need for wrong guesses
    // and invented interests.
    void SetUp() override {
        TopicFixture::SetUp();
        auto table = QOVA::SpreadsheetDatabase::Instance().GetTable("interests");
        for (int row = 1; row < table->Length(); ++row) keys.push_back(table->Item(row)[0]);
        ASSERT_GE(keys.size(), 12u);
        client->Personality->Hobbies = {keys[0], keys[1], keys[2]};
        candidate->Personality->Hobbies = {keys[3], keys[4], keys[5]};
    }
    // Copies the handler's choices into a vector that can be compared and kept while the run goes
    // on. Unfilled slots stay in it as empty strings.
    std::vector<std::string> Keys(const InterestsStoryHandler::Choices& choices) {
        return {choices.begin(), choices.end()};
    }
    static std::string Text(const std::string& key) { return GameText::GetString(key); }

    InterestsStoryHandler topic;
    std::vector<std::string> keys;
};

// Five different options must include keys 3 to 5, which leaves two places for interests the
// candidate does not have. They share one style and are marked Neither, so the buttons do not give
// away the right answers.
TEST_F(InterestsTopicTest, TheGuessingListHoldsTheCandidatesThreeInterestsAndTwoOthersShuffled) {
    std::set<std::vector<std::string>> orders;
    for (int seed = 1; seed <= 8; ++seed) {
        VXToolbox::RandomToolbox::ResetSeed(seed);
        AskChoice(topic, "candidateInterests", {"correct", "incorrect"});
        const auto shown = Keys(topic.CandidateInterestChoices());
        ASSERT_EQ(std::set<std::string>(shown.begin(), shown.end()).size(), 5u) << "no option twice";
        for (int i = 3; i < 6; ++i) EXPECT_NE(std::find(shown.begin(), shown.end(), keys[i]), shown.end());
        ASSERT_EQ(bubbles.back().config.Items().size(), 5u);
        for (std::size_t i = 0; i < 5; ++i) {
            const auto& item = bubbles.back().config.Items()[i];
            EXPECT_EQ(item.displayText, Text(shown[i]));
            EXPECT_EQ(item.style, UIChoiceBubble::ButtonStyle::Pink);
            EXPECT_EQ(item.truthOrLie, UIChoiceBubble::TruthOrLie::Neither);
        }
        // The whole list goes into the set, in its shown order, so the same five options in
        // another order count as a new entry.
        orders.insert(shown);
    }
    EXPECT_GT(orders.size(), 1u) << "the list is shuffled";
}

// Plays the same graph once with a wrong and once with a right guess. Both ports lead on to the
// end node, because the history is read after the run is over.
TEST_F(InterestsTopicTest, ARightGuessIsRememberedAtTheEndAndAWrongOneIsNot) {
    struct Case { bool real; const char* output; std::size_t hobbiesAfter; };
    for (const Case& c : {Case{false, "incorrect", 0}, Case{true, "correct", 1}}) {
        SCOPED_TRACE(c.output);
        // The history outlives a run, so it is emptied here to let each case count from zero.
        History().Conversations.Hobbies.clear();
        Json nodes = {{"start", StartNode("ask")},
                      {"ask", Node("choice", {{"dataset", "candidateInterests"}}, {{"in", FlowIn()}},
                                   {{"correct", Flow("said")}, {"incorrect", Flow("said")}})},
                      {"said", Node("prototype", {{"nodeName", "Candidate Interest Match?"}}, {{"in", FlowIn()}},
                                    {{"Yes", Flow("end")}, {"No", Flow("end")}})},
                      {"end", StoryTest::EndNode()}};
        Play(topic, nodes);
        const auto shown = Keys(topic.CandidateInterestChoices());
        std::size_t pick = 0;
        // Moves on while an option's kind differs from the kind wanted. With real set, a key such
        // as keys[7] is not found among 3 to 5, false != true holds and the search goes on;
        // keys[4] gives true != true and stops it.
        while (pick < shown.size() && (std::find(keys.begin() + 3, keys.begin() + 6, shown[pick]) != keys.begin() + 6) != c.real)
            ++pick;
        ASSERT_LT(pick, shown.size());
        bubbles.back().config.Items()[pick].onSelected();
        StoryTest::StoryFixtures::Drain();
        EXPECT_EQ(History().Conversations.Hobbies.size(), c.hobbiesAfter);
        if (c.real) {
            EXPECT_EQ(History().Conversations.Hobbies.back(), shown[pick]);
            EXPECT_TRUE(History().HadConversation(QOVA::Model::ConversationType::Interests));
        }
    }
}

// Unlike the guessing list this one has a fixed order: slots 0 to 2 are the client's own
// interests, 3 and 4 are invented. Picking slot 4 must therefore leave by "lie" and become the
// chosen interest.
TEST_F(InterestsTopicTest, TheClientsListShowsTheRealInterestsFirstAsTruthThenTwoInventedAsLies) {
    AskChoice(topic, "clientInterests", {"truth", "lie"});
    const auto shown = Keys(topic.ClientInterestChoices());
    ASSERT_EQ(bubbles.back().config.Items().size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        const auto& item = bubbles.back().config.Items()[i];
        const bool real = i < 3;
        if (real) {
            EXPECT_EQ(shown[i], keys[i]);
        }
        EXPECT_EQ(item.displayText, Text(shown[i]));
        EXPECT_EQ(item.style, real ? UIChoiceBubble::ButtonStyle::Blue : UIChoiceBubble::ButtonStyle::Red);
        EXPECT_EQ(item.truthOrLie, real ? UIChoiceBubble::TruthOrLie::Truth : UIChoiceBubble::TruthOrLie::Lie);
    }
    // Five different keys mean that an invented interest repeats neither a real one nor the other
    // invention.
    EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()).size(), 5u);
    EXPECT_EQ(Pick(4), "lie");
    EXPECT_EQ(topic.ChosenClientInterest(), shown[4]);
}

// "value" has no flow of its own; "use" refers to its score through a data input. The expected
// score is worked out with the same scoring function and the candidate, so the test holds for
// whichever interest was drawn.
TEST_F(InterestsTopicTest, TheCandidateScoresTheInterestTheClientNamedEvenAnInventedOne) {
    Json nodes = {{"start", StartNode("ask")},
                  {"ask", Node("choice", {{"dataset", "clientInterests"}}, {{"in", FlowIn()}},
                               {{"truth", Flow("use")}, {"lie", Flow("use")}})},
                  {"value", Node("prototype", {{"nodeName", "Score Client"}}, {}, {{"score", {{"type", "integer"}}}})},
                  {"use", Node("wait", {}, {{"in", FlowIn()}, {"v", {{"type", "integer"}, {"targetNode", "value"},
                                                                     {"targetPort", "score"}}}})}};
    auto story = Play(topic, nodes);
    // Slot 3 is the first invented interest. The key is copied because it is still needed after
    // Cleanup().
    const std::string invented = topic.ClientInterestChoices()[3];
    bubbles.back().config.Items()[3].onSelected();
    StoryTest::StoryFixtures::Drain();
    ASSERT_EQ(Parked(), "use");
    EXPECT_EQ(StoryTest::StoryHarness::Output(*story, "value", "score", "integer"),
              QOVA::Model::CharacterScoring::ScoreInterest(*candidate, invented));
    // The symbol names the invented interest while the topic runs, and goes with it.
    EXPECT_EQ(GameText::ReplaceSymbols("I love @ClientInterest."), "I love " + Text(invented) + ".");
    // The run is parked on a wait node and does not reach an end, so the test calls Cleanup()
    // itself.
    topic.Cleanup();
    EXPECT_FALSE(GameText::HasSymbolProcessor("@ClientInterest"));
    EXPECT_TRUE(History().Conversations.Hobbies.empty()) << "an invented interest is not remembered";
}

// The run asks for the candidate's list, the client's list and the candidate's list again. Texts()
// is read before each pick, so the third bubble can be compared with both earlier ones.
TEST_F(InterestsTopicTest, EachListKeepsItsOwnOptionsWithinARun) {
    Json nodes = {{"start", StartNode("a")},
                  {"a", Node("choice", {{"dataset", "candidateInterests"}}, {{"in", FlowIn()}},
                             {{"correct", Flow("b")}, {"incorrect", Flow("b")}})},
                  {"b", Node("choice", {{"dataset", "clientInterests"}}, {{"in", FlowIn()}},
                             {{"truth", Flow("a2")}, {"lie", Flow("a2")}})},
                  {"a2", Node("choice", {{"dataset", "candidateInterests"}}, {{"in", FlowIn()}},
                              {{"correct", Flow("w")}, {"incorrect", Flow("w")}})},
                  {"w", Node("wait", {}, {{"in", FlowIn()}})}};
    Play(topic, nodes);
    const auto first = Texts();
    Pick(0);
    const auto clientList = Texts();
    Pick(0);
    EXPECT_EQ(Texts(), first);
    EXPECT_NE(Texts(), clientList);
}

TEST_F(InterestsTopicTest, ASharedInterestIsPraisedAtOnceAndDiscussedOnesAreKnown) {
    // keys[5] now belongs to both characters, which makes it the shared interest. It is put into
    // the history further down, before the run starts, so the last question of the graph has to
    // answer "Yes".
    client->Personality->Hobbies[2] = keys[5];
    Json nodes = {{"start", StartNode("a")},
                  {"a", Node("choice", {{"dataset", "candidateInterests"}}, {{"in", FlowIn()}},
                             {{"correct", Flow("o")}, {"incorrect", Flow("o")}})},
                  {"o", Node("choice", {{"dataset", "candidateChoice"}}, {{"in", FlowIn()}},
                             {{"truth", Flow("d")}, {"lie", Flow("d")}})},
                  {"d", Node("prototype", {{"nodeName", "Already Discussed Candidate?"}}, {{"in", FlowIn()}},
                             {{"Yes", Flow("w_Yes")}, {"No", Flow("w_No")}})},
                  {"w_Yes", Node("wait", {}, {{"in", FlowIn()}})},
                  {"w_No", Node("wait", {}, {{"in", FlowIn()}})}};
    History().Conversations.Hobbies = {keys[5]};
    Play(topic, nodes);
    const auto shown = Keys(topic.CandidateInterestChoices());
    // The list is shuffled, so the slot of the shared interest has to be looked up before it can
    // be pressed.
    const auto at = std::find(shown.begin(), shown.end(), keys[5]) - shown.begin();
    harness.waitingOn.clear();
    // The count is taken with the guessing bubble already shown. If the "candidateChoice" node
    // opened one as well, the number would rise.
    const std::size_t before = bubbles.size();
    bubbles.back().config.Items()[static_cast<std::size_t>(at)].onSelected();
    StoryTest::StoryFixtures::Drain();
    EXPECT_EQ(bubbles.size(), before) << "a shared interest needs no bubble";
    EXPECT_EQ(Parked(), "Yes");
}

// Four interests exist and three are taken by the character, so one other can be drawn and four
// buttons appear. The client's choices still have five slots; the last stays empty and gets no
// button.
TEST_F(InterestsTopicTest, ASmallInterestTableOffersFewerOptionsInsteadOfDrawingForEver) {
    ReplaceTable("interests", "key,name\n#i1,one\n#i2,two\n#i3,three\n#i4,four\n");
    candidate->Personality->Hobbies = {"#i1", "#i2", "#i3"};
    client->Personality->Hobbies = {"#i1", "#i2", "#i3"};
    // This handler is created after the table has been replaced and is used in place of the
    // fixture's own.
    InterestsStoryHandler small;
    AskChoice(small, "candidateInterests", {"correct", "incorrect"});
    EXPECT_EQ(bubbles.back().config.Items().size(), 4u);
    AskChoice(small, "clientInterests", {"truth", "lie"});
    EXPECT_EQ(Keys(small.ClientInterestChoices()), (std::vector<std::string>{"#i1", "#i2", "#i3", "#i4", ""}));
    EXPECT_EQ(bubbles.back().config.Items().size(), 4u);
}

// The plain symbol takes the "translated" column and the one with _b the alternative. The type
// column settles the marker: "n" turns @aufDarauf into "auf", "v" turns it into "darauf". An
// unknown or empty key leaves the line as it is, and one call replaces just the first symbol.
TEST_F(InterestsTopicTest, GermanLinesTakeThePlainOrAlternativeFormAndSettleANearbyMarker) {
    auto forms = QOVA::SpreadsheetTable::FromCSV(
        "key,translated,alt_translation,alt_translation_type\n#ski,Skifahren,das Skifahren,n\n#run,Laufen,zu laufen,v\n");
    struct Case { const char* line; const char* key; const char* expected; };
    const Case cases[] = {
        {"Ich mag @ClientInterest.", "#ski", "Ich mag Skifahren."},
        {"Ich freue mich @aufDarauf @ClientInterest_b.", "#ski", "Ich freue mich auf das Skifahren."},
        {"Ich freue mich @aufDarauf @ClientInterest_b.", "#run", "Ich freue mich darauf zu laufen."},
        {"Ich bin @fürDafür @ClientInterest_b!", "#run", "Ich bin dafür zu laufen!"},
        // The window counts characters: the marker 15 characters back is found past its umlauts (17 bytes),
        // and one character further it is not.
        {"Ich bin @fürDafür sehr @ClientInterest_b!", "#run", "Ich bin dafür sehr zu laufen!"},
        {"Ich bin @fürDafür sehr, @ClientInterest_b!", "#run", "Ich bin @fürDafür sehr, zu laufen!"},
        {"@aufDarauf, sagte ich laut und deutlich, @ClientInterest_b.", "#ski",
         "@aufDarauf, sagte ich laut und deutlich, das Skifahren."},
        {"Nur @ClientInterest_b", "#ski", "Nur Skifahren_b"},
        {"Ich mag @ClientInterest.", "#unknown", "Ich mag @ClientInterest."},
        {"Ich mag @ClientInterest.", "", "Ich mag @ClientInterest."},
        {"Ich mag @ClientInterest und @ClientInterest.", "#ski", "Ich mag Skifahren und @ClientInterest."}};
    for (const auto& c : cases) {
        // The replacement edits its string in place, so it works on a copy and c.line stays intact
        // for the failure message.
        std::string line = c.line;
        InterestsStoryHandler::ReplaceGermanDialogueInterest(line, "@ClientInterest", c.key, forms);
        EXPECT_EQ(line, c.expected) << c.line;
    }
}

} // namespace InterestsTopicTests
} // namespace TopicTest
