/*
 * Checks how the restaurant part of a date behaves: scores, strikes, chemistry, choices, hostess
 * messages, dilemmas, mini-games, the other diners and the end of the evening. Two tests check
 * plain rule tables without a scene; the rest enter a running restaurant through RestaurantTest.
 * Many of them hand Run or RunOne a small JSON story, which runs on the restaurant's own story
 * manager until it parks on a "wait" node, and the ID of that node tells which output the step
 * took. An empty answer means that the step is still waiting or has stalled. Effects on screen
 * come later than the change in the model, so frames are run between an action and the check of
 * its icon, vial or panel.
 */
#include <gtest/gtest.h>

#include "characters/BackgroundCoupleController.h"
#include "characters/SceneCharacter.h"
#include "core/helpers/UIImageFilenamesHelper.h"
#include "core/story/StoryContext.h"
#include "core/story/StoryManager.h"
#include "date/conversation/DateDisplays.h"
#include "date/conversation/PersonalityTraitPanels.h"
#include "date/conversation/RestaurantSceneStoryHandler.h"
#include "date/conversation/SceneCommonGamesHandler.h"
#include "date/conversation/SceneConversationHandler.h"
#include "date/conversation/StoryHandlerChoiceBubbleHelper.h"
#include "date/flow/DateSceneFixture.h"
#include "date/flow/DiningSetup.h"
#include "date/flow/RestaurantBackgroundSubSceneRoot.h"
#include "date/flow/RestaurantSubSceneRoot.h"
#include "engine/animation/Animation.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "minigames/prizes/FlyingItemMiniGame.h"
#include "minigames/topics/ConversationPicker3MiniGame.h"
#include "minigames/topics/WheelOfMisfortuneMiniGame.h"
#include "model/dates/ClientDatingHistoryWithCandidate.h"
#include "shell/achievements/AchievementManager.h"
#include "support/PlayerInput.h"
#include "ui/DialoguePlayer.h"
#include "ui/UISpeechBubble.h"
#include "ui/TopBelvyMessage.h"
#include "ui/UIChoiceBubble.h"
#include "ui/UIChoiceBubbleButton.h"
#include "ui/UIStrikesDisplay.h"

namespace DateTest {
namespace RestaurantConversationTests {

using OrvaData::Json;
using QOVA::RestaurantSubSceneRoot;
using QOVA::SceneConversationHandler;
using QOVA::Model::DateStrikeReason;
using QOVA::Model::DateVenue;
using Side = QOVA::Model::Date::ScoringCharacter;

// Builds the link from a node's output to the "in" port that In() declares. Flow("ask") gives an
// output that leads into the node whose ID is "ask".
Json Flow(const std::string& target) { return {{"type", "flow"}, {"targetNode", target}, {"targetPort", "in"}}; }
// The one input port of the nodes built here; its name has to match the targetPort that Flow
// writes.
Json In() { return {{"in", {{"type", "flow"}}}}; }
// The "obj" key is written only when there are settings, so a node given Json::object() has no
// "obj" at all, which is how removeStrike and useChemistry are run.
Json Step(const std::string& kind, const Json& obj, const Json& outputs) {
    Json node = {{"defKey", kind}, {"inputs", In()}, {"outputs", outputs}};
    if (!obj.empty()) node["obj"] = obj;
    return node;
}
// A node without outputs, so a story that reaches it cannot go on by itself. Run's handler notes
// its ID, and that is how a test sees where the story went.
Json Wait() { return {{"defKey", "wait"}, {"inputs", In()}}; }

// The restaurant of a date at the British venue, with its own small stories run on its manager.
class RestaurantTest : public DateSceneFixture {
protected:
    // ASSERT macros compile only in functions that return void, so the scene and its conversation
    // handler are handed back through members. The chemistry flag is set before the date starts,
    // so that the scene already finds it when it is set up.
    void EnterRestaurant(bool chemistryUnlocked = false) {
        state->Progression.DateChemistryUnlocked = chemistryUnlocked;
        StartDate(DateVenue::British);
        ASSERT_TRUE(WaitForScreen<RestaurantSubSceneRoot>());
        restaurant = Sub<RestaurantSubSceneRoot>();
        ASSERT_NE(restaurant, nullptr);
        // The true argument also finds components on objects that are switched off.
        conversation = restaurant->GetComponentInChildren<SceneConversationHandler>(true);
        ASSERT_NE(conversation, nullptr);
    }

    // Runs `nodes` (its "start" node first) as a story of that name; "wait" nodes park it.
    std::shared_ptr<OrvaData::StoryContext> Run(const Json& nodes, const std::string& name = "Test") {
        // Forgets where earlier stories parked, so that an empty list means that the new story has
        // reached no wait node yet.
        waitingOn.clear();
        auto context = std::make_shared<OrvaData::StoryContext>();
        context->SetStoryManager(&restaurant->GetStoryManager());
        // The handler picks no output, which is what keeps the story parked on the node.
        context->RegisterNodeHandler("wait", [this](OrvaData::StoryContext& c) { waitingOn.push_back(c.CurrentNode().ID()); });
        auto* root = restaurant;
        // Sends prototype nodes through the restaurant's own lookup, so the order in which topic,
        // dilemma and scene are asked is the one used in the scene.
        context->RegisterNodeHandler("prototype", [root](OrvaData::StoryContext& c) { root->ProcessPrototypeNode(c); });
        // Set before the document is read, because the story is started from this callback and
        // nowhere else in Run. The two character variables get their IDs before Start, so the
        // first node can already use them.
        context->onStoryLoaded = [this, name](OrvaData::StoryContext& c, bool) {
            c.SetStoryName(name);
            c.SetReferenceVariable("client", std::to_string(client->ID()));
            c.SetReferenceVariable("candidate", std::to_string(candidate->ID()));
            c.Start();
        };
        // The story begins at the node called "start", so `nodes` must hold one. Client and
        // candidate are declared here with null references, which the callback above replaces with
        // the IDs of the date's two people.
        Json document = {{"startNode", "start"},
                         {"variables",
                          {{"client", {{"type", "character"}, {"value", {{"_ref", "null"}}}}},
                           {"candidate", {{"type", "character"}, {"value", {{"_ref", "null"}}}}}}},
                         {"nodes", nodes}};
        context->ReadStoryDocument(&document);
        // Keeps the context alive after Run returns. Callers such as RunOne drop the returned
        // pointer, while a mini-game or a bubble may move the story on many frames later.
        stories.push_back(context);
        return context;
    }
    // start -> one node of `kind` whose outputs park on waits named after them.
    std::string RunOne(const std::string& kind, const Json& obj, std::vector<std::string> outputs = {"default"},
                       const std::string& name = "Test") {
        // RunOne("useChemistry", obj, {"Yes", "No"}) builds start -> ask, with the Yes output
        // leading to a wait node "Yes" and No to one called "No"; it returns "Yes" if that output
        // was taken. Outputs must not be called "start" or "ask", since those IDs are used by the
        // frame of the story.
        Json nodes = {{"start", {{"defKey", "start"}, {"outputs", {{"default", Flow("ask")}}}}}};
        Json outs = Json::object();
        for (auto& output : outputs) {
            outs[output] = Flow(output);
            nodes[output] = Wait();
        }
        // Written after the loop because `outs` has to hold every link before it is stored in the
        // node.
        nodes["ask"] = Step(kind, obj, outs);
        Run(nodes, name);
        // One frame is enough for steps that finish at once. A step that shows something first
        // gives an empty string here, and the test then runs more frames and reads waitingOn
        // itself.
        app.RunFrame();
        return waitingOn.empty() ? std::string() : waitingOn.back();
    }

    // Follows state->Date on each call, so it may be used only once a date has been started.
    QOVA::Model::Date& TheDate() { return *state->Date; }

    // Null until EnterRestaurant, or the test itself for another venue, has found the scene. Run
    // and RunOne use it unchecked, so the scene must be entered before them.
    RestaurantSubSceneRoot* restaurant = nullptr;
    SceneConversationHandler* conversation = nullptr;
    // IDs of the wait nodes reached since the last Run, oldest first; the checks read the last
    // one.
    std::vector<std::string> waitingOn;
    // Holds each story started by Run until the fixture is destroyed, including those parked for
    // good.
    std::vector<std::shared_ptr<OrvaData::StoryContext>> stories;
};

TEST(SceneConversationRules, ScoreLevelsStrikeReasonsAndWalkClips) {
    struct Level { const char* name; int intensity; };
    // The sign in the name does not change the intensity: negative_3 and positive_3 both give 2.
    // Only the positive side has a fourth level, so negative_4 gives 0 just as an empty or unknown
    // name does, and the comparison minds capitals.
    for (auto [name, intensity] : {Level{"negative_2", 1}, Level{"positive_2", 1}, Level{"negative_3", 2},
                                   Level{"positive_3", 2}, Level{"positive_4", 3}, Level{"negative_4", 0},
                                   Level{"", 0}, Level{"Positive_2", 0}})
        EXPECT_EQ(SceneConversationHandler::IntensityForScoreLevel(name), intensity) << name;

    struct Reason { const char* name; DateStrikeReason reason; const char* header; };
    // Each row is checked from name to reason and from reason to header text. "rude" stands for a
    // name that is not listed: it becomes Unknown, which borrows the header of ClientWrong, so the
    // popup still has a text to show.
    for (auto [name, reason, header] :
         {Reason{"clientWrong", DateStrikeReason::ClientWrong, "#chemistryPopupClientWrong"},
          Reason{"clientOpinion", DateStrikeReason::ClientOpinion, "#chemistryPopupClientOpinion"},
          Reason{"candidateOpinion", DateStrikeReason::CandidateOpinion, "#chemistryPopupCandidateOpinion"},
          Reason{"lie", DateStrikeReason::Lie, "#chemistryPopupLie"},
          Reason{"minigameFail", DateStrikeReason::MinigameFail, "#chemistryPopupMinigameFail"},
          Reason{"repeatConvo", DateStrikeReason::RepeatConversation, "#chemistryPopupClientRepeatConvo"},
          Reason{"wrongSecretGuess", DateStrikeReason::WrongSecretGuess, "#chemistryPopupWrongSecretGuess"},
          Reason{"rude", DateStrikeReason::Unknown, "#chemistryPopupClientWrong"}}) {
        EXPECT_EQ(SceneConversationHandler::StrikeReasonFromName(name), reason) << name;
        EXPECT_EQ(SceneConversationHandler::ChemistryHeaderKey(reason), header) << name;
        // Unknown has no name to go back to, so the round trip from reason to name is checked for
        // the listed reasons only.
        if (reason != DateStrikeReason::Unknown) {
            EXPECT_EQ(SceneConversationHandler::StrikeReasonName(reason), name);
        }
    }
    EXPECT_EQ(SceneConversationHandler::StrikeReasonName(DateStrikeReason::Unknown), "");

    // The first argument chooses between entering and leaving. The second chooses between two sets
    // of clips: a neutral entrance is enter_neutral with it and enter_stand without it. An exit
    // with a mood that has no clip, such as "whatever", falls back on the happy one.
    EXPECT_EQ(SceneConversationHandler::WalkClip(true, true, "neutral"), "characterAnim_enter_neutral");
    EXPECT_EQ(SceneConversationHandler::WalkClip(true, false, "neutral"), "characterAnim_enter_stand");
    EXPECT_EQ(SceneConversationHandler::WalkClip(false, false, "neutral"), "characterAnim_exit_ex");
    EXPECT_EQ(SceneConversationHandler::WalkClip(false, true, "whatever"), "characterAnim_exit_happy");
    EXPECT_EQ(SceneConversationHandler::WalkClip(false, true, "sad"), "characterAnim_exit_sad");
    EXPECT_EQ(SceneConversationHandler::WalkClip(true, false, "irritated"), "characterAnim_enter_stand_irritated");
    // A happy entrance has two clips and either may be returned, so the test accepts both.
    const std::string enter = SceneConversationHandler::WalkClip(true, true, "happy");
    EXPECT_TRUE(enter == "characterAnim_enter01" || enter == "characterAnim_enter02") << enter;
}

TEST(SceneCommonGamesRules, TheWheelNeverFailsOnTheFirstDateAndThePickerNamesEveryTopic) {
    using QOVA::SceneCommonGamesHandler;
    using QOVA::WheelOfMisfortuneDifficulty;
    // With 0 as the first argument the affluence has no influence on the difficulty. From 1 on it
    // decides the level: 1 gives Level1, and 4 gives Level4 even with 5 as the first argument.
    for (int affluence : {1, 2, 3, 4})
        EXPECT_EQ(SceneCommonGamesHandler::WheelDifficultyFor(0, affluence), WheelOfMisfortuneDifficulty::NoFail);
    EXPECT_EQ(SceneCommonGamesHandler::WheelDifficultyFor(1, 1), WheelOfMisfortuneDifficulty::Level1);
    EXPECT_EQ(SceneCommonGamesHandler::WheelDifficultyFor(5, 4), WheelOfMisfortuneDifficulty::Level4);

    using T = QOVA::Model::ConversationType;
    struct Pick { T type; const char* output; };
    // The strings have to equal the output names of the conversationPicker node in a story, and
    // some differ from the enum: Face goes to "facial", Clothing to "clothes" and JuicySecrets to
    // "secrets". value_or turns a topic without an output into a failed comparison instead of an
    // exception.
    for (auto [type, output] : {Pick{T::Interests, "interests"}, Pick{T::Occupation, "occupation"},
                                Pick{T::Horoscope, "horoscope"}, Pick{T::Activity, "activity"},
                                Pick{T::Controlling, "controlling"}, Pick{T::Social, "social"},
                                Pick{T::Tradition, "tradition"}, Pick{T::Romance, "romance"}, Pick{T::Face, "facial"},
                                Pick{T::Hairstyle, "hairstyle"}, Pick{T::Clothing, "clothes"},
                                Pick{T::Weather, "weather"}, Pick{T::JuicySecrets, "secrets"}})
        EXPECT_EQ(SceneCommonGamesHandler::PickerOutput(type).value_or(""), output);
    // Unknown yields no output, which leaves the story standing on the picker's node with a log
    // line.
    EXPECT_FALSE(SceneCommonGamesHandler::PickerOutput(T::Unknown).has_value());
}

TEST_F(RestaurantTest, ScoreNodesMapTheirLevelsThroughTheScoringTable) {
    EnterRestaurant();
    struct Case { const char* kind; const char* side; Json score; int client; int candidate; };
    // The expected changes come from the scoring table itself, so new values in the table don't
    // break the test. The first argument is the intensity counted from 0, so 2 is the change for
    // "positive_3" or "negative_3".
    const int row1 = SceneConversationHandler::ScoreChange(0, true);
    const int up3 = SceneConversationHandler::ScoreChange(2, true);
    const int down2 = SceneConversationHandler::ScoreChange(1, false);
    // Makes sure that the table tells up from down; with zeros in it, the cases below would pass
    // without proving anything.
    ASSERT_GT(row1, 0);
    ASSERT_LT(down2, 0);
    // The node's kind decides the direction and the level name only the size, so increaseDateScore
    // with "negative_3" still adds ScoreChange(2, true). An unknown or absent level counts as
    // intensity 0, and a character that is not one of the two, such as "nobody", scores for the
    // client.
    for (const auto& c : {Case{"increaseDateScore", "candidate", "negative_3", 0, up3},
                          Case{"increaseDateScore", "client", "mystery", row1, 0},
                          Case{"increaseDateScore", "nobody", nullptr, row1, 0},
                          Case{"decreaseDateScore", "candidate", "negative_2", 0, down2},
                          Case{"decreaseDateScore", "client", "positive_2", down2, 0}}) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.side);
        // The cases run one after another on the same date and the scores add up, so each case is
        // measured as a difference.
        const int clientBefore = TheDate().ClientScore, candidateBefore = TheDate().CandidateScore;
        Json obj = {{"character", c.side}};
        // A null score leaves the key out, which is the case of a node without any level.
        if (!c.score.is_null()) obj["score"] = c.score;
        EXPECT_EQ(RunOne(c.kind, obj), "default");
        EXPECT_EQ(TheDate().ClientScore - clientBefore, c.client);
        EXPECT_EQ(TheDate().CandidateScore - candidateBefore, c.candidate);
    }
    // Levels outside 1..4 change nothing and the story still goes on.
    for (int level : {0, 5}) {
        // This node takes a number counted from 1, where ScoreChange counts from 0: level 3 below
        // gives ScoreChange(2, true), the same as "negative_3" above.
        const int before = TheDate().CandidateScore;
        EXPECT_EQ(RunOne("increaseDateScoreFromInput", {{"character", "candidate"}, {"scoreLevel", level}}), "default");
        EXPECT_EQ(TheDate().CandidateScore, before) << level;
    }
    const int before = TheDate().CandidateScore;
    EXPECT_EQ(RunOne("increaseDateScoreFromInput", {{"character", "candidate"}, {"scoreLevel", 3}}), "default");
    EXPECT_EQ(TheDate().CandidateScore - before, up3);
}

TEST_F(RestaurantTest, ChemistryArrivesAMomentLaterAndOnlyOnceUnlocked) {
    EnterRestaurant(false);
    auto history = state->CurrentClientCandidateHistory();
    ASSERT_NE(history, nullptr);
    // A gain while chemistry is locked is lost, not put off. After the unlocking below, the value
    // equals the second change alone, without anything from this one.
    conversation->IncreaseDateScore(Side::Candidate, 1);
    // Longer than the delay seen further down, where the gain is still absent after 60 frames and
    // present after 90. A shorter wait would show zero even if the gain were on its way.
    app.RunFrames(90);
    EXPECT_EQ(history->ChemistryValue(), 0);
    EXPECT_EQ(history->ChemistryPoints(), 0);

    state->Progression.DateChemistryUnlocked = true;
    // Intensity 1 is used in both calls, so this table entry is the full amount that should
    // arrive.
    const int change = SceneConversationHandler::ScoreChange(1, true);
    conversation->IncreaseDateScore(Side::Candidate, 1);
    app.RunFrames(60);
    EXPECT_EQ(history->ChemistryValue(), 0) << "the gain flies to the vials first";
    app.RunFrames(30);
    EXPECT_EQ(history->ChemistryValue(), change);
    // The client's hearts never fill the vials.
    conversation->IncreaseDateScore(Side::Client, 3);
    // The same 90 frames that brought in the candidate's gain, so an unchanged value means that
    // none is coming.
    app.RunFrames(90);
    EXPECT_EQ(history->ChemistryValue(), change);
}

TEST_F(RestaurantTest, StrikesRecordTheirReasonAndLightTheIconAfterTheRedFlag) {
    EnterRestaurant();
    auto* strikes = restaurant->DateStrikes();
    ASSERT_NE(strikes, nullptr);
    EXPECT_EQ(strikes->MaxStrikes(), TheDate().MaxStrikes);
    // The model counts the strike at once, while the icon lights up only after the flag's
    // animation. The checks on Strikes come straight after the step and those on the icon after 80
    // frames.
    EXPECT_EQ(RunOne("addStrike", {{"reason", "lie"}}), "default");
    EXPECT_EQ(TheDate().Strikes, 1);
    EXPECT_EQ(TheDate().LastStrikeReason, DateStrikeReason::Lie);
    auto* first = strikes->Strikes()[0].Get();
    EXPECT_FALSE(first->IsLit()) << "the icon waits for the flag";
    app.RunFrames(80);
    EXPECT_TRUE(first->IsLit());
    // The display also remembers which icon was lit last.
    EXPECT_EQ(strikes->CurrentStrike(), first);
    Shot("restaurant_strike.png");

    // An unknown reason is still a full strike: it makes the count 2, which is why the count is 1
    // again after the removal below.
    EXPECT_EQ(RunOne("addStrike", {{"reason", "shouting"}}), "default");
    EXPECT_EQ(TheDate().LastStrikeReason, DateStrikeReason::Unknown);
    // Lets the second icon light up first, so that there is a lit mark for removeStrike to take
    // away.
    app.RunFrames(80);
    EXPECT_EQ(RunOne("removeStrike", Json::object()), "default");
    EXPECT_EQ(TheDate().Strikes, 1);
    app.RunFrames(30); // the mark bounces away
    // The strike that came last is the one whose icon goes out; the first icon keeps its light.
    EXPECT_FALSE(strikes->Strikes()[1]->IsLit());
    EXPECT_TRUE(first->IsLit());
}

TEST_F(RestaurantTest, AOneStrikeCandidateShowsOneIconAndASecondStrikeAnimatesNothing) {
    EnterRestaurant();
    // The limit is changed after the scene has loaded, so OnSceneLoaded is called again to make
    // the display lay out its icons for the new number.
    TheDate().MaxStrikes = 1;
    auto* strikes = restaurant->DateStrikes();
    strikes->OnSceneLoaded();
    EXPECT_TRUE(strikes->Strikes()[0]->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(strikes->Strikes()[1]->GetGameObject()->ActiveSelf());
    RunOne("addStrike", {{"reason", "lie"}});
    app.RunFrames(80);
    EXPECT_TRUE(strikes->Strikes()[0]->IsLit());
    // The date already has as many strikes as it allows, so this one neither raises the count nor
    // moves the display to the hidden second icon.
    RunOne("addStrike", {{"reason", "lie"}});
    app.RunFrames(80);
    EXPECT_EQ(state->Date->Strikes, 1);
    EXPECT_EQ(strikes->CurrentStrike(), strikes->Strikes()[0].Get());
    // One strike out of one has been reached, so the candidate walks out. With no strikes the same
    // prototype answers "No" in the other tests.
    EXPECT_EQ(RunOne("prototype", {{"nodeName", "Candidate Walkout"}}, {"Yes", "No"}), "Yes");
}

TEST_F(RestaurantTest, ChoiceOptionsAreTheFlowOutputsByNameAndTheKeyboardPicksOne) {
    EnterRestaurant();
    // The names of the outputs are the option texts. "mood" has the type string and not flow, so
    // it carries a value and must not turn up as a button.
    Json nodes = {{"start", {{"defKey", "start"}, {"outputs", {{"default", Flow("ask")}}}}},
                  {"ask",
                   {{"defKey", "choice"},
                    {"obj", {{"header", {{"_ref", "#date03"}}}, {"dataset", "none"}}},
                    {"inputs", In()},
                    {"outputs",
                     {{"Talk about the food", Flow("food")},
                      {"Talk about the weather", Flow("weather")},
                      {"Say nothing", Flow("quiet")},
                      {"mood", {{"type", "string"}}}}}}},
                  {"food", Wait()},
                  {"weather", Wait()},
                  {"quiet", Wait()}};
    Run(nodes);
    // Gives the bubble time to appear before its header and buttons are read.
    app.RunFrames(40);
    auto* bubble = restaurant->ChoiceBubble();
    ASSERT_TRUE(bubble->GetGameObject()->ActiveInHierarchy());
    // The client thinks the header in their own voice.
    EXPECT_EQ(bubble->HeaderLabel()->Text(), QOVA::Model::GameText::GetString(QOVA::Model::GameText::ConvertKeyForVoiceType(
                                                 "#date03", QOVA::Model::GameState::Current()->Client()->SpeechVoice)));
    // Collects the labels of the active buttons only, since the bubble may hold more buttons than
    // there are options.
    std::vector<std::string> labels;
    for (auto& ref : bubble->Buttons())
        if (ref && ref->GetGameObject()->ActiveSelf())
            labels.push_back(ref->GetComponentInChildren<Engine::UI::Label>(true)->Text());
    // The order matters as well as the texts. Sorted by name, "Say nothing" would come first, so
    // the options have to keep the order of the story document.
    EXPECT_EQ(labels, (std::vector<std::string>{"Talk about the food", "Talk about the weather", "Say nothing"}));
    Shot("restaurant_choice.png");
    // The focus sits on the first option; the arrow key moves it down one and the pad's Submit picks it.
    QOVATest::PressKey(app, SDLK_DOWN, SDL_SCANCODE_DOWN);
    // Moving with the keyboard and submitting with the pad shows that both devices act on the same
    // focus.
    UsePad();
    Tap(pad->ButtonSouth());
    app.RunFrames(5);
    ASSERT_FALSE(waitingOn.empty());
    // One step down from the first option, food, lands on weather.
    EXPECT_EQ(waitingOn.back(), "weather");
}

TEST_F(RestaurantTest, AHandlersChoiceContextShowsNothingEmptyAndItsOptionsInTheRestaurant) {
    EnterRestaurant();
    using Helper = QOVA::StoryHandlerChoiceBubbleHelper;
    // A context without any option items; ShowChoiceBubble must leave the bubble hidden instead of
    // opening it with nothing to pick.
    Helper::ChoiceBubbleContext empty("none", "header");
    empty.ShowChoiceBubble();
    app.RunFrame();
    EXPECT_FALSE(restaurant->ChoiceBubble()->GetGameObject()->ActiveInHierarchy());

    Helper::ChoiceBubbleContext made;
    bool built = false;
    // The header points to a text that does not exist, so the context is built with an empty
    // header and a log line, and the story is not stopped by it.
    Json nodes = {{"start", {{"defKey", "start"}, {"outputs", {{"default", Flow("ask")}}}}},
                  {"ask", Step("topicChoice", {{"header", {{"_ref", "#no_such_header"}}}, {"dataset", "hobbies"}}, {})}};
    // Started before the story runs, because the message is logged while the context is being
    // built.
    QOVATest::LogCapture log;
    // Registered on the manager and not on one context, so it would outlive this test body. It
    // captures the locals by reference, which is why it is cleared again at the end.
    restaurant->GetStoryManager().RegisterNodeHandler("topicChoice", [&](OrvaData::StoryContext& c) {
        made = Helper::CreateChoiceBubbleContext(c, true);
        built = true;
    });
    Run(nodes);
    app.RunFrame();
    // Without this, the checks on `made` would look at a context that was merely
    // default-constructed.
    ASSERT_TRUE(built);
    EXPECT_EQ(made.Dataset, "hobbies");
    EXPECT_EQ(made.config.Header(), "");
    EXPECT_TRUE(log.Contains("Failed to get resource ID #no_such_header. Choice bubble header will be empty."));
    // Header and options may still be filled in after the context was made, as a handler does that
    // works out its options in code.
    made.SetHeader("Pick one");
    QOVA::UIChoiceBubble::ConfigItem item;
    item.displayText = "Gardening";
    made.AddConfigItem(item);
    made.ShowChoiceBubble();
    app.RunFrame();
    EXPECT_TRUE(restaurant->ChoiceBubble()->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(restaurant->ChoiceBubble()->HeaderLabel()->Text(), "Pick one");
    restaurant->GetStoryManager().ClearNodeHandler("topicChoice");
}

TEST_F(RestaurantTest, UsingChemistryPlaysItsSubStoryWithAHeaderForTheLastStrike) {
    EnterRestaurant(false);
    // Both refusals answer "No" within a single frame and without a bubble: first because
    // chemistry is locked, then because no point is held.
    EXPECT_EQ(RunOne("useChemistry", Json::object(), {"Yes", "No"}), "No") << "locked";
    state->Progression.DateChemistryUnlocked = true;
    EXPECT_EQ(RunOne("useChemistry", Json::object(), {"Yes", "No"}), "No") << "no point held";
    EXPECT_FALSE(restaurant->ChoiceBubble()->GetGameObject()->ActiveInHierarchy());

    auto history = state->CurrentClientCandidateHistory();
    // 60 chemistry make one point, so this is just enough to be offered the choice.
    history->AddChemistry(60, *state);
    ASSERT_EQ(history->ChemistryPoints(), 1);
    // The popup's header depends on the last strike's reason, and the strike also gives the point
    // something to take back.
    RunOne("addStrike", {{"reason", "clientOpinion"}});
    app.RunFrames(80);
    // Empty because the node now waits for its sub-story, where the player is asked.
    EXPECT_EQ(RunOne("useChemistry", Json::object(), {"Yes", "No"}), "");
    app.RunFrames(40);
    auto* bubble = restaurant->ChoiceBubble();
    ASSERT_TRUE(bubble->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(bubble->HeaderLabel()->Text(),
              QOVA::Model::GameText::GetString(QOVA::Model::GameText::ConvertKeyForVoiceType(
                  "#chemistryPopupClientOpinion", client->SpeechVoice)));
    Shot("restaurant_use_chemistry.png");
    // Use: the point is spent and "Use Chemistry" takes the strike back, line by line.
    PressEnter();
    // The point is gone as soon as the choice is made, while the strike is taken back only later,
    // as the sub-story plays on.
    EXPECT_EQ(history->ChemistryPoints(), 0);
    // Plays the sub-story's lines until the outer story continues through one of its two outputs.
    EXPECT_TRUE(PlayUntil([&] { return !waitingOn.empty(); }));
    EXPECT_EQ(waitingOn.back(), "Yes");
    EXPECT_EQ(TheDate().Strikes, 0);
}

TEST_F(RestaurantTest, HostessMessagesShowBySomeChanceAndFallSilentUntilTheirStoryEnds) {
    EnterRestaurant();
    auto* message = restaurant->GetComponentInChildren<QOVA::TopBelvyMessage>(true);
    ASSERT_NE(message, nullptr);
    // "1/1" always shows; the message then silences the rest of its story.
    Json nodes = {{"start", {{"defKey", "start"}, {"outputs", {{"default", Flow("first")}}}}},
                  {"first", Step("belvyMessage", {{"messageKey", "#belvy_not_enough_coins"}}, {{"default", Flow("second")}})},
                  {"second", Step("belvyMessage", {{"messageKey", "#belvy_not_enough_coins"}}, {{"default", Flow("done")}})},
                  {"done", Wait()}};
    // Kept in a variable because the test has to end this story by hand to lift the silence.
    auto story = Run(nodes);
    app.RunFrames(5);
    EXPECT_TRUE(waitingOn.empty()) << "the first message waits for the player";
    // The silence begins when the message is shown and not when it is dismissed, so it already
    // covers other stories started meanwhile.
    EXPECT_TRUE(conversation->AreBelvyMessagesSuppressed());
    EXPECT_EQ(RunOne("belvyMessage", {{"messageKey", "#belvy_not_enough_coins"}}), "default")
        << "silenced while the first story runs";
    // The silence is checked before the key is looked up, so even an unknown key passes through.
    // The same key stalls its story at the end of this test, when nothing is silenced.
    EXPECT_EQ(RunOne("belvyMessage", {{"messageKey", "#no_such_comment"}}), "default") << "silenced first";
    story->EndStory();
    EXPECT_FALSE(conversation->AreBelvyMessagesSuppressed());

    // A chance of 0 in 1 never shows and silences nothing; a hostess client never sees the messages.
    auto comments = QOVA::SpreadsheetDatabase::Instance().GetTable("belvy_comments");
    ASSERT_NE(comments, nullptr);
    // The new row is as wide as an existing one, so that reading any of its columns stays in
    // range. Only the key in column 0 and the chance are filled in.
    std::vector<std::string> never(comments->Item(1).size());
    never[0] = "#test_never_shown";
    never[static_cast<std::size_t>(comments->GetColumnIndexByName("Probability"))] = "0/1";
    // The table belongs to the shared database and outlives this test, so the row is taken out
    // again as soon as the step has run.
    comments->arrayData.push_back(never);
    EXPECT_EQ(RunOne("belvyMessage", {{"messageKey", "#test_never_shown"}}), "default");
    EXPECT_FALSE(conversation->AreBelvyMessagesSuppressed());
    comments->arrayData.pop_back();
    // Makes the hostess herself the client. The message is then skipped without starting a
    // silence, and the story goes on.
    state->SetClient(QOVA::Model::Character::Create(QOVA::Model::Character::BELVY__GAME_CHARACTER_ID));
    EXPECT_EQ(RunOne("belvyMessage", {{"messageKey", "#belvy_not_enough_coins"}}), "default");
    EXPECT_FALSE(conversation->AreBelvyMessagesSuppressed());
    // Puts the usual client back, since otherwise the unknown key below would be skipped and not
    // reported.
    state->SetClient(client);
    QOVATest::LogCapture log;
    // Nothing is silenced now, so the key is looked up; the failure is logged and the story stays
    // on the node.
    EXPECT_EQ(RunOne("belvyMessage", {{"messageKey", "#no_such_comment"}}), "");
    EXPECT_TRUE(log.Contains("Failed to find key #no_such_comment for Belvy message."));
}

TEST_F(RestaurantTest, PrototypesGoToTheTopicThenTheSceneHandlersThenTheRestaurant) {
    // Writes down each prototype it is asked for and answers just one of them. Returning nullptr
    // means "not mine" and passes the question on to the next handler.
    struct Topic : QOVA::RestaurantTopicHandler {
        std::vector<std::string>* asked;
        // No shipped topic has this name, so the test's topic is the one found.
        std::string StoryName() const override { return "Small Talk"; }
        OrvaData::PrototypeNodeHandler GetPrototypeNodeHandler(OrvaData::StoryContext&, const std::string& name) override {
            // Noted before the name is checked, so the list also holds the questions that the
            // topic turned down.
            asked->push_back("topic:" + name);
            if (name != "Pass Time 1") return nullptr;
            return [](OrvaData::StoryContext& c, const std::string&) { c.GoToNamedOutput("topic"); };
        }
    };
    EnterRestaurant();
    std::vector<std::string> asked;
    auto topic = std::make_unique<Topic>();
    // Set while the topic still belongs to the test; afterwards the restaurant owns it and
    // topicPtr serves for comparing only.
    topic->asked = &asked;
    Topic* topicPtr = topic.get();
    restaurant->AddTopicHandler(std::move(topic));
    // A child story of the topic's exact name is served by it; "small talk" is not.
    Json child = {{"start", {{"defKey", "start"}, {"outputs", {{"default", Flow("ask")}}}}},
                  {"ask", Step("prototype", {{"nodeName", "Pass Time 1"}}, {{"topic", Flow("topic")}, {"default", Flow("break")}})},
                  {"topic", Wait()},
                  {"break", Wait()}};
    // A parked parent, needed because the manager's callback takes both the parent and the child
    // story.
    auto parent = Run({{"start", {{"defKey", "start"}, {"outputs", {{"default", Flow("w")}}}}}, {"w", Wait()}});
    auto context = std::make_shared<OrvaData::StoryContext>();
    context->SetStoryName("small talk");
    // The callback is invoked by hand, so the name can be tried without loading a real child
    // story.
    restaurant->GetStoryManager().onChildStoryLoaded(*parent, *context);
    EXPECT_EQ(restaurant->CurrentTopicHandler(), nullptr) << "names compare exactly";
    context->SetStoryName("Small Talk");
    restaurant->GetStoryManager().onChildStoryLoaded(*parent, *context);
    EXPECT_EQ(restaurant->CurrentTopicHandler(), topicPtr);
    // The child is built without Run because it has to be the very context that was announced as
    // the topic's story. It therefore needs its own manager and handlers.
    context->SetStoryManager(&restaurant->GetStoryManager());
    auto* root = restaurant;
    context->RegisterNodeHandler("prototype", [root](OrvaData::StoryContext& c) { root->ProcessPrototypeNode(c); });
    context->RegisterNodeHandler("wait", [this](OrvaData::StoryContext& c) { waitingOn.push_back(c.CurrentNode().ID()); });
    // Drops the parent's "w", which would otherwise satisfy the check below that the child has
    // reached a wait node.
    waitingOn.clear();
    context->onStoryLoaded = [](OrvaData::StoryContext& c, bool) { c.Start(); };
    Json document = {{"startNode", "start"}, {"nodes", child}};
    context->ReadStoryDocument(&document);
    app.RunFrame();
    // Exactly one entry: the topic was asked once and nothing asked it again after it had
    // answered.
    EXPECT_EQ(asked, (std::vector<std::string>{"topic:Pass Time 1"}));
    ASSERT_FALSE(waitingOn.empty());
    EXPECT_EQ(waitingOn.back(), "topic") << "the topic's answer wins over the scene's break";
    // The end of its story takes the topic out of service, so the prototypes below are no longer
    // put to it.
    context->EndStory();
    EXPECT_EQ(restaurant->CurrentTopicHandler(), nullptr);

    // With no topic, the scene handler answers the break; the restaurant itself answers the strike check.
    EXPECT_EQ(RunOne("prototype", {{"nodeName", "Candidate Walkout"}}, {"Yes", "No"}), "No");
    EXPECT_EQ(RunOne("prototype", {{"nodeName", "Check Dilemma Added Strike"}}, {"Yes", "No"}), "No");
    QOVATest::LogCapture log;
    // Prototype names are compared with their capitals, so the lower-case spelling finds no
    // handler and the story stalls with a log line.
    EXPECT_EQ(RunOne("prototype", {{"nodeName", "mid date dilemma"}}, {"default"}), "");
    EXPECT_TRUE(log.Contains("No handler for Prototype node mid date dilemma. Add one in code or add the "
                             "UIDebugNodeHandler to the scene."));
    // Without the dilemma's handler the story stalls with the restaurant's error.
    restaurant->SetDilemmaHandlers({}, nullptr);
    // The name is now the right one, so the restaurant does take the node, but there is no dilemma
    // handler for the evening's story to pass it to.
    EXPECT_EQ(RunOne("prototype", {{"nodeName", "Mid Date Dilemma"}}, {"default"}), "");
    EXPECT_TRUE(log.Contains("Failed to find active dilemma handler for " + restaurant->MidDateDilemmaStoryName() + "."));
}

TEST_F(RestaurantTest, AtMostOneCoinAndOneCherubFlyInADate) {
    EnterRestaurant();
    auto* evening = restaurant->GetComponentInChildren<QOVA::RestaurantSceneStoryHandler>(true);
    auto* game = restaurant->GetComponentInChildren<QOVA::FlyingItemMiniGame>(true);
    ASSERT_NE(game, nullptr);
    // Counts the items that really flew, as opposed to nodes that were passed because chance said
    // no.
    int flown = 0;
    // Whether an item appears is a matter of chance, so the node is tried until the game can spawn
    // no more. The limit of 200 ends the loop if that never happens, and the count of 2 below then
    // fails.
    for (int attempt = 0; attempt < 200 && game->CanSpawn(); ++attempt) {
        RunOne("prototype", {{"nodeName", "Flying Bonus Event"}});
        // An item in the air holds the story on the node. If none was drawn, the story is already
        // on "default" after the one frame of RunOne.
        if (waitingOn.empty()) {
            ++flown;
            // Nobody shoots: the item flies past and the story goes on after the game's delay.
            ASSERT_TRUE(PlayUntil([&] { return !waitingOn.empty(); }, 2000));
        }
        EXPECT_EQ(waitingOn.back(), "default");
    }
    EXPECT_EQ(flown, 2);
    EXPECT_TRUE(evening->HasSetupFlyingDateEvent());
    // The count of random draws must stay the same, which shows that the game's limit is checked
    // before any chance is rolled. An extra draw would shift the results of those that follow it.
    const auto draws = VXToolbox::RandomToolbox::DeterministicEventCount();
    QOVATest::LogCapture log;
    EXPECT_EQ(RunOne("prototype", {{"nodeName", "Flying Bonus Event"}}), "default");
    EXPECT_TRUE(log.Contains("Skipping flying bonus as it can't spawn any more items."));
    EXPECT_EQ(VXToolbox::RandomToolbox::DeterministicEventCount(), draws) << "no chance is drawn";
}

// A dilemma whose mini-game finishes loading when the test says so.
class TestDilemma : public QOVA::RestaurantDilemmaHandler {
public:
    // The restaurant finds its handlers by this name, so it is set before they are passed to
    // SetDilemmaHandlers.
    std::string name;
    // While this is false on an active handler, the restaurant reports itself as not loaded.
    bool loaded = true;
    // Count the calls from the restaurant, so a test can tell that a handler was used exactly once
    // or not at all.
    int sceneLoads = 0, setups = 0, cleanups = 0;
    std::string StoryName() const override { return name; }
    bool HasLoadedDependencies() const override { return loaded; }
    void OnSceneLoaded(Engine::GameObject*) override { ++sceneLoads; }
    // Counts and then runs the base class, so the handler still registers and cleans up like a
    // real one.
    void Setup(QOVA::INodeHandlerRegister& r) override {
        ++setups;
        RestaurantDilemmaHandler::Setup(r);
    }
    void Cleanup() override {
        ++cleanups;
        RestaurantDilemmaHandler::Cleanup();
    }
};

TEST_F(RestaurantTest, DilemmaHandlersActByExactStoryNameAndHoldTheDateUntilLoaded) {
    // Set before the scene loads, because the evening's dilemmas are drawn during loading. With
    // one entry in the rotation the draw can only give the shared meal.
    state->Progression.MidDateDilemmasUnlocked = {"#shareMeal"};
    EnterRestaurant();
    // Name and loading state are in place before the restaurant sees the handler, and the object
    // hangs below the restaurant in the scene.
    auto make = [&](const std::string& name, bool loaded) {
        auto* handler = Engine::GameObject::Create("Dilemma " + name, &restaurant->GetTransform())->AddComponent<TestDilemma>();
        handler->name = name;
        handler->loaded = loaded;
        return handler;
    };
    // Differs from the trolley only in its capitals and stands first in the list, so a comparison
    // that ignored case would pick it and the checks below would fail.
    TestDilemma* lower = make("dessert trolley", true);
    TestDilemma* trolley = make("Dessert Trolley", false);
    TestDilemma* shared = make("Share the Meal", true);
    TestDilemma* menu = make("Menu", true);
    restaurant->SetDilemmaHandlers({lower, trolley, shared}, menu);
    // Of the four handlers two are active: the one whose name matches the evening's dilemma, and
    // the menu, which is passed separately.
    EXPECT_EQ(restaurant->ActiveDilemmaHandlers(),
              (std::vector<QOVA::RestaurantDilemmaHandler*>{shared, menu}));
    // The trolley has not finished loading, but it is not active yet and so holds nothing up.
    EXPECT_TRUE(restaurant->IsLoaded());

    // The client ordered another dish: the trolley takes the shared meal's place and loads now.
    auto table = QOVA::SpreadsheetDatabase::Instance().GetTable("british_food");
    // Two different rows of the menu give two different dishes, and then there is no meal to
    // share.
    TheDate().ChosenFoodKey = table->Item(1)[0];
    TheDate().ChosenClientFoodKey = table->Item(2)[0];
    state->Progression.MidDateDilemmasUnlocked = {"#trolley", "#shareMeal"};
    restaurant->UpdateSceneInTransition(1);
    // The trolley missed the loading of the scene because it was not active then, so it gets its
    // OnSceneLoaded call now, during the break.
    EXPECT_EQ(trolley->sceneLoads, 1);
    EXPECT_EQ(lower->sceneLoads, 0);
    EXPECT_FALSE(restaurant->IsLoaded()) << "the trolley's game is still loading";
    trolley->loaded = true;
    EXPECT_TRUE(restaurant->IsLoaded());

    // "Mid Date Dilemma" hands the new story's name to the story's playStory.
    auto story = Run({{"start", {{"defKey", "start"}, {"outputs", {{"default", Flow("ask")}}}}},
                      {"ask", Step("prototype", {{"nodeName", "Mid Date Dilemma"}}, {{"default", Flow("play")}, {"storyName", {{"type", "string"}}}})},
                      {"play", Wait()}});
    app.RunFrame();
    ASSERT_FALSE(waitingOn.empty());
    // The handler leaves the name as a value on the "storyName" output of its own node, from where
    // a later node of the story can read it.
    const Json* name = story->NodeOutputData().GetNodeOutputValue("ask", "storyName", "string");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(OrvaData::StoryJson::AsString(name), "Dessert Trolley");

    // The child story of that name is the trolley's; a strike during it answers the check with "Yes".
    auto child = std::make_shared<OrvaData::StoryContext>();
    child->SetStoryName("Dessert Trolley");
    // Announces the child story by hand; the matching handler becomes current and its Setup runs
    // once.
    restaurant->GetStoryManager().onChildStoryLoaded(*story, *child);
    EXPECT_EQ(restaurant->CurrentDilemmaHandler(), trolley);
    EXPECT_EQ(trolley->setups, 1);
    // Added straight to the date while the trolley is the current handler, just as a lost
    // mini-game would do.
    TheDate().AddStrike(DateStrikeReason::MinigameFail);
    child->EndStory();
    EXPECT_EQ(trolley->cleanups, 1);
    EXPECT_EQ(restaurant->CurrentDilemmaHandler(), nullptr);
    // Asked after the dilemma has ended, so the answer has to be remembered beyond the handler's
    // clean-up.
    EXPECT_EQ(RunOne("prototype", {{"nodeName", "Check Dilemma Added Strike"}}, {"Yes", "No"}), "Yes");
    EXPECT_FALSE(restaurant->HasPlayedMenuDilemma());
    // The menu is tracked apart from the other dilemmas. The trolley's story left
    // HasPlayedMenuDilemma false; it takes a story called "Menu" that has come to its end.
    auto menuStory = std::make_shared<OrvaData::StoryContext>();
    menuStory->SetStoryName("Menu");
    restaurant->GetStoryManager().onChildStoryLoaded(*story, *menuStory);
    menuStory->EndStory();
    EXPECT_TRUE(restaurant->HasPlayedMenuDilemma());
    // Takes the test's handlers out of the restaurant before the fixture is torn down.
    restaurant->SetDilemmaHandlers({}, nullptr);
}

TEST_F(RestaurantTest, TheDilemmasAreDrawnOnLoadAndAHostessRedrawsWhatSheCannotPlay) {
    {
        // Opened before the scene is entered, because both lines are logged during loading. The
        // inner block closes this capture before the second one is made.
        QOVATest::LogCapture loading;
        EnterRestaurant();
        EXPECT_FALSE(TheDate().MidDateDilemma.empty());
        // The date stores the dilemma's key and the story goes by its name; the two have to agree
        // through the same conversion.
        EXPECT_EQ(restaurant->MidDateDilemmaStoryName(),
                  RestaurantSubSceneRoot::GetDilemmaNameFromKey(TheDate().MidDateDilemma));
        EXPECT_EQ(restaurant->EndDateDilemmaStoryName(),
                  RestaurantSubSceneRoot::GetDilemmaNameFromKey(TheDate().EndDateDilemma));
        EXPECT_TRUE(loading.Contains("Mid date story is " + restaurant->MidDateDilemmaStoryName()));
        EXPECT_TRUE(loading.Contains("End date story is " + restaurant->EndDateDilemmaStoryName()));
    }

    auto hostess = QOVA::Model::Character::Create(QOVA::Model::Character::BELVY__GAME_CHARACTER_ID);
    ASSERT_TRUE(hostess->IsBelvyTressil());
    state->SetClient(hostess);
    auto& progression = state->Progression;
    // The hostess cannot play "#ruinedClothes". With one other entry in each rotation the result
    // is certain: whichever comes up first, the draw must end on "#trolley" and on "#splitBill".
    progression.MidDateDilemmasUnlocked = {"#ruinedClothes", "#trolley"};
    progression.EndDateDilemmasUnlocked = {"#ruinedClothes", "#splitBill"};
    RestaurantSubSceneRoot::DrawDilemmas(*state);
    EXPECT_EQ(TheDate().MidDateDilemma, "#trolley");
    EXPECT_EQ(TheDate().EndDateDilemma, "#splitBill");
    // A rotation with nothing else ends the redraw instead of spinning for ever, and falls back on
    // the table's first dilemma that she can play.
    progression.MidDateDilemmasUnlocked = {"#ruinedClothes"};
    QOVATest::LogCapture log;
    RestaurantSubSceneRoot::DrawDilemmas(*state);
    auto table = QOVA::SpreadsheetDatabase::Instance().GetTable("mid_date_dilemmas");
    // The dilemmas start at row 1, so a table of one row would have none to fall back on.
    ASSERT_TRUE(table && table->Length() > 1);
    const std::string first = table->Item(1)[0];
    // The expectation below holds only if the first dilemma in the table is one that she can play.
    ASSERT_NE(first, "#ruinedClothes");
    EXPECT_EQ(TheDate().MidDateDilemma, first);
    EXPECT_TRUE(log.Contains("The mid date dilemma rotation holds nothing else the hostess can play; playing " + first +
                             " instead."));
    // The end date rotation still holds "#splitBill", so this draw needs no fallback.
    EXPECT_NE(TheDate().EndDateDilemma, "#ruinedClothes");
}

TEST_F(RestaurantTest, TheBreaksServeAndClearTheMealSwapTheSharedMealAndSendACoupleHome) {
    state->Progression.MidDateDilemmasUnlocked = {"#shareMeal"};
    EnterRestaurant();
    ASSERT_EQ(restaurant->MidDateDilemmaStoryName(), "Share the Meal");
    auto* background = Sub<QOVA::RestaurantBackgroundSubSceneRoot>();
    ASSERT_NE(background, nullptr);
    auto table = QOVA::SpreadsheetDatabase::Instance().GetTable("british_food");
    ASSERT_TRUE(table && table->Length() > 2);
    // Tells whether a place has food on it: some active sprite below it has a name starting with
    // "Food" and a picture set. rfind with position 0 is a test for the start of the name.
    auto foodShown = [](QOVA::DiningSetup* dining) {
        for (auto* sprite : dining->GetGameObject()->GetComponentsInChildren<Engine::SpriteRenderer>(false))
            if (sprite->GetGameObject()->Name().rfind("Food", 0) == 0 && sprite->GetSprite()) return true;
        return false;
    };
    EXPECT_FALSE(foodShown(background->ClientDining())) << "the table is bare until the first break";

    // The same dish for both keeps the shared meal.
    TheDate().ChosenFoodKey = TheDate().ChosenClientFoodKey = table->Item(1)[0];
    // The trolley stands in the rotation as a possible replacement, so keeping the shared meal is
    // a decision and not a lack of choice.
    state->Progression.MidDateDilemmasUnlocked = {"#trolley", "#shareMeal"};
    restaurant->UpdateSceneInTransition(1);
    EXPECT_EQ(restaurant->MidDateDilemmaStoryName(), "Share the Meal");
    // The first break also serves the food, to both places.
    EXPECT_TRUE(foodShown(background->ClientDining()));
    EXPECT_TRUE(foodShown(background->CandidateDining()));

    // Different dishes: the next dilemma that is not the shared meal, logged.
    QOVATest::LogCapture log;
    // Changing the client's dish alone is enough to make the two orders differ.
    TheDate().ChosenClientFoodKey = table->Item(2)[0];
    restaurant->UpdateSceneInTransition(1);
    EXPECT_EQ(TheDate().MidDateDilemma, "#trolley");
    EXPECT_EQ(restaurant->MidDateDilemmaStoryName(), "Dessert Trolley");
    EXPECT_TRUE(log.Contains("Skipping Share the Meal mid date dilemma: the client ordered different meals than the candidate."));
    EXPECT_TRUE(log.Contains("New mid date dilemma: Dessert Trolley"));
    Shot("restaurant_meal.png");

    // Second break: a candidate who ignored the food keeps the dish, unless a dessert dilemma needs the table.
    TheDate().CandidateFoodOpinion = QOVA::Model::MenuMiniGameResult::Fail;
    TheDate().MidDateDilemma = "#flirting";
    TheDate().EndDateDilemma = "#other";
    // Copies taken before the break, since the statuses on the date itself change with it.
    const auto left = TheDate().Characters.LeftBackgroundCoupleStatus;
    const auto right = TheDate().Characters.RightBackgroundCoupleStatus;
    restaurant->UpdateSceneInTransition(2);
    // The client's place is cleared regardless, while the candidate's plate stays.
    EXPECT_FALSE(foodShown(background->ClientDining()));
    EXPECT_TRUE(foodShown(background->CandidateDining()));
    EXPECT_TRUE(TheDate().Characters.LeftBackgroundCoupleStatus != left ||
                TheDate().Characters.RightBackgroundCoupleStatus != right)
        << "one background couple leaves";
    // Either dessert dilemma needs the candidate's place as well.
    struct Dessert {
        const char* mid;
        const char* end;
    };
    // One dessert dilemma is enough, in either position: first as the end date dilemma beside
    // "#flirting", then as the mid date dilemma beside "#other". The candidate's opinion is still
    // Fail, so without them the plate would stay.
    for (auto [mid, end] : {Dessert{"#flirting", "#divideDessert"}, Dessert{"#trolley", "#other"}}) {
        // Lays the table again, so that each round starts with a plate that can be cleared.
        restaurant->UpdateSceneInTransition(1);
        ASSERT_TRUE(foodShown(background->CandidateDining()));
        TheDate().MidDateDilemma = mid;
        TheDate().EndDateDilemma = end;
        restaurant->UpdateSceneInTransition(2);
        EXPECT_FALSE(foodShown(background->CandidateDining())) << mid << " " << end;
    }
}

TEST_F(RestaurantTest, TheRootStoryEndsOnTheTaxiHomeWithTheAchievementOnlyForAPunctualClientWithoutTheMenu) {
    EnterRestaurant();
    // The couple comes on and the candidate says hello.
    auto* player = restaurant->GetDialoguePlayer();
    // The continue button shows that a line is fully up and waits for the player; 600 frames is
    // the limit for getting that far.
    ASSERT_TRUE(app.RunUntil([&] { return player->continueButton->GetGameObject()->ActiveSelf(); }, 600));
    EXPECT_TRUE(restaurant->CandidateCharacter()->GetGameObject()->ActiveSelf());
    Shot("restaurant_line.png");
    // Plays the evening through to its end, which is what the checks on the menu, the achievement
    // and the ambience rely on.
    ASSERT_TRUE(PlayRestaurant());
    // The evening's story orders the meal, so a punctual client earns nothing for skipping it.
    EXPECT_TRUE(restaurant->HasPlayedMenuDilemma());
    EXPECT_FALSE(state->Player.Achievements.IsUnlocked(RestaurantSubSceneRoot::NoMenuAchievement));
    EXPECT_FALSE(restaurant->Ambience().IsPlaying());
}

TEST_F(RestaurantTest, ALateClientEarnsNoAchievement) {
    EnterRestaurant();
    // Negative minutes mean that the agreed time has passed. The next line makes sure that 1000
    // minutes really count as late before the evening is played.
    TheDate().PreDateInfo->MinutesUntilDate = -1000;
    ASSERT_TRUE(TheDate().PreDateInfo->WasLateEnoughForWalkout());
    ASSERT_TRUE(PlayRestaurant());
    EXPECT_FALSE(state->Player.Achievements.IsUnlocked(RestaurantSubSceneRoot::NoMenuAchievement));
}

TEST_F(RestaurantTest, VialsFillWithChemistryAndASpentPointMovesTheProgressDown) {
    EnterRestaurant(true);
    auto* display = restaurant->ChemistryDisplay();
    ASSERT_NE(display, nullptr);
    ASSERT_TRUE(display->GetGameObject()->ActiveSelf());
    auto history = state->CurrentClientCandidateHistory();
    // A vial holds 60, so 70 fill the first one and leave 10 for the second, which is then 10/60
    // full.
    history->AddChemistry(70, *state);
    app.RunFrames(150); // the first vial fills and is corked before the second fills
    EXPECT_FLOAT_EQ(display->Vial(0)->Fill(), 1);
    EXPECT_TRUE(display->Vial(0)->HasCork());
    EXPECT_NEAR(display->Vial(1)->Fill(), 10.0f / 60, 1e-4);
    EXPECT_EQ(display->CurrentPoints(), 1);
    // 70 + 80 = 150, which is two full vials and 30 of 60 in the third.
    history->AddChemistry(80, *state); // two points and half a vial
    ASSERT_EQ(history->ChemistryPoints(), 2);
    // Lets the display catch up with the model before the point is spent, so that all three vials
    // are showing their levels.
    app.RunFrames(120);
    // Takes one point, 60, from the 150. The 90 left are one full vial and half of the second, so
    // the half level moves from the third vial to the second.
    history->RemoveChemistryPoint(state->Player);
    app.RunFrames(30); // the spent vial bounces first
    EXPECT_FLOAT_EQ(display->Vial(0)->Fill(), 1);
    EXPECT_NEAR(display->Vial(1)->Fill(), 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(display->Vial(2)->Fill(), 0);
    Shot("restaurant_chemistry.png");
}

TEST_F(RestaurantTest, TraitPanelsLockRevealAndSlideClearOfTheScreen) {
    EnterRestaurant();
    auto* panels = restaurant->PersonalityPanels();
    ASSERT_NE(panels, nullptr);
    auto& unlocked = state->Progression.ConversationsUnlocked;
    // std::remove only moves the remaining entries forward, and erase then cuts off the tail. The
    // pair also works if Social is absent or listed twice.
    unlocked.erase(std::remove(unlocked.begin(), unlocked.end(), QOVA::Model::ConversationType::Social), unlocked.end());
    unlocked.push_back(QOVA::Model::ConversationType::Activity);
    // Traits 0 and 2 are both revealed, yet with Social out of the list trait 2 shows the lock
    // while trait 0 shows its own picture.
    client->Personality->TraitsRevealed = {true, false, true, false, false};
    panels->Setup();
    auto* traits = panels->ClientTraits();
    EXPECT_EQ(traits->IconSpriteName(2), "IC_Lock") << "locked even though revealed";
    EXPECT_EQ(traits->IconSpriteName(0), QOVA::UIImageFilenamesHelper::GetPersonalityImage(0, client->Personality->Traits[0] ? 1 : 0));
    // Overrides both the lock and the unrevealed state, so all five traits show their pictures.
    // Setup has to run again for the icons to change.
    traits->forceShowTraits = true;
    traits->Setup(*client->Personality);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(traits->IconSpriteName(i),
                  QOVA::UIImageFilenamesHelper::GetPersonalityImage(i, client->Personality->Traits[static_cast<std::size_t>(i)] ? 1 : 0));

    // Off screen after set-up; back exactly where the scene placed them.
    auto* clientRect = Engine::UI::RectTransform::Of(traits->GetGameObject());
    auto* candidateRect = Engine::UI::RectTransform::Of(panels->CandidateTraits()->GetGameObject());
    // The client's panel lies wholly to the left of the screen, with its right edge at or before
    // 0, and the candidate's wholly to the right, starting at or beyond the screen's width.
    EXPECT_LE(clientRect->ScreenRect().x + clientRect->ScreenRect().width, 0.0f);
    EXPECT_GE(candidateRect->ScreenRect().x, static_cast<float>(Engine::Graphics::ScreenWidth()));
    panels->MoveOnscreen(true);
    app.RunFrames(70);
    Shot("restaurant_traits.png");
    // Going off and on a second time shows that repeated slides don't drift: the panels must end
    // on the recorded positions and not merely near them.
    panels->MoveOffscreen(true);
    app.RunFrames(40);
    panels->MoveOnscreen(true);
    app.RunFrames(70);
    EXPECT_FLOAT_EQ(clientRect->AnchoredPosition().x, panels->OnscreenClientPosition().x);
    EXPECT_FLOAT_EQ(candidateRect->AnchoredPosition().x, panels->OnscreenCandidatePosition().x);
}

} // namespace RestaurantConversationTests
} // namespace DateTest

namespace DateTest {
namespace RestaurantConversationTests {

// A lie told in the restaurant spins the wheel over the table, and the story goes on by its result.
TEST_F(RestaurantTest, ALieSpinsTheWheelOverTheTableAndTheStoryFollowsItsResult) {
    EnterRestaurant();
    // Searched with true because the wheel is switched off until it is needed.
    auto* wheel = restaurant->GetGameObject()->GetComponentInChildren<QOVA::WheelOfMisfortuneMiniGame>(true);
    ASSERT_NE(wheel, nullptr) << "the restaurant places the wheel";
    Engine::GameObject* wheelObject = wheel->GetGameObject();
    EXPECT_FALSE(wheelObject->ActiveInHierarchy()) << "hidden until a lie is told";
    QOVATest::LogCapture log;
    // Empty because the story now waits for the wheel, which has become visible.
    EXPECT_EQ(RunOne("wheelOfMisfortune", Json::object(), {"success", "fail"}), "");
    EXPECT_FALSE(log.Contains("No handler has been set up")) << "the wheel's node must not stall the date";
    EXPECT_TRUE(wheelObject->ActiveInHierarchy());
    // Reports the result by hand in place of a spin, so the outcome does not depend on chance.
    wheel->OnComplete.Invoke(QOVA::WheelOfMisfortuneMiniGameResult::Fail);
    app.RunFrame();
    ASSERT_FALSE(waitingOn.empty());
    EXPECT_EQ(waitingOn.back(), "fail");
}

} // namespace RestaurantConversationTests
} // namespace DateTest

namespace DateTest {
namespace RestaurantConversationTests {

// Finds the animation that moves the member of staff. It sits two levels above the figure, on the
// parent of the seat, so moving that object carries the figure along. Returns null if a level or
// the animation is absent.
Engine::Animation* StaffRound(QOVA::SceneCharacter* staff) {
    Engine::Transform* seat = staff->GetTransform().Parent();
    Engine::Transform* round = seat ? seat->Parent() : nullptr;
    return round ? round->GetGameObject()->GetComponent<Engine::Animation>() : nullptr;
}

// The other diners are the date's own people; at the second break exactly one couple goes home.
TEST_F(RestaurantTest, TheOtherCouplesAndTheStaffAreTheDatesPeopleAndOneCoupleLeavesAtTheSecondBreak) {
    EnterRestaurant();
    // A reference into the date, so the couples' statuses read further down are the ones after the
    // break.
    const auto& people = TheDate().Characters;
    ASSERT_NE(people.BackgroundCharacter, nullptr) << "the British venue has staff walking about";
    // Index 0 is the left side and 1 the right in both arrays, so the loop compares each
    // controller with its own couple.
    QOVA::BackgroundCoupleController* couples[2] = {restaurant->LeftCouple(), restaurant->RightCouple()};
    const QOVA::Model::DateCharacters::Couple* diners[2] = {&people.LeftBackgroundCouple,
                                                            &people.RightBackgroundCouple};
    for (int side = 0; side < 2; ++side) {
        ASSERT_NE(couples[side], nullptr);
        EXPECT_TRUE(couples[side]->GetGameObject()->ActiveInHierarchy());
        EXPECT_TRUE(couples[side]->ConversationInProgress()) << "the couples chat from the start of the evening";
        EXPECT_EQ(couples[side]->Character1()->Character(), (*diners[side])[0]);
        EXPECT_EQ(couples[side]->Character2()->Character(), (*diners[side])[1]);
    }
    auto* staff = restaurant->StaffCharacter();
    ASSERT_NE(staff, nullptr);
    EXPECT_TRUE(staff->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(staff->Character(), people.BackgroundCharacter);
    auto* round = StaffRound(staff);
    ASSERT_NE(round, nullptr);
    EXPECT_TRUE(round->IsPlaying(RestaurantSubSceneRoot::StaffWalkClip));
    // Only the x position is compared, because walking moves the round sideways; 30 frames are
    // enough for a difference.
    const float before = round->GetTransform().LocalPosition().x;
    app.RunFrames(30);
    EXPECT_NE(round->GetTransform().LocalPosition().x, before) << "the member of staff walks about";
    // Where the drawn figure ends is hidden behind the panelling along the wall's foot, which the
    // staff walk behind, as they walk behind the diners.
    Engine::GameObject* panelling = Engine::GameObject::Find("Panelling");
    ASSERT_NE(panelling, nullptr);
    auto* panel = panelling->GetComponent<Engine::SpriteRenderer>();
    ASSERT_NE(panel, nullptr);
    // Starts above any sorting order in use, so the first sprite found replaces it. staffBottom
    // starts at a huge value for the same reason.
    int dinersLowest = 1 << 30;
    for (auto* diner : {restaurant->LeftCouple()->Character1(), restaurant->RightCouple()->Character2()})
        for (auto* renderer : diner->GetGameObject()->GetComponentsInChildren<Engine::SpriteRenderer>())
            if (renderer->DisplayedSprite()) dinersLowest = std::min(dinersLowest, renderer->SortingOrder());
    float staffBottom = 1e9f;
    int drawn = 0;
    for (auto* renderer : staff->GetGameObject()->GetComponentsInChildren<Engine::SpriteRenderer>()) {
        // Renderers without a picture draw nothing, and their order or bounds would spoil the
        // comparison.
        if (!renderer->DisplayedSprite()) continue;
        ++drawn;
        // Sorting orders can be compared only within one layer, so the layer is checked before the
        // order.
        EXPECT_EQ(renderer->SortingLayerName(), panel->SortingLayerName()) << renderer->GetGameObject()->Name();
        EXPECT_LT(renderer->SortingOrder(), panel->SortingOrder()) << renderer->GetGameObject()->Name();
        staffBottom = std::min(staffBottom, renderer->Bounds().yMin());
    }
    // If no sprite had been drawn, the loop would have checked nothing and still passed.
    EXPECT_GT(drawn, 3);
    // Together with the loop this gives the order from back to front: staff, panelling, diners.
    EXPECT_LT(panel->SortingOrder(), dinersLowest);
    // The lowest point of the figure has to be at least 0.1 units below the panelling's upper
    // edge, so that the edge covers the cut with a margin.
    EXPECT_LT(staffBottom, panel->Bounds().yMax() - 0.1f) << "the figure's cut shows above the panelling";
    // Brings the two people of the date on for the picture only.
    for (auto* figure : {restaurant->ClientCharacter(), restaurant->CandidateCharacter()})
        figure->GetGameObject()->SetActive(true);
    Shot("restaurant_room.png");

    // The break may use exactly one draw from the deterministic generator. More or fewer would
    // move every later draw and a replay of the date would go differently.
    const auto draws = VXToolbox::RandomToolbox::DeterministicEventCount();
    restaurant->UpdateSceneInTransition(2);
    EXPECT_EQ(VXToolbox::RandomToolbox::DeterministicEventCount(), draws + 1) << "who leaves replays with the date";
    const bool leftLeft = people.LeftBackgroundCoupleStatus == QOVA::Model::BackgroundCoupleStatus::HasLeft;
    const bool rightLeft = people.RightBackgroundCoupleStatus == QOVA::Model::BackgroundCoupleStatus::HasLeft;
    // Two booleans that differ mean one couple gone and one still there; both leaving or both
    // staying would fail.
    EXPECT_NE(leftLeft, rightLeft) << "exactly one couple leaves";
    QOVA::BackgroundCoupleController* gone = leftLeft ? couples[0] : couples[1];
    QOVA::BackgroundCoupleController* staying = leftLeft ? couples[1] : couples[0];
    for (auto* diner : {gone->Character1(), gone->Character2()})
        EXPECT_FALSE(diner->GetGameObject()->ActiveInHierarchy());
    for (auto* diner : {staying->Character1(), staying->Character2()})
        EXPECT_TRUE(diner->GetGameObject()->ActiveInHierarchy());
    // A second pass of the break never sends the last couple home as well as the first.
    restaurant->UpdateSceneInTransition(2);
    EXPECT_TRUE(people.LeftBackgroundCoupleStatus == QOVA::Model::BackgroundCoupleStatus::HasLeft ||
                people.RightBackgroundCoupleStatus == QOVA::Model::BackgroundCoupleStatus::HasLeft);
}

TEST_F(RestaurantTest, AVenueWithoutStaffOfItsOwnShowsNoneWalking) {
    // Does the steps of EnterRestaurant by hand, because that helper starts the date at the
    // British venue.
    state->StartDate(DateVenue::Japanese);
    top->ChangeScene(QOVA::PlayableSceneData::Find(QOVA::DateScenes::VenueSetName(DateVenue::Japanese)));
    ASSERT_TRUE(WaitForScreen<RestaurantSubSceneRoot>());
    restaurant = Sub<RestaurantSubSceneRoot>();
    ASSERT_EQ(TheDate().Characters.BackgroundCharacter, nullptr);
    // The staff figure exists in the scene even here; it is merely switched off, so the pointer
    // may be used.
    ASSERT_NE(restaurant->StaffCharacter(), nullptr);
    EXPECT_FALSE(restaurant->StaffCharacter()->GetGameObject()->ActiveInHierarchy());
    EXPECT_TRUE(restaurant->LeftCouple()->GetGameObject()->ActiveInHierarchy());
}

TEST_F(RestaurantTest, APunctualClientWhoNeverOrderedEarnsTheAchievementWhenTheEveningEnds) {
    EnterRestaurant();
    // The two conditions of the achievement, checked beforehand: the client is on time and the
    // menu has not been played.
    ASSERT_FALSE(TheDate().PreDateInfo->WasLateEnoughForWalkout());
    ASSERT_FALSE(restaurant->HasPlayedMenuDilemma());
    // Ends the evening's story at once. Playing it through would bring the menu and with it lose
    // the achievement.
    restaurant->RootStoryContext()->EndStory();
    EXPECT_TRUE(state->Player.Achievements.IsUnlocked(RestaurantSubSceneRoot::NoMenuAchievement));
    EXPECT_TRUE(restaurant->StoryEnded());
}

// A dilemma's story that holds a topic's: the topic is asked first, then the dilemma, then the scene.
TEST_F(RestaurantTest, APrototypeIsAskedOfTheTopicThenTheDilemmaThenTheSceneHandlers) {
    // Is asked about every prototype and turns each one down, so the question has to reach the
    // dilemma.
    struct Topic : QOVA::RestaurantTopicHandler {
        std::vector<std::string>* asked = nullptr;
        std::string StoryName() const override { return "Small Talk"; }
        OrvaData::PrototypeNodeHandler GetPrototypeNodeHandler(OrvaData::StoryContext&,
                                                               const std::string& name) override {
            asked->push_back("topic:" + name);
            return nullptr;
        }
    };
    // Answers a single name, "Only Mine", and turns the others down, so one test can show both an
    // answer from the dilemma and a question passed on to the scene.
    struct Dilemma : TestDilemma {
        std::vector<std::string>* asked = nullptr;
        OrvaData::PrototypeNodeHandler GetPrototypeNodeHandler(OrvaData::StoryContext&,
                                                               const std::string& name) override {
            asked->push_back("dilemma:" + name);
            if (name != "Only Mine") return nullptr;
            return [](OrvaData::StoryContext& c, const std::string&) { c.GoToNamedOutput("dilemma"); };
        }
    };
    EnterRestaurant();
    std::vector<std::string> asked;
    auto topic = std::make_unique<Topic>();
    topic->asked = &asked;
    restaurant->AddTopicHandler(std::move(topic));
    auto* dilemma = Engine::GameObject::Create("Dilemma", &restaurant->GetTransform())->AddComponent<Dilemma>();
    // Takes over the name of the dilemma drawn for this evening, so it becomes the active one
    // whatever the draw was.
    dilemma->name = restaurant->MidDateDilemmaStoryName();
    dilemma->asked = &asked;
    restaurant->SetDilemmaHandlers({dilemma}, nullptr);

    auto parent = Run({{"start", {{"defKey", "start"}, {"outputs", {{"default", Flow("w")}}}}}, {"w", Wait()}});
    auto dilemmaStory = std::make_shared<OrvaData::StoryContext>();
    dilemmaStory->SetStoryName(dilemma->name);
    // Nests the stories as parent, dilemma, topic. The topic's story is announced as a child of
    // the dilemma's, so both handlers are current at the same time.
    restaurant->GetStoryManager().onChildStoryLoaded(*parent, *dilemmaStory);
    auto topicStory = std::make_shared<OrvaData::StoryContext>();
    topicStory->SetStoryName("Small Talk");
    restaurant->GetStoryManager().onChildStoryLoaded(*dilemmaStory, *topicStory);
    ASSERT_NE(restaurant->CurrentTopicHandler(), nullptr);
    ASSERT_EQ(restaurant->CurrentDilemmaHandler(), dilemma) << "the topic's story does not end the dilemma";

    EXPECT_EQ(RunOne("prototype", {{"nodeName", "Only Mine"}}, {"dilemma", "default"}), "dilemma");
    // The list keeps the order of the questions, and the topic's refusal is what brings the
    // dilemma its turn.
    EXPECT_EQ(asked, (std::vector<std::string>{"topic:Only Mine", "dilemma:Only Mine"}));
    asked.clear();
    // Neither knows the walkout: the scene's handler answers it.
    EXPECT_EQ(RunOne("prototype", {{"nodeName", "Candidate Walkout"}}, {"Yes", "No"}), "No");
    // Both were asked and both refused before the scene's own handler said "No".
    EXPECT_EQ(asked, (std::vector<std::string>{"topic:Candidate Walkout", "dilemma:Candidate Walkout"}));

    // The topic ends first and only it is cleaned up; the dilemma answers until its own story ends.
    topicStory->EndStory();
    EXPECT_EQ(restaurant->CurrentTopicHandler(), nullptr);
    EXPECT_EQ(restaurant->CurrentDilemmaHandler(), dilemma);
    EXPECT_EQ(dilemma->cleanups, 0);
    dilemmaStory->EndStory();
    EXPECT_EQ(restaurant->CurrentDilemmaHandler(), nullptr);
    EXPECT_EQ(dilemma->cleanups, 1);
    // Removes the test's dilemma from the restaurant before tear-down, as it was put in by hand.
    restaurant->SetDilemmaHandlers({}, nullptr);
}

TEST_F(RestaurantTest, APickedTopicWithoutAnOutputStallsWithItsLogAndAListedOneGoesOn) {
    EnterRestaurant();
    auto* picker = restaurant->GetGameObject()->GetComponentInChildren<QOVA::ConversationPicker3MiniGame>(true);
    ASSERT_NE(picker, nullptr);
    QOVATest::LogCapture log;
    EXPECT_EQ(RunOne("conversationPicker", Json::object(), {"weather", "secrets"}), "");
    EXPECT_TRUE(picker->GetGameObject()->ActiveInHierarchy()) << "the slot machine comes up over the table";
    // Unknown has no entry among the picker's outputs, so the story can't go on and the reason is
    // logged.
    picker->OnConversationPicked.Invoke(QOVA::Model::ConversationType::Unknown);
    app.RunFrame();
    EXPECT_TRUE(waitingOn.empty());
    EXPECT_TRUE(log.Contains("No output found for conversation picker."));

    // A new story on the same picker: the failed pick before must not keep it from being used
    // again.
    EXPECT_EQ(RunOne("conversationPicker", Json::object(), {"weather", "secrets"}), "");
    picker->OnConversationPicked.Invoke(QOVA::Model::ConversationType::JuicySecrets);
    app.RunFrame();
    ASSERT_FALSE(waitingOn.empty());
    // JuicySecrets leaves through the output called "secrets", as in the table of picker outputs.
    EXPECT_EQ(waitingOn.back(), "secrets");
}

// The slot machine reaches the restaurant's trait panels: they come on once the reels have stopped
// and go when a topic is chosen.
TEST_F(RestaurantTest, TheSlotMachineBringsOnTheRestaurantsTraitPanelsAndTakesThemAway) {
    // Added before the scene is entered, so the topic is already unlocked when the restaurant is
    // set up.
    state->Progression.ConversationsUnlocked.push_back(QOVA::Model::ConversationType::Activity);
    EnterRestaurant();
    auto* picker = restaurant->GetGameObject()->GetComponentInChildren<QOVA::ConversationPicker3MiniGame>(true);
    ASSERT_NE(picker, nullptr);
    auto* panels = restaurant->PersonalityPanels();
    auto* clientRect = Engine::UI::RectTransform::Of(panels->ClientTraits()->GetGameObject());
    // Compares for exact equality, which works because the slide ends on the recorded position
    // itself. While the panel is still moving this is false.
    auto onScreen = [&] { return clientRect->AnchoredPosition().x == panels->OnscreenClientPosition().x; };
    ASSERT_FALSE(onScreen());
    EXPECT_EQ(RunOne("conversationPicker", Json::object(), {"weather", "secrets"}), "");
    // Gives the machine time to come up before its lever is pulled.
    app.RunFrames(30);
    picker->OnLeverPulled();
    // Waits for the reels to stop and the panels to arrive, for 900 frames at most.
    ASSERT_TRUE(app.RunUntil(onScreen, 900)) << "the panels slide on when the reels stop";
    // The evening's own greeting still waits on its line under this test's story; in play it is over
    // before a topic is picked, so its bubble is put away for the picture.
    for (auto& speaker : restaurant->GetDialoguePlayer()->conversationCharacters)
        if (speaker.SpeechBubble) speaker.SpeechBubble->Hide();
    app.RunFrames(30);
    Shot("restaurant_slot_machine_traits.png");
    // Chooses the topic directly instead of going by what the reels show, so the output to expect
    // is known.
    picker->ChooseConversationTopic(QOVA::Model::ConversationType::Weather);
    app.RunFrames(40);
    EXPECT_FALSE(onScreen());
    ASSERT_FALSE(waitingOn.empty());
    EXPECT_EQ(waitingOn.back(), "weather");
}

// The marks a mini-game shows for its strikes and for the attempts left.
TEST_F(RestaurantTest, StrikeMarksFillFromTheFirstAndPulseWhenNoneAreLeft) {
    EnterRestaurant();
    auto* holder = Engine::GameObject::Create("Marks", &restaurant->GetTransform());
    // Pairs by index: marks[i] is the child of holders[i], and SetMarks takes both lists in that
    // order.
    std::vector<Engine::GameObject*> holders, marks;
    for (int i = 0; i < 3; ++i) {
        holders.push_back(Engine::GameObject::Create("Holder" + std::to_string(i), &holder->GetTransform()));
        marks.push_back(Engine::GameObject::Create("Mark", &holders.back()->GetTransform()));
    }
    auto* display = holder->AddComponent<QOVA::UIStrikesDisplay>();
    display->SetMarks(holders, marks);
    // Counts the visible marks and checks that there is no gap before them. If marks 0 and 2 were
    // on, n would be 1 when i is 2, and the comparison would fail.
    auto shown = [&] {
        int n = 0;
        for (int i = 0; i < 3; ++i)
            if (marks[static_cast<std::size_t>(i)]->ActiveSelf()) {
                EXPECT_EQ(i, n) << "marks fill from the first";
                ++n;
            }
        return n;
    };
    struct Case {
        int remaining;
        int marks;
        bool pulses;
    };
    // With three marks, the number shown is 3 minus the attempts left: 2 left shows one mark and 0
    // left shows all three. The pulse starts only with the last one.
    for (auto [remaining, expected, pulses] :
         {Case{3, 0, false}, Case{2, 1, false}, Case{1, 2, false}, Case{0, 3, true}}) {
        display->SetRemainingAttempts(remaining);
        EXPECT_EQ(shown(), expected) << remaining << " attempts left";
        EXPECT_EQ(display->IsPulsing(), pulses) << remaining << " attempts left";
    }
    // SetStrikes counts the other way round, from strikes and not from attempts left, so 1 shows
    // one mark. The pulse left over from 0 attempts has to stop as well.
    display->SetStrikes(1);
    EXPECT_EQ(shown(), 1);
    EXPECT_FALSE(display->IsPulsing());
    // The number is limited to the three marks there are, and a full display pulses just as it
    // does with no attempts left.
    display->SetStrikes(5);
    EXPECT_EQ(shown(), 3) << "more strikes than marks shows every mark";
    EXPECT_TRUE(display->IsPulsing());
}

} // namespace RestaurantConversationTests
} // namespace DateTest
