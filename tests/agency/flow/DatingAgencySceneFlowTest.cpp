/*
 * Plays the agency scene along whole player paths and checks after each step which sub-screen is
 * current, which music plays and what the game state holds. The fixture adds two chained helpers:
 * one takes a lobby client to the hot seat, the next goes on through the confirmation to the venue
 * draw. A test that wants another opening screen puts its client and dates into the state before
 * it opens the agency, as the scene picks its start from them. The last test runs a table of
 * unlocks and follows each route from the venue to the date scene.
 */
#include <gtest/gtest.h>

#include "agency/AgencySceneFixture.h"
#include "model/dates/ClientDatingHistory.h"
#include "model/dates/ClientDatingHistoryWithCandidate.h"
#include "agency/salon/SalonSubSceneRoot.h"
#include "characters/SceneCharacter.h"
#include "date/flow/DateSceneRoot.h"
#include "date/flow/RestaurantAsset.h"
#include "model/matchmaking/Lobby.h"
#include "ui/UIButton.h"

namespace AgencyTest {
namespace DatingAgencySceneFlowTests {

using QOVA::DateEnvelopeMiniGameSubScene;
using QOVA::GiftShopSubSceneRoot;
using QOVA::HotseatDateConfirmSubSceneRoot;
using QOVA::HotseatSubSceneRoot;
using QOVA::LobbySubSceneRoot;
using QOVA::LocationsSubSceneRoot;
using QOVA::SalonSubSceneRoot;
using QOVA::Model::DateVenue;

class DatingAgencySceneFlowTest : public AgencySceneFixture {
protected:
    // The lobby with its clients in, one chosen and taken to the hot seat.
    void LobbyToHotseat() {
        // A failed ASSERT returns from this helper alone, which is also why it has to return void.
        // The calling test records the failure but runs on with its next line.
        OpenAgency();
        ASSERT_TRUE(WaitForWalkIn());
        Lobby()->CharacterButtonClicked(0);
        Lobby()->ContinueButtonClicked();
        ASSERT_TRUE(IsCurrent<HotseatSubSceneRoot>());
    }
    void HotseatToVenueDraw() {
        LobbyToHotseat();
        // The front candidate of a new game suits its only client, as the first test checks, so
        // the two are fit to be sent on a date.
        DateWith(state->CandidatesList().front());
        ASSERT_TRUE(IsCurrent<HotseatDateConfirmSubSceneRoot>());
        Sub<HotseatDateConfirmSubSceneRoot>()->ConfirmClicked();
        ASSERT_TRUE(IsCurrent<DateEnvelopeMiniGameSubScene>());
    }
    // Searches the restaurants by nationality and gives null when none matches. The tests hand the
    // result straight to SelectVenue, so a venue without an asset would arrive there as null.
    static std::shared_ptr<const QOVA::RestaurantAsset> Venue(DateVenue venue) {
        for (const auto& asset : QOVA::DateScenes::Restaurants())
            if (asset->GetNationality() == venue) return asset;
        return nullptr;
    }
};

TEST_F(DatingAgencySceneFlowTest, ANewGameOpensAtTheLobbyWithItsOnlyClientTunedToTheFirstCandidate) {
    OpenAgency();
    EXPECT_TRUE(IsCurrent<LobbySubSceneRoot>());
    EXPECT_FALSE(Agency()->DidStartAtHotseatOnSceneLoaded());
    // Both lists are checked with ASSERT before front() is called on them, since front() on an
    // empty container is undefined.
    ASSERT_EQ(state->LobbyList().size(), 1u);
    ASSERT_FALSE(state->CandidatesList().empty());
    EXPECT_TRUE(QOVA::Model::Lobby::IsMutuallySuitable(*state->LobbyList().front(), *state->CandidatesList().front()));
    EXPECT_EQ(Agency()->OfficeMusak().GroupName(), "music_office_musak");
    EXPECT_TRUE(Agency()->OfficeMusak().IsPlaying());
    // Every other sub-screen is off.
    for (QOVA::SubSceneRoot* off : std::initializer_list<QOVA::SubSceneRoot*>{
             Sub<HotseatSubSceneRoot>(), Sub<HotseatDateConfirmSubSceneRoot>(), Sub<DateEnvelopeMiniGameSubScene>(),
             Sub<SalonSubSceneRoot>(), Sub<GiftShopSubSceneRoot>(), Sub<LocationsSubSceneRoot>()})
        EXPECT_FALSE(off->GetGameObject()->ActiveSelf());
}

TEST_F(DatingAgencySceneFlowTest, AClientStillInTheGameOpensTheAgencyAtTheHotseatAndBackLeavesForTheMainMenu) {
    auto client = MakeCharacter(true);
    // The client has to be in the lobby, set as the state's client and back from a date before
    // OpenAgency runs, because the scene settles its first screen while it loads.
    state->Lobby->LobbyList.push_back(client);
    state->SetClient(client);
    CompleteADate();
    // A client who has been on a date stays the agency's client when the player steps back.
    state->ClientDatingHistory = std::make_shared<QOVA::Model::ClientDatingHistory>();
    // The ID need only belong to someone other than the client, hence the + 1. A single default
    // date is enough to make the history count as one with dates.
    state->ClientDatingHistory->GetOrCreateHistoryWithCandidate(client->ID() + 1)->Dates.emplace_back();
    OpenAgency();
    EXPECT_TRUE(IsCurrent<HotseatSubSceneRoot>());
    EXPECT_TRUE(Agency()->DidStartAtHotseatOnSceneLoaded());
    // Comparing a count, not a flag, also catches a between-dates begin that runs twice during one
    // opening.
    EXPECT_EQ(Sub<HotseatSubSceneRoot>()->betweenDatesBegins, 1);
    EXPECT_FALSE(Lobby()->GetGameObject()->ActiveSelf());
    ASSERT_TRUE(FinishHotseatStory());
    Sub<HotseatSubSceneRoot>()->HotseatBackButtonClicked();
    // Leaving takes several frames. Both conditions are needed before the scene name is read: the
    // change must be over and the agency's root gone.
    ASSERT_TRUE(app.RunUntil([&] { return !top->IsChangingScene() && !Agency(); }, 900));
    EXPECT_EQ(CurrentSceneName(), QOVA::ShellScenes::MainMenuScene);
    EXPECT_EQ(state->Client(), client);
}

TEST_F(DatingAgencySceneFlowTest, AnEjectedClientsVisitStepsBackToAReloadedLobby) {
    auto client = MakeCharacter(true);
    state->Lobby->LobbyList.push_back(client);
    state->SetClient(client);
    CompleteADate();
    OpenAgency();
    // The ejection is reported directly, without the hot seat's animation, so that the step back
    // is tested by itself. It leads to the lobby although this visit began at the hot seat, from
    // where the ordinary back button leaves for the main menu.
    Agency()->ClientEjected();
    Agency()->GoToPreviousScreen(true);
    EXPECT_TRUE(IsCurrent<LobbySubSceneRoot>());
    EXPECT_TRUE(Agency()->OfficeMusak().IsPlaying());
}

TEST_F(DatingAgencySceneFlowTest, StepsForwardAndBackSwitchScreensAndMusic) {
    LobbyToHotseat();
    EXPECT_FALSE(Lobby()->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Agency()->OfficeMusak().IsPlaying());
    DateWith(state->CandidatesList().front());
    EXPECT_EQ(state->Candidate(), state->CandidatesList().front());
    ASSERT_TRUE(IsCurrent<HotseatDateConfirmSubSceneRoot>());
    EXPECT_FALSE(Sub<HotseatSubSceneRoot>()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Agency()->OfficeMusak().IsPlaying());
    EXPECT_EQ(Agency()->GameshowMusic().GroupName(), "music_custom_game_show");
    EXPECT_TRUE(Agency()->GameshowMusic().IsPlaying());

    // Cancelling brings the hot seat back in its between-dates state and the office music from its start.
    Sub<HotseatDateConfirmSubSceneRoot>()->CancelClicked();
    ASSERT_TRUE(IsCurrent<HotseatSubSceneRoot>());
    // The hot seat has been entered twice by now, yet the count is 1: the arrival from the lobby
    // is no between-dates begin, the return from the confirmation is.
    EXPECT_EQ(Sub<HotseatSubSceneRoot>()->betweenDatesBegins, 1);
    // The flag has to read false again once the hot seat is up, or a later entry could be taken
    // for another cancelled confirmation.
    EXPECT_FALSE(Agency()->DidComeBackFromDateConfirm());
    EXPECT_FALSE(Agency()->GameshowMusic().IsPlaying());
    EXPECT_TRUE(Agency()->OfficeMusak().IsPlaying());

    // Picks the same candidate a second time, so cancelling must have left the list and the way to
    // the confirmation intact.
    DateWith(state->CandidatesList().front());
    Sub<HotseatDateConfirmSubSceneRoot>()->ConfirmClicked();
    ASSERT_TRUE(IsCurrent<DateEnvelopeMiniGameSubScene>());
    EXPECT_TRUE(Agency()->GameshowMusic().IsPlaying());
    // The venue draw has no forward step of its own.
    Agency()->GoToNextScreen();
    EXPECT_TRUE(IsCurrent<DateEnvelopeMiniGameSubScene>());
}

TEST_F(DatingAgencySceneFlowTest, BackFromAHotseatReachedFromTheLobbyReturnsTheClientToTheLobby) {
    LobbyToHotseat();
    ASSERT_TRUE(FinishHotseatStory());
    Sub<HotseatSubSceneRoot>()->HotseatBackButtonClicked();
    EXPECT_TRUE(IsCurrent<LobbySubSceneRoot>());
    // The null client tells this case from a visit that opened at the hot seat, where the same
    // button keeps the client and leaves the scene.
    EXPECT_EQ(state->Client(), nullptr);
    EXPECT_TRUE(Lobby()->GetGameObject()->ActiveSelf());
}

TEST_F(DatingAgencySceneFlowTest, TheMapOpensInViewModeOverTheLobbyAndClosesBackToIt) {
    OpenAgency();
    ASSERT_TRUE(WaitForWalkIn());
    Lobby()->LocationsButtonClicked();
    ASSERT_TRUE(IsCurrent<LocationsSubSceneRoot>());
    EXPECT_EQ(Sub<LocationsSubSceneRoot>()->SceneMode, LocationsSubSceneRoot::LocationsSceneMode::View);
    EXPECT_FALSE(Lobby()->GetGameObject()->ActiveSelf());
    // Going forward must change nothing over the map, since viewing it leads to no next step;
    // Close is the way out used here.
    Agency()->GoToNextScreen();
    EXPECT_TRUE(IsCurrent<LocationsSubSceneRoot>());
    Sub<LocationsSubSceneRoot>()->Close();
    EXPECT_TRUE(IsCurrent<LobbySubSceneRoot>());
    EXPECT_FALSE(Sub<LocationsSubSceneRoot>()->GetGameObject()->ActiveSelf());
}

TEST_F(DatingAgencySceneFlowTest, AVenueOutsideTheDrawIsOnlyRecordedAndSilencesTheGameShow) {
    LobbyToHotseat();
    DateWith(state->CandidatesList().front());
    ASSERT_TRUE(Agency()->GameshowMusic().IsPlaying());
    // Called while the confirmation is still current, so the venue is stored and the music stops,
    // but the screen stays. The table test below makes the same call from the venue draw, where it
    // does move on.
    Agency()->SelectVenue(Venue(DateVenue::French), DateVenue::French);
    EXPECT_EQ(Agency()->SelectedVenue(), DateVenue::French);
    EXPECT_FALSE(Agency()->GameshowMusic().IsPlaying());
    EXPECT_TRUE(IsCurrent<HotseatDateConfirmSubSceneRoot>());
}

TEST_F(DatingAgencySceneFlowTest, TheVenueLeadsToTheSalonTheGiftShopOrTheDate) {
    // The three flags decide the route, next names the first stop after the venue, and afterSalon
    // names the stop behind the salon. It is null in the rows that never enter the salon.
    struct Case {
        const char* name;
        bool salon, giftShop, hostess;
        const char* next; // "salon", "gift", "date"
        const char* afterSalon;
    };
    // With salon and gifts unlocked the route is salon, gift shop, date. The same unlocks with the
    // hostess as client drop the salon and give gift shop, date. With neither unlocked the date
    // follows at once.
    const Case cases[] = {
        {"everything locked", false, false, false, "date", nullptr},
        {"salon only", true, false, false, "salon", "date"},
        {"salon and gifts", true, true, false, "salon", "gift"},
        {"gifts only", false, true, false, "gift", nullptr},
        {"hostess skips the salon", true, true, true, "gift", nullptr},
        {"hostess without gifts", true, false, true, "date", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a new state, made the global one before the agency opens, so that no
        // client, date or unlock is left from the row before. The trace above adds the row's name
        // to a failure.
        state = std::make_shared<QOVA::Model::GameState>();
        QOVA::Model::GameState::Set(state);
        state->Progression.SalonUnlocked = c.salon;
        state->Progression.CheapGiftsUnlocked = c.giftShop;
        HotseatToVenueDraw();
        if (c.hostess) {
            // The hostess takes the client's place after the ordinary walk to the draw and just
            // before the venue is selected, so the route must depend on who is the client at that
            // moment.
            auto belvy = QOVA::Model::Character::Create(QOVA::Model::Character::BELVY__GAME_CHARACTER_ID);
            state->SetClient(belvy);
        }
        Agency()->SelectVenue(Venue(DateVenue::British), DateVenue::British);
        // An ASSERT in here leaves the lambda, not the test, so the rest of the row still runs.
        // Any name other than "salon" or "gift" is checked as the date.
        auto checkStep = [&](const char* step) {
            const std::string s = step;
            if (s == "salon") {
                EXPECT_TRUE(IsCurrent<SalonSubSceneRoot>());
                EXPECT_TRUE(Agency()->OfficeMusak().IsPlaying());
                EXPECT_FLOAT_EQ(Agency()->OfficeMusak().Volume(), 1.0f);
            } else if (s == "gift") {
                EXPECT_TRUE(IsCurrent<GiftShopSubSceneRoot>());
                EXPECT_FLOAT_EQ(Agency()->OfficeMusak().Volume(), Agency()->outsideAgencyMusicVolume);
            } else {
                ASSERT_TRUE(state->Date != nullptr);
                EXPECT_EQ(state->Date->Venue, DateVenue::British);
                ASSERT_TRUE(app.RunUntil([&] { return !top->IsChangingScene() && !Agency(); }, 900));
                QOVA::DateSceneRoot* date = nullptr;
                EXPECT_TRUE(top->TryGetSceneRoot(date, false));
            }
        };
        checkStep(c.next);
        if (c.afterSalon) {
            Sub<SalonSubSceneRoot>()->GoToDate();
            checkStep(c.afterSalon);
        }
        // The shop may be the first stop or the one behind the salon. The null test has to come
        // first, because building a std::string from a null pointer is undefined.
        if (std::string(c.next) == "gift" || (c.afterSalon && std::string(c.afterSalon) == "gift")) {
            auto* shop = Sub<GiftShopSubSceneRoot>();
            // The shop needs some frames before it can be skipped, and the date is again created
            // with a delay. Both waits are needed, since the date step asserts at once that the
            // date exists.
            ASSERT_TRUE(app.RunUntil([&] { return shop->IsReady(); }, 900));
            shop->SkipGiftAndGoToDate();
            ASSERT_TRUE(app.RunUntil([&] { return state->Date != nullptr; }, 900));
            checkStep("date");
        }
    }
}

} // namespace DatingAgencySceneFlowTests
} // namespace AgencyTest
