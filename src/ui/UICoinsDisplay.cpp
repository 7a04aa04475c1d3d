/*
 * Ties the shared currency counter to the player's coins and their change event.
 */
#include "ui/UICoinsDisplay.h"

#include "model/progression/Player.h"

namespace QOVA {

int UICoinsDisplay::AmountOf(const Model::Player& player) const { return player.Coins(); }
Platform::Event<int>& UICoinsDisplay::ChangeEventOf(Model::Player& player) const { return player.OnCoinsChanged; }

} // namespace QOVA
