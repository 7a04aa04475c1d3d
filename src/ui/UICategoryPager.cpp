/*
 * Shows a category title and a row of dots from the page count and index it is given. It does not
 * turn pages itself: the owner calls Setup or SetPageIndex, and the dots are repainted from the
 * stored values.
 */
#include "ui/UICategoryPager.h"

#include "engine/GameObject.h"

namespace QOVA {

// Only stores the parts; new dots and colours show at the next Setup or SetPageIndex.
void UICategoryPager::SetParts(Engine::UI::Button* left, Engine::UI::Button* right, Engine::UI::Label* label,
                               std::vector<Engine::UI::Image*> dots, Platform::Color selected,
                               Platform::Color unselected) {
    _leftButton = left;
    _rightButton = right;
    _label = label;
    _dotIndicators.clear();
    for (auto* dot : dots) _dotIndicators.emplace_back(dot);
    _selectedColor = selected;
    _unselectedColor = unselected;
}

void UICategoryPager::Setup(int totalPages, int pageIndex, const std::string& label) {
    _totalPages = totalPages;
    _pageIndex = pageIndex;
    RefreshDots();
    if (auto* l = _label.Get()) l->SetText(label);
    RefreshDots();
}

void UICategoryPager::SetPageIndex(int index) {
    _pageIndex = index;
    RefreshDots();
}

std::string UICategoryPager::CategoryName() const { return _label ? _label->Text() : std::string(); }

// With five dots and three pages, dots 0 to 2 show and 3 and 4 are hidden. Pages beyond the last
// dot have none.
void UICategoryPager::RefreshDots() {
    for (int i = 0; i < static_cast<int>(_dotIndicators.size()); ++i) {
        Engine::UI::Image* dot = _dotIndicators[i].Get();
        if (!dot) continue;
        bool shown = i < _totalPages;
        dot->GetGameObject()->SetActive(shown);
        if (shown) dot->SetColor(i == _pageIndex ? _selectedColor : _unselectedColor);
    }
}

} // namespace QOVA
