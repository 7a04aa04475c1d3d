/*
 * Builds the developer scenes' widgets in layers: Rect places an object, Box and Text each put a
 * graphic on such an object, and Command joins a Box and a Text into a button. All of them take
 * positions to the right of and down from the parent's top left corner.
 */
#include "tools/dev/DevWidgets.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace QOVA::Tools::DevWidgets {

Engine::UI::RectTransform* Rect(const std::string& name, Engine::Transform* parent, float x, float y, float w, float h) {
    auto* rect = Engine::GameObject::Create(name, parent)->AddComponent<Engine::UI::RectTransform>();
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
    rect->SetSizeDelta({w, h});
    // Anchors and pivot sit at the top left, but the interface's y axis points up, so the downward
    // distance is negated: a y of 860 becomes -860.
    rect->SetAnchoredPosition({x, -y});
    return rect;
}

Engine::UI::Image* Box(const std::string& name, Engine::Transform* parent, float x, float y, float w, float h,
                       Platform::Color color) {
    auto* image = Rect(name, parent, x, y, w, h)->GetGameObject()->AddComponent<Engine::UI::Image>();
    image->SetColor(color);
    return image;
}

Engine::UI::Label* Text(Engine::Transform* parent, float x, float y, float w, float h, float size, Platform::Color color,
                        Engine::TextAlignment alignment) {
    auto* label = Rect("Label", parent, x, y, w, h)->GetGameObject()->AddComponent<Engine::UI::Label>();
    label->fontSize = size;
    label->SetColor(color);
    label->alignment = alignment;
    // The label lies over its button's image and must not catch the pointer, or the image below
    // would not be hit.
    label->raycastTarget = false;
    return label;
}

Engine::UI::Button* Command(Engine::Transform* parent, float x, float y, float w, float h, const std::string& caption,
                            std::function<void()> action, Engine::UI::Label** captionLabel) {
    auto* image = Box(caption.empty() ? "Button" : caption, parent, x, y, w, h, ButtonFill);
    auto* button = image->GetGameObject()->AddComponent<Engine::UI::Button>();
    button->targetGraphic = image;
    // The caption is inset by 6 on both sides and its size follows the height: a button of 280 by
    // 64 gets a label 268 wide with a font size of 28.8.
    auto* label = Text(&image->GetTransform(), 6, 0, w - 12, h, h * 0.45f, Ink, Engine::TextAlignment::Center);
    label->SetText(caption);
    if (captionLabel) *captionLabel = label;
    // An empty action is not added, as calling an empty std::function throws.
    if (action) button->onClick.AddListener(std::move(action));
    return button;
}

// The links do not wrap: the first button gets no link up and the last none down. Links to the
// left and right are left alone.
void LinkVertically(const std::vector<Engine::UI::Button*>& buttons) {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        auto& navigation = buttons[i]->navigation;
        navigation.mode = Engine::UI::NavigationMode::Explicit;
        if (i > 0) navigation.selectOnUp = buttons[i - 1];
        if (i + 1 < buttons.size()) navigation.selectOnDown = buttons[i + 1];
    }
}

} // namespace QOVA::Tools::DevWidgets
