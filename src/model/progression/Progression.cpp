/*
 * Decides what the player's level makes available and keeps track of what has been unlocked.
 * CheckProgression reads the unlock sheets and moves due keys from Locked to UnlockableNotSeen,
 * and UnlockItem later makes a key Unlocked; flags and limits follow from those states. Some
 * features open as soon as their key is unlockable, others wait for UnlockItem. Separately, two
 * lists of dating dilemmas grow through UnlockNextDilemma and are dealt out in rotation, each with
 * its own saved position.
 */
#include "model/progression/Progression.h"

#include <algorithm>

#include "core/toolbox/ArrayToolbox.h"
#include "core/toolbox/StringToolbox.h"
#include "model/progression/BelvyPinsProgress.h"
#include "model/progression/ModelLog.h"
#include "model/progression/Player.h"
#include "model/progression/ProgressionTables.h"

namespace QOVA::Model {

namespace {

using ProgressionTables::Cell;

bool Contains(const std::vector<std::string>& list, const std::string& key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}

// Index i stands for page i + 2, so the order matters: the key at index 1 gives a book of 3 pages.
constexpr const char* BlackBookPageKeys[] = {"#blackbookPage2Unlock", "#blackbookPage3Unlock", "#blackbookPage4Unlock"};

} // namespace

// Starts both lists from the table rows whose unlock number is 0 or less, so the tables must be
// readable before a Progression is made.
Progression::Progression() {
    UpdateDilemmasList(MidDateDilemmasTable, MidDateDilemmasUnlocked, 0);
    UpdateDilemmasList(EndDateDilemmasTable, EndDateDilemmasUnlocked, 0);
    // The first two dates of a game always meet these dilemmas, in this order.
    auto placeFirst = [](std::vector<std::string>& list, const char* first, const char* second) {
        // Both keys are taken out before they go in front, so one that the table already supplied
        // does not appear twice: #a, #flirting, #b becomes #trolley, #flirting, #a, #b.
        list.erase(std::remove(list.begin(), list.end(), first), list.end());
        list.erase(std::remove(list.begin(), list.end(), second), list.end());
        list.insert(list.begin(), first);
        list.insert(list.begin() + 1, second);
    };
    placeFirst(MidDateDilemmasUnlocked, "#trolley", "#flirting");
    placeFirst(EndDateDilemmasUnlocked, "#waiter", "#divideDessert");
    // Number 0 has just been used up, so the next unlock starts with the rows numbered 1.
    _nextDilemmaUnlockIndex = 1;
}

namespace {
// Keeps the order of first appearance: a, b, a, c becomes a, b, c. Items are compared with the
// kept list alone, so those already moved from are not looked at again.
template <typename T>
void KeepFirstOfEach(std::vector<T>& list) {
    std::vector<T> kept;
    kept.reserve(list.size());
    for (auto& item : list)
        if (std::find(kept.begin(), kept.end(), item) == kept.end()) kept.push_back(std::move(item));
    list = std::move(kept);
}
} // namespace

// Shortening a dilemma list leaves its saved position as it was; GetNextDilemma starts again from
// 0 if that now lies past the end.
void Progression::DropRepeatedUnlocks() {
    KeepFirstOfEach(StereotypesUnlocked);
    KeepFirstOfEach(StereotypeUnlockOrder);
    KeepFirstOfEach(ConversationsUnlocked);
    KeepFirstOfEach(MidDateDilemmasUnlocked);
    KeepFirstOfEach(EndDateDilemmasUnlocked);
}

bool Progression::JuicySecretsUnlocked() const {
    return std::find(ConversationsUnlocked.begin(), ConversationsUnlocked.end(), ConversationType::JuicySecrets) !=
           ConversationsUnlocked.end();
}

bool Progression::PersonalityConversationsUnlocked() const {
    return std::any_of(ConversationsUnlocked.begin(), ConversationsUnlocked.end(), [](ConversationType t) {
        return t == ConversationType::Activity || t == ConversationType::Controlling || t == ConversationType::Social ||
               t == ConversationType::Tradition || t == ConversationType::Romance;
    });
}

// Asking about an unknown key records it as Locked, which is why this and the two checks built on
// it are not const.
Progression::UnlockableState Progression::GetUnlockableState(const std::string& key) {
    auto it = UnlockablesStates.find(key);
    if (it == UnlockablesStates.end()) it = UnlockablesStates.emplace(key, UnlockableState::Locked).first;
    return it->second;
}

// True from the moment the key becomes due, before the player has seen or unlocked it.
bool Progression::IsAtLeastUnlockable(const std::string& key) {
    return GetUnlockableState(key) != UnlockableState::Locked;
}

bool Progression::IsUnlocked(const std::string& key) { return GetUnlockableState(key) == UnlockableState::Unlocked; }

void Progression::AddConversationOnce(ConversationType type) {
    if (std::find(ConversationsUnlocked.begin(), ConversationsUnlocked.end(), type) == ConversationsUnlocked.end())
        ConversationsUnlocked.push_back(type);
}

// Reports each row that has come due by this level and is still Locked. With the level at 5, a row
// for level 3 is reported and marked; the next call finds it no longer Locked and passes over it.
// States already further on are not pulled back.
void Progression::ProcessSheet(const std::string& tableName, int level, std::vector<std::string>& newlyUnlockable) {
    auto tableRef = ProgressionTables::Get(tableName);
    const auto& table = *tableRef;
    int levelColumn = table.GetColumnIndexByName("level");
    if (levelColumn < 0) {
        ModelLog::Error("Couldn't process progression sheet " + tableName + " as it doesn't have a level column.");
        return;
    }
    for (int row = 1; row < table.Length(); ++row) {
        std::string key = Cell(table, row, 0);
        // Blank rows are skipped here, before an empty key could be entered in the state map.
        if (key.empty()) continue;
        int rowLevel = 0;
        std::string cell = Cell(table, row, levelColumn);
        if (!VXToolbox::StringToolbox::TryParseInt(cell, rowLevel, false)) {
            ModelLog::Warning("Progression sheet " + tableName + " has the level '" + cell + "' for " + key +
                              ", which is not a whole number. The row is skipped.");
            continue;
        }
        if (rowLevel > level || GetUnlockableState(key) != UnlockableState::Locked) continue;
        UnlockablesStates[key] = UnlockableState::UnlockableNotSeen;
        newlyUnlockable.push_back(key);
    }
}

// Runs the sheets one after another and returns the keys that are newly due. Each group of flags
// is read straight after its own sheet, because ProcessSheet sets the states those checks look at.
std::vector<std::string> Progression::CheckProgression(Player& player) {
    const int level = player.Level;
    std::vector<std::string> found;

    // Building upgrades due by this level.
    auto exteriorRef = ProgressionTables::Get(AgencyExteriorTable);
    const auto& exterior = *exteriorRef;
    int levelColumn = exterior.GetColumnIndexByName("Level");
    // Counts rows up to the first one that is not due or has no number, so the sheet must be
    // sorted by level. With rows for levels 2, 5 and 9, level 6 gives 2; a player with one upgrade
    // is then told of another.
    int due = 0;
    for (int row = 1; row < exterior.Length(); ++row) {
        int rowLevel = 0;
        if (!VXToolbox::StringToolbox::TryParseInt(Cell(exterior, row, levelColumn), rowLevel, false) ||
            rowLevel > level)
            break;
        ++due;
    }
    // This key has no entry in the state map, so it is reported on each check until the number of
    // upgrades catches up.
    if (level > 1 && due > static_cast<int>(AgencyProgression.Upgrades.size())) found.push_back(AgencyUpgradeKey);

    ProcessSheet("star_ratings_unlocks", level, found);
    // Tested from the top down, so a player who passes several thresholds at once gets the highest
    // rating. If none is due, the rating stays as it is.
    if (IsAtLeastUnlockable("#starRatingVIPUnlock"))
        MaxJobStarRating = 4;
    else if (IsAtLeastUnlockable("#starRating3Unlock"))
        MaxJobStarRating = 3;
    else if (IsAtLeastUnlockable("#starRating2Unlock"))
        MaxJobStarRating = 2;

    ProcessSheet("stereotypes_unlocks", level, found);

    ProcessSheet("generic_unlocks", level, found);
    // These flags are raised here and not lowered, so they stay set even if the key is locked
    // again.
    if (IsAtLeastUnlockable("#kickClientsUnlock")) CanKickClients = true;
    if (IsAtLeastUnlockable("#radioUnlock")) CanCallClients = true;
    if (IsAtLeastUnlockable("#chemistryUnlock")) DateChemistryUnlocked = true;
    if (IsAtLeastUnlockable("#secretsUnlock")) AddConversationOnce(ConversationType::JuicySecrets);
    // Called on each check while the key is past Locked, not just the first time, so the handler
    // must accept repeats.
    if (IsAtLeastUnlockable("#belvyUnlock") && OnBelvyUnlocked) OnBelvyUnlocked();
    if (IsAtLeastUnlockable("#panicUnlock")) CanFlushClients = true;

    ProcessSheet("restaurant_unlocks", level, found);

    ProcessSheet("blackbook_unlocks", level, found);
    // Pages need the key to be Unlocked, not merely due. The maximum keeps a lower page's key from
    // shrinking the book: with pages 2 and 4 unlocked the result is 4.
    for (int i = 0; i < 3; ++i)
        if (IsUnlocked(BlackBookPageKeys[i])) NumBlackBookPages = std::max(NumBlackBookPages, i + 2);

    ProcessSheet("agencyservices_unlocks", level, found);
    // Like the pages, these wait for UnlockItem; reading the states again brings the flags into
    // line with them.
    if (IsUnlocked("#salonUnlock")) SalonUnlocked = true;
    if (IsUnlocked("#cheapGiftShopUnlock")) CheapGiftsUnlocked = true;
    if (IsUnlocked("#expensiveGiftShopUnlock")) ExpensiveGiftsUnlocked = true;

    ProcessSheet("salon_upgrades", level, found);

    // Comes last, so a BelvyPinsUnlocked set by the handler above counts in this same pass.
    if (BelvyPinsUnlocked) player.BelvyPinsProgress.CheckAndAwardPrestigePins(player);
    return found;
}

// Does not look at the level or the former state, so the caller decides whether the item may be
// unlocked.
void Progression::UnlockItem(Player& player, const std::string& key) {
    UnlockablesStates[key] = UnlockableState::Unlocked;
    // Pairs each key prefix with the field it raises, and the digit after the prefix is the level:
    // #salonMakeup2 sets SalonMakeUpLevel to 2.
    static const std::pair<const char*, std::int32_t Progression::*> salonLevels[] = {
        {"#salonHairColour", &Progression::SalonHairColourLevel},
        {"#salonHairStyle", &Progression::SalonHairStyleLevel},
        {"#salonFacialHair", &Progression::SalonFacialHairLevel},
        {"#salonMakeup", &Progression::SalonMakeUpLevel},
        {"#salonOutfit", &Progression::SalonOutfitLevel},
    };
    for (int i = 0; i < 3; ++i)
        if (key == BlackBookPageKeys[i]) NumBlackBookPages = i + 2;
    if (key == "#salonUnlock") SalonUnlocked = true;
    if (key == "#cheapGiftShopUnlock") CheapGiftsUnlocked = true;
    if (key == "#expensiveGiftShopUnlock") ExpensiveGiftsUnlocked = true;
    for (auto& [prefix, member] : salonLevels) {
        if (key == std::string(prefix) + "1") this->*member = 1;
        if (key == std::string(prefix) + "2") this->*member = 2;
    }
    // Looks at the fields after they were changed, so the unlock that brings the fifth one to 2
    // earns the achievement in the same call.
    bool allTopLevel = std::all_of(std::begin(salonLevels), std::end(salonLevels),
                                   [this](const auto& entry) { return this->*entry.second == 2; });
    if (allTopLevel) player.Achievements.UnlockAchievement("#achievement5");
}

// Looks keys up with find, not GetUnlockableState, so the check stays const and adds no entries. A
// key without an entry counts as not unseen.
bool Progression::HasUnseenUnlockablesForTable(const std::string& tableName) const {
    auto tableRef = ProgressionTables::Get(tableName);
    const auto& table = *tableRef;
    if (table.Length() < 2) return false;
    for (int row = 1; row < table.Length(); ++row) {
        auto it = UnlockablesStates.find(Cell(table, row, 0));
        if (it != UnlockablesStates.end() && it->second == UnlockableState::UnlockableNotSeen) return true;
    }
    return false;
}

bool Progression::HasAnyUnseenUnlockables() const {
    return std::any_of(UnlockablesStates.begin(), UnlockablesStates.end(),
                       [](const auto& entry) { return entry.second == UnlockableState::UnlockableNotSeen; });
}

// Can be called again: the flag is simply set once more, and a player who has the first pin
// returns before the purchase, keeping whichever main pin is equipped.
void Progression::UnlockBelvyPins(Player& player) {
    BelvyPinsUnlocked = true;
    auto& pins = player.BelvyPinsProgress;
    if (pins.HasPurchasedPin(BelvyPinsProgress::Constants::FirstPinID)) return;
    pins.SavePurchase(BelvyPinsProgress::Constants::FirstPinID, &player);
    pins.EquipMainPin(BelvyPinsProgress::Constants::FirstPinID);
}

// Clears what belongs to one game; conversations, dilemmas, salon levels and the other unlock
// states carry over. With its key back to Locked, Belvy comes due again once a sheet row for it is
// reached by the new level.
void Progression::ResetForPrestige() {
    DefeatedBelvy = false;
    AgencyProgression = Model::AgencyProgression();
    VXToolbox::ArrayToolbox::Shuffle(StereotypeUnlockOrder, true);
    UnlockablesStates["#belvyUnlock"] = UnlockableState::Locked;
}

void Progression::UnlockAllConversations() {
    for (ConversationType type : Platform::EnumInfo<ConversationType>::Values())
        if (type != ConversationType::Unknown) AddConversationOnce(type);
}

// Adds the rows numbered up to unlockNumber that the list lacks, and returns true just when
// something was added. Otherwise the list is left unshuffled, so a saved position in it keeps its
// meaning.
bool Progression::UpdateDilemmasList(const std::string& tableName, std::vector<std::string>& dilemmas,
                                     int unlockNumber) {
    auto tableRef = ProgressionTables::Get(tableName);
    const auto& table = *tableRef;
    if (table.Length() <= 1) return false;
    int unlockColumn = table.GetColumnIndexByName("unlock");
    std::vector<std::string> added;
    for (int row = 1; row < table.Length(); ++row) {
        std::string key = Cell(table, row, 0);
        int unlock = 0;
        if (key.empty() || !VXToolbox::StringToolbox::TryParseInt(Cell(table, row, unlockColumn), unlock, false))
            continue;
        // The second check catches a key that appears twice in the table itself, since new keys
        // join the list after the loop.
        if (unlock > unlockNumber || Contains(dilemmas, key) || Contains(added, key)) continue;
        ModelLog::Message("Unlocking new dating dilemma: " + key);
        added.push_back(key);
    }
    if (added.empty()) return false;
    // The old entries are shuffled before the new ones go in, or the new ones would be scattered
    // among them. With a, b in the list and c, d found, the result starts d, c, followed by a and
    // b in either order.
    VXToolbox::ArrayToolbox::Shuffle(dilemmas, false);
    // Newly unlocked dilemmas come first, the last found first of all.
    for (const auto& key : added) dilemmas.insert(dilemmas.begin(), key);
    return true;
}

// Takes turns between the two tables. With the number at 1 and the flag false, the first call adds
// end-date dilemmas numbered up to 1, and the next adds mid-date ones and moves the number to 2.
// If the end-date table has nothing new, the mid-date turn follows in the same call.
void Progression::UnlockNextDilemma() {
    if (!_unlockMidDateDilemmaNext) {
        if (UpdateDilemmasList(EndDateDilemmasTable, EndDateDilemmasUnlocked, _nextDilemmaUnlockIndex)) {
            // Back to the front of the list, where the new dilemmas were just placed, so they are
            // met next.
            _endDateIndex = 0;
            _unlockMidDateDilemmaNext = true;
            return;
        }
        _unlockMidDateDilemmaNext = true;
    }
    if (UpdateDilemmasList(MidDateDilemmasTable, MidDateDilemmasUnlocked, _nextDilemmaUnlockIndex)) {
        _midDateIndex = 0;
        _unlockMidDateDilemmaNext = false;
        ++_nextDilemmaUnlockIndex;
    } else {
        ++_nextDilemmaUnlockIndex;
        UpdateDilemmasList(EndDateDilemmasTable, EndDateDilemmasUnlocked, _nextDilemmaUnlockIndex);
    }
}

std::string Progression::GetNextDilemma(std::vector<std::string>& dilemmas, std::int32_t& position) {
    if (dilemmas.empty()) {
        ModelLog::Warning("No dating dilemmas are unlocked.");
        return "";
    }
    // A position beyond the list (a save from an older list) starts the rotation again.
    if (position < 0 || position >= static_cast<std::int32_t>(dilemmas.size())) position = 0;
    // A copy, because the shuffle below moves the strings around inside the list.
    std::string key = dilemmas[position++];
    // The round is over once each entry was dealt, so the list is reshuffled for the next. If c
    // was dealt last and the shuffle gives c, a, b, the swap makes it b, a, c.
    if (position >= static_cast<std::int32_t>(dilemmas.size())) {
        position = 0;
        VXToolbox::ArrayToolbox::Shuffle(dilemmas, false);
        // Never the same dilemma twice in a row across the reshuffle.
        if (dilemmas.size() > 1 && dilemmas.front() == key) std::swap(dilemmas.front(), dilemmas.back());
    }
    return key;
}

// One further draw is enough: in a list without repeats two draws in a row differ, even across a
// reshuffle. The avoided dilemma is used up and returns in the next round.
std::string Progression::GetNextMidDateDilemma(const std::string& keyToAvoid) {
    std::string key = GetNextDilemma(MidDateDilemmasUnlocked, _midDateIndex);
    if (!keyToAvoid.empty() && key == keyToAvoid && MidDateDilemmasUnlocked.size() > 1)
        key = GetNextDilemma(MidDateDilemmasUnlocked, _midDateIndex);
    return key;
}

std::string Progression::GetNextEndDateDilemma(const std::string& midDateKey) {
    std::string key = GetNextDilemma(EndDateDilemmasUnlocked, _endDateIndex);
    // Maps a mid-date key to the end-date key that should not follow it on the same date; a key
    // without an entry allows any ending.
    auto conflict = _dilemmaConflicts.find(midDateKey);
    if (conflict != _dilemmaConflicts.end() && key == conflict->second && EndDateDilemmasUnlocked.size() > 1)
        key = GetNextDilemma(EndDateDilemmasUnlocked, _endDateIndex);
    return key;
}

} // namespace QOVA::Model

namespace QOVA::Model {

void Progression::Describe(Platform::DataTreeSchema<Progression>& s) {
    using P = Progression;
    // The dilemma lists go together with their positions and the turn flag, so a loaded game
    // carries on in the middle of its rotation. The conflict map and the OnBelvyUnlocked handler
    // are not part of this data.
    s.Member("UnlockablesStates", &P::UnlockablesStates)
        .Member("NumBlackBookPages", &P::NumBlackBookPages)
        .Member("MaxJobStarRating", &P::MaxJobStarRating)
        .Member("DateChemistryUnlocked", &P::DateChemistryUnlocked)
        .Member("CanKickClients", &P::CanKickClients)
        .Member("CanCallClients", &P::CanCallClients)
        .Member("CanFlushClients", &P::CanFlushClients)
        .Member("CanPinCandidates", &P::CanPinCandidates)
        .Member("DefeatedBelvy", &P::DefeatedBelvy)
        .Member("StereotypesUnlocked", &P::StereotypesUnlocked)
        .Member("StereotypeUnlockOrder", &P::StereotypeUnlockOrder)
        .Member("ConversationsUnlocked", &P::ConversationsUnlocked)
        .Member("MidDateDilemmasUnlocked", &P::MidDateDilemmasUnlocked)
        .Member("EndDateDilemmasUnlocked", &P::EndDateDilemmasUnlocked)
        .Member("_midDateIndex", &P::_midDateIndex)
        .Member("_endDateIndex", &P::_endDateIndex)
        .Member("_unlockMidDateDilemmaNext", &P::_unlockMidDateDilemmaNext)
        .Member("_nextDilemmaUnlockIndex", &P::_nextDilemmaUnlockIndex)
        .Member("AgencyProgression", &P::AgencyProgression)
        .Member("UnlockedMeals", &P::UnlockedMeals)
        .Member("CheapGiftsUnlocked", &P::CheapGiftsUnlocked)
        .Member("ExpensiveGiftsUnlocked", &P::ExpensiveGiftsUnlocked)
        .Member("SalonUnlocked", &P::SalonUnlocked)
        .Member("OnlineUnlocked", &P::OnlineUnlocked)
        .Member("BelvyPinsUnlocked", &P::BelvyPinsUnlocked)
        .Member("SalonHairColourLevel", &P::SalonHairColourLevel)
        .Member("SalonHairStyleLevel", &P::SalonHairStyleLevel)
        .Member("SalonFacialHairLevel", &P::SalonFacialHairLevel)
        .Member("SalonMakeUpLevel", &P::SalonMakeUpLevel)
        .Member("SalonOutfitLevel", &P::SalonOutfitLevel);
}

} // namespace QOVA::Model
