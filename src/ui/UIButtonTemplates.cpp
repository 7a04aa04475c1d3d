/*
 * Builds a styled button in code: the root carries the image, the toolkit button and the
 * controllers, and two child objects hold the caption and the prompt icon. Register stores one
 * builder per style name, and each runs BuildButton with an empty caption. Sizes and margins are
 * worked out once from the root's rect, so it should have its size before the build.
 */
#include "ui/UIButtonTemplates.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIButton.h"
#include "ui/UIButtonStateController.h"
#include "ui/UIButtonStyles.h"
#include "ui/UIPairwrightButtonVisualController.h"

namespace QOVA {

// Each name is both a style key looked up in the pack and the end of a template name. The array
// size is repeated in the header and must change with the list.
const char* const UIButtonTemplates::StyleNames[9] = {"Base", "Primary", "Secondary", "Back",    "Option",
                                                      "Tab",  "Cheat",   "Icon",      "Continue"};

void UIButtonTemplates::Register() {
    for (const char* style : StyleNames) {
        std::string name = style;
        // The name is captured by value because the builder can run long after this loop has
        // ended.
        Engine::TemplateRegistry::Register("UI/Button/" + name,
                                           [name](Engine::GameObject& root) { BuildButton(root, name); });
    }
}

UIButton* UIButtonTemplates::BuildButton(Engine::GameObject& root, const std::string& styleName,
                                         const std::string& caption) {
    // Built inactive, so the controller wakes with its style in place.
    bool wasActive = root.ActiveSelf();
    root.SetActive(false);
    auto* rect = Engine::UI::RectTransform::Of(&root);
    // A root without a height yet is treated as 60 high, so no part gets a zero size.
    float height = rect->Size().y > 0 ? rect->Size().y : 60;
    auto* image = root.AddComponent<Engine::UI::Image>();
    image->type = Engine::UI::ImageType::Sliced;
    root.AddComponent<Engine::UI::Button>();
    root.AddComponent<UIButtonStateController>()->SetStyle(UIButtonStyles::Get(styleName));
    auto* button = root.AddComponent<UIButton>();
    button->SetScaleParent(rect);

    auto* labelObject = Engine::GameObject::Create("Label", &root.GetTransform());
    auto* labelRect = labelObject->AddComponent<Engine::UI::RectTransform>();
    labelRect->Stretch();
    // The caption stays centred: the prompt's room at the left end is kept on both sides.
    float width = rect->Size().x > 0 ? rect->Size().x : height * 4;
    // At 240 by 60 this is min(45, 48) = 45; at 60 by 60 the width limit wins with 12, which
    // leaves the caption some room.
    float pad = std::min(height * 0.75f, width * 0.2f);
    labelRect->SetOffsetMin({pad, 0});
    labelRect->SetOffsetMax({-pad, 0});
    auto* label = labelObject->AddComponent<Engine::UI::Label>();
    label->SetText(caption);
    label->alignment = Engine::TextAlignment::Center;
    label->wordWrapping = false;
    label->autoSize = true;
    label->fontSizeMin = 12;
    // Text is fitted between 12 and 0.4 of the height, so up to 24 on a button 60 high.
    label->fontSizeMax = height * 0.4f;
    label->fontSize = height * 0.4f;
    label->raycastTarget = false;
    button->SetLabel(label);

    auto* iconObject = Engine::GameObject::Create("Prompt", &root.GetTransform());
    auto* iconRect = iconObject->AddComponent<Engine::UI::RectTransform>();
    iconRect->SetAnchors({0, 0.5f}, {0, 0.5f});
    iconRect->SetSizeDelta({height * 0.6f, height * 0.6f});
    iconRect->SetAnchoredPosition({height * 0.45f, 0});
    auto* icon = iconObject->AddComponent<Engine::UI::Image>();
    icon->raycastTarget = false;
    button->SetPromptIcon(icon);
    // Beside a shown prompt the caption starts past the icon; a wide button keeps it centred, a
    // narrow one gives it the room right of the icon (its size shrinks to fit there).
    const float besideIcon = height * 0.85f;
    // At height 60 the icon needs 51. A width of 240 leaves 240 - 102 = 138, at least 120, so both
    // margins are 51. A width of 200 leaves 98, so the right margin drops to min(40, 12) = 12.
    const bool roomToCentre = width - 2 * besideIcon >= height * 2;
    button->SetLabelMargins(pad, besideIcon, roomToCentre ? besideIcon : std::min(pad, height * 0.2f));

    auto* visuals = root.AddComponent<UIPairwrightButtonVisualController>();
    visuals->SetLabel(label);
    button->SetVisualDefinitionController(visuals);
    // Comes after all parts are wired, and a root that was inactive before stays so.
    root.SetActive(wasActive);
    return button;
}

} // namespace QOVA
