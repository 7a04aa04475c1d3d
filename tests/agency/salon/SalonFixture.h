/*
 * Brings the salon scene up inside a running test app and steers it to the points where tests act.
 * Load sets the coins, loads the scene and switches the salon on, Begin starts the visit and taps
 * through the greeting, and Open does both. Tests that change the client first call Load and Begin
 * themselves and make the change in between. The helpers below them read the shared game state and
 * the focus.
 */
#pragma once
#include <memory>
#include <string>

#include "agency/AgencySceneFixture.h"
#include "agency/salon/SalonCompareUI.h"
#include "agency/salon/SalonScreens.h"
#include "agency/salon/SalonSubSceneRoot.h"
#include "agency/salon/SalonWidgets.h"
#include "core/spreadsheet/SpreadsheetTable.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "model/characters/CharacterClientState.h"
#include "model/dates/PreDateInfo.h"
#include "support/TableGuard.h"
#include "ui/UIButton.h"

namespace AgencyTest {

// The salon's sub-scene by itself, over the shipped pack, with a client and a candidate.
class SalonFixture : public AgencySceneFixture {
protected:
    // A non-void function cannot use the ASSERT macros, so a salon that is not found is reported
    // as null for the caller to assert on.
    QOVA::SalonSubSceneRoot* Load(int coins = 1000) {
        state->Player.SetCoins(coins);
        Engine::SceneManager::LoadSceneAsync(QOVA::AgencyScenes::SalonScene);
        EXPECT_TRUE(app.RunUntil([&] { return Engine::SceneManager::IsLoaded(QOVA::AgencyScenes::SalonScene); }, 20));
        auto* salon = Engine::SceneManager::FindObjectOfType<QOVA::SalonSubSceneRoot>(true);
        if (!salon) return nullptr;
        salon->CreateTestData();
        salon->SceneLoaded(0);
        salon->GetGameObject()->SetActive(true);
        return salon;
    }
    void Begin(QOVA::SalonSubSceneRoot* salon) {
        salon->SceneBegin();
        // The stylist's lines are tapped away as soon as each can be.
        auto* message = salon->GetParts().menu->GetParts().stylistMessage;
        // The wait ends for either of two reasons, so the line is tapped only if it really takes a
        // tap. Ten rounds bound a greeting that does not finish.
        for (int line = 0; line < 10 && !salon->IsReady(); ++line) {
            app.RunUntil([&] { return salon->IsReady() || (message->GetGameObject()->ActiveSelf() && message->TapToContinueReady()); },
                         600);
            if (message->TapToContinueReady()) message->TapToContinueClicked();
        }
        ASSERT_TRUE(app.RunUntil([&] { return salon->IsReady(); }, 600));
    }
    QOVA::SalonSubSceneRoot* Open(int coins = 1000) {
        auto* salon = Load(coins);
        if (salon) Begin(salon);
        return salon;
    }
    // Confirms the open preview once it takes input and waits until the treatment has finished.
    void ConfirmPreview(QOVA::SalonSubSceneRoot* salon) {
        auto* preview = salon->GetParts().preview;
        ASSERT_TRUE(app.RunUntil([&] { return preview->IsReady(); }, 300));
        preview->Confirm();
        // An idle timer alone proves nothing, as it is also idle when a payment was refused. The
        // menu coming back marks the end.
        ASSERT_TRUE(app.RunUntil([&] { return !salon->GetParts().preview->GetParts().treatmentTimer->IsPlaying() &&
                                             salon->GetParts().menu->GetGameObject()->ActiveSelf(); },
                                 900));
    }
    // Without a pre-date record the result is a number that no test expects, so the comparison
    // fails instead of the test crashing.
    int Minutes() const { return state->PreDateInfo ? state->PreDateInfo->MinutesUntilDate : -999; }
    std::shared_ptr<QOVA::Model::Character> Client() const { return state->Client(); }
    Engine::GameObject* Focused() const {
        auto* events = Engine::UI::EventSystem::Current();
        return events ? events->CurrentSelectedGameObject() : nullptr;
    }
    // Null counts as not shown, and so does an object that is active itself under an inactive
    // parent.
    static bool Shown(const Engine::Component* c) { return c && c->GetGameObject()->ActiveInHierarchy(); }
    static bool Shown(const Engine::GameObject* o) { return o && o->ActiveInHierarchy(); }
};

} // namespace AgencyTest
