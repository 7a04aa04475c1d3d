/*
 * Plays dates frame by frame, from the taxi's arrival through the restaurant and the ride home to
 * the analysis, and checks what is on screen, in the log, in the sound and in the game's state
 * along the way. The usual order is a new game, StartDate, a wait for the restaurant, the
 * restaurant's stories, then the ride's outcome and Continue on the later screens. The tests share
 * the fixture's game state, scene root, input devices and tutorial recorder. SceneAfterChange
 * closes a date and has to finish before the next one starts or the final state is read.
 */
#include <algorithm>
#include <gtest/gtest.h>

#include "characters/BackgroundCharacter.h"
#include "characters/SceneCharacter.h"
#include "characters/SceneCharacterBuilder.h"
#include "core/helpers/SpriteRendererCollection.h"
#include "date/flow/RestaurantAsset.h"
#include "date/flow/RestaurantBackgroundCharacterColorAdjuster.h"
#include "core/story/StoryContext.h"
#include "core/story/StoryManager.h"
#include "date/flow/DateArt.h"
#include "date/flow/DateSceneFixture.h"
#include "date/flow/DiningSetup.h"
#include "date/flow/RestaurantBackgroundSubSceneRoot.h"
#include "date/flow/RestaurantGift.h"
#include "engine/TemplateRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "model/state/SaveHelper.h"
#include "shell/audio/AudioVolumeHelper.h"
#include "ui/UIButton.h"
#include "ui/UIFullscreenButton.h"

namespace DateTest {
namespace DateSceneFlowTests {

using QOVA::DateFailedSubSceneRoot;
using QOVA::DateSuccessSubSceneRoot;
using QOVA::PostDateAnalysisSubSceneRoot;
using QOVA::RestaurantSubSceneRoot;
using QOVA::TaxiArriveSubSceneRoot;
using QOVA::TaxiHomeSubSceneRoot;
using QOVA::Model::DateOutcome;
using QOVA::Model::DateVenue;

class DateSceneFlowTest : public DateSceneFixture {
protected:
    // From the taxi's arrival to the restaurant, then the restaurant's Continue into the taxi home.
    void PlayToTaxiHome(DateVenue venue = DateVenue::British) {
        // A failed ASSERT in this helper or in StartDate leaves only that function, and the
        // calling test carries on with its next line.
        StartDate(venue);
        ASSERT_TRUE(WaitForScreen<RestaurantSubSceneRoot>());
        ASSERT_TRUE(PlayRestaurant());
    }
    std::string SceneAfterChange() {
        // Both conditions are needed: the change must be over and the date's root gone, so the
        // name returned is that of the scene after the date. It is an EXPECT because gtest's
        // ASSERT macros need a function that returns void. With no scene root the result is an
        // empty name.
        EXPECT_TRUE(app.RunUntil([&] { return !top->IsChangingScene() && !Date(); }, 900));
        auto* root = top->GetSceneRoot();
        return root ? root->GetGameObject()->GetScene()->Name() : std::string();
    }
};

TEST_F(DateSceneFlowTest, AWholeDatePlaysFromTheTaxiToTheAnalysisAndSavesOnce) {
    // The application is started again at 960 by 540 for larger screenshots. Input, sound groups
    // and the root are then set up anew on it, and pad and top are assigned again because the
    // fixture's helpers, such as UsePad and StartDate, go through those members.
    app.Shutdown();
    Engine::Application::Options options;
    options.headless = true;
    options.width = 960;
    options.height = 540;
    ASSERT_TRUE(app.Init(options));
    Engine::InputSystem::Reset();
    Engine::InputSystem::Attach(app, false);
    keyboard = Engine::InputSystem::AddDevice<Engine::Keyboard>();
    pad = Engine::InputSystem::AddDevice<Engine::Gamepad>(Engine::GamepadFamily::Xbox);
    LoadSoundGroups();
    top = QOVA::Top::Create();
    top->SetTutorialDisplay(&tutorials);

    // The capture opens before the date starts and stays open to the end, so it holds the first
    // story's messages and the save count covers the whole date.
    QOVATest::LogCapture log;
    // Bad weather gives the arrival a rain ambience, so the later check that it has stopped
    // playing has a real sound to look at.
    StartDate(DateVenue::Italian, false);
    auto* arrive = Sub<TaxiArriveSubSceneRoot>();
    ASSERT_NE(arrive, nullptr);
    EXPECT_EQ(Date()->CurrentSubScene(), arrive);
    EXPECT_FLOAT_EQ(QOVA::AudioVolumeHelper::GameplayMusicVolume(), 0.5f);
    EXPECT_EQ(Date()->RestaurantMusic().GroupName(), "music_restaurant_italian");
    // The venue's music is already running quietly in the street; it reaches full volume once the
    // restaurant is the current screen.
    EXPECT_FLOAT_EQ(Date()->RestaurantMusic().Volume(), 0.25f);
    // The taxi has pulled up and the client is getting out.
    app.RunFrames(static_cast<int>(2.6 * 60));
    // 2.6 * 60 is 156 frames, which is past the taxi's two-second clip of about 120 frames.
    EXPECT_TRUE(arrive->ClientCharacter()->GetGameObject()->ActiveSelf());
    Shot("date_taxi_arrive.png");

    ASSERT_TRUE(WaitForScreen<RestaurantSubSceneRoot>());
    EXPECT_TRUE(log.Contains("Playing story: PreDate"));
    EXPECT_TRUE(log.Contains("The story has ended"));
    EXPECT_EQ(tutorials.shown.size(), 1u);
    EXPECT_FLOAT_EQ(Date()->RestaurantMusic().Volume(), 1.0f);
    // The street's sounds stop with its story.
    EXPECT_FALSE(arrive->Ambience().IsPlaying());
    EXPECT_FALSE(arrive->RainAmbience().IsPlaying());
    auto* background = Sub<QOVA::RestaurantBackgroundSubSceneRoot>();
    ASSERT_NE(background, nullptr);
    EXPECT_TRUE(background->GetGameObject()->ActiveSelf());
    // The dishes are laid by hand for the screenshot; no check below depends on them.
    background->ClientDining()->Setup(QOVA::DateArt::Food("italian_lasagne"), QOVA::DiningSetup::DiningSetupType::Plate);
    background->CandidateDining()->Setup(QOVA::DateArt::Food("italian_minestrone"),
                                         QOVA::DiningSetup::DiningSetupType::Bowl);
    Shot("date_restaurant.png");
    // The keyboard's Enter plays the story through: each line, then the focused first option.
    ASSERT_TRUE(PlayRestaurant());
    EXPECT_TRUE(log.Contains("Playing story: Date"));
    EXPECT_FALSE(background->GetGameObject()->ActiveSelf());
    // The venue's music fades out over a second as the restaurant ends.
    EXPECT_TRUE(Date()->RestaurantMusic().IsPlaying());
    // PlayRestaurant returns as soon as the ride home is current and puts the time scale back from
    // four, so these 60 frames are a full second of the fade.
    app.RunFrames(60);
    EXPECT_FALSE(Date()->RestaurantMusic().IsPlaying());

    // The first date ever is lifted to a good one, so the client may propose: the pad plays the
    // ride's lines, picks the focused proposal, confirms it and, once the candidate has said yes,
    // heads home.
    UsePad();
    auto* taxiHome = Sub<TaxiHomeSubSceneRoot>();
    EXPECT_TRUE(log.Contains("Playing story: Proposal"));
    // RideToChoice presses Enter for the lines itself and stops, without choosing, once the bubble
    // has grown to at least 0.99 of its size. The pad's taps below then make the choice.
    ASSERT_TRUE(RideToChoice());
    Shot("date_taxi_home.png");
    Tap(pad->ButtonSouth());
    // The first tap only selects the proposal; the client's choice is checked after the second tap
    // has confirmed it.
    EXPECT_EQ(taxiHome->CurrentStage(), TaxiHomeSubSceneRoot::Stage::Confirm);
    app.RunFrames(30);
    Tap(pad->ButtonSouth());
    EXPECT_TRUE(QOVA::Model::DateHistory::IsMatch(taxiHome->ClientChoice()));
    EXPECT_GE(state->Date->ClientScore, 80);
    EXPECT_GE(taxiHome->CandidateDecisionScore(), 1);
    // This also proves that no further choice came up: RideToTheEnd stops at a choice without
    // answering it, and would then find the ride still current and return false.
    ASSERT_TRUE(RideToTheEnd());
    // The street's ambience stops with the ride's story.
    EXPECT_FALSE(taxiHome->Ambience().IsPlaying());
    ASSERT_TRUE(WaitForScreen<DateSuccessSubSceneRoot>());
    EXPECT_TRUE(QOVA::Model::DateHistory::IsMatch(QOVA::DateSceneRoot::CurrentDateOutcome()));
    // A tap waits for the banner; then the couple's own clothes go back on as the screen is left.
    auto* success = Sub<DateSuccessSubSceneRoot>();
    // This tap comes before CanContinue is true and must be ignored, so the success screen has to
    // be current still on the next line.
    Tap(pad->ButtonSouth());
    EXPECT_EQ(Date()->CurrentSubScene(), success);
    ASSERT_TRUE(app.RunUntil([&] { return success->CanContinue(); }, 300));
    app.RunFrames(2);
    Shot("date_success.png");

    Tap(pad->ButtonSouth());
    ASSERT_TRUE(WaitForScreen<PostDateAnalysisSubSceneRoot>());
    // The analysis can be the current screen before its music has started, so the handle gets up
    // to 120 frames to become valid.
    EXPECT_TRUE(app.RunUntil([&] { return Date()->ResultsMusic().IsValid(); }, 120));
    EXPECT_FLOAT_EQ(QOVA::AudioVolumeHelper::GameplayMusicVolume(), 1.0f);
    app.RunFrames(60);
    // Reaching the analysis must not save. The count becomes 1 only after the analysis has been
    // left and the scene has changed.
    EXPECT_EQ(log.Count("Date ended and the game saved."), 0);
    // Once the comments start, the first press skips the panels to the reputation card, and the coin
    // total flies home; once the card has played the second press leaves.
    auto* analysis = Sub<PostDateAnalysisSubSceneRoot>();
    ASSERT_TRUE(app.RunUntil([&] { return analysis->SkipButton()->GetGameObject()->ActiveInHierarchy(); }, 600));
    // The total is read before the press that sets the coins flying, as it is the base for the sum
    // below: 100 coins and rewards of 25 must end at 125.
    const int coins = state->Player.Coins();
    Tap(pad->ButtonSouth());
    ASSERT_TRUE(app.RunUntil([&] { return analysis->CoinsFlying(); }, 90));
    // The second press has to wait for Done, since only then is the Continue button checked and
    // used to leave.
    ASSERT_TRUE(app.RunUntil([&] { return analysis->CurrentStage() == PostDateAnalysisSubSceneRoot::Stage::Done; }, 900));
    EXPECT_TRUE(analysis->ContinueButton()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(state->Player.Coins(), coins + analysis->Analysis().Get().rewards.TotalCoins());
    app.RunFrames(5);
    Shot("date_analysis.png");

    Tap(pad->ButtonSouth());
    EXPECT_EQ(SceneAfterChange(), QOVA::ShellScenes::MainMenuScene);
    EXPECT_EQ(log.Count("Date ended and the game saved."), 1);
    EXPECT_EQ(state->Date, nullptr);
    EXPECT_EQ(state->Player.Stats.GetIntStatValue("datesCompleted", ""), 1);
    EXPECT_TRUE(QOVA::Model::SaveHelper::DoesFileExist("Temp"));
    EXPECT_TRUE(state->TemporaryCharacters.empty());
}

TEST_F(DateSceneFlowTest, TheOutcomeChoosesTheResultScreenAndWherePlayGoesOn) {
    // Each row is one path out of the ride. Dumped, for example, goes to the failed screen, then
    // the analysis, then DatingAgency, while Rejected skips the result screen and ends in the same
    // place.
    struct Case {
        DateOutcome outcome;
        const char* resultScreen; // none: straight to the analysis
        const char* nextScene;
    };
    const Case cases[] = {{DateOutcome::CandidateWalkout, "failed", "DatingAgency"},
                          {DateOutcome::Dumped, "failed", "DatingAgency"},
                          {DateOutcome::Success, "success", QOVA::ShellScenes::MainMenuScene},
                          {DateOutcome::GreatSuccess, "success", QOVA::ShellScenes::MainMenuScene},
                          {DateOutcome::Rejected, nullptr, "DatingAgency"},
                          {DateOutcome::SeeAgain, nullptr, "DatingAgency"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(Platform::EnumInfo<DateOutcome>::ToString(c.outcome));
        // Every row starts with a new game, so the history and outcome of the row before cannot
        // affect it.
        NewGame();
        PlayToTaxiHome();
        // The outcome is written after the restaurant, replacing whatever the evening earned, and
        // before Continue, which picks the next screen by it.
        SetOutcome(c.outcome);
        Sub<TaxiHomeSubSceneRoot>()->Continue();
        // Any non-null word other than "failed" is handled as success, so a new row has to use one
        // of these two words or null.
        if (c.resultScreen && std::string(c.resultScreen) == "failed") {
            ASSERT_TRUE(WaitForScreen<DateFailedSubSceneRoot>());
            Sub<DateFailedSubSceneRoot>()->Continue();
        } else if (c.resultScreen) {
            ASSERT_TRUE(WaitForScreen<DateSuccessSubSceneRoot>());
            Sub<DateSuccessSubSceneRoot>()->Continue();
        } else {
            // No hearts: the analysis and its music come at once.
            EXPECT_EQ(Date()->CurrentSubScene(), Sub<PostDateAnalysisSubSceneRoot>());
            EXPECT_TRUE(Date()->ResultsMusic().IsValid());
        }
        ASSERT_TRUE(WaitForScreen<PostDateAnalysisSubSceneRoot>());
        Sub<PostDateAnalysisSubSceneRoot>()->Continue();
        EXPECT_EQ(SceneAfterChange(), c.nextScene);
    }
}

TEST_F(DateSceneFlowTest, ADeveloperRestartNeitherEndsNorSavesAndReplaysTheSameSeed) {
    StartDate(DateVenue::French);
    // The seed and the event count are read before any play, as they are the values the restarted
    // date must return to.
    const auto seed = VXToolbox::RandomToolbox::BaseSeed();
    const auto events = VXToolbox::RandomToolbox::DeterministicEventCount();
    ASSERT_TRUE(WaitForScreen<RestaurantSubSceneRoot>());
    // Play moves the random state on before the restart.
    for (int i = 0; i < 5; ++i) VXToolbox::RandomToolbox::Range(0, 10, true);
    QOVATest::LogCapture log;
    // With both options empty the date comes back with the same venue and couple, as the checks
    // below show.
    Date()->TriggerRestartDate(std::nullopt, std::nullopt);
    // Unlike SceneAfterChange, this waits for a date to be there again, because a restart leads
    // back into the date scene.
    ASSERT_TRUE(app.RunUntil([&] { return !top->IsChangingScene() && Date() != nullptr; }, 900));
    EXPECT_EQ(log.Count("Date ended and the game saved."), 0);
    EXPECT_FALSE(QOVA::Model::SaveHelper::DoesFileExist("Temp"));
    // The restart replaces the current game with another object, while the fixture's state still
    // points to the one before it. The checks therefore go through restored, and people are
    // compared by ID.
    const auto& restored = QOVA::Model::GameState::Current();
    ASSERT_NE(restored, nullptr);
    EXPECT_NE(restored, state);
    ASSERT_NE(restored->Date, nullptr);
    EXPECT_EQ(restored->Date->Venue, DateVenue::French);
    EXPECT_EQ(restored->Client()->ID(), client->ID());
    EXPECT_EQ(restored->Candidate()->ID(), candidate->ID());
    EXPECT_EQ(VXToolbox::RandomToolbox::BaseSeed(), seed);
    EXPECT_EQ(QOVA::DebugState::Seed, seed);
    // The count is the one from before the five draws above, so those draws have not leaked into
    // the restarted date.
    EXPECT_EQ(QOVA::DebugState::DeterministicEventCount, events);
    EXPECT_FALSE(QOVA::DebugState::IsRestartingDate);
    // The arrival plays again from the state the date started with.
    EXPECT_EQ(Date()->CurrentSubScene(), Sub<TaxiArriveSubSceneRoot>());
    ASSERT_TRUE(WaitForScreen<RestaurantSubSceneRoot>());
}

TEST_F(DateSceneFlowTest, BadWeatherTurnsOnRainReflectionsAndTheRainAmbience) {
    // Bad weather runs first, so the second pass also shows that no rain is left over in a new
    // game's date.
    for (bool good : {false, true}) {
        SCOPED_TRACE(good ? "good weather" : "bad weather");
        NewGame();
        StartDate(DateVenue::Swedish, good);
        auto* arrive = Sub<TaxiArriveSubSceneRoot>();
        ASSERT_NE(arrive, nullptr);
        ASSERT_NE(arrive->LoadedBackground(), nullptr);
        int reflections = 0, lit = 0;
        // Passing true includes switched-off objects. In good weather the reflections are there
        // but inactive, and the count above zero below would fail without them.
        for (auto* sprite : arrive->LoadedBackground()->GetComponentsInChildren<Engine::SpriteRenderer>(true))
            if (sprite->GetGameObject()->Name() == "reflection") {
                ++reflections;
                lit += sprite->GetGameObject()->ActiveSelf();
            }
        EXPECT_GT(reflections, 0);
        // It is all or nothing: a street with 4 reflections must show 4 in bad weather and 0 in
        // good weather.
        EXPECT_EQ(lit, good ? 0 : reflections);
        auto* rain = arrive->GetGameObject()->GetTransform().Find("Rain");
        ASSERT_NE(rain, nullptr);
        // The Rain object exists in both weathers and is only switched on or off, whereas the
        // rain's sound handle is valid in bad weather only.
        EXPECT_EQ(rain->GetGameObject()->ActiveSelf(), !good);
        EXPECT_EQ(arrive->RainAmbience().IsValid(), !good);
        EXPECT_TRUE(arrive->Ambience().IsValid());
        if (!good) {
            app.RunFrames(30);
            Shot("date_taxi_arrive_rain.png");
        }
    }
}

TEST_F(DateSceneFlowTest, AStreetThatFailsToLoadIsLoggedAndAPlainStreetKeepsTheDateGoing) {
    // With its template taken out, loading the Greek street fails, which forces the plain street
    // to be used.
    Engine::TemplateRegistry::Unregister("Date/TaxiArriveBackground_Greek");
    QOVATest::LogCapture log;
    StartDate(DateVenue::Greek);
    auto* arrive = Sub<TaxiArriveSubSceneRoot>();
    ASSERT_NE(arrive, nullptr);
    // The plain street counts as loaded, so the arrival goes on to the restaurant as usual.
    EXPECT_TRUE(arrive->IsLoaded());
    ASSERT_NE(arrive->LoadedBackground(), nullptr);
    EXPECT_EQ(arrive->LoadedBackground()->Name(), "Street_Unknown");
    EXPECT_TRUE(log.Contains("Failed to load the street background Date/TaxiArriveBackground_Greek for venue Greek"));
    EXPECT_TRUE(WaitForScreen<RestaurantSubSceneRoot>());
    // The template was removed from a registry reached through static calls, so the date's scenes
    // are registered again before the test ends.
    QOVA::DateScenes::Register();
}

TEST_F(DateSceneFlowTest, TheClientStepsOutAfterTheTaxiClipAndTheTutorialShowsOncePerGame) {
    StartDate(DateVenue::British);
    auto* arrive = Sub<TaxiArriveSubSceneRoot>();
    ASSERT_NE(arrive, nullptr);
    auto* taxi = arrive->GetGameObject()->GetTransform().Find("Taxi")->GetGameObject();
    auto* clientObject = arrive->ClientCharacter()->GetGameObject();
    EXPECT_FALSE(clientObject->ActiveSelf());
    ASSERT_TRUE(app.RunUntil([&] { return taxi->ActiveSelf(); }, 120));
    // The count starts at the frame in which the taxi appears. Two seconds at 60 frames a second
    // are 120 frames, and the check below allows 3 either way.
    const auto taxiFrame = Engine::Time::FrameCount();
    ASSERT_TRUE(app.RunUntil([&] { return clientObject->ActiveSelf(); }, 300));
    // The taxi's clip is two seconds long.
    EXPECT_NEAR(static_cast<double>(Engine::Time::FrameCount() - taxiFrame), 120.0, 3.0);
    // The tutorial must not show before the client has stepped out; by the time the restaurant is
    // reached it has shown exactly once.
    EXPECT_TRUE(tutorials.shown.empty());
    ASSERT_TRUE(WaitForScreen<RestaurantSubSceneRoot>());
    ASSERT_EQ(tutorials.shown.size(), 1u);
    EXPECT_EQ(tutorials.shown[0], QOVA::Model::GameText::GetString("#tutorial20"));
    EXPECT_TRUE(state->Tutorial.HasSeenMessage("#tutorial20"));

    // The next date of the same game goes straight on once the client is out.
    ASSERT_TRUE(PlayRestaurant());
    // SeeAgain goes from the ride to the analysis with no result screen between, and leaves the
    // couple in the game for the second date.
    SetOutcome(DateOutcome::SeeAgain);
    Sub<TaxiHomeSubSceneRoot>()->Continue();
    ASSERT_TRUE(WaitForScreen<PostDateAnalysisSubSceneRoot>());
    Sub<PostDateAnalysisSubSceneRoot>()->Continue();
    // Called for its wait alone: the first date must be gone before StartDate begins another.
    SceneAfterChange();
    StartDate(DateVenue::British);
    ASSERT_TRUE(WaitForScreen<RestaurantSubSceneRoot>());
    // The topics bring tutorials of their own; the taxi's came only once.
    EXPECT_EQ(std::count(tutorials.shown.begin(), tutorials.shown.end(), QOVA::Model::GameText::GetString("#tutorial20")), 1);
}

TEST_F(DateSceneFlowTest, APrototypeWithoutAHandlerLogsTheErrorAndTheStoryWaits) {
    StartDate(DateVenue::British);
    auto* arrive = Sub<TaxiArriveSubSceneRoot>();
    ASSERT_NE(arrive, nullptr);
    auto context = std::make_shared<OrvaData::StoryContext>();
    // A three-node story: start leads to mystery and mystery to end. The middle node is a
    // prototype whose nodeName, "Taxi Leave", is the name that must turn up in the log.
    OrvaData::Json document = {
        {"startNode", "start"},
        {"variables", OrvaData::Json::object()},
        {"nodes",
         {{"start", {{"defKey", "start"}, {"outputs", {{"default", {{"type", "flow"}, {"targetNode", "mystery"}, {"targetPort", "in"}}}}}}},
          {"mystery",
           {{"defKey", "prototype"},
            {"obj", {{"nodeName", "Taxi Leave"}}},
            {"inputs", {{"in", {{"type", "flow"}}}}},
            {"outputs", {{"default", {{"type", "flow"}, {"targetNode", "end"}, {"targetPort", "in"}}}}}}},
          {"end", {{"defKey", "end"}, {"inputs", {{"in", {{"type", "flow"}}}}}}}}}};
    context->SetStoryManager(&arrive->GetStoryManager());
    context->ReadStoryDocument(&document);
    // Prototype nodes are passed to the arrival screen's own handler, so what is tested is how
    // that handler treats a name it has no entry for.
    context->RegisterNodeHandler("prototype", [arrive](OrvaData::StoryContext& c) { arrive->ProcessPrototypeNode(c); });
    int ended = 0;
    context->StoryEnded.Add([&](OrvaData::StoryContext&) { ++ended; });
    QOVATest::LogCapture log;
    context->Start();
    EXPECT_TRUE(log.Contains(
        "No handler for Prototype node Taxi Leave. Add one in code or add the UIDebugNodeHandler to the scene."));
    // No frame runs between Start and these checks, so the story has reached mystery within Start
    // itself. It must stay there: moving on would reach the end node and raise the counter to 1.
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(context->CurrentNode().ID(), "mystery");
}

TEST_F(DateSceneFlowTest, BackgroundDinersShareOneMaterialShadedForTheVenue) {
    StartDate(DateVenue::Japanese);
    ASSERT_TRUE(WaitForScreen<RestaurantSubSceneRoot>());
    auto* restaurant = Sub<RestaurantSubSceneRoot>();
    auto* adjuster = restaurant->GetComponent<QOVA::RestaurantBackgroundCharacterColorAdjuster>();
    ASSERT_NE(adjuster, nullptr);
    QOVA::SceneCharacter* diners[2] = {};
    // These diners are added after the restaurant has loaded, which is why OnSceneLoaded is called
    // by hand further down to take them in.
    for (int i = 0; i < 2; ++i) {
        diners[i] = QOVA::SceneCharacterBuilder::Create(&restaurant->GetTransform(), "Diner" + std::to_string(i));
        diners[i]->GetGameObject()->AddComponent<QOVA::BackgroundCharacter>();
        // Collect runs once the character has been built, so the collection holds its renderers
        // before the adjuster looks for them.
        diners[i]->GetGameObject()->AddComponent<QOVA::SpriteRendererCollection>()->Collect();
    }
    // This one has no collection. It must be reported in the log without keeping the two complete
    // diners from getting their material.
    auto* noCollection = QOVA::SceneCharacterBuilder::Create(&restaurant->GetTransform(), "Stray");
    noCollection->GetGameObject()->AddComponent<QOVA::BackgroundCharacter>();
    QOVATest::LogCapture log;
    adjuster->OnSceneLoaded();
    EXPECT_TRUE(log.Contains("Character Stray has been added to the RestaurantBackgroundCharacterColorAdjuster, but "
                             "doesn't have a SpriteRendererCollection component which is required."));
    const auto* asset = QOVA::RestaurantAsset::Find(QOVA::DateScenes::Restaurants(), DateVenue::Japanese);
    auto material = adjuster->ClonedMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_FLOAT_EQ(material->GetFloat("_Contrast"), asset->backgroundCharacterContrastAmount);
    EXPECT_EQ(material->GetColor("_ContrastTint"), asset->backgroundCharacterContrastTint);
    for (auto* diner : diners) {
        auto& sprites = diner->GetGameObject()->GetComponent<QOVA::SpriteRendererCollection>()->SpriteRenderers();
        // An empty collection would let the loop below pass without comparing a single material.
        ASSERT_FALSE(sprites.empty());
        for (auto* sprite : sprites) EXPECT_EQ(sprite->GetMaterial(), material);
    }
    // The couple at the table keep their own look.
    for (auto* sprite : restaurant->ClientCharacter()->GetGameObject()->GetComponentsInChildren<Engine::SpriteRenderer>(true))
        EXPECT_NE(sprite->GetMaterial(), material);
}

TEST_F(DateSceneFlowTest, PeopleMadeForTheDateAreRemovedWhenItEnds) {
    PlayToTaxiHome();
    auto extra = QOVA::Model::Character::Create(state->GenerateID());
    state->TemporaryCharacters.push_back(extra);
    // The ID is kept so that the person can be looked up after the date, when the list no longer
    // holds them.
    const auto extraId = extra->ID();
    SetOutcome(DateOutcome::SeeAgain);
    Sub<TaxiHomeSubSceneRoot>()->Continue();
    ASSERT_TRUE(WaitForScreen<PostDateAnalysisSubSceneRoot>());
    Sub<PostDateAnalysisSubSceneRoot>()->Continue();
    // The removal is part of the date's end, so the checks have to wait until the scene has
    // changed.
    SceneAfterChange();
    // Both places are checked, since a person could leave the temporary list and still be found by
    // ID.
    EXPECT_TRUE(state->TemporaryCharacters.empty());
    EXPECT_EQ(state->GetCharacterByID(extraId), nullptr);
    // The couple who will meet again are still in the game.
    EXPECT_NE(state->GetCharacterByID(client->ID()), nullptr);
}

} // namespace DateSceneFlowTests
} // namespace DateTest
