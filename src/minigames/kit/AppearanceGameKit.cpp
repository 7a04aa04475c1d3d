/*
 * Builds the pieces that the look games share, from buttons, banners and result marks to whole
 * figures, and reads colours and lists of keys from their tuning. Most builders place an object
 * with MiniGameUi::Rect, add components to it and return the one the game goes on to use. The
 * result label, the result image and the scene canvas are handed over switched off, so the game
 * has to activate them. The only state kept here is the count of parked rigs, which gives each new
 * rig its own place.
 */
#include "minigames/kit/AppearanceGameKit.h"

#include <algorithm>

#include "characters/CharacterArt.h"
#include "characters/CharacterEmote.h"
#include "characters/SceneCharacter.h"
#include "characters/SceneCharacterBuilder.h"
#include "characters/UICharacter.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/RichText.h"
#include "engine/render/ShapeSprites.h"
#include "engine/render/Sprites.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RaycastArea.h"
#include "engine/ui/RectTransform.h"
#include "minigames/frame/MiniGameServices.h"
#include "minigames/frame/MiniGameStandAlone.h"
#include "minigames/frame/MiniGameUi.h"
#include "platform/Log.h"
#include "ui/BelvyMessageTitle.h"
#include "ui/UIButton.h"
#include "ui/UIButtonStateController.h"
#include "ui/UIButtonStyles.h"
#include "ui/UIButtonTemplates.h"
#include "ui/UICheatButton.h"
#include "ui/UIFullscreenButton.h"
#include "ui/UIImage.h"
#include "ui/UILabelLocalise.h"
#include "ui/UIResultLabel.h"
#include "ui/UIWidgetTemplates.h"
#include "model/text/GameText.h"

namespace QOVA {

namespace {
using Engine::GameObject;

// Where the look games keep their rigs: far from anything a camera shows.
constexpr float RigParkingX = 5000;
// Shared by all figures and only ever counted up, so a place is not used twice even after its rig
// is gone.
int g_parkedRigs = 0;
} // namespace

// The colour is written only once the text has been parsed, so on every other path the caller's
// default stays untouched.
void AppearanceGameKit::ReadColour(const MiniGameTuningReader& reader, const char* name, Platform::Color& colour) {
    std::string text;
    if (!reader.IsLoaded() || !reader[name].Get(text)) return; // missing or of another kind: logged
    if (auto parsed = Engine::RichText::ParseHexColor(text)) {
        colour = *parsed;
        return;
    }
    reader[name].Warn("text \"" + text + "\" is not a colour like #RRGGBB; keeping the default");
}

// This goes to Get directly because MiniGameTuningReader::List would keep the default when the
// file holds an empty list.
void AppearanceGameKit::ReadKeys(const MiniGameTuningReader& reader, const char* name, std::vector<std::string>& list) {
    // An empty list is kept as written: a game may have nothing of a kind.
    reader[name].Get(list, false);
}

// Makes a new style on each call, with "Base" as its parent and one colour entry for each state
// below, all worked out from the fill. Keep the result and share it where several buttons look
// alike.
UIButtonStyle AppearanceGameKit::StyleOfColour(const std::string& name, Platform::Color fill) {
    auto style = std::make_shared<UIButtonStateStyleData>();
    style->SetName(name);
    style->SetParentStyle(UIButtonStyles::Get("Base"));
    // Scales red, green and blue and leaves alpha alone: a channel of 0.5 becomes 0.55 when
    // hovered and 0.425 when pressed. Nothing is clamped here, so a channel of 1 is passed on as
    // 1.1.
    auto shade = [&](float k) { return Platform::Color{fill.r * k, fill.g * k, fill.b * k, fill.a}; };
    auto add = [&](UIButtonBaseState state, UIButtonInputState input, UIButtonPlatformCondition condition,
                   Platform::Color colour) {
        UIButtonStateColor entry;
        entry.state = state;
        entry.inputState = input;
        entry.platformCondition = condition;
        entry.color = colour;
        style->AddColorState(entry);
    };
    add(UIButtonBaseState::Normal, UIButtonInputState::None, UIButtonPlatformCondition::TouchAndPointerAndDpad, fill);
    // Touch is left out of this condition because a finger does not hover.
    add(UIButtonBaseState::Normal, UIButtonInputState::Hovered, UIButtonPlatformCondition::PointerAndDpad, shade(1.1f));
    add(UIButtonBaseState::Normal, UIButtonInputState::Pressed, UIButtonPlatformCondition::TouchAndPointerAndDpad,
        shade(0.85f));
    add(UIButtonBaseState::Highlighted, UIButtonInputState::None, UIButtonPlatformCondition::TouchAndPointerAndDpad,
        shade(1.1f));
    // A disabled button keeps the plain fill, so its colour alone does not show that it is
    // disabled.
    add(UIButtonBaseState::Disabled, UIButtonInputState::None, UIButtonPlatformCondition::TouchAndPointerAndDpad, fill);
    return style;
}

// The returned struct gives the game the rect to move, the group that covers the whole row, and
// the layout. Children added to the rect's object are lined up by the layout.
AppearanceGameKit::LineUp AppearanceGameKit::MakeLineUp(GameObject* parent, Platform::Vector2 position,
                                                        Platform::Vector2 size, float spacing) {
    LineUp made;
    made.rect = MiniGameUi::Rect(parent, "LineUp", position, size);
    GameObject* object = made.rect->GetGameObject();
    made.canvasGroup = object->AddComponent<Engine::UI::CanvasGroup>();
    made.layout = object->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    made.layout->spacing = spacing;
    made.layout->childAlignment = Engine::UI::TextAnchor::MiddleCenter;
    // Children keep their own width and height and stay together in the middle instead of being
    // spread over the row. Three children 200 wide with a spacing of 20 take up 640.
    made.layout->childControlWidth = false;
    made.layout->childControlHeight = false;
    made.layout->childForceExpandWidth = false;
    return made;
}

UIButton* AppearanceGameKit::Button(GameObject* parent, const std::string& name, Platform::Vector2 position,
                                    Platform::Vector2 size, const std::string& caption, const UIButtonStyle& style) {
    GameObject* object = MiniGameUi::Rect(parent, name, position, size)->GetGameObject();
    UIButton* button = UIButtonTemplates::BuildButton(*object, "Base", caption);
    // A null style is allowed and leaves the look of the "Base" template.
    if (auto* controller = button->ButtonStateController(); controller && style) controller->ChangeStyle(style);
    return button;
}

// A null label is ignored. The component holds the key, and UpdateText is called at once so that
// the label does not wait for its text.
void AppearanceGameKit::Localise(Engine::UI::Label* label, const std::string& key) {
    if (!label) return;
    auto* localise = label->GetGameObject()->AddComponent<UILabelLocalise>();
    localise->SetKey(key);
    localise->UpdateText();
}

// The price tag reaches past the button, so leave room for it: at 280x100 it sticks out 75 to the
// right and 20 above, not counting the frame's edge.
UICheatButton* AppearanceGameKit::CheatButton(GameObject* parent, Platform::Vector2 position) {
    return MiniGameUi::HintButton(parent, "CheatButton", position, {280, 100});
}

UIFullscreenButton* AppearanceGameKit::FullscreenTap(GameObject* parent, const std::string& name) {
    auto* rect = MiniGameUi::Rect(parent, name, {0, 0}, {1920, 1080});
    rect->Stretch();
    GameObject* object = rect->GetGameObject();
    // Catches a tap anywhere without drawing: a veil over the whole screen costs a full-screen blend.
    object->AddComponent<Engine::UI::RaycastArea>();
    object->AddComponent<Engine::UI::Button>();
    return object->AddComponent<UIFullscreenButton>();
}

// The caption is shown exactly as given. Unlike MiniGameUi::Button, this does not look up a text
// that starts with '#', so pass the finished wording. The caption is a child of the button and
// lets taps through, so tapping on it starts the game too.
UIFullscreenButton* AppearanceGameKit::TapToStart(GameObject* parent, const std::string& caption) {
    UIFullscreenButton* button = FullscreenTap(parent, "FullscreenButton");
    auto* label = MiniGameUi::Text(button->GetGameObject(), "Caption", {0, -460}, {1400, 80}, 48,
                                   Platform::Color::White());
    label->SetText(caption);
    label->bold = true;
    return button;
}

BelvyMessageTitle* AppearanceGameKit::Banner(GameObject* parent, Platform::Vector2 position) {
    GameObject* object = MiniGameUi::Rect(parent, "BelvyMessageTitle", position, {1200, 130})->GetGameObject();
    return UIWidgetTemplates::BuildBelvyMessageTitle(*object);
}

// Both outcomes are built in full at the same spot, each with its own backing and text, and
// UIResultLabel is given the two rectangles to work with.
UIResultLabel* AppearanceGameKit::ResultLabel(GameObject* parent, Platform::Vector2 position) {
    GameObject* root = MiniGameUi::Rect(parent, "ResultLabel", position, {700, 140})->GetGameObject();
    auto* wrong = MiniGameUi::Rect(root, "Wrong", {0, 0}, {700, 140});
    MiniGameUi::Panel(wrong->GetGameObject(), "Backing", {0, 0}, {700, 140}, {0.55f, 0.1f, 0.15f, 0.9f})
        ->raycastTarget = false;
    auto* wrongText = MiniGameUi::Text(wrong->GetGameObject(), "Text", {0, 0}, {680, 130}, 70, {1, 0.85f, 0.85f, 1});
    // The wording is fetched once, while the label is being built; no UILabelLocalise is attached
    // as Localise would do.
    wrongText->SetText(Model::GameText::GetString("#minigameResultWrong"));
    wrongText->bold = true;
    auto* correct = MiniGameUi::Rect(root, "Correct", {0, 0}, {700, 140});
    MiniGameUi::Panel(correct->GetGameObject(), "Backing", {0, 0}, {700, 140}, {0.1f, 0.45f, 0.2f, 0.9f})
        ->raycastTarget = false;
    auto* correctText = MiniGameUi::Text(correct->GetGameObject(), "Text", {0, 0}, {680, 130}, 70,
                                         {0.85f, 1, 0.85f, 1});
    correctText->SetText(Model::GameText::GetString("#minigameResultCorrect"));
    correctText->bold = true;
    auto* label = root->AddComponent<UIResultLabel>();
    // The order matters: the wrong answer's rectangle comes first, then the correct one's.
    label->SetRectangles(wrong, correct);
    root->SetActive(false);
    return label;
}

// A figure has two halves: a mirror made of images inside the interface, and a character rig
// parked far away in the scene. This only builds and places them; the mirror is not given the rig
// here.
AppearanceGameKit::Figure AppearanceGameKit::MakeFigure(GameObject* parent, const std::string& name,
                                                        Platform::Vector2 position, Platform::Vector2 size,
                                                        float scale) {
    Figure figure;
    figure.frame = MiniGameUi::Rect(parent, name, position, size);
    // The mirror stands on the frame's floor; games may lift it within the stand.
    auto* stand = MiniGameUi::Rect(figure.frame->GetGameObject(), name + "Stand", {0, -size.y * 0.45f}, {10, 10});
    // The stand lies 0.45 of the height below the frame's centre, so in a frame 600 high it is at
    // -270, 30 above the bottom edge. The mirror starts at zero within it, so a game can lift the
    // person and return to zero to put them back on the floor.
    auto* mirrorRect = MiniGameUi::Rect(stand->GetGameObject(), name + "Mirror", {0, 0}, {10, 10});
    figure.mirror = mirrorRect->GetGameObject()->AddComponent<UICharacter>();
    figure.mirror->BuildImagePool(FigurePoolSize);
    // Rig units become the art's own pixels; the stand's scale sizes the whole person.
    figure.mirror->positionScale = CharacterArt::PixelsPerUnit;
    // The scale is on the stand and not on the mirror, so a lift given to the mirror is scaled
    // along with the person.
    stand->GetTransform().SetLocalScale({scale, scale, 1});
    // The rig is not created under the frame, so removing the frame does not remove the rig;
    // whoever drops the figure has to deal with both.
    figure.rig = SceneCharacterBuilder::Create(nullptr, name + "Rig");
    // The count is raised after use: the first rig stands at 5000, the second at 5010 and so on,
    // which keeps them from overlapping.
    figure.rig->GetTransform().SetPosition({RigParkingX + 10.0f * static_cast<float>(g_parkedRigs++), 0, 0});
    return figure;
}

AppearanceGameKit::SceneCanvas AppearanceGameKit::MakeSceneCanvas(Engine::Scene& scene, const char* name,
                                                                  Platform::Color restaurant) {
    SceneCanvas made;
    made.root = GameObject::Create(name, scene);
    // Switched off before anything is put into it, so that no half-built canvas is shown. The
    // caller activates the root when the game is ready.
    made.root->SetActive(false);
    made.canvas = MiniGameStandAlone::Canvas(made.root);
    // The backdrop fills the canvas, so it must not catch taps.
    MiniGameUi::Panel(made.canvas, "Restaurant", {0, 0}, {1920, 1080}, restaurant)->raycastTarget = false;
    return made;
}

void AppearanceGameKit::SlideIn(Engine::UI::RectTransform* rect, float fromY, float seconds,
                                std::function<void()> done) {
    GameObject* object = rect->GetGameObject();
    // An earlier tween still running on this object would go on moving it against the new one.
    Engine::Tweens::Kill(object);
    // The place where the rect stands now is taken as the end of the slide, so put it there before
    // calling. With a rest of (0, 200) and fromY 900 it jumps to (0, 900) and comes back down, and
    // OutBack carries it a little past the end before it settles.
    const Platform::Vector2 rest = rect->AnchoredPosition();
    rect->SetAnchoredPosition({rest.x, fromY});
    Engine::ObjectTweens::AnchoredPosition(object, rest, seconds)
        ->SetEase(Engine::Ease::OutBack)
        .OnComplete(std::move(done));
}

// Without services, as when a game runs alone, there is no tutorial and play runs before this
// returns. It must therefore hold a function, since calling an empty std::function throws.
void AppearanceGameKit::AfterTutorial(const std::string& tutorialKey, std::function<void()> play) {
    if (IMiniGameServices* services = MiniGameServices::Current())
        services->ShowTutorial(tutorialKey, std::move(play));
    else
        play();
}

// Each call makes a separate material, so changing the colour of one does not tint the others.
std::shared_ptr<Engine::Material> AppearanceGameKit::TintMaterial(const std::string& name, Platform::Color colour) {
    auto material = std::make_shared<Engine::Material>(name);
    material->SetColor("_Color", colour);
    return material;
}

// A missing rig, or one without an emote component, is passed over silently, so games may call
// this before their figure is complete.
void AppearanceGameKit::Expression(SceneCharacter* rig, const std::string& expression) {
    if (rig && rig->Emote()) rig->Emote()->ChangeExpression(expression);
}

void AppearanceGameKit::RegisterResultIcons() {
    Engine::ShapeSprites::Icon(IconAtlas, "IC_Accept", "\xE2\x9C\x93", {0.2f, 0.7f, 0.3f, 1});
    Engine::ShapeSprites::Icon(IconAtlas, "IC_Cancel", "\xE2\x9C\x97", {0.85f, 0.2f, 0.25f, 1});
}

UIImage* AppearanceGameKit::ResultImage(GameObject* parent, Platform::Vector2 position, Platform::Vector2 size) {
    // The icons are registered first, so that both names exist in the atlas by the time the image
    // is pointed at it. No picture is chosen here: the game sets IC_Accept or IC_Cancel and then
    // activates the object.
    RegisterResultIcons();
    auto* result = MiniGameUi::Rect(parent, "ResultImage", position, size)->GetGameObject()->AddComponent<UIImage>();
    result->raycastTarget = false;
    result->SetAtlas(IconAtlas);
    result->GetGameObject()->SetActive(false);
    return result;
}

} // namespace QOVA
