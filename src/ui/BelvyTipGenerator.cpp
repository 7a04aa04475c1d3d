/*
 * Picks tips from a spreadsheet table by row number and turns the chosen row into text and a face.
 * Setup fetches the table and builds shuffled lists of rows, one for all tips and one per
 * category; NextTip walks the list that the category index selects. The lists depend on the
 * player's level, so NextTip rebuilds them when that level has changed. The category index is -1
 * for all tips, the tip index is -1 before the first tip, and switching category puts the tip
 * index back there.
 */
#include "ui/BelvyTipGenerator.h"

#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetTable.h"
#include "core/toolbox/ArrayToolbox.h"
#include "core/toolbox/StringToolbox.h"
#include "input/InputManager.h"
#include "input/InputRoot.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "ui/BelvyFace.h"

namespace QOVA {

namespace {
// A negative column, or one beyond the end of a short row, reads as the shared empty text, so
// callers pass column indexes on unchecked. The row itself must exist.
const std::string& Cell(const SpreadsheetTable& table, int row, int column) {
    const auto& cells = table.Item(row);
    return column >= 0 && column < static_cast<int>(cells.size()) ? cells[static_cast<size_t>(column)]
                                                                  : SpreadsheetTable::EmptyText();
}
} // namespace

void BelvyTipGenerator::Setup() {
    _belvyTipsTable = SpreadsheetDatabase::Instance().GetTable(TableName);
    UpdateTips();
}

// Without a game state the player counts as level 1, so tips with a minimum of 0 or 1 can still be
// dealt.
int BelvyTipGenerator::CurrentPlayerLevel() {
    const auto& state = Model::GameState::Current();
    return state ? state->Player.GetLevel() : 1;
}

void BelvyTipGenerator::UpdateTips() {
    _tipsByCategory.clear();
    _allValidTips.clear();
    _categoryKeys.clear();
    int level = CurrentPlayerLevel();
    _lastCachedPlayerLevel = level;
    if (!_belvyTipsTable) return;
    const SpreadsheetTable& table = *_belvyTipsTable;
    int minLevelColumn = table.GetColumnIndexByName("Min Level");
    int categoryColumn = table.GetColumnIndexByName("description");
    // Row 0 is left out, so the lists hold row numbers from 1 up.
    for (int r = 1; r < table.Length(); ++r) {
        std::int32_t minLevel = 0;
        // An empty or unreadable minimum counts as 0. At level 3, a row asking for 3 or nothing is
        // kept and a row asking for 4 is dropped.
        if (!VXToolbox::StringToolbox::TryParseInt(Cell(table, r, minLevelColumn), minLevel)) minLevel = 0;
        if (level < minLevel) continue;
        _allValidTips.push_back(r);
        const std::string& category = Cell(table, r, categoryColumn);
        // A tip without a category is already in the list of all tips and can still come up there.
        if (category.empty()) continue;
        auto found = _tipsByCategory.find(category);
        if (found == _tipsByCategory.end()) {
            // Keys are noted in order of first appearance, which is the order NextCategory steps
            // through.
            _categoryKeys.push_back(category);
            found = _tipsByCategory.emplace(category, std::vector<int>{}).first;
        }
        // The ordered map gives its mapped values as const through the iterator's arrow; value()
        // is the way to change them.
        found.value().push_back(r);
    }
    VXToolbox::ArrayToolbox::Shuffle(_allValidTips);
    for (auto it = _tipsByCategory.begin(); it != _tipsByCategory.end(); ++it)
        VXToolbox::ArrayToolbox::Shuffle(it.value());
    // A rebuild can leave fewer categories than before, and an index past the end would break
    // CurrentList and CurrentCategoryKey.
    if (_currentCategoryIndex >= static_cast<int>(_categoryKeys.size())) _currentCategoryIndex = -1;
}

// Returns a pointer to the stored list, not a copy, so that the reshuffle in NextTip lasts.
std::vector<int>* BelvyTipGenerator::CurrentList() {
    if (_currentCategoryIndex < 0) return &_allValidTips;
    auto found = _tipsByCategory.find(_categoryKeys[static_cast<size_t>(_currentCategoryIndex)]);
    return found == _tipsByCategory.end() ? nullptr : &found.value();
}

std::pair<std::string, BelvyFaceType> BelvyTipGenerator::NextTip() {
    // Must come before CurrentList, because UpdateTips clears the lists that its pointer refers
    // to.
    if (CurrentPlayerLevel() != _lastCachedPlayerLevel) UpdateTips();
    std::vector<int>* list = CurrentList();
    if (!list || list->empty() || !_belvyTipsTable) return {"", BelvyFaceType::Neutral};
    const SpreadsheetTable& table = *_belvyTipsTable;
    int conditionColumn = table.GetColumnIndexByName("Condition");
    int keyColumn = table.GetColumnIndexByName("key");
    int faceColumn = table.GetColumnIndexByName("belvyface");
    // One pass over the list at most: when no tip fits the input in use, there is none to show.
    for (size_t tried = 0; tried < list->size(); ++tried) {
        ++_currentTipIndex;
        if (_currentTipIndex >= static_cast<int>(list->size())) {
            VXToolbox::ArrayToolbox::Shuffle(*list);
            _currentTipIndex = 0;
            // The new order gets a whole pass: the shuffle may have moved a fitting tip behind
            // the ones already tried.
            tried = 0;
        }
        int row = (*list)[static_cast<size_t>(_currentTipIndex)];
        const std::string& condition = Cell(table, row, conditionColumn);
        // A tip passed over here is not tried again until the list is reshuffled.
        if (!condition.empty() && !IsConditionValid(condition)) continue;
        const std::string& face = Cell(table, row, faceColumn);
        return {Model::GameText::GetStringAndReplaceSymbols(Cell(table, row, keyColumn)),
                BelvyFace::GetExpressionFromString(face.empty() ? "neutral01" : face)};
    }
    return {"", BelvyFaceType::Neutral};
}

// With three categories the index runs -1, 0, 1, 2 and back to -1.
void BelvyTipGenerator::NextCategory() {
    ++_currentCategoryIndex;
    if (_currentCategoryIndex > static_cast<int>(_categoryKeys.size()) - 1) _currentCategoryIndex = -1;
    _currentTipIndex = -1;
}

void BelvyTipGenerator::PreviousCategory() {
    --_currentCategoryIndex;
    // Stepping back from all tips lands on the last category; with no categories the size minus
    // one is -1, which stays on all tips.
    if (_currentCategoryIndex < -1) _currentCategoryIndex = static_cast<int>(_categoryKeys.size()) - 1;
    _currentTipIndex = -1;
}

void BelvyTipGenerator::UseAllTipsCategory() {
    _currentCategoryIndex = -1;
    _currentTipIndex = -1;
}

std::string BelvyTipGenerator::CurrentCategoryKey() const {
    return _currentCategoryIndex < 0 ? std::string() : _categoryKeys[static_cast<size_t>(_currentCategoryIndex)];
}

bool BelvyTipGenerator::IsConditionValid(const std::string& condition) {
    InputManager* manager = InputRoot::CurrentInputManager();
    // Without an input manager none of the three input types counts as in use, so tips tied to one
    // are skipped.
    auto inUse = [manager](InputType type) { return manager && manager->CurrentInputType() == type; };
    if (condition == "gamepad") return inUse(InputType::Gamepad);
    if (condition == "mouse") return inUse(InputType::MouseKeyboard);
    if (condition == "touch") return inUse(InputType::Touch);
    return true;
}

} // namespace QOVA
