/*
 * Checks the topic that talks about facial hair, makeup and clean faces. A test gives the client
 * and candidate a look, plays a small node graph or asks a single prototype, and then reads the
 * output taken, the flags in the conversation history or the text symbols. The feature chosen for
 * the client drives the rest: it decides which flag is recorded, which feature of the candidate is
 * judged, and which scoring function applies. Expected scores come from CharacterScoring itself,
 * so these tests pin down which function is used and not its numbers.
 */
#include "date/topics/FaceStoryHandler.h"
#include "date/topics/TopicTestSupport.h"
#include "model/characters/CharacterFeatureStrings.h"
#include "model/dates/Date.h"
#include "model/matchmaking/CharacterScoring.h"

namespace TopicTest {
namespace FaceTopicTests {

using QOVA::FaceStoryHandler;
using Type = QOVA::FaceStoryHandler::FaceFeaturesType;
using QOVA::Model::Character;
using QOVA::Model::Gender;
using QOVA::Model::GameText;
using Features = QOVA::Model::CharacterFeatureStrings;

class FaceTopicTest : public TopicFixture {
protected:
    // Erases both features before it sets any, so the look depends on the arguments alone and not
    // on an earlier case. A facialHairRow of 0 leaves no facial hair entry at all, while 1 and
    // above store the row. A lipstick colour is enough to count as makeup.
    static void Look(Character& who, Gender gender, bool makeup, int facialHairRow) {
        who.Gender = gender;
        who.Appearance.Features.erase(Features::facialHair);
        who.Appearance.Features.erase(Features::lipstickColor);
        if (makeup) who.Appearance.Features[Features::lipstickColor] = 2;
        if (facialHairRow > 0) who.Appearance.Features[Features::facialHair] = facialHairRow;
    }
    // "Facial Hair or Makeup?" about the client, then "Has Clean Face?", ending the topic.
    std::vector<std::string> ClientRun(bool askFeature = true) {
        // Each mark node appends its own name, so the result is the path taken. A bare face goes
        // start, which, mk, clean, t, end and yields Makeup, True. With askFeature false the story
        // starts at clean and only the True or False entry remains.
        std::vector<std::string> seen;
        Json nodes = {{"start", StartNode(askFeature ? "which" : "clean")},
                      {"which", Node("prototype", {{"nodeName", "Facial Hair or Makeup?"}, {"character", "client"}},
                                     {{"in", FlowIn()}}, {{"Facial Hair", Flow("fh")}, {"Makeup", Flow("mk")}})},
                      {"fh", Node("mark", {{"n", "Facial Hair"}}, {{"in", FlowIn()}}, {{"default", Flow("clean")}})},
                      {"mk", Node("mark", {{"n", "Makeup"}}, {{"in", FlowIn()}}, {{"default", Flow("clean")}})},
                      {"clean", Node("prototype", {{"nodeName", "Has Clean Face?"}, {"character", "client"}},
                                     {{"in", FlowIn()}}, {{"True", Flow("t")}, {"False", Flow("f")}})},
                      {"t", Node("mark", {{"n", "True"}}, {{"in", FlowIn()}}, {{"default", Flow("end")}})},
                      {"f", Node("mark", {{"n", "False"}}, {{"in", FlowIn()}}, {{"default", Flow("end")}})},
                      {"end", StoryTest::EndNode()}};
        harness.manager.RegisterNodeHandler("mark", [&seen](OrvaData::StoryContext& c) {
            seen.push_back(OrvaData::StoryJson::AsString(c.GetValueFromCurrentNodeOrInputs("n", true)));
            // A mark node has to move the story on itself; without this call the run would stop at
            // the first mark.
            c.GoToDefaultOutput();
        });
        Play(topic, nodes);
        return seen;
    }
    // Goes through History() on each call and keeps no reference, because a test may replace
    // ClientDatingHistory between runs.
    QOVA::Model::ConversationHistory& Talk() { return History().Conversations; }

    FaceStoryHandler topic;
};

TEST_F(FaceTopicTest, FeatureTypesPreferMakeupAndOnlyANonBinaryPersonWithBothIsAsked) {
    struct Case { Gender gender; bool makeup; int facialHair; Type type; bool dual; };
    // Makeup wins whenever it is present: the male with row 4 and makeup is typed Makeup. The
    // non-binary person with both gets the same type, but also the dual flag that leads to a
    // question; with facial hair alone the flag stays false.
    const Case cases[] = {{Gender::Male, false, 0, Type::CleanFace, false},
                          {Gender::Male, false, 4, Type::FacialHair, false},
                          {Gender::Female, true, 0, Type::Makeup, false},
                          {Gender::Male, true, 4, Type::Makeup, false},
                          {Gender::NonBinary, true, 4, Type::Makeup, true},
                          {Gender::NonBinary, false, 4, Type::FacialHair, false}};
    for (const auto& c : cases) {
        Look(*client, c.gender, c.makeup, c.facialHair);
        EXPECT_EQ(FaceStoryHandler::GetFeaturesType(*client), c.type);
        EXPECT_EQ(FaceStoryHandler::IsNonBinaryWithDualFeatures(*client), c.dual);
    }
    Look(*candidate, Gender::Female, true, 0);
    // The second argument is the feature under discussion. A candidate who has it answers with it,
    // even where makeup would otherwise win, as with row 6 and makeup below. A candidate without
    // it answers with the feature they do have, or with CleanFace if there is none.
    EXPECT_EQ(FaceStoryHandler::GetFeaturesTypeForCandidateResponse(*candidate, Type::FacialHair), Type::Makeup);
    Look(*candidate, Gender::Male, true, 6);
    EXPECT_EQ(FaceStoryHandler::GetFeaturesTypeForCandidateResponse(*candidate, Type::FacialHair), Type::FacialHair);
    Look(*candidate, Gender::Male, false, 0);
    EXPECT_EQ(FaceStoryHandler::GetFeaturesTypeForCandidateResponse(*candidate, Type::Makeup), Type::CleanFace);
}

TEST_F(FaceTopicTest, ABareFaceGoesTheMakeupWayAndRecordsByGender) {
    struct Case { Gender gender; bool facialHairFlag; bool makeupFlag; };
    // Both clients leave through the Makeup output, so the output alone does not tell which flag
    // is set: the male records facial hair, the female makeup.
    for (const Case& c : {Case{Gender::Male, true, false}, Case{Gender::Female, false, true}}) {
        SCOPED_TRACE(Platform::EnumInfo<Gender>::ToString(c.gender));
        // A fresh history per case keeps the flag of the first client from showing up in the
        // second.
        state->ClientDatingHistory = std::make_shared<QOVA::Model::ClientDatingHistory>();
        Look(*client, c.gender, false, 0);
        EXPECT_EQ(ClientRun(), (std::vector<std::string>{"Makeup", "True"}));
        EXPECT_EQ(Talk().DiscussedClientFacialHair(), c.facialHairFlag);
        EXPECT_EQ(Talk().DiscussedClientMakeup(), c.makeupFlag);
        EXPECT_TRUE(History().HadConversation(QOVA::Model::ConversationType::Face));
    }
    // Without asking which feature, no client flag is kept.
    state->ClientDatingHistory = std::make_shared<QOVA::Model::ClientDatingHistory>();
    // The client still has the bare face of the last case, hence the single True.
    EXPECT_EQ(ClientRun(false), (std::vector<std::string>{"True"}));
    EXPECT_EQ(Talk().FaceDiscussions(), QOVA::Model::ConversationHistory::FaceSpecificDiscussions::None);
}

TEST_F(FaceTopicTest, AClientWithMakeupAndABeardChoosesAndCountsTheTopicOnlyOnceBothWereDiscussed) {
    Look(*client, Gender::NonBinary, true, 11);
    struct Run { std::size_t pick; const char* expected; bool faceRecorded; };
    // Both runs share one history. The first pick, Makeup, covers half of the topic and leaves
    // Face unrecorded; the second, Facial Hair, completes it. The pick values follow the order of
    // the bubble's items.
    const Run runs[] = {{0, "Makeup", false}, {1, "Facial Hair", true}};
    for (const auto& run : runs) {
        // The graph asks Had Conversation? first. If the first run had already counted as the
        // whole topic, the second would stop at w_Yes, show no bubble and fail the size check.
        Json nodes = {{"start", StartNode("had")},
                      {"had", Node("prototype", {{"nodeName", "Had Conversation?"}}, {{"in", FlowIn()}},
                                   {{"Yes", Flow("w_Yes")}, {"No", Flow("which")}})},
                      {"which", Node("prototype", {{"nodeName", "Facial Hair or Makeup?"}, {"character", "client"}},
                                     {{"in", FlowIn()}}, {{"Facial Hair", Flow("end")}, {"Makeup", Flow("end")}})},
                      {"w_Yes", Node("wait", {}, {{"in", FlowIn()}})},
                      {"end", StoryTest::EndNode()}};
        Play(topic, nodes);
        ASSERT_EQ(bubbles.size(), 1u);
        EXPECT_EQ(bubbles.back().config.Header(), GameText::GetString("#faceChoicePopup01"));
        EXPECT_EQ(Texts(), (std::vector<std::string>{GameText::GetString("#spotdiff04"), GameText::GetString("#spotdiff09")}));
        // The item's callback is run directly, and the history is read only after Drain.
        bubbles.back().config.Items()[run.pick].onSelected();
        StoryTest::StoryFixtures::Drain();
        EXPECT_EQ(History().HadConversation(QOVA::Model::ConversationType::Face), run.faceRecorded) << run.expected;
    }
    // With both features discussed, the opening question now takes the other branch.
    EXPECT_EQ(AskPrototype(topic, "Had Conversation?", {"Yes", "No"}), "Yes");
}

TEST_F(FaceTopicTest, TheClientJudgesTheCandidatesFeatureThatAnswersTheirOwn) {
    // The client has a beard and the candidate only makeup, so the candidate's answering feature
    // falls back from facial hair to makeup. That is why the score below comes from ScoreMakeup
    // and the candidate's makeup flag is the one set.
    Look(*client, Gender::Male, false, 11);
    Look(*candidate, Gender::Female, true, 0);
    // Both outputs of the first node lead to ask, so the graph itself does not depend on the
    // feature found.
    Json nodes = {{"start", StartNode("which")},
                  {"which", Node("prototype", {{"nodeName", "Facial Hair or Makeup?"}, {"character", "client"}},
                                 {{"in", FlowIn()}}, {{"Facial Hair", Flow("ask")}, {"Makeup", Flow("ask")}})},
                  {"ask", Node("choice", {{"dataset", "opinion"}}, {{"in", FlowIn()}},
                               {{"truth", Flow("end")}, {"lie", Flow("end")}})},
                  {"end", StoryTest::EndNode()}};
    Play(topic, nodes);
    const int score = QOVA::Model::CharacterScoring::ScoreMakeup(*client, candidate->Appearance);
    // The score depends on the client's tastes, so both paths are allowed for. At 2 the truth is
    // said at once and the story runs through; below 2 it waits at the bubble, and picking the
    // truth lets it reach the end node.
    if (score < 2) {
        ASSERT_EQ(bubbles.size(), 1u);
        EXPECT_EQ(Texts()[0], QOVA::DateStoryHandler::GetButtonTextForOpinionScore(score));
        Pick(0);
    }
    EXPECT_TRUE(Talk().DiscussedClientFacialHair());
    EXPECT_TRUE(Talk().DiscussedCandidateMakeup());
    EXPECT_FALSE(Talk().DiscussedCandidateFacialHair());
    EXPECT_EQ(AskPrototype(topic, "Discussed Candidate Makeup?", {"True", "False"}), "True");
    EXPECT_EQ(AskPrototype(topic, "Discussed Candidate Facial Hair?", {"True", "False"}), "False");
    // Asked about the candidate, the node answers with the candidate's matching feature.
    EXPECT_EQ(AskPrototype(topic, "Facial Hair or Makeup?", {"Facial Hair", "Makeup"}, {{"character", "candidate"}}),
              "Makeup");
}

TEST_F(FaceTopicTest, FacialHairWordsArePresentOnlyForABeardAndOnlyWhileTheTopicRuns) {
    Look(*client, Gender::Male, false, 3);
    Look(*candidate, Gender::Male, false, 0);
    auto story = Play(topic, {{"start", StartNode("w")}, {"w", Node("wait", {}, {{"in", FlowIn()}})}});
    // The symbol inserts the lower-case form of the facialHair003 text, matching row 3 of the
    // client. The cast to unsigned char is needed because std::tolower is undefined for negative
    // char values.
    EXPECT_EQ(GameText::ReplaceSymbols("my @ClientFacialHair"), "my " + [] {
        std::string word = GameText::GetString("facialHair003");
        for (auto& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return word;
    }());
    // The candidate has no facial hair, so no symbol is registered for them even while the topic
    // runs.
    EXPECT_FALSE(GameText::HasSymbolProcessor("@CandidateFacialHair"));
    topic.Cleanup();
    EXPECT_FALSE(GameText::HasSymbolProcessor("@ClientFacialHair"));
}

TEST_F(FaceTopicTest, FrenchAddsPronounsAndGermanKeepsItsGrammarFormsAfterTheTopic) {
    // Rows 1 to 3 cover the genders m, f and pl; x in row 4 is none of these and must yield empty
    // pronouns.
    ReplaceTable("fr_CharacterData", "key,gender\nfacialHair001,m\nfacialHair002,f\nfacialHair003,pl\nfacialHair004,x\n");
    ReplaceTable("de_CharacterData",
                 "key,translation_dat,translation_acc,gender\nfacialHair001,Glattrasur,Glattrasur,f\n"
                 "facialHair002,Stoppeln,Stoppeln,pl\nfacialHair003,Bart,Bart,m\nfacialHair004,Kinnbart,Kinnbart,n\n");
    QOVATest::UseShippedTexts(QOVA::Model::GameLanguage::French);
    struct French { int row; const char* pronoun; const char* yours; };
    for (const auto& c : {French{1, "mon", "ton"}, French{2, "ma", "ta"}, French{3, "mes", "tes"}, French{4, "", ""}}) {
        Look(*client, Gender::Male, false, c.row);
        Play(topic, {{"start", StartNode("w")}, {"w", Node("wait", {}, {{"in", FlowIn()}})}});
        // The brackets and the bar make an empty replacement visible: row 4 gives [|], whereas an
        // unregistered symbol would not.
        EXPECT_EQ(GameText::ReplaceSymbols("[@ClientFHPronoun|@ClientFHYourPronoun]"),
                  std::string("[") + c.pronoun + "|" + c.yours + "]");
        EXPECT_TRUE(GameText::HasSymbolProcessor("@ClientFacialHair"));
        topic.Cleanup();
        EXPECT_FALSE(GameText::HasSymbolProcessor("@ClientFHPronoun"));
    }
    QOVATest::UseShippedTexts(QOVA::Model::GameLanguage::German);
    struct German { int row; const char* forms; };
    // Each symbol name lists its forms in the order m, n, f. Row 3 is m and takes the first forms,
    // meinem and meinen; row 4 is n and takes the second, meinem and mein; row 1 is f and takes
    // the third, meinen and meine.
    const German cases[] = {{3, "Bart/Bart meinem meinen deinem deinen"},
                            {4, "Kinnbart/Kinnbart meinem mein deinem dein"},
                            {1, "Glattrasur/Glattrasur meinen meine deinen deine"}};
    for (const auto& c : cases) {
        Look(*client, Gender::Male, false, c.row);
        Play(topic, {{"start", StartNode("w")}, {"w", Node("wait", {}, {{"in", FlowIn()}})}});
        // Cleanup runs before the replacement here, unlike in the French loop, because the German
        // forms must still resolve once the topic is over.
        topic.Cleanup();
        EXPECT_EQ(GameText::ReplaceSymbols("@ClientFacialHair_dat/@ClientFacialHair_acc @ClientMeinemMeinemMeinen "
                                           "@ClientMeinenMeinMeine @ClientDeinemDeinemDeinen @ClientDeinenDeinDeine"),
                  c.forms);
    }
}

TEST_F(FaceTopicTest, AFacialMakeoverIsKnownAndTheClientsOwnOpinionOfItAnswers) {
    Look(*client, Gender::Female, true, 0);
    EXPECT_EQ(AskPrototype(topic, "Client had Makeover?", {"True", "False"}), "False");
    // Without a makeover there is nothing to like, so the answer is NA and not False.
    EXPECT_EQ(AskPrototype(topic, "Client Likes Makeover?", {"NA", "True", "False"}), "NA");
    state->Date->PreDateInfo->AppearanceChanges = {Features::hairColor, Features::eyeshadowColor};
    EXPECT_EQ(AskPrototype(topic, "Client had Makeover?", {"True", "False"}), "True");
    // The client rates their own face with their own tastes, and a score of 0 does not count as
    // liking it.
    const bool likes = QOVA::Model::CharacterScoring::ScoreMakeup(*client, client->Appearance) > 0;
    EXPECT_EQ(AskPrototype(topic, "Client Likes Makeover?", {"NA", "True", "False"}), likes ? "True" : "False");
}

TEST_F(FaceTopicTest, TheCandidateScoresTheClientsOwnFeature) {
    struct Case { bool makeup; int facialHair; };
    for (const auto& c : {Case{false, 11}, Case{true, 0}, Case{false, 0}}) {
        Look(*client, Gender::Male, c.makeup, c.facialHair);
        // Makeup is tested before facial hair, the same precedence as in GetFeaturesType; a row of
        // 0 converts to false and selects the clean face score.
        const int expected =
            c.makeup ? QOVA::Model::CharacterScoring::ScoreMakeup(*candidate, client->Appearance)
            : c.facialHair ? QOVA::Model::CharacterScoring::ScoreFacialHair(*candidate, client->Appearance)
                           : QOVA::Model::CharacterScoring::ScoreCleanFace(*candidate, *client);
        EXPECT_EQ(AskValue(topic, "Score Client"), expected);
    }
}

TEST_F(FaceTopicTest, AMissingOrUnknownCharacterStopsTheNodeWithAStoryError) {
    // No character input is given at all. The node logs an error and takes neither output, which
    // shows as an empty answer.
    EXPECT_EQ(AskPrototype(topic, "Has Clean Face?", {"True", "False"}), "");
    EXPECT_TRUE(harness.log.Contains("Failed to get character data"));
    // Here the reference is present but no character has that ID, which is logged with a different
    // message naming the ID.
    EXPECT_EQ(AskPrototype(topic, "Has Clean Face?", {"True", "False"}, {{"character", {{"_ref", "424242"}}}}), "");
    EXPECT_TRUE(harness.log.Contains("Failed to get character from Game State with ID 424242"));
}

} // namespace FaceTopicTests
} // namespace TopicTest
