/*
 * Boots the game's root with the agency's scenes and a seeded new game, and gives tests the steps
 * a player takes there. The overrides set up the screen, the scenes and the state; OpenAgency then
 * changes to the agency, and the lookups that follow reach its sub scenes through `top`. Waits run
 * the app frame by frame up to a limit and report failure by their result or a fatal assertion.
 */
#pragma once
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "agency/AgencyScreenshot.h"
#include "agency/bio/UIBlackBook.h"
#include "agency/flow/AgencyScenes.h"
#include "agency/gift_shop/GiftShop.h"
#include "agency/flow/DatingAgencySceneRoot.h"
#include "agency/flow/HotseatDateConfirmSubSceneRoot.h"
#include "agency/flow/HotseatSubSceneRoot.h"
#include "agency/flow/LobbySubSceneRoot.h"
#include "agency/venue_draw/DateEnvelopeMiniGame.h"
#include "agency/venue_draw/DateEnvelopeMiniGameSubScene.h"
#include "characters/ColorData.h"
#include "menus/town_map/LocationController.h"
#include "menus/town_map/LocationsSubSceneRoot.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/story/OrvaDataResourceManager.h"
#include "core/toolbox/RandomToolbox.h"
#include "date/flow/DateScenes.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneRegistry.h"
#include "engine/audio/AudioManager.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "engine/ui/Button.h"
#include "model/characters/Character.h"
#include "model/characters/generation/CharacterCreator.h"
#include "model/characters/generation/ColorData.h"
#include "model/state/GameSettings.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "model/text/GameTextStrings.h"
#include "model/text/StringsLanguageLoader.h"
#include "platform/ContentIndex.h"
#include "platform/DataFolder.h"
#include "platform/MainQueue.h"
#include "platform/PreferenceStore.h"
#include "platform/TextAssets.h"
#include "shell/PlayableSceneData.h"
#include "shell/ShellScenes.h"
#include "shell/Top.h"
#include "shell/TutorialMessageDisplay.h"
#include "support/GameSceneFixture.h"
#include "support/LogCapture.h"
#include "support/ShippedGameData.h"
#include "support/ShippedPack.h"
#include "ui/DialoguePlayer.h"
#include "ui/UIButton.h"
#include "ui/UIFullscreenButton.h"

namespace AgencyTest {

using CountingTutorialDisplay = QOVATest::CountingTutorialDisplay;

// The game's root over the shipped pack with a new game; the agency's and the venues' sets are the game's own.
class AgencySceneFixture : public QOVATest::GameSceneFixture {
protected:
    int ScreenWidth() const override { return 320; }
    // The town map first, as the game registers it with the menus: the agency's set takes it in.
    void RegisterScenes() override {
        QOVA::LocationsSubSceneRoot::RegisterScene();
        QOVA::AgencyScenes::Register();
    }
    void StartGame() override {
        // The seed is set before the state exists, so every random draw from here on,
        // MakeCharacter's included, starts from the same point in each run.
        VXToolbox::RandomToolbox::ResetSeed(5858, 0);
        // `state` and the game's current state are one shared object: a change made through
        // `state` is what the game reads. Replacing only one of the two would split them.
        state = std::make_shared<QOVA::Model::GameState>();
        QOVA::Model::GameState::Set(state);
    }

    // Needs the state from StartGame for its ID. The traits are random, so a test sets the ones it
    // checks itself.
    std::shared_ptr<QOVA::Model::Character> MakeCharacter(bool client) {
        auto c = QOVA::Model::Character::Create(state->GenerateID());
        QOVA::Model::CharacterCreator::SetupRandomCharacter(*c, false);
        c->AddGameStateData(client);
        return c;
    }
    void CompleteADate() { state->Player.Stats.UpdateStat("datesCompleted", 1); }

    // The change of scene takes many frames, so this waits for its end as well as for an agency
    // root. A failed assertion here returns from this method only; the calling test goes on.
    void OpenAgency() {
        top->ChangeScene(QOVA::PlayableSceneData::Find(QOVA::DateScenes::AgencySet));
        ASSERT_TRUE(app.RunUntil([&] { return !top->IsChangingScene() && Agency(); }, 900));
    }
    // The lookup's result is dropped because `root` starts as null; callers test the pointer.
    QOVA::DatingAgencySceneRoot* Agency() const {
        QOVA::DatingAgencySceneRoot* root = nullptr;
        top->TryGetSceneRoot(root, false);
        return root;
    }
    template <class T>
    bool IsCurrent() const {
        // The current sub scene is tested for null first, or a missing one would equal a missing
        // Sub<T>() and count as a match.
        auto* agency = Agency();
        return agency && agency->CurrentSubScene() && agency->CurrentSubScene() == Sub<T>();
    }
    QOVA::LobbySubSceneRoot* Lobby() const { return Sub<QOVA::LobbySubSceneRoot>(); }
    // Looks the lobby up again at each check, so it may be called before the lobby is there.
    bool WaitForWalkIn(int frames = 900) {
        return app.RunUntil([&] { return Lobby() && Lobby()->PlayedEnterAnimations(); }, frames);
    }
    std::string CurrentSceneName() const {
        auto* root = top->GetSceneRoot();
        return root ? root->GetGameObject()->GetScene()->Name() : std::string();
    }

    void Shot(const std::string& name) { SaveScreenshot(app, name); }

    // Taps through the hot seat's story (skipping an introduction) until the black book is in.
    bool FinishHotseatStory(int frames = 900) {
        // Looked up once, before the wait: the hot seat must already be there, or the result is
        // false at once.
        auto* seat = Sub<QOVA::HotseatSubSceneRoot>();
        if (!seat) return false;
        return app.RunUntil(
            [&] {
                // While the story plays, a check makes at most one press and returns false, so the
                // end is only reported by a later check that finds the story over. Skipping goes
                // before tapping on.
                if (seat->IsPlayingStory()) {
                    auto* skip = seat->GetParts().skipButton;
                    auto* tap = seat->GetParts().dialoguePlayer ? seat->GetParts().dialoguePlayer->continueButton.Get() : nullptr;
                    if (skip && skip->GetGameObject()->ActiveInHierarchy())
                        seat->SkipClientIntroButtonClicked();
                    else if (tap && tap->GetGameObject()->ActiveInHierarchy())
                        tap->Button()->Press();
                    return false;
                }
                // The end of the story is not enough: the book and the back button must both be
                // showing before a test may use the seat.
                auto* book = seat->GetParts().blackBook;
                return book && book->GetGameObject()->ActiveInHierarchy() &&
                       seat->GetParts().backButton->GetGameObject()->ActiveInHierarchy();
            },
            frames);
    }
    // The black book's choice, then the date button, as a player picks and asks for the date.
    void DateWith(const std::shared_ptr<QOVA::Model::Character>& candidate) {
        // Calls the seat's handlers directly instead of clicking. The story must be over first and
        // the candidate chosen before the date is asked for.
        auto* seat = Sub<QOVA::HotseatSubSceneRoot>();
        ASSERT_NE(seat, nullptr);
        ASSERT_TRUE(FinishHotseatStory());
        seat->OnBlackBookCharacterSelected(candidate);
        seat->DateButtonClicked();
    }
};

} // namespace AgencyTest
