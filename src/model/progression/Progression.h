#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>
#include <tsl/ordered_set.h>

#include "model/characters/Stereotype.h"
#include "model/progression/AgencyProgression.h"
#include "model/progression/ConversationType.h"
#include "platform/EnumInfo.h"
#include "platform/serialization/DataTreeValue.h"

namespace QOVA::Model {

class Player;

// What the player has unlocked in the current game, the feature flags those unlocks switch
// on, and the rotations from which each date draws its mid-date and end-date dilemma.
class Progression {
public:
    QOVA_NESTED_ENUM(UnlockableState, Locked = 0, UnlockableNotSeen = 1, UnlockableSeen = 2, Unlocked = 3)

    static constexpr const char* AgencyExteriorTable = "agency_exterior_progression";
    static constexpr const char* MidDateDilemmasTable = "mid_date_dilemmas";
    static constexpr const char* EndDateDilemmasTable = "end_date_dilemmas";
    static constexpr const char* AgencyUpgradeKey = "#agencyUpgrade";

    tsl::ordered_map<std::string, UnlockableState> UnlockablesStates;
    std::int32_t NumBlackBookPages = 1;
    std::int32_t MaxJobStarRating = 1;
    bool DateChemistryUnlocked = false;
    bool CanKickClients = false;
    bool CanCallClients = false;
    bool CanFlushClients = false;
    bool CanPinCandidates = false;
    bool DefeatedBelvy = false;
    std::vector<Stereotype> StereotypesUnlocked;
    std::vector<Stereotype> StereotypeUnlockOrder;
    std::vector<ConversationType> ConversationsUnlocked{ConversationType::Interests, ConversationType::Occupation,
                                                        ConversationType::Horoscope, ConversationType::Weather,
                                                        ConversationType::Face,      ConversationType::Hairstyle,
                                                        ConversationType::Clothing};
    std::vector<std::string> MidDateDilemmasUnlocked;
    std::vector<std::string> EndDateDilemmasUnlocked;
    Model::AgencyProgression AgencyProgression;
    tsl::ordered_set<std::string> UnlockedMeals;
    bool CheapGiftsUnlocked = false;
    bool ExpensiveGiftsUnlocked = false;
    bool SalonUnlocked = false;
    bool OnlineUnlocked = false;
    bool BelvyPinsUnlocked = false;
    std::int32_t SalonHairColourLevel = 0;
    std::int32_t SalonHairStyleLevel = 0;
    std::int32_t SalonFacialHairLevel = 0;
    std::int32_t SalonMakeUpLevel = 0;
    std::int32_t SalonOutfitLevel = 0;

    // Set by the game state: puts the hostess into the lobby.
    std::function<void()> OnBelvyUnlocked;

    Progression();

    bool GiftShopUnlocked() const { return CheapGiftsUnlocked || ExpensiveGiftsUnlocked; }
    bool JuicySecretsUnlocked() const;
    bool PersonalityConversationsUnlocked() const;

    // The newly unlockable keys for the player's level, in the order they were found.
    std::vector<std::string> CheckProgression(Player& player);
    UnlockableState GetUnlockableState(const std::string& key);
    void UnlockItem(Player& player, const std::string& key);
    bool HasUnseenUnlockablesForTable(const std::string& tableName) const;
    bool HasAnyUnseenUnlockables() const;
    bool IsMealUnlocked(const std::string& foodKey) const { return UnlockedMeals.count(foodKey) > 0; }
    void UnlockMeal(const std::string& foodKey) { UnlockedMeals.insert(foodKey); }
    void UnlockBelvyPins(Player& player);
    void ResetForPrestige();
    void UnlockAllConversations();
    // After a load: a saved list read over a longer default keeps the default's tail, so each
    // unlock list keeps only the first of any repeated key, in the saved order.
    void DropRepeatedUnlocks();

    bool UpdateDilemmasList(const std::string& tableName, std::vector<std::string>& dilemmas, int unlockNumber);
    void UnlockNextDilemma();
    std::string GetNextMidDateDilemma(const std::string& keyToAvoid = "");
    std::string GetNextEndDateDilemma(const std::string& midDateKey);
    static std::string GetNextDilemma(std::vector<std::string>& dilemmas, std::int32_t& position);

    static void Describe(Platform::DataTreeSchema<Progression>& s);

    // Which kind of dilemma the next level unlocks, and the index of the next one to unlock.
    bool UnlockMidDateDilemmaNext() const { return _unlockMidDateDilemmaNext; }
    std::int32_t NextDilemmaUnlockIndex() const { return _nextDilemmaUnlockIndex; }
    // Both rotations start again from their first key.
    void RestartDilemmaRotations() { _midDateIndex = _endDateIndex = 0; }

private:
    // An end-date dilemma that must not follow a given mid-date one.
    static inline const tsl::ordered_map<std::string, std::string> _dilemmaConflicts{{"#trolley", "#divideDessert"}};
    // Saved: the rotations' positions and the dilemma unlock order.
    std::int32_t _midDateIndex = 0;
    std::int32_t _endDateIndex = 0;
    bool _unlockMidDateDilemmaNext = false;
    std::int32_t _nextDilemmaUnlockIndex = 1;

    void ProcessSheet(const std::string& tableName, int level, std::vector<std::string>& newlyUnlockable);
    bool IsAtLeastUnlockable(const std::string& key);
    bool IsUnlocked(const std::string& key);
    void AddConversationOnce(ConversationType type);
};

} // namespace QOVA::Model
