/*
 * Fills the achievements page from the spreadsheet table named by Model::Achievements. Setup shows
 * the object and calls Populate, which drops the old rows, sorts the table into two groups and
 * makes each row through the item template. SetContent and SetTemplates must therefore come before
 * Setup, or the list stays empty. Unlocks and progress are read from Top's AchievementManager
 * during the fill, so a later unlock shows only after another Populate.
 */
#include "shell/achievements/AchievementList.h"

#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetTable.h"
#include "core/toolbox/StringToolbox.h"
#include "engine/GameObject.h"
#include "input/UISelectableCandidate.h"
#include "model/progression/Achievements.h"
#include "model/text/GameText.h"
#include "shell/Top.h"
#include "shell/achievements/AchievementListItem.h"
#include "shell/achievements/AchievementManager.h"
#include "shell/audio/OneShotAudio.h"
#include "shell/social/SocialManager.h"
#include "ui/UIListPageJumper.h"

namespace QOVA {

namespace {
// Text of spaces alone counts as blank, so a stray space in "Locked Description" does not make an
// achievement hidden.
bool IsBlank(const std::string& text) { return VXToolbox::StringToolbox::Trim(text).empty(); }
} // namespace

void AchievementList::Setup() {
    GetGameObject()->SetActive(true);
    if (Engine::GameObject* socials = _socialsButton.Get()) socials->SetActive(false);
    Populate();
}

void AchievementList::Populate() {
    // Emptied before the objects are destroyed, since Items() hands out raw pointers to them; the
    // early returns below then leave an empty list, not a stale one.
    _items.clear();
    Engine::GameObject* content = _content.Get();
    if (!content) return;
    // Counts down so that removing a child does not shift those still to be visited.
    for (int i = content->GetTransform().ChildCount() - 1; i >= 0; --i)
        Engine::DestroyImmediate(content->GetTransform().GetChild(i)->GetGameObject());

    _table = SpreadsheetDatabase::Instance().GetTable(Model::Achievements::TableName);
    if (!_table || !_itemTemplate) return;
    const SpreadsheetTable& table = *_table;
    std::vector<int> baseRows, updateRows;
    const int keyColumn = table.GetColumnIndexByName("Key");
    const int baseColumn = table.GetColumnIndexByName("Base Set");
    // A missing column or a row that is too short reads as empty text instead of indexing out of
    // range.
    auto cell = [&](int row, int column) -> std::string {
        const auto& cells = table.Item(row);
        return column >= 0 && column < static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(column)]
                                                                      : std::string();
    };
    for (int row = 1; row < table.Length(); ++row) {
        if (cell(row, keyColumn).empty()) continue;
        bool base = false;
        // Only a cell that parses as true joins the base set; false, empty or unreadable cells all
        // go under the sub-header.
        if (VXToolbox::StringToolbox::TryParseBool(cell(row, baseColumn), base) && base)
            baseRows.push_back(row);
        else
            updateRows.push_back(row);
    }

    const AchievementManager* manager = Top::Instance() ? Top::Instance()->GetAchievementManager() : nullptr;
    auto addItem = [&](int row) {
        AchievementListItem* item = _itemTemplate(content);
        if (!item) return;
        // Must run before push_back: _items is empty only for the first row made, which alone
        // becomes the candidate.
        if (_items.empty()) item->GetGameObject()->AddComponent<UISelectableCandidate>();
        item->GetGameObject()->AddComponent<UIListPageJumper>()->Setup(PageJump);
        _items.push_back(item);
        const std::string key = cell(row, keyColumn);
        const std::string lockedDescription = cell(row, table.GetColumnIndexByName("Locked Description"));
        const std::string grade = cell(row, table.GetColumnIndexByName("Grade"));
        int target = 0;
        if (!VXToolbox::StringToolbox::TryParseInt(cell(row, table.GetColumnIndexByName("Target")), target)) target = 0;
        const bool unlocked = manager && manager->IsUnlocked(key);
        const bool hidden = !unlocked && !IsBlank(lockedDescription);
        const std::string name = hidden ? Model::GameText::GetString("#hiddenAchievement")
                                        : Model::GameText::GetString(cell(row, table.GetColumnIndexByName("Name")));
        const std::string description = Model::GameText::GetString(
            hidden ? lockedDescription : cell(row, table.GetColumnIndexByName("Description")));
        const std::string icon = hidden ? "secret" : cell(row, table.GetColumnIndexByName("Sprite"));
        // The item shows no count when unlocked or without a target, so the stat is not looked up
        // then.
        const int current = unlocked || target <= 0 || !manager ? 0 : manager->GetAchievementProgressCount(key);
        item->Setup(icon, name, description, grade, unlocked, current, target);
    };
    for (int row : baseRows) addItem(row);
    // The sub-header is not in _items, but as a child of the content it goes with the rows at the
    // next Populate.
    if (!updateRows.empty() && _subHeaderTemplate) _subHeaderTemplate(content);
    for (int row : updateRows) addItem(row);
}

void AchievementList::SocialButtonClicked() { SocialManager::ShowAchievementUI(); }

void AchievementList::BackButtonClicked() {
    // Only plays the sound and tells the subscribers; hiding the page is left to the caller, as
    // the close button does through OnCloseClicked.
    OneShotAudio::Event("BackSFX")();
    OnClosed.Invoke();
}

} // namespace QOVA
