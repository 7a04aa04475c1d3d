/*
 * Gives the online menus their common behaviour: showing and hiding, locking, keyboard focus and
 * text with player-supplied values. Show subscribes to the shared windows' relayed events,
 * switches the object on and checks the focus a frame later; Hide undoes the subscriptions and
 * switches it off. The lock is the canvas group's interactable flag, set by those events and by
 * derived menus alike. The sub-scene root is found through the parents on first use and then
 * cached.
 */
#include "menus/online/OnlineMenuUI.h"

#include "engine/GameObject.h"
#include "engine/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "menus/online/OnlineMenuModals.h"
#include "model/text/GameText.h"
#include "platform/TextMarkup.h"
#include "menus/online/OnlineSubSceneRoot.h"
#include "menus/online/UIConfirmationModalWindow.h"
#include "menus/online/UIErrorModalWindow.h"
#include "menus/online/UILoadingModalWindow.h"
#include "ui/UIButton.h"
#include "ui/UIButtonStateController.h"

namespace QOVA {

namespace {
// Takes the action by value so that the routine owns it across the wait; a reference would dangle
// once the caller returned.
Engine::Routine AfterAFrame(std::function<void()> action) {
    co_await Engine::Wait::NextFrame();
    action();
}
} // namespace

std::string OnlineMenuUI::FormatText(const std::string& key,
                                     const std::vector<std::pair<std::string, std::string>>& values) {
    // Each symbol stands as a private-use character while the text expands, which no symbol reads.
    auto marker = [](std::size_t index) {
        // Builds a three-byte UTF-8 character, U+E000 plus the index, so index 1 gives EE 80 81.
        // The index wraps at 64, so a call must pass no more than 64 values to keep markers
        // distinct.
        std::string m = "\xEE\x80";
        m += static_cast<char>(0x80 + static_cast<int>(index % 64));
        return m;
    };
    std::string text = Model::GameText::GetString(key);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string& symbol = values[i].first;
        // An empty symbol would be found at every position.
        if (symbol.empty()) continue;
        // Moves on by 3, the marker's length. Symbols are replaced in the order given, so one that
        // begins another, as "#a" begins "#ab", must come after it.
        for (std::size_t at = text.find(symbol); at != std::string::npos; at = text.find(symbol, at + 3))
            text.replace(at, symbol.size(), marker(i));
    }
    text = Model::GameText::ReplaceSymbols(text);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string m = marker(i);
        const std::string shown = Platform::TextMarkup::Literal(values[i].second);
        // Resumes after the inserted value, so its own text is not searched for this marker again.
        for (std::size_t at = text.find(m); at != std::string::npos; at = text.find(m, at + shown.size()))
            text.replace(at, m.size(), shown);
    }
    return text;
}

void OnlineMenuUI::Setup() {
    if (auto* modals = _menuModals.Get()) modals->Setup();
}

void OnlineMenuUI::Show() {
    _modalOpened.Reset();
    _modalClosed.Reset();
    if (auto* modals = _menuModals.Get()) {
        Engine::ObjectRef<OnlineMenuUI> self(this);
        _modalOpened = modals->OnAnyModalOpened.Subscribe([self] {
            if (auto* menu = self.Get()) menu->DisableInteraction();
        });
        _modalClosed = modals->OnAnyModalClosed.Subscribe([self] {
            if (auto* menu = self.Get()) menu->SetInteractable();
        });
    }
    // Must come before OnNextFrame, which drops its action on an inactive object.
    GetGameObject()->SetActive(true);
    Engine::ObjectRef<OnlineMenuUI> self(this);
    OnNextFrame([self] {
        if (auto* menu = self.Get()) menu->EnsureFocusInside();
    });
}

void OnlineMenuUI::EnsureFocusInside() {
    auto* events = Engine::UI::EventSystem::Current();
    if (!events || !GetGameObject()->ActiveInHierarchy()) return;
    // A window on top keeps the focus.
    if (auto* modals = _menuModals.Get()) {
        for (Engine::Component* window : {static_cast<Engine::Component*>(modals->Confirmation()),
                                          static_cast<Engine::Component*>(modals->Error()),
                                          static_cast<Engine::Component*>(modals->Loading())})
            if (window && window->GetGameObject()->ActiveInHierarchy()) return;
    }
    Engine::GameObject* selected = events->CurrentSelectedGameObject();
    // A focus already on an active control in this menu is kept, so a refresh does not move the
    // player's place.
    if (selected && selected->ActiveInHierarchy() && selected->GetTransform().IsChildOf(&GetTransform())) return;
    for (auto* selectable : GetComponentsInChildren<Engine::UI::Selectable>())
        if (selectable->GetGameObject()->ActiveInHierarchy() && selectable->IsInteractable()) {
            events->SetSelectedGameObject(selectable->GetGameObject());
            return;
        }
}

void OnlineMenuUI::Hide() {
    _modalOpened.Reset();
    _modalClosed.Reset();
    GetGameObject()->SetActive(false);
}

void OnlineMenuUI::GoBack() {
    if (auto* panel = _currentMenuRT.Get()) panel->SetActive(false);
}

void OnlineMenuUI::Close() {
    // Hide is virtual, so the derived menu cleans up first, and OnClose listeners find the menu
    // already off.
    Hide();
    OnClose.Invoke();
}

OnlineSubSceneRoot* OnlineMenuUI::OnlineSceneRoot() {
    // Looked up again whenever the reference is empty, which covers both the first call and a root
    // that has gone.
    if (!_cachedSubSceneRoot) _cachedSubSceneRoot = GetComponentInParent<OnlineSubSceneRoot>();
    return _cachedSubSceneRoot.Get();
}

OnlineManager* OnlineMenuUI::Online() {
    OnlineSubSceneRoot* root = OnlineSceneRoot();
    return root ? root->Online() : OnlineSubSceneRoot::GameOnline();
}

bool OnlineMenuUI::IsInteractable() const {
    const auto* group = _canvasGroup.Get();
    // A menu without a canvas group cannot be locked and counts as interactable.
    return group ? group->interactable : true;
}

void OnlineMenuUI::DisableInteraction() {
    if (auto* group = _canvasGroup.Get()) group->interactable = false;
}

void OnlineMenuUI::SetInteractable() {
    if (auto* group = _canvasGroup.Get()) group->interactable = true;
}

void OnlineMenuUI::SetButtonUsable(UIButton* button, bool usable) {
    if (!button) return;
    // The state controller is preferred when there is one; the engine button is set directly only
    // in its absence.
    if (auto* state = button->ButtonStateController())
        state->SetInteractable(usable);
    else if (auto* engineButton = button->GetGameObject()->GetComponent<Engine::UI::Button>())
        engineButton->SetInteractable(usable);
}

bool OnlineMenuUI::IsButtonUsable(const UIButton* button) {
    if (!button) return false;
    if (auto* engineButton = button->GetGameObject()->GetComponent<Engine::UI::Button>())
        return engineButton->IsInteractable();
    // With no engine button to ask, an existing button counts as usable, while a null one does
    // not.
    return true;
}

void OnlineMenuUI::OnNextFrame(std::function<void()> action) {
    if (!GetGameObject()->ActiveInHierarchy()) return;
    StartRoutine(AfterAFrame(std::move(action)));
}

} // namespace QOVA
