/*
 * Decides what the main menu shows, from values handed in and without touching the scene. NextStep
 * and ChooseTutorial are priority lists in which the first condition that holds wins, so the order
 * of their lines is part of the rule. The others work out reward coins, badge text, "new" marks
 * and a save slot name.
 */
#include "menus/main_menu/MainMenuRules.h"

#include <algorithm>
#include <iterator>

#include "model/letters/LetterInformationBase.h"
#include "model/progression/StatStrings.h"
#include "model/state/GameState.h"

namespace QOVA::MainMenuRules {

StartUpStep NextStep(bool hasCreatedCharacter, bool hasShownIntro, bool defeatedBelvy, bool leveledUp,
                     bool dailyRewardPending) {
    // Without a character the last three flags are ignored.
    if (!hasCreatedCharacter) return hasShownIntro ? StartUpStep::PlayerCreation : StartUpStep::Intro;
    if (defeatedBelvy) return StartUpStep::EndOfGame;
    if (leveledUp) return StartUpStep::LevelUp;
    if (dailyRewardPending) return StartUpStep::DailyReward;
    return StartUpStep::Menu;
}

std::int32_t DailyRewardCoins(std::int32_t consecutiveDays) {
    if (consecutiveDays < 2) return 0;
    // Day 2 gives 10, day 4 gives 30 and day 6 gives 50; day 7 would give 60 and is held at 50.
    return std::min<std::int32_t>(10 * consecutiveDays - 10, 50);
}

MenuTutorial ChooseTutorial(const Model::GameState& state) {
    const auto& tutorial = state.Tutorial;
    const auto& stats = state.Player.Stats;
    const int datesCompleted = stats.GetIntStatValue(Model::StatStrings::datesCompleted);
    const int matchesMade = stats.GetIntStatValue(Model::StatStrings::matchesMade);
    if (!tutorial.HasSeenMessage(WelcomeTutorial)) return MenuTutorial::Welcome;
    // Exactly one date: after a second, this tutorial no longer applies.
    if (datesCompleted == 1 && !tutorial.HasSeenMessage(FirstDateTutorial)) return MenuTutorial::FirstDate;
    if (matchesMade >= 3 && !tutorial.HasSeenMessage(OnlineUnlockTutorial)) return MenuTutorial::OnlineUnlock;
    // With four matches the online tutorial above still goes first until it has been seen.
    if (matchesMade >= 4 && !state.Progression.BelvyPinsUnlocked && !tutorial.HasSeenMessage(BelvyPinsTutorial))
        return MenuTutorial::BelvyPins;
    if (state.Player.GameCompletedCount >= 1 && !tutorial.HasSeenMessage(GameCompletedTutorial))
        return MenuTutorial::GameCompleted;
    return MenuTutorial::None;
}

std::string FriendRequestsLabel(std::size_t requests) {
    if (requests == 0) return {};
    if (requests > 9) return "9+";
    return std::to_string(requests);
}

bool HasUnseenShopUnlocks(const Model::Progression& progression) {
    return std::any_of(std::begin(ShopUnlockTables), std::end(ShopUnlockTables),
                       [&](const char* table) { return progression.HasUnseenUnlockablesForTable(table); });
}

bool HasNewLetters(const std::vector<std::shared_ptr<Model::LetterInformationBase>>& letters,
                   const Platform::DateTime& utcNow) {
    return std::any_of(letters.begin(), letters.end(), [&](const auto& letter) {
        // Null entries are skipped. The comparison is strict, so a letter due at exactly utcNow
        // does not count yet.
        return letter && !letter->Read && letter->LetterSendDateTime < utcNow;
    });
}

std::string ResetSlotName(const std::string& name, bool (*slotExists)(const std::string&)) {
    // FNV-1a over the bytes, kept unsigned: no absolute value of the most negative hash to overflow.
    std::uint32_t hash = 2166136261u;
    // Reading bytes as unsigned gives accented names the same hash whether or not plain char is
    // signed.
    for (unsigned char c : name) {
        hash ^= c;
        hash *= 16777619u;
    }
    // An empty name skips the hashing loop and gives save_2166136261; if that is taken,
    // save_2166136262 is tried next. With a null slotExists the first name is returned unchecked.
    std::string slot = "save_" + std::to_string(hash);
    // A name can hash to a slot in use; step on rather than overwrite someone's game.
    for (std::uint32_t step = 1; slotExists && slotExists(slot) && step != 0; ++step)
        slot = "save_" + std::to_string(hash + step);
    return slot;
}

} // namespace QOVA::MainMenuRules
