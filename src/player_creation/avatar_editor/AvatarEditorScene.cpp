/*
 * Builds the avatar editor's whole widget tree in code and returns its screen component, still
 * hidden. BuildAvatarEditor loads the tuning, takes the catalogue of categories and lays out the
 * preview, tabs, category rows, option page, pager, toggle and proportion rows. Each widget the
 * screen has to drive is collected in one Parts value, which is handed over near the end. Clicks
 * reach the screen through object references, so the buttons themselves hold no editor state.
 */
#include "player_creation/avatar_editor/AvatarEditorScene.h"

#include <functional>
#include <string>

#include "characters/SceneCharacterBuilder.h"
#include "characters/UICharacter.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "minigames/frame/MiniGameUi.h"
#include "model/characters/AppearanceSheetsStrings.h"
#include "model/characters/CharacterFeatureStrings.h"
#include "model/text/GameText.h"
#include "player_creation/PlayerCreationArt.h"
#include "player_creation/avatar_editor/AvatarEditorTuning.h"
#include "player_creation/avatar_editor/PlayerCreationScreenCharacterPersonalize.h"
#include "ui/UIButton.h"
#include "ui/UICategoryPager.h"
#include "ui/UILabelLocalise.h"

namespace QOVA {

using Engine::GameObject;
using Engine::UI::Label;
using Platform::Color;
using Platform::Vector2;
namespace Ui = MiniGameUi;
namespace Art = PlayerCreationArt;
using C = Model::CharacterClothingStrings;
using F = Model::CharacterFeatureStrings;
using S = Model::AppearanceSheetsStrings;

namespace {

using PlayerCreationArt::CardColour;
using PlayerCreationArt::Plum;
// The longest groups, features and makeup, list seven categories each, so eight rows hold any
// group of the catalogue.
constexpr int CategoryButtonCount = 8;
// More than the button's size: portrait offsets and drawing scales, the large preview's included,
// are worked out from it, so changing it moves and resizes the characters too.
constexpr Vector2 OptionSize{250, 330};
constexpr float PreviewScale = 2.2f;

// The editor's categories and groups: the look's keys over the appearance tables.
struct Catalogue {
    AvatarCategory skin, eyes, eyeColour, eyebrows, nose, mouth, facialHair;
    AvatarCategory hairstyle, hairColour;
    AvatarCategory blush, blushColour, eyeshadow, eyeshadowColour, lipstick, lipgloss, strength;
    // The colour categories of clothes are in no group. They are reached through the
    // FollowUpCategory of their garment, while the colours of features and makeup are listed as
    // categories of their own.
    AvatarCategory bodyType, inner, innerColours, outer, outerColours, bodyAcc, bodyAccColours;
    AvatarCategory hat, hatColours, hairAcc, hairAccColours, glasses, glassesColours, earrings, earringsColours;
    AvatarCategoryGroup features, hair, makeup, clothing, head;
};

// Keeps the order of the keys, which matters because the first one is the category's main key.
std::vector<std::string> Keys(const C::Keys& keys) { return {keys.begin(), keys.end()}; }

// Built on the first call with that call's tuning. Later calls return the same catalogue, whatever
// tuning they pass.
const Catalogue& Categories(const AvatarEditorTuning& tuning) {
    static Catalogue c = [&tuning] {
        Catalogue k;
        // Categories on the head are drawn larger and lower, by a tuned share of the button
        // height, so that the face fills the option instead of the whole body.
        const Vector2 headAt{0, -OptionSize.y * tuning.headOptionDrop};
        const Vector2 headScale{tuning.headOptionScale, tuning.headOptionScale};
        // The full-body position: 330 * 0.42 puts it 138.6 below the centre.
        const Vector2 bodyAt{0, -OptionSize.y * 0.42f};
        // Fills a category that sets a single appearance key. All of these take the head framing,
        // so a feature that should show the body would need its position and scale set afterwards.
        auto feature = [&](AvatarCategory& a, const std::string& key, const std::string& table,
                           const std::string& appearanceKey, OptionType type = OptionType::Feature,
                           bool nullable = false) {
            a.Key = key;
            a.Type = type;
            a.SpreadsheetName = table;
            a.PrimaryKeys = {appearanceKey};
            a.Nullable = nullable;
            a.CharacterPosition = headAt;
            a.CharacterScale = headScale;
        };
        // Fills a garment and its colour category together, since the second is mostly a copy of
        // the first.
        auto clothing = [&](AvatarCategory& a, AvatarCategory& colours, const std::string& key,
                            const std::string& table, const C::Keys& keys, bool nullable, bool onHead) {
            a.Key = key;
            a.Type = OptionType::Clothing;
            a.SpreadsheetName = table;
            a.PrimaryKeys = Keys(keys);
            a.Nullable = nullable;
            a.CharacterPosition = onHead ? headAt : bodyAt;
            a.CharacterScale = onHead ? headScale : Vector2{1, 1};
            // Copied before the follow-up is set below, so the colours share the garment's type,
            // keys and framing but have no follow-up of their own. Moving this line after the
            // follow-up would make the colour category lead to itself.
            colours = a;
            colours.Key = "#avatarEditorColours";
            colours.SpreadsheetName = S::GetColorDataSheetNameForClothes(table);
            // A garment may be taken off, but once it is worn it has some colour, so the colour
            // step offers no empty choice.
            colours.Nullable = false;
            colours.IsClothingColor = true;
            a.HasFollowUp = true;
            a.FollowUpCategory = &colours;
        };
        feature(k.skin, "#avatarEditorSkin", S::skinColorsSheet, F::skinColor);
        feature(k.eyes, "#avatarEditorEyes", S::eyesSheet, F::eyes);
        feature(k.eyeColour, "#avatarEditorEyeColour", S::eyeColorsSheet, F::eyeColor);
        feature(k.eyebrows, "#avatarEditorEyebrows", S::eyebrowsSheet, F::eyebrows);
        feature(k.nose, "#avatarEditorNose", S::nosesSheet, F::nose);
        feature(k.mouth, "#avatarEditorMouth", S::mouthsSheet, F::mouth);
        feature(k.facialHair, "#avatarEditorFacialHair", S::facialHairSheet, F::facialHair, OptionType::Feature, true);
        feature(k.hairstyle, "#avatarEditorHairstyle", S::hairstylesSheet, F::hairstyle);
        feature(k.hairColour, "#avatarEditorHairColour", S::hairColorsSheet, F::hairColor);
        // The style can be empty but its colour cannot; eyeshadow follows the same rule.
        feature(k.blush, "#avatarEditorBlush", S::blushSheet, F::blush, OptionType::Makeup, true);
        feature(k.blushColour, "#avatarEditorBlushColour", S::blushColorSheet, F::blushColor, OptionType::Makeup);
        feature(k.eyeshadow, "#avatarEditorEyeshadow", S::eyeshadowSheet, F::eyeshadow, OptionType::Makeup, true);
        feature(k.eyeshadowColour, "#avatarEditorEyeshadowColour", S::eyeshadowColorSheet, F::eyeshadowColor,
                OptionType::Makeup);
        // Lipstick has no style table: the colour is the whole choice, so here the colour category
        // itself is nullable.
        feature(k.lipstick, "#avatarEditorLipstick", S::lipstickColorSheet, F::lipstickColor, OptionType::Makeup, true);
        feature(k.lipgloss, "#avatarEditorLipgloss", S::lipglossSheet, F::lipgloss, OptionType::Makeup, true);
        feature(k.strength, "#avatarEditorMakeupStrength", S::makeupHeavinessSheet, F::makeupHeaviness,
                OptionType::Makeup);
        // Filled by hand because body type has no table and no appearance keys. Its scale stays at
        // the default 1, and code that reads the keys must allow for an empty list.
        k.bodyType.Key = "#avatarEditorBodyType";
        k.bodyType.Type = OptionType::BodyType;
        k.bodyType.CharacterPosition = bodyAt;
        // The top is the one garment that cannot be removed; the other clothing calls pass true
        // for nullable.
        clothing(k.inner, k.innerColours, "#avatarEditorTop", S::innerClothesSheet, C::innerClothes, false, false);
        clothing(k.outer, k.outerColours, "#avatarEditorJacket", S::outerClothesSheet, C::outerClothes, true, false);
        clothing(k.bodyAcc, k.bodyAccColours, "#avatarEditorBodyAccessory", S::bodyAccessoriesSheet,
                 C::innerBodyAccessory, true, false);
        clothing(k.hat, k.hatColours, "#avatarEditorHat", S::hatsSheet, C::hat, true, true);
        clothing(k.hairAcc, k.hairAccColours, "#avatarEditorHairAccessory", S::hairAccessoriesSheet, C::hairAccessory,
                 true, true);
        clothing(k.glasses, k.glassesColours, "#avatarEditorGlasses", S::glassesSheet, C::glasses, true, true);
        clothing(k.earrings, k.earringsColours, "#avatarEditorEarrings", S::earringsSheet, C::earrings, true, true);

        // The members are the name, the categories in button order and the pairs that share a row.
        // Both halves of a pair are also in the category list, so a new pair has to be added in
        // both places.
        k.features = {"Features",
                      {&k.skin, &k.eyes, &k.eyeColour, &k.eyebrows, &k.nose, &k.mouth, &k.facialHair},
                      {{&k.eyes, &k.eyeColour}, {&k.nose, &k.mouth}}};
        k.hair = {"Hair", {&k.hairstyle, &k.hairColour}, {}};
        k.makeup = {"Makeup",
                    {&k.blush, &k.blushColour, &k.eyeshadow, &k.eyeshadowColour, &k.lipstick, &k.lipgloss, &k.strength},
                    {{&k.blush, &k.blushColour}, {&k.eyeshadow, &k.eyeshadowColour}, {&k.lipstick, &k.lipgloss}}};
        k.clothing = {"Clothing", {&k.bodyType, &k.inner, &k.outer, &k.bodyAcc}, {}};
        k.head = {"Head", {&k.hat, &k.hairAcc, &k.glasses, &k.earrings}, {{&k.glasses, &k.earrings}}};
        return k;
    }();
    return c;
}

// With an empty key the label stays blank and gets no UILabelLocalise, which leaves its text to
// the caller or the screen. With a key the text is set at once and the key is stored on the label
// as well.
Label* EditorCaption(GameObject* parent, const std::string& name, Vector2 at, Vector2 size, float font,
                     const std::string& key, Color colour = Plum) {
    Label* label = Ui::Text(parent, name, at, size, font, colour);
    label->wordWrapping = true;
    if (!key.empty()) {
        label->SetText(Model::GameText::GetString(key));
        label->GetGameObject()->AddComponent<UILabelLocalise>()->SetKey(key);
    }
    return label;
}

// An empty key makes a button without text for callers that write their own, such as the arrows
// and the remove cross. Those signs get no UILabelLocalise, as they are not looked up in the game
// text.
UIButton* KeyButton(GameObject* parent, const std::string& name, Vector2 at, Vector2 size, const std::string& key,
                    float font = 36) {
    UIButton* button = Ui::Button(parent, name, at, size, Art::OptionFace, Art::OptionEdge,
                                  key.empty() ? std::string{} : Model::GameText::GetString(key), font);
    if (button->Label()) {
        button->Label()->wordWrapping = true;
        if (!key.empty()) button->Label()->GetGameObject()->AddComponent<UILabelLocalise>()->SetKey(key);
    }
    return button;
}

using Screen = PlayerCreationScreenCharacterPersonalize;

// The action is given the screen found at click time, not a pointer kept from the build, so a
// click after the screen is gone does nothing.
template <class Action>
void Bind(UIButton* button, Engine::ObjectRef<Screen> screen, Action action) {
    button->AssignOnClick([screen, action] {
        if (auto* s = screen.Get()) action(*s);
    });
}

// Makes one option: the button, a character rig and the portrait that draws on the button, with
// the highlight, number and warning laid on top. The click is not bound here, because the screen's
// reference is not passed in; BuildAvatarEditor does that at its end.
UIPlayerCreationPersonalizeButton* OptionButton(GameObject* parent, Engine::Transform* rigs, int index, Vector2 at) {
    const std::string name = "Option" + std::to_string(index);
    UIButton* button = KeyButton(parent, name, at, OptionSize, "");
    GameObject* object = button->GetGameObject();
    auto* option = object->AddComponent<UIPlayerCreationPersonalizeButton>();
    option->uiButton = button;
    // The rig is created under the rigs transform and not under the button, which holds just the
    // UICharacter portrait.
    option->sceneCharacter = SceneCharacterBuilder::Create(rigs, name + "Rig");
    // The portrait is clipped to the button so a zoomed-in head stays inside it.
    GameObject* window = Ui::Rect(object, name + "Window", {0, 0}, OptionSize)->GetGameObject();
    window->AddComponent<Engine::UI::RectMask>();
    // The portrait sits 138.6 below the centre of a button that reaches 165 down, which leaves
    // about 26 units under it.
    auto* mirror = Ui::Rect(window, name + "Portrait", {0, -OptionSize.y * 0.42f}, OptionSize)
                       ->GetGameObject()
                       ->AddComponent<UICharacter>();
    mirror->BuildImagePool(96);
    // 330 / 5.2 is about 63.5. The large preview uses the same figure, so both draw a character in
    // the same proportions.
    mirror->DrawAtScale(OptionSize.y / 5.2f);
    option->uiCharacter = mirror;
    Engine::UI::Image* highlight = Ui::Panel(object, name + "Highlight", {0, -OptionSize.y / 2 + 8},
                                             {OptionSize.x - 20, 12}, Art::ChosenFace);
    // The overlays lie above the button face, so they must not take the pointer or a click on them
    // would miss the button. The same goes for the badge and the warning.
    highlight->raycastTarget = false;
    option->_highlightImage = highlight;
    highlight->GetGameObject()->SetActive(false);
    // Placed 34 units in from the top left corner, at (-91, 131); the warning mirrors it at (91,
    // 131).
    Engine::UI::Image* badge = Ui::Panel(object, name + "Badge", {-OptionSize.x / 2 + 34, OptionSize.y / 2 - 34},
                                         {56, 48}, Plum);
    badge->raycastTarget = false;
    option->_counterContainer = Engine::UI::RectTransform::Of(badge->GetGameObject());
    option->_counterText = Ui::Text(badge->GetGameObject(), name + "Number", {0, 0}, {52, 44}, 30, {1, 1, 1, 1});
    Engine::UI::Image* warning = Ui::Panel(object, name + "Warning", {OptionSize.x / 2 - 34, OptionSize.y / 2 - 34},
                                           {48, 48}, {0.95f, 0.55f, 0.1f, 1});
    warning->raycastTarget = false;
    Ui::Text(warning->GetGameObject(), name + "WarningMark", {0, 0}, {44, 44}, 36, {1, 1, 1, 1})->SetText("!");
    option->_warning = warning->GetGameObject();
    // Highlight and warning start hidden, so a fresh option looks neither chosen nor incompatible
    // until the screen says so.
    warning->GetGameObject()->SetActive(false);
    return option;
}

} // namespace

// Builds everything under the given panel and leaves it inactive, so the caller gets a screen that
// is wired up but not yet on view. Rigs are created under the separate transform passed in.
PlayerCreationScreenCharacterPersonalize* BuildAvatarEditor(GameObject* panel, UIButton* sharedContinue,
                                                            Engine::Transform* rigs, PlayerCreationSceneRoot* root) {
    const AvatarEditorTuning tuning = AvatarEditorTuning::Load();
    const Catalogue& k = Categories(tuning);
    // The root is 1920 by 1080 and centred, so the positions below are offsets from its middle:
    // negative x is left and negative y is down.
    GameObject* o = Ui::Rect(panel, "CharacterPersonalize", {0, 0}, {1920, 1080})->GetGameObject();
    auto* group = o->AddComponent<Engine::UI::CanvasGroup>();
    auto* screen = o->AddComponent<Screen>();
    screen->SetParts(group, sharedContinue, nullptr);
    // The callbacks below copy this reference rather than the raw screen pointer, which could
    // outlive the screen.
    Engine::ObjectRef<Screen> ref(screen);
    Screen::Parts parts;
    parts.root = root;

    // The player, left.
    Ui::Panel(o, "PreviewCard", {-470, 0}, {440, 860}, CardColour)->raycastTarget = false;
    parts.playerRect = Ui::Rect(o, "PlayerPreview", {-470, -40}, {420, 780});
    // The enlarged portrait may reach past its frame, and the mask cuts it off there.
    parts.playerRect->GetGameObject()->AddComponent<Engine::UI::RectMask>();
    parts.playerCharacter = SceneCharacterBuilder::Create(rigs, "AvatarEditorPlayerRig");
    // The option's drop is multiplied by the preview scale, as the portrait itself is: 138.6 * 2.2
    // is about 305 below the centre of the frame, whose lower edge is at 390.
    auto* mirror = Ui::Rect(parts.playerRect->GetGameObject(), "PlayerPortrait",
                            {0, -OptionSize.y * 0.42f * PreviewScale}, {OptionSize.x, OptionSize.y})
                       ->GetGameObject()
                       ->AddComponent<UICharacter>();
    mirror->BuildImagePool(96);
    // Drawn as an option is, scaled up.
    mirror->GetTransform().SetLocalScale({PreviewScale, PreviewScale, 1});
    mirror->DrawAtScale(OptionSize.y / 5.2f);
    parts.playerMirror = mirror;
    parts.widthShowingOptions = tuning.widthShowingOptions;

    Ui::Panel(o, "EditorCard", {230, -10}, {940, 960}, CardColour)->raycastTarget = false;

    // Tabs.
    GameObject* tabs = Ui::Rect(o, "Tabs", {230, 400}, {940, 100})->GetGameObject();
    parts.tabsContainer = tabs;
    // Six tabs for five groups: the fourth, index 3, opens the proportions and has no group. The
    // click binding further down relies on that position.
    const char* tabKeys[6] = {"#avatarEditorTabFeatures",    "#avatarEditorTabHair", "#avatarEditorTabMakeup",
                              "#avatarEditorTabProportions", "#avatarEditorTabBody", "#avatarEditorTabHead"};
    for (int i = 0; i < 6; ++i) {
        // Tabs are 136 wide and 148 apart, from -370 to 370, so they leave gaps of 12 and fit the
        // 940 wide container.
        parts.tabButtons[static_cast<std::size_t>(i)] = KeyButton(tabs, std::string("Tab") + std::to_string(i),
                                                                  {-370 + i * 148.0f, 0}, {136, 70}, tabKeys[i], 24);
    }
    // The order has to match the tabs with the proportions tab left out; swapping two groups would
    // open the wrong one from a tab.
    parts.groups = {&k.features, &k.hair, &k.makeup, &k.clothing, &k.head};

    // Category buttons.
    GameObject* categories = Ui::Rect(o, "CategoryButtons", {230, 270}, {620, 800})->GetGameObject();
    parts.categoryButtonsContainer = categories;
    // The rows are made blank and tied to no category here, since the same rows serve each tab.
    // The screen receives them through the parts.
    for (int i = 0; i < CategoryButtonCount; ++i) {
        const std::string name = "Category" + std::to_string(i);
        // Rows are 100 high and 118 apart, which leaves 18 between them. Button and remove cross
        // sit inside one container, so a row can be moved as a whole.
        auto* container = Ui::Rect(categories, name, {0, -118.0f * i}, {620, 100});
        Screen::CategoryButton button;
        button.Container = container;
        button.Category = KeyButton(container->GetGameObject(), name + "Button", {-36, 0}, {518, 84}, "", 31);
        button.RemoveButton = KeyButton(container->GetGameObject(), name + "Remove", {270, 0}, {64, 64}, "", 40);
        if (button.RemoveButton->Label()) button.RemoveButton->Label()->SetText("X");
        parts.categoryButtons.push_back(button);
    }

    // Option page.
    GameObject* options = Ui::Rect(o, "OptionButtons", {230, 20}, {860, 700})->GetGameObject();
    parts.optionButtonsContainer = options;
    for (int i = 0; i < 6; ++i) {
        // Three columns in two rows: index 4 has column 1 and lands at (0, -185). The spacing of
        // 270 by 360 leaves gaps of 20 and 30 around the 250 by 330 buttons.
        Vector2 at{-270.0f + 270.0f * static_cast<float>(i % 3), i < 3 ? 175.0f : -185.0f};
        parts.optionsButtons.push_back(OptionButton(options, rigs, i, at));
    }
    parts.categoryTitle = EditorCaption(o, "CategoryTitle", {160, 405}, {520, 80}, 46, "");
    parts.categoryTitle->bold = true;
    parts.noOptionsMessage =
        EditorCaption(o, "NoOptions", {230, 40}, {760, 120}, 40, "#avatarEditorNoOptions")->GetGameObject();

    GameObject* pager = Ui::Rect(o, "Pager", {230, -395}, {700, 80})->GetGameObject();
    parts.pagerContainer = pager;
    parts.prevPageButton = KeyButton(pager, "PrevPage", {-230, 0}, {90, 70}, "", 44);
    parts.nextPageButton = KeyButton(pager, "NextPage", {230, 0}, {90, 70}, "", 44);
    parts.prevPageButton->Label()->SetText("<");
    parts.nextPageButton->Label()->SetText(">");
    std::vector<Engine::UI::Image*> dots;
    // Eight dots 40 apart run from -140 to 140, centred between the arrows at -230 and 230.
    for (int i = 0; i < 8; ++i)
        dots.push_back(Ui::Panel(pager, "Dot" + std::to_string(i), {-140 + 40.0f * i, -10}, {22, 22}, Plum));
    // The pager names the open category in the page's title.
    parts.featurePager = pager->AddComponent<UICategoryPager>();
    parts.featurePager->SetParts(parts.prevPageButton->Button(), parts.nextPageButton->Button(), parts.categoryTitle,
                                 dots, Plum, {Plum.r, Plum.g, Plum.b, 0.3f});

    // Show-incompatible toggle.
    Engine::UI::Image* toggleFrame = Ui::Panel(o, "ShowIncompatible", {560, 405}, {230, 76}, Art::OptionEdge);
    Ui::Panel(toggleFrame->GetGameObject(), "ShowIncompatibleFace", {0, 0}, {216, 62}, Art::OptionFace)->raycastTarget =
        false;
    // The toggle sits on the frame, and the panels laid over it give up the pointer so that clicks
    // on them still reach it.
    auto* toggle = toggleFrame->GetGameObject()->AddComponent<Engine::UI::Toggle>();
    Ui::Panel(toggleFrame->GetGameObject(), "Box", {-80, 0}, {40, 40}, Art::OptionEdge)->raycastTarget = false;
    Ui::Panel(toggleFrame->GetGameObject(), "BoxInside", {-80, 0}, {30, 30}, {1, 1, 1, 1})->raycastTarget = false;
    Engine::UI::Image* check = Ui::Panel(toggleFrame->GetGameObject(), "Check", {-80, 0}, {26, 26}, Art::ChosenFace);
    check->raycastTarget = false;
    // The check mark is the graphic the toggle shows for its value; box and frame stay as they
    // are.
    toggle->graphic = check;
    EditorCaption(toggleFrame->GetGameObject(), "ShowIncompatibleLabel", {25, 0}, {150, 60}, 26, "#avatarEditorShowAll");
    toggle->onValueChanged.AddListener([ref](bool value) {
        if (auto* s = ref.Get()) s->OnShowIncompatibleToggled(value);
    });
    parts.showIncompatibleToggle = toggle;

    // Incompatible popup, over the preview's foot.
    Engine::UI::Image* popup = Ui::Panel(o, "IncompatiblePopup", {-470, -330}, {420, 120}, {0.95f, 0.55f, 0.1f, 1});
    popup->raycastTarget = false;
    parts.incompatibleText = EditorCaption(popup->GetGameObject(), "IncompatibleText", {0, 0}, {400, 110}, 28, "",
                                     {1, 1, 1, 1});
    parts.incompatiblePopup = popup->GetGameObject();

    // Proportions.
    GameObject* proportions = Ui::Rect(o, "Proportions", {230, 0}, {1000, 700})->GetGameObject();
    parts.proportionsScreen = proportions;
    auto* editor = proportions->AddComponent<PlayerCreationScreenCharacterProportionEditor>();
    parts.proportionEditor = editor;
    using ScaleAction = void (Screen::*)(int);
    // Describes one proportion row: the editor field that will hold the value label, and the
    // screen method its arrows call. The label is a pointer to the field, so the loop can fill in
    // the editor directly.
    struct Row {
        const char* name;
        Engine::ObjectRef<Label>* label;
        ScaleAction action;
    };
    const Row rows[4] = {{"Body", &editor->_bodyScaleLabel, &Screen::ChangeBodyScale},
                         {"Nose", &editor->_noseScaleLabel, &Screen::ChangeNoseScale},
                         {"Eyes", &editor->_eyesScaleLabel, &Screen::ChangeEyesScale},
                         {"Ears", &editor->_earsScaleLabel, &Screen::ChangeEarsScale}};
    // The rows are 150 apart, at heights 240, 90, -60 and -210.
    for (int i = 0; i < 4; ++i) {
        float y = 240 - 150.0f * i;
        UIButton* down = KeyButton(proportions, std::string(rows[i].name) + "Down", {-260, y}, {90, 90}, "", 48);
        UIButton* up = KeyButton(proportions, std::string(rows[i].name) + "Up", {260, y}, {90, 90}, "", 48);
        down->Label()->SetText("<");
        up->Label()->SetText(">");
        *rows[i].label = EditorCaption(proportions, std::string(rows[i].name) + "Value", {0, y}, {400, 90}, 40, "");
        // Copied out of the table because the table is local and gone by the time of a click; the
        // lambdas keep the method pointer by value.
        ScaleAction action = rows[i].action;
        // Both arrows share one method and differ just in the step, -1 for down and 1 for up.
        Bind(down, ref, [action](Screen& s) { (s.*action)(-1); });
        Bind(up, ref, [action](Screen& s) { (s.*action)(1); });
    }

    // Continue, back, finish.
    parts.innerBackButton = KeyButton(o, "EditorBack", {-470, -490}, {300, 84}, "#avatarEditorBack", 36);
    // Continue and finish have the same place and size, so the screen has to show one of them at a
    // time.
    parts.innerContinueButton = KeyButton(o, "EditorContinue", {520, -490}, {280, 84}, "#avatarEditorContinue", 36);
    parts.innerFinishButton = KeyButton(o, "EditorFinish", {520, -490}, {280, 84}, "#avatarEditorFinish", 36);
    Bind(parts.innerBackButton, ref, [](Screen& s) { s.OnBackClicked(); });
    Bind(parts.innerContinueButton, ref, [](Screen& s) { s.OnContinueClicked(); });
    Bind(parts.innerFinishButton, ref, [](Screen& s) { s.OnFinishClicked(); });
    Bind(parts.nextPageButton, ref, [](Screen& s) { s.OnNextPageClicked(); });
    Bind(parts.prevPageButton, ref, [](Screen& s) { s.OnPrevPageClicked(); });
    for (std::size_t i = 0; i < parts.tabButtons.size(); ++i) {
        // Tabs after the proportions are one ahead of their group: tab 2 takes groups[2], tab 3
        // takes none, and tabs 4 and 5 take groups[3] and groups[4].
        const AvatarCategoryGroup* tabGroup = i == 3 ? nullptr : parts.groups[i < 3 ? i : i - 1];
        // The group pointer is captured by value, and null stands for the proportions screen.
        Bind(parts.tabButtons[i], ref, [tabGroup](Screen& s) {
            if (tabGroup)
                s.ShowCategoryGroup(tabGroup);
            else
                s.ShowProportionsScreen();
        });
    }
    parts.bodyAccessoriesCategory = &k.bodyAcc;
    parts.bodyAccessoriesColorsCategory = &k.bodyAccColours;
    parts.makeupStrengthCategory = &k.strength;
    parts.lipstickCategory = &k.lipstick;
    // Handed over once the parts above are filled in; a new part has to be set before this line.
    screen->SetScreenParts(parts);
    // Each option gets its own reference, so one screen method can serve all six and still tell
    // which was clicked.
    for (UIPlayerCreationPersonalizeButton* option : parts.optionsButtons) {
        Engine::ObjectRef<UIPlayerCreationPersonalizeButton> optionRef(option);
        option->sceneBinding = [ref, optionRef] {
            if (auto* s = ref.Get()) s->OnButtonClicked(optionRef.Get());
        };
    }
    // Switched off last, when the tree is complete; the editor stays unseen until something
    // activates it.
    o->SetActive(false);
    return screen;
}

} // namespace QOVA
