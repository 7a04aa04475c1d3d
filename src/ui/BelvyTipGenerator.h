#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <tsl/ordered_map.h>

#include "ui/BelvyFaceType.h"

namespace QOVA {

class SpreadsheetTable;

// Deals the hostess's gameplay tips from "belvy_tips": only tips whose minimum level the player
// has reached, by category or all together, each list shuffled and dealt without repeats until
// used up, skipping tips written for another input type than the one in use.
class BelvyTipGenerator {
public:
    static constexpr const char* TableName = "belvy_tips";

    // Binds the table and builds the lists.
    void Setup();
    // The next tip's text and face; ("", Neutral) when the current list holds none that fits.
    std::pair<std::string, BelvyFaceType> NextTip();
    void NextCategory();
    void PreviousCategory();
    void UseAllTipsCategory();

    // -1 for all tips.
    int CurrentCategoryIndex() const { return _currentCategoryIndex; }
    // The category's text key; "" for all tips.
    std::string CurrentCategoryKey() const;
    const std::vector<std::string>& CategoryKeys() const { return _categoryKeys; }

    // "gamepad", "mouse" and "touch" hold only while that input type is in use; any other text always.
    static bool IsConditionValid(const std::string& condition);

private:
    void UpdateTips();
    std::vector<int>* CurrentList();
    static int CurrentPlayerLevel();

    std::shared_ptr<SpreadsheetTable> _belvyTipsTable;
    tsl::ordered_map<std::string, std::vector<int>> _tipsByCategory;
    std::vector<int> _allValidTips;
    std::vector<std::string> _categoryKeys;
    int _currentCategoryIndex = -1;
    int _currentTipIndex = -1;
    int _lastCachedPlayerLevel = -1;
};

} // namespace QOVA
