#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ui/EventHandlers.h"
#include "platform/Math.h"
#include "ui/UIButtonStateStyleData.h"

namespace Engine {
class GameObject;
namespace UI {
class Image;
class Label;
} // namespace UI
} // namespace Engine

namespace QOVA {

class UIButton;

// One of a question row's lights: lit when its option is picked, greyed when a hint took it away.
class UIPhotofitOptionLight : public Engine::Component {
public:
    void SetParts(Engine::UI::Image* lightOnImage, Platform::Color disabledColor) {
        _lightOnImage = lightOnImage;
        _disabledColor = disabledColor;
    }
    void TurnOn();
    void TurnOff();
    void Disable();
    bool IsOn() const;
    bool IsDisabled() const { return _disabled; }

private:
    Engine::UI::Image* _lightOnImage = nullptr;
    Platform::Color _disabledColor{0.5f, 0.5f, 0.5f, 1};
    Platform::Color _onColor{1, 0.85f, 0.3f, 1};
    bool _disabled = false;
};

// One question of the look rebuilding: the category, three options flipped through with arrows,
// a light per option.
class UIPhotofitCategoryItem : public Engine::Component,
                               public Engine::UI::ISelectHandler,
                               public Engine::UI::IDeselectHandler {
public:
    struct Parts {
        Engine::UI::Label* iconLabel = nullptr;
        Engine::GameObject* questionMark = nullptr;
        Engine::UI::Label* headerLabel = nullptr;
        std::vector<UIPhotofitOptionLight*> lights;
        UIButton* nextButton = nullptr;
        UIButton* previousButton = nullptr;
        UIButtonStyle defaultButtonStyle, gamepadSelectedNextButtonStyle, gamepadSelectedPreviousButtonStyle;
    };
    std::function<void(int)> OnSelectedIndexChanged;

    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }

    void Setup(const std::string& category, const std::string& title, int correctIndex);
    void ScrollRight();
    void ScrollLeft();
    void Cheat();
    void TryTriggerNextPage();
    void TryTriggerPreviousPage();
    void OnSelect() override;
    void OnDeselect() override;

    int SelectedIndex() const { return _selectedIndex; }
    int CheatIndex() const { return _cheatIndex; }
    bool IsSelected() const { return _isSelected; }
    // The short caption standing in for the category's icon.
    static std::string IconFor(const std::string& category);

private:
    void Select(int index);
    int Lights() const { return static_cast<int>(_parts.lights.size()); }

    Parts _parts;
    int _selectedIndex = -1;
    int _cheatIndex = -1;
    bool _hasCheated = false;
    bool _isSelected = false;
};

} // namespace QOVA
