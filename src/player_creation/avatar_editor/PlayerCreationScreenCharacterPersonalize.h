/*
 * Lets the player change a character's look by picking table-driven options in the player creation
 * flow. The scene gathers widgets, button styles and category tables into one Parts value for
 * SetScreenParts, while the character arrives separately through Setup as a shared pointer. Public
 * handlers take tab, category, option and paging input; the private helpers share the current
 * group, category, option list and page kept as members. Looks being tried are held in appearance
 * members separate from the character, and read-only accessors expose this state.
 */
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "characters/SceneCharacter.h"
#include "characters/UICharacter.h"
#include "engine/ObjectRef.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "input/InputType.h"
#include "platform/Event.h"
#include "player_creation/PlayerCreationScreen.h"
#include "player_creation/avatar_editor/AvatarOptionList.h"
#include "player_creation/avatar_editor/PlayerCreationScreenCharacterProportionEditor.h"
#include "player_creation/avatar_editor/UIPlayerCreationPersonalizeButton.h"
#include "ui/UICategoryPager.h"

namespace QOVA {

// A declaration is enough here because the type is named only through a pointer and an ObjectRef;
// code that uses its members needs the full definition.
class PlayerCreationSceneRoot;

// The avatar editor: six tabs of categories (and the proportions), each category a paged list of
// the look with one table row applied. A choice is previewed, kept by continue and dropped by back;
// finish hands the look back to player creation.
class PlayerCreationScreenCharacterPersonalize : public PlayerCreationScreen {
public:
    static constexpr float OPTIONS_CONTAINER_TWEEN_DURATION = 0.2f;

    struct CategoryButton {
        Engine::ObjectRef<Engine::UI::RectTransform> Container;
        Engine::ObjectRef<UIButton> Category;
        Engine::ObjectRef<UIButton> RemoveButton;
    };
    struct PairedButtonEntry {
        Engine::ObjectRef<Engine::UI::RectTransform> HostContainer, PairedContainer;
        Engine::ObjectRef<Engine::GameObject> RowWrapper;
    };
    // A button look: its frame colour.
    struct ButtonStyle {
        Platform::Color frame;
    };

    // Everything the scene supplies.
    struct Parts {
        // Pointers here start null and Parts has no destructor, so copying or destroying a Parts
        // neither clones nor frees the objects they point to.
        Engine::GameObject* tabsContainer = nullptr;
        Engine::GameObject* categoryButtonsContainer = nullptr;
        Engine::GameObject* optionButtonsContainer = nullptr;
        Engine::GameObject* pagerContainer = nullptr;
        Engine::GameObject* proportionsScreen = nullptr;
        std::array<UIButton*, 6> tabButtons{};
        std::vector<CategoryButton> categoryButtons;
        std::vector<UIPlayerCreationPersonalizeButton*> optionsButtons;
        SceneCharacter* playerCharacter = nullptr;
        UICharacter* playerMirror = nullptr;
        Engine::UI::RectTransform* playerRect = nullptr;
        float widthShowingOptions = 600;
        Engine::UI::Label* categoryTitle = nullptr;
        UICategoryPager* featurePager = nullptr;
        PlayerCreationScreenCharacterProportionEditor* proportionEditor = nullptr;
        UIButton* nextPageButton = nullptr;
        UIButton* prevPageButton = nullptr;
        UIButton* innerContinueButton = nullptr;
        UIButton* innerBackButton = nullptr;
        UIButton* innerFinishButton = nullptr;
        UIButton* backButton = nullptr;
        Engine::GameObject* incompatiblePopup = nullptr;
        Engine::UI::Label* incompatibleText = nullptr;
        Engine::UI::Toggle* showIncompatibleToggle = nullptr;
        Engine::GameObject* noOptionsMessage = nullptr;
        // The outer braces build the ButtonStyle and the inner ones its colour. The default and
        // remove styles start with equal values but are separate copies, so changing one leaves
        // the other as it was.
        ButtonStyle defaultStyle{{0.45f, 0.25f, 0.5f, 1}}, selectedStyle{{0.85f, 0.15f, 0.55f, 1}},
            selectedRemoveStyle{{1, 0.2f, 0.2f, 1}}, removeStyle{{0.45f, 0.25f, 0.5f, 1}};
        // Five groups face six tab buttons because the proportions have no group. Valid indices
        // run from 0 to 4, so a tab index must not be used here unchecked: 5 fits tabButtons but
        // is past the end of this array.
        std::array<const AvatarCategoryGroup*, 5> groups{}; // features, hair, makeup, clothing, head
        const AvatarCategory* bodyAccessoriesCategory = nullptr;
        const AvatarCategory* bodyAccessoriesColorsCategory = nullptr;
        const AvatarCategory* makeupStrengthCategory = nullptr;
        const AvatarCategory* lipstickCategory = nullptr;
        // The flow this editor belongs to; when absent it is looked up through the game's top object.
        PlayerCreationSceneRoot* root = nullptr;
    };
    void SetScreenParts(const Parts& parts);

    void Setup(const std::shared_ptr<Model::Character>& character) override;
    void Show() override;
    // Declines the base screen's continue button, and the override below declines its back button;
    // Parts carries this screen's own buttons for those actions.
    bool ShouldHaveContinueButton() const override { return false; }
    bool ShouldHaveBackButton() const override { return false; }
    void ApplyScreenToCharacter(Model::Character& character) override;

    // Returns a reference to the member, so a caller that must keep the character should copy the
    // shared pointer. EditedCharacter gives the same object, not the look being tried.
    const std::shared_ptr<Model::Character>& Character() const { return _character; }
    const std::shared_ptr<Model::Character>& EditedCharacter() const { return _character; }

    // Tabs and categories.
    void ShowCategoryGroup(const AvatarCategoryGroup* group);
    void ShowProportionsScreen();
    // Steps forward with +1, as PreviousCategory steps back with -1, so both directions share the
    // rules in ChangeCategory.
    void NextCategory() { ChangeCategory(1); }
    void PreviousCategory() { ChangeCategory(-1); }
    void ChangeCategory(int direction);
    void OnCategorySelected(const AvatarCategory* category, Model::BodyAccessoryLayer layer);

    // Options.
    void OnButtonClicked(UIPlayerCreationPersonalizeButton* button);
    void OnContinueClicked();
    void OnBackClicked();
    void OnFinishClicked();
    void OnNextPageClicked();
    void OnPrevPageClicked();
    void OnShowIncompatibleToggled(bool value);
    void ToggleIncompatible();
    void RemoveCategory();
    // Names its category and button row explicitly, whereas the overload without arguments has
    // only the screen's own state to go by.
    void RemoveCategory(const AvatarCategory* category, CategoryButton& button);
    void OnInputTypeChanged(InputType type);

    void ChangeBodyScale(int direction);
    void ChangeNoseScale(int direction);
    void ChangeEyesScale(int direction);
    void ChangeEarsScale(int direction);

    // What tests and the scene read.
    const Parts& ScreenParts() const { return _parts; }
    const AvatarCategoryGroup* CurrentGroup() const { return _currentGroup; }
    const AvatarCategory* CurrentCategory() const { return _currentCategory; }
    const std::vector<CharacterChangeOption>& Options() const { return _options; }
    // Builds a new vector for each call, but its entries are pointers: they are usable only while
    // the options they point to exist, so don't hold them across a rebuild of the option list.
    std::vector<const CharacterChangeOption*> FilteredOptions() const;
    int PageNumber() const { return _pageNumber; }
    int TotalPages() const { return _totalPages; }
    // Hands out the live member; copy it to compare the look before and after a choice.
    const Model::CharacterAppearance& TemporaryAppearance() const { return _temporaryAppearance; }
    const Model::CharacterAppearance& InbetweenAppearance() const { return _temporaryInbetweenAppearance; }
    const std::vector<PairedButtonEntry>& PairedRows() const { return _pairedButtonEntries; }
    UIPlayerCreationPersonalizeButton* SelectedOptionButton() const { return _selectedOptionButton; }
    // The shown position of an option button's option, -1 when the button is off.
    int TabOf(const AvatarCategoryGroup* group) const;

private:
    // Being const, it cannot assign a looked-up root to _root, which is not mutable.
    PlayerCreationSceneRoot* Root() const;
    OptionListContext Context(bool colourMode) const;
    bool IsFollowUp(const AvatarCategory* category) const;
    void SetupOption();
    void SetupCategoryButtons(const AvatarCategoryGroup* group);
    void SetupPairedButtons(const AvatarCategoryGroup* group);
    void RestorePairedButtons();
    void LayoutCategoryButtons();
    void SetupCategoryButtonNavigation(const AvatarCategoryGroup* group);
    void SetupButtons(OptionType type, bool colourMode);
    void UpdateButtonsForCurrentPage();
    void SetButtonStyles(int shownPosition);
    void UpdatePaginationButtons();
    void UpdatePager();
    void UpdateIncompatiblePopup();
    void UpdateCharacter();
    void UpdateCharacterPreview(const Model::CharacterAppearance& appearance);
    void TweenOptionsContainerIn();
    // The callback is taken by value and may be kept beyond the call, so a lambda passed here must
    // not capture the caller's locals by reference.
    void TweenOptionsContainerTransition(std::function<void()> midpoint);
    void ConnectControls();
    void DisableAllAvatarCreationControls();
    void BackToPreviousScreen();
    void SetPlayerRectWidth(float width);
    void Style(UIButton* button, const ButtonStyle& style) const;
    // Static, so the layer is worked out from the given appearance alone, whatever category or
    // option is current.
    static Model::BodyAccessoryLayer GetLayerChange(const Model::CharacterAppearance& appearance);

    Parts _parts;
    Engine::ObjectRef<PlayerCreationSceneRoot> _root;
    std::shared_ptr<Model::Character> _character;
    // Sharing one object with _character would make edits show up in both; keeping an unchanged
    // state needs a separate Character, not a second pointer.
    std::shared_ptr<Model::Character> _unchangedCharacter;
    Model::CharacterAppearance _temporaryAppearance;
    Model::CharacterAppearance _temporaryInbetweenAppearance;
    // The rig keeps the look it was set up with; the preview's own copy lives here.
    Model::CharacterAppearance _previewAppearance;
    std::shared_ptr<Model::Character> _selectedOptionCharacter;
    UIPlayerCreationPersonalizeButton* _selectedOptionButton = nullptr;
    const AvatarCategoryGroup* _currentGroup = nullptr;
    const AvatarCategory* _currentCategory = nullptr;
    std::vector<CharacterChangeOption> _options;
    int _pageNumber = 0;
    int _totalPages = 0;
    bool _isFollowUp = false;
    bool _colourMode = false;
    Model::BodyAccessoryLayer _followUpBodyAccessoryLayer = Model::BodyAccessoryLayer::None;
    std::array<std::pair<UIButton*, const AvatarCategoryGroup*>, 6> _mainTabs{};
    float _originalPlayerRectWidth = 0;
    std::vector<PairedButtonEntry> _pairedButtonEntries;
    // -1 means no button, since 0 is already a valid index.
    int _currentlySelectedCategoryButton = -1;
    // Declared last, so it is destroyed before the members above; moving it up would let
    // subscriptions outlive state declared after them.
    std::vector<Platform::Subscription> _inputSubscriptions;
};

} // namespace QOVA
