#include <gtest/gtest.h>

#include <cmath>

#include "characters/SceneCharacter.h"
#include "date/flow/DateSceneFixture.h"
#include "date/flow/TaxiHomeSubSceneRoot.h"
#include "engine/GameObject.h"
#include "engine/TemplateRegistry.h"
#include "engine/animation/Animation.h"
#include "engine/render/Camera.h"
#include "model/progression/StatStrings.h"
#include "support/LogCapture.h"
#include "ui/DialoguePlayer.h"
#include "ui/UISpeechBubble.h"

namespace DateTest {
namespace RideHomeSceneTests {

using QOVA::RestaurantSubSceneRoot;
using QOVA::TaxiHomeSubSceneRoot;
using QOVA::Model::DateVenue;

class RideHomeSceneTest : public DateSceneFixture {
protected:
    TaxiHomeSubSceneRoot* RideHome(DateVenue venue = DateVenue::British) {
        state->Player.Stats.UpdateStat(QOVA::Model::StatStrings::datesCompleted, 1);
        StartDate(venue);
        EXPECT_TRUE(WaitForScreen<RestaurantSubSceneRoot>());
        Date()->GoToNextScreen(); // straight past the meal
        EXPECT_TRUE(WaitForScreen<TaxiHomeSubSceneRoot>());
        return Sub<TaxiHomeSubSceneRoot>();
    }
    static QOVA::UISpeechBubble* Bubble(TaxiHomeSubSceneRoot* taxi, const char* who) {
        for (auto& person : taxi->GetDialoguePlayer()->conversationCharacters)
            if (person.Identifier == who) return person.SpeechBubble.Get();
        return nullptr;
    }
};

// The couple come out and walk to their places while the taxi draws up; by the candidate's goodbye
// ("here's the taxi") the taxi stands at the kerb on the screen, and Return moves the line on.
TEST_F(RideHomeSceneTest, TheCoupleWalksOnAndTheTaxiStandsThereWhenTheGoodbyeIsSaid) {
    auto* taxi = RideHome();
    ASSERT_NE(taxi, nullptr);
    auto* candidateObject = taxi->CandidateCharacter()->GetGameObject();
    auto* clientObject = taxi->ClientCharacter()->GetGameObject();
    Engine::GameObject* car = taxi->Taxi()->GetGameObject();
    const float clientSpot = clientObject->GetTransform().Parent()->Position().x;
    const float candidateSpot = candidateObject->GetTransform().Parent()->Position().x;
    // On their way: each is somewhere short of their place, and moves.
    ASSERT_TRUE(app.RunUntil([&] { return candidateObject->ActiveSelf(); }, 60)) << "the story walks them on";
    app.RunFrames(20);
    const float candidateX = candidateObject->GetTransform().Position().x;
    EXPECT_GT(std::abs(candidateX - candidateSpot), 0.3f);
    EXPECT_TRUE(car->ActiveSelf());
    EXPECT_TRUE(taxi->Taxi()->IsPlaying());
    Shot("date_taxi_home_walk_on.png");
    app.RunFrames(10);
    EXPECT_NE(candidateObject->GetTransform().Position().x, candidateX);

    // The goodbye waits for the player with everyone in place.
    auto* next = taxi->GetDialoguePlayer()->continueButton.Get();
    ASSERT_TRUE(app.RunUntil([&] { return next->GetGameObject()->ActiveInHierarchy(); }, 300));
    auto* goodbye = Bubble(taxi, "candidate");
    ASSERT_NE(goodbye, nullptr);
    ASSERT_TRUE(goodbye->GetGameObject()->ActiveInHierarchy());
    const std::string line = goodbye->SpeechText()->Text();
    EXPECT_EQ(line, QOVA::Model::GameText::GetStringAndReplaceSymbols(
                        QOVA::Model::GameText::ConvertKeyForVoiceType("#proposal01", candidate->SpeechVoice)));
    EXPECT_NEAR(candidateObject->GetTransform().Position().x, candidateSpot, 0.05f);
    EXPECT_NEAR(clientObject->GetTransform().Position().x, clientSpot, 0.05f);
    EXPECT_TRUE(car->ActiveInHierarchy());
    EXPECT_FALSE(taxi->Taxi()->IsPlaying()) << "it has drawn up";
    const Platform::Vector3 onScreen = Engine::Camera::Main()->WorldToViewportPoint(car->GetTransform().Position());
    EXPECT_GT(onScreen.x, 0.2f);
    EXPECT_LT(onScreen.x, 0.8f);
    app.RunFrames(30);
    Shot("date_taxi_home_goodbye.png");
    PressEnter();
    app.RunFrames(40);
    EXPECT_FALSE(goodbye->GetGameObject()->ActiveInHierarchy() && goodbye->SpeechText()->Text() == line)
        << "Return moves the goodbye on";
}

// The ride home stands on the venue's own street, loaded from the venue's template; a template that
// cannot be loaded is logged and a plain street takes its place, so the ride still goes on.
class RideHomeStreetTest : public RideHomeSceneTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RideHomeStreetTest, TheRideHomeLoadsItsVenuesStreetAndAFailedLoadStillGoesOn) {
    const bool fails = GetParam();
    if (fails) Engine::TemplateRegistry::Unregister("Date/TaxiHomeBackground_Greek");
    QOVATest::LogCapture log;
    auto* taxi = RideHome(DateVenue::Greek);
    ASSERT_NE(taxi, nullptr);
    EXPECT_TRUE(taxi->IsLoaded());
    ASSERT_NE(taxi->LoadedBackground(), nullptr);
    if (fails)
        EXPECT_EQ(taxi->LoadedBackground()->Name(), "Street_Unknown");
    else
        EXPECT_NE(taxi->LoadedBackground()->GetTransform().Find("Street_Greek"), nullptr) << "the venue's own street";
    EXPECT_EQ(taxi->LoadedBackground()->GetTransform().Parent()->GetGameObject()->Name(), "Background");
    EXPECT_TRUE(taxi->LoadedBackground()->ActiveInHierarchy());
    EXPECT_EQ(log.Contains("Failed to load the taxi-home background Date/TaxiHomeBackground_Greek for venue Greek"), fails);
    EXPECT_TRUE(RideToChoice()) << "the ride goes on to its choice";
    if (fails) QOVA::DateScenes::Register();
}

INSTANTIATE_TEST_SUITE_P(Loads, RideHomeStreetTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Failed" : "Loaded"; });

} // namespace RideHomeSceneTests
} // namespace DateTest
