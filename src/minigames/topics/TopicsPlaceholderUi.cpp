/*
 * Builds the widgets by taking a plain rect, text or button from MiniGameUi and then adjusting the
 * component it returns. What the caller gets back is a pointer to that component on an object
 * under the given parent. Icon images share one atlas name: Icon registers the drawn art before it
 * binds an image to that atlas, and IconButton goes through Icon, so neither needs a separate
 * EnsureIcons call first. Both title builders return their title on an inactive object.
 */
#include "minigames/topics/TopicsPlaceholderUi.h"

#include <algorithm>
#include <vector>

#include "engine/GameObject.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/ShapeSprites.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "minigames/frame/MiniGameUi.h"
#include "ui/BelvyMessageMultilineTitle.h"
#include "ui/BelvyMessageTitle.h"
#include "ui/UIButton.h"
#include "ui/UICheatButton.h"
#include "ui/UIImage.h"
#include "ui/UIWidgetTemplates.h"

namespace QOVA::TopicsUi {

Engine::UI::Label* BoldText(GameObject* parent, const std::string& name, Vec2 position, Vec2 size, float fontSize,
                            Platform::Color colour) {
    Engine::UI::Label* label = MiniGameUi::Text(parent, name, position, size, fontSize, colour);
    label->bold = true;
    return label;
}

UIButton* IconButton(GameObject* parent, const std::string& name, Vec2 position, Vec2 size, Platform::Color fill,
                     Platform::Color edge) {
    UIButton* button = MiniGameUi::Button(parent, name, position, size, fill, edge, {}, 30);
    // The icon is a square 16 less than the button's height, capped at 96: a height of 100 gives
    // 84, while 120 would give 104 and so gets 96.
    const float iconSize = std::min(size.y - 16, 96.0f);
    // The name takes the room right of the icon and shrinks to fit it.
    Engine::UI::Label* label = button->Label();
    // Icon and label share the width with gaps of 8. For a 300 by 100 button the icon is 84 wide
    // and covers -142 to -58 from the centre; the label is 192 wide, centred at 46, and covers -50
    // to 142. Changing one offset means changing the others.
    auto* rect = label->GetGameObject()->GetComponent<Engine::UI::RectTransform>();
    rect->SetAnchoredPosition({iconSize / 2 + 4, 0});
    rect->SetSizeDelta({size.x - iconSize - 24, size.y - 8});
    label->wordWrapping = true;
    // The upper bound equals the size of 30 passed to Button above, so the text only ever shrinks
    // from its nominal size.
    label->autoSize = true;
    label->fontSizeMin = 18;
    label->fontSizeMax = 30;
    // Icon sets the atlas but picks no sprite, so the caller still has to choose which topic the
    // button shows.
    button->SetImage(
        Icon(button->GetGameObject(), name + "Icon", {-size.x / 2 + iconSize / 2 + 8, 0}, {iconSize, iconSize}));
    return button;
}

BelvyMessageTitle* Title(GameObject* parent, const std::string& name, Vec2 position) {
    GameObject* object = MiniGameUi::Rect(parent, name, {0, 0}, {600, 120})->GetGameObject();
    BelvyMessageTitle* title = UIWidgetTemplates::BuildBelvyMessageTitle(*object);
    // The position is written after the template has run on the object, so the caller's value is
    // the last one set here.
    object->GetComponent<Engine::UI::RectTransform>()->SetAnchoredPosition(position);
    object->SetActive(false);
    return title;
}

BelvyMessageMultilineTitle* MultilineTitle(GameObject* parent, const std::string& name, Vec2 position) {
    GameObject* object = MiniGameUi::Rect(parent, name, {0, 0}, {600, 160})->GetGameObject();
    BelvyMessageMultilineTitle* title = UIWidgetTemplates::BuildBelvyMessageMultilineTitle(*object);
    object->GetComponent<Engine::UI::RectTransform>()->SetAnchoredPosition(position);
    object->SetActive(false);
    return title;
}

Engine::SpritePtr CircleSprite() {
    // A radius of 63 round the centre at 64 spans 1 to 127, which leaves a margin of one at each
    // edge of the 128 square.
    return Engine::ShapePainter::Registered("TopicsDisc", 128, 128, {}, [](Engine::ShapePainter& painter) {
        painter.Circle(64, 64, 63, Platform::Color::White());
    });
}

const std::string& IconAtlas() {
    // A function-local static is built once, on the first call, so the returned reference stays
    // valid for later callers.
    static const std::string atlas = "ConversationTopicIcons";
    return atlas;
}

// Registers the art under both naming sets. There is no first-time check here and Icon calls this
// each time, so registering a name again has to stay harmless.
void EnsureIcons() {
    struct IconArt {
        const char* slotName;  // the slot machine's and flip picker's sprite name
        const char* wheelName; // the wheel picker's sprite name
        const char* caption;
        Platform::Color fill;
    };
    // The wheel names must match the strings in UIConversationPickerItem's map, and a new topic
    // needs an entry in both places.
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
        {"IC_Facial_Decor", "facial_hair", "Fac", {0.95f, 0.8f, 0.6f, 1}},
        {"IC_Hairstyle", "hair_style", "Hai", {0.55f, 0.35f, 0.2f, 1}},
        {"IC_Clothing", "clothing", "Clo", {0.45f, 0.4f, 0.95f, 1}},
        {"IC_Weather", "sun", "Sun", {1, 0.85f, 0.2f, 1}},
        {"IC_Juicy_Secrets", "tab_secrets_icon", "Shh", {0.4f, 0.15f, 0.3f, 1}},
    };
    for (const IconArt& icon : icons) {
        // Dark letters on a light disc, white ones on a dark disc, so every caption reads.
        const float light = 0.3f * icon.fill.r + 0.59f * icon.fill.g + 0.11f * icon.fill.b;
        // Hairstyle's brown weighs 0.165 + 0.2065 + 0.022 = 0.3935, just under 0.4, and gets white
        // ink; the orange of Interests weighs about 0.63 and gets the dark one.
        const Platform::Color ink = light < 0.4f ? Platform::Color{1, 1, 1, 1} : Platform::Color{0.08f, 0.06f, 0.1f, 1};
        Engine::ShapeSprites::Icon(IconAtlas(), icon.slotName, icon.caption, icon.fill, ink);
        // The question mark has no wheel name. The test reads the first character, so a missing
        // name must be an empty string and not null.
        if (*icon.wheelName) Engine::ShapeSprites::Icon(IconAtlas(), icon.wheelName, icon.caption, icon.fill, ink);
    }
}

// Makes an image bound to the icon atlas, with its sprite left for the caller to pick.
UIImage* Icon(GameObject* parent, const std::string& name, Vec2 position, Vec2 size) {
    EnsureIcons();
    auto* image = MiniGameUi::Rect(parent, name, position, size)->GetGameObject()->AddComponent<UIImage>();
    image->SetAtlas(IconAtlas());
    // The icon lies on top of its button in IconButton, so it must not catch the pointer itself.
    image->raycastTarget = false;
    image->preserveAspect = true;
    return image;
}

} // namespace QOVA::TopicsUi
