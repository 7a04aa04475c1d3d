/*
 * Builds a list of option buttons and shows or hides them by filter and by typed text. SetParts
 * must come first, then Setup creates the buttons; Filter and OnInputFieldEndEdit afterwards just
 * switch those objects on and off. Text can come from the ordinary field or from the on-screen
 * keyboard's receiver, and ApplyInputType swaps the two when the input type changes, carrying the
 * text across. Choosing an option reports its text through OnOptionSelected and deactivates the
 * bar.
 */
#include "ui/UISearchBar.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Wait.h"
#include "engine/ui/EventSystem.h"
#include "input/InputManager.h"
#include "input/InputRoot.h"
#include "input/UISelectableCandidate.h"
#include "ui/SteamDeckKeyboardManager.h"
#include "ui/TextFieldTools.h"
#include "ui/UIButton.h"
#include "ui/UIImage.h"
#include "ui/UIListPageJumper.h"
#include "ui/UINavigationInputField.h"
#include "ui/UISoundEvents.h"

namespace QOVA {

namespace {
bool Contains(const std::vector<std::string>& list, const std::string& text) {
    return std::find(list.begin(), list.end(), text) != list.end();
}
} // namespace

void UISearchBar::SetParts(const Parts& parts) {
    _headerLabel = parts.headerLabel;
    _optionsContainer = parts.optionsContainer;
    _optionTemplate = parts.optionTemplate;
    _searchInputField = parts.searchInputField;
    _scrollRect = parts.scrollRect;
    _filterButton = parts.filterButton;
    _defaultFilterSprite = parts.defaultFilterSprite;
    _searchInputFieldOSK = parts.searchInputFieldOSK;
    _virtualKeyboard = parts.virtualKeyboard;
    _searchButton = parts.searchButton;
}

Engine::UI::Label* UISearchBar::OptionLabel(Engine::GameObject* option) const {
    return option ? option->GetComponentInChildren<Engine::UI::Label>(true) : nullptr;
}

void UISearchBar::Setup(const std::vector<std::string>& options) {
    Engine::UI::RectTransform* container = _optionsContainer.Get();
    if (!container) return;
    Engine::Transform& t = container->GetTransform();
    // At once, so the children stay in step with the options by index.
    while (t.ChildCount() > 0) Engine::DestroyImmediate(t.GetChild(t.ChildCount() - 1)->GetGameObject());
    // Both lists start equal, so text searches cover every option until Filter narrows them.
    _options = options;
    _filteredOptions = options;
    if (!_optionTemplate) return;
    for (size_t i = 0; i < options.size(); ++i) {
        Engine::GameObject* option = _optionTemplate(t);
        if (!option) continue;
        option->AddComponent<UIListPageJumper>()->Setup(5);
        // The first option starts as the selectable candidate; Filter moves that role to the first
        // one it leaves shown.
        if (i == 0) option->AddComponent<UISelectableCandidate>();
        std::string text = options[i];
        if (auto* button = option->GetComponent<Engine::UI::Button>()) {
            // The listener outlives this call, so it holds its own copy of the text and an object
            // reference that can be tested, not a bare this.
            Engine::ObjectRef<UISearchBar> self(this);
            button->onClick.SetListener([self, text] {
                if (!self) return;
                UISoundEvents::Play("GenericGUISelectSFX");
                self->OnOptionSelected.Invoke(text);
                // A listener of OnOptionSelected may destroy the bar, so the reference is tested
                // again before its members are used.
                if (!self) return;
                if (auto* field = self->_searchInputField.Get()) field->DeactivateInputField();
                self->GetGameObject()->SetActive(false);
            });
        }
        if (auto* label = OptionLabel(option)) label->SetText(text);
    }
}

// Shows the options named in the list, without looking at the text typed so far. Child i is
// matched to _options[i]. With A, B, C built and B, C passed in, A is hidden, B becomes the
// candidate and the target for moving down from the field, and C has its candidate, if any,
// disabled.
void UISearchBar::Filter(const std::vector<std::string>& options) {
    _filteredOptions = options;
    Engine::UI::RectTransform* container = _optionsContainer.Get();
    if (!container) return;
    Engine::Transform& t = container->GetTransform();
    bool firstFound = false;
    Engine::UI::Selectable* down = nullptr;
    for (int i = 0; i < t.ChildCount(); ++i) {
        Engine::GameObject* child = t.GetChild(i)->GetGameObject();
        bool shown = i < static_cast<int>(_options.size()) && Contains(_filteredOptions, _options[i]);
        child->SetActive(shown);
        if (shown && !firstFound) {
            firstFound = true;
            auto* candidate = child->GetComponent<UISelectableCandidate>();
            // Setup gives a candidate to the first option alone, so another option gets one when
            // it first leads the list.
            if (!candidate) candidate = child->AddComponent<UISelectableCandidate>();
            candidate->SetEnabled(true);
        } else if (firstFound) {
            if (auto* candidate = child->GetComponent<UISelectableCandidate>()) candidate->SetEnabled(false);
        }
        if (shown && !down) down = child->GetComponent<Engine::UI::Selectable>();
    }
    if (auto* field = _searchInputField.Get()) {
        // Navigation is rebuilt from empty, so no link to an option that is now hidden survives.
        // With nothing shown, down leads nowhere.
        field->navigation = {};
        field->navigation.mode = Engine::UI::NavigationMode::Explicit;
        field->navigation.selectOnDown = down;
    }
}

void UISearchBar::ResetFilterButtonImage() {
    if (auto* button = _filterButton.Get())
        if (auto* image = button->Image()) image->sprite = _defaultFilterSprite;
}

void UISearchBar::SetFilterButtonImageFromButton(QOVA::UIButton* button) {
    auto* filter = _filterButton.Get();
    if (!filter || !button || !filter->Image() || !button->Image()) return;
    filter->Image()->sprite = button->Image()->sprite;
}

// An option stays visible if it contains the text and is also in the current filter, so typing
// can't bring back what the filter removed. The option is read from its label, which must
// therefore still hold the exact string given to Setup; a child without a label counts as an empty
// string.
void UISearchBar::OnInputFieldEndEdit(const std::string& text) {
    Engine::UI::RectTransform* container = _optionsContainer.Get();
    if (!container) return;
    Engine::Transform& t = container->GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        Engine::GameObject* child = t.GetChild(i)->GetGameObject();
        Engine::UI::Label* label = OptionLabel(child);
        std::string option = label ? label->Text() : std::string();
        child->SetActive(TextFieldTools::ContainsIgnoringCase(option, text) && Contains(_filteredOptions, option));
    }
}

std::vector<std::string> UISearchBar::ShownOptions() const {
    std::vector<std::string> shown;
    Engine::UI::RectTransform* container = _optionsContainer.Get();
    if (!container) return shown;
    Engine::Transform& t = container->GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        Engine::GameObject* child = t.GetChild(i)->GetGameObject();
        // Tests the child's own flag, so the answer doesn't depend on whether the bar itself is
        // active.
        if (child->ActiveSelf())
            if (auto* label = OptionLabel(child)) shown.push_back(label->Text());
    }
    return shown;
}

// Reports the cancel and plays the sound; unlike choosing an option, it doesn't deactivate the
// bar.
void UISearchBar::OnCancelClicked() {
    OnCancel.Invoke();
    UISoundEvents::Play("BackSFX");
}

void UISearchBar::SetVirtualKeyboardActive(bool active) {
    Engine::UI::OnScreenKeyboard* keyboard = _virtualKeyboard.Get();
    if (!keyboard) return;
    InputManager* manager = InputRoot::CurrentInputManager();
    bool pad = manager && manager->CurrentInputType() == InputType::Gamepad;
    // The keyboard opens for a gamepad alone. Asking for it under another input type, or with no
    // input manager, closes it.
    if (active && pad)
        keyboard->Show();
    else
        keyboard->Close();
    keyboard->SetShift(true);
}

// Sends typing to the receiver through either the built-in keyboard or Steam's. The built-in one
// is simply bound to the receiver; Steam's is given the current text and a callback that drops
// focus and starts ResetRoutine.
void UISearchBar::SelectSearchOSKInput() {
    Engine::UI::OnScreenKeyboard* keyboard = _virtualKeyboard.Get();
    Engine::UI::OnScreenKeyboardReceiver* receiver = _searchInputFieldOSK.Get();
    if (!keyboard || !receiver) return;
    if (!SteamDeckKeyboardManager::ShouldUseSteamKeyboard()) {
        keyboard->Bind(receiver);
        return;
    }
    Engine::ObjectRef<UISearchBar> self(this);
    SteamDeckKeyboardManager::Instance()->ShowKeyboard(receiver->Text(), "Search", 20, [self] {
        // The callback can run after the bar has been destroyed.
        if (!self) return;
        if (auto* r = self->_searchInputFieldOSK.Get()) r->LoseFocus();
        self->StartRoutine(self->ResetRoutine());
    });
    if (receiver->Field()) receiver->Field()->Select();
    keyboard->Close();
}

// Narrows the list on each reported change, by the same path as a finished edit.
void UISearchBar::OnOSKInputFieldValueChanged(const std::string& text) { OnInputFieldEndEdit(text); }

void UISearchBar::OnSubmitFromVirtualKeyboard(const std::string& text) {
    if (auto* keyboard = _virtualKeyboard.Get()) keyboard->Close();
    std::string trimmed = TextFieldTools::Trimmed(text);
    OnInputFieldEndEdit(trimmed);
    // The ordinary field gets the same text, without notifying, because the list has already been
    // narrowed above.
    if (auto* field = _searchInputField.Get()) field->SetTextWithoutNotify(trimmed);
    if (auto* receiver = _searchInputFieldOSK.Get()) {
        receiver->LoseFocus();
        StartRoutine(ResetRoutine());
    }
}

Engine::Routine UISearchBar::ResetRoutine() {
    // Waits a frame after focus is dropped, then switches the receiver's object off and on and
    // moves the selection to the search button, or clears it if there is no button.
    co_await Engine::Wait::NextFrame();
    if (auto* receiver = _searchInputFieldOSK.Get()) {
        receiver->GetGameObject()->SetActive(false);
        receiver->GetGameObject()->SetActive(true);
    }
    if (auto* system = Engine::UI::EventSystem::Current())
        system->SetSelectedGameObject(_searchButton ? _searchButton->GetGameObject() : nullptr);
}

// Shows the receiver for a gamepad and the ordinary field otherwise. The one being shown takes
// over the other's text without notifying, so a change of device in mid-search keeps what was
// typed and doesn't run the search again.
void UISearchBar::ApplyInputType(InputType type) {
    bool pad = type == InputType::Gamepad;
    Engine::UI::OnScreenKeyboardReceiver* receiver = _searchInputFieldOSK.Get();
    UINavigationInputField* field = _searchInputField.Get();
    if (receiver) receiver->GetGameObject()->SetActive(pad);
    if (field) field->GetGameObject()->SetActive(!pad);
    if (!pad) {
        if (receiver && field) field->SetTextWithoutNotify(receiver->Text());
        SetVirtualKeyboardActive(false);
    } else if (receiver && field) {
        receiver->SetTextWithoutNotify(field->Text());
    }
}

void UISearchBar::OnEnable() {
    ResetFilterButtonImage();
    if (auto* field = _searchInputField.Get()) field->SetTextWithoutNotify("");
    if (InputManager* manager = InputRoot::CurrentInputManager()) {
        ApplyInputType(manager->CurrentInputType());
        // The callback captures this directly, so the subscription must not outlive the enabled
        // period; OnDisable resets it.
        _typeChanged = manager->OnInputTypeChanged.Subscribe([this](InputType type) { ApplyInputType(type); });
    }
    if (auto* keyboard = _virtualKeyboard.Get()) keyboard->Close();
}

void UISearchBar::OnDisable() { _typeChanged.Reset(); }

} // namespace QOVA
