/*
 * Applies the developer records that change a running game: the chosen food, the player's
 * progression and the game speed. Each Run first checks that its record is enabled, then writes
 * straight into the current game state or the engine's clock. The progression steps run in order,
 * with the level first, since the unlock check depends on it.
 */
#include "tools/dev/TestingDataAssets.h"

#include <algorithm>

#include "model/progression/ConversationType.h"
#include "model/state/GameState.h"
#include "shell/Top.h"
#include "platform/Log.h"

namespace QOVA::Tools {

// The two raw strings are joined into one JSON text, so the comma that ends the first belongs to
// the JSON and separates two challenges.
std::string DailyChallengesTestingData::DefaultMockServerJsonResponse() {
    return R"({"DateTs":0,"Challenges":{"#challenge001":{},"#challenge002":{"Stat1":2,"Pearls":10},)"
           R"("#challenge010":{"Param1":0,"Param2":1},"#challenge011":{},"#challenge012":{}}})";
}

void FlingFoodTestingData::Run() {
    if (!_enabled || !_overrideFood) return;
    const auto& state = Model::GameState::Current();
    if (state && state->Date) state->Date->ChosenFoodKey = _foodKey;
}

void ProgressionTestingData::Run() {
    if (!_enabled) return;
    const auto& state = Model::GameState::Current();
    if (!state) return;
    auto& player = state->Player;
    auto& progression = state->Progression;
    // A level set for a test start only; a start from the title keeps the saved level.
    Top* top = Top::Instance();
    if (_overridePlayerLevel && top && !top->StartedFromTitleScene()) {
        // Each pass adds the XP the player reports as needed for the next level. The level stops
        // at 20 at the latest: a starting level of 25 still ends the loop there.
        while (player.GetDisplayLevel() < _startingPlayerLevel && player.GetDisplayLevel() < 20) {
            const int before = player.GetDisplayLevel();
            player.AddXP(player.GetRequiredXPForNextLevel(player.GetCurrentXP()));
            if (player.GetDisplayLevel() == before) break; // a threshold table that never rises
        }
        // Runs after the loop, so the check sees the level finally reached.
        if (!_skipUnlocks) progression.CheckProgression(player);
    }
    if (_setToPrestigeLevel1) player.Prestige();
    if (_unlockAllTypesOnStart)
        for (int i = 0; i < 10; ++i) {
            // The values 0 to 9 are cast to stereotypes; the search keeps one that is already
            // unlocked from being listed twice.
            const auto type = static_cast<Model::Stereotype>(i);
            auto& unlocked = progression.StereotypesUnlocked;
            if (std::find(unlocked.begin(), unlocked.end(), type) == unlocked.end()) unlocked.push_back(type);
        }
    // Sets the count outright, so it can also lower what the save holds.
    if (_overrideNumBlackBookPagesUnlocked) progression.NumBlackBookPages = _numBlackBookPagesUnlocked;
    using Topic = Model::ConversationType;
    auto& topics = progression.ConversationsUnlocked;
    if (_unlockActivityTrait) topics.push_back(Topic::Activity);
    if (_unlockControllingTrait) topics.push_back(Topic::Controlling);
    if (_unlockSocialTrait) topics.push_back(Topic::Social);
    if (_unlockTraditionTrait) topics.push_back(Topic::Tradition);
    if (_unlockRomanceTrait) topics.push_back(Topic::Romance);
    // Juicy secrets need two changes, the date chemistry flag and the topic.
    if (_unlockJuicySecrets) {
        progression.DateChemistryUnlocked = true;
        topics.push_back(Topic::JuicySecrets);
    }
    // From here on a switch can turn a feature on but not off: left false, it keeps the saved
    // value.
    if (_unlockKickButton) progression.CanKickClients = true;
    if (_unlockPanicButton) progression.CanFlushClients = true;
    if (_unlockMegaphoneButton) progression.CanCallClients = true;
    if (_unlockCandidatePinning) progression.CanPinCandidates = true;
    if (_unlockCheapGiftShop) progression.CheapGiftsUnlocked = true;
    if (_unlockExpensiveGiftShop) progression.ExpensiveGiftsUnlocked = true;
    if (_unlockSalon) progression.SalonUnlocked = true;
    if (_belvyPinsUnlocked) progression.BelvyPinsUnlocked = true;
}

void RuntimeTestingData::Run() {
    if (!_enabled || !_overrideGameSpeed) return;
    Engine::Time::SetTimeScale(static_cast<float>(_startGameSpeed));
    Platform::Log::Message("OVERRIDING GAME SPEED");
}

} // namespace QOVA::Tools
