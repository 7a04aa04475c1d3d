/*
 * Gives the look games tolerant tuning readers and small factories for interface pieces.
 * ReadTuning turns any failure into an empty object, so the Read overloads that follow find
 * nothing and leave the caller's defaults in place, with a warning for each entry. The factories
 * build on one another: Rect creates the object, Panel, Text and Button add to it, and the larger
 * widgets are put together from those. State shared between calls is limited to the count of
 * parked rigs and the registered result icons.
 */
#include "minigames/appearance/AppearanceGameKit.h"

#include <algorithm>

#include "characters/CharacterArt.h"
#include "characters/CharacterEmote.h"
#include "characters/SceneCharacter.h"
#include "characters/SceneCharacterBuilder.h"
#include "characters/UICharacter.h"
#include "engine/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/RichText.h"
#include "engine/render/ShapeSprites.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "platform/Log.h"
#include "platform/TextAssets.h"
#include "ui/BelvyMessageTitle.h"
#include "ui/UIButton.h"
#include "ui/UIButtonStateController.h"
#include "ui/UIButtonStyles.h"
#include "ui/UIButtonTemplates.h"
#include "ui/UICheatButton.h"
#include "ui/UIImage.h"
#include "ui/UILabelLocalise.h"
#include "ui/UIResultLabel.h"
#include "ui/UIWidgetTemplates.h"

namespace QOVA {

namespace {
using Engine::GameObject;

void Missing(const std::string& prefix, const char* name) {
    Platform::Log::Warning(prefix + "tuning has no usable \"" + name + "\"; using the default.");
}

// Where the look games keep their rigs: far from anything a camera shows.
constexpr float RigParkingX = 5000;
// Counts the figures made so far and is never lowered here, so each new rig gets a place of its
// own: x = 5000, 5010, 5020 and so on.
int g_parkedRigs = 0;
} // namespace

nlohmann::json AppearanceGameKit::ReadTuning(const std::string& address, const std::string& prefix) {
    auto text = Platform::TextAssets::ReadNow(address);
    if (!text) {
        Platform::Log::Error(prefix + "cannot read \"" + address + "\"; using the defaults.");
        return nlohmann::json::object();
    }
    // The final false turns parse exceptions off. Broken text then yields a discarded value, which
    // is not an object and so ends in the same branch as valid JSON of another kind, such as an
    // array.
    nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) {
        Platform::Log::Error(prefix + "\"" + address + "\" is not a JSON object; using the defaults.");
        return nlohmann::json::object();
    }
    return json;
}

// `value` must already hold the default when this is called. The range check runs in either case,
// so a default outside the range is clamped too: with a range of 0 to 1, a tuned 1.5 becomes 1.
// `low` must not exceed `high`, which std::clamp requires. Whole numbers are accepted as well.
void AppearanceGameKit::Read(const nlohmann::json& json, const char* name, float& value, float low, float high,
                             const std::string& prefix) {
    // The contains test has to come first, because indexing a const JSON object with an absent key
    // is undefined.
    if (json.contains(name) && json[name].is_number())
        value = json[name].get<float>();
    else
        Missing(prefix, name);
    if (value < low || value > high) {
        Platform::Log::Warning(prefix + "tuning \"" + name + "\" is out of range; clamped.");
        value = std::clamp(value, low, high);
    }
}

void AppearanceGameKit::Read(const nlohmann::json& json, const char* name, std::int32_t& value, std::int32_t low,
                             std::int32_t high, const std::string& prefix) {
    // Stricter than the float reader: 3 is taken, but 3.0 counts as a floating-point number, so
    // the default stays and a warning is logged.
    if (json.contains(name) && json[name].is_number_integer())
        value = json[name].get<std::int32_t>();
    else
        Missing(prefix, name);
    if (value < low || value > high) {
        Platform::Log::Warning(prefix + "tuning \"" + name + "\" is out of range; clamped.");
        value = std::clamp(value, low, high);
    }
}

void AppearanceGameKit::Read(const nlohmann::json& json, const char* name, std::vector<std::int32_t>& list,
                             const std::string& prefix) {
    // Only a missing entry or one that is not an array keeps the default. An empty array is a
    // valid value and empties the list.
    if (!json.contains(name) || !json[name].is_array()) return Missing(prefix, name);
    std::vector<std::int32_t> read;
    // Elements of another type are dropped without a warning, so [1, "x", 3] gives {1, 3}. Later
    // elements move up, which matters if positions in the list carry meaning.
    for (const auto& entry : json[name])
        if (entry.is_number_integer()) read.push_back(entry.get<std::int32_t>());
    list = std::move(read);
}

void AppearanceGameKit::Read(const nlohmann::json& json, const char* name, std::vector<std::string>& list,
                             const std::string& prefix) {
    // Follows the integer list's rules: an array replaces the whole default, even when none of its
    // elements is a string, and is never merged with it.
    if (!json.contains(name) || !json[name].is_array()) return Missing(prefix, name);
    std::vector<std::string> read;
    for (const auto& entry : json[name])
        if (entry.is_string()) read.push_back(entry.get<std::string>());
    list = std::move(read);
}

void AppearanceGameKit::Read(const nlohmann::json& json, const char* name, Platform::Color& colour,
                             const std::string& prefix) {
    // A string that does not parse as a colour falls through to the same warning as a missing
    // entry, and `colour` is left untouched.
    if (json.contains(name) && json[name].is_string())
        if (auto parsed = Engine::RichText::ParseHexColor(json[name].get<std::string>())) {
            colour = *parsed;
            return;
        }
    Missing(prefix, name);
}

UIButtonStyle AppearanceGameKit::StyleOfColour(const std::string& name, Platform::Color fill) {
    auto style = std::make_shared<UIButtonStateStyleData>();
    style->SetName(name);
    style->SetParentStyle(UIButtonStyles::Get("Base"));
    // Scales red, green and blue but keeps alpha, so a see-through fill stays equally see-through.
    // A channel of 0.5 becomes 0.55 when hovered and 0.425 when pressed.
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
    // Touch is left out of this condition because a finger has no hover state.
    add(UIButtonBaseState::Normal, UIButtonInputState::Hovered, UIButtonPlatformCondition::PointerAndDpad, shade(1.1f));
    add(UIButtonBaseState::Normal, UIButtonInputState::Pressed, UIButtonPlatformCondition::TouchAndPointerAndDpad,
        shade(0.85f));
    add(UIButtonBaseState::Highlighted, UIButtonInputState::None, UIButtonPlatformCondition::TouchAndPointerAndDpad,
        shade(1.1f));
    add(UIButtonBaseState::Disabled, UIButtonInputState::None, UIButtonPlatformCondition::TouchAndPointerAndDpad, fill);
    return style;
}

Engine::UI::RectTransform* AppearanceGameKit::Rect(GameObject* parent, const std::string& name,
                                                   Platform::Vector2 position, Platform::Vector2 size) {
    GameObject* object = GameObject::Create(name, &parent->GetTransform());
    auto* rect = object->AddComponent<Engine::UI::RectTransform>();
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

Engine::UI::Image* AppearanceGameKit::Panel(GameObject* parent, const std::string& name, Platform::Vector2 position,
                                            Platform::Vector2 size, Platform::Color colour) {
    auto* image = Rect(parent, name, position, size)->GetGameObject()->AddComponent<Engine::UI::Image>();
    image->SetColor(colour);
    return image;
}

Engine::UI::Label* AppearanceGameKit::Text(GameObject* parent, const std::string& name, Platform::Vector2 position,
                                           Platform::Vector2 size, float fontSize, Platform::Color colour,
                                           const std::string& text) {
    auto* label = Rect(parent, name, position, size)->GetGameObject()->AddComponent<Engine::UI::Label>();
    label->fontSize = fontSize;
    label->SetColor(colour);
    label->alignment = Engine::TextAlignment::Center;
    // Captions often lie on top of buttons; as raycast targets they would take the pointer from
    // what is beneath them.
    label->raycastTarget = false;
    label->SetText(text);
    return label;
}

UIButton* AppearanceGameKit::Button(GameObject* parent, const std::string& name, Platform::Vector2 position,
                                    Platform::Vector2 size, const std::string& caption, const UIButtonStyle& style) {
    GameObject* object = Rect(parent, name, position, size)->GetGameObject();
    // The button is built in the "Base" look first, as the state controller that takes the new
    // style is only available afterwards. A null style leaves that look in place.
    UIButton* button = UIButtonTemplates::BuildButton(*object, "Base", caption);
    if (auto* controller = button->ButtonStateController(); controller && style) controller->ChangeStyle(style);
    return button;
}

void AppearanceGameKit::Localise(Engine::UI::Label* label, const std::string& key) {
    if (!label) return;
    auto* localise = label->GetGameObject()->AddComponent<UILabelLocalise>();
    localise->SetKey(key);
    // Fills in the text now, so the label does not keep its earlier wording until the next
    // refresh.
    localise->UpdateText();
}

UICheatButton* AppearanceGameKit::CheatButton(GameObject* parent, Platform::Vector2 position) {
    UIButton* button = Button(parent, "CheatButton", position, {260, 100}, "Hint", UIButtonStyles::Get("Cheat"));
    auto* cheat = button->GetGameObject()->AddComponent<UICheatButton>();
    // The tag is centred 140 right of and 40 above the button's centre. As the button is 260 by
    // 100, the tag sticks out 60 past its right edge and 20 past its top.
    GameObject* tag =
        Panel(button->GetGameObject(), "PriceTag", {140, 40}, {100, 60}, {0.98f, 0.8f, 0.2f, 1})->GetGameObject();
    cheat->SetCostLabel(Text(tag, "Cost", {0, 0}, {96, 56}, 34, {0.1f, 0.1f, 0.1f, 1}));
    return cheat;
}

BelvyMessageTitle* AppearanceGameKit::Banner(GameObject* parent, Platform::Vector2 position) {
    GameObject* object = Rect(parent, "BelvyMessageTitle", position, {1200, 130})->GetGameObject();
    return UIWidgetTemplates::BuildBelvyMessageTitle(*object);
}

UIResultLabel* AppearanceGameKit::ResultLabel(GameObject* parent, Platform::Vector2 position) {
    GameObject* root = Rect(parent, "ResultLabel", position, {700, 140})->GetGameObject();
    auto* wrong = Rect(root, "Wrong", {0, 0}, {700, 140});
    Panel(wrong->GetGameObject(), "Backing", {0, 0}, {700, 140}, {0.55f, 0.1f, 0.15f, 0.9f})->raycastTarget = false;
    Text(wrong->GetGameObject(), "Text", {0, 0}, {680, 130}, 70, {1, 0.85f, 0.85f, 1}, "Wrong!")->bold = true;
    auto* correct = Rect(root, "Correct", {0, 0}, {700, 140});
    Panel(correct->GetGameObject(), "Backing", {0, 0}, {700, 140}, {0.1f, 0.45f, 0.2f, 0.9f})->raycastTarget = false;
    Text(correct->GetGameObject(), "Text", {0, 0}, {680, 130}, 70, {0.85f, 1, 0.85f, 1}, "Correct!")->bold = true;
    auto* label = root->AddComponent<UIResultLabel>();
    // Wrong goes first and correct second. The two lie on the same spot at the same size, so
    // swapping them would show the opposite verdict.
    label->SetRectangles(wrong, correct);
    // Hidden only after the whole widget is built; a game has to activate it to show a result.
    root->SetActive(false);
    return label;
}

// Creates the pair but does not connect it: the mirror shows a person only after its Setup has
// been given the rig's customizer, as AppearanceGameSubScene::ShowCandidateFirst does with its own
// pair.
AppearanceGameKit::Figure AppearanceGameKit::MakeFigure(GameObject* parent, const std::string& name,
                                                        Platform::Vector2 position, Platform::Vector2 size,
                                                        float scale) {
    Figure figure;
    figure.frame = Rect(parent, name, position, size);
    // The mirror stands on the frame's floor; games may lift it within the stand.
    auto* stand = Rect(figure.frame->GetGameObject(), name + "Stand", {0, -size.y * 0.45f}, {10, 10});
    auto* mirrorRect = Rect(stand->GetGameObject(), name + "Mirror", {0, 0}, {10, 10});
    figure.mirror = mirrorRect->GetGameObject()->AddComponent<UICharacter>();
    figure.mirror->BuildImagePool(FigurePoolSize);
    // Rig units become the art's own pixels; the stand's scale sizes the whole person.
    figure.mirror->positionScale = CharacterArt::PixelsPerUnit;
    // Scaling the stand instead of the mirror means that a game moving the mirror works in
    // unscaled art pixels.
    stand->GetTransform().SetLocalScale({scale, scale, 1});
    // The null parent keeps the rig out of the interface hierarchy, so the frame's layout and
    // scale do not affect it.
    figure.rig = SceneCharacterBuilder::Create(nullptr, name + "Rig");
    figure.rig->GetTransform().SetPosition({RigParkingX + 10.0f * static_cast<float>(g_parkedRigs++), 0, 0});
    return figure;
}

// Each call makes a new material, so recolouring one leaves the others as they are.
std::shared_ptr<Engine::Material> AppearanceGameKit::TintMaterial(const std::string& name, Platform::Color colour) {
    auto material = std::make_shared<Engine::Material>(name);
    material->SetColor("_Color", colour);
    return material;
}

void AppearanceGameKit::Expression(SceneCharacter* rig, const std::string& expression) {
    if (rig && rig->Emote()) rig->Emote()->ChangeExpression(expression);
}

void AppearanceGameKit::RegisterResultIcons() {
    // One icon stands for both, since the two are always registered together. This makes repeated
    // calls harmless.
    if (Engine::Sprites::Find(IconAtlas, "IC_Accept")) return;
    Engine::Sprites::Register(Engine::ShapeSprites::Cap("IC_Accept", "\xE2\x9C\x93", Engine::CapShape::Circle,
                                                        {0.2f, 0.7f, 0.3f, 1}, Platform::Color::White()),
                              IconAtlas);
    Engine::Sprites::Register(Engine::ShapeSprites::Cap("IC_Cancel", "\xE2\x9C\x97", Engine::CapShape::Circle,
                                                        {0.85f, 0.2f, 0.25f, 1}, Platform::Color::White()),
                              IconAtlas);
}

UIImage* AppearanceGameKit::ResultImage(GameObject* parent, Platform::Vector2 position, Platform::Vector2 size) {
    // The icons must be in the atlas before a game picks one for this image, so no separate
    // registration call is needed.
    RegisterResultIcons();
    auto* result = Rect(parent, "ResultImage", position, size)->GetGameObject()->AddComponent<UIImage>();
    result->raycastTarget = false;
    result->SetAtlas(IconAtlas);
    result->GetGameObject()->SetActive(false);
    return result;
}

} // namespace QOVA
