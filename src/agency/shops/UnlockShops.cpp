/*
 * Fills the unlock shops from spreadsheet rows: a Populate clears the entries, decides for each
 * row whether it is locked, open for purchase or bought, and binds a click that opens the item
 * pop-up. The decision combines the state stored in the progression, the total level and, in some
 * shops, an earlier purchase. Changes are written back to the progression, so it agrees with what
 * the shop shows. Keyed icons are matched to their rows on opening, so SetIcons has to run before
 * Open for them to appear.
 */
#include "agency/shops/UnlockShops.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetTable.h"
#include "minigames/frame/PlayerCoinsController.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "platform/EnumInfo.h"
#include "platform/Log.h"
#include "shell/Top.h"
#include "ui/UIButton.h"

namespace QOVA {

namespace {
using Model::GameText;

// One table row in typed form. BindEntry copies it into the click handler, so it holds its own
// strings and no reference to the table.
struct UnlockRow {
    std::string key, title, description, data;
    int level = 0;
    int cost = 0;
};

// Reads a whole number from one cell. A missing column or a row too short to reach it gives 0
// silently; text that is not entirely a number gives 0 with a warning.
int IntCell(const SpreadsheetTable& table, int row, const std::string& key, const char* column) {
    const int index = table.GetColumnIndexByName(column);
    const auto& cells = table.Item(row);
    if (index < 0 || index >= static_cast<int>(cells.size())) return 0;
    try {
        std::size_t used = 0;
        // stoi stops at the first character it cannot use, so the count used is compared with the
        // cell's length: "12" gives 12, while "12a" uses 2 of 3 characters and falls through to
        // the warning. Empty or overflowing text throws and ends there too.
        const int value = std::stoi(cells[static_cast<std::size_t>(index)], &used);
        if (used == cells[static_cast<std::size_t>(index)].size()) return value;
    } catch (...) {}
    Platform::Log::Warning(fmt::format("[Shop] {}, row {}, {}: not an integer: \"{}\"", table.name, key, column,
                                       cells[static_cast<std::size_t>(index)]));
    return 0;
}

std::string Cell(const SpreadsheetTable& table, int row, const char* column) {
    const int index = table.GetColumnIndexByName(column);
    const auto& cells = table.Item(row);
    if (index < 0 || index >= static_cast<int>(cells.size())) return {};
    return cells[static_cast<std::size_t>(index)];
}

// The key is read before the numbers because IntCell quotes it in its warnings.
UnlockRow ReadRow(const SpreadsheetTable& table, int row) {
    UnlockRow r;
    r.key = Cell(table, row, "key");
    r.title = Cell(table, row, "title");
    r.description = Cell(table, row, "description");
    r.data = Cell(table, row, "data");
    r.level = IntCell(table, row, r.key, "level");
    r.cost = IntCell(table, row, r.key, "cost");
    return r;
}

bool EndsWith(const std::string& text, char c) { return !text.empty() && text.back() == c; }
} // namespace

// ---- KeyedIconShop

void KeyedIconShop::SetIcons(std::vector<std::string> keys, std::vector<Engine::SpritePtr> icons) {
    _keys = std::move(keys);
    _icons = std::move(icons);
    // Makes the next Open pair the new lists and run OnFirstOpen again.
    _mapped = false;
}

void KeyedIconShop::Open(ShopCategorySelection* selection) {
    Shop::Open(selection);
    if (!_mapped) {
        // Pairing by position needs equal counts. On a mismatch this returns before Populate, and
        // since _mapped is still false the next Open checks again.
        if (_keys.size() != _icons.size()) {
            Platform::Log::Error(MismatchMessage());
            return;
        }
        for (std::size_t i = 0; i < _keys.size(); ++i) _iconByKey[_keys[i]] = _icons[i];
        _mapped = true;
        OnFirstOpen();
    }
    Populate();
}

// A key without an icon gives null; find is used so that the lookup adds nothing to the map.
Engine::SpritePtr KeyedIconShop::IconFor(const std::string& key) const {
    auto it = _iconByKey.find(key);
    return it == _iconByKey.end() ? nullptr : it->second;
}

std::vector<int> KeyedIconShop::RowsByLevel() const {
    std::vector<int> rows;
    auto table = Table();
    if (!table) return rows;
    for (int row = 1; row < table->Length(); ++row) rows.push_back(row);
    // The sort is stable, so rows of equal level keep their sheet order: levels 3, 1, 3 in rows 1,
    // 2, 3 give the order 2, 1, 3. A level that is not a number counts as 0 and sorts accordingly.
    std::stable_sort(rows.begin(), rows.end(),
                     [&](int a, int b) { return IntCell(*table, a, {}, "level") < IntCell(*table, b, {}, "level"); });
    return rows;
}

// ---- The four shops

namespace {
// Binds an entry's click to the pop-up for its row.
void BindEntry(Shop& shop, UIShopButton* entry, const UnlockRow& row, const std::string& name,
               const std::string& description, Engine::SpritePtr icon, std::optional<Model::Difficulty> difficulty) {
    if (!entry || !entry->Button()) return;
    // The click comes after this call has returned, so the shop and the entry are looked up again
    // at that moment, while the row, texts and icon are copied into the handler.
    Engine::ObjectRef<Shop> shopRef(&shop);
    Engine::ObjectRef<UIShopButton> entryRef(entry);
    entry->Button()->AssignOnClick([shopRef, entryRef, row, name, description, icon, difficulty] {
        if (auto* s = shopRef.Get())
            s->OpenItemPopup(entryRef.Get(), row.key, name, description, icon, row.cost, row.level, difficulty);
    });
}

// A key with no record counts as Locked, and asking about it does not create one.
UnlockableState StoredState(const Model::Progression& progression, const std::string& key) {
    auto it = progression.UnlockablesStates.find(key);
    return it == progression.UnlockablesStates.end() ? UnlockableState::Locked : it->second;
}
} // namespace

void RestaurantShop::OnFirstOpen() { _restaurants = SpreadsheetDatabase::Instance().GetTable("restaurants"); }

void RestaurantShop::Populate() {
    const auto& state = Model::GameState::Current();
    auto table = Table();
    // Clearing comes before the early return, so old entries do not stay on show when the state or
    // the table is missing.
    ClearEntries();
    if (!state || !table) return;
    const int level = TotalLevel();
    bool first = true;
    for (int index : RowsByLevel()) {
        UnlockRow row = ReadRow(*table, index);
        UnlockableState decided = StoredState(state->Progression, row.key);
        // Reaching the level promotes a locked venue once. A venue in another state keeps it, so a
        // bought one is not reset by a later Populate.
        if (decided == UnlockableState::Locked && level >= row.level) {
            decided = UnlockableState::UnlockableNotSeen;
            state->Progression.UnlockablesStates[row.key] = decided;
        }
        // Stays empty when the restaurants table is absent, which differs from a difficulty that
        // was looked up but could not be parsed.
        std::optional<Model::Difficulty> difficulty;
        if (_restaurants) {
            std::string cell;
            if (auto venue = _restaurants->GetRowWithColumnValue("nationality", row.data))
                cell = venue->GetValueFromColumn("difficulty");
            Model::Difficulty parsed = Model::Difficulty::Unknown;
            if (!Platform::EnumInfo<Model::Difficulty>::TryParse(cell, parsed))
                Platform::Log::Warning(fmt::format(
                    "[Shop] restaurants, nationality {}, difficulty: not a difficulty: \"{}\"", row.data, cell));
            difficulty = parsed;
        }
        const std::string name = GameText::GetString(row.title);
        const std::string description = GameText::GetString(row.description);
        UIShopButton* entry = AddEntry(first);
        // Cleared before the null check, so only the first row is ever announced as first, even if
        // its entry could not be made.
        first = false;
        if (!entry) continue;
        entry->Setup(row.key, name, description, IconFor(row.key), row.level, row.cost, difficulty);
        BindEntry(*this, entry, row, name, description, IconFor(row.key), difficulty);
    }
}

void RestaurantShop::AttemptPurchase(const std::string& key, int price) {
    const auto& state = Model::GameState::Current();
    if (!state) return;
    bool bought = false;
    // The callback writes to a local that is read on the next line, so the spending has to be
    // settled before TrySpend returns. When it does not call back, nothing is unlocked or saved.
    PlayerCoinsController::TrySpend(state->Player, price, [&] { bought = true; });
    if (!bought) return;
    state->Progression.UnlockItem(state->Player, key);
    // Every new venue also brings the next dilemmas into the dates' rotation.
    state->Progression.UnlockNextDilemma();
    // Saving waits until both unlocks are recorded, so the saved game holds the payment together
    // with what it bought.
    if (Top* top = Top::Instance()) top->SaveGame();
    if (auto* popup = GetParts().popup) popup->UpdateState(UnlockableState::Unlocked);
    Populate();
}

void SalonShop::Populate() {
    const auto& state = Model::GameState::Current();
    auto table = Table();
    ClearEntries();
    if (!state || !table) return;
    const int level = TotalLevel();
    auto& progression = state->Progression;
    bool first = true;
    for (int index : RowsByLevel()) {
        UnlockRow row = ReadRow(*table, index);
        UnlockableState decided = progression.GetUnlockableState(row.key);
        Platform::Log::Message(fmt::format("Key: {0}, Level: {1}, Price: {2}", row.key, row.level, row.cost));
        // A key ending in '2' is an upgrade that depends on its '1' counterpart, whose key is made
        // by swapping the digit.
        const bool second = EndsWith(row.key, '2');
        std::string firstUpgrade = row.key;
        std::replace(firstUpgrade.begin(), firstUpgrade.end(), '2', '1');
        const bool firstBought = second && progression.GetUnlockableState(firstUpgrade) == UnlockableState::Unlocked;
        // A second upgrade is held at Locked until the first is bought, whatever the level. With
        // the first bought, or for other rows, a locked item opens at its level: a row of level 4
        // stays locked at level 3 and opens at 4.
        if (decided == UnlockableState::Locked || (second && !firstBought)) {
            if (second)
                decided = firstBought && level >= row.level ? UnlockableState::UnlockableNotSeen
                                                            : UnlockableState::Locked;
            else
                decided = level >= row.level ? UnlockableState::UnlockableNotSeen : UnlockableState::Locked;
        }
        progression.UnlockablesStates[row.key] = decided;
        // The plain item is level 1, the key ending in '1' is level 2 and the key ending in '2' is
        // level 3.
        const int upgradeLevel = EndsWith(row.key, '1') ? 2 : second ? 3 : 1;
        const std::string name = GameText::GetString(row.title);
        const std::string description = GameText::GetString(row.description);
        UIShopButton* entry = AddEntry(first);
        first = false;
        if (!entry) continue;
        // Only the salon's own button type can show an upgrade level; another button type gets the
        // ordinary setup.
        if (auto* salon = dynamic_cast<UISalonShopButton*>(entry))
            salon->SetupWithUpgradeLevel(row.key, name, description, IconFor(row.key), row.level, row.cost,
                                         upgradeLevel);
        else
            entry->Setup(row.key, name, description, IconFor(row.key), row.level, row.cost);
        BindEntry(*this, entry, row, name, description, IconFor(row.key), std::nullopt);
    }
}

void AgencyServicesShop::Populate() {
    const auto& state = Model::GameState::Current();
    auto table = Table();
    ClearEntries();
    if (!state || !table) return;
    const int level = TotalLevel();
    auto& progression = state->Progression;
    bool first = true;
    for (int index : RowsByLevel()) {
        UnlockRow row = ReadRow(*table, index);
        UnlockableState decided = progression.GetUnlockableState(row.key);
        // The expensive gift shop depends on the cheap one: until that is bought it is locked at
        // every level. After that it follows the ordinary level rule.
        if (row.key == "#expensiveGiftShopUnlock" &&
            progression.GetUnlockableState("#cheapGiftShopUnlock") != UnlockableState::Unlocked)
            decided = UnlockableState::Locked;
        else if (decided == UnlockableState::Locked && level >= row.level)
            decided = UnlockableState::UnlockableNotSeen;
        progression.UnlockablesStates[row.key] = decided;
        const std::string name = GameText::GetString(row.title);
        const std::string description = GameText::GetString(row.description);
        UIShopButton* entry = AddEntry(first);
        first = false;
        if (!entry) continue;
        entry->Setup(row.key, name, description, IconFor(row.key), row.level, row.cost);
        BindEntry(*this, entry, row, name, description, IconFor(row.key), std::nullopt);
    }
}

void BlackBookShop::Open(ShopCategorySelection* selection) {
    Shop::Open(selection);
    Populate();
}

void BlackBookShop::Populate() {
    const auto& state = Model::GameState::Current();
    auto table = Table();
    ClearEntries();
    if (!state || !table) return;
    const int level = TotalLevel();
    auto& progression = state->Progression;
    // Starts as Unlocked because the first page has no predecessor to wait for.
    UnlockableState previous = UnlockableState::Unlocked;
    // Goes in sheet order, not by level as the other shops do, since each page depends on the row
    // above it.
    for (int index = 1; index < table->Length(); ++index) {
        UnlockRow row = ReadRow(*table, index);
        UnlockableState decided = StoredState(progression, row.key);
        // With page 1 bought and pages 2 and 3 at a reached level, page 2 opens for purchase, but
        // page 3 stays locked because page 2 is not yet Unlocked.
        if (index > 1 && previous != UnlockableState::Unlocked)
            decided = UnlockableState::Locked;
        else if (decided == UnlockableState::Locked && level >= row.level)
            decided = UnlockableState::UnlockableNotSeen;
        progression.UnlockablesStates[row.key] = decided;
        // Recorded before the entry is made, so a page whose entry fails still counts for the next
        // one.
        previous = decided;
        const std::string name = GameText::GetString(row.title);
        const std::string description = GameText::GetString(row.description);
        UIShopButton* entry = AddEntry(index == 1);
        if (!entry) continue;
        entry->Setup(row.key, name, description, _icon, row.level, row.cost);
        BindEntry(*this, entry, row, name, description, _icon, std::nullopt);
    }
}

} // namespace QOVA
