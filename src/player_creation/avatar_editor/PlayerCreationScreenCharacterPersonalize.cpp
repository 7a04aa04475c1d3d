/*
 * Drives an appearance editor as a small state machine: a tab's category group, then the options
 * of one category, then perhaps a follow-up category such as colours, or else a proportions page.
 * Three looks carry the edit: the character's own committed look, a temporary look, and an
 * in-between look that holds the choice of a category which has a follow-up. Clicking an option
 * writes one of the two working looks and previews it, Continue moves the choice on or commits it,
 * and Back drops it. Setup must run before Show, and the screen parts must be set before either.
 * Deferred callbacks hold a checked reference to the screen, because a tween or button can fire
 * after the screen is gone.
 */
#include "player_creation/avatar_editor/PlayerCreationScreenCharacterPersonalize.h"

#include <algorithm>

#include "core/helpers/GameTweenLibrary.h"
#include "core/helpers/SceneToolbox.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "input/InputManager.h"
#include "input/InputReader.h"
#include "minigames/frame/MiniGameUi.h"
#include "model/characters/AppearanceSheetsStrings.h"
#include "model/characters/CharacterFeatureStrings.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "platform/Log.h"
#include "player_creation/PlayerCreationSceneRoot.h"
#include "shell/Top.h"
#include "shell/audio/OneShotAudio.h"

namespace QOVA {

using Model::BodyAccessoryLayer;
using Model::CharacterAppearance;
using C = Model::CharacterClothingStrings;
using F = Model::CharacterFeatureStrings;
using S = Model::AppearanceSheetsStrings;

namespace {

using VXToolbox::SetActive;
// Overload for buttons beside the toolbox's version for game objects. A null button is ignored, so
// optional screen parts can be passed without a check.
void SetActive(UIButton* button, bool active) {
    if (button) button->GetGameObject()->SetActive(active);
}
// Gives null for a null button, which lets the result go straight into SetActive or a selection
// comparison.
Engine::GameObject* ObjectOf(UIButton* button) { return button ? button->GetGameObject() : nullptr; }
Engine::UI::Selectable* SelectableOf(UIButton* button) { return button ? button->Button() : nullptr; }

// Position by pointer identity, not by content; -1 when the category is not in the list, so
// callers must test the result before indexing.
int IndexIn(const std::vector<const AvatarCategory*>& list, const AvatarCategory* category) {
    auto it = std::find(list.begin(), list.end(), category);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

bool HasKey(const CharacterAppearance::ValueMap& map, const std::string& key) { return map.find(key) != map.end(); }

} // namespace

// Six tabs share five groups. The fourth tab has a null group, which stands for the proportions
// page, so from there on tab and group numbers differ by one: tab 4 shows groups[3] and tab 5
// shows groups[4].
void PlayerCreationScreenCharacterPersonalize::SetScreenParts(const Parts& parts) {
    _parts = parts;
    _root = parts.root;
    _mainTabs = {{{parts.tabButtons[0], parts.groups[0]},
                  {parts.tabButtons[1], parts.groups[1]},
                  {parts.tabButtons[2], parts.groups[2]},
                  {parts.tabButtons[3], nullptr},
                  {parts.tabButtons[4], parts.groups[3]},
                  {parts.tabButtons[5], parts.groups[4]}}};
    // Remembered before any option list narrows the rect; ShowCategoryGroup uses it to put the
    // width back.
    _originalPlayerRectWidth = parts.playerRect ? parts.playerRect->SizeDelta().x : 0;
}

// Prefers the root handed over with the parts and otherwise asks the running Top for it. The
// result can still be null, so both callers test it.
PlayerCreationSceneRoot* PlayerCreationScreenCharacterPersonalize::Root() const {
    if (auto* root = _root.Get()) return root;
    PlayerCreationSceneRoot* found = nullptr;
    if (Top* top = Top::Instance())
        top->TryGetSubSceneRoot(found);
    else
        Platform::Log::Error("[AvatarEditor] No player creation to hand the look back to.");
    return found;
}

// Starts an edit: all working looks begin equal to the character's look. With a null character the
// method stops early and the earlier working looks stay as they were.
void PlayerCreationScreenCharacterPersonalize::Setup(const std::shared_ptr<Model::Character>& character) {
    PlayerCreationScreen::Setup(character);
    _character = character;
    if (!_character) return;
    // A separate character made from the look at entry. BackToPreviousScreen copies its look back,
    // so it must be taken before anything edits the committed one.
    _unchangedCharacter = AvatarOptionList::NewCharacter(_character->Appearance);
    _temporaryAppearance = _character->Appearance;
    _temporaryInbetweenAppearance = _character->Appearance;
    // The editor gets the address of the committed look, not a working copy, so proportion changes
    // skip the temporary looks and need no Continue.
    if (_parts.proportionEditor) _parts.proportionEditor->Setup(&_character->Appearance);
}

void PlayerCreationScreenCharacterPersonalize::Show() {
    MakeVisible();
    SetActive(ObjectOf(ContinueButton()), false);
    SetActive(_parts.backButton, false);
    UpdateCharacter();
    SetActive(_parts.pagerContainer, false);
    if (_parts.categoryTitle) _parts.categoryTitle->GetGameObject()->SetActive(false);
    // Opens on the first tab. This also lays out the category buttons and sets the inner finish
    // button.
    ShowCategoryGroup(_mainTabs[0].second);
    ConnectControls();
}

// Routes controller and input-type events to this screen. It runs on each Show, so the old
// subscriptions are dropped first; otherwise one press would be handled twice after a second Show.
void PlayerCreationScreenCharacterPersonalize::ConnectControls() {
    _inputSubscriptions.clear();
    Top* top = Top::Instance();
    if (!top) return;
    Engine::ObjectRef<PlayerCreationScreenCharacterPersonalize> self(this);
    // Wraps a member function so that it runs only while the screen still exists. The lambda
    // copies the reference and never holds a raw `this`.
    auto call = [self](void (PlayerCreationScreenCharacterPersonalize::*action)()) {
        return [self, action] {
            if (auto* screen = self.Get()) (screen->*action)();
        };
    };
    if (InputReader* reader = top->GetInputReader()) {
        _inputSubscriptions.push_back(
            reader->OnNextCategory.Subscribe(call(&PlayerCreationScreenCharacterPersonalize::NextCategory)));
        _inputSubscriptions.push_back(
            reader->OnPreviousCategory.Subscribe(call(&PlayerCreationScreenCharacterPersonalize::PreviousCategory)));
        // RemoveCategory is overloaded, so the cast is needed to pick the version without
        // arguments, which works on the currently selected button.
        _inputSubscriptions.push_back(
            reader->OnRemoveCategory.Subscribe(call(static_cast<void (PlayerCreationScreenCharacterPersonalize::*)()>(
                &PlayerCreationScreenCharacterPersonalize::RemoveCategory))));
        _inputSubscriptions.push_back(reader->OnToggleIncompatible.Subscribe(
            call(&PlayerCreationScreenCharacterPersonalize::ToggleIncompatible)));
        reader->EnableAvatarCreationControls();
    }
    if (InputManager* input = top->GetInputManager())
        _inputSubscriptions.push_back(input->OnInputTypeChanged.Subscribe([self](InputType type) {
            if (auto* screen = self.Get()) screen->OnInputTypeChanged(type);
        }));
}

// Counterpart of ConnectControls: drops the subscriptions and switches the reader's avatar
// controls off. Both ways of leaving the screen, Back and Finish, go through it.
void PlayerCreationScreenCharacterPersonalize::DisableAllAvatarCreationControls() {
    _inputSubscriptions.clear();
    if (Top* top = Top::Instance())
        if (InputReader* reader = top->GetInputReader()) reader->DisableAvatarCreationControls();
}

// Only the colour of the Image on the button's own object changes; a button without one is left as
// it is.
void PlayerCreationScreenCharacterPersonalize::Style(UIButton* button, const ButtonStyle& style) const {
    if (!button) return;
    if (auto* frame = button->GetGameObject()->GetComponent<Engine::UI::Image>()) frame->SetColor(style.frame);
}

// Keeps the height and replaces the width alone, so the preview can make room for the option list
// and grow back later.
void PlayerCreationScreenCharacterPersonalize::SetPlayerRectWidth(float width) {
    if (!_parts.playerRect) return;
    Platform::Vector2 size = _parts.playerRect->SizeDelta();
    _parts.playerRect->SetSizeDelta({width, size.y});
}

void PlayerCreationScreenCharacterPersonalize::UpdateCharacter() {
    if (_character) UpdateCharacterPreview(_character->Appearance);
}

// Shows any look on the character without committing it. The look is first copied into a member
// because the view receives a pointer to it, and the caller's look may belong to an option that
// goes away when the list is rebuilt.
void PlayerCreationScreenCharacterPersonalize::UpdateCharacterPreview(const CharacterAppearance& appearance) {
    if (!_parts.playerCharacter || !_character) return;
    _previewAppearance = appearance;
    _parts.playerCharacter->Setup(_character, &_previewAppearance);
    // The mirror takes its customizer from the player view, so it has to be set up after that
    // view.
    if (_parts.playerMirror) _parts.playerMirror->Setup(_parts.playerCharacter->GetCharacterCustomizer());
}

// Searches by group pointer. A null group matches the proportions tab, so TabOf(nullptr) gives 3
// once the tabs are set up; -1 means a group that is on no tab.
int PlayerCreationScreenCharacterPersonalize::TabOf(const AvatarCategoryGroup* group) const {
    for (std::size_t i = 0; i < _mainTabs.size(); ++i)
        if (_mainTabs[i].second == group) return static_cast<int>(i);
    return -1;
}

// Returns the screen to the category level for one group. It serves the tabs as well as the way
// back from an option list, so it has to undo everything SetupOption changed: width, pager, title,
// toggle, popup and tabs.
void PlayerCreationScreenCharacterPersonalize::ShowCategoryGroup(const AvatarCategoryGroup* group) {
    SetPlayerRectWidth(_originalPlayerRectWidth);
    if (auto* events = Engine::UI::EventSystem::Current()) events->SetSelectedGameObject(nullptr);
    // Has to come before the new group is set up: containers still sitting in an old row would
    // otherwise be paired and placed inside that row.
    RestorePairedButtons();
    const AvatarCategoryGroup* previous = _currentGroup;
    _currentGroup = group;
    // A null category is what tells ChangeCategory to switch tabs instead of turning pages.
    _currentCategory = nullptr;
    // The extra test on `group` keeps a null group from lighting up the proportions tab, whose
    // group is null as well.
    for (auto& [button, tabGroup] : _mainTabs)
        Style(button, tabGroup == group && group ? _parts.selectedStyle : _parts.defaultStyle);
    // On a change of group the container goes off and on again, so it is really reactivated;
    // returning to the same group leaves it on if it was on.
    if (group != previous) SetActive(_parts.categoryButtonsContainer, false);
    SetActive(_parts.categoryButtonsContainer, true);
    SetActive(_parts.optionButtonsContainer, false);
    SetActive(_parts.pagerContainer, false);
    if (_parts.categoryTitle) _parts.categoryTitle->GetGameObject()->SetActive(false);
    SetActive(_parts.incompatiblePopup, false);
    SetActive(_parts.noOptionsMessage, false);
    if (_parts.showIncompatibleToggle) _parts.showIncompatibleToggle->GetGameObject()->SetActive(false);
    SetActive(_parts.proportionsScreen, false);
    SetActive(_parts.tabsContainer, true);
    // Reads the committed look, so a caller that accepts a choice must commit it before coming
    // here, as OnContinueClicked does.
    SetupCategoryButtons(group);
    SetActive(_parts.innerFinishButton, true);
    SetActive(_parts.innerContinueButton, false);
    OneShotAudio::Event("GenericGUISelectSFX")();
}

// The page for the tab without a group. Clearing the group and category makes TabOf report this
// tab, so stepping to the next or previous tab goes on from here.
void PlayerCreationScreenCharacterPersonalize::ShowProportionsScreen() {
    _currentGroup = nullptr;
    _currentCategory = nullptr;
    // Index 3 must stay in step with the tab that SetScreenParts gives a null group.
    for (std::size_t i = 0; i < _mainTabs.size(); ++i)
        Style(_mainTabs[i].first, i == 3 ? _parts.selectedStyle : _parts.defaultStyle);
    RestorePairedButtons();
    SetActive(_parts.tabsContainer, true);
    SetActive(_parts.categoryButtonsContainer, false);
    SetActive(_parts.optionButtonsContainer, false);
    SetActive(_parts.proportionsScreen, true);
    SetActive(_parts.incompatiblePopup, false);
    SetActive(_parts.innerFinishButton, true);
    SetActive(_parts.innerContinueButton, false);
    // SetupCategoryButtonNavigation may have pointed this button at a category button that is now
    // hidden, so its navigation goes back to the default.
    if (auto* finish = SelectableOf(_parts.innerFinishButton)) finish->navigation = {};
    if (_parts.proportionEditor) _parts.proportionEditor->UpdateAllLabels();
    OneShotAudio::Event("GenericGUISelectSFX")();
}

// One pair of inputs does two jobs: inside a category it turns option pages, and at the category
// level it moves between tabs.
void PlayerCreationScreenCharacterPersonalize::ChangeCategory(int direction) {
    if (_currentCategory) {
        if (direction > 0)
            OnNextPageClicked();
        else
            OnPrevPageClicked();
        return;
    }
    int current = TabOf(_currentGroup);
    if (current < 0) current = 0;
    // Adding 6 keeps the remainder from going negative. From tab 0 a step of -1 gives (0 - 1 + 6)
    // % 6 = 5, and from tab 5 a step of +1 gives 12 % 6... that is 0 after the same sum of 12 is
    // reduced.
    int next = (current + direction + 6) % 6;
    if (const AvatarCategoryGroup* group = _mainTabs[static_cast<std::size_t>(next)].second)
        ShowCategoryGroup(group);
    else
        ShowProportionsScreen();
}

// ---- Category buttons ----

void PlayerCreationScreenCharacterPersonalize::SetupCategoryButtons(const AvatarCategoryGroup* group) {
    // A null group counts as zero categories, so the loop below hides every button and nothing is
    // read through the null pointer.
    const int count = group ? static_cast<int>(group->SubCategories.size()) : 0;
    // Visibility and remove buttons follow what has been committed, not a choice that is still
    // being tried out.
    const CharacterAppearance& committed = _character ? _character->Appearance : _temporaryAppearance;
    Engine::ObjectRef<PlayerCreationScreenCharacterPersonalize> self(this);
    for (int i = 0; i < static_cast<int>(_parts.categoryButtons.size()); ++i) {
        CategoryButton& button = _parts.categoryButtons[static_cast<std::size_t>(i)];
        auto* container = button.Container.Get();
        UIButton* category = button.Category.Get();
        UIButton* remove = button.RemoveButton.Get();
        // Hides all three parts, because RemoveCategory looks at the remove button's own active
        // flag and not at its container's.
        auto hide = [&] {
            if (container) container->GetGameObject()->SetActive(false);
            SetActive(category, false);
            SetActive(remove, false);
        };
        if (i >= count) {
            hide();
            continue;
        }
        const AvatarCategory* c = group->SubCategories[static_cast<std::size_t>(i)];
        // Strength has nothing to act on without blush or eyeshadow, so its button appears only
        // while the committed look has at least one of them. RemoveCategory hides it again by the
        // same test.
        if (c == _parts.makeupStrengthCategory && !HasKey(committed.Features, F::blush) &&
            !HasKey(committed.Features, F::eyeshadow)) {
            hide();
            continue;
        }
        if (container) container->GetGameObject()->SetActive(true);
        SetActive(category, true);
        if (category) {
            if (category->Label()) category->Label()->SetText(Model::GameText::GetString(c->Key));
            category->AssignOnClick([self, c] {
                if (auto* screen = self.Get()) screen->OnCategorySelected(c, BodyAccessoryLayer::None);
            });
            // The buttons are reused by all groups, so handlers left from the previous category
            // are cleared before new ones are assigned.
            category->ClearOnSelect();
            category->ClearOnDeselect();
            // Remembers which button has the selection, since the remove input arrives without
            // saying which category it means.
            category->AssignOnSelect([self, i] {
                auto* screen = self.Get();
                if (!screen) return;
                screen->_currentlySelectedCategoryButton = i;
                screen->Style(screen->_parts.categoryButtons[static_cast<std::size_t>(i)].RemoveButton.Get(),
                              screen->_parts.selectedRemoveStyle);
            });
            category->AssignOnDeselect([self, i] {
                auto* screen = self.Get();
                if (!screen) return;
                // Cleared only if it still names this button; a deselect arriving after another
                // button's select would otherwise wipe the newer index.
                if (screen->_currentlySelectedCategoryButton == i) screen->_currentlySelectedCategoryButton = -1;
                screen->Style(screen->_parts.categoryButtons[static_cast<std::size_t>(i)].RemoveButton.Get(),
                              screen->_parts.removeStyle);
            });
        }
        // Decides whether there is something to take off. A body type always counts as set, body
        // accessories are asked for across their slots, and other categories are judged by their
        // first key alone in the clothing or feature map.
        bool hasValue = false;
        if (c->Type == OptionType::BodyType)
            hasValue = true;
        else if (c == _parts.bodyAccessoriesCategory)
            hasValue = committed.HasBodyAccessory();
        else if (!c->PrimaryKeys.empty())
            hasValue = HasKey(c->Type == OptionType::Clothing ? committed.Clothing : committed.Features,
                              c->PrimaryKeys[0]);
        // The button needs both: the category may be empty, and something is in it now. A required
        // category never shows it.
        SetActive(remove, c->Nullable && hasValue);
        if (remove) {
            remove->AssignOnClick([self, c, i] {
                if (auto* screen = self.Get())
                    screen->RemoveCategory(c, screen->_parts.categoryButtons[static_cast<std::size_t>(i)]);
            });
            Style(remove, _parts.removeStyle);
        }
    }
    // The order matters: pairing creates the rows that the layout places, and navigation is built
    // last, from the buttons that ended up active.
    SetupPairedButtons(group);
    LayoutCategoryButtons();
    SetupCategoryButtonNavigation(group);
    Top* top = Top::Instance();
    InputManager* input = top ? top->GetInputManager() : nullptr;
    // A gamepad needs a starting point, so the first visible category is selected. Other input
    // types get no selection here.
    if (input && input->CurrentInputType() == InputType::Gamepad)
        for (auto& button : _parts.categoryButtons)
            if (button.Container && button.Container->GetGameObject()->ActiveSelf()) {
                if (auto* events = Engine::UI::EventSystem::Current())
                    events->SetSelectedGameObject(ObjectOf(button.Category.Get()));
                break;
            }
}

// Puts two category buttons side by side by moving both containers under a new row object. Each
// row is recorded so that RestorePairedButtons can take it apart.
void PlayerCreationScreenCharacterPersonalize::SetupPairedButtons(const AvatarCategoryGroup* group) {
    if (!group) return;
    const int buttons = static_cast<int>(_parts.categoryButtons.size());
    for (const CategoryPair& pair : group->PairedCategories) {
        int l = IndexIn(group->SubCategories, pair.Left);
        int r = IndexIn(group->SubCategories, pair.Right);
        // Skips a pair when either category is not in this group or lies beyond the available
        // buttons.
        if (l < 0 || r < 0 || l >= buttons || r >= buttons) continue;
        auto* left = _parts.categoryButtons[static_cast<std::size_t>(l)].Container.Get();
        auto* right = _parts.categoryButtons[static_cast<std::size_t>(r)].Container.Get();
        // A pair is formed only when both halves are visible; a lone half stays unpaired and gets
        // the full width from the layout.
        if (!left || !right || !left->GetGameObject()->ActiveSelf() || !right->GetGameObject()->ActiveSelf()) continue;
        Engine::Transform* parent = left->GetTransform().Parent();
        if (!parent) continue;
        Engine::GameObject* row = MiniGameUi::Rect(parent->GetGameObject(), "PairedRow", left->AnchoredPosition(),
                                                   left->SizeDelta())
                                      ->GetGameObject();
        left->GetTransform().SetParent(&row->GetTransform(), false);
        right->GetTransform().SetParent(&row->GetTransform(), false);
        _pairedButtonEntries.push_back({left, right, row});
    }
}

// Undoes SetupPairedButtons, last row first, and lays the buttons out again as single ones. With
// no entries it amounts to a fresh layout.
void PlayerCreationScreenCharacterPersonalize::RestorePairedButtons() {
    for (auto it = _pairedButtonEntries.rbegin(); it != _pairedButtonEntries.rend(); ++it) {
        Engine::GameObject* row = it->RowWrapper.Get();
        Engine::Transform* parent = row ? row->GetTransform().Parent() : nullptr;
        // Both containers must leave the row before it is destroyed, since destroying a parent
        // takes its children with it.
        if (auto* host = it->HostContainer.Get()) host->GetTransform().SetParent(parent, false);
        if (auto* paired = it->PairedContainer.Get()) paired->GetTransform().SetParent(parent, false);
        if (row) Engine::DestroyImmediate(row);
    }
    _pairedButtonEntries.clear();
    LayoutCategoryButtons();
}

// The buttons stand in one column, a pair side by side at half width, in button order.
void PlayerCreationScreenCharacterPersonalize::LayoutCategoryButtons() {
    // A step of 118 leaves 18 between containers that are 100 high. Placed rows therefore sit at y
    // 0, -118, -236 and so on.
    constexpr float RowHeight = 118;
    constexpr float Width = 700;
    float y = 0;
    // Marks containers that already have a place, so the right half of a pair does not get a row
    // of its own when the loop reaches it.
    std::vector<bool> placed(_parts.categoryButtons.size(), false);
    for (std::size_t i = 0; i < _parts.categoryButtons.size(); ++i) {
        auto* container = _parts.categoryButtons[i].Container.Get();
        // Hidden containers use up no height, so the visible ones close ranks.
        if (!container || placed[i] || !container->GetGameObject()->ActiveSelf()) continue;
        placed[i] = true;
        const PairedButtonEntry* entry = nullptr;
        for (auto& e : _pairedButtonEntries)
            if (e.HostContainer.Get() == container) entry = &e;
        if (entry) {
            auto* row = Engine::UI::RectTransform::Of(entry->RowWrapper.Get());
            if (row) row->SetAnchoredPosition({0, y});
            // Two halves of 700 / 2 - 8 = 342 sit with their centres at -179 and 179. They cover
            // -350 to -8 and 8 to 350, which leaves a gap of 16 in the middle. These positions are
            // inside the row, so y stays 0.
            container->SetSizeDelta({Width / 2 - 8, RowHeight - 18});
            container->SetAnchoredPosition({-Width / 4 - 4, 0});
            if (auto* paired = entry->PairedContainer.Get()) {
                paired->SetSizeDelta({Width / 2 - 8, RowHeight - 18});
                paired->SetAnchoredPosition({Width / 4 + 4, 0});
                for (std::size_t j = 0; j < _parts.categoryButtons.size(); ++j)
                    if (_parts.categoryButtons[j].Container.Get() == paired) placed[j] = true;
            }
        } else {
            container->SetSizeDelta({Width, RowHeight - 18});
            container->SetAnchoredPosition({0, y});
        }
        // Moves down once per row, not once per button: the partner of a pair was marked above and
        // is skipped.
        y -= RowHeight;
    }
    // The buttons' faces follow their containers.
    for (auto& button : _parts.categoryButtons) {
        auto* container = button.Container.Get();
        UIButton* category = button.Category.Get();
        if (!container || !category) continue;
        // Everything inside the container is derived from its width, so full and half buttons
        // share the same sums. At 700 the face is 614 wide and the remove button sits at 314; at
        // 342 these become 256 and 135.
        float w = container->SizeDelta().x;
        if (auto* rect = Engine::UI::RectTransform::Of(category->GetGameObject())) {
            rect->SetSizeDelta({w - 86, container->SizeDelta().y});
            rect->SetAnchoredPosition({-36, 0});
        }
        for (auto* child : {category->Label()})
            if (auto* rect = child ? Engine::UI::RectTransform::Of(child->GetGameObject()) : nullptr)
                rect->SetSizeDelta({w - 100, container->SizeDelta().y - 10});
        // The first child is resized only if there is one, since GetChild(0) needs a child to
        // return.
        if (auto* face = category->GetGameObject()->GetTransform().ChildCount() > 0
                             ? Engine::UI::RectTransform::Of(
                                   category->GetGameObject()->GetTransform().GetChild(0)->GetGameObject())
                             : nullptr)
            face->SetSizeDelta({w - 102, container->SizeDelta().y - 16});
        if (auto* remove = button.RemoveButton.Get())
            if (auto* rect = Engine::UI::RectTransform::Of(remove->GetGameObject()))
                rect->SetAnchoredPosition({w / 2 - 36, 0});
    }
}

// Builds explicit navigation that follows what is on screen. Visible buttons are first collected
// into rows of one or two, then each is linked to its neighbours and the last row to the finish
// button.
void PlayerCreationScreenCharacterPersonalize::SetupCategoryButtonNavigation(const AvatarCategoryGroup* group) {
    const int count = group ? static_cast<int>(group->SubCategories.size()) : 0;
    const int buttons = static_cast<int>(_parts.categoryButtons.size());
    auto active = [&](int i) {
        auto* c = _parts.categoryButtons[static_cast<std::size_t>(i)].Container.Get();
        return c && c->GetGameObject()->ActiveSelf();
    };
    std::vector<std::vector<int>> rows;
    std::vector<bool> placed(static_cast<std::size_t>(buttons), false);
    for (int i = 0; i < count && i < buttons; ++i) {
        if (placed[static_cast<std::size_t>(i)] || !active(i)) continue;
        placed[static_cast<std::size_t>(i)] = true;
        // For three visible categories whose first two are paired, the rows become {0, 1} and {2}.
        // Down from 0 or 1 leads to 2, and down from 2 to the finish button.
        std::vector<int> row{i};
        const AvatarCategory* c = group->SubCategories[static_cast<std::size_t>(i)];
        for (const CategoryPair& pair : group->PairedCategories)
            if (pair.Left == c) {
                int r = IndexIn(group->SubCategories, pair.Right);
                // If the right half is hidden the row keeps one entry, which matches the
                // full-width button the layout gives it.
                if (r >= 0 && r < buttons && active(r)) {
                    row.push_back(r);
                    placed[static_cast<std::size_t>(r)] = true;
                }
                break;
            }
        rows.push_back(row);
    }
    Engine::UI::Selectable* finish = SelectableOf(_parts.innerFinishButton);
    auto selectable = [&](int i) {
        return SelectableOf(_parts.categoryButtons[static_cast<std::size_t>(i)].Category.Get());
    };
    for (std::size_t k = 0; k < rows.size(); ++k)
        for (std::size_t j = 0; j < rows[k].size(); ++j) {
            Engine::UI::Selectable* s = selectable(rows[k][j]);
            if (!s) continue;
            Engine::UI::Navigation nav;
            nav.mode = Engine::UI::NavigationMode::Explicit;
            if (j > 0) nav.selectOnLeft = selectable(rows[k][j - 1]);
            if (j + 1 < rows[k].size()) nav.selectOnRight = selectable(rows[k][j + 1]);
            // The column is clamped to the length of the target row: from column 1 into a row of
            // one, min(1, 0) picks column 0. Rows are never empty, so size() - 1 cannot wrap.
            if (k > 0) nav.selectOnUp = selectable(rows[k - 1][std::min(j, rows[k - 1].size() - 1)]);
            if (k + 1 < rows.size())
                nav.selectOnDown = selectable(rows[k + 1][std::min(j, rows[k + 1].size() - 1)]);
            else
                nav.selectOnDown = finish;
            s->navigation = nav;
        }
    if (finish) {
        Engine::UI::Navigation nav;
        nav.mode = Engine::UI::NavigationMode::Explicit;
        // Up from the finish button goes to the left button of the last row. With no rows it has
        // no target.
        if (!rows.empty()) nav.selectOnUp = selectable(rows.back().front());
        finish->navigation = nav;
    }
}

// Input version of removal: finds the category behind the selected button and passes it to the
// other overload.
void PlayerCreationScreenCharacterPersonalize::RemoveCategory() {
    int i = _currentlySelectedCategoryButton;
    // The index can outlast the group it was set for, so it is checked against both the current
    // group and the button list.
    if (i < 0 || !_currentGroup || i >= static_cast<int>(_currentGroup->SubCategories.size()) ||
        i >= static_cast<int>(_parts.categoryButtons.size()))
        return;
    CategoryButton& button = _parts.categoryButtons[static_cast<std::size_t>(i)];
    // A hidden remove button means the category is required or already empty, so the input does
    // nothing.
    if (!button.RemoveButton || !button.RemoveButton->GetGameObject()->ActiveSelf()) return;
    RemoveCategory(_currentGroup->SubCategories[static_cast<std::size_t>(i)], button);
}

// Takes a category off the committed look at once, without Continue, and then brings both working
// looks in line. Taking off outer clothes can take body accessories off too.
void PlayerCreationScreenCharacterPersonalize::RemoveCategory(const AvatarCategory* category, CategoryButton& button) {
    if (!category || !_character) return;
    CharacterAppearance& committed = _character->Appearance;
    // Finds the button of a category by its place in the group, the same numbering
    // SetupCategoryButtons uses. Null means no group, no such category or no button for it.
    auto buttonAt = [&](const AvatarCategoryGroup* group, const AvatarCategory* c) -> CategoryButton* {
        int index = group ? IndexIn(group->SubCategories, c) : -1;
        if (index < 0 || index >= static_cast<int>(_parts.categoryButtons.size())) return nullptr;
        return &_parts.categoryButtons[static_cast<std::size_t>(index)];
    };
    if (category == _parts.bodyAccessoriesCategory) {
        committed.ClearBodyAccessories();
    } else {
        for (const std::string& key : category->PrimaryKeys) {
            if (category->Type == OptionType::Clothing) {
                committed.Clothing.erase(key);
                // The other keys just get erased. The accessory check hangs on the item key of the
                // outer clothes and so runs once, not again for further keys.
                if (key != C::outerClothes[0]) continue;
                // Accessories that needed the outer clothes come off unless the inner clothes carry them.
                AvatarOptionRules::Tags innerTags;
                auto inner = committed.Clothing.find(C::innerClothes[0]);
                auto& db = SpreadsheetDatabase::Instance();
                if (inner != committed.Clothing.end() && db.DoesTableExist(S::innerClothesSheet)) {
                    auto table = db.GetTable(S::innerClothesSheet);
                    int column = table->GetColumnIndexByName("Clothing Tags");
                    // The worn value is a row number. If it is negative or past the end of the
                    // table, the inner clothes count as having no tags.
                    if (inner->second >= 0 && inner->second < table->Length() && column >= 0) {
                        const auto& cells = table->Item(inner->second);
                        if (static_cast<std::size_t>(column) < cells.size())
                            innerTags = AvatarOptionRules::SplitClothingTags(cells[static_cast<std::size_t>(column)]);
                    }
                }
                // Without the sheet this is null, and the loop below then leaves the accessories
                // alone.
                auto accessories = db.DoesTableExist(S::bodyAccessoriesSheet) ? db.GetTable(S::bodyAccessoriesSheet)
                                                                              : nullptr;
                for (const auto* slot : {&C::innerBodyAccessory, &C::outerBodyAccessory, &C::skinBodyAccessory}) {
                    auto worn = committed.Clothing.find((*slot)[0]);
                    if (worn == committed.Clothing.end() || !accessories) continue;
                    int column = accessories->GetColumnIndexByName("Clothing Tags");
                    // Stays empty when the column, the row or the cell is missing, which the test
                    // below treats as needing no particular clothes.
                    std::string cell;
                    if (column >= 0 && worn->second >= 0 && worn->second < accessories->Length()) {
                        const auto& cells = accessories->Item(worn->second);
                        if (static_cast<std::size_t>(column) < cells.size())
                            cell = cells[static_cast<std::size_t>(column)];
                    }
                    // The accessory's cell is compared as one tag. If the inner clothes give "A"
                    // and "B", an accessory with "B" stays on and one with "C" comes off; an empty
                    // cell always stays.
                    if (cell.empty() || std::find(innerTags.begin(), innerTags.end(), cell) != innerTags.end())
                        continue;
                    // Removes all keys of the slot, not just the item, so that no colour of the
                    // removed accessory is left behind.
                    AvatarOptionRules::RemoveKeys(committed.Clothing, AvatarOptionRules::SlotKeys(*slot));
                    if (CategoryButton* b = buttonAt(_parts.groups[3], _parts.bodyAccessoriesCategory))
                        SetActive(b->RemoveButton.Get(), false);
                }
            } else {
                committed.Features.erase(key);
                // When the last of blush and eyeshadow goes, the strength button goes with it, the
                // same rule SetupCategoryButtons applies. The erase has to come first, or the test
                // would still find the removed key.
                if (category->Type == OptionType::Makeup && !HasKey(committed.Features, F::blush) &&
                    !HasKey(committed.Features, F::eyeshadow))
                    if (CategoryButton* b = buttonAt(_parts.groups[2], _parts.makeupStrengthCategory)) {
                        SetActive(b->Category.Get(), false);
                        SetActive(b->RemoveButton.Get(), false);
                        if (b->Container) b->Container->GetGameObject()->SetActive(false);
                    }
            }
        }
    }
    SetActive(button.RemoveButton.Get(), false);
    // Both working looks are replaced; if they kept the removed item, the next committed choice
    // would bring it back.
    _temporaryAppearance = committed;
    _temporaryInbetweenAppearance = committed;
    UpdateCharacter();
    OneShotAudio::Event("RemoveItemSFX")();
}

// The selection highlight serves the gamepad. On a switch to another input type it is dropped, but
// only if it is on a category button, so a selection elsewhere survives.
void PlayerCreationScreenCharacterPersonalize::OnInputTypeChanged(InputType type) {
    if (type == InputType::Gamepad) return;
    auto* events = Engine::UI::EventSystem::Current();
    if (!events) return;
    for (auto& button : _parts.categoryButtons)
        if (events->CurrentSelectedGameObject() &&
            events->CurrentSelectedGameObject() == ObjectOf(button.Category.Get()))
            events->SetSelectedGameObject(nullptr);
}

// ---- Option lists ----

bool PlayerCreationScreenCharacterPersonalize::IsFollowUp(const AvatarCategory* category) const {
    // A category is a follow-up only in relation to the current group: some category there must
    // name it as its next step.
    if (!_currentGroup || !category) return false;
    for (const AvatarCategory* c : _currentGroup->SubCategories)
        if (c && c->HasFollowUp && c->FollowUpCategory == category) return true;
    return false;
}

// Bundles the state that AvatarOptionList works from. It holds pointers to the live looks rather
// than copies, so a context is built anew for each call and reflects the latest choice.
OptionListContext PlayerCreationScreenCharacterPersonalize::Context(bool colourMode) const {
    OptionListContext context;
    context.category = _currentCategory;
    context.isFollowUp = _isFollowUp;
    context.colourMode = colourMode;
    // Without a character the temporary look stands in, so the pointer is never null.
    context.committed = _character ? &_character->Appearance : &_temporaryAppearance;
    context.temporary = &_temporaryAppearance;
    context.inbetween = &_temporaryInbetweenAppearance;
    context.followUpLayer = _followUpBodyAccessoryLayer;
    context.gender = _character ? _character->Gender : Model::Gender::Male;
    context.bodyAccessoriesCategory = _parts.bodyAccessoriesCategory;
    context.bodyAccessoriesColorsCategory = _parts.bodyAccessoriesColorsCategory;
    context.lipstickCategory = _parts.lipstickCategory;
    return context;
}

// The options that the toggle currently lets through, in list order. The pointers lead into
// _options and become invalid when SetupOption rebuilds that list.
std::vector<const CharacterChangeOption*> PlayerCreationScreenCharacterPersonalize::FilteredOptions() const {
    bool showAll = _parts.showIncompatibleToggle && _parts.showIncompatibleToggle->IsOn();
    std::vector<const CharacterChangeOption*> shown;
    for (int i : AvatarOptionList::Filter(_options, showAll)) shown.push_back(&_options[static_cast<std::size_t>(i)]);
    return shown;
}

void PlayerCreationScreenCharacterPersonalize::OnCategorySelected(const AvatarCategory* category,
                                                                  BodyAccessoryLayer layer) {
    // Category and layer must both be set before SetupOption, which reads them through Context.
    // The layer matters when the category colours a body accessory; other callers pass None.
    _currentCategory = category;
    _followUpBodyAccessoryLayer = layer;
    SetupOption();
    OneShotAudio::Event("GenericGUISelectSFX")();
}

// Opens the option list of the current category: builds the options, fills the first page to show
// and then adjusts the surrounding controls.
void PlayerCreationScreenCharacterPersonalize::SetupOption() {
    const AvatarCategory* category = _currentCategory;
    if (!category) return;
    // Both flags go into the context, so they are settled before any options are generated.
    _isFollowUp = IsFollowUp(category);
    _colourMode = _isFollowUp && category->IsClothingColor;
    SetActive(_parts.categoryButtonsContainer, false);
    SetActive(_parts.optionButtonsContainer, true);
    if (_parts.categoryTitle) _parts.categoryTitle->GetGameObject()->SetActive(true);
    // Set before the buttons are filled because the filter reads it. The quiet setter keeps change
    // listeners from running while _options still holds the previous list.
    if (_parts.showIncompatibleToggle)
        _parts.showIncompatibleToggle->SetIsOnWithoutNotify(category->SpreadsheetName == S::hairAccessoriesSheet ||
                                                            category->SpreadsheetName == S::hatsSheet);
    TweenOptionsContainerIn();
    // Body types are generated straight from a look; the other types take their options from the
    // category's sheet.
    if (category->Type == OptionType::BodyType)
        _options = AvatarOptionList::GenerateBodyTypeOptions(_character ? _character->Appearance
                                                                        : _temporaryAppearance);
    else
        _options = AvatarOptionList::GenerateOptionsFromSheet(Context(_colourMode));
    SetupButtons(category->Type, _colourMode);
    SetActive(_parts.tabsContainer, false);
    SetActive(_parts.innerFinishButton, false);
    // Valid only after SetupButtons, which computes the number of pages for the new list.
    SetActive(_parts.pagerContainer, _totalPages > 1);
    UpdateIncompatiblePopup();
    // Offers the toggle only if at least one option is invalid, as it would change nothing
    // otherwise.
    if (_parts.showIncompatibleToggle)
        _parts.showIncompatibleToggle->GetGameObject()->SetActive(
            std::any_of(_options.begin(), _options.end(), [](const CharacterChangeOption& o) { return !o.Valid; }));
    SetPlayerRectWidth(_parts.widthShowingOptions);
}

// Opens the list on the page that holds the current choice. Two numberings meet here: `s` counts
// in the full list and `p` among the options the filter shows.
void PlayerCreationScreenCharacterPersonalize::SetupButtons(OptionType type, bool colourMode) {
    std::vector<int> shown = AvatarOptionList::Filter(_options, _parts.showIncompatibleToggle &&
                                                                    _parts.showIncompatibleToggle->IsOn());
    int s = AvatarOptionList::GetSelectedButtonIndex(_options, Context(colourMode), type, colourMode);
    const int pageSize = static_cast<int>(_parts.optionsButtons.size());
    _totalPages = AvatarOptionList::TotalPages(static_cast<int>(shown.size()), pageSize);
    bool inList = s >= 0 && s < static_cast<int>(_options.size());
    int p = inList ? AvatarOptionList::PositionOf(shown, s) : -1;
    // If the filter hides option 2, option 7 is at position 6; with six buttons a page that gives
    // page 6 / 6 = 1. A choice that is absent or filtered out opens page 0.
    _pageNumber = p >= 0 && pageSize > 0 ? p / pageSize : 0;
    UpdateButtonsForCurrentPage();
    UpdatePaginationButtons();
    _selectedOptionButton = nullptr;
    _selectedOptionCharacter = nullptr;
    // Follows the page update because highlighting compares the characters the buttons now hold.
    SetButtonStyles(p);
    SetActive(_parts.innerContinueButton, inList);
    if (_parts.featurePager && _currentCategory)
        _parts.featurePager->Setup(_totalPages, _pageNumber, Model::GameText::GetString(_currentCategory->Key));
}

// Binds the page's options to the fixed set of buttons. It is called again for each page turn and
// toggle change, and buttons past the end of the list are hidden.
void PlayerCreationScreenCharacterPersonalize::UpdateButtonsForCurrentPage() {
    if (!_currentCategory) return;
    std::vector<int> shown = AvatarOptionList::Filter(_options, _parts.showIncompatibleToggle &&
                                                                    _parts.showIncompatibleToggle->IsOn());
    const int pageSize = static_cast<int>(_parts.optionsButtons.size());
    const Platform::Vector3 position{_currentCategory->CharacterPosition.x, _currentCategory->CharacterPosition.y, 0};
    const Platform::Vector3 scale{_currentCategory->CharacterScale.x, _currentCategory->CharacterScale.y, 0};
    for (int i = 0; i < pageSize; ++i) {
        UIPlayerCreationPersonalizeButton* b = _parts.optionsButtons[static_cast<std::size_t>(i)];
        if (!b) continue;
        // Page and slot give the position in the filtered list: slot 3 on page 2 with six buttons
        // is 2 * 6 + 3 = 15.
        int n = _pageNumber * pageSize + i;
        if (n >= static_cast<int>(shown.size())) {
            b->GetGameObject()->SetActive(false);
            continue;
        }
        b->GetGameObject()->SetActive(true);
        // Back to the index in the full list. The button is given this index plus one, so an
        // option keeps its number whether or not incompatible ones are shown.
        int full = shown[static_cast<std::size_t>(n)];
        const CharacterChangeOption& o = _options[static_cast<std::size_t>(full)];
        if (o.MannequinAppearance)
            b->SetupAsMannequin(o.Character, *o.MannequinAppearance, full + 1, o.Valid, position, scale);
        else
            b->Setup(o.Character, full + 1, o.Valid, position, scale);
    }
    int s = AvatarOptionList::GetSelectedButtonIndex(_options, Context(_currentCategory->IsClothingColor),
                                                     _currentCategory->Type, _currentCategory->IsClothingColor);
    SetButtonStyles(s >= 0 ? AvatarOptionList::PositionOf(shown, s) : -1);
    UpdateIncompatiblePopup();
    // The filter can leave nothing to show even when options exist; the message covers that case.
    SetActive(_parts.noOptionsMessage, shown.empty());
}

// Takes a position in the filtered list, not a slot on the page. Anything out of range, such as
// -1, clears the selection.
void PlayerCreationScreenCharacterPersonalize::SetButtonStyles(int shownPosition) {
    auto shown = FilteredOptions();
    _selectedOptionCharacter = shownPosition >= 0 && shownPosition < static_cast<int>(shown.size())
                                   ? shown[static_cast<std::size_t>(shownPosition)]->Character
                                   : nullptr;
    _selectedOptionButton = nullptr;
    for (UIPlayerCreationPersonalizeButton* b : _parts.optionsButtons) {
        if (!b) continue;
        // Buttons are matched by the character they show, so a choice on another page highlights
        // nothing here. The active test is needed because a hidden button may still hold a
        // character from an earlier page.
        bool selected = _selectedOptionCharacter && b->GetGameObject()->ActiveSelf() &&
                        b->Character() == _selectedOptionCharacter;
        Style(b->Button(), selected ? _parts.selectedStyle : _parts.defaultStyle);
        b->SetHighLightEnabled(selected);
        if (selected) _selectedOptionButton = b;
    }
}

void PlayerCreationScreenCharacterPersonalize::UpdatePaginationButtons() {
    SetActive(_parts.nextPageButton, _totalPages > 1);
    SetActive(_parts.prevPageButton, _totalPages > 1);
}

void PlayerCreationScreenCharacterPersonalize::UpdatePager() {
    if (_parts.featurePager) _parts.featurePager->SetPageIndex(_pageNumber);
}

void PlayerCreationScreenCharacterPersonalize::OnNextPageClicked() {
    // Wraps at the end: with three pages 0, 1, 2 is followed by 0. With no pages it stays at 0.
    _pageNumber = _pageNumber + 1 < _totalPages ? _pageNumber + 1 : 0;
    UpdateButtonsForCurrentPage();
    UpdatePaginationButtons();
    UpdatePager();
    OneShotAudio::Event("ValueUpRightSFX")();
}

void PlayerCreationScreenCharacterPersonalize::OnPrevPageClicked() {
    // Wraps from the first page to the last. The test for zero pages keeps the result from
    // becoming -1, which would give negative positions.
    _pageNumber = _totalPages <= 0 ? 0 : (_pageNumber - 1 < 0 ? _totalPages - 1 : _pageNumber - 1);
    UpdateButtonsForCurrentPage();
    UpdatePaginationButtons();
    UpdatePager();
    OneShotAudio::Event("ValueDownLeftSFX")();
}

// The argument is not used; the filter reads the toggle itself. The page goes back to 0 because
// the shorter or longer list may not have the old page.
void PlayerCreationScreenCharacterPersonalize::OnShowIncompatibleToggled(bool) {
    if (!_currentCategory) return;
    const int pageSize = static_cast<int>(_parts.optionsButtons.size());
    _totalPages = AvatarOptionList::TotalPages(static_cast<int>(FilteredOptions().size()), pageSize);
    _pageNumber = 0;
    UpdateButtonsForCurrentPage();
    UpdatePaginationButtons();
    if (_parts.featurePager)
        _parts.featurePager->Setup(_totalPages, 0, Model::GameText::GetString(_currentCategory->Key));
    SetActive(_parts.pagerContainer, _totalPages > 1);
}

void PlayerCreationScreenCharacterPersonalize::ToggleIncompatible() {
    auto* toggle = _parts.showIncompatibleToggle;
    if (!toggle || !toggle->GetGameObject()->ActiveSelf()) return;
    // Uses the notifying setter, unlike SetupOption, so the toggle's listeners hear of the change.
    // A hidden toggle is ignored, so the input has no effect where there is nothing to filter.
    toggle->SetIsOn(!toggle->IsOn());
}

// Warns about the current choice, not the list: the popup shows only if the chosen option is
// invalid and the filter lets it be seen.
void PlayerCreationScreenCharacterPersonalize::UpdateIncompatiblePopup() {
    Engine::GameObject* popup = _parts.incompatiblePopup;
    if (!popup || !_currentCategory) return;
    int s = AvatarOptionList::GetSelectedButtonIndex(_options, Context(_currentCategory->IsClothingColor),
                                                     _currentCategory->Type, _currentCategory->IsClothingColor);
    bool show = false;
    if (s >= 0 && s < static_cast<int>(_options.size())) {
        auto shown = AvatarOptionList::Filter(_options,
                                              _parts.showIncompatibleToggle && _parts.showIncompatibleToggle->IsOn());
        show = AvatarOptionList::PositionOf(shown, s) >= 0 && !_options[static_cast<std::size_t>(s)].Valid;
    }
    // Read before the state changes, so the bounce plays only on going from hidden to shown and
    // not on each further click.
    bool wasOn = popup->ActiveSelf();
    popup->SetActive(show);
    if (!show) return;
    if (_parts.incompatibleText)
        _parts.incompatibleText->SetText(Model::GameText::GetString("#incompatibleOptionWarning"));
    if (!wasOn) {
        Engine::Tweens::Kill(popup);
        GameTweenLibrary::BounceAppear(popup);
    }
}

// Tries an option on: marks the button, copies the option's look into a working look and previews
// it. The committed look stays untouched until OnContinueClicked.
void PlayerCreationScreenCharacterPersonalize::OnButtonClicked(UIPlayerCreationPersonalizeButton* button) {
    if (!button || !_currentCategory) return;
    for (UIPlayerCreationPersonalizeButton* b : _parts.optionsButtons) {
        if (!b) continue;
        Style(b->Button(), b == button ? _parts.selectedStyle : _parts.defaultStyle);
        b->SetHighLightEnabled(b == button);
    }
    _selectedOptionButton = button;
    _selectedOptionCharacter = button->Character();
    auto it = std::find(_parts.optionsButtons.begin(), _parts.optionsButtons.end(), button);
    // Slot plus page offset: slot 2 on page 1 with six buttons is position 8 in the filtered list.
    int position = static_cast<int>(it - _parts.optionsButtons.begin()) +
                   _pageNumber * static_cast<int>(_parts.optionsButtons.size());
    auto shown = FilteredOptions();
    // Prefers the look of the option's data character; the button's own character is the fallback
    // when the position is outside the list.
    const CharacterAppearance* chosen = nullptr;
    if (position >= 0 && position < static_cast<int>(shown.size()))
        chosen = &shown[static_cast<std::size_t>(position)]->DataCharacter->Appearance;
    else if (button->Character())
        chosen = &button->Character()->Appearance;
    if (!chosen) return;
    // With a follow-up the choice waits in the in-between look and the temporary one keeps its
    // previous state. Otherwise it goes into the temporary look, the one Continue commits.
    CharacterAppearance& target = _currentCategory->HasFollowUp ? _temporaryInbetweenAppearance : _temporaryAppearance;
    target = *chosen;
    UpdateCharacterPreview(target);
    SetActive(_parts.innerContinueButton, true);
    OneShotAudio::Event("GenericMakeSelectionSFX")();
    // Comes after the working look was written, since the selected index is worked out from the
    // looks in the context.
    UpdateIncompatiblePopup();
}

// Tells which accessory slot a follow-up should colour. The outer slot is asked first, then inner,
// then skin, so with several worn the outermost wins; None means no accessory.
BodyAccessoryLayer PlayerCreationScreenCharacterPersonalize::GetLayerChange(const CharacterAppearance& appearance) {
    if (HasKey(appearance.Clothing, C::outerBodyAccessory[0])) return BodyAccessoryLayer::Outer;
    if (HasKey(appearance.Clothing, C::innerBodyAccessory[0])) return BodyAccessoryLayer::Inner;
    if (HasKey(appearance.Clothing, C::skinBodyAccessory[0])) return BodyAccessoryLayer::Skin;
    return BodyAccessoryLayer::None;
}

// Accepts the choice. A category with a follow-up leads on to that one; otherwise the temporary
// look becomes the character's. Without a selected option nothing happens.
void PlayerCreationScreenCharacterPersonalize::OnContinueClicked() {
    if (!_selectedOptionCharacter || !_character) return;
    if (_currentCategory && _currentCategory->HasFollowUp && _currentCategory->FollowUpCategory) {
        BodyAccessoryLayer layer = _currentCategory->SpreadsheetName == S::bodyAccessoriesSheet
                                       ? GetLayerChange(_temporaryInbetweenAppearance)
                                       : BodyAccessoryLayer::None;
        // The follow-up starts from the item just chosen. The in-between look is kept, so Back can
        // return to the item list with the same choice.
        _temporaryAppearance = _temporaryInbetweenAppearance;
        OneShotAudio::Event("GenericGUISelectSFX")();
        const AvatarCategory* followUp = _currentCategory->FollowUpCategory;
        Engine::ObjectRef<PlayerCreationScreenCharacterPersonalize> self(this);
        // The category changes at the midpoint, when the old options have shrunk away, so the swap
        // of contents is not seen.
        TweenOptionsContainerTransition([self, followUp, layer] {
            if (auto* screen = self.Get()) screen->OnCategorySelected(followUp, layer);
        });
        return;
    }
    // The commit. It has to precede ShowCategoryGroup, whose buttons are set up from the committed
    // look.
    _character->Appearance = _temporaryAppearance;
    _temporaryInbetweenAppearance = _character->Appearance;
    ShowCategoryGroup(_currentGroup);
    UpdateCharacter();
}

// Steps back one level: from the categories out of the screen, from a follow-up to its parent
// list, and from any other list to the categories with the choice dropped.
void PlayerCreationScreenCharacterPersonalize::OnBackClicked() {
    if (!_parts.optionButtonsContainer || !_parts.optionButtonsContainer->ActiveSelf()) {
        BackToPreviousScreen();
        return;
    }
    const AvatarCategory* parent = nullptr;
    if (_currentGroup && _currentCategory)
        for (const AvatarCategory* c : _currentGroup->SubCategories)
            if (c && c->HasFollowUp && c->FollowUpCategory == _currentCategory) parent = c;
    if (parent) {
        // Shows the parent's choice again, without the follow-up changes that were being tried.
        UpdateCharacterPreview(_temporaryInbetweenAppearance);
        Engine::ObjectRef<PlayerCreationScreenCharacterPersonalize> self(this);
        TweenOptionsContainerTransition([self, parent] {
            if (auto* screen = self.Get()) screen->OnCategorySelected(parent, BodyAccessoryLayer::None);
        });
        return;
    }
    // Resets both working looks to the committed one, so the dropped choice cannot slip into the
    // next category.
    if (_character) {
        _temporaryAppearance = _character->Appearance;
        _temporaryInbetweenAppearance = _character->Appearance;
    }
    UpdateCharacterPreview(_temporaryAppearance);
    ShowCategoryGroup(_currentGroup);
}

// Leaves without accepting. When no character has been created yet and the root is not editing
// this screen, the decision goes to the root; otherwise the look from Setup is restored first.
void PlayerCreationScreenCharacterPersonalize::BackToPreviousScreen() {
    PlayerCreationSceneRoot* root = Root();
    if (!root) return;
    DisableAllAvatarCreationControls();
    const auto& state = Model::GameState::Current();
    // A missing game state counts as no character created.
    bool created = state && state->Player.HasCreatedCharacter;
    if (!created && !root->IsEditingCurrentScreen()) {
        root->ConfirmCharacterPersonalization(false);
        return;
    }
    // Undoes commits, removals and proportion changes alike, since all of them write to this one
    // look.
    if (_character && _unchangedCharacter) _character->Appearance = _unchangedCharacter->Appearance;
    root->PreviousScreen();
}

void PlayerCreationScreenCharacterPersonalize::OnFinishClicked() {
    if (PlayerCreationSceneRoot* root = Root()) root->ConfirmCharacterPersonalization(true);
    DisableAllAvatarCreationControls();
    SetActive(_parts.innerFinishButton, false);
    SetActive(_parts.optionButtonsContainer, false);
}

// Hands the committed look to another character. If it is the very character being edited there is
// nothing to copy.
void PlayerCreationScreenCharacterPersonalize::ApplyScreenToCharacter(Model::Character& character) {
    if (!_character || _character.get() == &character) return;
    character.Appearance = _character->Appearance;
}

// The proportion editor was given the committed look in Setup, so the preview is refreshed from
// there. The nose, eye and ear versions work the same way.
void PlayerCreationScreenCharacterPersonalize::ChangeBodyScale(int direction) {
    if (_parts.proportionEditor) _parts.proportionEditor->ChangeBodyScale(direction);
    UpdateCharacter();
}
void PlayerCreationScreenCharacterPersonalize::ChangeNoseScale(int direction) {
    if (_parts.proportionEditor) _parts.proportionEditor->ChangeNoseScale(direction);
    UpdateCharacter();
}
void PlayerCreationScreenCharacterPersonalize::ChangeEyesScale(int direction) {
    if (_parts.proportionEditor) _parts.proportionEditor->ChangeEyesScale(direction);
    UpdateCharacter();
}
void PlayerCreationScreenCharacterPersonalize::ChangeEarsScale(int direction) {
    if (_parts.proportionEditor) _parts.proportionEditor->ChangeEarsScale(direction);
    UpdateCharacter();
}

// ---- Tweens ----

void PlayerCreationScreenCharacterPersonalize::TweenOptionsContainerIn() {
    // Continue stays hidden while the list grows and comes back when the title's tween completes.
    SetActive(_parts.innerContinueButton, false);
    Engine::GameObject* container = _parts.optionButtonsContainer;
    Engine::GameObject* title = _parts.categoryTitle ? _parts.categoryTitle->GetGameObject() : nullptr;
    for (Engine::GameObject* o : {container, title}) {
        if (!o) continue;
        // Needed because this can start twice in a row: once from SetupOption during a transition
        // and again when that transition finishes. Old tweens would otherwise pull at the same
        // scale.
        Engine::Tweens::Kill(o);
        o->GetTransform().SetLocalScale({0, 0, 1});
        Engine::ObjectTweens::Scale(o, {1, 1, 1}, OPTIONS_CONTAINER_TWEEN_DURATION)->SetEase(Engine::Ease::OutBack);
    }
    if (!title) return;
    Engine::ObjectRef<PlayerCreationScreenCharacterPersonalize> self(this);
    // A new tween on the title, so the completion stays with the one just started.
    Engine::ObjectTweens::Scale(title, {1, 1, 1}, OPTIONS_CONTAINER_TWEEN_DURATION)
        ->SetEase(Engine::Ease::OutBack)
        .OnComplete([self] {
            if (auto* screen = self.Get()) SetActive(screen->_parts.innerContinueButton, true);
        });
}

// Shrinks the old list, runs `midpoint` to swap the contents and then grows the new one. The
// callback runs after this method has returned, unless there is no title.
void PlayerCreationScreenCharacterPersonalize::TweenOptionsContainerTransition(std::function<void()> midpoint) {
    SetActive(_parts.innerContinueButton, false);
    Engine::GameObject* container = _parts.optionButtonsContainer;
    Engine::GameObject* title = _parts.categoryTitle ? _parts.categoryTitle->GetGameObject() : nullptr;
    if (container) {
        Engine::Tweens::Kill(container);
        Engine::ObjectTweens::Scale(container, {0, 0, 1}, 0.1f)->SetEase(Engine::Ease::InCubic);
    }
    Engine::ObjectRef<PlayerCreationScreenCharacterPersonalize> self(this);
    // Holds `midpoint` by value, because the tween outlasts the parameter. It runs even if the
    // screen is gone, so the callback has to check its own reference.
    auto finish = [self, midpoint] {
        if (midpoint) midpoint();
        if (auto* screen = self.Get()) screen->TweenOptionsContainerIn();
    };
    // The completion hangs on the title's tween. Without a title nothing would call it, so it runs
    // at once.
    if (!title) {
        finish();
        return;
    }
    Engine::Tweens::Kill(title);
    Engine::ObjectTweens::Scale(title, {0, 0, 1}, 0.1f)->SetEase(Engine::Ease::InCubic).OnComplete(finish);
}

} // namespace QOVA
