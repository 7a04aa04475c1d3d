/*
 * Runs the mailbox: it builds the list of letter entries from the current game state, filters it
 * by tab, opens and deletes letters, and keeps focus and scrolling in step. SetParts has to come
 * before SceneLoaded, which rebuilds the list through Setup. The list state lives in _letters,
 * whose order is the row order, and in each entry's active flag, which the filters set and which
 * layout, focus and the empty text read back. Opening a letter or asking about a deletion takes
 * the list interface away until HideLetter or the answer brings it back.
 */
#include "menus/letters/LettersSceneRoot.h"

#include <algorithm>

#include "core/helpers/SceneToolbox.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "input/UISelectableCandidate.h"
#include "menus/letters/LettersRules.h"
#include "menus/letters/UIDeleteLetterScreen.h"
#include "menus/letters/UILetter.h"
#include "menus/letters/UILetterButton.h"
#include "model/letters/LetterMatchedCouple.h"
#include "model/letters/LetterOnlineBase.h"
#include "model/progression/ProgressionClock.h"
#include "model/state/GameState.h"
#include "shell/Top.h"
#include "shell/audio/OneShotAudio.h"
#include "ui/UIButton.h"
#include "ui/UIButtonStateController.h"

namespace QOVA {

namespace {
using Model::GameState;

// Free space above the first row and below the last one; LayoutEntries and the scrolling in
// LateUpdate must use the same value to agree.
constexpr float ListPadding = 14;

using VXToolbox::SetActive;

// Casting the address rather than the reference gives null for another kind of letter instead of
// throwing. Types derived from LetterMatchedCouple match as well.
bool IsCouple(const Model::LetterInformationBase& letter) {
    return dynamic_cast<const Model::LetterMatchedCouple*>(&letter) != nullptr;
}
bool IsOnline(const Model::LetterInformationBase& letter) {
    return dynamic_cast<const Model::LetterOnlineBase*>(&letter) != nullptr;
}

UISelectableCandidate* Marker(UIButton* button) {
    return button ? button->GetGameObject()->GetComponent<UISelectableCandidate>() : nullptr;
}
// The check keeps a button from getting a second marker when this is called again for it.
void AddMarker(UIButton* button) {
    if (button && !Marker(button)) button->GetGameObject()->AddComponent<UISelectableCandidate>();
}

// Tabs are lit by their state controller; the placeholder tabs have none, so their frame shows it.
void LightTab(UIButton* button, bool lit) {
    if (!button) return;
    if (auto* controller = button->ButtonStateController()) {
        if (lit) controller->Highlight();
        else controller->Unhighlight();
        return;
    }
    // Reached only without a controller; otherwise the frame colour is left alone.
    if (auto* frame = button->GetGameObject()->GetComponent<Engine::UI::Image>())
        frame->SetColor(lit ? Platform::Color{0.95f, 0.35f, 0.55f, 1} : Platform::Color{0.45f, 0.3f, 0.4f, 1});
}
} // namespace

void LettersSceneRoot::SetParts(const Parts& parts) {
    _parts = parts;
    // The limit is forced into the range the rules allow, so a scene value below the minimum is
    // raised to it and one above the maximum is lowered to it.
    _parts.maxLettersToShow =
        std::clamp(parts.maxLettersToShow, LettersRules::MinLettersToShow, LettersRules::MaxLettersToShow);
    // Handlers hold a reference that is looked up on each call, not a raw this, and do nothing
    // once Get returns null.
    Engine::ObjectRef<LettersSceneRoot> self(this);
    auto bind = [&](UIButton* button, void (LettersSceneRoot::*action)()) {
        if (!button) return;
        button->AssignOnClick([self, action] {
            if (auto* root = self.Get()) (root->*action)();
        });
        // Cancel on the list leaves the mailbox.
        button->AssignOnCancel([self] {
            if (auto* root = self.Get()) root->OnCloseClicked();
        });
    };
    bind(parts.closeButton, &LettersSceneRoot::OnCloseClicked);
    bind(parts.showAllLettersButton, &LettersSceneRoot::FilterNone);
    bind(parts.showCouplesLettersButton, &LettersSceneRoot::FilterCouple);
    bind(parts.showOnlineLettersButton, &LettersSceneRoot::FilterOnline);
    if (UILetter* letter = parts.uiLetter)
        if (UIButton* close = letter->CloseButton()) {
            auto hide = [self] {
                if (auto* root = self.Get()) root->HideLetter();
            };
            // Click and cancel both close the letter here, and neither leaves the mailbox.
            close->AssignOnClick(hide);
            close->AssignOnCancel(hide);
        }
}

void LettersSceneRoot::SceneLoaded(int flow) {
    SubSceneRoot::SceneLoaded(flow);
    Setup();
    SetActive(_parts.mailbox, true);
    if (_parts.uiLetter) _parts.uiLetter->GetGameObject()->SetActive(false);
    if (_parts.deleteLetterScreen) _parts.deleteLetterScreen->Hide();
}

void LettersSceneRoot::Setup() {
    if (Engine::GameObject* container = _parts.letterButtonContainer) {
        auto& transform = container->GetTransform();
        // Counts down because each detached child shortens the list; counting up would skip every
        // second child.
        for (int i = transform.ChildCount() - 1; i >= 0; --i) {
            Engine::GameObject* child = transform.GetChild(i)->GetGameObject();
            // Gone from the list at once, so the new entries are the container's only children.
            child->GetTransform().SetParent(nullptr, false);
            child->SetActive(false);
            Engine::Destroy(child);
        }
    }
    _letters.clear();
    _entrySubscriptions.clear();
    _openEntry = {};
    // New entries start active, so the tab that shows everything has to be the lit one.
    UpdateTabButtons(_parts.showAllLettersButton);
    LoadLetters();
    SetInterfaceForList(true);
    FocusFirstEntryOrTab();
}

// Switches the light from the old tab to the new one. Choosing the lit tab again changes nothing,
// and on the first call there is no old tab, which LightTab accepts as null.
void LettersSceneRoot::UpdateTabButtons(UIButton* button) {
    if (button == _currentTabButton.Get()) return;
    LightTab(_currentTabButton.Get(), false);
    _currentTabButton = button;
    LightTab(button, true);
}

void LettersSceneRoot::LoadLetters() {
    const auto& state = GameState::Current();
    if (state) {
        const auto letters =
            LettersRules::LettersToShow(state->Letters, Model::ProgressionClock::UtcNow(), _parts.maxLettersToShow);
        for (const auto& letter : letters) {
            UILetterButton* entry = AddEntry(letter);
            // The size is 1 just after the first entry that was really created, so the marker
            // still lands on an entry if an earlier letter gave none.
            if (entry && _letters.size() == 1) AddMarker(entry->LetterButton());
        }
    }
    LayoutEntries();
    UpdateNoLettersText();
}

// Creates one row and appends it to _letters, or returns null when the template, the container or
// the entry component is missing. It neither places the row nor refreshes the empty text;
// LoadLetters does both once, after its loop.
UILetterButton* LettersSceneRoot::AddEntry(std::shared_ptr<Model::LetterInformationBase> letter) {
    if (!_parts.entryTemplate.IsValid() || !_parts.letterButtonContainer) return nullptr;
    Engine::GameObject* object =
        Engine::GameObject::Instantiate(_parts.entryTemplate, &_parts.letterButtonContainer->GetTransform());
    UILetterButton* entry = object ? object->GetComponent<UILetterButton>() : nullptr;
    if (!entry) return nullptr;
    // Layout, focus and the empty text count an entry by its own active flag, so it is set here
    // whatever the template's state.
    object->SetActive(true);
    entry->Setup(std::move(letter));
    Engine::ObjectRef<LettersSceneRoot> self(this);
    Engine::ObjectRef<UILetterButton> entryRef(entry);
    if (UIButton* button = entry->LetterButton()) {
        button->AssignOnClick([self, entryRef] {
            if (auto* root = self.Get())
                if (auto* e = entryRef.Get()) root->ShowLetter(e);
        });
        button->AssignOnCancel([self] {
            if (auto* root = self.Get()) root->OnCloseClicked();
        });
    }
    _entrySubscriptions.push_back(entry->OnDeleteClicked.Subscribe([self](UILetterButton* clicked) {
        if (auto* root = self.Get()) root->ShowDeleteLetterScreen(clicked);
    }));
    _letters.emplace_back(entry);
    return entry;
}

// Skips references that are gone and entries already marked for destruction, so callers can use
// the pointers without checking them. Entries hidden by a filter are included.
std::vector<UILetterButton*> LettersSceneRoot::Entries() const {
    std::vector<UILetterButton*> entries;
    for (const auto& ref : _letters)
        if (auto* entry = ref.Get(); entry && !entry->IsDestroyRequested()) entries.push_back(entry);
    return entries;
}

bool LettersSceneRoot::NoLettersTextShown() const {
    return _parts.noLettersText && _parts.noLettersText->ActiveSelf();
}

// The text appears both when there are no entries and when the filter hides all of them. With no
// entries, the marker goes to the tab for all letters, as no row is left to carry it.
void LettersSceneRoot::UpdateNoLettersText() {
    const auto entries = Entries();
    if (entries.empty()) {
        AddMarker(_parts.showAllLettersButton);
        SetActive(_parts.noLettersText, true);
        return;
    }
    const bool allHidden = std::none_of(entries.begin(), entries.end(),
                                        [](UILetterButton* e) { return e->GetGameObject()->ActiveSelf(); });
    SetActive(_parts.noLettersText, allHidden);
}

// Takes the first visible entry that has a button, otherwise the current tab, so hidden rows never
// get the focus.
void LettersSceneRoot::FocusFirstEntryOrTab() {
    auto* events = Engine::UI::EventSystem::Current();
    if (!events) return;
    for (UILetterButton* entry : Entries())
        if (entry->GetGameObject()->ActiveSelf() && entry->LetterButton()) {
            events->SetSelectedGameObject(entry->LetterButton()->GetGameObject());
            return;
        }
    if (UIButton* tab = _currentTabButton.Get()) events->SetSelectedGameObject(tab->GetGameObject());
}

// A null keep shows every entry. With a keep function, an entry without letter data is hidden,
// because there is nothing to test.
void LettersSceneRoot::Filter(UIButton* tab, bool (*keep)(const Model::LetterInformationBase&)) {
    UpdateTabButtons(tab);
    for (UILetterButton* entry : Entries())
        entry->GetGameObject()->SetActive(!keep || (entry->LetterData() && keep(*entry->LetterData())));
    // Must follow the loop above: hidden entries take no row, so the remaining ones close up.
    LayoutEntries();
    UpdateNoLettersText();
    // The tab keeps the focus, so a pad player can go on through the tabs.
    if (auto* events = Engine::UI::EventSystem::Current())
        if (tab) events->SetSelectedGameObject(tab->GetGameObject());
}

// Stacks the visible entries from the top and sizes the content to fit. With an _entryStep of 100
// and three visible entries, they sit at y -14, -114 and -214, and the content is 3 * 100 + 2 * 14
// = 328 high.
void LettersSceneRoot::LayoutEntries() {
    Engine::GameObject* container = _parts.letterButtonContainer;
    auto* content = container ? Engine::UI::RectTransform::Of(container) : nullptr;
    if (!content) return;
    int row = 0;
    for (UILetterButton* entry : Entries()) {
        if (!entry->GetGameObject()->ActiveSelf()) continue;
        if (auto* rect = Engine::UI::RectTransform::Of(entry->GetGameObject())) {
            rect->SetAnchors({0.5f, 1}, {0.5f, 1});
            rect->SetPivot({0.5f, 1});
            rect->SetAnchoredPosition({0, -ListPadding - _entryStep * static_cast<float>(row)});
        }
        ++row;
    }
    const Platform::Vector2 size = content->SizeDelta();
    content->SetSizeDelta({size.x, _entryStep * static_cast<float>(row) + 2 * ListPadding});
    // Each new layout scrolls back to the top, since the old offset may lie past the end of a
    // shorter list.
    content->SetAnchoredPosition({content->AnchoredPosition().x, 0});
}

// Keyboard and pad players move through the list; the entry they reach is scrolled into view.
void LettersSceneRoot::LateUpdate() {
    auto* events = Engine::UI::EventSystem::Current();
    Engine::GameObject* selected = events ? events->CurrentSelectedGameObject() : nullptr;
    // Work is done only when the selection changes, so scrolling by other means is not pulled back
    // every frame.
    if (selected == _lastSelected.Get()) return;
    _lastSelected = selected;
    Engine::GameObject* container = _parts.letterButtonContainer;
    auto* content = container ? Engine::UI::RectTransform::Of(container) : nullptr;
    auto* viewport = content ? content->GetGameObject()->GetTransform().Parent() : nullptr;
    auto* viewRect = viewport ? Engine::UI::RectTransform::Of(viewport->GetGameObject()) : nullptr;
    // Tabs and other controls outside the container do not move the list.
    if (!selected || !content || !viewRect || !selected->GetTransform().IsChildOf(&container->GetTransform())) return;
    // Counts visible entries the same way as LayoutEntries, so row matches the position on screen.
    // IsChildOf also finds a selected control nested inside an entry.
    int row = 0;
    for (UILetterButton* entry : Entries()) {
        if (!entry->GetGameObject()->ActiveSelf()) continue;
        if (selected->GetTransform().IsChildOf(&entry->GetGameObject()->GetTransform())) break;
        ++row;
    }
    const float top = _entryStep * static_cast<float>(row);
    // The padding above the first entry and below the last one stays in view with them.
    const float viewHeight = viewRect->SizeDelta().y;
    // Moves the list just far enough. With a step of 100 and a view 250 high at offset 0, row 2
    // has top 200 and needs 200 + 100 + 28 = 328, so the offset becomes 78. Going back to row 1
    // changes nothing, as 100 is not below 78 and 228 is within 328; row 0 brings the offset back
    // to 0.
    float offset = content->AnchoredPosition().y;
    if (top < offset) offset = top;
    else if (top + _entryStep + 2 * ListPadding > offset + viewHeight)
        offset = top + _entryStep + 2 * ListPadding - viewHeight;
    content->SetAnchoredPosition({content->AnchoredPosition().x, offset});
}

void LettersSceneRoot::FilterNone() { Filter(_parts.showAllLettersButton, nullptr); }
void LettersSceneRoot::FilterCouple() { Filter(_parts.showCouplesLettersButton, &IsCouple); }
void LettersSceneRoot::FilterOnline() { Filter(_parts.showOnlineLettersButton, &IsOnline); }

// Shows or hides the mailbox with its close button, and stops the entries taking input while a
// letter is open.
void LettersSceneRoot::SetInterfaceForList(bool on) {
    if (auto* group = _parts.letterButtonContainerCanvasGroup) {
        group->blocksRaycasts = on;
        group->interactable = on;
    }
    SetActive(_parts.mailbox, on);
    SetActive(_parts.closeButton, on);
}

void LettersSceneRoot::ShowLetter(UILetterButton* entry) {
    if (!entry || !entry->LetterData() || !_parts.uiLetter) return;
    // Taken before the entry is marked as read below; it decides both what Show is told and
    // whether to save, so reopening a read letter does not save again.
    const bool wasRead = entry->LetterData()->Read;
    // Remembered so that HideLetter can give the focus back to this entry.
    _openEntry = entry;
    SetInterfaceForList(false);
    _parts.uiLetter->Setup(entry->LetterData());
    _parts.uiLetter->Show(!wasRead);
    entry->SetRead(true);
    // The read flag and what the letter gave are stored together at once.
    if (!wasRead)
        if (Top* top = Top::Instance()) top->SaveGame();
}

void LettersSceneRoot::HideLetter() {
    if (_parts.uiLetter) _parts.uiLetter->Hide();
    // The list is switched on again before an entry in it is given the focus.
    SetInterfaceForList(true);
    if (auto* events = Engine::UI::EventSystem::Current()) {
        UILetterButton* entry = _openEntry.Get();
        if (entry && entry->LetterButton() && entry->GetGameObject()->ActiveSelf())
            events->SetSelectedGameObject(entry->LetterButton()->GetGameObject());
        else
            FocusFirstEntryOrTab();
    }
    _openEntry = {};
}

void LettersSceneRoot::OnCloseClicked() {
    // Cancel inside an open letter or the question belongs to them, not to the mailbox.
    if (_parts.uiLetter && _parts.uiLetter->GetGameObject()->ActiveSelf()) return;
    if (_parts.deleteLetterScreen && _parts.deleteLetterScreen->GetGameObject()->ActiveSelf()) return;
    GetGameObject()->SetActive(false);
    OnClosed.Invoke();
    // DeleteLetter does not save by itself, so closing the mailbox also stores the deletions made
    // in it.
    if (Top* top = Top::Instance()) top->SaveGame();
}

// Asks whether to delete the entry and hides the list, tabs and close button until an answer
// arrives. The entry is held by reference, as it may be gone by then.
void LettersSceneRoot::ShowDeleteLetterScreen(UILetterButton* entry) {
    UIDeleteLetterScreen* screen = _parts.deleteLetterScreen;
    if (!entry || !screen) return;
    screen->Setup(entry->LetterData());
    SetActive(_parts.closeButton, false);
    SetActive(_parts.selectLetterScreen, false);
    SetActive(_parts.tabs, false);
    screen->Show();
    Engine::ObjectRef<LettersSceneRoot> self(this);
    Engine::ObjectRef<UILetterButton> entryRef(entry);
    _pendingDelete = entry;
    ++_deleteQuestion;
    // Each handler carries the number of its own question. If question 2 has been asked, a late
    // answer to question 1 finds 1 != 2 and is dropped.
    const int question = _deleteQuestion;
    // Each answer counts once, for the question it was asked for; the subscriptions go with the next question.
    auto finish = [self, question](bool remove, Engine::ObjectRef<UILetterButton> target) {
        auto* root = self.Get();
        if (!root || root->_deleteQuestion != question || !root->_pendingDelete.Get()) return;
        // Cleared before anything else happens, so a second answer to the same question stops at
        // the check above.
        root->_pendingDelete = {};
        if (remove)
            if (auto* e = target.Get()) root->DeleteLetter(e);
        SetActive(root->_parts.selectLetterScreen, true);
        SetActive(root->_parts.closeButton, true);
        SetActive(root->_parts.tabs, true);
        // Comes after the list and tabs are active again and after the deletion, so the focus goes
        // to an entry that still exists.
        root->FocusFirstEntryOrTab();
    };
    // Done here rather than in finish, which runs from inside these very subscriptions.
    _deleteSubscriptions.clear();
    _deleteSubscriptions.push_back(screen->OnDeleteConfirmed.Subscribe([finish, entryRef] { finish(true, entryRef); }));
    _deleteSubscriptions.push_back(screen->OnDeleteCancelled.Subscribe([finish, entryRef] { finish(false, entryRef); }));
}

void LettersSceneRoot::DeleteLetter(UILetterButton* entry) {
    if (!entry) return;
    // Kept in a local because the entry is given up for destruction before the letter is taken out
    // of the game state.
    auto letter = entry->LetterData();
    auto it = std::find_if(_letters.begin(), _letters.end(), [entry](const auto& ref) { return ref.Get() == entry; });
    if (it != _letters.end()) {
        // The marker moves to the first other live entry in list order, whether or not the filter
        // shows it. If none is left, UpdateNoLettersText puts it on the tab for all letters.
        if (UISelectableCandidate* marker = Marker(entry->LetterButton())) {
            for (const auto& other : _letters)
                if (auto* e = other.Get(); e && e != entry && !e->IsDestroyRequested()) {
                    AddMarker(e->LetterButton());
                    break;
                }
            Engine::Destroy(marker);
        }
        // Erased before the layout below, so the rows after it move up by one.
        _letters.erase(it);
        Engine::GameObject* object = entry->GetGameObject();
        object->GetTransform().SetParent(nullptr, false);
        object->SetActive(false);
        Engine::Destroy(object);
        LayoutEntries();
        UpdateNoLettersText();
    }
    // Matches the letter by the pointer the entry holds, so another letter with the same content
    // stays.
    if (const auto& state = GameState::Current())
        state->Letters.erase(std::remove(state->Letters.begin(), state->Letters.end(), letter), state->Letters.end());
    OneShotAudio::Event("RemoveItemSFX")();
}

// Appends up to five generated couple letters after the existing entries; a null result is
// skipped, and without a game state nothing happens.
void LettersSceneRoot::GenerateDummyLetters() {
    const auto& state = GameState::Current();
    if (!state) return;
    for (int i = 0; i < 5; ++i)
        if (auto letter = Model::LetterMatchedCouple::GenerateRandomLetter(state.get(), false)) AddEntry(letter);
    UpdateNoLettersText();
}

} // namespace QOVA
