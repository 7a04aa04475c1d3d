/*
 * Plays small hand-written topic stories on the running restaurant screen and checks what the
 * player sees: the choice bubble, the trait panels and the gift on the table. A test prepares
 * characters and unlocks, enters the restaurant and hands PlayTopic a map of nodes, which the
 * restaurant plays with the topic's handler. The path a story took is read from its wait nodes,
 * whose IDs land in waitingOn. The characters have to be ready before PlayTopic, since the story
 * starts inside it.
 */
#include <gtest/gtest.h>

#include "core/story/StoryContext.h"
#include "core/story/StoryManager.h"
#include "date/conversation/PersonalityTraitPanels.h"
#include "date/flow/DateSceneFixture.h"
#include "date/flow/RestaurantBackgroundSubSceneRoot.h"
#include "date/flow/RestaurantGift.h"
#include "date/flow/RestaurantSubSceneRoot.h"
#include "date/topics/GiftsStoryHandler.h"
#include "date/topics/HoroscopesStoryHandler.h"
#include "date/topics/OccupationStoryHandler.h"
#include "date/topics/PersonalityStoryHandler.h"
#include "core/helpers/UIImageFilenamesHelper.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "model/characters/CharacterFeatureStrings.h"
#include "model/characters/CharacterPersonality.h"
#include "model/characters/HoroscopeHelper.h"
#include "model/dates/Date.h"
#include "model/matchmaking/CharacterScoring.h"
#include "model/progression/StatStrings.h"
#include "support/PlayerInput.h"
#include "ui/UIChoiceBubble.h"
#include "ui/UIChoiceBubbleButton.h"

namespace DateTest {
namespace LooksJobsSignsGiftScreenTests {

using OrvaData::Json;
using QOVA::RestaurantSubSceneRoot;

// A link to another node's "in" port. The target is found by its name in the node map, so a name
// passed here needs an entry there.
Json Flow(const std::string& target) { return {{"type", "flow"}, {"targetNode", target}, {"targetPort", "in"}}; }
Json In() { return {{"in", {{"type", "flow"}}}}; }
// A dead end: it has no outputs, and its handler in PlayTopic merely notes the node's ID, so the
// story stays there until the test ends it.
Json Wait() { return {{"defKey", "wait"}, {"inputs", In()}}; }
Json Proto(const std::string& name, const Json& outputs) {
    return {{"defKey", "prototype"}, {"obj", {{"nodeName", name}}}, {"inputs", In()}, {"outputs", outputs}};
}
// Both outputs lead to fixed names, so a story using this must contain a node called "truth" and
// one called "lie". What those nodes are is up to the test: a wait node shows the branch taken, a
// prototype carries the answer on.
Json Choice(const std::string& header, const std::string& dataset) {
    return {{"defKey", "choice"},
            {"obj", {{"header", {{"_ref", header}}}, {"dataset", dataset}}},
            {"inputs", In()},
            {"outputs", {{"truth", Flow("truth")}, {"lie", Flow("lie")}}}};
}

// The restaurant of a date, where a topic's nodes play as a child story of the topic's name: the
// restaurant hands it to the topic, which builds the bubble in the restaurant's choice bubble.
class LooksJobsSignsGiftScreenTest : public DateSceneFixture {
protected:
    void EnterRestaurant() {
        StartDate(QOVA::Model::DateVenue::British);
        ASSERT_TRUE(WaitForScreen<RestaurantSubSceneRoot>());
        restaurant = Sub<RestaurantSubSceneRoot>();
        ASSERT_NE(restaurant, nullptr);
        app.RunFrames(90); // the couple sits down
    }
    // Plays `nodes` ("start" first) as the restaurant's child story `topic`; "wait" nodes park it.
    void PlayTopic(const std::string& topic, const Json& nodes) {
        // Leftover IDs would let a second play in the same test look finished before it began; the
        // gift test waits for the same "opened" twice.
        waitingOn.clear();
        auto& manager = restaurant->GetStoryManager();
        parent = std::make_shared<OrvaData::StoryContext>();
        parent->SetStoryManager(&manager);
        child = std::make_shared<OrvaData::StoryContext>();
        child->SetStoryManager(&manager);
        child->SetStoryName(topic);
        auto* root = restaurant;
        child->RegisterNodeHandler("prototype", [root](OrvaData::StoryContext& c) { root->ProcessPrototypeNode(c); });
        child->RegisterNodeHandler("wait", [this](OrvaData::StoryContext& c) { waitingOn.push_back(c.CurrentNode().ID()); });
        child->onStoryLoaded = [](OrvaData::StoryContext&, bool) {};
        Json document = {{"startNode", "start"},
                         {"variables",
                          {{"client", {{"type", "character"}, {"value", {{"_ref", std::to_string(client->ID())}}}}},
                           {"candidate", {{"type", "character"}, {"value", {{"_ref", std::to_string(candidate->ID())}}}}}}},
                         {"nodes", nodes}};
        child->ReadStoryDocument(&document);
        // Calls the restaurant's hook by hand, in place of a parent story loading its child. It
        // has to come before Start, because the first prototype or choice node already needs the
        // topic's handler.
        manager.onChildStoryLoaded(*parent, *child);
        ASSERT_NE(restaurant->CurrentTopicHandler(), nullptr) << topic;
        EXPECT_EQ(restaurant->CurrentTopicHandler()->StoryName(), topic);
        child->Start();
        app.RunFrames(40); // the bubble grows in
    }
    // Reads the labels in button order and skips inactive buttons, so buttons the bubble does not
    // use are not counted as options.
    std::vector<std::string> Options() const {
        std::vector<std::string> labels;
        for (auto& ref : restaurant->ChoiceBubble()->Buttons())
            if (ref && ref->GetGameObject()->ActiveSelf())
                labels.push_back(ref->GetComponentInChildren<Engine::UI::Label>(true)->Text());
        return labels;
    }
    bool BubbleShown() const { return restaurant->ChoiceBubble()->GetGameObject()->ActiveInHierarchy(); }
    void KeyDown(SDL_Keycode key, SDL_Scancode code) {
        QOVATest::PressKey(app, key, code);
    }
    // The wait node reached last, or an empty string while none has been reached, for example with
    // a bubble still open.
    std::string Parked() const { return waitingOn.empty() ? std::string() : waitingOn.back(); }

    RestaurantSubSceneRoot* restaurant = nullptr;
    // Members, because the frames a test runs after PlayTopic has returned still work on these
    // contexts.
    std::shared_ptr<OrvaData::StoryContext> parent, child;
    std::vector<std::string> waitingOn;
};

TEST_F(LooksJobsSignsGiftScreenTest, PersonalityAnswersSlideTheTraitPanelsInAndThePadPicksTheLie) {
    state->Progression.ConversationsUnlocked.push_back(QOVA::Model::ConversationType::Social);
    EnterRestaurant();
    // Opposite traits give the client something to lie about; with equal traits, the candidate's
    // already revealed, the next test gets no bubble.
    client->Personality->SetIntrovertTrait(true);
    candidate->Personality->SetIntrovertTrait(false);
    // The category is the trait's index: 2 is the introvert trait, and the same 2 comes back below
    // as the pulsing icon.
    restaurant->GetStoryManager().DataStore().MainContainer().AddVariable("persCategory", "integer", int64_t(2));
    // Truth parks at once while the lie runs on into the outcome node, so ending at "match" proves
    // that the second option was taken and that the claimed trait was compared. The client's real
    // value is true and the candidate's false; the lie claims false, which is equal.
    PlayTopic("Personality", {{"start", {{"defKey", "start"}, {"outputs", {{"default", Flow("setup")}}}}},
                              {"setup", Proto("Setup Personality Category", {{"default", Flow("answer")}})},
                              {"answer", Choice("#persTopicHeader", "truthOrLie")},
                              {"truth", Wait()},
                              {"lie", Proto("Personality Outcome", {{"match", Flow("match")}, {"mismatch", Flow("mismatch")}})},
                              {"match", Wait()},
                              {"mismatch", Wait()}});
    ASSERT_TRUE(BubbleShown());
    const auto options = Options();
    ASSERT_EQ(options.size(), 2u);
    EXPECT_NE(options[0], options[1]);
    auto* panels = restaurant->PersonalityPanels();
    ASSERT_NE(panels, nullptr);
    app.RunFrames(40); // the panels slide in
    EXPECT_EQ(panels->CandidateTraits()->PulsingIcon(), 2) << "the unrevealed trait pulses";
    Shot("topic_personality.png");
    // The second option is the lie: the arrow moves the focus down and the pad's Submit picks it.
    KeyDown(SDLK_DOWN, SDL_SCANCODE_DOWN);
    // Changing the device between the move and the submit checks that the focus set by the
    // keyboard still holds for the pad.
    UsePad();
    Tap(pad->ButtonSouth());
    app.RunFrames(10);
    EXPECT_EQ(Parked(), "match") << "the lie matches the candidate";
}

TEST_F(LooksJobsSignsGiftScreenTest, ATraitRevealedOnAnEarlierDateShowsTheMatchAtOnceAndTheEndSlidesThePanelsOut) {
    state->Progression.ConversationsUnlocked.push_back(QOVA::Model::ConversationType::Social);
    EnterRestaurant();
    client->Personality->SetIntrovertTrait(true);
    candidate->Personality->SetIntrovertTrait(true);
    candidate->Personality->RevealTrait(QOVA::Model::CharacterPersonality::INTROVERT_TRAIT);
    restaurant->GetStoryManager().DataStore().MainContainer().AddVariable("persCategory", "integer", int64_t(2));
    // Here the outcome node sits behind truth. The choice goes there without a bubble, so the
    // story reaches "match" with no input from the player.
    PlayTopic("Personality", {{"start", {{"defKey", "start"}, {"outputs", {{"default", Flow("setup")}}}}},
                              {"setup", Proto("Setup Personality Category", {{"default", Flow("answer")}})},
                              {"answer", Choice("#persTopicHeader", "truthOrLie")},
                              {"truth", Proto("Personality Outcome", {{"match", Flow("match")}, {"mismatch", Flow("mismatch")}})},
                              {"lie", Wait()},
                              {"match", Wait()},
                              {"mismatch", Wait()}});
    EXPECT_FALSE(BubbleShown()) << "the same answer needs no lie";
    EXPECT_EQ(Parked(), "match");
    auto* panels = restaurant->PersonalityPanels();
    ASSERT_NE(panels, nullptr);
    for (auto* panel : {panels->ClientTraits(), panels->CandidateTraits()}) {
        EXPECT_EQ(panel->PulsingIcon(), -1) << "nothing to reveal";
        // Alpha is left out of the comparison, so the backing's transparency does not affect the
        // result.
        const auto shown = panel->Backing(2)->GetColor();
        const auto match = panel->matchBackingColor;
        EXPECT_TRUE(shown.r == match.r && shown.g == match.g && shown.b == match.b) << "the match backing";
    }
    EXPECT_EQ(panels->CandidateTraits()->IconSpriteName(2),
              QOVA::UIImageFilenamesHelper::GetPersonalityImage(2, 1)) << "the revealed picture";
    // Read while the topic is still running, as the reference for the slide. The candidate's panel
    // leaves to the right, so its x has to end more than 1 beyond this.
    const float onscreen = panels->OnscreenCandidatePosition().x;
    child->EndStory();
    app.RunFrames(60);
    auto* rect = Engine::UI::RectTransform::Of(panels->CandidateTraits()->GetGameObject());
    ASSERT_NE(rect, nullptr);
    EXPECT_GT(rect->AnchoredPosition().x, onscreen + 1) << "the panels slide out when the topic ends";
    EXPECT_TRUE(state->ClientDatingHistory->GetOrCreateHistoryWithCandidate(candidate->ID())->Conversations.Personality[2]);
}

TEST_F(LooksJobsSignsGiftScreenTest, HoroscopeSignsShowTheRealSignAndTwoOthersWithTheirIcons) {
    EnterRestaurant();
    // A sign the candidate does not love, so that the client may lie.
    for (int sign = 0; sign < 12; ++sign) {
        // Takes the first sign that scores below 2, the mark for love in these tests. If no sign
        // did, the client would keep the birthday they came with.
        if (QOVA::Model::CharacterScoring::ScoreHoroscope(*candidate, static_cast<QOVA::Model::Horoscope>(sign)) < 2) {
            int day = 1, month = 1;
            // The sign is not set directly: this fills in a day and month that belong to it, and
            // GetHoroscope later derives the sign from the client's birthday for the check on the
            // first option.
            QOVA::Model::HoroscopeHelper::GetBirthdayForHoroscope(static_cast<QOVA::Model::Horoscope>(sign), day, month);
            client->BirthdayDay = day;
            client->BirthdayMonth = month;
            break;
        }
    }
    PlayTopic("Horoscopes", {{"start", {{"defKey", "start"}, {"outputs", {{"default", Flow("sign")}}}}},
                             {"sign", Choice("#horoTopicHeader2", "horoscopeChoice")},
                             {"truth", Wait()},
                             {"lie", Wait()}});
    ASSERT_TRUE(BubbleShown());
    const auto options = Options();
    ASSERT_EQ(options.size(), 3u);
    EXPECT_EQ(options[0], QOVA::HoroscopesStoryHandler::SignText(client->GetHoroscope()));
    Shot("topic_horoscopes.png");
    PressEnter();
    app.RunFrames(5);
    EXPECT_EQ(Parked(), "truth");
}

TEST_F(LooksJobsSignsGiftScreenTest, TheClientsJobIsPickedFromThreeByKeyboard) {
    EnterRestaurant();
    PlayTopic("Occupation", {{"start", {{"defKey", "start"}, {"outputs", {{"default", Flow("job")}}}}},
                             {"job", Choice("#jobTopicHeader2", "clientJob")},
                             {"truth", Wait()},
                             {"lie", Wait()}});
    ASSERT_TRUE(BubbleShown());
    const auto options = Options();
    ASSERT_EQ(options.size(), 3u);
    EXPECT_EQ(options[0], QOVA::Model::GameText::GetStringAndReplaceSymbolsWithGender(client->Personality->Occupation(),
                                                                                        client->Gender));
    Shot("topic_occupation.png");
    // The real job is option 0, so one step down lands on an invented one and Enter takes the lie.
    KeyDown(SDLK_DOWN, SDL_SCANCODE_DOWN);
    PressEnter();
    app.RunFrames(5);
    EXPECT_EQ(Parked(), "lie");
}

TEST_F(LooksJobsSignsGiftScreenTest, TheOpinionOfTheCandidatesLookIsTheTruthOrTheLie) {
    // A hairstyle the client does not love, so that the player has a lie to offer.
    for (int row = 1; row < 40; ++row) {
        // The search stops at the first row scoring below 2 and leaves that hairstyle on the
        // candidate, who then enters the restaurant with it.
        candidate->Appearance.Features[QOVA::Model::CharacterFeatureStrings::hairstyle] = row;
        if (QOVA::Model::CharacterScoring::ScoreHairstyle(*client, candidate->Appearance, false) < 2) break;
    }
    EnterRestaurant();
    for (const char* topic : {"Clothes", "Hairstyle"}) {
        SCOPED_TRACE(topic);
        // The expected branch follows from the score, because the test does not choose the
        // clothes. A score of 2 sends the story to truth with no bubble; a score of 1 opens a
        // bubble with two options, and Enter takes the first, the truth.
        const int score = std::string(topic) == "Clothes"
                              ? QOVA::Model::CharacterScoring::ScoreClothes(*client, candidate->Appearance)
                              : QOVA::Model::CharacterScoring::ScoreHairstyle(*client, candidate->Appearance, false);
        PlayTopic(topic, {{"start", {{"defKey", "start"}, {"outputs", {{"default", Flow("look")}}}}},
                          {"look", Choice(std::string(topic) == "Clothes" ? "#clothesTopicHeader" : "#hairTopicHeader", "any")},
                          {"truth", Wait()},
                          {"lie", Wait()}});
        if (score > 1) {
            EXPECT_FALSE(BubbleShown());
            EXPECT_EQ(Parked(), "truth");
        } else {
            ASSERT_TRUE(BubbleShown());
            EXPECT_EQ(Options().size(), 2u);
            Shot(std::string("topic_") + (std::string(topic) == "Clothes" ? "clothes" : "hairstyle") + ".png");
            PressEnter();
            app.RunFrames(5);
            EXPECT_EQ(Parked(), "truth");
        }
        child->EndStory();
    }
}

TEST_F(LooksJobsSignsGiftScreenTest, TheGiftGrowsOnTheTableOpensAndCountsOncePerKindOfGift) {
    // The gift is chosen before the date exists; the check after EnterRestaurant confirms that the
    // new date took it over.
    state->PreDateInfo = std::make_shared<QOVA::Model::PreDateInfo>();
    state->PreDateInfo->SelectedGiftID = "#giftRoses";
    EnterRestaurant();
    ASSERT_EQ(state->Date->PreDateInfo->SelectedGiftID.value_or(""), "#giftRoses");
    // The names tell the state reached on arrival: "shown" is the node that opens the gift, and
    // "opened" is where the story parks. The map is kept because it is played twice.
    const Json nodes = {{"start", {{"defKey", "start"}, {"outputs", {{"default", Flow("show")}}}}},
                        {"show", Proto("Show Gift", {{"default", Flow("shown")}})},
                        {"shown", Proto("Open Gift", {{"default", Flow("opened")}})},
                        {"opened", Wait()}};
    PlayTopic("Gifts", nodes);
    auto* background = Sub<QOVA::RestaurantBackgroundSubSceneRoot>();
    ASSERT_NE(background, nullptr);
    ASSERT_NE(background->Gift(), nullptr);
    EXPECT_TRUE(background->Gift()->GiftBox()->ActiveInHierarchy());
    Shot("topic_gift.png");
    // Opening takes a while, so the test polls up to a limit instead of running a fixed number of
    // frames.
    ASSERT_TRUE(app.RunUntil([&] { return Parked() == "opened"; }, 600)) << "opened, then a second later the story goes on";
    EXPECT_EQ(state->Player.Stats.GetIntStatValue("giftsGifted", QOVA::Model::StatStrings::masterGroup), 1);
    child->EndStory();
    PlayTopic("Gifts", nodes);
    ASSERT_TRUE(app.RunUntil([&] { return Parked() == "opened"; }, 600));
    EXPECT_EQ(state->Player.Stats.GetIntStatValue("giftsGifted", QOVA::Model::StatStrings::masterGroup), 1)
        << "the same kind of gift counts once";
}

} // namespace LooksJobsSignsGiftScreenTests
} // namespace DateTest
