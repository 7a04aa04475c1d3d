#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "characters/SceneCharacter.h"
#include "date/analysis/PostDateAnalysisReputationUI.h"
#include "characters/SceneCharacterBuilder.h"
#include "engine/SceneManager.h"
#include "date/flow/DateSceneFixture.h"
#include "date/flow/TaxiHomeCat.h"
#include "date/flow/TaxiHomeRules.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "model/characters/CharacterClothingStrings.h"
#include "model/dates/DateVenueHelper.h"
#include "model/progression/StatStrings.h"
#include "support/RigSlots.h"
#include "support/TableGuard.h"
#include "ui/DialoguePlayer.h"
#include "ui/UINameBadge.h"
#include "ui/UIButton.h"

namespace DateTest {
namespace DateEndScreensTests {

using QOVA::DateFailedSubSceneRoot;
using QOVA::PostDateAnalysisSubSceneRoot;
using QOVA::RestaurantSubSceneRoot;
using QOVA::TaxiHomeSubSceneRoot;
using QOVA::Model::DateOutcome;
using QOVA::Model::DateVenue;
using QOVA::Model::WalkoutReason;

// The ride home and the analysis, driven with the keyboard and the pad as a player would.
class DateEndScreensTest : public DateSceneFixture {
protected:
    // Plays to the ride home with the date scores given; not the first date ever, so no lift. The
    // story's lines are played until the first choice, unless the candidate has walked out.
    TaxiHomeSubSceneRoot* RideHome(int clientScore, int candidateScore, int strikes = 0) {
        state->Player.Stats.UpdateStat(QOVA::Model::StatStrings::datesCompleted, 1);
        StartDate(DateVenue::British);
        EXPECT_TRUE(WaitForScreen<RestaurantSubSceneRoot>());
        state->Date->ClientScore = clientScore;
        state->Date->CandidateScore = candidateScore;
        state->Date->Strikes = strikes;
        Date()->GoToNextScreen(); // straight past the meal
        EXPECT_TRUE(WaitForScreen<TaxiHomeSubSceneRoot>());
        auto* taxi = Sub<TaxiHomeSubSceneRoot>();
        if (strikes < 3) {
            EXPECT_TRUE(RideToChoice());
        }
        return taxi;
    }
    static bool Enabled(QOVA::UIButton* b) {
        return b && b->GetGameObject()->ActiveInHierarchy() && b->Button() && b->Button()->Interactable();
    }
    static bool Focused(QOVA::UIButton* b) {
        auto* events = Engine::UI::EventSystem::Current();
        return b && events && events->CurrentSelectedGameObject() == b->GetGameObject();
    }
    // Straight past the meal and the ride to the result screen of a date that ended so.
    template <class Screen>
    Screen* ToResultScreen(DateOutcome outcome) {
        StartDate(DateVenue::British);
        EXPECT_TRUE(WaitForScreen<RestaurantSubSceneRoot>());
        Date()->GoToNextScreen();
        EXPECT_TRUE(WaitForScreen<TaxiHomeSubSceneRoot>());
        SetOutcome(outcome);
        Sub<TaxiHomeSubSceneRoot>()->Continue();
        EXPECT_TRUE(WaitForScreen<Screen>());
        return Sub<Screen>();
    }
    QOVA::DateSuccessSubSceneRoot* ToTheSuccessScreen() {
        return ToResultScreen<QOVA::DateSuccessSubSceneRoot>(DateOutcome::Success);
    }
    DateOutcome RecordedOutcome() {
        return state->ClientDatingHistory->GetOrCreateHistoryWithCandidate(candidate->ID())->CurrentDate()->Outcome;
    }
};

TEST_F(DateEndScreensTest, AnIndifferentClientCannotProposeAndAnUndecidedCandidateIsWonOverByBegging) {
    QOVATest::LogCapture log;
    // Score 30 is "Indifferent" for every affluence in the shipped thresholds.
    auto* taxi = RideHome(30, 30);
    ASSERT_NE(taxi, nullptr);
    EXPECT_TRUE(log.Contains("Playing story: Proposal"));
    ASSERT_EQ(taxi->ClientDecisionScore(), 0);
    ASSERT_EQ(taxi->CandidateDecisionScore(), 0);
    ASSERT_EQ(taxi->CurrentStage(), TaxiHomeSubSceneRoot::Stage::Choose);
    EXPECT_EQ(taxi->Header()->Text(), QOVA::Model::GameText::GetStringAndReplaceSymbols(
                                          QOVA::Model::GameText::ConvertKeyForVoiceType("#taxihome01", client->SpeechVoice)));
    EXPECT_FALSE(Enabled(taxi->Option(0)));
    EXPECT_TRUE(Enabled(taxi->Option(1)));
    EXPECT_TRUE(Enabled(taxi->Option(2)));
    // The focus starts on the first option that can be chosen; clicking the disabled one does nothing.
    app.RunFrames(2);
    EXPECT_TRUE(Focused(taxi->Option(1)));
    taxi->ChooseOption(0);
    EXPECT_EQ(taxi->CurrentStage(), TaxiHomeSubSceneRoot::Stage::Choose);
    Shot("date_taxi_home_choose.png");

    PressEnter(); // see again
    ASSERT_EQ(taxi->CurrentStage(), TaxiHomeSubSceneRoot::Stage::Confirm);
    EXPECT_EQ(taxi->Header()->Text(), QOVA::Model::GameText::GetString("#taxihome09"));
    // The last option goes back to the first stage; the pad confirms after choosing again.
    taxi->ChooseOption(1);
    EXPECT_EQ(taxi->CurrentStage(), TaxiHomeSubSceneRoot::Stage::Choose);
    UsePad();
    app.RunFrames(30);
    Tap(pad->ButtonSouth());
    ASSERT_EQ(taxi->CurrentStage(), TaxiHomeSubSceneRoot::Stage::Confirm);
    app.RunFrames(30);
    Tap(pad->ButtonSouth());
    EXPECT_EQ(taxi->ClientChoice(), DateOutcome::SeeAgain);
    // The candidate cannot decide: the outcome waits for the plea.
    ASSERT_TRUE(RideToChoice());
    ASSERT_EQ(taxi->CurrentStage(), TaxiHomeSubSceneRoot::Stage::Beg);
    EXPECT_EQ(taxi->ActualOutcome(), DateOutcome::Unknown);
    EXPECT_EQ(taxi->Header()->Text(), QOVA::Model::GameText::GetStringAndReplaceSymbols(
                                          QOVA::Model::GameText::ConvertKeyForVoiceType("#taxihome06", client->SpeechVoice)));
    Shot("date_taxi_home_beg.png");
    Tap(pad->ButtonSouth()); // beg
    EXPECT_EQ(taxi->ActualOutcome(), DateOutcome::SeeAgain);
    ASSERT_TRUE(RideToTheEnd());
    ASSERT_TRUE(WaitForScreen<PostDateAnalysisSubSceneRoot>());
    EXPECT_EQ(RecordedOutcome(), DateOutcome::SeeAgain);
    // The first good date with this candidate: one heart.
    EXPECT_EQ(Sub<PostDateAnalysisSubSceneRoot>()->HeartsShown(), 1);
    EXPECT_TRUE(log.Contains("Finishing date with " + candidate->FirstName() + " with outcome: SeeAgain"));
}

// On a third date with the same candidate only a proposal or a parting is left.
TEST_F(DateEndScreensTest, AThirdDateWithTheSameCandidateCannotAskToMeetAgain) {
    state->Player.Stats.UpdateStat(QOVA::Model::StatStrings::datesCompleted, 2);
    StartDate(DateVenue::British);
    ASSERT_TRUE(WaitForScreen<RestaurantSubSceneRoot>());
    // Two earlier dates with this candidate, ahead of tonight's.
    auto history = state->ClientDatingHistory->GetOrCreateHistoryWithCandidate(candidate->ID());
    history->Dates.insert(history->Dates.begin(), 2, QOVA::Model::DateHistory(DateVenue::British, false));
    for (int i = 0; i < 2; ++i) history->Dates[static_cast<std::size_t>(i)].Outcome = DateOutcome::SeeAgain;
    ASSERT_EQ(history->Dates.size(), 3u);
    state->Date->ClientScore = state->Date->CandidateScore = 100;
    Date()->GoToNextScreen();
    ASSERT_TRUE(WaitForScreen<TaxiHomeSubSceneRoot>());
    auto* taxi = Sub<TaxiHomeSubSceneRoot>();
    ASSERT_TRUE(RideToChoice());
    EXPECT_TRUE(Enabled(taxi->Option(0)));
    EXPECT_FALSE(Enabled(taxi->Option(1)));
    EXPECT_TRUE(Enabled(taxi->Option(2)));
    taxi->ChooseOption(1);
    EXPECT_EQ(taxi->CurrentStage(), TaxiHomeSubSceneRoot::Stage::Choose);
}

TEST_F(DateEndScreensTest, FullStrikesOrAClientFortyFiveMinutesLateMeanAWalkoutBeforeTheRide) {
    struct Case {
        const char* name;
        int strikes, minutesUntilDate;
        WalkoutReason reason;
    };
    const Case cases[] = {{"three strikes", 3, 10, WalkoutReason::TooManyStrikes},
                          {"45 minutes late", 0, -45, WalkoutReason::ClientLate}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewGame();
        state->Player.Stats.UpdateStat(QOVA::Model::StatStrings::datesCompleted, 1);
        StartDate(DateVenue::British);
        ASSERT_TRUE(WaitForScreen<RestaurantSubSceneRoot>());
        state->Date->Strikes = c.strikes;
        state->Date->PreDateInfo->MinutesUntilDate = c.minutesUntilDate;
        Date()->GoToNextScreen();
        ASSERT_TRUE(WaitForScreen<TaxiHomeSubSceneRoot>());
        auto* taxi = Sub<TaxiHomeSubSceneRoot>();
        EXPECT_EQ(taxi->ActualOutcome(), DateOutcome::CandidateWalkout);
        EXPECT_EQ(taxi->Reason(), c.reason);
        EXPECT_FALSE(taxi->CandidateCharacter()->GetGameObject()->ActiveSelf());
        // The client has a word alone on the kerb, and no choice is offered.
        ASSERT_TRUE(RideToTheEnd());
        EXPECT_EQ(taxi->CurrentStage(), TaxiHomeSubSceneRoot::Stage::Ended);
        ASSERT_TRUE(WaitForScreen<DateFailedSubSceneRoot>());
        EXPECT_EQ(RecordedOutcome(), DateOutcome::CandidateWalkout);
        EXPECT_EQ(state->ClientDatingHistory->GetOrCreateHistoryWithCandidate(candidate->ID())->CurrentDate()->WalkoutReason,
                  c.reason);
        Sub<DateFailedSubSceneRoot>()->Continue();
        ASSERT_TRUE(WaitForScreen<PostDateAnalysisSubSceneRoot>());
        Sub<PostDateAnalysisSubSceneRoot>()->Continue();
        ASSERT_TRUE(app.RunUntil([&] { return !Date() && !top->IsChangingScene(); }, 900));
    }
}

// A tap while the rows come in, and one after the panel's own flight has set off: either way the
// total is paid once, when it lands, and Continue comes only after the card.
TEST_F(DateEndScreensTest, ASkipDuringTheCoinPanelPaysOnceAndContinueComesOnlyAtTheEnd) {
    for (bool duringFlight : {false, true}) {
        SCOPED_TRACE(duringFlight ? "skipped during the flight" : "skipped before the flight");
        NewGame();
        auto* taxi = RideHome(30, 30);
        ASSERT_NE(taxi, nullptr);
        taxi->ChooseOption(2); // part as friends
        taxi->ChooseOption(0); // confirmed
        ASSERT_TRUE(RideToTheEnd());
        ASSERT_TRUE(WaitForScreen<PostDateAnalysisSubSceneRoot>());
        auto* analysis = Sub<PostDateAnalysisSubSceneRoot>();
        EXPECT_EQ(analysis->DateOutcome(), DateOutcome::Rejected);
        EXPECT_FALSE(analysis->ContinueButton()->GetGameObject()->ActiveSelf());
        const int coins = state->Player.Coins();
        const int total = analysis->Analysis().Get().rewards.TotalCoins();
        ASSERT_GT(total, 0);
        ASSERT_TRUE(app.RunUntil([&] { return analysis->CurrentStage() == PostDateAnalysisSubSceneRoot::Stage::Coins; }, 600));
        if (duringFlight) {
            ASSERT_TRUE(app.RunUntil([&] { return analysis->CoinsFlying(); }, 600));
        }
        EXPECT_EQ(state->Player.Coins(), coins); // the total has not landed yet
        if (duringFlight) Shot("date_analysis_coins.png");
        PressEnter(); // the focused skip
        ASSERT_TRUE(app.RunUntil([&] { return analysis->CoinsFlying(); }, 90)) << "the total sets off";
        EXPECT_EQ(state->Player.Coins(), coins);
        analysis->Skip(); // and again
        ASSERT_TRUE(app.RunUntil([&] { return state->Player.Coins() != coins; }, 600));
        EXPECT_EQ(state->Player.Coins(), coins + total);
        EXPECT_FALSE(analysis->ContinueButton()->GetGameObject()->ActiveSelf());
        ASSERT_TRUE(app.RunUntil([&] { return analysis->CurrentStage() == PostDateAnalysisSubSceneRoot::Stage::Done; }, 900));
        analysis->Skip();
        app.RunFrames(30);
        EXPECT_EQ(state->Player.Coins(), coins + total);
        EXPECT_TRUE(analysis->ContinueButton()->GetGameObject()->ActiveSelf());
        PressEnter();
        EXPECT_EQ(state->Player.Coins(), coins + total);
        ASSERT_TRUE(app.RunUntil([&] { return !Date() && !top->IsChangingScene(); }, 900));
    }
}

// Without anywhere to fly from, the date's coins are paid at once, and still only once.
TEST_F(DateEndScreensTest, ACoinTotalThatCannotFlyIsPaidAtOnce) {
    state->StartDate(DateVenue::British);
    SetOutcome(DateOutcome::Rejected);
    auto* go = Engine::GameObject::Create("BareAnalysis");
    auto* analysis = go->AddComponent<PostDateAnalysisSubSceneRoot>();
    analysis->SetParts({});
    const int coins = state->Player.Coins();
    analysis->SceneBegin();
    const int total = analysis->Analysis().Get().rewards.TotalCoins();
    ASSERT_GT(total, 0);
    analysis->Skip();
    app.RunFrames(70); // the skip's pause before the total goes
    EXPECT_FALSE(analysis->CoinsFlying());
    EXPECT_EQ(state->Player.Coins(), coins + total);
    analysis->Skip();
    app.RunFrames(30);
    EXPECT_EQ(state->Player.Coins(), coins + total);
    Engine::Destroy(go);
}

} // namespace DateEndScreensTests
} // namespace DateTest

namespace DateTest {
namespace DateEndScreensTests {

// One client, with a hat, glasses and earrings, is drawn with the same slot choices on every screen
// of the date: the restaurant, the match screen and the analysis; the look is never changed.
TEST_F(DateEndScreensTest, TheClientLooksTheSameOnEveryScreenOfTheDate) {
    using Keys = QOVA::Model::CharacterClothingStrings;
    for (const auto* keys : {&Keys::hat, &Keys::glasses, &Keys::earrings}) client->Appearance.Clothing[(*keys)[0]] = 2;
    const auto clientLook = client->Appearance.Clothing;
    const auto candidateLook = candidate->Appearance.Clothing;
    // What the rig shows of the client, set up on its own.
    QOVA::SceneCharacter* reference = QOVA::SceneCharacterBuilder::Create(nullptr, "ReferenceRig");
    reference->Setup(client);
    const auto expected = QOVATest::SlotChoices(*reference);
    EXPECT_EQ(expected.at("Hat"), "Hat02");
    EXPECT_EQ(expected.at("Glasses"), "Glasses02");
    EXPECT_EQ(expected.at("Earrings"), "Earrings02");
    reference->GetGameObject()->SetActive(false);
    auto seenAs = [&](const char* screen) {
        int seen = 0;
        for (QOVA::SceneCharacter* rig : Engine::SceneManager::FindObjectsOfType<QOVA::SceneCharacter>()) {
            if (rig == reference || !rig->GetGameObject()->ActiveInHierarchy() || rig->Character() != client) continue;
            ++seen;
            EXPECT_EQ(QOVATest::SlotChoices(*rig), expected) << screen;
        }
        EXPECT_GT(seen, 0) << "the client is drawn on " << screen;
    };

    StartDate(DateVenue::British);
    ASSERT_TRUE(WaitForScreen<RestaurantSubSceneRoot>());
    app.RunFrames(2);
    seenAs("the restaurant");
    Date()->GoToNextScreen(); // straight past the meal
    ASSERT_TRUE(WaitForScreen<TaxiHomeSubSceneRoot>());
    SetOutcome(DateOutcome::Success);
    Sub<TaxiHomeSubSceneRoot>()->Continue();
    ASSERT_TRUE(WaitForScreen<QOVA::DateSuccessSubSceneRoot>());
    auto* success = Sub<QOVA::DateSuccessSubSceneRoot>();
    ASSERT_TRUE(app.RunUntil([&] { return success->CanContinue(); }, 300));
    seenAs("the match screen");
    EXPECT_EQ(client->Appearance.Clothing, clientLook);
    EXPECT_EQ(candidate->Appearance.Clothing, candidateLook);
    EXPECT_TRUE(success->Ambience().IsPlaying());
    PressEnter();
    EXPECT_FALSE(success->Ambience().IsPlaying());
    ASSERT_TRUE(WaitForScreen<PostDateAnalysisSubSceneRoot>());
    app.RunFrames(2);
    seenAs("the analysis");
    EXPECT_EQ(client->Appearance.Clothing, clientLook);
}

// Taps keep coming while the hearts hand over to the analysis: the button stays away and the hand-over
// is not started again, so the analysis still arrives.
TEST_F(DateEndScreensTest, TappingTheSuccessScreenAgainDoesNotHoldUpTheAnalysis) {
    auto* success = ToTheSuccessScreen();
    ASSERT_NE(success, nullptr);
    ASSERT_TRUE(app.RunUntil([&] { return success->CanContinue(); }, 300));
    app.RunFrames(2);
    PressEnter();
    bool arrived = false;
    for (int i = 0; i < 12 && !arrived; ++i) {
        EXPECT_FALSE(success->ContinueButton()->GetGameObject()->ActiveSelf()) << "tap " << i;
        success->Continue();
        app.RunFrames(15);
        arrived = Date()->CurrentSubScene() == Sub<PostDateAnalysisSubSceneRoot>();
    }
    EXPECT_TRUE(arrived) << "the analysis comes while the player keeps tapping";
}

// The curtains open on the couple and the confetti falls; the banner drops in from above the screen
// two seconds before the curtains are done, and only then is a tap (or Return) taken.
TEST_F(DateEndScreensTest, TheSuccessScreenOpensItsCurtainsAndTakesATapOnceTheBannerComes) {
    auto* success = ToTheSuccessScreen();
    ASSERT_NE(success, nullptr);
    auto* bannerRect = Engine::UI::RectTransform::Of(success->Banner());
    ASSERT_NE(bannerRect, nullptr);
    Engine::Transform* curtain = success->GetTransform().Find("Curtains/CurtainLeft");
    ASSERT_NE(curtain, nullptr);
    EXPECT_FALSE(success->CanContinue());
    EXPECT_GT(bannerRect->AnchoredPosition().y, 540) << "the banner waits above the screen";
    PressEnter();
    EXPECT_EQ(Date()->CurrentSubScene(), success) << "no tap before the banner";
    ASSERT_TRUE(app.RunUntil([&] { return success->BannerStarted(); }, 60));
    EXPECT_TRUE(success->CanContinue());
    const float startY = bannerRect->AnchoredPosition().y;
    app.RunFrames(40);
    EXPECT_LT(bannerRect->AnchoredPosition().y, startY) << "the banner drops in";
    EXPECT_LT(curtain->LocalPosition().x, -8) << "the curtains part";
    EXPECT_GT(success->Confetti()->ParticleCount(), 0);
    app.RunFrames(30); // the banner is on the screen, the curtains still parting
    EXPECT_GT(curtain->LocalPosition().x, -15);
    Shot("date_success_curtains.png");
    app.RunFrames(120);
    EXPECT_NEAR(bannerRect->AnchoredPosition().y, success->BannerPlace().y, 0.5f);
    EXPECT_LT(curtain->LocalPosition().x, -15);
    Shot("date_success_banner.png");
    PressEnter();
    EXPECT_FALSE(success->Ambience().IsPlaying());
    ASSERT_TRUE(WaitForScreen<PostDateAnalysisSubSceneRoot>());
}

TEST_F(DateEndScreensTest, TheDumpedScreenShowsTheClientAloneAndATapMovesOn) {
    auto* failed = ToResultScreen<DateFailedSubSceneRoot>(DateOutcome::Dumped);
    ASSERT_NE(failed, nullptr);
    app.RunFrames(20);
    EXPECT_TRUE(failed->DumpedCharacter()->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(failed->Caption()->Text(), QOVA::Model::GameText::GetString("#dateFailedTitle"));
    EXPECT_TRUE(failed->Ambience().IsPlaying());
    // The banner swells and squashes without end; the thunder claps soon after the screen begins,
    // flashing over the street, and again now and then.
    Engine::GameObject* banner = failed->DumpedLabel();
    ASSERT_NE(banner, nullptr);
    float widest = 0, flattest = 2, brightest = 0;
    Engine::UI::Image* flash = nullptr;
    for (auto* image : failed->GetGameObject()->GetComponentsInChildren<Engine::UI::Image>(true))
        if (image->GetGameObject()->Name() == "Thunder") flash = image;
    ASSERT_NE(flash, nullptr);
    for (int frame = 0; frame < 60; ++frame) {
        app.RunFrame();
        widest = std::max(widest, banner->GetTransform().LocalScale().x);
        flattest = std::min(flattest, banner->GetTransform().LocalScale().y);
        brightest = std::max(brightest, flash->GetColor().a);
        if (frame == 27 && failed->ThunderClaps() >= 1) Shot("date_dumped_thunder.png");
    }
    EXPECT_GT(widest, 1.08f);
    EXPECT_LT(flattest, 0.83f);
    EXPECT_GE(failed->ThunderClaps(), 1);
    EXPECT_GT(brightest, 0.5f) << "the lightning flashes";
    app.RunFrames(25); // the flash has faded
    Shot("date_dumped.png");
    // A tap anywhere, or Submit from the pad, moves on.
    UsePad();
    Tap(pad->ButtonSouth());
    // The screen's sound stops as the player moves on.
    EXPECT_FALSE(failed->Ambience().IsPlaying());
    ASSERT_TRUE(WaitForScreen<PostDateAnalysisSubSceneRoot>());
}

} // namespace DateEndScreensTests
} // namespace DateTest

namespace DateTest {
namespace DateEndScreensTests {

TEST_F(DateEndScreensTest, ALostReputationTierIsExplainedOnceTheCardHasPlayed) {
    auto* taxi = RideHome(30, 30);
    ASSERT_NE(taxi, nullptr);
    // At the bottom of Average, a parting as friends drops the agency to Poor.
    state->Player.SetReputationPoints(20);
    const auto tier = state->Player.Reputation();
    taxi->ChooseOption(2);
    taxi->ChooseOption(0);
    ASSERT_TRUE(RideToTheEnd());
    ASSERT_TRUE(WaitForScreen<PostDateAnalysisSubSceneRoot>());
    auto* analysis = Sub<PostDateAnalysisSubSceneRoot>();
    ASSERT_TRUE(app.RunUntil([&] { return analysis->CurrentStage() == PostDateAnalysisSubSceneRoot::Stage::Reputation; }, 600));
    const auto& r = analysis->Analysis().Get().rewards;
    ASSERT_LT(r.reputationChange, 0);
    const std::string lowered = QOVA::Model::GameText::GetString("#tutorial32");
    EXPECT_EQ(std::count(tutorials.shown.begin(), tutorials.shown.end(), lowered), 0);
    Shot("date_analysis_reputation.png");
    ASSERT_TRUE(app.RunUntil([&] { return analysis->CurrentStage() == PostDateAnalysisSubSceneRoot::Stage::Done; }, 600));
    EXPECT_LT(static_cast<int>(state->Player.Reputation()), static_cast<int>(tier));
    EXPECT_EQ(state->Player.ReputationPoints(), 20 + r.reputationChange);
    EXPECT_EQ(std::count(tutorials.shown.begin(), tutorials.shown.end(), lowered), 1);
    EXPECT_EQ(std::count(tutorials.shown.begin(), tutorials.shown.end(), QOVA::Model::GameText::GetString("#tutorial31")), 0);
}

TEST(PostDateCoinRows, FeeTitlesFollowTheTierAndBonusRowsTheDateNumber) {
    using Screen = QOVA::PostDateAnalysisSubSceneRoot;
    const std::vector<std::pair<int, std::string>> titles = {{0, "#title01"}, {1, "#title01"}, {2, "#title02"},
                                                             {5, "#title05"}, {6, "#title01"}};
    for (const auto& [tier, key] : titles) EXPECT_EQ(Screen::FeeTitleKey(tier), key) << tier;
    EXPECT_EQ(Screen::DateBonusKey(1), "");
    EXPECT_EQ(Screen::DateBonusKey(2), "#2datebonus");
    EXPECT_EQ(Screen::DateBonusKey(3), "#3datebonus");
}

} // namespace DateEndScreensTests
} // namespace DateTest

namespace DateTest {
namespace DateEndScreensTests {

TEST_F(DateEndScreensTest, OnTheFirstDateEverOnlyAProposalCanBeConfirmed) {
    StartDate(DateVenue::British);
    ASSERT_TRUE(WaitForScreen<RestaurantSubSceneRoot>());
    state->Date->ClientScore = -50;
    state->Date->CandidateScore = -50;
    Date()->GoToNextScreen(); // straight past the meal
    ASSERT_TRUE(WaitForScreen<TaxiHomeSubSceneRoot>());
    auto* taxi = Sub<TaxiHomeSubSceneRoot>();
    ASSERT_TRUE(RideToChoice());
    ASSERT_TRUE(taxi->IsTutorialDate());
    EXPECT_GE(state->Date->ClientScore, 80);
    EXPECT_GE(state->Date->CandidateScore, 80);
    EXPECT_GE(taxi->ClientDecisionScore(), 1);
    // Once the first stage's tutorial is read, a hand points at the proposal.
    EXPECT_TRUE(taxi->TutorialPointer()->ActiveSelf());
    const std::string hostess = QOVA::Model::GameText::GetStringAndReplaceSymbols("#belvytaxihome01");
    for (int other : {2, 1}) {
        SCOPED_TRACE(other);
        taxi->ChooseOption(other); // part as friends, or see again
        EXPECT_FALSE(taxi->TutorialPointer()->ActiveSelf());
        const auto before = std::count(tutorials.shown.begin(), tutorials.shown.end(), hostess);
        taxi->ChooseOption(0); // confirmed: the hostess steps in and asks again
        EXPECT_EQ(std::count(tutorials.shown.begin(), tutorials.shown.end(), hostess), before + 1);
        EXPECT_EQ(taxi->CurrentStage(), TaxiHomeSubSceneRoot::Stage::Confirm);
        EXPECT_EQ(taxi->ClientChoice(), DateOutcome::Unknown);
        taxi->ChooseOption(1); // back
        ASSERT_EQ(taxi->CurrentStage(), TaxiHomeSubSceneRoot::Stage::Choose);
    }
    // No stage tutorials on the first date: only the first stage's.
    for (const char* key : {"#tutorial40", "#tutorial41", "#tutorial42"})
        EXPECT_EQ(std::count(tutorials.shown.begin(), tutorials.shown.end(), QOVA::Model::GameText::GetString(key)), 0)
            << key;
    taxi->ChooseOption(0); // propose
    taxi->ChooseOption(0); // confirmed
    EXPECT_TRUE(QOVA::Model::DateHistory::IsMatch(taxi->ClientChoice()));
    ASSERT_TRUE(RideToTheEnd());
    EXPECT_TRUE(QOVA::Model::DateHistory::IsMatch(RecordedOutcome()));
}

} // namespace DateEndScreensTests
} // namespace DateTest

namespace DateTest {
namespace DateEndScreensTests {

// The cat is caught with the pad's north button while the ride's first line is on screen; its coins
// land on the counter once, and once the client has made up her mind it is out of reach.
TEST_F(DateEndScreensTest, ACaughtCatSendsTheVenuesCoinsFlyingOnceAndAMadeUpMindScaresItOff) {
    state->Player.Stats.UpdateStat(QOVA::Model::StatStrings::datesCompleted, 1);
    StartDate(DateVenue::British);
    ASSERT_TRUE(WaitForScreen<RestaurantSubSceneRoot>());
    Date()->GoToNextScreen();
    ASSERT_TRUE(WaitForScreen<TaxiHomeSubSceneRoot>());
    auto* taxi = Sub<TaxiHomeSubSceneRoot>();
    // The candidate's first line waits for the player.
    auto* next = taxi->GetDialoguePlayer()->continueButton.Get();
    ASSERT_TRUE(app.RunUntil([&] { return next->GetGameObject()->ActiveInHierarchy(); }, 300));
    app.RunFrames(30);
    Shot("date_taxi_home_line.png");
    // Whether the cat came is drawn on the way; here it sits on the kerb.
    taxi->Cat()->SetCatActive(true);
    const int coins = state->Player.Coins();
    const int pay = QOVA::TaxiHome::CatCoins(QOVA::Model::GenerationTable::Get(QOVA::TaxiHome::CatTable),
                                             QOVA::Model::DateVenueHelper::GetDifficultyForVenue(DateVenue::British));
    ASSERT_GT(pay, 0);
    UsePad();
    Tap(pad->ButtonNorth());
    EXPECT_FALSE(taxi->Cat()->IsCatchable());
    EXPECT_EQ(state->Player.Coins(), coins); // still flying
    Tap(pad->ButtonNorth());
    taxi->Cat()->TriggerCatClick();
    ASSERT_TRUE(app.RunUntil([&] { return state->Player.Coins() != coins; }, 300));
    EXPECT_EQ(state->Player.Coins(), coins + pay);
    EXPECT_FALSE(taxi->Cat()->GetGameObject()->ActiveSelf());
    app.RunFrames(120);
    EXPECT_EQ(state->Player.Coins(), coins + pay);

    // A cat still waiting when the client gives her opinion jumps away.
    taxi->Cat()->Reset();
    taxi->Cat()->SetCatActive(true);
    ASSERT_TRUE(RideToChoice());
    EXPECT_FALSE(taxi->Cat()->IsCatchable());
    Tap(pad->ButtonNorth());
    app.RunFrames(120);
    EXPECT_EQ(state->Player.Coins(), coins + pay);
}

// One ride in five has the cat: the draw is made each time the ride begins.
TEST_F(DateEndScreensTest, TheCatComesOnAboutOneRideInFive) {
    state->Player.Stats.UpdateStat(QOVA::Model::StatStrings::datesCompleted, 1);
    StartDate(DateVenue::British);
    ASSERT_TRUE(WaitForScreen<RestaurantSubSceneRoot>());
    Date()->GoToNextScreen();
    ASSERT_TRUE(WaitForScreen<TaxiHomeSubSceneRoot>());
    auto* taxi = Sub<TaxiHomeSubSceneRoot>();
    int present = 0;
    const int rides = 40;
    for (int i = 0; i < rides; ++i) {
        taxi->SceneActivatedBeforeBegin();
        EXPECT_EQ(taxi->Cat()->GetGameObject()->ActiveSelf(), taxi->CatPresent());
        present += taxi->CatPresent() ? 1 : 0;
    }
    EXPECT_GE(present, 2);
    EXPECT_LE(present, 16);
}

} // namespace DateEndScreensTests
} // namespace DateTest

namespace DateTest {
namespace DateEndScreensTests {

// The card's gauge moves only for a change, and a new tier is explained once the gauge has settled.
TEST_F(DateEndScreensTest, TheReputationGaugeMovesOnlyForAChangeAndANewTierIsExplained) {
    struct Case {
        const char* name;
        int perSide, startPoints;
        const char* tutorial; // none: no tier change
    };
    const Case cases[] = {{"no change", 0, 35, nullptr}, {"into Good", 5, 35, "#tutorial31"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QOVATest::TableGuard tables;
        const std::string v = std::to_string(c.perSide);
        tables.RegisterCsv("proposal_outcome_reputation",
                           "key,a1,a2,a3,a4\nrejected," + v + "," + v + "," + v + "," + v +
                               "\nwalkout,0,0,0,0\nsee_again,0,0,0,0\nsuccess,0,0,0,0\ngreat_success,0,0,0,0");
        NewGame();
        tutorials.shown.clear();
        auto* taxi = RideHome(30, 30);
        ASSERT_NE(taxi, nullptr);
        state->Player.SetReputationPoints(c.startPoints);
        taxi->ChooseOption(2); // part as friends
        taxi->ChooseOption(0); // confirmed
        ASSERT_TRUE(RideToTheEnd());
        ASSERT_TRUE(WaitForScreen<PostDateAnalysisSubSceneRoot>());
        auto* analysis = Sub<PostDateAnalysisSubSceneRoot>();
        ASSERT_EQ(analysis->Analysis().Get().rewards.reputationChange, 2 * c.perSide);
        // Left alone, the panels play in their order, each once.
        using Stage = PostDateAnalysisSubSceneRoot::Stage;
        std::vector<Stage> played = {analysis->CurrentStage()};
        ASSERT_TRUE(app.RunUntil(
            [&] {
                if (played.back() != analysis->CurrentStage()) played.push_back(analysis->CurrentStage());
                return analysis->CurrentStage() == Stage::Reputation;
            },
            900));
        EXPECT_EQ(played, (std::vector<Stage>{Stage::Title, Stage::Hearts, Stage::Characters, Stage::Coins,
                                              Stage::Reputation}));
        auto* meter = analysis->NameBadge()->reputationMeter.Get();
        ASSERT_NE(meter, nullptr);
        const float before = meter->GetNormalizedReputationFromPinRotation();
        EXPECT_NEAR(before, c.startPoints / 100.0f, 0.02f);
        // The experience comes in on its own first and bounces into the badge's bar.
        const auto& experience = analysis->GetParts().reputation->GetParts().experience;
        ASSERT_TRUE(app.RunUntil([&] { return experience.group->alpha > 0.99f; }, 300));
        EXPECT_EQ(experience.text->Text(), std::to_string(analysis->Analysis().Get().rewards.experience));
        if (c.perSide > 0) Shot("date_analysis_card_experience.png");
        ASSERT_TRUE(app.RunUntil([&] { return analysis->CurrentStage() == PostDateAnalysisSubSceneRoot::Stage::Done; }, 900));
        EXPECT_EQ(state->Player.ReputationPoints(), c.startPoints + 2 * c.perSide);
        EXPECT_NEAR(meter->GetNormalizedReputationFromPinRotation(), state->Player.NormalizedReputation(), 0.02f);
        const auto* shownChange = analysis->GetParts().reputation->GetParts().reputation.text;
        ASSERT_NE(shownChange, nullptr);
        EXPECT_EQ(shownChange->Text(), c.perSide == 0 ? "+0" : "+" + std::to_string(2 * c.perSide));
        for (const char* key : {"#tutorial31", "#tutorial32"}) {
            const bool expected = c.tutorial && std::string(c.tutorial) == key;
            EXPECT_EQ(std::count(tutorials.shown.begin(), tutorials.shown.end(), QOVA::Model::GameText::GetString(key)),
                      expected ? 1 : 0)
                << key;
        }
        if (c.perSide > 0) Shot("date_analysis_card.png");
        analysis->Continue();
        ASSERT_TRUE(app.RunUntil([&] { return !Date() && !top->IsChangingScene(); }, 900));
    }
}

} // namespace DateEndScreensTests
} // namespace DateTest

namespace DateTest {
namespace DateEndScreensTests {

// The ride's story settles the outcome from the player's choice and the candidate's mind, and writes
// it into the date's record when it ends.
TEST_F(DateEndScreensTest, TheRideSettlesTheOutcomeFromTheChoiceAndTheCandidatesAnswer) {
    struct Case {
        const char* name;
        int clientScore, candidateScore;
        int option;     // first stage: 0 propose, 1 see again
        int begOption;  // -1: no plea offered; 0 beg, 1 let go
        DateOutcome outcome;
    };
    const Case cases[] = {
        {"a loving proposal loved back", 100, 100, 0, -1, DateOutcome::GreatSuccess},
        {"a proposal to an undecided candidate", 100, 30, 0, -1, DateOutcome::Dumped},
        {"see again, hated", 30, -100, 1, -1, DateOutcome::Dumped},
        {"see again, undecided, let go", 30, 30, 1, 1, DateOutcome::Rejected},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewGame();
        auto* taxi = RideHome(c.clientScore, c.candidateScore);
        ASSERT_NE(taxi, nullptr);
        ASSERT_EQ(taxi->CurrentStage(), TaxiHomeSubSceneRoot::Stage::Choose);
        taxi->ChooseOption(c.option);
        taxi->ChooseOption(0); // confirmed
        if (c.begOption >= 0) {
            ASSERT_TRUE(RideToChoice());
            ASSERT_EQ(taxi->CurrentStage(), TaxiHomeSubSceneRoot::Stage::Beg);
            taxi->ChooseOption(c.begOption);
        }
        ASSERT_TRUE(RideToTheEnd());
        EXPECT_EQ(RecordedOutcome(), c.outcome);
        // On to the next ride.
        if (QOVA::Model::DateHistory::IsMatch(c.outcome) || c.outcome == DateOutcome::Dumped) {
            ASSERT_TRUE(app.RunUntil([&] { return Date()->CurrentSubScene() != nullptr &&
                                                  Date()->CurrentSubScene() != Sub<TaxiHomeSubSceneRoot>(); }, 600));
            if (auto* failed = Sub<DateFailedSubSceneRoot>(); failed && Date()->CurrentSubScene() == failed)
                failed->Continue();
            if (auto* success = Sub<QOVA::DateSuccessSubSceneRoot>(); success && Date()->CurrentSubScene() == success)
                success->Continue();
        }
        ASSERT_TRUE(WaitForScreen<PostDateAnalysisSubSceneRoot>());
        Sub<PostDateAnalysisSubSceneRoot>()->Continue();
        ASSERT_TRUE(app.RunUntil([&] { return !Date() && !top->IsChangingScene(); }, 900));
    }
}

// A match with a friend's character: the pearls fly to their counter once the card plays and are
// paid when they land, once.
TEST_F(DateEndScreensTest, AFriendsPearlsFlyToTheCounterAndLandOnce) {
    candidate->AddOnlineStateData("friend-9", "Sam");
    StartDate(DateVenue::British); // the first date ever: a match
    ASSERT_TRUE(WaitForScreen<RestaurantSubSceneRoot>());
    Date()->GoToNextScreen();
    ASSERT_TRUE(WaitForScreen<TaxiHomeSubSceneRoot>());
    auto* taxi = Sub<TaxiHomeSubSceneRoot>();
    ASSERT_TRUE(RideToChoice());
    taxi->ChooseOption(0);
    taxi->ChooseOption(0);
    ASSERT_TRUE(RideToTheEnd());
    ASSERT_TRUE(WaitForScreen<QOVA::DateSuccessSubSceneRoot>());
    auto* success = Sub<QOVA::DateSuccessSubSceneRoot>();
    ASSERT_TRUE(app.RunUntil([&] { return success->CanContinue(); }, 300));
    success->Continue();
    ASSERT_TRUE(WaitForScreen<PostDateAnalysisSubSceneRoot>());
    auto* analysis = Sub<PostDateAnalysisSubSceneRoot>();
    const int pearls = state->Player.Pearls();
    const int won = analysis->Analysis().Get().rewards.pearls;
    ASSERT_EQ(won, QOVA::DateAnalysis::PostDateAnalysis::PearlsPerFriend);
    // A match fills all three hearts, whole.
    EXPECT_EQ(analysis->HeartsShown(), 3);
    EXPECT_FALSE(analysis->Analysis().Get().brokenHearts);
    analysis->Skip();
    ASSERT_TRUE(app.RunUntil([&] { return analysis->CurrentStage() == PostDateAnalysisSubSceneRoot::Stage::Reputation; }, 900));
    EXPECT_EQ(state->Player.Pearls(), pearls); // not before the card
    ASSERT_TRUE(app.RunUntil([&] { return state->Player.Pearls() != pearls; }, 600));
    EXPECT_EQ(state->Player.Pearls(), pearls + won);
    EXPECT_NE(analysis->CurrentStage(), PostDateAnalysisSubSceneRoot::Stage::Done); // the card plays on
    ASSERT_TRUE(app.RunUntil([&] { return analysis->CurrentStage() == PostDateAnalysisSubSceneRoot::Stage::Done; }, 900));
    analysis->Continue();
    EXPECT_EQ(state->Player.Pearls(), pearls + won);
}

} // namespace DateEndScreensTests
} // namespace DateTest

namespace DateTest {
namespace DateEndScreensTests {

} // namespace DateEndScreensTests
} // namespace DateTest
