/*
 * Declares the search bar's parts, events and list operations. The owner passes the widgets in
 * through SetParts, fills the list with Setup, and then routes field, keyboard and button events
 * to the public handlers. The bar subscribes to input type changes by itself while enabled.
 * Widgets are held through object references that are tested before use, so an absent one skips
 * the steps that need it.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "engine/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/OnScreenKeyboard.h"
#include "engine/ui/OnScreenKeyboardReceiver.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIListeners.h"
#include "input/InputType.h"

namespace QOVA {

class UIButton;
class UINavigationInputField;

// A search field over a scrolling list of options: typing narrows the list (letter case
// ignored), a filter narrows it further, and choosing an option reports it and hides the bar.
class UISearchBar : public Engine::Component {
public:
    // Builds one option under the container: a toolkit button with a label among its children.
    using OptionTemplate = std::function<Engine::GameObject*(Engine::Transform& container)>;

    // Everything the bar works with, built elsewhere. optionsContainer should hold nothing but
    // options, because Setup destroys all its children.
    struct Parts {
        Engine::UI::Label* headerLabel = nullptr;
        Engine::UI::RectTransform* optionsContainer = nullptr;
        OptionTemplate optionTemplate;
        UINavigationInputField* searchInputField = nullptr;
        Engine::UI::ScrollRect* scrollRect = nullptr;
        QOVA::UIButton* filterButton = nullptr;
        Engine::SpritePtr defaultFilterSprite;
        Engine::UI::OnScreenKeyboardReceiver* searchInputFieldOSK = nullptr;
        Engine::UI::OnScreenKeyboard* virtualKeyboard = nullptr;
        Engine::UI::Button* searchButton = nullptr;
    };
    void SetParts(const Parts& parts);

    // Receives the option's text exactly as given to Setup, while the bar is still active.
    Engine::UI::Listeners<const std::string&> OnOptionSelected;
    Engine::UI::Listeners<> OnCancel;

    Engine::UI::Label* HeaderLabel() const { return _headerLabel.Get(); }
    UINavigationInputField* SearchInputField() const { return _searchInputField.Get(); }
    Engine::UI::ScrollRect* ScrollRect() const { return _scrollRect.Get(); }
    // Returned by mutable reference, so callers fill and change these lists directly.
    std::vector<Engine::ObjectRef<Engine::GameObject>>& HiddenFromFilter() { return _hiddenFromFilter; }
    std::vector<Engine::ObjectRef<Engine::GameObject>>& ShowingWithFilter() { return _showingWithFilter; }
    const std::vector<std::string>& FilteredOptions() const { return _filteredOptions; }

    // Replaces all the options and drops any earlier filter. Without a container it does nothing,
    // so call SetParts first.
    void Setup(const std::vector<std::string>& options);
    // Matches by exact text, letter case included. The order shown stays that of Setup, whatever
    // the order here.
    void Filter(const std::vector<std::string>& options);
    void ResetFilterButtonImage();
    void SetFilterButtonImageFromButton(QOVA::UIButton* button);
    // Despite the name it also serves changes and submits from the on-screen keyboard.
    void OnInputFieldEndEdit(const std::string& text);
    void OnCancelClicked();
    void SetVirtualKeyboardActive(bool active);
    void SelectSearchOSKInput();
    void OnSubmitFromVirtualKeyboard(const std::string& text);
    void OnOSKInputFieldValueChanged(const std::string& text);
    void ApplyInputType(InputType type);

    // The options shown now, in order.
    std::vector<std::string> ShownOptions() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::UI::Label* OptionLabel(Engine::GameObject* option) const;
    // Finishes a keyboard entry one frame later and hands the selection to the search button.
    Engine::Routine ResetRoutine();

    Engine::ObjectRef<Engine::UI::Label> _headerLabel;
    Engine::ObjectRef<Engine::UI::RectTransform> _optionsContainer;
    OptionTemplate _optionTemplate;
    Engine::ObjectRef<UINavigationInputField> _searchInputField;
    Engine::ObjectRef<Engine::UI::ScrollRect> _scrollRect;
    std::vector<Engine::ObjectRef<Engine::GameObject>> _hiddenFromFilter;
    std::vector<Engine::ObjectRef<Engine::GameObject>> _showingWithFilter;
    Engine::ObjectRef<QOVA::UIButton> _filterButton;
    Engine::SpritePtr _defaultFilterSprite;
    Engine::ObjectRef<Engine::UI::OnScreenKeyboardReceiver> _searchInputFieldOSK;
    Engine::ObjectRef<Engine::UI::OnScreenKeyboard> _virtualKeyboard;
    Engine::ObjectRef<Engine::UI::Button> _searchButton;
    // In the order the options were built; Filter relies on it to match children by index.
    std::vector<std::string> _options;
    // The list last given to Setup or Filter; typed text narrows what is visible but leaves this
    // unchanged.
    std::vector<std::string> _filteredOptions;
    // Held from OnEnable to OnDisable.
    Engine::Subscription _typeChanged;
};

} // namespace QOVA
