#pragma once
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "characters/ColorData.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/story/OrvaDataResourceManager.h"
#include "core/toolbox/RandomToolbox.h"
#include "date/dilemmas/DilemmaStandIns.h"
#include "date/flow/DateSceneRoot.h"
#include "date/flow/DateScenes.h"
#include "date/analysis/PostDateAnalysisSubSceneRoot.h"
#include "date/flow/DateFailedSubSceneRoot.h"
#include "date/flow/DateSuccessSubSceneRoot.h"
#include "date/flow/TaxiHomeSubSceneRoot.h"
#include "date/flow/RestaurantSubSceneRoot.h"
#include "date/flow/DebugState.h"
#include "date/flow/DateScreenshot.h"
#include "date/flow/TaxiArriveSubSceneRoot.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneRegistry.h"
#include "engine/Time.h"
#include "engine/audio/AudioManager.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "engine/ui/EventSystem.h"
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
#include "shell/PlaceholderSceneRoot.h"
#include "shell/PlayableSceneData.h"
#include "shell/ShellScenes.h"
#include "shell/Top.h"
#include "shell/TutorialMessageDisplay.h"
#include "support/GameSceneFixture.h"
#include "support/LogCapture.h"
#include "support/ShippedGameData.h"
#include "support/ShippedPack.h"
#include "ui/UIChoiceBubble.h"

namespace DateTest {

using CountingTutorialDisplay = QOVATest::CountingTutorialDisplay;

// The game's root over the shipped pack (tables, English texts, stories) with a seeded game whose
// client and candidate are about to go on a date; the venue sets are the game's own.
class DateSceneFixture : public QOVATest::GameSceneFixture {
protected:
    void RegisterScenes() override { RegisterAgencyStandIn(); }
    void StartGame() override {
        VXToolbox::RandomToolbox::ResetSeed(4242, 0);
        NewGame();
    }
    void NewGame() { NewCouple(); }

    // The agency's hand-over: a date at the venue, then its scene set.
    void StartDate(QOVA::Model::DateVenue venue, bool goodWeather = true) {
        state->StartDate(venue);
        state->Date->IsGoodWeather = goodWeather;
        top->ChangeScene(QOVA::PlayableSceneData::Find(QOVA::DateScenes::VenueSetName(venue)));
        ASSERT_TRUE(app.RunUntil([&] { return !top->IsChangingScene(); }, 600));
        ASSERT_NE(Date(), nullptr);
    }

    template <class T>
    bool WaitForScreen(int maxFrames = 900) {
        return app.RunUntil(
            [&] {
                auto* date = Date();
                return date && date->CurrentSubScene() && date->CurrentSubScene() == Sub<T>();
            },
            maxFrames);
    }

    void UsePad() { Tap(pad->ButtonEast()); }

    // Plays the restaurant's stories as a player would: Enter on every line and on the focused
    // option of every choice, until `done`. The evening's breaks and walks run at four times the
    // speed, to keep the tests short.
    template <class Done>
    bool PlayUntil(Done done, int maxFrames = 3000) {
        const float scale = Engine::Time::TimeScale();
        Engine::Time::SetTimeScale(4);
        bool reached = false;
        for (int frame = 0; frame < maxFrames && !(reached = done()); ++frame) {
            auto* events = Engine::UI::EventSystem::Current();
            auto* focused = events ? events->CurrentSelectedGameObject() : nullptr;
            auto* restaurant = Sub<QOVA::RestaurantSubSceneRoot>();
            auto* bubble = restaurant ? restaurant->ChoiceBubble() : nullptr;
            // The bubble takes its choice once it has grown in.
            bool growing = bubble && bubble->GetGameObject()->ActiveInHierarchy() &&
                           bubble->GetTransform().LocalScale().x < 0.99f;
            // A dilemma's mini-game is played with a good result for the player.
            if (DilemmaStandIns::FinishWaiting(restaurant))
                app.RunFrame();
            else if (focused && focused->ActiveInHierarchy() && !growing)
                PressEnter();
            else
                app.RunFrame();
        }
        Engine::Time::SetTimeScale(scale);
        return reached;
    }
    bool PlayRestaurant() {
        return PlayUntil([&] {
            auto* date = Date();
            return date && date->CurrentSubScene() == Sub<QOVA::TaxiHomeSubSceneRoot>();
        });
    }

    // Plays the ride home's lines with Enter, as a player would, until its choice bubble has grown in
    // (true) or the date has left the ride; a choice on screen is left to the test.
    bool RideToChoice(int maxFrames = 1200) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            auto* taxi = Sub<QOVA::TaxiHomeSubSceneRoot>();
            auto* date = Date();
            if (!taxi || !date || date->CurrentSubScene() != taxi) return false;
            auto* bubble = taxi->ChoiceBubble();
            if (bubble && bubble->GetGameObject()->ActiveInHierarchy()) {
                if (bubble->GetTransform().LocalScale().x >= 0.99f) return true;
                app.RunFrame();
                continue;
            }
            auto* events = Engine::UI::EventSystem::Current();
            auto* focused = events ? events->CurrentSelectedGameObject() : nullptr;
            if (focused && focused->ActiveInHierarchy())
                PressEnter();
            else
                app.RunFrame();
        }
        return false;
    }
    // Plays the ride's lines until the date has moved on from it.
    bool RideToTheEnd(int maxFrames = 1200) {
        RideToChoice(maxFrames);
        auto* date = Date();
        return date && date->CurrentSubScene() != Sub<QOVA::TaxiHomeSubSceneRoot>();
    }

    static void SetOutcome(QOVA::Model::DateOutcome outcome) {
        const auto& s = QOVA::Model::GameState::Current();
        s->ClientDatingHistory->GetOrCreateHistoryWithCandidate(s->Candidate()->ID())->CurrentDate()->Outcome = outcome;
    }

    void Shot(const std::string& name) { SaveScreenshot(app, name); }
};

} // namespace DateTest
