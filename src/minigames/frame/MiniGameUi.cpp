/*
 * Builds small interface pieces out of game objects and components, each one resting on the
 * simpler ones. Rect makes the object and places it, Text and Panel add a label or an image to it,
 * Button stacks two panels and a label, and HintButton adds a price tag to a Button. The builders
 * return the component that callers go on to adjust. The round sprites at the end are looked up by
 * name, so the name decides which picture is drawn.
 */
#include "minigames/frame/MiniGameUi.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/render/ShapeSprites.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "minigames/kit/BackdropPanel.h"
#include "ui/UIButton.h"
#include "ui/UICheatButton.h"
#include "ui/UIResultLabel.h"
#include "model/text/GameText.h"

namespace QOVA::MiniGameUi {

// The parent is dereferenced at once, so it must not be null. The new object is reached again
// through GetGameObject() on the returned rect.
Engine::UI::RectTransform* Rect(GameObject* parent, const std::string& name, Vector2 position, Vector2 size) {
    GameObject* object = GameObject::Create(name, &parent->GetTransform());
    auto* rect = object->AddComponent<Engine::UI::RectTransform>();
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

Engine::UI::Label* Text(GameObject* parent, const std::string& name, Vector2 position, Vector2 size, float fontSize,
                        Color colour, Engine::TextAlignment alignment) {
    auto* label = Rect(parent, name, position, size)->GetGameObject()->AddComponent<Engine::UI::Label>();
    label->fontSize = fontSize;
    label->SetColor(colour);
    label->alignment = alignment;
    // Labels let taps through, so a caption does not block the button it lies on.
    label->raycastTarget = false;
    return label;
}

Engine::UI::Label* Text(GameObject* parent, const std::string& name, Vector2 position, Vector2 size, float fontSize,
                        Color colour) {
    return Text(parent, name, position, size, fontSize, colour, Engine::TextAlignment::Center);
}

// The image's raycastTarget is left as it is, so a panel that must not catch taps has to be
// switched off by the caller, as Button does with its face.
Engine::UI::Image* Panel(GameObject* parent, const std::string& name, Vector2 position, Vector2 size, Color colour) {
    auto* image = Rect(parent, name, position, size)->GetGameObject()->AddComponent<Engine::UI::Image>();
    image->SetColor(colour);
    return image;
}

BackdropPanel* SeeThroughPanel(GameObject* parent, const std::string& name, Vector2 position, Vector2 size,
                               Color colour) {
    auto* panel = Rect(parent, name, position, size)->GetGameObject()->AddComponent<BackdropPanel>();
    panel->SetColor(colour);
    return panel;
}

// The frame is 16 larger than the size asked for, which leaves an edge of 8 on each side: 360x110
// gives a frame of 376x126. Both button components sit on the frame, and the face and caption are
// its children.
UIButton* Button(GameObject* parent, const std::string& name, Vector2 position, Vector2 size, Color fill, Color edge,
                 const std::string& caption, float fontSize) {
    Engine::UI::Image* frame = Panel(parent, name, position, {size.x + 16, size.y + 16}, edge);
    GameObject* object = frame->GetGameObject();
    // The face covers most of the frame, so it must not take the taps meant for the button beneath
    // it.
    Panel(object, name + "Face", {0, 0}, size, fill)->raycastTarget = false;
    object->AddComponent<Engine::UI::Button>();
    auto* button = object->AddComponent<UIButton>();
    // A longer caption (a hint's "Open bottom row") shrinks to stay on its button.
    auto* label = Text(object, name + "Label", {0, 0}, {size.x - 12, size.y - 8}, fontSize, Ink);
    label->bold = true;
    label->autoSize = true;
    label->fontSizeMax = fontSize;
    // Keeps the smallest size from going above the largest: 52 shrinks down to 18 at most, while a
    // font size of 12 stays at 12.
    label->fontSizeMin = std::min(fontSize, 18.0f);
    // A caption given by its key reads in the player's language.
    label->SetText(!caption.empty() && caption[0] == '#' ? Model::GameText::GetString(caption) : caption);
    // HintButton gets the caption back through Label() to move it aside.
    button->SetLabel(label);
    return button;
}

// The font follows the height, so 110 gives 49.5. The cheat component is added to the same object
// as the UIButton.
UICheatButton* HintButton(GameObject* parent, const std::string& name, Vector2 position, Vector2 size,
                          const std::string& caption) {
    UIButton* hint = Button(parent, name, position, size, {1, 0.85f, 0.2f, 1}, {0.5f, 0.35f, 0, 1}, caption,
                            size.y * 0.45f);
    auto* cheat = hint->GetGameObject()->AddComponent<UICheatButton>();
    // The caption keeps left of the price tag, which sits on the button's upper right corner.
    if (auto* label = hint->Label()) {
        auto* rect = Engine::UI::RectTransform::Of(label->GetGameObject());
        // Measured from the button's centre at a width of 360, the caption is 298 wide and runs
        // from -174 to 124, while the tag starts at 145. The gap of 21 stays the same for other
        // widths, so change these numbers together with the tag's.
        rect->SetSizeDelta({size.x - 62, size.y - 8});
        rect->SetAnchoredPosition({-25, 0});
    }
    GameObject* tag = Panel(hint->GetGameObject(), "PriceTag", {size.x / 2 + 20, size.y / 2 - 15}, {110, 70},
                            {0.98f, 0.75f, 0.1f, 1})
                          ->GetGameObject();
    cheat->SetCostLabel(Text(tag, "Cost", {0, 0}, {100, 60}, 36, Ink));
    return cheat;
}

Engine::SpritePtr RoundSprite(const std::string& name, const std::string& caption, Color fill, Color text) {
    // A caption stands in for a picture the pack should hold; a plain disc is a shape of its own.
    if (!caption.empty()) return Engine::ShapeSprites::Icon("", name, caption, fill, text);
    return CaptionDisc(name, caption, fill, text);
}

// The name alone is the key: a second call with the same name returns the first sprite, even if
// its caption or colours differ. Use a separate name for each look.
Engine::SpritePtr CaptionDisc(const std::string& name, const std::string& caption, Color fill, Color text) {
    if (auto existing = Engine::Sprites::Find(name)) return existing;
    auto sprite = Engine::ShapeSprites::Cap(name, caption, Engine::CapShape::Circle, fill, text);
    Engine::Sprites::Register(sprite);
    return sprite;
}

} // namespace QOVA::MiniGameUi
