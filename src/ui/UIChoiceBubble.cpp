/*
 * Fills a bubble of option buttons from a config, pops it up with a scale tween and reports the
 * option clicked. SetParts has to run first, since the header, the slots and the styles come from
 * it. ShowChoice stores a copy of the config and gives item i to slot i. A click comes back
 * through ButtonClicked, which finds the slot's index again and uses it to look up the item in
 * that stored copy, so the shared index is what ties showing and choosing together.
 */
#include "ui/UIChoiceBubble.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/helpers/UIToolbox.h"
#include "engine/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/render/TextBlock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutElement.h"
#include "input/UISelectableCandidate.h"
#include "platform/Log.h"
#include "ui/UIButton.h"
#include "ui/UIChoiceBubbleButton.h"
#include "ui/UIRootHooks.h"
#include "ui/UISoundEvents.h"

namespace QOVA {

void UIChoiceBubble::SetParts(Engine::UI::Label* header, std::vector<UIChoiceBubbleButton*> buttons,
                              std::vector<ButtonStyleDataPair> styles) {
    _headerLabel = header;
    _buttons.clear();
    for (UIChoiceBubbleButton* button : buttons) _buttons.emplace_back(button);
    _buttonStyles = std::move(styles);
}

// The search stops at the first match, so of two pairs for one style the earlier wins. A style
// without a pair gives a null style, which ShowChoice hands to the slot as it is.
UIButtonStyle UIChoiceBubble::GetButtonStyleData(ButtonStyle style) const {
    for (const auto& pair : _buttonStyles)
        if (pair.Style() == style) return pair.StyleData();
    return nullptr;
}

void UIChoiceBubble::ShowChoice(const Config& config) {
    // ButtonClicked reads the chosen item from this copy, at a time when the caller's config may
    // be gone.
    _config = config;
    _containsLie = false;
    if (_headerLabel) {
        _headerLabel->SetText(config.Header());
        FitHeader();
    }
    const auto& items = _config.Items();
    for (size_t i = 0; i < _buttons.size(); ++i) {
        UIChoiceBubbleButton* slot = _buttons[i].Get();
        if (!slot) continue;
        // With four slots and two items, slots 0 and 1 are set up and slots 2 and 3 are switched
        // off. Items past the last slot are not shown and do not count towards _containsLie.
        if (i >= items.size()) {
            slot->GetGameObject()->SetActive(false);
            continue;
        }
        slot->GetGameObject()->SetActive(true);
        slot->Setup(items[i], GetButtonStyleData(items[i].style));
        if (items[i].truthOrLie == TruthOrLie::Lie) _containsLie = true;
    }
    // The gamepad focus goes to the first option that can be chosen.
    bool focusGiven = false;
    for (auto& ref : _buttons) {
        UIChoiceBubbleButton* slot = ref.Get();
        if (!slot || !slot->GetGameObject()->ActiveSelf() || !slot->InnerButton()) continue;
        Engine::GameObject* buttonObject = slot->InnerButton()->GetGameObject();
        auto* candidate = buttonObject->GetComponent<UISelectableCandidate>();
        // Reads the state that Setup has just set, so this loop has to follow the one above. If
        // slot 0 is Disabled and slots 1 and 2 are Pink, only slot 1 is wanted: slot 2 comes after
        // focusGiven turned true.
        bool wanted = !focusGiven && slot->IsInteractable();
        // Acts only on a difference, so showing the bubble again does not stack a second candidate
        // on the same button.
        if (wanted && !candidate)
            buttonObject->AddComponent<UISelectableCandidate>();
        else if (!wanted && candidate)
            Engine::DestroyImmediate(candidate);
        focusGiven = focusGiven || wanted;
    }
    GetGameObject()->SetActive(true);
    // An earlier pop-up still running on this object would go on writing the scale against the new
    // one.
    Engine::Tweens::Kill(GetGameObject());
    GetTransform().SetLocalScale(VXToolbox::UIToolbox::UIVec3Zero());
    // Captured by value, so the completion callback needs nothing from the bubble, which may show
    // another choice by then.
    bool lie = _containsLie;
    Engine::ObjectTweens::Scale(GetGameObject(), VXToolbox::UIToolbox::UIVec3One(), ShowSeconds)
        ->SetEase(Engine::Ease::OutBack)
        .OnComplete([lie] {
            if (lie) UIRootHooks::ShowTutorial(LieTutorial);
        });
    UISoundEvents::Play("BubbleAppearSFX");
}

void UIChoiceBubble::FitHeader() {
    Engine::UI::Label* label = _headerLabel.Get();
    auto* element = label ? label->GetGameObject()->GetComponent<Engine::UI::LayoutElement>() : nullptr;
    // Without a layout element, or without a positive width to wrap at, the preferred height stays
    // as it was.
    if (!element || element->preferredWidth <= 0) return;
    // The header is drawn at the screen's pixel size, where a line of text can come out a little wider
    // than at the layout's size and wrap once more; its box is made for the lines it is drawn in.
    auto* canvas = label->GetGameObject()->GetComponentInParent<Engine::UI::Canvas>();
    // A missing canvas or a scale that is not positive counts as 1, which also keeps the division
    // below valid.
    const float scale = canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1.0f;
    Engine::TextStyle style;
    // With font size 20, width 400 and scale 1.5 the text is measured at size 30 in a width of
    // 600. A measured height of 108 pixels then becomes 108 / 1.5 = 72 in layout units.
    style.fontSize = std::max(1, static_cast<int>(std::lround(label->fontSize * scale)));
    style.wrapWidth = std::max(1.0f, element->preferredWidth * scale);
    style.lineSpacing = label->lineSpacing;
    style.richText = label->richText;
    style.bold = label->bold;
    style.italic = label->italic;
    style.outlineWidth = label->outlineWidth;
    Engine::TextBlock block;
    block.SetText(label->Text());
    block.SetStyle(style);
    const float drawn = block.Size().y / scale;
    // Never shorter than the layout's own measure of it.
    style.fontSize = std::max(1, static_cast<int>(std::lround(label->fontSize)));
    style.wrapWidth = element->preferredWidth;
    block.SetStyle(style);
    element->preferredHeight = label->Text().empty() ? -1 : std::max(drawn, block.Size().y);
}

void UIChoiceBubble::ButtonClicked(UIChoiceBubbleButton* button) {
    // Cleared before the bubble hides, so the selection does not stay on a button that is no
    // longer active.
    if (auto* events = Engine::UI::EventSystem::Current()) events->SetSelectedGameObject(nullptr);
    // Hidden before the callbacks run: a listener that shows the next choice switches the object
    // on again, and hiding it afterwards would close that new choice.
    GetGameObject()->SetActive(false);
    int index = -1;
    for (size_t i = 0; i < _buttons.size(); ++i)
        if (_buttons[i].Get() == button) index = static_cast<int>(i);
    // The index is still -1 when the button is not one of the slots. That case and a slot beyond
    // the last item both end here, with neither callback run.
    if (index < 0 || index >= static_cast<int>(_config.Items().size())) {
        Platform::Log::Error("Index is out of range for choice bubble click");
        return;
    }
    // A listener may show the next choice, which replaces the config.
    ConfigItem item = _config.Items()[static_cast<size_t>(index)];
    OnChoice.Invoke(item);
    if (item.onSelected) item.onSelected();
}

// A slot that ShowChoice switched off counts as missing: with two items shown, index 2 logs an
// error and gives null even if a third slot exists.
UIChoiceBubbleButton* UIChoiceBubble::GetChoiceButtonForIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(_buttons.size())) {
        Platform::Log::Error(fmt::format("Accessing choice bubble button index {} which is out of range.", index));
        return nullptr;
    }
    UIChoiceBubbleButton* slot = _buttons[static_cast<size_t>(index)].Get();
    if (!slot || !slot->GetGameObject()->ActiveSelf()) {
        Platform::Log::Error(fmt::format("Accessing choice bubble button index {} which is not active.", index));
        return nullptr;
    }
    return slot;
}

// A bad index is logged by the lookup; a slot without an inner button gives null with no log line.
UIButton* UIChoiceBubble::GetButtonForIndex(int index) const {
    UIChoiceBubbleButton* slot = GetChoiceButtonForIndex(index);
    return slot ? slot->InnerButton() : nullptr;
}

} // namespace QOVA
