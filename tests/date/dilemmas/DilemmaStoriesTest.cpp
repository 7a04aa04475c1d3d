/*
 * Plays the dilemmas of a date inside the real restaurant scene and checks that the story leaves
 * the waiting node by the output that belongs to the mini-game's result. A test calls EnterWith
 * first, which unlocks one middle and one end dilemma and sets `restaurant`; the other helpers
 * rely on that pointer. Then it either calls Play, which runs a dilemma from start to end and
 * records where it waited, or DriveToGame, which stops at the game so the test can inspect
 * handler, characters and screen before finishing it. Both wrap the dilemma in a small story built
 * in JSON, whose last node sets an `ended` flag. Further tests take screenshots, steer games with
 * the pad, and check that the nodes of the shipped stories have handlers.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "minigames/appearance/FindInTheDarkMiniGame.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>

#include "characters/Earpiece.h"
#include "characters/SceneCharacter.h"
#include "core/story/StoryContext.h"
#include "core/story/StoryJson.h"
#include "core/story/INodeHandlerRegister.h"
#include "core/story/StoryManager.h"
#include "date/conversation/PersonalityTraitPanels.h"
#include "date/conversation/SceneConversationHandler.h"
#include "date/dilemmas/ChildhoodMemoriesDilemmaHandler.h"
#include "date/dilemmas/DateDilemmas.h"
#include "date/dilemmas/DilemmaStandIns.h"
#include "date/flow/DateSceneFixture.h"
#include "engine/Object.h"
#include "platform/DataFolder.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "minigames/frame/IMiniGameRestaurant.h"
#include "minigames/frame/MiniGameCameraProvider.h"
#include "model/progression/StatStrings.h"
#include "support/LogCapture.h"
#include "support/screen/ScreenCheck.h"
#include "ui/DialoguePlayer.h"
#include "ui/UIChoiceBubble.h"
#include "ui/UIButton.h"
#include "ui/UICheatButton.h"
#include "ui/UIChoiceBubbleButton.h"
#include "ui/UISpeechBubble.h"
#include "ui/UIStrikesDisplay.h"

namespace DateTest {
namespace DilemmaStoriesTests {

using OrvaData::Json;
using QOVA::DatingDilemmaStoryHandler;
using QOVA::RestaurantSubSceneRoot;

// The colour of one pixel of a screenshot as it was written.
Platform::Color ShotPixel(const std::string& shot, int x, int y) {
    SDL_Surface* loaded = IMG_Load(QOVATest::Screen::ShotPath(shot).c_str());
    // A picture that cannot be loaded or converted gives a default colour, not a test failure, so
    // the caller's colour checks have to catch it.
    if (!loaded) return {};
    // SDL_PIXELFORMAT_RGBA32 fixes the byte order in memory as red, green, blue, alpha on any
    // machine, which is what lets the code below read p[0] as red and p[3] as alpha.
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!picture) return {};
    Platform::Color colour;
    // A point outside the picture leaves the default colour in place instead of reading past the
    // pixels.
    if (x >= 0 && y >= 0 && x < picture->w && y < picture->h) {
        SDL_LockSurface(picture);
        // Rows are stepped by pitch, the length of a row in bytes, because a row may be padded
        // beyond 4 * w. Pixel (10, 2) therefore starts at 2 * pitch + 40.
        const auto* p = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch + 4 * x;
        colour = {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
        SDL_UnlockSurface(picture);
    }
    SDL_FreeSurface(picture);
    return colour;
}

// Builds the JSON of a flow output that leads to the "in" port of another node: Flow("play") gives
// a link to the node with the id "play".
Json Flow(const std::string& target) { return {{"type", "flow"}, {"targetNode", target}, {"targetPort", "in"}}; }

// Each dilemma of the rotations played in the real restaurant from its shipped story, the
// mini-game answered by a stand-in result.
class DilemmaStoriesTest : public DateSceneFixture {
protected:
    // Draws exactly these two dilemmas and opens the restaurant with its own evening held back,
    // so only the dilemma's story talks.
    void EnterWith(const std::string& midKey, const std::string& endKey) {
        // Assigning a list of one key replaces whatever was unlocked, so the draw has a single
        // dilemma to choose from.
        state->Progression.MidDateDilemmasUnlocked = {midKey};
        state->Progression.EndDateDilemmasUnlocked = {endKey};
        StartDate(QOVA::Model::DateVenue::British);
        // Waits just until the restaurant's root story exists, not until the screen is ready, so
        // that the handler below can be put in before the evening reaches its "walkOnscreen" node.
        ASSERT_TRUE(app.RunUntil(
            [&] { return Sub<RestaurantSubSceneRoot>() && Sub<RestaurantSubSceneRoot>()->RootStoryContext(); }, 900));
        restaurant = Sub<RestaurantSubSceneRoot>();
        // The replacement handler does nothing and goes to no output, so the evening's story stays
        // at that node and cannot start a dilemma or a conversation of its own.
        restaurant->RootStoryContext()->RegisterNodeHandler("walkOnscreen", [](OrvaData::StoryContext&) {});
        ASSERT_TRUE(WaitForScreen<RestaurantSubSceneRoot>());
    }

    // Starts the drawn dilemma under a stand-in evening and plays it, as a player would, up to
    // its mini-game; the dilemma's handler then waits for the game.
    // `prototype` empty plays `fixedStory` directly, as the evening plays the menu.
    DatingDilemmaStoryHandler* DriveToGame(const std::string& prototype, bool& ended,
                                           const std::string& fixedStory = {}) {
        // Held by a shared_ptr that is later put into `stories`, so the wrapper story lives on
        // after this function returns and the test can finish it.
        auto context = std::make_shared<OrvaData::StoryContext>();
        context->SetStoryManager(&restaurant->GetStoryManager());
        auto* root = restaurant;
        context->RegisterNodeHandler("prototype", [root](OrvaData::StoryContext& c) { root->ProcessPrototypeNode(c); });
        // The flag is the caller's and is captured by reference, so it has to stay alive for as
        // long as the story may still reach the "wait" node.
        context->RegisterNodeHandler("wait", [&ended](OrvaData::StoryContext&) { ended = true; });
        // Loading does not start the story by itself here; this callback does. It must be set
        // before ReadStoryDocument, as must the node handlers, since the story may run as soon as
        // it is read.
        context->onStoryLoaded = [](OrvaData::StoryContext& c, bool) { c.Start(); };
        Json in = {{"in", {{"type", "flow"}}}};
        // Four nodes in a row: "start" leads to "ask", where the restaurant draws the dilemma and
        // writes its name to the output storyName; "play" reads that name through its input of the
        // same name and plays the story; "after" marks the end.
        Json nodes = {{"start", {{"defKey", "start"}, {"outputs", {{"default", Flow("ask")}}}}},
                      {"ask",
                       {{"defKey", "prototype"},
                        {"obj", {{"nodeName", prototype}}},
                        {"inputs", in},
                        {"outputs", {{"default", Flow("play")}, {"storyName", {{"type", "string"}}}}}}},
                      {"play",
                       {{"defKey", "playStory"},
                        {"obj", {{"createNewInstance", true}}},
                        {"inputs",
                         {{"in", {{"type", "flow"}}},
                          {"storyName", {{"type", "string"}, {"targetNode", "ask"}, {"targetPort", "storyName"}}}}},
                        {"outputs", {{"default", Flow("after")}}}}},
                      {"after", {{"defKey", "wait"}, {"inputs", in}}}};
        // For a fixed story the drawing step is cut out: "start" leads straight to "play", and the
        // name is written into the node itself. The linked storyName input has to go too, because
        // it points at "ask", which is removed.
        if (prototype.empty()) {
            nodes["start"]["outputs"]["default"] = Flow("play");
            nodes["play"]["obj"]["storyName"] = fixedStory;
            nodes["play"]["inputs"].erase("storyName");
            nodes.erase("ask");
        }
        Json document = {{"startNode", "start"}, {"nodes", nodes}};
        context->ReadStoryDocument(&document);
        // Stored before the story is driven on, so it is kept even when no game turns up and the
        // function returns early.
        stories.push_back(context);
        // Returns nullptr if no dilemma waits within the limit. The tests cast the result with
        // dynamic_cast, which passes null through, so their ASSERT_NE covers both a wrong handler
        // and none.
        if (!PlayUntil([&] { return DilemmaStandIns::Waiting(restaurant) != nullptr; }, 1500)) return nullptr;
        return DilemmaStandIns::Waiting(restaurant);
    }
    // The handler holds its story as a register of node handlers; the cast gets back the
    // StoryContext behind it. Null in gives null out.
    static OrvaData::StoryContext* StoryOf(DatingDilemmaStoryHandler* handler) {
        return handler ? dynamic_cast<OrvaData::StoryContext*>(handler->Register()) : nullptr;
    }

    // Plays the drawn dilemma ("Mid Date Dilemma" or "End Date Dilemma") as the evening would.
    // Returns the node that waited for the game and the nodes the story then went through.
    struct Played {
        // Stays empty until a game has been awaited, which is how a test tells that a dilemma went
        // by without showing one.
        std::string story;
        // Id of the node that waited, used in failure messages.
        std::string waitingNode;
        // Copy of the waiting node's outputs, keyed by output name; WentBy looks up the targetNode
        // of the expected one here.
        Json outputs;
        // True once the wrapper story reached its last node; false if the frame limit ran out
        // first.
        bool ended = false;
        QOVATest::LogCapture* log = nullptr;
    };
    // `prototype` names the restaurant's dilemma node, or is empty to play `fixedStory` directly.
    void Play(const std::string& prototype, std::size_t standIn, Played& played, QOVATest::LogCapture& log,
              const std::string& fixedStory = {}) {
        // Unlike DriveToGame, this plays through the game to the end. The wrapper story has the
        // same four nodes, so a change to one of them usually belongs in the other as well.
        bool ended = false;
        auto context = std::make_shared<OrvaData::StoryContext>();
        context->SetStoryManager(&restaurant->GetStoryManager());
        auto* root = restaurant;
        context->RegisterNodeHandler("prototype", [root](OrvaData::StoryContext& c) { root->ProcessPrototypeNode(c); });
        context->RegisterNodeHandler("wait", [&ended](OrvaData::StoryContext&) { ended = true; });
        context->onStoryLoaded = [](OrvaData::StoryContext& c, bool) { c.Start(); };
        Json nodes = {{"start", {{"defKey", "start"}, {"outputs", {{"default", Flow("ask")}}}}},
                      {"ask",
                       {{"defKey", "prototype"},
                        {"obj", {{"nodeName", prototype}}},
                        {"inputs", {{"in", {{"type", "flow"}}}}},
                        {"outputs", {{"default", Flow("play")}, {"storyName", {{"type", "string"}}}}}}},
                      {"play",
                       {{"defKey", "playStory"},
                        {"obj", {{"createNewInstance", true}}},
                        {"inputs",
                         {{"in", {{"type", "flow"}}},
                          {"storyName", {{"type", "string"}, {"targetNode", "ask"}, {"targetPort", "storyName"}}}}},
                        {"outputs", {{"default", Flow("after")}}}}},
                      {"after", {{"defKey", "wait"}, {"inputs", {{"in", {{"type", "flow"}}}}}}}};
        // The same shortcut as in DriveToGame: no prototype means that the fixed story is named in
        // the node and "ask" is dropped.
        if (prototype.empty()) {
            nodes["start"]["outputs"]["default"] = Flow("play");
            nodes["play"]["obj"]["storyName"] = fixedStory;
            nodes["play"]["inputs"].erase("storyName");
            nodes.erase("ask");
        }
        Json document = {{"startNode", "start"}, {"nodes", nodes}};
        context->ReadStoryDocument(&document);
        // Time runs four times faster while the dialogue plays, so long stories fit into the frame
        // limit. The old scale is kept and put back after the loop, because it is global to the
        // engine and later steps count on it.
        const float scale = Engine::Time::TimeScale();
        Engine::Time::SetTimeScale(4);
        bool finished = false;
        // The limit turns a story that hangs into a failed check on `ended` instead of an endless
        // test.
        for (int frame = 0; frame < 4000 && !ended; ++frame) {
            auto* handler = DilemmaStandIns::Waiting(restaurant);
            auto* spider = dynamic_cast<QOVA::SpiderDilemmaHandler*>(handler);
            // Runs once, at the first wait for a game result. A spider that is still waiting for
            // its choice is left to the branch below, so the node recorded here is the one that
            // takes the result and `standIn` is spent on that result.
            if (handler && !finished && !(spider && spider->AwaitingChoice())) {
                auto* story = dynamic_cast<OrvaData::StoryContext*>(handler->Register());
                ASSERT_NE(story, nullptr);
                // Name, node and outputs are read before the game is finished, because the
                // callback can move the story on at once and CurrentNode would then be a different
                // node.
                played.story = story->StoryName();
                played.waitingNode = story->CurrentNode().ID();
                if (const Json* outs = story->CurrentNode().OutputsData()) played.outputs = *outs;
                // Switched on just before the result is given, so the log names the nodes handled
                // from here on. An earlier visit to the same node cannot pass for the way on.
                story->logStoryFlow = true;
                ASSERT_TRUE(DilemmaStandIns::FinishWaiting(restaurant, standIn));
                finished = true;
                app.RunFrame();
                continue;
            }
            if (DilemmaStandIns::FinishWaiting(restaurant)) {
                app.RunFrame();
                continue;
            }
            auto* events = Engine::UI::EventSystem::Current();
            auto* focused = events ? events->CurrentSelectedGameObject() : nullptr;
            // Enter is held back while the choice bubble is still growing, that is while its x
            // scale is below 0.99. The frames run on without a press until it has nearly its full
            // size.
            auto* bubble = restaurant->ChoiceBubble();
            const bool growing = bubble && bubble->GetGameObject()->ActiveInHierarchy() &&
                                 bubble->GetTransform().LocalScale().x < 0.99f;
            // Enter goes to whatever has the focus, which reads on through speech and takes the
            // focused choice. Without an active focus a plain frame runs, so that animations and
            // waits can pass.
            if (focused && focused->ActiveInHierarchy() && !growing)
                PressEnter();
            else
                app.RunFrame();
        }
        Engine::Time::SetTimeScale(scale);
        played.ended = ended;
        (void)log;
        stories.push_back(context);
    }

    // The node the output leads to was handled after the game reported.
    static bool WentBy(const Played& played, const std::string& output, const QOVATest::LogCapture& log) {
        // An output the waiting node does not have counts as not followed, rather than matching an
        // empty target.
        if (!played.outputs.contains(output)) return false;
        const std::string target = played.outputs[output].value("targetNode", "");
        // The space after the id closes the match: when the target is "1", the line for node "12"
        // does not count. The story name in front keeps nodes of the wrapper story with the same
        // id apart.
        return log.Contains(played.story + " - handling node id " + target + " ");
    }

    // Set by EnterWith and null before it. The scene owns the object.
    RestaurantSubSceneRoot* restaurant = nullptr;
    // Holds the wrapper stories until the fixture goes, since the restaurant's story manager may
    // still be working with them after the helper that made them has returned.
    std::vector<std::shared_ptr<OrvaData::StoryContext>> stories;
};

// One value for each of the two unlock lists that EnterWith fills: the dilemma in the middle of
// the date and the one at its end.
struct Pair {
    const char* mid;
    const char* end;
};
// Every key of both rotations; the last mid-date key goes with an end-date key again.
const Pair Pairs[] = {{"#trolley", "#waiter"},
                      {"#flirting", "#divideDessert"},
                      {"#shareMeal", "#splitBill"},
                      {"#rememberName", "#tip"},
                      {"#childhood", "#chooseMovie"},
                      {"#perfume", "#ringTaxi"},
                      {"#ruinedClothes", "#selfie"},
                      {"#spider", "#compliment"},
                      {"#fart", "#rememberCustomer"},
                      {"#findInPicture", "#roseKnickers"},
                      {"#dark", "#chocolate"},
                      {"#difference", "#waiter"},
                      {"#ex", "#tip"}};

// The output a stand-in must follow; a judgement by the candidate's trait or a drawn success is
// worked out here.
std::vector<std::string> ExpectedOutputs(const DilemmaStandIns::StandIn& standIn, const std::string& story,
                                         const QOVA::Model::Character& candidate) {
    // A fixed output decides at once. The cases below are reached with an empty one, and the list
    // holds the acceptable outputs, of which one has to be followed.
    if (!standIn.output.empty()) return {standIn.output};
    // Which of the three successes comes is drawn by the story, so each of them is accepted.
    if (story == "Flirting Game") return {"Success1", "Success2", "Success3"};
    // The candidate pays: with an old trait the story must go to "Candidate Pays Fail", and
    // without a personality or without that trait to "Candidate Pays Success".
    if (story == "Split the Bill")
        return {candidate.Personality && candidate.Personality->OldTrait() ? "Candidate Pays Fail"
                                                                           : "Candidate Pays Success"};
    return {};
}

class EveryDilemma : public DilemmaStoriesTest, public ::testing::WithParamInterface<std::tuple<Pair, std::size_t>> {};

TEST_P(EveryDilemma, ItsStoryPlaysTheMiniGameAndGoesOnByTheResultsOutput) {
    const auto [pair, standIn] = GetParam();
    EnterWith(pair.mid, pair.end);
    for (const char* prototype : {"Mid Date Dilemma", "End Date Dilemma"}) {
        SCOPED_TRACE(prototype);
        // Each dilemma follows its break, as in the evening's story.
        restaurant->UpdateSceneInTransition(std::string(prototype) == "Mid Date Dilemma" ? 1 : 2);
        // Made anew for each dilemma, so lines written by the middle one cannot satisfy or spoil
        // the checks of the end one.
        QOVATest::LogCapture log;
        Played played;
        Play(prototype, standIn, played, log);
        // Without a recorded story there is no node to point at, so the whole log is printed
        // before the test stops, to show how far the story got.
        if (played.story.empty())
            for (const auto& line : log.Lines()) std::cerr << line.text << "\n";
        ASSERT_FALSE(played.story.empty()) << "no mini-game was awaited";
        const auto standIns = DilemmaStandIns::For(played.story);
        const auto expected = ExpectedOutputs(standIns[std::min(standIn, standIns.size() - 1)], played.story,
                                              *candidate);
        bool wentBy = false;
        // One matching output is enough; for flirting that means one of the three successes.
        for (const auto& output : expected) wentBy = wentBy || WentBy(played, output, log);
        EXPECT_TRUE(wentBy) << played.story << " waited at " << played.waitingNode << " and did not go by "
                            << (expected.empty() ? std::string("?") : expected.front());
        EXPECT_TRUE(played.ended) << played.story << " did not end";
        // Errors in the log count when they contain "Story Error"; other error lines do not fail
        // the test.
        for (const auto& line : log.Texts(Platform::LogLevel::Error))
            EXPECT_EQ(line.find("Story Error"), std::string::npos) << line;
    }
}

// The menu is played by its fixed name instead of through a drawn dilemma. The output "SameFood"
// is the same for both grades, so the grade is checked at the later node named after it and in the
// date's own state.
TEST_F(DilemmaStoriesTest, TheMenuOrdersTheDishAndTheGradeBecomesTheCandidatesOpinion) {
    EnterWith("#trolley", "#waiter");
    struct Case {
        std::size_t standIn;
        QOVA::Model::MenuMiniGameResult opinion;
        const char* gradeOutput;
    };
    // Both grades are played in one restaurant, so the second pass also shows that a new opinion
    // replaces the one from the first.
    for (const Case& c : {Case{0, QOVA::Model::MenuMiniGameResult::Success, "success"},
                          Case{1, QOVA::Model::MenuMiniGameResult::Fail, "fail"}}) {
        // A fresh log for each grade: otherwise the "success" line of the first pass would still
        // be there during the second.
        QOVATest::LogCapture log;
        Played played;
        Play("", c.standIn, played, log, "Menu Game");
        ASSERT_EQ(played.story, "Menu Game");
        EXPECT_TRUE(WentBy(played, "SameFood", log));
        EXPECT_TRUE(played.ended);
        EXPECT_TRUE(log.Contains("Menu Game - handling node id " + std::string(c.gradeOutput) + " "));
        EXPECT_EQ(state->Date->ChosenFoodKey, "#food_british_01");
        EXPECT_EQ(state->Date->CandidateFoodOpinion, c.opinion);
        EXPECT_TRUE(restaurant->HasPlayedMenuDilemma());
        for (const auto& line : log.Texts(Platform::LogLevel::Error))
            EXPECT_EQ(line.find("Story Error"), std::string::npos) << line;
    }
}

TEST_F(DilemmaStoriesTest, AWrongPickInTheDarkIsKeptFindableByIdForTheStory) {
    EnterWith("#dark", "#waiter");
    bool ended = false;
    auto* dark = DriveToGame("Mid Date Dilemma", ended);
    ASSERT_NE(dynamic_cast<QOVA::FindInTheDarkDilemmaHandler*>(dark), nullptr);
    auto* story = StoryOf(dark);
    ASSERT_NE(story, nullptr);
    // Remembered before the game ends, since the output data is filed under the node that waited
    // and the story has moved on by the time it is read.
    const std::string node = story->CurrentNode().ID();
    const auto before = state->TemporaryCharacters.size();
    ASSERT_TRUE(DilemmaStandIns::FinishWaiting(restaurant, 1));
    // Exactly one more: the count shows that the picked person was stored, and stored once.
    ASSERT_EQ(state->TemporaryCharacters.size(), before + 1);
    const auto picked = state->TemporaryCharacters.back();
    const Json* wrong = story->NodeOutputData().GetNodeOutputValue(node, "wrongCharacter", "character");
    ASSERT_NE(wrong, nullptr);
    // The story keeps a reference, not the character: an object whose "_ref" is the id as text.
    // The next check resolves the same id through the game state, which is what a later node
    // depends on.
    EXPECT_EQ(wrong->value("_ref", ""), std::to_string(picked->ID()));
    EXPECT_EQ(state->GetCharacterByID(picked->ID()), picked);
    // Playing on to the end shows that the nodes after the wrong pick can work with the stored
    // character.
    EXPECT_TRUE(PlayUntil([&] { return ended; }, 1500));
}

// The lights go out over the whole dining room, not only over the people, and come back on with each
// sprite's own colour.
TEST_F(DilemmaStoriesTest, LightsOutDarkensTheDiningRoomAndLightsOnGivesItsColoursBack) {
    EnterWith("#dark", "#waiter");
    Engine::GameObject* room = restaurant->BackgroundRoot();
    ASSERT_NE(room, nullptr);
    // The colours are noted before the game starts, for inactive sprites too, because the dimming
    // has to be measured against what each sprite had and not against white.
    std::vector<std::pair<Engine::SpriteRenderer*, Platform::Color>> lit;
    for (auto* sprite : room->GetComponentsInChildren<Engine::SpriteRenderer>(true)) lit.emplace_back(sprite, sprite->color);
    // With no sprites the loops below would pass without checking anything.
    ASSERT_FALSE(lit.empty());
    bool ended = false;
    auto* dark = DriveToGame("Mid Date Dilemma", ended);
    ASSERT_NE(dynamic_cast<QOVA::FindInTheDarkDilemmaHandler*>(dark), nullptr);
    for (auto& [sprite, colour] : lit) {
        SCOPED_TRACE(sprite->GetGameObject()->Name());
        // Each colour channel is scaled by the same factor: a red of 0.8 has to become 0.8 times
        // RoomDarkness. Alpha must stay as it was, or the room would turn see-through instead of
        // dark.
        EXPECT_NEAR(sprite->color.r, colour.r * QOVA::FindInTheDarkMiniGame::RoomDarkness, 1e-4);
        EXPECT_NEAR(sprite->color.b, colour.b * QOVA::FindInTheDarkMiniGame::RoomDarkness, 1e-4);
        EXPECT_FLOAT_EQ(sprite->color.a, colour.a);
    }
    app.RunFrames(100); // the line-up slides in
    Shot("find_in_the_dark_room.png");
    ASSERT_TRUE(DilemmaStandIns::FinishWaiting(restaurant, 0));
    EXPECT_TRUE(PlayUntil([&] { return ended; }, 1500));
    for (auto& [sprite, colour] : lit) {
        SCOPED_TRACE(sprite->GetGameObject()->Name());
        // An exact comparison, with no tolerance. It holds if the original colours are put back as
        // they were; dividing the dimmed ones by the factor could miss by a rounding step.
        EXPECT_EQ(sprite->color, colour);
    }
}

// Fixes the rule that the handler sets the layer to 0 after the picture, rather than putting back
// the layer it found.
TEST_F(DilemmaStoriesTest, TheSelfieLeavesTheCoupleOnTheDefaultLayerWhateverLayerTheyHadBefore) {
    EnterWith("#trolley", "#selfie");
    auto* figure = restaurant->ClientCharacter()->GetGameObject();
    // Layer 7 is just a start value other than 0: a handler that restored the former layer would
    // leave 7 here and fail the checks at the end.
    figure->SetLayerRecursively(7);
    bool ended = false;
    auto* selfie = DriveToGame("End Date Dilemma", ended);
    ASSERT_NE(dynamic_cast<QOVA::TakeSelfieDilemmaHandler*>(selfie), nullptr);
    // Checked while the game waits. The hidden layer is looked up by its name, so the test does
    // not depend on the number it has.
    EXPECT_EQ(figure->Layer(), Engine::Physics2D::NameToLayer(QOVA::TakeSelfieDilemmaHandler::HiddenLayer))
        << "out of the phone's picture while the game runs";
    ASSERT_TRUE(DilemmaStandIns::FinishWaiting(restaurant, 0));
    // No frame runs between the result and this check, so the layer has to be reset within the
    // completion call itself.
    EXPECT_EQ(figure->Layer(), 0);
    // A layer belongs to each object separately, so the children are checked one by one, inactive
    // ones included.
    for (auto* child : figure->GetComponentsInChildren<Engine::Transform>(true))
        EXPECT_EQ(child->GetGameObject()->Layer(), 0);
}

// The shell's fader is not part of this fixture, so both fades pass at once; the order holds.
TEST_F(DilemmaStoriesTest, ShareTheMealTakesTheCoupleOutOfThePictureAndGoesOnWithThemBack) {
    EnterWith("#shareMeal", "#waiter");
    // Both figures are switched on first. Otherwise their being inactive during the game would
    // prove nothing about the handler.
    for (auto* figure : {restaurant->ClientCharacter(), restaurant->CandidateCharacter()})
        figure->GetGameObject()->SetActive(true);
    bool ended = false;
    auto* meal = DriveToGame("Mid Date Dilemma", ended);
    ASSERT_NE(dynamic_cast<QOVA::ShareTheMealDilemmaHandler*>(meal), nullptr);
    auto* story = StoryOf(meal);
    EXPECT_FALSE(restaurant->ClientCharacter()->GetGameObject()->ActiveSelf()) << "out of the game's picture";
    EXPECT_FALSE(restaurant->CandidateCharacter()->GetGameObject()->ActiveSelf());
    const std::string node = story->CurrentNode().ID();
    bool backWhenFollowed = false;
    auto* game = dynamic_cast<QOVA::ShareTheMealDilemmaHandler*>(meal)->MiniGame();
    // The callback is copied and called by hand instead of through FinishWaiting, so the story's
    // next node handler can be replaced between hiding the game and reporting the result.
    auto complete = game->OnComplete;
    game->Hide();
    // The couple must be back before the story's next node runs.
    story->RegisterNodeHandler("increaseDateScore", [&](OrvaData::StoryContext& c) {
        // Records the state of both figures at the moment the node runs. The flag starts as false,
        // so it also stays false if the story never gets to an "increaseDateScore" node.
        backWhenFollowed = restaurant->ClientCharacter()->GetGameObject()->ActiveSelf() &&
                           restaurant->CandidateCharacter()->GetGameObject()->ActiveSelf();
        // The replacement has to move the story on itself; without this call it would stay at the
        // node.
        c.GoToDefaultOutput();
    });
    complete(QOVA::FlingFoodMiniGameResult::InMouth);
    // The result is not followed at once, since the handler goes through its fades first, so the
    // test waits for the story to leave the waiting node.
    ASSERT_TRUE(app.RunUntil([&] { return story->CurrentNode().ID() != node; }, 240));
    EXPECT_TRUE(backWhenFollowed);
}

// Two checks in one: the seller's character reference must be the same on two dates, and giving
// back a lost item must raise its counter by one, not two.
TEST_F(DilemmaStoriesTest, TheSellerIsThePersonOnEveryDateAndAReunitedItemCountsOnce) {
    // The handler sits alone on a bare object, without a restaurant, because asking for the seller
    // needs no more than a story to write to.
    Engine::GameObject* holder = Engine::GameObject::Create("Seller");
    auto* rose = holder->AddComponent<QOVA::RoseOrKnickersDilemmaHandler>();
    std::vector<std::string> sellers;
    for (int date = 0; date < 2; ++date) {
        // A new story for each date, so the second reference cannot simply be left over in the
        // output data of the first.
        auto context = std::make_shared<OrvaData::StoryContext>();
        Json in = {{"in", {{"type", "flow"}}}};
        Json nodes = {{"start", {{"defKey", "start"}, {"outputs", {{"default", Flow("seller")}}}}},
                      {"seller",
                       {{"defKey", "prototype"},
                        {"obj", {{"nodeName", "Get Seller Character"}}},
                        {"inputs", in},
                        {"outputs", {{"default", Flow("seller")}}}}}};
        Json document = {{"startNode", "start"}, {"nodes", nodes}};
        context->ReadStoryDocument(&document);
        // The prototype's handler is fetched by name and called directly; the story itself is not
        // started.
        rose->GetPrototypeNodeHandler(*context, "Get Seller Character")(*context, "Get Seller Character");
        // Output values are filed under the story's current node. As the story was not started,
        // that may be "start" or another node, so the lookup tries "start" first and then the id
        // that CurrentNode gives.
        const Json* seller = context->NodeOutputData().GetNodeOutputValue("start", "character", "character");
        if (!seller)
            seller = context->NodeOutputData().GetNodeOutputValue(context->CurrentNode().ID(), "character",
                                                                  "character");
        ASSERT_NE(seller, nullptr);
        sellers.push_back(seller->value("_ref", ""));
    }
    // Comparing the references is enough, as they hold the character's id.
    EXPECT_EQ(sellers[0], sellers[1]);
    // Destroyed at once, before the restaurant opens with a seller's handler of its own.
    Engine::DestroyImmediate(holder);

    EnterWith("#trolley", "#rememberCustomer");
    // The second break has to pass first. Until then both background couples are still in the
    // room, and with no diner gone the story would follow "Fail" without showing a game.
    restaurant->UpdateSceneInTransition(2);
    bool ended = false;
    auto* customer = dynamic_cast<QOVA::RememberTheCustomerDilemmaHandler*>(DriveToGame("End Date Dilemma", ended));
    ASSERT_NE(customer, nullptr);
    // The item is chosen before the game is finished, so the key must be there already while the
    // handler waits.
    ASSERT_FALSE(customer->LostItemKey().empty());
    ASSERT_TRUE(DilemmaStandIns::FinishWaiting(restaurant, 0));
    // A correct answer is counted once in the player's statistics. The exact 1 would show a
    // handler that counted on completion and once more on cleanup.
    EXPECT_EQ(state->Player.Stats.GetIntStatValue(QOVA::RememberTheCustomerDilemmaHandler::ItemsReunitedCounter,
                                                  QOVA::Model::StatStrings::masterGroup),
              1);
}

// Covers two handlers that need no played game: the picture dilemma's part in loading the
// restaurant, and the client check of the name dilemma.
TEST_F(DilemmaStoriesTest, AHostessClientIsToldApartAndFindInPictureHoldsTheDateUntilTheCrowdIsIn) {
    EnterWith("#findInPicture", "#waiter");
    auto* picture = restaurant->GetComponentInChildren<QOVA::FindInPictureDilemmaHandler>(true);
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->HasLoadedDependencies()) << "the crowd came in before the date began";
    // Runs the loading step a second time by hand, after the date has already begun. That puts the
    // handler back to waiting, and the restaurant's IsLoaded has to follow it.
    picture->OnAllDependenciesLoaded();
    EXPECT_FALSE(picture->HasLoadedDependencies());
    EXPECT_FALSE(restaurant->IsLoaded()) << "the restaurant waits for the crowd";
    // The crowd's own event ends the wait; no frame has to pass before both answers are true
    // again.
    picture->MiniGame()->OnCharactersLoaded.Invoke();
    EXPECT_TRUE(picture->HasLoadedDependencies());
    EXPECT_TRUE(restaurant->IsLoaded());

    auto* name = restaurant->GetComponentInChildren<QOVA::RememberNameDilemmaHandler>(true);
    auto context = std::make_shared<OrvaData::StoryContext>();
    Json in = {{"in", {{"type", "flow"}}}};
    // Two outputs lead to two end nodes, so the id of the node reached tells which answer the
    // check gave.
    Json nodes = {{"start", {{"defKey", "start"}, {"outputs", {{"default", Flow("check")}}}}},
                  {"check",
                   {{"defKey", "prototype"},
                    {"obj", {{"nodeName", "Check Client"}}},
                    {"inputs", in},
                    {"outputs", {{"Belvy is Client", Flow("belvy")}, {"Normal Client", Flow("normal")}}}}},
                  {"belvy", {{"defKey", "end"}, {"inputs", in}}},
                  {"normal", {{"defKey", "end"}, {"inputs", in}}}};
    // The ordinary client comes first, because the second pass replaces the client in the shared
    // state and does not put the old one back.
    for (bool hostess : {false, true}) {
        if (hostess) state->SetClient(QOVA::Model::Character::Create(QOVA::Model::Character::BELVY__GAME_CHARACTER_ID));
        // Each pass has its own manager and story, so nothing from the first run decides the
        // second.
        OrvaData::StoryManager manager;
        manager.Init();
        auto story = std::make_shared<OrvaData::StoryContext>();
        story->SetStoryManager(&manager);
        // Holds the id of the end node reached; empty if the story got to neither.
        std::string ended;
        // Sends the prototype straight to the handler under test, past the restaurant's own choice
        // of handler.
        story->RegisterNodeHandler("prototype", [name](OrvaData::StoryContext& c) {
            name->GetPrototypeNodeHandler(c, "Check Client")(c, "Check Client");
        });
        story->RegisterNodeHandler("end", [&ended](OrvaData::StoryContext& c) { ended = c.CurrentNode().ID(); });
        story->onStoryLoaded = [](OrvaData::StoryContext& c, bool) { c.Start(); };
        Json document = {{"startNode", "start"}, {"nodes", nodes}};
        story->ReadStoryDocument(&document);
        app.RunFrame();
        EXPECT_EQ(ended, hostess ? "belvy" : "normal");
    }
}

// Follows the ex-partner from being created to the end of the story. While it runs, the text
// symbol and the word "ex" must refer to that character; afterwards both must be gone, or later
// texts of the date would still speak of the ex.
TEST_F(DilemmaStoriesTest, TheExPartnerIsMadeForTheDateAndWordsAboutTheExFollowThemOnlyDuringTheStory) {
    EnterWith("#ex", "#waiter");
    const auto before = state->TemporaryCharacters.size();
    bool ended = false;
    auto* ex = dynamic_cast<QOVA::ExPartnerDilemmaHandler*>(DriveToGame("Mid Date Dilemma", ended));
    ASSERT_NE(ex, nullptr);
    ASSERT_NE(ex->ExPartner(), nullptr);
    // One new character, reachable by its id: the story's data refers to people by id, so an ex
    // kept just by the handler could not be resolved.
    EXPECT_EQ(state->TemporaryCharacters.size(), before + 1);
    EXPECT_EQ(state->GetCharacterByID(ex->ExPartner()->ID()), ex->ExPartner());
    EXPECT_EQ(QOVA::Model::GameText::ReplaceSymbols("@exFirstName"), ex->ExPartner()->FirstName());
    // Every gender answers "ex" as the ex-partner's while the story runs.
    for (auto gender : {QOVA::Model::Gender::Male, QOVA::Model::Gender::Female, QOVA::Model::Gender::NonBinary}) {
        // Changes the gender of the living character, so the provider has to ask it anew each
        // time; one that stored the gender at the start would fail on the second or third value.
        ex->ExPartner()->Gender = gender;
        EXPECT_EQ(QOVA::Model::GameText::SubjectProvider().GetSubjectFromName("ex"), gender);
    }
    const auto exGender = ex->ExPartner()->Gender;
    // The story waits for the crossing at the game's own node and goes on from there.
    auto* story = StoryOf(ex);
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->CurrentNode().ID(), "play");
    // Opened while the story waits for its game, so it covers the nodes that follow the result.
    QOVATest::LogCapture log;
    ASSERT_TRUE(DilemmaStandIns::FinishWaiting(restaurant, 0));
    ASSERT_TRUE(PlayUntil([&] { return ended; }, 1500));
    EXPECT_FALSE(log.Contains("No handler for Prototype node")) << "every node of the story has its handler";
    EXPECT_FALSE(QOVA::Model::GameText::HasSymbolProcessor("@exFirstName"));
    // The provider is global. A cast that gives null shows that the ex-partner's version is no
    // longer installed once the story is over.
    EXPECT_EQ(dynamic_cast<QOVA::ExPartnerDilemmaHandler::ExPartnerGameTextSubjectProvider*>(
                  &QOVA::Model::GameText::SubjectProvider()),
              nullptr)
        << "the default words are back after the story";
    (void)exGender;
}

// Goes through the panel's three states with the same trait: locked, unlocked and hidden again.
// The position on screen is the evidence, not a flag.
TEST_F(DilemmaStoriesTest, TheCandidatesTraitPanelComesOnOnlyOncePersonalityTalkIsUnlocked) {
    EnterWith("#spider", "#splitBill");
    auto* panel = restaurant->PersonalityPanels()->CandidateTraits();
    auto* rect = Engine::UI::RectTransform::Of(panel->GetGameObject());
    // A copy of the resting place, taken before anything moves, for the locked case to be compared
    // with.
    const auto offscreen = rect->AnchoredPosition();
    auto& unlocked = state->Progression.ConversationsUnlocked;
    // The usual erase and remove_if pair: the personality topics are taken out of the list and the
    // other conversations stay. All five have to go, so that none of them can unlock the panel by
    // itself.
    unlocked.erase(std::remove_if(unlocked.begin(), unlocked.end(),
                                  [](auto type) {
                                      return type == QOVA::Model::ConversationType::Controlling ||
                                             type == QOVA::Model::ConversationType::Activity ||
                                             type == QOVA::Model::ConversationType::Social ||
                                             type == QOVA::Model::ConversationType::Tradition ||
                                             type == QOVA::Model::ConversationType::Romance;
                                  }),
                   unlocked.end());
    QOVA::DatingDilemmaStoryHandler::ShowCandidateTrait(QOVA::SpiderDilemmaHandler::ControllingTrait);
    // Ninety frames leave the slide time to finish. While locked, they show that the panel does
    // not start late either.
    for (int i = 0; i < 90; ++i) app.RunFrame();
    EXPECT_EQ(rect->AnchoredPosition().x, offscreen.x) << "locked: the panel stays off screen";
    // A single personality topic, the one that fits the trait shown, is enough to let the panel
    // in.
    unlocked.push_back(QOVA::Model::ConversationType::Controlling);
    QOVA::DatingDilemmaStoryHandler::ShowCandidateTrait(QOVA::SpiderDilemmaHandler::ControllingTrait);
    for (int i = 0; i < 90; ++i) app.RunFrame();
    // Compared exactly, so the slide has to end on its target and not merely close to it.
    EXPECT_EQ(rect->AnchoredPosition().x, restaurant->PersonalityPanels()->OnscreenCandidatePosition().x);
    QOVA::DatingDilemmaStoryHandler::HideCandidateTraits();
    for (int i = 0; i < 90; ++i) app.RunFrame();
    EXPECT_NE(rect->AnchoredPosition().x, restaurant->PersonalityPanels()->OnscreenCandidatePosition().x);
}

// Builds a short story around the handler to reach its question directly, then reads the two
// answers on the choice bubble.
TEST_F(DilemmaStoriesTest, TheExPartnersTruthNamesTheExAndTheLieIsShownAsWritten) {
    EnterWith("#ex", "#waiter");
    // Searches inactive objects too, as the handler's object need not be active while no dilemma
    // is running.
    auto* ex = restaurant->GetComponentInChildren<QOVA::ExPartnerDilemmaHandler>(true);
    ASSERT_NE(ex, nullptr);
    auto story = std::make_shared<OrvaData::StoryContext>();
    story->SetStoryManager(&restaurant->GetStoryManager());
    story->SetStoryName("Ex Partner");
    Json in = {{"in", {{"type", "flow"}}}};
    // The order matters: "create" makes the ex-partner, "setup" prepares the texts about them, and
    // only then does "ask" show the choice, whose truthful answer contains the ex's first name.
    Json nodes = {{"start", {{"defKey", "start"}, {"outputs", {{"default", Flow("create")}}}}},
                  {"create",
                   {{"defKey", "prototype"},
                    {"obj", {{"nodeName", "Create Ex Partner"}}},
                    {"inputs", in},
                    {"outputs", {{"default", Flow("setup")}}}}},
                  {"setup",
                   {{"defKey", "prototype"},
                    {"obj", {{"nodeName", "Setup Ex Partner"}}},
                    {"inputs", in},
                    {"outputs", {{"default", Flow("ask")}}}}},
                  {"ask",
                   {{"defKey", "choice"},
                    {"obj", {{"header", {{"_ref", "#dlm_ex02"}}}, {"dataset", ""}}},
                    {"inputs", in},
                    {"outputs", {{"truth", Flow("told")}, {"lie", Flow("lied")}}}}},
                  {"told", {{"defKey", "end"}, {"inputs", in}}},
                  {"lied", {{"defKey", "end"}, {"inputs", in}}}};
    Json document = {{"startNode", "start"}, {"variables", Json::object()}, {"nodes", nodes}};
    // The prototype's name is taken from the node or its inputs and passed on to the handler, so
    // both prototype nodes go through this one function.
    story->RegisterNodeHandler("prototype", [ex](OrvaData::StoryContext& c) {
        const std::string name = OrvaData::StoryJson::AsString(c.GetValueFromCurrentNodeOrInputs("nodeName", true));
        ex->GetPrototypeNodeHandler(c, name)(c, name);
    });
    // Must come before the document is read, because reading starts the story and the choice needs
    // what Setup registered.
    ex->Setup(*story);
    story->onStoryLoaded = [](OrvaData::StoryContext& c, bool) { c.Start(); };
    story->ReadStoryDocument(&document);
    stories.push_back(story);
    auto* bubble = restaurant->ChoiceBubble();
    ASSERT_TRUE(app.RunUntil([&] { return bubble->GetGameObject()->ActiveInHierarchy(); }, 120));
    ASSERT_NE(ex->ExPartner(), nullptr);
    const std::string truth = bubble->GetChoiceButtonForIndex(0)->OptionLabel()->Text();
    const std::string lie = bubble->GetChoiceButtonForIndex(1)->OptionLabel()->Text();
    // The truth has to contain the name of the character just created, which shows that the symbol
    // was replaced when the button was filled.
    EXPECT_NE(truth.find(ex->ExPartner()->FirstName()), std::string::npos) << truth;
    // The lie has to equal the looked-up text letter for letter.
    EXPECT_EQ(lie, QOVA::Model::GameText::GetString("#expartner02"));
    // The story is left at its question and does not reach an end that would clean up, so the test
    // does it by hand; the handler's changes to the global texts should not outlive the test.
    ex->Cleanup();
}

// What a handler registers when it is set up over a story: the node kinds it answers.
class RecordingRegister : public QOVA::INodeHandlerRegister {
public:
    // The handler function itself is dropped: a story is not run here, and the kind is all the
    // test compares.
    void RegisterNodeHandler(const std::string& kind, OrvaData::ProcessStoryNodeHandler) override { kinds.insert(kind); }
    // Ignored, so a kind that was registered and later cleared still counts as answered.
    void ClearNodeHandler(const std::string&) override {}
    // A set, since a kind may be registered more than once.
    std::set<std::string> kinds;
};

// Every prototype and every node kind of each story the restaurant plays (its topics and dilemmas)
// is answered by the story's own handler, by the restaurant or by the story engine: a node nothing
// answers stops the evening.
TEST_F(DilemmaStoriesTest, EveryNodeOfEachStoryTheRestaurantPlaysHasItsHandler) {
    EnterWith("#ex", "#waiter");
    // Pairs a story's name with the object that answers its nodes. The pointers are borrowed from
    // the restaurant, and null stands for a story that has no handler of its own.
    std::vector<std::pair<std::string, QOVA::SceneNodeHandlerBase*>> handlers;
    for (auto* dilemma : restaurant->GetComponentsInChildren<DatingDilemmaStoryHandler>(true))
        handlers.emplace_back(dilemma->StoryName(), dilemma);
    for (const auto& topic : restaurant->TopicHandlers()) handlers.emplace_back(topic->StoryName(), topic.get());
    // The conversation's own child story, answered by the restaurant alone.
    handlers.emplace_back(QOVA::SceneConversationHandler::UseChemistryStory, nullptr);
    // A lower bound, so that a search that finds few or no handlers cannot let the loop below pass
    // with little to check.
    ASSERT_GE(handlers.size(), 40u);
    OrvaData::StoryManager engine; // the kinds every story context answers
    engine.Init();
    // An empty story that serves just as the argument for looking up prototype handlers.
    OrvaData::StoryContext probe;
    std::set<std::string> played;
    for (const auto& [story, handler] : handlers) {
        played.insert(story);
        std::ifstream in(std::filesystem::path(Platform::DataFolder::ContentPath()) / "stories" / (story + ".json"));
        ASSERT_TRUE(in) << "no shipped story " << story;
        // Parsing with exceptions off gives a discarded value for broken JSON. That is not an
        // object, so the next line reports it with the story's name.
        const Json document = Json::parse(in, nullptr, false);
        ASSERT_TRUE(document.is_object() && document.contains("nodes")) << story;
        RecordingRegister recorded;
        // Setup runs against the recorder instead of a story, which lists the node kinds without
        // playing anything.
        if (handler) handler->Setup(recorded);
        for (const auto& [id, node] : document["nodes"].items()) {
            const std::string kind = node.value("defKey", "");
            // Prototype nodes share one kind and differ by nodeName, so each name has to be looked
            // up with the handler; the kind by itself would say nothing. A story without a handler
            // fails here on its first prototype.
            if (kind == "prototype") {
                const std::string name = node["obj"].value("nodeName", "");
                EXPECT_TRUE(handler && handler->GetPrototypeNodeHandler(probe, name))
                    << story << " node " << id << ": nothing answers the prototype \"" << name << "\"";
                continue;
            }
            // Four places may answer a kind, and one is enough: the dilemma or topic, the story
            // engine, the restaurant's story manager and the evening's root story.
            const bool answered = recorded.kinds.count(kind) || engine.FindNodeHandler(kind) ||
                                  restaurant->GetStoryManager().FindNodeHandler(kind) ||
                                  restaurant->RootStoryContext()->GetNodeHandler(kind);
            EXPECT_TRUE(answered) << story << " node " << id << ": nothing answers the kind \"" << kind << "\"";
        }
    }
    // Every story of the pack that is neither played by another screen nor a child of one is played here.
    const std::set<std::string> otherScreens{"Between Dates", "Client Intro", "Date", "Dev Story Test", "PreDate",
                                             "Proposal", "Salon Intro", "Salon Makeover"};
    // The reverse check: it starts from the files in the stories folder and fails for one that no
    // handler above claims, so a newly added story needs either a handler or an entry in the list
    // of other screens.
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(Platform::DataFolder::ContentPath()) / "stories")) {
        const std::string name = entry.path().stem().string();
        if (entry.path().extension() != ".json" || name == "resources_master" || otherScreens.count(name)) continue;
        EXPECT_TRUE(played.count(name)) << "no handler plays the shipped story " << name;
    }
}

// A dilemma as the player sees it: the waiter line-up over the restaurant, the couple at the table.
class DilemmaScreenTest : public DilemmaStoriesTest {
protected:
    int ScreenWidth() const override { return 960; }
};

TEST_F(DilemmaScreenTest, TheWaiterLineUpShowsOverTheRestaurantAndTheStoryGoesOnWhenItEnds) {
    EnterWith("#trolley", "#waiter");
    // The fixture's evening is held back, so nobody walks in; the couple is switched on by hand to
    // be in the picture.
    for (auto* figure : {restaurant->ClientCharacter(), restaurant->CandidateCharacter()})
        figure->GetGameObject()->SetActive(true);
    // The end dilemma follows the second break, so the scene is brought to that state first.
    restaurant->UpdateSceneInTransition(2);
    bool ended = false;
    auto context = std::make_shared<OrvaData::StoryContext>();
    context->SetStoryManager(&restaurant->GetStoryManager());
    auto* root = restaurant;
    context->RegisterNodeHandler("prototype", [root](OrvaData::StoryContext& c) { root->ProcessPrototypeNode(c); });
    context->RegisterNodeHandler("wait", [&ended](OrvaData::StoryContext&) { ended = true; });
    context->onStoryLoaded = [](OrvaData::StoryContext& c, bool) { c.Start(); };
    Json in = {{"in", {{"type", "flow"}}}};
    Json nodes = {{"start", {{"defKey", "start"}, {"outputs", {{"default", Flow("ask")}}}}},
                  {"ask",
                   {{"defKey", "prototype"},
                    {"obj", {{"nodeName", "End Date Dilemma"}}},
                    {"inputs", in},
                    {"outputs", {{"default", Flow("play")}, {"storyName", {{"type", "string"}}}}}}},
                  {"play",
                   {{"defKey", "playStory"},
                    {"obj", {{"createNewInstance", true}}},
                    {"inputs",
                     {{"in", {{"type", "flow"}}},
                      {"storyName", {{"type", "string"}, {"targetNode", "ask"}, {"targetPort", "storyName"}}}}},
                    {"outputs", {{"default", Flow("after")}}}}},
                  {"after", {{"defKey", "wait"}, {"inputs", in}}}};
    Json document = {{"startNode", "start"}, {"nodes", nodes}};
    context->ReadStoryDocument(&document);
    stories.push_back(context);
    // The line before the game is read and passed with Enter, as a player would; then the pad.
    ASSERT_TRUE(PlayUntil([&] { return DilemmaStandIns::Waiting(restaurant) != nullptr; }, 900));
    // Switched after the dialogue, since PlayUntil reads it with Enter and the prompt icons below
    // belong to the pad.
    UsePad();
    auto* lineUp = dynamic_cast<QOVA::SpotTheWaiterDilemmaHandler*>(DilemmaStandIns::Waiting(restaurant));
    ASSERT_NE(lineUp, nullptr);
    // The handler may wait before its game is visible, so the object's own active state is awaited
    // as well.
    ASSERT_TRUE(app.RunUntil([&] { return lineUp->MiniGame()->GetGameObject()->ActiveInHierarchy(); }, 120));
    for (int i = 0; i < 90; ++i) app.RunFrame();
    // The pad moves the focus along the line-up.
    auto* events = Engine::UI::EventSystem::Current();
    ASSERT_NE(events, nullptr);
    // The focus before the press, so that a press that does nothing can be told from one that
    // moves.
    auto* before = events->CurrentSelectedGameObject();
    ASSERT_NE(before, nullptr);
    Tap(*pad->Control("dpad/right"));
    auto* focused = events->CurrentSelectedGameObject();
    ASSERT_NE(focused, nullptr);
    EXPECT_TRUE(focused->ActiveInHierarchy());
    EXPECT_NE(focused, before) << "the d-pad moves along the line-up";
    // The pad's button shows on the focused place at no more than its picture's size, so it stays
    // sharp, and within the place's card.
    auto* place = focused->GetComponent<QOVA::UIButton>();
    ASSERT_NE(place, nullptr);
    // A few frames for the prompt to appear on the newly focused place.
    app.RunFrames(10);
    Engine::UI::Image* prompt = place->PromptIcon();
    ASSERT_NE(prompt, nullptr);
    EXPECT_TRUE(prompt->GetGameObject()->ActiveInHierarchy()) << "the focused place shows the pad's button";
    ASSERT_NE(prompt->sprite, nullptr);
    const Platform::Rect icon = Engine::UI::RectTransform::Of(prompt->GetGameObject())->ScreenRect();
    const Platform::Rect card = Engine::UI::RectTransform::Of(focused)->ScreenRect();
    // Compared with the sprite's region, the size of the icon in its picture. An icon of 64 pixels
    // may be drawn up to 64.5 high; the half pixel allows for rounding in the layout.
    EXPECT_LE(icon.height, prompt->sprite->Region().height + 0.5f) << "not blown up past its picture";
    EXPECT_LE(icon.width, prompt->sprite->Region().width + 0.5f);
    // All four edges are tested: the left and bottom edge by the corner, the right and top edge by
    // corner plus size.
    EXPECT_TRUE(icon.x >= card.x && icon.y >= card.y && icon.x + icon.width <= card.x + card.width &&
                icon.y + icon.height <= card.y + card.height)
        << "inside its card";
    Shot("dilemma_spot_the_waiter.png");
    EXPECT_TRUE(DilemmaStandIns::FinishWaiting(restaurant, 0));
    EXPECT_TRUE(PlayUntil([&] { return ended; }, 1200)) << "the story goes on after the game";
}

// Before any couple has gone home there is nobody to remember: the story goes on as a miss.
TEST_F(DilemmaStoriesTest, RememberingACustomerWithNoDinerGoneFollowsFailWithItsLog) {
    // No break is played here, unlike in the other tests of this dilemma, so both background
    // couples are still present. The two asserts below make sure of that starting point.
    EnterWith("#fart", "#rememberCustomer");
    ASSERT_EQ(state->Date->Characters.LeftBackgroundCoupleStatus, QOVA::Model::BackgroundCoupleStatus::Present);
    ASSERT_EQ(state->Date->Characters.RightBackgroundCoupleStatus, QOVA::Model::BackgroundCoupleStatus::Present);
    QOVATest::LogCapture log;
    Played played;
    Play("End Date Dilemma", 0, played, log);
    EXPECT_TRUE(played.ended) << "the story goes on to its end";
    // Play fills in the name when a handler waits for its game, so an empty one means that none
    // did.
    EXPECT_TRUE(played.story.empty()) << "no game was shown";
    EXPECT_TRUE(log.Contains("Remember the Customer: no diner has left; following Fail."));
}

template <class T>
T* ActiveHandler(RestaurantSubSceneRoot* restaurant) {
    // Takes the first active handler of the wanted type, or nullptr if the date did not draw that
    // dilemma.
    for (auto* handler : restaurant->ActiveDilemmaHandlers())
        if (auto* typed = dynamic_cast<T*>(handler)) return typed;
    return nullptr;
}

bool Stacked(Engine::Camera* camera) {
    Engine::Camera* main = Engine::Camera::Main();
    // Without a main camera there is no stack, so the answer is false.
    if (!main) return false;
    auto& stack = main->Stack();
    // Compares by address, so the camera passed in is not touched and may already be inactive.
    return std::any_of(stack.begin(), stack.end(), [&](auto& ref) { return ref.Get() == camera; });
}

// The games of the date are placed by the restaurant itself: interface games under its interface
// parent, world games beside the set with their cameras over the main one.
TEST_F(DilemmaStoriesTest, TheRestaurantPlacesInterfaceGamesUnderItsParentAndStacksTheWorldGamesCameras) {
    // One dilemma of each sort is drawn: flirting is an interface game and the divided dessert is
    // a world game with its own camera.
    EnterWith("#flirting", "#divideDessert");
    auto* host = QOVA::IMiniGameRestaurant::Find();
    // The cast is needed because the restaurant implements the interface as one of its bases, and
    // the pointer has to be converted before the two can be compared.
    ASSERT_EQ(host, static_cast<QOVA::IMiniGameRestaurant*>(restaurant));
    EXPECT_EQ(host->PersonalityTraits(), restaurant->PersonalityPanels());
    ASSERT_NE(host->FullscreenDarkenImage(), nullptr);
    EXPECT_FALSE(host->FullscreenDarkenImage()->GetGameObject()->ActiveSelf())
        << "the room is lit until a game dims it";
    ASSERT_NE(host->UIMinigameParentRT(), nullptr);

    auto* flirting = ActiveHandler<QOVA::FlirtingDilemmaHandler>(restaurant);
    ASSERT_NE(flirting, nullptr);
    ASSERT_NE(flirting->LoadedObject(), nullptr);
    // Parent() gives a transform, so it is compared with the transform of the interface parent,
    // not with its object.
    EXPECT_EQ(flirting->LoadedObject()->GetTransform().Parent(), &host->UIMinigameParentRT()->GetTransform());
    EXPECT_EQ(flirting->LoadedObject()->GetComponentInChildren<QOVA::MiniGameCameraProvider>(true), nullptr)
        << "an interface game brings no camera";
    auto* canvas = flirting->LoadedObject()->GetComponentInChildren<Engine::UI::Canvas>(true);
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->IsRootCanvas()) << "it draws over the restaurant's interface on its own canvas";

    auto* dessert = ActiveHandler<QOVA::DivideTheDessertDilemmaHandler>(restaurant);
    ASSERT_NE(dessert, nullptr);
    // The world game hangs from the restaurant itself and stands 300 units to the side, which
    // keeps it clear of the set.
    EXPECT_EQ(dessert->LoadedObject()->GetTransform().Parent(), &restaurant->GetTransform());
    EXPECT_FLOAT_EQ(dessert->LoadedObject()->GetTransform().LocalPosition().x, 300.0f);
    auto* provider = dessert->LoadedObject()->GetComponentInChildren<QOVA::MiniGameCameraProvider>(true);
    ASSERT_NE(provider, nullptr);
    // Kept from before the cleanup, since afterwards the provider may no longer be there to ask;
    // it then serves just for the comparison by address.
    Engine::Camera* camera = provider->Camera();
    EXPECT_TRUE(Stacked(camera));
    // Its story ends: only its camera leaves the stack.
    dessert->Cleanup();
    EXPECT_FALSE(Stacked(camera));
}

// The dimming image belongs to the restaurant and is shared by its games, so the game that shows
// it has to put it away again.
TEST_F(DilemmaStoriesTest, TheRoseSellersGameDimsTheRestaurantWhileItPlays) {
    EnterWith("#flirting", "#roseKnickers");
    Engine::UI::Image* darken = restaurant->FullscreenDarkenImage();
    ASSERT_NE(darken, nullptr);
    bool ended = false;
    auto* rose = dynamic_cast<QOVA::RoseOrKnickersDilemmaHandler*>(DriveToGame("End Date Dilemma", ended));
    ASSERT_NE(rose, nullptr);
    // Passing 0.1 is enough to prove that the fade is under way; the test does not depend on the
    // final strength.
    ASSERT_TRUE(
        app.RunUntil([&] { return darken->GetGameObject()->ActiveInHierarchy() && darken->Alpha() > 0.1f; }, 240))
        << "the room dims behind the seller";
    // The fade out is asked for directly, without finishing the game. It ends when the image is
    // switched off, not merely see-through.
    rose->MiniGame()->FadeOutDarkenBackground();
    EXPECT_TRUE(app.RunUntil([&] { return !darken->GetGameObject()->ActiveSelf(); }, 240));
}

// The pairs of clouds dim the room, not the client who talks about each cloud opened: the client's
// bubble keeps its own colour over the dimmed restaurant.
TEST_F(DilemmaScreenTest, TheClientTalksAboutAnOpenedCloudInABubbleTheDimmingLeavesAlone) {
    // Plays the first moves with the pad: opens a cloud, checks the colour of the client's bubble
    // in a screenshot, then opens a wrong second cloud and checks that the hint, the misses and
    // the earpiece do not cover each other.
    EnterWith("#childhood", "#chooseMovie");
    for (auto* figure : {restaurant->ClientCharacter(), restaurant->CandidateCharacter()})
        figure->GetGameObject()->SetActive(true);
    bool ended = false;
    auto* memories =
        dynamic_cast<QOVA::ChildhoodMemoriesDilemmaHandler*>(DriveToGame("Mid Date Dilemma", ended));
    ASSERT_NE(memories, nullptr);
    UsePad();
    QOVA::ChildhoodMemoriesMiniGame* game = memories->MiniGame();
    // The clouds do not take a press at once, so the test waits until they are clickable and at
    // least one exists.
    ASSERT_TRUE(app.RunUntil([&] { return game->CloudsClickable() && !game->Clouds().empty(); }, 300));
    // The pad opens the focused cloud.
    Tap(pad->ButtonSouth());
    ASSERT_NE(game->FirstSelectedCloud(), nullptr) << "the pad opened a cloud";
    const QOVA::ConversationCharacter* client =
        restaurant->GetDialoguePlayer()->GetConversationCharacter("client");
    ASSERT_NE(client, nullptr);
    QOVA::UISpeechBubble* bubble = client->SpeechBubble.Get();
    ASSERT_NE(bubble, nullptr);
    // Time for the speech bubble to open fully before it is photographed.
    app.RunFrames(40);
    ASSERT_TRUE(bubble->GetGameObject()->ActiveInHierarchy()) << "the client talks about the cloud";
    // Must be written before the pixel is read below, because ShotPixel loads the picture from its
    // file.
    Shot("dilemma_childhood_memories.png");
    // The bubble's body as drawn: white as the bubble is made, not darkened.
    ASSERT_NE(bubble->SpeechPart(), nullptr);
    // The point read is in the middle of the bubble's width and six pixels below its top edge. On
    // a screen 540 high, a body with y 300 and height 100 has its top at 400, so the picture row
    // is 540 - 400 + 6 = 146.
    const Platform::Rect body = bubble->SpeechPart()->ScreenRect();
    // Screen rectangles count up from the bottom edge, pictures down from the top.
    const Platform::Color drawn = ShotPixel("dilemma_childhood_memories.png", static_cast<int>(body.x + body.width / 2),
                                            ScreenHeight() - static_cast<int>(body.y + body.height) + 6);
    EXPECT_GT(drawn.r, 0.9f) << "the bubble is drawn at its own colour, not dimmed";
    EXPECT_GT(drawn.g, 0.9f);
    EXPECT_GT(drawn.b, 0.9f);

    // A wrong second cloud, reached with the d-pad: a miss is marked and the hint is offered, each
    // clear of the other and of the earpiece in the corner.
    auto* events = Engine::UI::EventSystem::Current();
    // Finds the cloud whose button has the focus. Returns null when the focus is elsewhere, for
    // example on the hint button.
    auto focusedCloud = [&]() -> QOVA::ChildhoodMemoryCloud* {
        Engine::GameObject* focused = events->CurrentSelectedGameObject();
        for (auto* cloud : game->Clouds())
            if (focused && cloud->button.Get() && cloud->button->GetGameObject() == focused) return cloud;
        return nullptr;
    };
    // Two clouds with the same topic make a pair, so a wrong second cloud is one whose topic
    // differs from this.
    const auto firstTopic = game->FirstSelectedCloud()->Topic();
    // Walks right three times and then down once, for at most eight steps, and stops at the first
    // cloud that is neither the opened one nor its partner. Which cloud that is depends on how
    // they were dealt, so no fixed number of presses would do.
    for (int step = 0; step < 8; ++step) {
        auto* cloud = focusedCloud();
        if (cloud && cloud != game->FirstSelectedCloud() && cloud->Topic() != firstTopic) break;
        Tap(*pad->Control(step % 4 == 3 ? "dpad/down" : "dpad/right"));
    }
    ASSERT_NE(focusedCloud(), nullptr);
    ASSERT_NE(focusedCloud()->Topic(), firstTopic) << "the d-pad reached a cloud of another memory";
    Tap(pad->ButtonSouth());
    // Leaves time for the miss to be judged and for the mark and the hint to appear.
    app.RunFrames(120);
    auto* hint = game->CheatButton();
    ASSERT_NE(hint, nullptr);
    ASSERT_TRUE(hint->GetGameObject()->ActiveInHierarchy()) << "the hint is offered after a miss";
    ASSERT_NE(game->StrikesDisplay(), nullptr);
    EXPECT_EQ(game->StrikesDisplay()->ShownStrikes(), 1);
    // Strict comparisons, so rectangles that merely touch do not overlap: one from 0 to 10 and one
    // starting at 10 give 10 < 10, which is false.
    auto overlap = [](const Platform::Rect& a, const Platform::Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    auto shownRect = [](Engine::GameObject* object) {
        // The rectangle of every drawn part, a caption above its marks included.
        Platform::Rect all = Engine::UI::RectTransform::Of(object)->ScreenRect();
        // Active children only, so hidden parts do not enlarge the box.
        for (auto* rect : object->GetComponentsInChildren<Engine::UI::RectTransform>(false)) {
            const Platform::Rect r = rect->ScreenRect();
            // Right and top are worked out before x and y change, because the old edges are needed
            // for them. A box from 10 to 30 joined with one from 5 to 15 gives right 30, then x 5
            // and a width of 25.
            const float right = std::max(all.x + all.width, r.x + r.width), top = std::max(all.y + all.height, r.y + r.height);
            all.x = std::min(all.x, r.x);
            all.y = std::min(all.y, r.y);
            all.width = right - all.x;
            all.height = top - all.y;
        }
        return all;
    };
    const Platform::Rect hintBox = shownRect(hint->GetGameObject());
    const Platform::Rect missesBox = shownRect(game->StrikesDisplay()->GetGameObject());
    const Platform::Rect earpieceBox =
        Engine::UI::RectTransform::Of(restaurant->ClientEarpiece()->earpieceObject.Get())->ScreenRect();
    EXPECT_FALSE(overlap(hintBox, missesBox)) << "the hint covers the misses";
    EXPECT_FALSE(overlap(missesBox, earpieceBox)) << "the misses cover the earpiece";
    EXPECT_FALSE(overlap(hintBox, earpieceBox)) << "the hint covers the earpiece";
    Shot("dilemma_childhood_memories_miss.png");
}

TEST_F(DilemmaScreenTest, TipTheWaiterIsPlayedWithThePad) {
    EnterWith("#rememberName", "#tip");
    // The meal was ordered earlier in the evening, so the bill lists it.
    state->Date->ChosenFoodKey = "#food_british_01";
    bool ended = false;
    auto* tip = dynamic_cast<QOVA::TipTheWaiterDilemmaHandler*>(DriveToGame("End Date Dilemma", ended));
    ASSERT_NE(tip, nullptr);
    UsePad();
    auto* events = Engine::UI::EventSystem::Current();
    ASSERT_NE(events, nullptr);
    // Gives an empty name when nothing active has the focus, so the wait below can poll it from
    // the first frame.
    auto focusedName = [&] {
        auto* focused = events->CurrentSelectedGameObject();
        return focused && focused->ActiveInHierarchy() ? focused->Name() : std::string();
    };
    ASSERT_TRUE(app.RunUntil([&] { return focusedName() == "Choice1"; }, 240)) << "the pad starts on the first amount";
    for (int i = 0; i < 60; ++i) app.RunFrame();
    Tap(*pad->Control("dpad/right"));
    const std::string moved = focusedName();
    // rfind with start 0 looks at the beginning of the text alone, so this asks whether the name
    // starts with "Choice". Together with the next check it shows that the focus moved to another
    // amount and not to some other button.
    EXPECT_EQ(moved.rfind("Choice", 0), 0u) << moved;
    EXPECT_NE(moved, "Choice1") << "the pad moves between the amounts";
    Shot("dilemma_tip_the_waiter.png");
    Tap(pad->ButtonSouth());
    // The handler stops waiting when the game has reported, which has to follow from the press
    // alone.
    EXPECT_TRUE(app.RunUntil([&] { return !tip->AwaitingMiniGame(); }, 120)) << "the focused amount is given";
    EXPECT_TRUE(PlayUntil([&] { return ended; }, 1500)) << "the story goes on after the tip";
}

// A tablet's screen, narrower than the games are laid out for.
class DilemmaTabletScreenTest : public DilemmaStoriesTest {
protected:
    // 960 by 720 is a ratio of 4 to 3.
    int ScreenWidth() const override { return 960; }
    int ScreenHeight() const override { return 720; }
};

// The screens a date is played on: a tablet's, narrower than the games are laid out for, and the
// wide screens of phones and PCs.
struct ScreenSize {
    // In pixels; the fixture takes them as the size of its screen.
    int width, height;
    // Becomes part of the test's name and of the screenshot's file name. It has to be unique among
    // the sizes and made of letters, digits and underscores, as GoogleTest demands of parameter
    // names.
    const char* name;
};
class DilemmaScreenSizeTest : public DilemmaStoriesTest, public ::testing::WithParamInterface<ScreenSize> {
protected:
    // The size comes from the test parameter, which GoogleTest sets before the fixture is
    // constructed, so it can be asked for during set-up.
    int ScreenWidth() const override { return GetParam().width; }
    int ScreenHeight() const override { return GetParam().height; }
};

// The card slides in from the right and comes to rest where it is laid out, wholly on the screen.
TEST_P(DilemmaScreenSizeTest, TheMenuCardComesToRestOnTheScreen) {
    EnterWith("#trolley", "#waiter");
    for (auto* figure : {restaurant->ClientCharacter(), restaurant->CandidateCharacter()})
        figure->GetGameObject()->SetActive(true);
    bool ended = false;
    // The empty prototype plays the menu by its name, as it is not one of the drawn dilemmas.
    auto* menu = dynamic_cast<QOVA::MenuDilemmaHandler*>(DriveToGame("", ended, "Menu Game"));
    ASSERT_NE(menu, nullptr);
    // The card is found by its object's name, "Menu", among the game's rectangles. Inactive ones
    // are searched as well, since the game may not be shown yet.
    Engine::GameObject* card = nullptr;
    for (auto* rect : menu->MiniGame()->GetGameObject()->GetComponentsInChildren<Engine::UI::RectTransform>(true))
        if (rect->GetGameObject()->Name() == "Menu") card = rect->GetGameObject();
    ASSERT_NE(card, nullptr);
    auto* cardRect = Engine::UI::RectTransform::Of(card);
    // Where the game lays the card out, right of the waiter's portrait.
    const Platform::Vector2 laidOut{380, -20};
    auto* dish = menu->MiniGame()->GetGameObject()->GetComponentInChildren<QOVA::MenuOption>(true);
    ASSERT_NE(dish, nullptr);
    // The dishes cannot be chosen while the card moves, so a dish becoming interactable serves as
    // the sign that it has stopped.
    auto open = [&] { return dish->FoodButton()->Button()->IsInteractable(); };
    ASSERT_TRUE(app.RunUntil([&] { return menu->MiniGame()->GetGameObject()->ActiveInHierarchy(); }, 300));
    app.RunFrames(20);
    // The margin of 50 asks for an x above 430 after twenty frames, so the card must clearly still
    // be under way and not just off by rounding.
    EXPECT_GT(cardRect->AnchoredPosition().x, laidOut.x + 50) << "on its way in from the right";
    EXPECT_FALSE(open()) << "the dishes wait for the card to stop";
    ASSERT_TRUE(app.RunUntil(open, 60)) << "the card stops after a second";
    app.RunFrames(30);
    // Exact to float precision: the slide has to end on the laid out place at every screen size,
    // with no shift for narrow ones.
    EXPECT_FLOAT_EQ(cardRect->AnchoredPosition().x, laidOut.x) << "it rests where it is laid out";
    EXPECT_FLOAT_EQ(cardRect->AnchoredPosition().y, laidOut.y);
    const Platform::Rect shown = cardRect->ScreenRect();
    EXPECT_GE(shown.x, 0.0f);
    // The anchored position is the same on each screen, but the place in pixels is not, so the
    // edges are checked in screen coordinates. Half a pixel is allowed for rounding.
    EXPECT_LE(shown.x + shown.width, static_cast<float>(ScreenWidth()) + 0.5f) << "the card's right edge is on screen";
    Shot(std::string("dilemma_menu_") + GetParam().name + ".png");
}

// Three sizes: one of 4 to 3 and two of 16 to 9, which differ in scale alone. The function at the
// end names each run after its size instead of a number.
INSTANTIATE_TEST_SUITE_P(Screens, DilemmaScreenSizeTest,
                         ::testing::Values(ScreenSize{960, 720, "tablet"}, ScreenSize{960, 540, "wide"},
                                           ScreenSize{1280, 720, "wide_720"}),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) { return std::string(info.param.name); });

// The candidate's trait panel comes on at a tablet's edge, all of it on the screen.
TEST_F(DilemmaTabletScreenTest, TheTraitPanelsStayOnTheScreen) {
    EnterWith("#spider", "#splitBill");
    for (auto* figure : {restaurant->ClientCharacter(), restaurant->CandidateCharacter()})
        figure->GetGameObject()->SetActive(true);
    auto* panels = restaurant->PersonalityPanels();
    ASSERT_NE(panels, nullptr);
    panels->MoveOnscreen(false);
    app.RunFrames(2);
    // Both edges of both panels are tested, as the client's and the candidate's panel may be cut
    // off on different sides. The half pixel is for rounding.
    for (auto* traits : {panels->ClientTraits(), panels->CandidateTraits()}) {
        const Platform::Rect shown = Engine::UI::RectTransform::Of(traits->GetGameObject())->ScreenRect();
        EXPECT_GE(shown.x, -0.5f) << traits->GetGameObject()->Name();
        EXPECT_LE(shown.x + shown.width, static_cast<float>(ScreenWidth()) + 0.5f) << traits->GetGameObject()->Name();
    }
    Shot("restaurant_traits_tablet.png");
}

INSTANTIATE_TEST_SUITE_P(Rotations, EveryDilemma,
                         ::testing::Combine(::testing::ValuesIn(Pairs),
                                            ::testing::Values(std::size_t{0}, std::size_t{1})));

} // namespace DilemmaStoriesTests
} // namespace DateTest
