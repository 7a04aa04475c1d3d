#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIListeners.h"

namespace QOVA {

// Raised with a category name and index; kept for screens that page through categories.
using CategorySelectionEvent = Engine::UI::Listeners<const std::string&, int>;

// A category title with page dots; the arrow buttons are bound by the screen that owns it.
class UICategoryPager : public Engine::Component {
public:
    void SetParts(Engine::UI::Button* left, Engine::UI::Button* right, Engine::UI::Label* label,
                  std::vector<Engine::UI::Image*> dots, Platform::Color selected, Platform::Color unselected);
    Engine::UI::Button* LeftButton() const { return _leftButton.Get(); }
    Engine::UI::Button* RightButton() const { return _rightButton.Get(); }

    void Setup(int totalPages, int pageIndex, const std::string& label);
    int PageIndex() const { return _pageIndex; }
    void SetPageIndex(int index);
    std::string CategoryName() const;

private:
    void RefreshDots();
    Engine::ObjectRef<Engine::UI::Button> _leftButton, _rightButton;
    Engine::ObjectRef<Engine::UI::Label> _label;
    std::vector<Engine::ObjectRef<Engine::UI::Image>> _dotIndicators;
    Platform::Color _selectedColor = Platform::Color::White();
    Platform::Color _unselectedColor{1, 1, 1, 0.4f};
    int _pageIndex = 0;
    int _totalPages = 0;
};

} // namespace QOVA
