#include "minigames/topics/TopicsPlaceholderUi.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/ShapeSprites.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/BelvyMessageMultilineTitle.h"
#include "ui/BelvyMessageTitle.h"
#include "ui/UIButton.h"
#include "ui/UICheatButton.h"
#include "ui/UIImage.h"
#include "ui/UIWidgetTemplates.h"

namespace QOVA::TopicsUi {

Engine::UI::RectTransform* Rect(GameObject* parent, const std::string& name, Vec2 position, Vec2 size) {
    GameObject* object = GameObject::Create(name, &parent->GetTransform());
    auto* rect = object->AddComponent<Engine::UI::RectTransform>();
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

Engine::UI::Label* Text(GameObject* parent, const std::string& name, Vec2 position, Vec2 size, float fontSize,
                        Engine::Color colour, bool bold) {
    auto* label = Rect(parent, name, position, size)->GetGameObject()->AddComponent<Engine::UI::Label>();
    label->fontSize = fontSize;
    label->SetColor(colour);
    label->alignment = Engine::TextAlignment::Center;
    label->raycastTarget = false;
    label->bold = bold;
    return label;
}

Engine::UI::Image* Panel(GameObject* parent, const std::string& name, Vec2 position, Vec2 size, Engine::Color colour) {
    auto* image = Rect(parent, name, position, size)->GetGameObject()->AddComponent<Engine::UI::Image>();
    image->SetColor(colour);
    return image;
}

UIButton* Button(GameObject* parent, const std::string& name, Vec2 position, Vec2 size, Engine::Color fill,
                 Engine::Color edge, bool withIcon) {
    // A dark edge round the face tells the outlines apart as well as the colours.
    Engine::UI::Image* frame = Panel(parent, name, position, {size.x + 12, size.y + 12}, edge);
    GameObject* object = frame->GetGameObject();
    Panel(object, name + "Face", {0, 0}, size, fill)->raycastTarget = false;
    object->AddComponent<Engine::UI::Button>();
    auto* button = object->AddComponent<UIButton>();
    const float iconSize = std::min(size.y - 16, 96.0f);
    const float textX = withIcon ? iconSize / 2 + 4 : 0;
    auto* label = Text(object, name + "Label", {textX, 0}, {size.x - (withIcon ? iconSize + 16 : 12), size.y},
                       size.y > 90 ? 34 : 28, {0.1f, 0.08f, 0.14f, 1}, true);
    label->wordWrapping = true;
    button->SetLabel(label);
    if (withIcon)
        button->SetImage(Icon(object, name + "Icon", {-size.x / 2 + iconSize / 2 + 8, 0}, {iconSize, iconSize}));
    return button;
}

UICheatButton* PriceButton(GameObject* parent, const std::string& name, Vec2 position, Vec2 size,
                           const std::string& caption, Engine::Color fill) {
    UIButton* button = Button(parent, name, position, size, fill, {0.45f, 0.3f, 0.02f, 1});
    button->Label()->SetText(caption);
    auto* cheat = button->GetGameObject()->AddComponent<UICheatButton>();
    GameObject* tag = Panel(button->GetGameObject(), "PriceTag", {size.x / 2, size.y / 2}, {96, 60},
                            {0.98f, 0.78f, 0.12f, 1})
                          ->GetGameObject();
    cheat->SetCostLabel(Text(tag, "Cost", {0, 0}, {92, 56}, 32, {0.1f, 0.1f, 0.1f, 1}, true));
    return cheat;
}

BelvyMessageTitle* Title(GameObject* parent, const std::string& name, Vec2 position) {
    GameObject* object = Rect(parent, name, {0, 0}, {600, 120})->GetGameObject();
    BelvyMessageTitle* title = UIWidgetTemplates::BuildBelvyMessageTitle(*object);
    object->GetComponent<Engine::UI::RectTransform>()->SetAnchoredPosition(position);
    object->SetActive(false);
    return title;
}

BelvyMessageMultilineTitle* MultilineTitle(GameObject* parent, const std::string& name, Vec2 position) {
    GameObject* object = Rect(parent, name, {0, 0}, {600, 160})->GetGameObject();
    BelvyMessageMultilineTitle* title = UIWidgetTemplates::BuildBelvyMessageMultilineTitle(*object);
    object->GetComponent<Engine::UI::RectTransform>()->SetAnchoredPosition(position);
    object->SetActive(false);
    return title;
}

Engine::SpritePtr CircleSprite() {
    return Engine::ShapePainter::Registered("TopicsDisc", 128, 128, {}, [](Engine::ShapePainter& painter) {
        painter.Circle(64, 64, 63, Platform::Color::White());
    });
}

const std::string& IconAtlas() {
    static const std::string atlas = "ConversationTopicIcons";
    return atlas;
}

void EnsureIcons() {
    struct IconArt {
        const char* slotName;  // the slot machine's and flip picker's sprite name
        const char* wheelName; // the wheel picker's sprite name
        const char* caption;
        Platform::Color fill;
    };
    static const std::vector<IconArt> icons = {
        {"IC_Question_Mark", "", "?", {0.7f, 0.7f, 0.75f, 1}},
        {"IC_Interests", "interests", "Int", {0.95f, 0.55f, 0.2f, 1}},
        {"IC_Occupation", "occupation", "Job", {0.35f, 0.55f, 0.9f, 1}},
        {"IC_Horoscope", "horoscope", "Zod", {0.6f, 0.35f, 0.85f, 1}},
        {"IC_Personality_Activity", "active_relaxed", "Act", {0.3f, 0.8f, 0.4f, 1}},
        {"IC_Personality_Controlled", "control_carefree", "Ctl", {0.85f, 0.3f, 0.3f, 1}},
        {"IC_Personality_Introversion", "intro_extro", "Soc", {0.2f, 0.75f, 0.75f, 1}},
        {"IC_Personality_Experimentality", "old_new", "Old", {0.65f, 0.5f, 0.3f, 1}},
        {"IC_Personality_Spicyness", "rom_spicy", "Rom", {0.95f, 0.35f, 0.6f, 1}},
        {"IC_Facial_Decor", "facial_hair", "Face", {0.95f, 0.8f, 0.6f, 1}},
        {"IC_Hairstyle", "hair_style", "Hair", {0.55f, 0.35f, 0.2f, 1}},
        {"IC_Clothing", "clothing", "Wear", {0.45f, 0.4f, 0.95f, 1}},
        {"IC_Weather", "sun", "Sun", {1, 0.85f, 0.2f, 1}},
        {"IC_Juicy_Secrets", "tab_secrets_icon", "Shh", {0.4f, 0.15f, 0.3f, 1}},
    };
    if (Engine::Sprites::Find(IconAtlas(), "IC_Question_Mark")) return;
    const Platform::Color ink{0.08f, 0.06f, 0.1f, 1};
    for (const IconArt& icon : icons) {
        Engine::Sprites::Register(
            Engine::ShapeSprites::Cap(icon.slotName, icon.caption, Engine::CapShape::Circle, icon.fill, ink),
            IconAtlas());
        if (*icon.wheelName)
            Engine::Sprites::Register(
                Engine::ShapeSprites::Cap(icon.wheelName, icon.caption, Engine::CapShape::Circle, icon.fill, ink),
                IconAtlas());
    }
}

UIImage* Icon(GameObject* parent, const std::string& name, Vec2 position, Vec2 size) {
    EnsureIcons();
    auto* image = Rect(parent, name, position, size)->GetGameObject()->AddComponent<UIImage>();
    image->SetAtlas(IconAtlas());
    image->raycastTarget = false;
    image->preserveAspect = true;
    return image;
}

} // namespace QOVA::TopicsUi
