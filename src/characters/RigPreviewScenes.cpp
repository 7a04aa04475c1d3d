/*
 * Builds two preview screens in code, one for dressing a character and one for playing its
 * animations. Register ties each scene name to a factory that makes a root object, starts loading
 * the design tables if nothing else has, and adds a RigPreviewStarter. The starter waits in Update
 * until the tables are ready, initialises the colours and calls the matching build method once.
 * Both build methods make a stage, a character and a canvas, fill a Parts record with widgets, and
 * hand it to the UI component through Setup.
 */
#include "characters/RigPreviewScenes.h"

#include <memory>

#include "characters/CharacterSkin.h"
#include "characters/ColorData.h"
#include "characters/CustomizationCatalogue.h"
#include "characters/KeyEvent.h"
#include "characters/SceneCharacterBuilder.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetDatabaseAddressLoader.h"
#include "engine/SceneRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "model/characters/AppearanceSheetsStrings.h"
#include "model/characters/generation/ColorData.h"
#include "platform/Log.h"

namespace QOVA {
namespace {

using Engine::UI::RectTransform;
using Platform::Color;

// Screen layout on the canvas's 1920x1080 reference, measured from the top left.
constexpr float kRowHeight = 38;
constexpr float kRowGap = 4;
// Swatches sit kSwatch + 2 = 22 units apart.
constexpr float kSwatch = 20;
// Limits how many rows Palette reads. Eight swatches span 7 * 22 + 20 = 174 units, which the
// 176-wide first colour strip of a row holds.
constexpr int kMostColors = 8;
const Color kPreviewInk{0.15f, 0.12f, 0.18f, 1};
const Color kField{1, 1, 1, 1};
const Color kButton{0.78f, 0.72f, 0.86f, 1};

// Callers count y downwards from the parent's top edge. Anchors and pivot are both the top-left
// corner, and y is negated because anchored positions count upwards: (16, 70) becomes (16, -70).
RectTransform* Rect(const std::string& name, Engine::Transform* parent, float x, float y, float w, float h) {
    auto* go = Engine::GameObject::Create(name, parent);
    auto* rect = go->AddComponent<RectTransform>();
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
    rect->SetSizeDelta({w, h});
    rect->SetAnchoredPosition({x, -y});
    return rect;
}

Engine::UI::Image* Box(const std::string& name, Engine::Transform* parent, float x, float y, float w, float h,
                       Color color) {
    auto* image = Rect(name, parent, x, y, w, h)->GetGameObject()->AddComponent<Engine::UI::Image>();
    image->SetColor(color);
    return image;
}

Engine::UI::Label* Text(Engine::Transform* parent, float x, float y, float w, float h, const std::string& text,
                        float size, Engine::TextAlignment alignment = Engine::TextAlignment::Left) {
    auto* label = Rect("Label", parent, x, y, w, h)->GetGameObject()->AddComponent<Engine::UI::Label>();
    label->SetText(text);
    label->fontSize = size;
    label->SetColor(kPreviewInk);
    label->alignment = alignment;
    // The label lies over its button or dropdown, so it must let clicks through to the graphic
    // beneath.
    label->raycastTarget = false;
    return label;
}

// The caption is both the object's name and the text shown. The button keeps the action, so what
// the action captures has to live as long as the button can be clicked.
Engine::UI::Button* Command(Engine::Transform* parent, float x, float y, float w, float h, const std::string& caption,
                            std::function<void()> action) {
    auto* image = Box(caption, parent, x, y, w, h, kButton);
    auto* button = image->GetGameObject()->AddComponent<Engine::UI::Button>();
    button->targetGraphic = image;
    Text(&image->GetTransform(), 0, 4, w, h - 4, caption, h * 0.6f, Engine::TextAlignment::Center);
    button->onClick.AddListener(std::move(action));
    return button;
}

// Sizes follow the field's height: h = 34 gives 20.4 text in the items, and a caption that may
// shrink to 11.9.
Engine::UI::Dropdown* List(Engine::Transform* parent, float x, float y, float w, float h) {
    auto* image = Box("Dropdown", parent, x, y, w, h, kField);
    auto* dropdown = image->GetGameObject()->AddComponent<Engine::UI::Dropdown>();
    dropdown->targetGraphic = image;
    dropdown->itemHeight = h;
    dropdown->itemFontSize = h * 0.6f;
    dropdown->captionText = Text(&image->GetTransform(), 8, 4, w - 12, h - 4, "", h * 0.6f);
    // The longest part names ("OuterBodyAccessoryNone") shrink to stay inside the field.
    if (auto* caption = dropdown->captionText.Get()) {
        // With wrapping on, a long name could break onto a second line instead of shrinking.
        caption->wordWrapping = false;
        caption->autoSize = true;
        caption->fontSizeMin = h * 0.35f;
        caption->fontSizeMax = h * 0.6f;
    }
    return dropdown;
}

Engine::UI::Toggle* Tick(Engine::Transform* parent, float x, float y, float size, bool on) {
    auto* image = Box("Toggle", parent, x, y, size, size, kField);
    auto* toggle = image->GetGameObject()->AddComponent<Engine::UI::Toggle>();
    toggle->targetGraphic = image;
    // The mark covers the middle 60 percent: a 22-unit box gets a 13.2-unit mark with 4.4 units
    // around it.
    toggle->graphic = Box("Check", &image->GetTransform(), size * 0.2f, size * 0.2f, size * 0.6f, size * 0.6f, kPreviewInk);
    // Set without notifying, so the starting state is not taken for a user's click.
    toggle->SetIsOnWithoutNotify(on);
    return toggle;
}

// Swatches laid out from the left of their own strip; the strip is the canvas that hides them.
ColorOptionsDisplay* Swatches(Engine::Transform* parent, float x, float y, float w) {
    auto* strip = Rect("Swatches", parent, x, y, w, kRowHeight);
    auto* display = strip->GetGameObject()->AddComponent<ColorOptionsDisplay>();
    display->Setup(
        [](Engine::Transform* under) {
            // Read before the new swatch is added, so the first gets 0. The strip must hold
            // nothing but swatches, or the places would shift; they start at 0, 22, 44 and so on.
            int index = static_cast<int>(under->ChildCount());
            float left = index * (kSwatch + 2);
            auto* image = Box("Swatch", under, left, (kRowHeight - kSwatch) / 2, kSwatch, kSwatch, kField);
            auto* button = image->GetGameObject()->AddComponent<Engine::UI::Button>();
            button->targetGraphic = image;
            auto* swatch = image->GetGameObject()->AddComponent<ColorOptionButton>();
            swatch->Setup(image, button);
            return swatch;
        },
        &strip->GetTransform(), strip->GetGameObject());
    return display;
}

// The first colours of one of the appearance colour tables.
std::vector<Color> Palette(const std::string& table) {
    std::vector<Color> colors;
    // Table rows are counted from 1.
    for (int row = 1; row <= kMostColors; ++row) {
        Color color = ColorData::GetColor(table, row);
        // The first colour without alpha ends the list: if row 4 has none, three colours come
        // back, and if row 1 has none the list is empty.
        if (color.a <= 0) break;
        colors.push_back(color);
    }
    return colors;
}

// Picks the colour table by a case-sensitive search in the type's name. The first match wins, so a
// name with both "Hair" and "Lip" gets hair colours. Types that match nothing get the clothes
// colours, which makes this the place to add a case for a new kind with its own table.
std::vector<Color> PaletteFor(const CustomizationTypePtr& type) {
    using S = Model::AppearanceSheetsStrings;
    std::string name = TypeName(type);
    if (name.find("Hair") != std::string::npos || name.find("Eyebrows") != std::string::npos)
        return Palette(S::hairColorsSheet);
    if (name.find("Iris") != std::string::npos) return Palette(S::eyeColorsSheet);
    if (name.find("Lip") != std::string::npos) return Palette(S::lipstickColorSheet);
    if (name.find("Blush") != std::string::npos) return Palette(S::blushColorSheet);
    if (name.find("Eyeshadow") != std::string::npos) return Palette(S::eyeshadowColorSheet);
    return Palette(S::clothesColorsSheet);
}

Engine::GameObject* Stage(Engine::Transform* parent, const std::string& name, Platform::Vector3 cameraAt, float size) {
    auto* root = Engine::GameObject::Create(name, parent);
    auto* camera = Engine::GameObject::Create("Camera", &root->GetTransform())->AddComponent<Engine::Camera>();
    camera->orthographicSize = size;
    camera->backgroundColor = Color(0.93f, 0.9f, 0.85f);
    camera->GetTransform().SetPosition(cameraAt);
    camera->SetMain(true);
    // An event system that is already current is used as it is; a second one is not added beside
    // it.
    if (!Engine::UI::EventSystem::Current())
        Engine::GameObject::Create("EventSystem", &root->GetTransform())->AddComponent<Engine::UI::EventSystem>();
    return root;
}

// The RectTransform added here is the one BuildCustomizationPreview fetches from the canvas object
// for its Parts.
Engine::UI::Canvas* Screen(Engine::GameObject* root) {
    auto* go = Engine::GameObject::Create("Canvas", &root->GetTransform());
    auto* canvas = go->AddComponent<Engine::UI::Canvas>();
    go->AddComponent<RectTransform>();
    return canvas;
}

// Builds the screen once the design tables are in; the scene may open before they are.
class RigPreviewStarter : public Engine::Component {
public:
    explicit RigPreviewStarter(bool customization) : _customization(customization) {}
    void Update() override {
        auto& database = SpreadsheetDatabase::Instance();
        // Checked each frame until the tables are there. IsInitialised alone is not enough, since
        // a load may still be running.
        if (_done || !database.IsInitialised() || database.IsLoading()) return;
        // Set before the build, so later frames return above and no second screen is made.
        _done = true;
        // The build methods read swatch, skin and hair colours straight away, so both colour
        // classes are initialised first.
        Model::ColorData::Init();
        ColorData::Init();
        if (_customization)
            RigPreviewScenes::BuildCustomizationPreview(&GetTransform());
        else
            RigPreviewScenes::BuildAnimationPreview(&GetTransform());
    }

private:
    bool _customization;
    bool _done = false;
};

void RegisterPreview(const char* sceneName, bool customization) {
    // The factory runs when the scene opens, after this function has returned, so it holds its own
    // copy of the name.
    Engine::SceneRegistry::Register(sceneName, [customization, name = std::string(sceneName)](Engine::Scene& scene) {
        auto* root = Engine::GameObject::Create(name, scene);
        auto& database = SpreadsheetDatabase::Instance();
        // When a load is already running or finished, nothing is started here; the starter waits
        // for that one.
        if (!database.IsInitialised() && !database.IsLoading())
            database.Initialise("SpreadsheetConfig", std::make_shared<SpreadsheetDatabaseAddressLoader>());
        root->AddComponent<RigPreviewStarter>(customization);
    });
}

} // namespace

void RigPreviewScenes::Register() {
    RegisterPreview(CustomizationScene, true);
    RegisterPreview(AnimationScene, false);
}

// Compares exactly, with case; a value that names no preview gives an empty string.
std::string RigPreviewScenes::SceneForSwitch(const std::string& value) {
    if (value == "customization") return CustomizationScene;
    if (value == "animation") return AnimationScene;
    return {};
}

// Gathers the assets, builds the panels and hands both to the UI component. The rows and sliders
// are not made directly here but by factories passed along, which place each new item by counting
// those already there.
CharacterCustomizationUI* RigPreviewScenes::BuildCustomizationPreview(Engine::Transform* parent) {
    // The camera's x of -5.42 puts the world origin right of the screen's centre, away from the
    // panels on the left.
    auto* root = Stage(parent, "CustomizationPreview", {-5.42f, 1.3f, -10}, 3.7f);
    auto* character = SceneCharacterBuilder::Create(&root->GetTransform(), "Rig");
    auto* customizer = character->GetCharacterCustomizer();
    auto* canvas = Screen(root);
    auto* screen = &canvas->GetTransform();

    auto& catalogue = CustomizationCatalogue::Instance();
    std::vector<CustomizationDataPtr> assets;
    for (auto& name : catalogue.AssetNames()) {
        CustomizationDataPtr data;
        // Names the catalogue cannot resolve are left out, so the list holds found assets alone.
        if (catalogue.TryGetCustomizationDataByAssetName(name, data)) assets.push_back(data);
    }

    auto* panel = Box("Rows", screen, 16, 70, 1200, 994, Color(1, 1, 1, 0.55f));
    // Rows get a container of their own because the factory below counts its children. Captions
    // placed in it would count as rows and push the first one down; they go on the panel instead.
    auto* rows = &Rect("Types", &panel->GetTransform(), 0, 30, 1200, 964)->GetTransform();
    // Rows start at x = 8, so a caption sits 8 units right of its column's place in the row: the
    // dropdown at 276 has its caption at 284, the first swatches at 580 have theirs at 588.
    const std::pair<float, const char*> columns[] = {
        {8, "part"}, {284, "option"}, {588, "colour"}, {768, "second colour"}, {936, "overlay"}, {1140, "random"}};
    for (auto& [x, caption] : columns) Text(&panel->GetTransform(), x, 4, 200, 26, caption, 20);
    Text(screen, 20, 14, 600, 48, "Customization preview", 40);

    CharacterCustomizationUI::Parts parts;
    parts.characterCustomizer = customizer;
    parts.rectTransform = canvas->GetGameObject()->GetComponent<RectTransform>();
    parts.typeParent = rows;
    // Makes one row for a customization type. It captures the customizer by value, not the locals
    // of this method, so it does not depend on them when it is called.
    parts.customizationDisplay = [customizer](Engine::Transform* under, const CustomizationTypePtr& type) {
        int index = static_cast<int>(under->ChildCount());
        // Rows are 38 + 4 = 42 units apart: the first is at 8, the second at 50, the third at 92.
        float y = 8 + index * (kRowHeight + kRowGap);
        auto* row = Rect("Row", under, 8, y, 1184, kRowHeight);
        auto* at = &row->GetTransform();
        // Made ahead of the arrow buttons because their actions capture it. They use it on a
        // click, by which time Setup below has given it its parts.
        auto* display = row->GetGameObject()->AddComponent<CharacterCustomizationDisplay>();
        CharacterCustomizationDisplay::Parts p;
        p.characterCustomizer = customizer;
        // Room for the longest part name ("OuterBodyAccessory") at a legible size.
        p.header = Text(at, 0, 6, 236, kRowHeight - 6, "", 24);
        p.header->autoSize = true;
        p.header->fontSizeMin = 14;
        p.header->fontSizeMax = 24;
        Command(at, 240, 2, 32, kRowHeight - 4, "<", [display] { display->SelectPrevious(); });
        p.dropdown = List(at, 276, 2, 260, kRowHeight - 4);
        Command(at, 540, 2, 32, kRowHeight - 4, ">", [display] { display->SelectNext(); });
        p.colorOptionsDisplay = Swatches(at, 580, 0, 176);
        p.secondColorOptionsDisplay = Swatches(at, 760, 0, 164);
        // Overlay controls share a strip: the dropdown takes the first 48 units and the swatches
        // start at 56.
        auto* overlayStrip = Rect("Overlay", at, 928, 0, 236, kRowHeight);
        auto* overlay = overlayStrip->GetGameObject()->AddComponent<CharacterOverlayCustomizationDisplay>();
        overlay->Setup(Swatches(&overlayStrip->GetTransform(), 56, 0, 180),
                       List(&overlayStrip->GetTransform(), 0, 2, 48, kRowHeight - 4), overlayStrip->GetGameObject());
        p.overlayCustomizationDisplay = overlay;
        p.randomizeToggle = Tick(at, 1164, 8, kRowHeight - 16, true);
        // Setup comes before SetColors, so the display has its swatch strips when the colours
        // arrive. The overlay gets the same palette as the part it lies on.
        display->Setup(p);
        auto colors = PaletteFor(type);
        display->SetColors(colors);
        overlay->SetColors(colors);
        return display;
    };

    // Skin row and proportion sliders, right of the rig.
    auto* side = Box("Side", screen, 1228, 70, 330, 994, Color(1, 1, 1, 0.55f));
    auto* sideAt = &side->GetTransform();
    Text(sideAt, 12, 10, 120, 32, "Skin", 26);
    auto* skinSwatches = Swatches(sideAt, 90, 6, 230);
    auto* skinToggle = Tick(sideAt, 296, 50, 24, true);
    Text(sideAt, 12, 50, 300, 28, "randomise skin", 22);
    auto* skin = side->GetGameObject()->AddComponent<CharacterSkinUI>();
    // Skin belongs to no customization type here, so it gets its own swatches and randomise tick
    // instead of a row in the list.
    skin->Setup(Palette(Model::AppearanceSheetsStrings::skinColorsSheet), customizer, skinSwatches, skinToggle);
    parts.characterSkinUI = skin;

    auto* scalesTick = Tick(sideAt, 296, 92, 24, true);
    Text(sideAt, 12, 92, 300, 28, "randomise proportions", 22);
    auto* scales = side->GetGameObject()->AddComponent<CharacterScaleCustomizationUI>();
    scales->Setup(
        character->GetGameObject()->GetComponent<CharacterScaleManager>(),
        [](Engine::Transform* under) {
            // Sliders are 52 high with a gap of 4, so they start at 0, 56, 112 and so on. Fifteen
            // fit the 850-high container, the last one ending at 836. As with the rows, the
            // container must hold nothing else.
            float y = static_cast<float>(under->ChildCount()) * 56;
            auto* rect = Rect("ScaleSlider", under, 12, y, 306, 52);
            auto* at = &rect->GetTransform();
            auto* label = Text(at, 0, 0, 306, 26, "", 22);
            auto* track = Box("Track", at, 0, 30, 306, 16, Color(0.82f, 0.8f, 0.86f, 1));
            auto* fill = Box("Fill", &track->GetTransform(), 0, 0, 306, 16, Color(0.55f, 0.42f, 0.7f, 1));
            auto* fillRect = fill->GetGameObject()->GetComponent<RectTransform>();
            // Anchors at opposite corners with no extra size stretch the fill over its whole
            // track, replacing the fixed 306 by 16 that Box gave it.
            fillRect->SetAnchors({0, 0}, {1, 1});
            fillRect->SetSizeDelta({0, 0});
            fillRect->SetAnchoredPosition({0, 0});
            auto* slider = track->GetGameObject()->AddComponent<Engine::UI::Slider>();
            slider->targetGraphic = track;
            slider->fillRect = fillRect;
            auto* scaleSlider = rect->GetGameObject()->AddComponent<ScaleSlider>();
            scaleSlider->Setup(label, slider);
            return scaleSlider;
        },
        &Rect("Sliders", sideAt, 0, 136, 330, 850)->GetTransform(), scalesTick);
    parts.scaleCustomizationUI = scales;

    auto* ui = canvas->GetGameObject()->AddComponent<CharacterCustomizationUI>();
    // Each part has to be filled in before this call, since parts are handed over here.
    ui->Setup(assets, catalogue.GetDefaults(), parts);

    // The buttons come after the UI component because their actions capture it.
    Command(screen, 700, 12, 240, 50, "Randomise", [ui] { ui->Randomize(); });
    Command(screen, 960, 12, 240, 50, "Randomise all", [ui] { ui->RandomizeAll(); });
    auto* keys = root->AddComponent<KeyEvent>();
    // Space does the same as the Randomise button, not Randomise all.
    keys->Setup("space", {[ui] { ui->Randomize(); }});
    return ui;
}

// Dresses the rig a little, then lays out six lists with arrows and three playback buttons. The UI
// component is created early, so the buttons can capture it, but gets its Setup last, when the
// lists exist.
CharacterAnimationUI* RigPreviewScenes::BuildAnimationPreview(Engine::Transform* parent) {
    auto* root = Stage(parent, "AnimationPreview", {-2.6f, 1.3f, -10}, 3.2f);
    auto* character = SceneCharacterBuilder::Create(&root->GetTransform(), "Rig");
    auto* go = character->GetGameObject();
    // A face with skin and hair reads better than the bare rig.
    using S = Model::AppearanceSheetsStrings;
    auto* customizer = character->GetCharacterCustomizer();
    customizer->SetSkinColor(ColorData::GetColor(S::skinColorsSheet, 2));
    CustomizationDataPtr hair;
    // If the catalogue lacks this asset, the preview still opens, with the skin colour alone.
    if (CustomizationCatalogue::Instance().TryGetCustomizationDataByAssetName("Hair01", hair)) {
        customizer->ApplyCustomization(hair);
        customizer->SetCustomizationColor(hair->GetCustomizationType(), ColorData::GetColor(S::hairColorsSheet, 2));
    }
    auto* canvas = Screen(root);
    auto* screen = &canvas->GetTransform();
    Text(screen, 20, 14, 600, 48, "Animation preview", 40);
    auto* panel = Box("Lists", screen, 16, 70, 900, 620, Color(1, 1, 1, 0.55f));
    auto* at = &panel->GetTransform();

    CharacterAnimationUI::Parts parts;
    parts.eyesController = go->GetComponent<EyesController>();
    parts.characterIdling = go->GetComponent<CharacterIdling>();
    parts.characterAnimation = go->GetComponent<CharacterAnimation>();
    parts.characterAnimationPlayer = go->GetComponent<CharacterAnimationPlayer>();
    auto* ui = canvas->GetGameObject()->AddComponent<CharacterAnimationUI>();

    const char* names[] = {"Animation", "Expression", "Eyebrows", "Eyes", "Mouth", "Gaze"};
    // The names, lists and moves arrays run in parallel, so a new entry needs the same place in
    // all three and a higher loop count. Index 5 joins "Gaze", eyesDirectionsDropdown and
    // MoveEyesDirectionIndex. These pointers lead into parts, so the loop fills its fields in
    // place.
    Engine::UI::Dropdown** lists[] = {&parts.animationDropdown, &parts.expressionDropdown,
                                      &parts.eyebrowsDropdown,  &parts.eyesDropdown,
                                      &parts.mouthDropdown,     &parts.eyesDirectionsDropdown};
    using Move = void (CharacterAnimationUI::*)(int);
    const Move moves[] = {&CharacterAnimationUI::MoveAnimationIndex, &CharacterAnimationUI::MoveExpressionIndex,
                          &CharacterAnimationUI::MoveEyebrowsIndex,  &CharacterAnimationUI::MoveEyesIndex,
                          &CharacterAnimationUI::MoveMouthIndex,     &CharacterAnimationUI::MoveEyesDirectionIndex};
    for (int i = 0; i < 6; ++i) {
        // Lines are 64 units apart and 48 high, so the six start at 20, 84 and on to 340.
        float y = 20 + i * 64;
        Text(at, 20, y + 8, 200, 40, names[i], 30);
        // The move is captured by value because the moves array is gone once this method returns.
        Command(at, 230, y, 48, 48, "<", [ui, move = moves[i]] { (ui->*move)(-1); });
        *lists[i] = List(at, 290, y, 480, 48);
        Command(at, 782, y, 48, 48, ">", [ui, move = moves[i]] { (ui->*move)(1); });
    }
    // Comes to 424, below the last line's end at 388; the buttons end at 480, inside the 620-high
    // panel.
    float y = 20 + 6 * 64 + 20;
    Command(at, 20, y, 200, 56, "Play", [ui] { ui->PlayCurrentAnimation(); });
    Command(at, 240, y, 200, 56, "Stop", [ui] { ui->StopAnimation(); });
    Command(at, 460, y, 300, 56, "Idle on / off", [ui] { ui->ToggleIdle(); });
    // Must follow the loop: before it, the dropdown fields in parts have not been filled.
    ui->Setup(parts, ExpressionData::GameExpressions(), SceneCharacterBuilder::GameClips());

    // A KeyEvent holds one key, so each shortcut gets its own component on the root. Space acts as
    // Play, and the side arrows step the animation list like its "<" and ">" buttons.
    auto* keys = root->AddComponent<KeyEvent>();
    keys->Setup("space", {[ui] { ui->PlayCurrentAnimation(); }});
    root->AddComponent<KeyEvent>()->Setup("leftArrow", {[ui] { ui->MoveAnimationIndex(-1); }});
    root->AddComponent<KeyEvent>()->Setup("rightArrow", {[ui] { ui->MoveAnimationIndex(1); }});
    return ui;
}

} // namespace QOVA
