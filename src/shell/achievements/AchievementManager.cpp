/*
 * Links the current game's achievements to the social platform, the player's coins and the pop-up.
 * Initialise subscribes to the game state that is current at that moment, while the other methods
 * look the state up at each call. It must therefore run again after the current state is replaced,
 * or events of the new one are not heard.
 */
#include "shell/achievements/AchievementManager.h"

#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetTable.h"
#include "core/toolbox/StringToolbox.h"
#include "model/progression/Achievements.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "platform/Log.h"
#include "shell/achievements/AchievementDisplay.h"
#include "shell/social/SocialManager.h"

namespace QOVA {

namespace {
Model::GameState* CurrentState() { return Model::GameState::Current().get(); }
} // namespace

void AchievementManager::Initialise() {
    Platform::Log::Message("Achievement Manager Initialised");
    // Dropped first, so a second call does not handle each event twice, and a call without a game
    // state leaves no subscription behind.
    _unlockedSubscription.Reset();
    _progressSubscription.Reset();
    Model::GameState* state = CurrentState();
    if (!state) return;
    Model::Achievements& achievements = state->Player.Achievements;
    // The handler keeps this pointer, so the manager must stay at the same address while
    // subscribed.
    _unlockedSubscription = achievements.OnAchievementUnlocked.Subscribe(
        [this](const std::string& key) { UnlockAchievement(key); });
    _progressSubscription = achievements.OnAchievementProgressChanged.Subscribe(
        [this](const std::string& key, int current, int target) { UpdateAchievementProgress(key, current, target); });
}

void AchievementManager::UnlockAchievement(const std::string& achievementKey) {
    Platform::Log::Message("Achievement Manager reports achievement unlocked with key " + achievementKey + ".");
    if (achievementKey.empty()) return;
    std::string name, description, sprite;
    int coins = 0;
    // Without the table the texts stay empty and the coins 0, but the unlock is still reported and
    // handed to the pop-up.
    if (auto table = SpreadsheetDatabase::Instance().GetTable(Model::Achievements::TableName)) {
        name = table->GetValue(achievementKey, "Name");
        description = table->GetValue(achievementKey, "Description");
        sprite = table->GetValue(achievementKey, "Sprite");
        if (!VXToolbox::StringToolbox::TryParseInt(table->GetValue(achievementKey, "Coins"), coins)) coins = 0;
    }
    SocialManager::UnlockAchievement(achievementKey);
    // Paid here, not when the pop-up reaches its coin step, so quitting or saving in between loses
    // nothing; the pop-up's flight only shows it.
    Model::GameState* state = CurrentState();
    if (state && coins > 0) state->Player.AddCoins(coins);
    if (_display)
        _display->ShowAchievement(Model::GameText::GetString(name), Model::GameText::GetString(description), sprite,
                                  coins);
    if (!state) return;
    Model::Achievements& achievements = state->Player.Achievements;
    // Comes last, so the achievement that completes the count reaches the pop-up before the
    // follow-up does. The count must equal 28: at 27 nothing happens yet. The unlock is made in
    // the model rather than by calling this method, so it is recorded there like any other.
    if (!achievements.IsUnlocked(FollowUpAchievement) && achievements.GetBaseSetUnlockedCount() == FollowUpBaseSetCount)
        achievements.UnlockAchievement(FollowUpAchievement);
}

void AchievementManager::UpdateAchievementProgress(const std::string& achievementKey, int current, int target) {
    // Progress of an achievement already unlocked is not sent on.
    if (!IsUnlocked(achievementKey)) SocialManager::UpdateAchievement(achievementKey, current, target);
}

bool AchievementManager::IsUnlocked(const std::string& achievementKey) const {
    Model::GameState* state = CurrentState();
    // Without a game state every key counts as locked.
    return state && state->Player.Achievements.IsUnlocked(achievementKey);
}

std::vector<std::string> AchievementManager::GetAchievements() const {
    Model::GameState* state = CurrentState();
    return state ? state->Player.Achievements.GetUnlockList() : std::vector<std::string>{};
}

int AchievementManager::GetAchievementProgressCount(const std::string& achievementKey) const {
    Model::GameState* state = CurrentState();
    if (!state) return 0;
    // Progress is the raw value of the stat tied to the achievement, not capped at the target; an
    // achievement without a stat reports 0.
    const std::string statId = Model::Achievements::GetStatIDForAchievement(achievementKey);
    return statId.empty() ? 0 : state->Player.Stats.GetIntStatValue(statId);
}

void AchievementManager::SynchronizeWithSocialPlatform() const {
    // Goes straight to SocialManager and not through UnlockAchievement, which would pay the coins
    // and show the pop-ups again.
    for (const auto& key : GetAchievements()) SocialManager::UnlockAchievement(key);
}

} // namespace QOVA
