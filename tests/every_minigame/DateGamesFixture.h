#pragma once
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "characters/ColorData.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/story/OrvaDataResourceManager.h"
#include "core/story/StoryContext.h"
#include "core/toolbox/RandomToolbox.h"
#include "date/flow/DateSceneRoot.h"
#include "date/flow/DateScenes.h"
#include "date/flow/RestaurantSubSceneRoot.h"
#include "date/flow/TaxiHomeSubSceneRoot.h"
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
#include "ui/UIButton.h"
#include "ui/UIChoiceBubble.h"

namespace EveryMiniGame {

// The game's root over the shipped pack (tables, English texts, stories, the venues' scene sets) and a
// seeded game whose client and candidate go on a date, as the agency hands them over.
class DateGamesFixture : public QOVATest::GameSceneFixture {
protected:
    static constexpr std::int32_t kSeed = 4242;

    void RegisterScenes() override { RegisterAgencyStandIn(); }

    // A new seeded game: the same seed makes the same couple and the same evening up to the first
    // result that differs.
    void NewGame(std::int32_t seed = kSeed) {
        VXToolbox::RandomToolbox::ResetSeed(seed, 0);
        NewCouple();
        // Enough for every paid hint of an evening.
        state->Player.SetCoins(1000);
    }

    // The agency's hand-over: the dilemmas drawn from these rotations, then the venue's scene set.
    void StartDate(const std::string& midKey, const std::string& endKey,
                   QOVA::Model::DateVenue venue = QOVA::Model::DateVenue::British) {
        state->Progression.MidDateDilemmasUnlocked = {midKey};
        state->Progression.EndDateDilemmasUnlocked = {endKey};
        state->StartDate(venue);
        state->Date->IsGoodWeather = true;
        top->ChangeScene(QOVA::PlayableSceneData::Find(QOVA::DateScenes::VenueSetName(venue)));
        ASSERT_TRUE(app.RunUntil([&] { return !top->IsChangingScene() && Date(); }, 900));
    }

    QOVA::RestaurantSubSceneRoot* Restaurant() const {
        auto* date = Date();
        auto* restaurant = Sub<QOVA::RestaurantSubSceneRoot>();
        return date && restaurant && date->CurrentSubScene() == restaurant ? restaurant : nullptr;
    }
    bool AtTaxiHome() const {
        auto* date = Date();
        return date && date->CurrentSubScene() && date->CurrentSubScene() == Sub<QOVA::TaxiHomeSubSceneRoot>();
    }

    // A left click at the middle of a control, in window points.
    void Click(Engine::GameObject* target);

    // Plays the evening as a player at the keyboard: Enter on every line and on the focused option of
    // every choice (while `chooseLast` says so, a click on the bubble's last option instead), while `step`
    // gets each frame first and returns true when it played that frame itself. Until `done` or the frame
    // cap. The evening runs at four times its speed, to keep the test short.
    bool PlayEvening(const std::function<bool()>& done, const std::function<bool()>& step,
                     const std::function<bool()>& chooseLast = {}, int maxFrames = 12000);
};

} // namespace EveryMiniGame
