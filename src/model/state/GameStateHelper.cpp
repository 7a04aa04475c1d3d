/*
 * Builds game states, either a plain new one or one with progress filled in. The second raises the
 * player level by level through the normal progression check, then adds the stereotypes, dilemmas
 * and conversation types that levelling did not bring, and works on the given state in place.
 */
#include "model/state/GameStateHelper.h"

#include <algorithm>

#include "core/toolbox/ArrayToolbox.h"
#include "core/toolbox/Logger.h"
#include "model/characters/generation/CharacterCreator.h"
#include "model/state/GameState.h"

namespace QOVA::Model {

std::shared_ptr<GameState> GameStateHelper::CreateNewGameState() { return std::make_shared<GameState>(); }

std::shared_ptr<GameState> GameStateHelper::CreateFullyUnlockedGameState(std::shared_ptr<GameState> state) {
    if (!state) state = CreateNewGameState();
    auto& player = state->Player;
    auto& progression = state->Progression;
    player.HasCreatedCharacter = true;
    player.Avatar = Character::Create(-100);
    CharacterCreator::SetupRandomCharacter(*player.Avatar, false);
    // The player's name is copied from the avatar, so it has to wait until the random setup has
    // run.
    player.FirstName = player.Avatar->FirstName();
    player.LastName = player.Avatar->LastName();
    // Each pass adds just the experience missing for the next level and then checks progression,
    // so the unlocks of every level on the way are collected. They are marked as seen at once.
    while (player.Level < 19) {
        auto level = player.Level;
        player.AddXP(player.GetRequiredXPForNextLevel(player.GetCurrentXP()));
        for (auto& key : progression.CheckProgression(player))
            progression.UnlockablesStates[key] = Progression::UnlockableState::UnlockableSeen;
        // Without experience thresholds no level can be reached.
        if (player.Level == level) {
            Logger::Instance().LogWarning("Could not raise the player past level " + std::to_string(level) + ".");
            break;
        }
    }
    // Levelling may already have unlocked some of these, so only missing ones are added. If 0 and
    // 3 are present, the other eight of 0 to 9 are appended.
    for (int i = 0; i < 10; ++i) {
        auto s = static_cast<Stereotype>(i);
        auto& list = progression.StereotypesUnlocked;
        if (std::find(list.begin(), list.end(), s) == list.end()) list.push_back(s);
    }
    // Feeds each unlock step from 0 to 9 into both lists; they are shuffled only afterwards, so
    // the order does not follow the steps.
    for (int unlock = 0; unlock <= 9; ++unlock) {
        progression.UpdateDilemmasList(Progression::MidDateDilemmasTable, progression.MidDateDilemmasUnlocked, unlock);
        progression.UpdateDilemmasList(Progression::EndDateDilemmasTable, progression.EndDateDilemmasUnlocked, unlock);
    }
    VXToolbox::ArrayToolbox::Shuffle(progression.MidDateDilemmasUnlocked, true);
    VXToolbox::ArrayToolbox::Shuffle(progression.EndDateDilemmasUnlocked, true);
    for (auto type : {ConversationType::Activity, ConversationType::Controlling, ConversationType::Social,
                      ConversationType::Tradition, ConversationType::Romance}) {
        auto& list = progression.ConversationsUnlocked;
        if (std::find(list.begin(), list.end(), type) == list.end()) list.push_back(type);
    }
    // A count above zero also makes GameState::EndDate skip the lobby setup that follows a
    // player's first date.
    player.Stats.UpdateStat("datesCompleted", 50);
    return state;
}

} // namespace QOVA::Model
