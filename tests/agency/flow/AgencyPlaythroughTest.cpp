/*
 * Plays one whole agency visit in a single test, from the lobby through the hotseat, the
 * confirmation and the envelope draw to the date scene. Nearly every step is an Enter press on
 * whatever holds the focus, so the focus checks between presses also guard the next step. Animated
 * or loading stages are waited for with RunUntil and a limit, which turns a stuck stage into a
 * failure instead of a hang.
 */
#include <gtest/gtest.h>

#include "agency/AgencySceneFixture.h"
#include "agency/venue_draw/Envelope.h"
#include "date/flow/DateSceneRoot.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/Transform.h"
#include "ui/BelvyMessageTitle.h"
#include "ui/UIButton.h"

namespace AgencyTest {
namespace AgencyPlaythroughTests {

using QOVA::DateEnvelopeMiniGame;
using QOVA::Model::DateVenue;

class AgencyPlaythroughTest : public AgencySceneFixture {
protected:
    int ScreenWidth() const override { return 960; }
    void Focus(QOVA::UIButton* button) {
        // A fatal assertion leaves just this helper, not the calling test, which carries on with
        // the focus unchanged.
        ASSERT_NE(button, nullptr);
        Engine::UI::EventSystem::Current()->SetSelectedGameObject(button->GetGameObject());
    }
    // Tolerates a null button and a missing event system, so it can be polled while a screen is
    // still changing.
    bool Focused(QOVA::UIButton* button) const {
        auto* events = Engine::UI::EventSystem::Current();
        return button && events && events->CurrentSelectedGameObject() == button->GetGameObject();
    }
};

TEST_F(AgencyPlaythroughTest, APlayerTakesTheFirstClientFromTheLobbyToAConfirmedDateAtADrawnVenue) {
    OpenAgency();
    ASSERT_TRUE(WaitForWalkIn());
    app.RunFrames(5);
    auto* lobby = Lobby();
    // Kept by value before the scene changes, to be compared with the state's client once the
    // hotseat opens.
    const auto client = state->LobbyList().front();
    // The first client's button, focused as the pad would, chosen with the Enter key.
    Focus(lobby->GetParts().slots[0].button);
    // The first Enter selects the slot and moves the focus to the continue button; the second one
    // leaves the lobby.
    PressEnter();
    ASSERT_EQ(lobby->SelectedSlot(), 0);
    EXPECT_TRUE(Focused(lobby->GetParts().continueButton));
    app.RunFrames(30);
    Shot("agency_lobby_selected.png");
    PressEnter();
    ASSERT_TRUE(IsCurrent<QOVA::HotseatSubSceneRoot>());
    EXPECT_EQ(state->Client(), client);
    auto* seat = Sub<QOVA::HotseatSubSceneRoot>();
    // The introduction's lines go by with Enter; then the black book comes in.
    ASSERT_TRUE(app.RunUntil(
        [&] {
            // The condition also acts: it presses Enter while the story's continue button has the
            // focus, and holds back otherwise so that no press lands elsewhere.
            if (seat->IsPlayingStory()) {
                if (Engine::UI::EventSystem::Current()->CurrentSelectedGameObject() ==
                    seat->GetParts().dialoguePlayer->continueButton->GetGameObject())
                    PressEnter();
                return false;
            }
            return seat->GetParts().backButton->GetGameObject()->ActiveInHierarchy();
        },
        3000));
    Shot("agency_hotseat.png");
    // The player moves to the candidate the hostess points at, compares, and asks for the date.
    const auto prepared = seat->PerfectCandidateForFirstClient();
    ASSERT_NE(prepared, nullptr);
    // This looks through the buttons of the page on show, so the prepared candidate has to be on
    // it.
    for (auto* button : seat->GetParts().blackBook->GetParts().candidateButtons)
        if (button->Character() == prepared) Focus(button->GetParts().button);
    PressEnter();
    ASSERT_TRUE(seat->IsComparing());
    EXPECT_EQ(state->Candidate(), prepared);
    EXPECT_TRUE(Focused(seat->GetParts().comparisonDateButton));
    PressEnter();
    ASSERT_TRUE(IsCurrent<QOVA::HotseatDateConfirmSubSceneRoot>());
    app.RunFrames(30);
    Shot("agency_confirm.png");
    auto* confirm = Sub<QOVA::HotseatDateConfirmSubSceneRoot>();
    EXPECT_TRUE(Focused(confirm->GetParts().confirmButton));
    PressEnter();
    ASSERT_TRUE(IsCurrent<QOVA::DateEnvelopeMiniGameSubScene>());
    auto* game = Sub<QOVA::DateEnvelopeMiniGameSubScene>()->MiniGame();
    ASSERT_TRUE(app.RunUntil([&] { return game->CurrentPhase() == DateEnvelopeMiniGame::Phase::WaitingForStart; }, 300));
    app.RunFrames(20);
    Shot("agency_envelopes_open.png");
    PressEnter(); // a tap anywhere starts the shuffle
    ASSERT_TRUE(app.RunUntil([&] { return game->CurrentPhase() == DateEnvelopeMiniGame::Phase::Picking; }, 1200));
    app.RunFrames(20);
    Shot("agency_envelopes_shuffled.png");
    QOVA::Envelope* british = nullptr;
    // The envelope is found by its venue after the shuffle, so its final position doesn't matter.
    // Each reference is checked because it may no longer point to a live envelope.
    for (auto& ref : game->Envelopes())
        if (auto* e = ref.Get(); e && e->DateVenue() == DateVenue::British) british = e;
    ASSERT_NE(british, nullptr);
    Focus(british->Button());
    PressEnter();
    ASSERT_TRUE(app.RunUntil([&] { return game->CurrentPhase() == DateEnvelopeMiniGame::Phase::WaitingForContinue; }, 300));
    app.RunFrames(40);
    Shot("agency_venue_revealed.png");
    // Reaching the phase is not enough: Enter goes to the focused button, so the wait lasts until
    // that is the continue button.
    ASSERT_TRUE(app.RunUntil([&] { return Focused(game->GetParts().continueButton); }, 300));
    PressEnter();
    // Both conditions are needed, as the agency must be gone and the scene change finished before
    // the date is examined.
    ASSERT_TRUE(app.RunUntil([&] { return !top->IsChangingScene() && !Agency(); }, 900));
    ASSERT_NE(state->Date, nullptr);
    EXPECT_EQ(state->Date->Venue, DateVenue::British);
    ASSERT_NE(state->Date->PreDateInfo, nullptr);
    EXPECT_EQ(state->Date->PreDateInfo->MinutesUntilDate, 60);
    QOVA::DateSceneRoot* date = nullptr;
    EXPECT_TRUE(top->TryGetSceneRoot(date, false));
}

} // namespace AgencyPlaythroughTests
} // namespace AgencyTest
