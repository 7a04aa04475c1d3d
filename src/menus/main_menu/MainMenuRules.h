#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/DateTime.h"

namespace QOVA {

namespace Model {
class GameState;
class Progression;
class LetterInformationBase;
} // namespace Model

// The main menu's decisions, kept apart from its scene so each can be checked on its own.
namespace MainMenuRules {

// What the menu shows when a visit starts or a sequence ends, the first that holds.
enum class StartUpStep { Intro, PlayerCreation, EndOfGame, LevelUp, DailyReward, Menu };
StartUpStep NextStep(bool hasCreatedCharacter, bool hasShownIntro, bool defeatedBelvy, bool leveledUp,
                     bool dailyRewardPending);

// 10 coins per day in a row beyond the first, at most 50; nothing for a streak below 2.
std::int32_t DailyRewardCoins(std::int32_t consecutiveDays);

// The one tutorial the menu shows; None when every candidate has been seen or does not apply.
enum class MenuTutorial { None, Welcome, FirstDate, OnlineUnlock, BelvyPins, GameCompleted };
MenuTutorial ChooseTutorial(const Model::GameState& state);
inline constexpr const char* WelcomeTutorial = "#tutorial02";
inline constexpr const char* FirstDateTutorial = "#tutorial62";
inline constexpr const char* OnlineUnlockTutorial = "#tutorial115";
inline constexpr const char* OnlineUnlockedTutorial = "#tutorial116";
inline constexpr const char* BelvyPinsTutorial = "#tutorial113";
inline constexpr const char* GameCompletedTutorial = "#tutorial44";

// The badge on the online button: empty (off) for none, the number up to 9, then "9+".
std::string FriendRequestsLabel(std::size_t requests);

// An unread letter whose send time has come; letters sent in the future do not count.
bool HasNewLetters(const std::vector<std::shared_ptr<Model::LetterInformationBase>>& letters,
                   const Platform::DateTime& utcNow);

// The shop's unlock tables whose unseen rows light the shop button's "new" mark, asked in this order.
inline constexpr const char* ShopUnlockTables[] = {"restaurant_unlocks", "blackbook_unlocks", "salon_upgrades",
                                                   "agencyservices_unlocks"};
bool HasUnseenShopUnlocks(const Model::Progression& progression);

// The reset's new slot: "save_" and the unsigned hash of the name, moved on past any slot in use.
std::string ResetSlotName(const std::string& name, bool (*slotExists)(const std::string&));

} // namespace MainMenuRules

} // namespace QOVA
