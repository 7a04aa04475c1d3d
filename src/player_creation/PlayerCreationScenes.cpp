/*
 * Builds the player creation scene in code: an inactive root, a canvas, the shared Continue and
 * Back buttons, then the pages one after another. Small helpers make captions, buttons, steppers
 * and portraits, which the page builders collect in a Parts struct, hand to the page and record in
 * Screens. A click runs a lambda that looks up its target through an ObjectRef and calls it only
 * if it is still there. The Build struct carries the shared objects, so its fields must be set
 * before the first page is built. The root is switched on last, once it has its parts.
 */
#include "player_creation/PlayerCreationScenes.h"

#include <functional>
#include <string>

#include "characters/SceneCharacterBuilder.h"
#include "characters/UICharacter.h"
#include "engine/GameObject.h"
#include "engine/render/ShapeSprites.h"
#include "engine/Scene.h"
#include "engine/SceneRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ModalPanel.h"
#include "engine/ui/OnScreenKeyboard.h"
#include "engine/ui/OnScreenKeyboardReceiver.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "input/UISelectableCandidate.h"
#include "minigames/frame/MiniGameUi.h"
#include "model/text/GameText.h"
#include "player_creation/PlayerCreationArt.h"
#include "player_creation/PlayerBadge.h"
#include "model/characters/StereotypeHelper.h"
#include "player_creation/PlayerCreationSceneRoot.h"
#include "player_creation/PlayerCreationSearchFilters.h"
#include "player_creation/PlayerCreationScreenBasicInfo.h"
#include "shell/pause/UICancelButton.h"
#include "player_creation/PlayerCreationScreenCharacterPersonalize.h"
#include "player_creation/PlayerCreationScreenCharacters.h"
#include "player_creation/PlayerCreationScreenIDCard.h"
#include "player_creation/PlayerCreationScreenInterests.h"
#include "player_creation/PlayerCreationScreenOccupation.h"
#include "player_creation/PlayerCreationScreenPersonalityQuestions.h"
#include "player_creation/PlayerCreationScreenPreferences.h"
#include "player_creation/PlayerCreationScreenStereotype.h"
#include "player_creation/PlayerCreationScreenSummary.h"
#include "player_creation/PlayerCreationScreenWelcome.h"
#include "player_creation/avatar_editor/AvatarEditorScene.h"
#include "player_creation/UIPersonalityQuestionsProgressBar.h"
#include "ui/TextFieldTools.h"
#include "ui/BelvyMessageSpeech.h"
#include "ui/BelvyPersonalityQuestion.h"
#include "ui/UIButton.h"
#include "ui/UICharacterButton.h"
#include "ui/UICoinsDisplay.h"
#include "ui/UILabelLocalise.h"
#include "ui/UINameBadge.h"
#include "ui/UINameBadgeTemplates.h"
#include "ui/UINavigationInputField.h"
#include "ui/UISearchBar.h"
#include "ui/UIWidgetTemplates.h"

namespace QOVA {

using Engine::GameObject;
using Engine::UI::Image;
using Engine::UI::Label;
using Platform::Color;
using Platform::Vector2;
namespace Ui = MiniGameUi;
namespace Art = PlayerCreationArt;

namespace {
const Color Cream{1, 0.96f, 0.92f, 1};
// The two texts of one button: the first is shown at rest, the second while it waits for the
// confirming press.
constexpr const char* ResetKey = "#playerCreationResetGame";
constexpr const char* ResetConfirmKey = "#playerCreationResetGameConfirm";
using PlayerCreationArt::CardColour;
using PlayerCreationArt::Plum;

// Starting over throws the game away, so the button asks to be pressed a second time; it forgets
// the first press when the card closes.
class PressTwiceToConfirm : public Engine::Component {
public:
    // Takes over the button's click, so the real action goes in here and must not be assigned to
    // the button separately. The handler captures this component, which the summary page places on
    // the button's own object. The label is left alone, since the button is already built with the
    // resting key.
    void Setup(UIButton* button, std::string key, std::string confirmKey, std::function<void()> action) {
        _button = button;
        _key = std::move(key);
        _confirmKey = std::move(confirmKey);
        _action = std::move(action);
        button->AssignOnClick([this] { Press(); });
    }
    bool IsArmed() const { return _armed; }

protected:
    // Closing the card disables this component, which drops a pending first press. Without it, one
    // press before closing and one after reopening would count as a confirmation.
    void OnDisable() override { Arm(false); }

private:
    // The first press finds _armed false, so it only arms and changes the label. The second finds
    // it true, disarms and runs the action. There is no time limit between the two; only the
    // second press or a disable ends the armed state.
    void Press() {
        if (!_armed) return Arm(true);
        // Disarms before the action runs, so the button is back at its resting text and state
        // whatever the action does next.
        Arm(false);
        if (_action) _action();
    }
    // Stores the state first and looks for the label afterwards, so disarming still works when the
    // button or its label is gone, as can happen while the scene is being torn down.
    void Arm(bool armed) {
        _armed = armed;
        UIButton* button = _button.Get();
        Label* label = button ? button->Label() : nullptr;
        if (!label) return;
        const std::string& key = armed ? _confirmKey : _key;
        // The localise component must get the new key as well as the label its text. If only the
        // text changed, the component would still hold the old key and could put the wrong caption
        // back when the language changes.
        if (auto* localise = label->GetGameObject()->GetComponent<UILabelLocalise>()) localise->SetKey(key);
        label->SetText(Model::GameText::GetString(key));
    }
    Engine::ObjectRef<UIButton> _button;
    std::string _key, _confirmKey;
    std::function<void()> _action;
    bool _armed = false;
};

// Everything that scene-building passes around.
struct Build {
    // These pointers serve only while BuildScene runs. Handlers that outlive it capture an
    // ObjectRef to their target and never the Build struct, which lives on BuildScene's stack.
    GameObject* sceneRoot = nullptr;
    GameObject* panel = nullptr;
    UIButton* continueButton = nullptr;
    UIButton* backButton = nullptr;
    Engine::Transform* rigs = nullptr;
};

// An empty key leaves the label without text, which suits values that the page writes itself, such
// as a month or a name. A key given here is looked up once; KeyCaption is the one to use for a
// fixed text that has to follow the language.
Label* Caption(GameObject* parent, const std::string& name, Vector2 at, Vector2 size, float font, const std::string& key,
               Color colour = Plum) {
    Label* label = Ui::Text(parent, name, at, size, font, colour);
    label->wordWrapping = true;
    if (!key.empty()) label->SetText(Model::GameText::GetString(key));
    return label;
}

// A key-driven caption that follows the language.
Label* KeyCaption(GameObject* parent, const std::string& name, Vector2 at, Vector2 size, float font, const std::string& key,
                  Color colour = Plum) {
    Label* label = Caption(parent, name, at, size, font, key, colour);
    // Caption has already written the text for the current language, so the component only needs
    // the key for later changes.
    label->GetGameObject()->AddComponent<UILabelLocalise>()->SetKey(key);
    return label;
}

// The caption is shown as given and is not treated as a key, which is why the stepper arrows can
// pass "<" and ">". Callers with a key use KeyOption instead. Wrapping is set only if the button
// has a label.
UIButton* Option(GameObject* parent, const std::string& name, Vector2 at, Vector2 size, const std::string& caption,
                 float font = 40) {
    UIButton* button = Ui::Button(parent, name, at, size, Art::OptionFace, Art::OptionEdge, caption, font);
    if (button->Label()) button->Label()->wordWrapping = true;
    return button;
}

// Looks the key up for the first text and then attaches the same key to the label, so the two must
// not differ. PressTwiceToConfirm relies on the component added here when it swaps the caption.
UIButton* KeyOption(GameObject* parent, const std::string& name, Vector2 at, Vector2 size, const std::string& key,
                    float font = 40) {
    UIButton* button = Option(parent, name, at, size, Model::GameText::GetString(key), font);
    if (button->Label()) button->Label()->GetGameObject()->AddComponent<UILabelLocalise>()->SetKey(key);
    return button;
}

void OnClick(UIButton* button, std::function<void()> action) { button->AssignOnClick(std::move(action)); }

// Makes a full-size page under the shared panel and gives it the three things it needs first: its
// canvas group, the Continue button and, if asked for, a speech bubble. Without the bubble the
// page receives null for it. Widgets of the page itself are added afterwards by the caller,
// through SetScreenParts where the page has such parts.
template <class Screen>
Screen* AddScreen(Build& b, const std::string& name, bool withSpeech, Vector2 speechAt = {-380, 380}) {
    GameObject* object = Ui::Rect(b.panel, name, {0, 0}, {1920, 1080})->GetGameObject();
    auto* group = object->AddComponent<Engine::UI::CanvasGroup>();
    auto* screen = object->AddComponent<Screen>();
    BelvyMessageSpeech* speech = nullptr;
    if (withSpeech) {
        GameObject* holder = Ui::Rect(object, "BelvyMessageSpeech", speechAt, {1000, 260})->GetGameObject();
        speech = UIWidgetTemplates::BuildBelvyMessageSpeech(*holder);
        // The position is set again after the bubble is built, so the holder ends up at speechAt
        // whatever the widget builder did to its rectangle.
        Engine::UI::RectTransform::Of(holder)->SetAnchoredPosition(speechAt);
    }
    screen->SetParts(group, b.continueButton, speech);
    // Pages start hidden, so switching on the scene root later does not show them all on top of
    // each other.
    object->SetActive(false);
    return screen;
}

// "<  value  >" with the value's caption under it.
struct Stepper {
    // The arrows have no click handlers yet. The page builder wires both, and the page writes the
    // value.
    UIButton* down = nullptr;
    UIButton* up = nullptr;
    Label* value = nullptr;
};
// The width is that of the value alone; the arrows stand outside it. For the month, at x 60 and
// width 260, they are centred at 60 - 130 - 50 = -120 and 60 + 130 + 50 = 240. Each arrow is 80
// wide, which leaves 10 between it and the value.
Stepper AddStepper(GameObject* parent, const std::string& name, Vector2 at, float width) {
    Stepper s;
    s.down = Option(parent, name + "Down", {at.x - width / 2 - 50, at.y}, {80, 80}, "<", 48);
    s.up = Option(parent, name + "Up", {at.x + width / 2 + 50, at.y}, {80, 80}, ">", 48);
    s.value = Caption(parent, name + "Value", at, {width, 90}, 44, "");
    return s;
}

// Makes a button that shows a person. The rig is created under the hidden rigs object and a
// UICharacter inside the button is its portrait, so the two sit in different branches of the
// scene. The name is reused for both, as in Candidate1Rig and Candidate1Portrait, and should be
// different for each button.
UICharacterButton* CharacterButton(Build& b, GameObject* parent, const std::string& name, Vector2 at, Vector2 size) {
    UIButton* button = Option(parent, name, at, size, "");
    GameObject* object = button->GetGameObject();
    auto* characterButton = object->AddComponent<UICharacterButton>();
    characterButton->uiButton = button;
    SceneCharacter* rig = SceneCharacterBuilder::Create(b.rigs, name + "Rig");
    characterButton->sceneCharacter = rig;
    // The portrait is shifted down and scaled in step with the button's height. A candidate 560
    // high gets an offset of -235.2 and a scale of about 107.7; the summary portrait, 600 high,
    // gets -252 and about 115.4. A button of another size needs no new numbers.
    auto* mirror = Ui::Rect(object, name + "Portrait", {0, -size.y * 0.42f}, {size.x, size.y})
                       ->GetGameObject()
                       ->AddComponent<UICharacter>();
    mirror->BuildImagePool(96);
    mirror->DrawAtScale(size.y / 5.2f);
    characterButton->uiCharacter = mirror;
    return characterButton;
}

// The searchable list over a page: a header, a search field, the type filter, a back button and a
// grid of options.
struct Search {
    // Both parts sit on the same object. The page needs the bar to open the list and the filters
    // to narrow it, so they are returned together.
    UISearchBar* bar = nullptr;
    PlayerCreationSearchFilters* filters = nullptr;
};
// Builds one complete list under the given page, hidden at first. The interests and occupation
// pages each call it, so each has its own bar, filters and options and they share no state. The
// caller must still pass the result on to its page.
Search SearchBar(GameObject* parent) {
    GameObject* root = Ui::Rect(parent, "SearchBar", {0, 0}, {1920, 1080})->GetGameObject();
    root->SetActive(false);
    Ui::Panel(root, "Backing", {0, -20}, {1860, 1000}, CardColour);
    UISearchBar::Parts parts;
    parts.headerLabel = KeyCaption(root, "Header", {-660, 420}, {420, 70}, 44, "#playerCreationFilterSearch");
    Image* back = Ui::Panel(root, "SearchField", {-60, 420}, {640, 70}, {1, 1, 1, 1});
    auto* field = back->GetGameObject()->AddComponent<UINavigationInputField>();
    field->textComponent = Ui::Text(back->GetGameObject(), "SearchFieldText", {0, 0}, {610, 60}, 34, Ui::Ink);
    // The limit counts characters of the search text, so a longer search term is cut off at 30.
    field->characterLimit = 30;
    parts.searchInputField = field;
    UIButton* types = KeyOption(root, "FilterButton", {440, 420}, {260, 80}, "#playerCreationFilterTypes", 32);
    parts.filterButton = types;
    UIButton* cancel = KeyOption(root, "SearchCancel", {740, 420}, {260, 80}, "#playerCreationBack", 36);
    GameObject* options = Ui::Rect(root, "Options", {0, -50}, {1800, 830})->GetGameObject();
    // Five columns of 350 with four gaps of 10 come to 1790, which just fits the width of 1800.
    // Rows repeat every 58, so fourteen of them take 804 of the 830 available, or 70 options.
    // Change the cell size, the column count and the container together.
    auto* grid = options->AddComponent<Engine::UI::GridLayoutGroup>();
    grid->cellSize = {350, 50};
    grid->spacing = {10, 8};
    grid->constraint = Engine::UI::GridConstraint::FixedColumnCount;
    grid->constraintCount = 5;
    parts.optionsContainer = Engine::UI::RectTransform::Of(options);
    // Cancel on any control of the list goes back to the page.
    auto barRef = std::make_shared<Engine::ObjectRef<UISearchBar>>();
    // The bar does not exist yet, but the option template below must already be able to close it.
    // Both lambdas therefore share one reference on the heap, which is filled in once the bar is
    // made. Capturing a plain ObjectRef by value here would leave them with an empty copy.
    auto cancelList = [barRef] {
        if (auto* p = barRef->Get()) p->OnCancelClicked();
    };
    // The template is a function that makes one option in the container it is given, so the bar
    // can create as many as it needs. Each new option gets the cancel handler at once; its caption
    // starts empty.
    parts.optionTemplate = [cancelList](Engine::Transform& container) {
        UIButton* option = Option(container.GetGameObject(), "Option", {0, 0}, {334, 36}, "", 24);
        option->AssignOnCancel(cancelList);
        return option->GetGameObject();
    };
    auto* bar = root->AddComponent<UISearchBar>();
    // The parts must be complete at this point, with the search field, the filter button, the
    // container and the template all set above.
    bar->SetParts(parts);
    *barRef = bar;
    cancel->AssignOnCancel(cancelList);
    types->AssignOnCancel(cancelList);
    // From anywhere in the open list (its search field too), Cancel closes it before the page goes back.
    cancel->GetGameObject()->AddComponent<UICancelButton>()->SetButton(cancel);

    // The types, two rows of five, and the way back to every option.
    GameObject* panel = Ui::Rect(root, "FiltersPanel", {0, -60}, {1800, 700})->GetGameObject();
    // The types stay hidden until the filter button toggles them.
    panel->SetActive(false);
    // The component goes on the root of the list and not on the panel, so hiding the panel does
    // not disable the code that has to show it again.
    auto* filters = root->AddComponent<PlayerCreationSearchFilters>();
    Engine::ObjectRef<PlayerCreationSearchFilters> filtersRef(filters);
    // The index is used directly as the enum value, so the types must be numbered from 0 without
    // gaps. The remainder picks the column and the comparison with 5 the row: index 7 lands at x
    // -720 + 2 * 360 = 0 and y -60. An eleventh type would fall on the place of index 5.
    for (int i = 0; i < PlayerCreationScreenStereotype::StereotypeCount; ++i) {
        auto type = static_cast<Model::Stereotype>(i);
        Vector2 at{-720.0f + 360.0f * static_cast<float>(i % 5), i < 5 ? 180.0f : -60.0f};
        UIButton* button = Option(panel, "Filter" + std::to_string(i + 1), at, {330, 200},
                                  Model::StereotypeHelper::GetDisplayString(type, Model::Gender::Male), 32);
        // Moves the caption to the lower part of the button to make room for the icon above it.
        auto* labelRect = Engine::UI::RectTransform::Of(button->Label()->GetGameObject());
        labelRect->SetAnchoredPosition({0, -65});
        labelRect->SetSizeDelta({320, 60});
        Image* icon = Ui::Panel(button->GetGameObject(), "Icon", {0, 25}, {110, 110}, {1, 1, 1, 1});
        icon->sprite = Art::StereotypeIcon(type);
        // The icon lies on top of the button, so it must let the pointer through or clicks on the
        // picture would miss the button.
        icon->raycastTarget = false;
        // The type is captured by value, since the loop variable is gone by the time anyone
        // clicks.
        OnClick(button, [filtersRef, type] {
            if (auto* f = filtersRef.Get()) f->FilterSearchBar(type);
        });
        // Cancel in the panel of types goes back to the list.
        button->AssignOnCancel([filtersRef] {
            if (auto* f = filtersRef.Get()) f->ShowFilters(false);
        });
    }
    OnClick(KeyOption(panel, "ShowAll", {0, -290}, {420, 90}, "#playerCreationFilterAll", 34), [filtersRef] {
        if (auto* f = filtersRef.Get()) f->StopFilteringSearchBar();
    });
    PlayerCreationSearchFilters::Parts filterParts;
    filterParts.searchBar = bar;
    filterParts.filtersPanel = panel;
    // The option grid covers the same area as the panel of types, so the filters are told which
    // list objects belong to the list view. The back button and the filter button are not among
    // them.
    filterParts.listObjects = {options, back->GetGameObject()};
    filters->SetParts(filterParts);

    Engine::ObjectRef<UISearchBar> ref(bar);
    // Clicking the button does the same as the cancel input assigned above, so both ways out of
    // the list end in OnCancelClicked.
    OnClick(cancel, [ref] {
        if (auto* p = ref.Get()) p->OnCancelClicked();
    });
    OnClick(types, [filtersRef] {
        if (auto* f = filtersRef.Get()) f->ToggleFilters();
    });
    // This listens to each change of the text and not to the end of editing, despite the name of
    // the method it calls. That method therefore runs after every typed character and must cope
    // with partial and empty text.
    field->onValueChanged.AddListener([ref](const std::string& text) {
        if (auto* p = ref.Get()) p->OnInputFieldEndEdit(text);
    });
    return {bar, filters};
}

// Builds the page for names, birthday and gender. Each name has two controls in the same place: a
// text field for the keyboard, and a button with a hidden twin field for the pad. The page
// receives both sets and chooses between them.
void BuildBasicInfo(Build& b, PlayerCreationSceneRoot::Screens& s) {
    auto* screen = AddScreen<PlayerCreationScreenBasicInfo>(b, "BasicInfo", true);
    GameObject* o = screen->GetGameObject();
    Ui::Panel(o, "Card", {120, -60}, {1300, 640}, CardColour)->raycastTarget = false;
    PlayerCreationScreenBasicInfo::Parts parts;
    KeyCaption(o, "FirstNameCaption", {-280, 180}, {360, 60}, 36, "#avatarCreate1");
    KeyCaption(o, "LastNameCaption", {-280, 90}, {360, 60}, 36, "#avatarCreate2");
    // Captures by reference, which is fine because it is only called inside this function. The
    // white panel is the field's background, and the text label inside it is what the field writes
    // to.
    auto field = [&](const std::string& name, Vector2 at) {
        Image* back = Ui::Panel(o, name, at, {560, 74}, {1, 1, 1, 1});
        auto* input = back->GetGameObject()->AddComponent<Engine::UI::InputField>();
        Label* text = Ui::Text(back->GetGameObject(), name + "Text", {0, 0}, {530, 64}, 40, Ui::Ink);
        input->textComponent = text;
        input->characterLimit = 20;
        return input;
    };
    parts.firstNameField = field("FirstNameField", {200, 180});
    parts.lastNameField = field("LastNameField", {200, 90});
    // With a pad, a button stands where each field is and opens the on-screen keyboard over a twin field.
    auto padField = [&](const std::string& name, Vector2 at, Engine::UI::OnScreenKeyboardReceiver*& receiver) {
        UIButton* button = Ui::Button(o, name + "Button", at, {560, 74}, {1, 1, 1, 1}, Art::OptionEdge, "", 40);
        GameObject* twin = Ui::Rect(button->GetGameObject(), name + "PadField", {0, 0}, {560, 74})->GetGameObject();
        auto* input = twin->AddComponent<Engine::UI::InputField>();
        Label* text = Ui::Text(twin, name + "PadFieldText", {0, 0}, {530, 64}, 40, Ui::Ink);
        // Typed names are shown exactly as entered; with rich text on, characters that look like
        // markup could be swallowed.
        text->richText = false;
        input->textComponent = text;
        input->characterLimit = PlayerCreationScreenBasicInfo::NameLimit;
        // Only the keyboard types here: the pad never moves onto it and the pointer reaches the button.
        input->navigation.mode = Engine::UI::NavigationMode::None;
        text->raycastTarget = false;
        receiver = twin->AddComponent<Engine::UI::OnScreenKeyboardReceiver>();
        receiver->field = input;
        // The plain text field at the same spot is the one visible at first. The twin field is a
        // child of this button, so it is hidden and shown along with it.
        button->GetGameObject()->SetActive(false);
        return button;
    };
    // The last argument is filled in by reference, so each call sets both the returned button and
    // the matching keyboard receiver in parts.
    UIButton* firstNameButton = padField("FirstName", {200, 180}, parts.firstNameKeyboardField);
    UIButton* lastNameButton = padField("LastName", {200, 90}, parts.lastNameKeyboardField);
    // The page works with the engine's button inside the UIButton, while the click handlers below
    // go on the UIButton itself.
    parts.firstNameButton = firstNameButton->Button();
    parts.lastNameButton = lastNameButton->Button();
    UIButton* random = KeyOption(o, "RandomNames", {620, 135}, {200, 150}, "#playerCreationRandomNames", 32);
    KeyCaption(o, "BirthdayCaption", {-280, -20}, {360, 60}, 36, "#playerCreationBirthday");
    Stepper month = AddStepper(o, "Month", {60, -20}, 260);
    Stepper day = AddStepper(o, "Day", {480, -20}, 120);
    parts.monthLabel = month.value;
    parts.dayLabel = day.value;
    // The star sign has a picture and a label but no arrows, since the player sets only the month
    // and the day.
    parts.starSignImage = Ui::Panel(o, "StarSign", {-190, -150}, {110, 110}, {1, 1, 1, 1});
    parts.starSignLabel = Caption(o, "StarSignLabel", {40, -150}, {320, 60}, 36, "");
    KeyCaption(o, "GenderCaption", {-280, -280}, {360, 60}, 36, "#playerCreationGender");
    Stepper gender = AddStepper(o, "Gender", {160, -280}, 300);
    parts.genderLabel = gender.value;
    parts.genderImage = Ui::Panel(o, "GenderImage", {520, -280}, {100, 100}, {1, 1, 1, 1});
    parts.genderUp = gender.up ? gender.up->Button() : nullptr;
    // Under the names, over the rest of the card; an open page, so Cancel closes only the keyboard.
    GameObject* keyboardObject = Ui::Rect(o, "NameKeyboard", {40, -230}, {1100, 540})->GetGameObject();
    keyboardObject->SetActive(false);
    keyboardObject->AddComponent<Engine::UI::ModalPanel>();
    parts.keyboard = keyboardObject->AddComponent<Engine::UI::OnScreenKeyboard>();
    // The birthday and gender rows it covers do not show through.
    parts.keyboard->backgroundColor.a = 1;
    parts.keyboard->captions = TextFieldTools::KeyboardCaptions();
    // The page must know its widgets before any handler can reach it. The local parts stay usable
    // afterwards for attaching the listeners below.
    screen->SetScreenParts(parts);
    Engine::ObjectRef<PlayerCreationScreenBasicInfo> ref(screen);
    OnClick(firstNameButton, [ref] {
        if (auto* p = ref.Get()) p->SelectFirstNameInput();
    });
    OnClick(lastNameButton, [ref] {
        if (auto* p = ref.Get()) p->SelectLastNameInput();
    });
    // The keyboard reports a submitted text and its own closing separately, so the page must
    // handle a close that comes without any submitted text.
    parts.keyboard->onSubmit.AddListener([ref](const std::string& text) {
        if (auto* p = ref.Get()) p->OnSubmitFromVirtualKeyboard(text);
    });
    parts.keyboard->onClosed.AddListener([ref] {
        if (auto* p = ref.Get()) p->OnVirtualKeyboardClosed();
    });
    // Turns a method of the page into a click handler that first checks that the page still
    // exists. It accepts only methods without arguments or result; handlers that receive text are
    // written out in full.
    auto call = [ref](void (PlayerCreationScreenBasicInfo::*f)()) {
        return [ref, f] {
            if (auto* p = ref.Get()) (p->*f)();
        };
    };
    OnClick(random, call(&PlayerCreationScreenBasicInfo::RandomizeNames));
    OnClick(month.down, call(&PlayerCreationScreenBasicInfo::DecreaseMonth));
    OnClick(month.up, call(&PlayerCreationScreenBasicInfo::IncreaseMonth));
    OnClick(day.down, call(&PlayerCreationScreenBasicInfo::DecreaseDay));
    OnClick(day.up, call(&PlayerCreationScreenBasicInfo::IncreaseDay));
    OnClick(gender.down, call(&PlayerCreationScreenBasicInfo::DecreaseGender));
    OnClick(gender.up, call(&PlayerCreationScreenBasicInfo::IncreaseGender));
    // Names reach the page when editing of a field ends, not with each typed character.
    parts.firstNameField->onEndEdit.AddListener([ref](const std::string& text) {
        if (auto* p = ref.Get()) p->OnFirstNameInputFieldEnd(text);
    });
    parts.lastNameField->onEndEdit.AddListener([ref](const std::string& text) {
        if (auto* p = ref.Get()) p->OnLastNameInputFieldEnd(text);
    });
    s.basicInfo = screen;
}

// Builds five rows of the same shape, each with a picture, a value and two arrows. This page has
// no speech bubble, so its title stands on the card instead.
void BuildPreferences(Build& b, PlayerCreationSceneRoot::Screens& s) {
    auto* screen = AddScreen<PlayerCreationScreenPreferences>(b, "Preferences", false);
    GameObject* o = screen->GetGameObject();
    Ui::Panel(o, "Card", {0, 0}, {1300, 760}, CardColour)->raycastTarget = false;
    KeyCaption(o, "Title", {0, 320}, {1100, 80}, 52, "#playerCreationPreferencesTitle");
    PlayerCreationScreenPreferences::Parts parts;
    Engine::ObjectRef<PlayerCreationScreenPreferences> ref(screen);
    auto call = [ref](void (PlayerCreationScreenPreferences::*f)()) {
        return [ref, f] {
            if (auto* p = ref.Get()) (p->*f)();
        };
    };
    // Makes one row and stores its picture and label straight into the item passed by reference.
    // That is why SetScreenParts has to come after the last row. The arrows end up at x 120 - 310
    // - 50 = -240 and 120 + 310 + 50 = 480, clear of the picture at -420.
    auto row = [&](const std::string& name, float y, PlayerCreationScreenPreferences::Item& item,
                   void (PlayerCreationScreenPreferences::*down)(), void (PlayerCreationScreenPreferences::*up)()) {
        item.image = Ui::Panel(o, name + "Image", {-420, y}, {100, 100}, {1, 1, 1, 1});
        Stepper stepper = AddStepper(o, name, {120, y}, 620);
        item.label = stepper.value;
        OnClick(stepper.down, call(down));
        OnClick(stepper.up, call(up));
    };
    row("Attraction", 200, parts.attraction, &PlayerCreationScreenPreferences::DecreaseAttractedTo,
        &PlayerCreationScreenPreferences::IncreaseAttractedTo);
    row("EyeColour", 70, parts.eyeColour, &PlayerCreationScreenPreferences::DecreaseEyeColor,
        &PlayerCreationScreenPreferences::IncreaseEyeColor);
    // Can only be set after the row call, which creates the picture. A plain disc suits a colour
    // preference because the image can simply be tinted.
    parts.eyeColour.image->sprite = Art::PlainDisc();
    row("HairColour", -60, parts.hairColour, &PlayerCreationScreenPreferences::DecreaseHairColor,
        &PlayerCreationScreenPreferences::IncreaseHairColor);
    parts.hairColour.image->sprite = Art::PlainDisc();
    // A yes or no value has only two states, so stepping down and stepping up come to the same
    // thing and both arrows get the same method. The vegetarian row does likewise.
    row("Horoscope", -190, parts.horoscope, &PlayerCreationScreenPreferences::InvertBelievesInHoroscopes,
        &PlayerCreationScreenPreferences::InvertBelievesInHoroscopes);
    parts.horoscope.image->sprite = Art::DisbeliefIcon();
    row("Vegetarian", -320, parts.vegetarian, &PlayerCreationScreenPreferences::InvertVegetarian,
        &PlayerCreationScreenPreferences::InvertVegetarian);
    screen->SetScreenParts(parts);
    s.preferences = screen;
}

// Builds the page of candidate characters, each a button with its own rig and portrait. Positions
// start at x -480 and go up by 480, so buttons 400 wide stand 80 apart. The row is centred for
// three candidates; another count needs a new starting position.
void BuildCharacters(Build& b, PlayerCreationSceneRoot::Screens& s) {
    auto* screen = AddScreen<PlayerCreationScreenCharacters>(b, "Characters", true);
    GameObject* o = screen->GetGameObject();
    PlayerCreationScreenCharacters::Parts parts;
    for (int i = 0; i < PlayerCreationScreenCharacters::CandidateCount; ++i)
        parts.buttons[static_cast<std::size_t>(i)] =
            CharacterButton(b, o, "Candidate" + std::to_string(i + 1), {-480.0f + 480.0f * i, -40}, {400, 560});
    // There is one button for personalizing, not one for each candidate, so the page itself has to
    // know which candidate is chosen.
    parts.personalizeButton = KeyOption(o, "Personalize", {0, -420}, {420, 100}, "#playerCreationPersonalize", 38);
    Engine::ObjectRef<PlayerCreationScreenCharacters> ref(screen);
    OnClick(parts.personalizeButton, [ref] {
        if (auto* p = ref.Get()) p->Personalize();
    });
    screen->SetScreenParts(parts);
    s.characters = screen;
}

// The avatar editor builds its own page and does not go through AddScreen. It needs the shared
// panel, the Continue button and the rigs, and also the scene root.
void BuildPersonalize(Build& b, PlayerCreationSceneRoot::Screens& s, PlayerCreationSceneRoot* root) {
    s.characterPersonalize = BuildAvatarEditor(b.panel, b.continueButton, b.rigs, root);
}

// Builds two pages: an introduction that has only a speech bubble, and the page with the
// questions, which has a progress bar and two answers.
void BuildQuestions(Build& b, PlayerCreationSceneRoot::Screens& s) {
    s.personalityQuestionsInfo = AddScreen<PlayerCreationScreenPersonalityQuestionsInfo>(b, "PersonalityQuestionsInfo",
                                                                                        true, {0, 100});
    auto* screen = AddScreen<PlayerCreationScreenPersonalityQuestions>(b, "PersonalityQuestions", false);
    GameObject* o = screen->GetGameObject();
    PlayerCreationScreenPersonalityQuestions::Parts parts;
    // As with the speech bubble, the holder is put back in its place after the widget has been
    // built into it.
    GameObject* questionHolder = Ui::Rect(o, "BelvyPersonalityQuestion", {0, 170}, {1100, 300})->GetGameObject();
    parts.question = UIWidgetTemplates::BuildBelvyPersonalityQuestion(*questionHolder);
    Engine::UI::RectTransform::Of(questionHolder)->SetAnchoredPosition({0, 170});

    GameObject* barObject = Ui::Rect(o, "ProgressBar", {0, 440}, {1500, 110})->GetGameObject();
    auto* bar = barObject->AddComponent<UIPersonalityQuestionsProgressBar>();
    // The order matters. The same index picks the key here, the icon from TraitIcon and the item
    // in the bar, so a change of order must be made in all of them, and the loop's count of five
    // must match.
    static const char* traitKeys[] = {"#playerCreationTraitActive", "#playerCreationTraitControlled",
                                      "#playerCreationTraitIntrovert", "#playerCreationTraitOld",
                                      "#playerCreationTraitRomantic"};
    for (int i = 0; i < 5; ++i) {
        GameObject* itemObject = Ui::Rect(barObject, "ProgressItem" + std::to_string(i + 1), {-600.0f + 300.0f * i, 0}, {280, 100})
                                     ->GetGameObject();
        auto* item = itemObject->AddComponent<UIProgressItem>();
        item->progressBar = bar;
        // Takes its colour from the item, so the item has to be created before its background.
        item->background = Ui::Panel(itemObject, "Background", {0, 0}, {280, 100}, item->startColour);
        item->background->raycastTarget = false;
        item->icon = Ui::Panel(itemObject, "Icon", {-100, 0}, {70, 70}, {1, 1, 1, 1});
        item->icon->sprite = Art::TraitIcon(i, true);
        item->label = Caption(itemObject, "Label", {40, 22}, {190, 44}, 26, traitKeys[i], {1, 1, 1, 1});
        // Each trait has three lights, at x -10, 40 and 90, which start almost transparent at an
        // opacity of 0.15. They are added from left to right, so their index in the item follows
        // their place on screen.
        for (int l = 0; l < 3; ++l) {
            Image* light = Ui::Panel(itemObject, "Light" + std::to_string(l + 1), {-10.0f + 50.0f * l, -26}, {34, 34},
                                     {1, 1, 1, 0.15f});
            light->sprite = Art::PlainDisc();
            item->lights.emplace_back(light);
        }
        bar->items.emplace_back(item);
    }
    parts.progressBar = bar;
    Engine::ObjectRef<PlayerCreationScreenPersonalityQuestions> ref(screen);
    for (int i = 0; i < 2; ++i) {
        float x = i == 0 ? -330.0f : 330.0f;
        UIButton* option = Option(o, "Answer" + std::to_string(i + 1), {x, -200}, {520, 200}, "", 38);
        // Shifts the answer's text to the right and narrows it to make room for the icon at the
        // left edge.
        option->Label()->GetGameObject()->GetComponent<Engine::UI::RectTransform>()->SetAnchoredPosition({50, 0});
        option->Label()->GetGameObject()->GetComponent<Engine::UI::RectTransform>()->SetSizeDelta({400, 190});
        Image* icon = Ui::Panel(option->GetGameObject(), "Icon", {-190, 0}, {110, 110}, {1, 1, 1, 1});
        icon->raycastTarget = false;
        // The tick sits at the upper right corner of the answer. Like the icon it ignores the
        // pointer, so a click on it still reaches the answer.
        Image* tick = Ui::Panel(option->GetGameObject(), "Tick", {230, 70}, {64, 64}, Color::White());
        tick->sprite = Engine::ShapeSprites::Icon("", "SummaryYes", "ok", {0.2f, 0.75f, 0.3f, 1});
        tick->raycastTarget = false;
        parts.optionButtons[static_cast<std::size_t>(i)] = option;
        parts.optionImages[static_cast<std::size_t>(i)] = icon;
        parts.ticks[static_cast<std::size_t>(i)] = tick;
        // Answers are numbered 1 and 2, while the arrays above use 0 and 1. The number is a fresh
        // variable in each round and is captured by value, so each button keeps its own.
        int answer = i + 1;
        OnClick(option, [ref, answer] {
            if (auto* p = ref.Get()) p->OnButtonClick(answer);
        });
    }
    screen->SetScreenParts(parts);
    s.personalityQuestions = screen;
}

// Builds one row for each interest slot, with a button that opens the search and a button that
// draws at random. One search list serves all the rows, so opening it has to say which slot the
// choice is for.
void BuildInterests(Build& b, PlayerCreationSceneRoot::Screens& s) {
    auto* screen = AddScreen<PlayerCreationScreenInterests>(b, "Interests", false);
    GameObject* o = screen->GetGameObject();
    GameObject* card = Ui::Panel(o, "Card", {0, 0}, {1300, 760}, CardColour)->GetGameObject();
    card->GetComponent<Image>()->raycastTarget = false;
    GameObject* title = KeyCaption(o, "Title", {0, 300}, {1100, 80}, 52, "#playerCreationInterestsTitle")->GetGameObject();
    PlayerCreationScreenInterests::Parts parts;
    Engine::ObjectRef<PlayerCreationScreenInterests> ref(screen);
    for (int i = 0; i < PlayerCreationScreenInterests::SlotCount; ++i) {
        // The first row is at y 140 and each further one is 170 lower, so the second is at -30.
        // Buttons 120 high leave 50 between rows.
        float y = 140.0f - 170.0f * i;
        auto& slot = parts.slots[static_cast<std::size_t>(i)];
        slot.interestButton = Option(o, "Interest" + std::to_string(i + 1), {-90, y}, {760, 120}, "", 42);
        slot.label = slot.interestButton->Label();
        // The chosen interest's picture at the row's left; the screen sets it.
        slot.checkMark = Ui::Panel(slot.interestButton->GetGameObject(), "Picture", {-320, 0}, {84, 84}, Color::White());
        slot.checkMark->sprite = nullptr;
        slot.checkMark->raycastTarget = false;
        slot.randomizeButton = KeyOption(o, "Randomize" + std::to_string(i + 1), {450, y}, {260, 120},
                                         "#playerCreationRandomize", 34);
        // The page counts slots from 1, so the first row passes 1 although it is stored at index
        // 0. Both handlers of a row must use the same number.
        int number = i + 1;
        auto randomize = [ref, number] {
            if (auto* p = ref.Get()) p->RandomizeInterest(number);
        };
        OnClick(slot.randomizeButton, randomize);
        OnClick(slot.interestButton, [ref, number] {
            if (auto* p = ref.Get()) p->OpenSearchBar(number);
        });
    }
    Search search = SearchBar(o);
    parts.searchBar = search.bar;
    parts.filters = search.filters;
    // Back is shared by all the pages. This page gets it because it has a second level of its own,
    // the open list, on top of the normal step back.
    parts.backButton = b.backButton;
    // Lists what has to go out of sight while the list is open. It is put together after the loop,
    // since the buttons of the rows must exist first. A new widget on this page belongs here too,
    // or it would stay active behind the list.
    parts.hiddenWhileSearching = {card, title};
    for (const auto& slot : parts.slots) {
        parts.hiddenWhileSearching.push_back(slot.interestButton->GetGameObject());
        parts.hiddenWhileSearching.push_back(slot.randomizeButton->GetGameObject());
    }
    screen->SetScreenParts(parts);
    s.interests = screen;
}

// The same arrangement as the interests page with a single choice, so the search opens without a
// slot number.
void BuildOccupation(Build& b, PlayerCreationSceneRoot::Screens& s) {
    auto* screen = AddScreen<PlayerCreationScreenOccupation>(b, "Occupation", false);
    GameObject* o = screen->GetGameObject();
    GameObject* card = Ui::Panel(o, "Card", {0, 0}, {1300, 560}, CardColour)->GetGameObject();
    card->GetComponent<Image>()->raycastTarget = false;
    GameObject* title = KeyCaption(o, "Title", {0, 180}, {1100, 80}, 52, "#playerCreationOccupationTitle")->GetGameObject();
    PlayerCreationScreenOccupation::Parts parts;
    parts.occupationButton = Option(o, "OccupationButton", {-90, 0}, {760, 130}, "", 42);
    parts.label = parts.occupationButton->Label();
    // Here the mark is a fixed tick at the right end of the button, unlike the interest rows,
    // where the same part holds a picture.
    parts.checkMark = Ui::Panel(parts.occupationButton->GetGameObject(), "Check", {330, 0}, {64, 64}, Color::White());
    parts.checkMark->sprite = Engine::ShapeSprites::Icon("", "SummaryYes", "ok", {0.2f, 0.75f, 0.3f, 1});
    parts.checkMark->raycastTarget = false;
    UIButton* randomize = KeyOption(o, "RandomizeOccupation", {450, 0}, {260, 130}, "#playerCreationRandomize", 34);
    Engine::ObjectRef<PlayerCreationScreenOccupation> ref(screen);
    auto draw = [ref] {
        if (auto* p = ref.Get()) p->RandomizeOccupation();
    };
    OnClick(randomize, draw);
    OnClick(parts.occupationButton, [ref] {
        if (auto* p = ref.Get()) p->OpenSearchBar();
    });
    Search search = SearchBar(o);
    parts.searchBar = search.bar;
    parts.filters = search.filters;
    parts.backButton = b.backButton;
    // The card and the title are hidden along with the buttons, because the list has its own
    // backing and header.
    parts.hiddenWhileSearching = {card, title, parts.occupationButton->GetGameObject(), randomize->GetGameObject()};
    screen->SetScreenParts(parts);
    s.occupation = screen;
}

// Builds the card that shows everything chosen so far and carries the buttons for editing it. Most
// of these buttons act on the scene root, since they change pages or save; only the button that
// shows the edit row belongs to the page itself.
void BuildSummary(Build& b, PlayerCreationSceneRoot::Screens& s, PlayerCreationSceneRoot* root) {
    auto* screen = AddScreen<PlayerCreationScreenSummary>(b, "Summary", true, {-420, 420});
    GameObject* o = screen->GetGameObject();
    PlayerCreationScreenSummary::Parts parts;
    // Holds the card and all that is on it, so the page can shift them as one by showcaseOffset.
    // The showcase and confirm rows are children of the page and stay where they are.
    GameObject* content = Ui::Rect(o, "Content", {0, 0}, {1920, 1080})->GetGameObject();
    parts.content = Engine::UI::RectTransform::Of(content);
    parts.showcaseOffset = 60;
    Ui::Panel(content, "Card", {60, -80}, {1500, 700}, CardColour)->raycastTarget = false;
    parts.character = CharacterButton(b, content, "Portrait", {-480, -80}, {400, 600});
    // The portrait reuses the candidate button only for its picture, so pressing it is switched
    // off.
    parts.character->uiButton->Button()->SetInteractable(false);
    parts.nameLabel = Caption(content, "Name", {260, 200}, {900, 70}, 52, "");
    // The pictures only show a value, so none of them takes the pointer.
    auto icon = [&](const std::string& name, Vector2 at) {
        Image* image = Ui::Panel(content, name, at, {90, 90}, {1, 1, 1, 1});
        image->raycastTarget = false;
        return image;
    };
    parts.genderImage = icon("Gender", {-120, 100});
    parts.birthdayLabel = Caption(content, "Birthday", {110, 100}, {300, 60}, 36, "");
    parts.starSignImage = icon("StarSign", {340, 100});
    parts.attractionImage = icon("Attraction", {460, 100});
    parts.eyeColourImage = icon("EyeColour", {580, 100});
    parts.eyeColourImage->sprite = Art::PlainDisc();
    parts.hairColourImage = icon("HairColour", {700, 100});
    parts.hairColourImage->sprite = Art::PlainDisc();
    parts.vegetarianImage = icon("Vegetarian", {-120, -10});
    parts.horoscopeImage = icon("NoHoroscope", {0, -10});
    parts.horoscopeImage->sprite = Art::DisbeliefIcon();
    // Five trait pictures from x 140 to 620, 120 apart. Their order should match the trait indices
    // used on the questions page.
    for (int i = 0; i < 5; ++i) parts.personalityImages[static_cast<std::size_t>(i)] = icon("Trait" + std::to_string(i + 1), {140.0f + 120.0f * i, -10});
    parts.occupationLabel = Caption(content, "Occupation", {260, -110}, {900, 60}, 38, "");
    for (int i = 0; i < 3; ++i)
        parts.interestLabels[static_cast<std::size_t>(i)] =
            Caption(content, "Interest" + std::to_string(i + 1), {-60.0f + 320.0f * i, -200}, {300, 60}, 32, "");

    Engine::ObjectRef<PlayerCreationSceneRoot> r(root);
    // Works like the call helpers of the other pages, but the target is the scene root. The lambda
    // holds a reference to the root and not the raw pointer passed in.
    auto rootCall = [r](void (PlayerCreationSceneRoot::*f)()) {
        return [r, f] {
            if (auto* p = r.Get()) (p->*f)();
        };
    };
    parts.editButtons = Ui::Rect(content, "EditButtons", {260, -320}, {1200, 100})->GetGameObject();
    struct Edit {
        const char* name;
        const char* key;
        void (PlayerCreationSceneRoot::*call)();
    };
    // One line for each edit button, from left to right. The loop below counts to 6, so adding or
    // removing a line means changing that number as well, and the spacing if the row should stay
    // centred.
    const Edit edits[] = {{"EditBasicInfo", "#playerCreationEditBasics", &PlayerCreationSceneRoot::EditBasicInfo},
                          {"EditPreferences", "#playerCreationEditPreferences", &PlayerCreationSceneRoot::EditPreferences},
                          {"EditCharacter", "#playerCreationEditLook", &PlayerCreationSceneRoot::EditCharacter},
                          {"EditPersonality", "#playerCreationEditPersonality", &PlayerCreationSceneRoot::EditPersonality},
                          {"EditInterests", "#playerCreationEditInterests", &PlayerCreationSceneRoot::EditInterests},
                          {"EditOccupation", "#playerCreationEditJob", &PlayerCreationSceneRoot::EditOccupation}};
    // Buttons run from x -500 to 500 in steps of 200 and are 185 wide, which leaves 15 between
    // them.
    for (int i = 0; i < 6; ++i)
        OnClick(KeyOption(parts.editButtons, edits[i].name, {-500.0f + 200.0f * i, 0}, {185, 90}, edits[i].key, 28),
                rootCall(edits[i].call));
    parts.creationButtons = Ui::Rect(content, "CreationButtons", {0, 0}, {10, 10})->GetGameObject();
    // This row and the confirm row below share the same strip at the bottom. The toggle button
    // reaches from -150 to 150 and the accept button from 20 to 340, so the two rows must not be
    // visible together.
    parts.showcaseButtons = Ui::Rect(o, "ShowcaseButtons", {0, -470}, {10, 10})->GetGameObject();
    Engine::ObjectRef<PlayerCreationScreenSummary> ref(screen);
    OnClick(KeyOption(parts.showcaseButtons, "ToggleEdit", {0, 0}, {300, 90}, "#playerCreationEditCard", 34), [ref] {
        if (auto* p = ref.Get()) p->ToggleEditButtons();
    });
    OnClick(KeyOption(parts.showcaseButtons, "Achievements", {340, 0}, {300, 90}, "#playerCreationAchievements", 30),
            rootCall(&PlayerCreationSceneRoot::AchievementsButtonClicked));
    UIButton* reset = KeyOption(parts.showcaseButtons, "ResetGame", {-340, 0}, {300, 90}, ResetKey, 30);
    // ResetGame is handed to the confirming component and not to OnClick. Assigning it to the
    // button directly would make a single press throw the game away.
    reset->GetGameObject()->AddComponent<PressTwiceToConfirm>()->Setup(reset, ResetKey, ResetConfirmKey,
                                                                        rootCall(&PlayerCreationSceneRoot::ResetGame));
    parts.confirmEditButtons = Ui::Rect(o, "ConfirmEditButtons", {0, -470}, {10, 10})->GetGameObject();
    OnClick(KeyOption(parts.confirmEditButtons, "AcceptEdits", {180, 0}, {320, 90}, "#playerCreationAcceptEdits", 34),
            rootCall(&PlayerCreationSceneRoot::AcceptAllEditChanges));
    OnClick(KeyOption(parts.confirmEditButtons, "CancelEdits", {-180, 0}, {320, 90}, "#playerCreationCancelEdits", 34),
            rootCall(&PlayerCreationSceneRoot::CancelAllEditChanges));
    screen->SetScreenParts(parts);
    s.summary = screen;
}

// Builds the page that first shows a calculation and then offers the results. The waiting text,
// the heading and the buttons each have a canvas group, so the page can fade them separately.
void BuildStereotype(Build& b, PlayerCreationSceneRoot::Screens& s) {
    auto* screen = AddScreen<PlayerCreationScreenStereotype>(b, "Stereotype", true, {-380, 380});
    GameObject* o = screen->GetGameObject();
    PlayerCreationScreenStereotype::Parts parts;
    GameObject* calculating = Ui::Rect(o, "Calculating", {0, -40}, {1200, 200})->GetGameObject();
    parts.calculatingGroup = calculating->AddComponent<Engine::UI::CanvasGroup>();
    parts.calculatingText = Caption(calculating, "CalculatingText", {0, 0}, {1100, 120}, 56, "", {1, 1, 1, 1});
    GameObject* calculated = Ui::Rect(o, "Calculated", {0, 160}, {1200, 90})->GetGameObject();
    parts.calculatedGroup = calculated->AddComponent<Engine::UI::CanvasGroup>();
    KeyCaption(calculated, "CalculatedText", {0, 0}, {1200, 80}, 48, "#playerCreationTypesFound", {1, 1, 1, 1});
    GameObject* buttons = Ui::Rect(o, "Buttons", {0, -130}, {1500, 500})->GetGameObject();
    parts.buttonsGroup = buttons->AddComponent<Engine::UI::CanvasGroup>();
    for (int i = 0; i < 3; ++i) {
        UIButton* button = Option(buttons, "Stereotype" + std::to_string(i + 1), {-480.0f + 480.0f * i, 0}, {400, 420}, "", 44);
        // The caption goes to the bottom of the button and the large icon takes the space above
        // it.
        auto* labelRect = button->Label()->GetGameObject()->GetComponent<Engine::UI::RectTransform>();
        labelRect->SetAnchoredPosition({0, -140});
        labelRect->SetSizeDelta({380, 100});
        Image* image = Ui::Panel(button->GetGameObject(), "Icon", {0, 50}, {240, 240}, {1, 1, 1, 1});
        image->raycastTarget = false;
        // Buttons and images are added in pairs, so the same index in both lists means the same
        // choice.
        parts.buttons.push_back(button);
        parts.buttonImages.push_back(image);
    }
    screen->SetScreenParts(parts);
    s.stereotype = screen;
}

// Builds the last two pages, which need so few widgets that each takes its one special part
// through its own setter: the badge for the card and the coins display for the welcome.
void BuildIdCardAndWelcome(Build& b, PlayerCreationSceneRoot::Screens& s) {
    auto* card = AddScreen<PlayerCreationScreenIDCard>(b, "IDCard", true, {-380, 380});
    // The badge's portrait mirrors a rig of the new avatar.
    UINameBadge* badge = PlayerBadge::Build(card->GetGameObject(), {0, -60}, b.rigs, "BadgeRig");
    badge->GetGameObject()->GetTransform().SetLocalScale({1.6f, 1.6f, 1});
    // Cleared while the scene root is still inactive, so the setting is in place before the badge
    // can become active.
    badge->setupOnLoad = false;
    card->SetNameBadge(badge);
    s.idCard = card;

    auto* welcome = AddScreen<PlayerCreationScreenWelcome>(b, "Welcome", true, {0, 120});
    GameObject* coinsObject = Ui::Rect(welcome->GetGameObject(), "Coins", {0, -180}, {300, 200})->GetGameObject();
    auto* coins = coinsObject->AddComponent<UICoinsDisplay>();
    Image* coinImage = Ui::Panel(coinsObject, "CoinIcon", {0, 40}, {110, 110}, Color::White());
    coinImage->sprite = Engine::ShapeSprites::Icon("", "ShopCoin", "c", {1, 0.8f, 0.2f, 1});
    // The display gets its picture and its label here; the label has no text until an amount is
    // written to it.
    coins->image = coinImage;
    coins->text = Ui::Text(coinsObject, "CoinLabel", {0, -60}, {280, 60}, 44, {1, 1, 1, 1});
    welcome->SetCoinsDisplay(coins);
    s.welcome = welcome;
}

} // namespace

// The order of the steps matters: shared objects first, then the pages that refer to them, then
// SetParts, and activation at the very end. The handlers made along the way find their targets
// only when they run.
void PlayerCreationScenes::BuildScene(Engine::Scene& scene) {
    GameObject* root = GameObject::Create("PlayerCreationSceneRoot", scene);
    // The tree is built under an inactive root so that no component goes live half wired.
    root->SetActive(false);
    auto* sceneRoot = root->AddComponent<PlayerCreationSceneRoot>();
    // The menu it opens over takes no interface input of its own yet.
    if (!Engine::UI::EventSystem::Current())
        GameObject::Create("EventSystem", scene)->AddComponent<Engine::UI::EventSystem>();
    Build b;
    b.sceneRoot = root;
    // People are drawn through their portraits; the rigs themselves stay out of sight.
    GameObject* rigs = GameObject::Create("Rigs", &root->GetTransform());
    rigs->GetTransform().SetPosition({0, -5000, 0});
    b.rigs = &rigs->GetTransform();
    // All positions here are measured from the centre of a 1920 by 1080 canvas, with y going up.
    // Continue, for example, at 760 and -470 with a size of 300 by 100, ends 50 short of the right
    // edge and 20 above the bottom.
    GameObject* canvasObject = GameObject::Create("Canvas", &root->GetTransform());
    auto* canvas = canvasObject->AddComponent<Engine::UI::Canvas>();
    canvas->referenceResolution = {1920, 1080};
    // Over the main menu it opens from.
    canvas->sortingOrder = 50;
    canvasObject->AddComponent<Engine::UI::RectTransform>();
    Ui::Panel(canvasObject, "Backdrop", {0, 0}, {1920, 1080}, {0.42f, 0.24f, 0.48f, 1});
    b.panel = Ui::Rect(canvasObject, "Panel", {0, 0}, {1920, 1080})->GetGameObject();

    UIButton* continueButton = KeyOption(canvasObject, "ContinueButton", {760, -470}, {300, 100}, "#playerCreationContinue", 44);
    continueButton->GetGameObject()->AddComponent<UISelectableCandidate>();
    UIButton* backButton = KeyOption(canvasObject, "BackButton", {-760, -470}, {300, 100}, "#playerCreationBack", 44);
    // Escape and the pad's B go back a page wherever the focus is.
    backButton->GetGameObject()->AddComponent<UICancelButton>()->SetButton(backButton);
    // Must be set before the page builders run, because AddScreen passes the Continue button to
    // each page it makes and the search pages take the Back button.
    b.continueButton = continueButton;
    b.backButton = backButton;

    // Starts with null pointers, and each builder fills in its own. The questions builder and the
    // card and welcome builder add two pages each, so ten calls give twelve pages.
    PlayerCreationSceneRoot::Screens screens;
    BuildBasicInfo(b, screens);
    BuildPreferences(b, screens);
    BuildCharacters(b, screens);
    BuildPersonalize(b, screens, sceneRoot);
    BuildQuestions(b, screens);
    BuildInterests(b, screens);
    BuildOccupation(b, screens);
    BuildSummary(b, screens, sceneRoot);
    BuildStereotype(b, screens);
    BuildIdCardAndWelcome(b, screens);

    Engine::ObjectRef<PlayerCreationSceneRoot> ref(sceneRoot);
    // Continue and Back belong to the scene, not to a page, so their clicks always go to the scene
    // root, which decides what they mean for the page on show.
    OnClick(continueButton, [ref] {
        if (auto* r = ref.Get()) r->NextScreen();
    });
    OnClick(backButton, [ref] {
        if (auto* r = ref.Get()) r->PreviousScreen();
    });
    // Comes after all the builders, when no pointer in screens is still to be filled in, and
    // before the activation that lets the root start using them.
    sceneRoot->SetParts(screens, continueButton, backButton, b.panel);
    root->SetActive(true);
}

// Only stores the builder under the scene's name. Nothing is created until the registry calls
// BuildScene.
void PlayerCreationScenes::Register() { Engine::SceneRegistry::Register(SceneName, BuildScene); }

} // namespace QOVA
