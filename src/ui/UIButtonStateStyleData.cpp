/*
 * Chooses the style entries that fit a button's state and puts them on the button. For each kind
 * of entry, FindBest walks a list of keys from exact to general through the style and its parents,
 * skipping entries whose platform condition fails. UpdateButtonFromStateController then applies
 * sprite, colour, scale, visual definition and prompt one by one, and a kind with no match leaves
 * that part of the button as it was, except the prompt icon, which is hidden. The current input
 * type comes from the shared InputManager for the conditions, but as an argument for the prompt.
 */
#include "ui/UIButtonStateStyleData.h"

#include <array>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/tween/Easing.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Image.h"
#include "input/InputManager.h"
#include "input/InputRoot.h"
#include "ui/InputActionLookup.h"
#include "ui/UIButton.h"
#include "ui/UIButtonStateController.h"

namespace QOVA {

namespace {
using Key = std::pair<UIButtonBaseState, UIButtonInputState>;
constexpr auto None = UIButtonInputState::None;
constexpr auto Normal = UIButtonBaseState::Normal;

// An entry without a sprite is passed over, so the search goes on to a more general key instead of
// blanking the image. Other kinds of entry use the template below and count as they are.
bool Counts(const UIButtonStateSprite& entry) { return entry.sprite != nullptr; }
template <class Entry>
bool Counts(const Entry&) {
    return true;
}

// The style that answers for a kind is the nearest one in the chain whose list of it has entries;
// a key is then looked for in that style and its parents, nearest first.
template <class Entry, class ListOf>
const Entry* FindBest(const UIButtonStateStyleData* style, ListOf list, const std::vector<Key>& keys) {
    const UIButtonStateStyleData* answering = style;
    while (answering && (answering->*list)().empty()) answering = answering->ParentStyle().get();
    if (!answering) return nullptr;
    // Keys are the outer loop, so an exact match in a parent beats a general one in the child: for
    // Highlighted and Hovered, a parent's Highlighted/Hovered entry wins over the child's
    // Highlighted/None. Within one list the first match wins, so the order of entries matters.
    for (const Key& key : keys)
        for (const UIButtonStateStyleData* s = answering; s; s = s->ParentStyle().get())
            for (const Entry& entry : (s->*list)())
                if (entry.state == key.first && entry.inputState == key.second &&
                    UIButtonStateStyleData::CheckPlatformCondition(entry.platformCondition) && Counts(entry))
                    return &entry;
    return nullptr;
}

// Falls back by dropping the input state first and the base state second. Disabled and Hovered
// tries Disabled/Hovered, Disabled/None and Normal/None, and so never borrows the Normal/Hovered
// look.
std::vector<Key> ThreeKeys(UIButtonBaseState state, UIButtonInputState inputState) {
    return {{state, inputState}, {state, None}, {Normal, None}};
}
// Adds the Normal entry with the same input state before the last fallback. A style that defines
// only Normal/None and Normal/Pressed scales therefore still reacts when a Highlighted button is
// pressed.
std::vector<Key> FourKeys(UIButtonBaseState state, UIButtonInputState inputState) {
    return {{state, inputState}, {state, None}, {Normal, inputState}, {Normal, None}};
}

Engine::UI::Image* TargetImage(UIButton* button) {
    Engine::UI::Button* toolkit = button ? button->Button() : nullptr;
    if (!toolkit) return nullptr;
    // A target graphic that is not an Image gives null; the button's own Image is used only when
    // no target graphic is set.
    if (auto* graphic = toolkit->targetGraphic.Get()) return dynamic_cast<Engine::UI::Image*>(graphic);
    return toolkit->GetComponent<Engine::UI::Image>();
}
} // namespace

std::string UIButtonState::ToString() const {
    return Platform::EnumInfo<UIButtonBaseState>::NameOf(state) + "/" +
           Platform::EnumInfo<UIButtonInputState>::NameOf(inputState) + "/" +
           Platform::EnumInfo<UIButtonPlatformCondition>::NameOf(platformCondition);
}

const UIButtonStateSprite* UIButtonStateStyleData::FindBestSpriteState(UIButtonBaseState state,
                                                                       UIButtonInputState inputState) const {
    return FindBest<UIButtonStateSprite>(this, &UIButtonStateStyleData::SpriteStates, ThreeKeys(state, inputState));
}
const UIButtonStateColor* UIButtonStateStyleData::FindBestColorState(UIButtonBaseState state,
                                                                     UIButtonInputState inputState) const {
    return FindBest<UIButtonStateColor>(this, &UIButtonStateStyleData::ColorStates, ThreeKeys(state, inputState));
}
const UIButtonStateScale* UIButtonStateStyleData::FindBestScaleState(UIButtonBaseState state,
                                                                     UIButtonInputState inputState) const {
    return FindBest<UIButtonStateScale>(this, &UIButtonStateStyleData::ScaleStates, FourKeys(state, inputState));
}
const UIButtonStateVisualDefinition*
UIButtonStateStyleData::FindBestVisualDefinitionState(UIButtonBaseState state, UIButtonInputState inputState) const {
    return FindBest<UIButtonStateVisualDefinition>(this, &UIButtonStateStyleData::VisualDefinitionStates,
                                                   FourKeys(state, inputState));
}
const UIButtonStateInputPromptData*
UIButtonStateStyleData::FindBestInputPromptState(UIButtonBaseState state, UIButtonInputState inputState) const {
    return FindBest<UIButtonStateInputPromptData>(this, &UIButtonStateStyleData::InputPromptStates,
                                                  ThreeKeys(state, inputState));
}

// Tells whether one input type is among those a condition names. Gamepad, for example, meets
// DpadOnly, TouchAndDpad, PointerAndDpad and the condition that names all three.
bool UIButtonStateStyleData::ConditionHolds(UIButtonPlatformCondition condition, InputType type) {
    bool touch = type == InputType::Touch, pointer = type == InputType::MouseKeyboard, pad = type == InputType::Gamepad;
    switch (condition) {
    case UIButtonPlatformCondition::TouchOnly:
        return touch;
    case UIButtonPlatformCondition::PointerOnly:
        return pointer;
    case UIButtonPlatformCondition::DpadOnly:
        return pad;
    case UIButtonPlatformCondition::TouchAndPointer:
        return touch || pointer;
    case UIButtonPlatformCondition::TouchAndDpad:
        return touch || pad;
    case UIButtonPlatformCondition::PointerAndDpad:
        return pointer || pad;
    case UIButtonPlatformCondition::TouchAndPointerAndDpad:
        return true;
    }
    // Reached only by a value outside the enum, which then holds for no input type.
    return false;
}

bool UIButtonStateStyleData::CheckPlatformCondition(UIButtonPlatformCondition condition) {
    InputManager* manager = InputRoot::CurrentInputManager();
    // With no manager every condition holds, so entries are told apart by state and list order
    // alone.
    if (!manager) return true;
    return ConditionHolds(condition, manager->CurrentInputType());
}

// Applies the best entry of each kind independently, so one update may take its sprite from this
// style and its scale from a parent. The highlight image is optional.
void UIButtonStateStyleData::UpdateButtonFromStateController(UIButtonBaseState state, UIButtonInputState inputState,
                                                             UIButton* button, bool animate, InputType inputType,
                                                             Engine::UI::Image* highlight) const {
    if (!button) return;
    Engine::UI::Image* image = TargetImage(button);
    if (const auto* entry = FindBestSpriteState(state, inputState); entry && image) image->sprite = entry->sprite;
    if (const auto* entry = FindBestColorState(state, inputState); entry && image)
        image->CrossFadeColor(entry->color, animate ? 0.2f : 0.0f, true);
    if (const auto* entry = FindBestScaleState(state, inputState)) {
        if (auto* scaleParent = button->ScaleParent()) {
            Engine::GameObject* go = scaleParent->GetGameObject();
            // Ends a running scale tween before the current scale is read, so it cannot go on
            // pulling towards the old target. A press that interrupts a release starts from
            // whatever scale had been reached.
            Engine::Tweens::Kill(go);
            Platform::Vector3 current = scaleParent->GetTransform().LocalScale();
            // Starts no tween when x and y already have the wanted scale, as when a state is
            // applied again unchanged.
            if (current.x != entry->scale || current.y != entry->scale) {
                Platform::Vector3 to{entry->scale, entry->scale, entry->scale};
                if (animate)
                    Engine::ObjectTweens::Scale(go, to, entry->animationDuration)->SetRealTime();
                else
                    scaleParent->GetTransform().SetLocalScale(to);
            }
        }
    }
    if (const auto* entry = FindBestVisualDefinitionState(state, inputState))
        button->ApplyVisualDefinition(entry->definition.get());
    UpdatePromptIcon(inputState, button, FindBestInputPromptState(state, inputState), inputType);
    UpdateHighlight(inputState, highlight, animate);
}

// Shows the icon only for a gamepad and only when a sprite for the bound action is found. It needs
// both a controller and an icon; without either the caption is not refitted.
void UIButtonStateStyleData::UpdatePromptIcon(UIButtonInputState inputState, UIButton* button,
                                              const UIButtonStateInputPromptData* prompt, InputType inputType) const {
    UIButtonStateController* controller = button->ButtonStateController();
    Engine::UI::Image* icon = button->PromptIcon();
    if (!controller || !icon) return;
    Engine::GameObject* iconObject = icon->GetGameObject();
    // However the icon ends up, the caption makes room for it or takes its room back.
    struct FitCaption {
        UIButton* button;
        Engine::GameObject* icon;
        // The destructor runs on each return below, after the last SetActive, so the caption is
        // fitted to the icon's final state.
        ~FitCaption() { button->FitLabelToPrompt(icon->ActiveSelf()); }
    } fitCaption{button, iconObject};
    // Global suppression wins over the prompt entry unless this button's controller opts out.
    if (SuppressAllPrompts && !controller->IgnorePromptSuppression()) {
        iconObject->SetActive(false);
        return;
    }
    Engine::UI::Button* toolkit = button->Button();
    bool interactable = toolkit && toolkit->IsInteractable();
    // A Hovered, interactable button with an action shows its prompt on a gamepad. With input
    // state None it needs alwaysShowPrompt, and when not interactable it needs
    // forceWhenNotInteractable; a button in both situations needs both flags.
    bool show = inputType == InputType::Gamepad && prompt && !prompt->interactAction.empty() &&
                (interactable || prompt->forceWhenNotInteractable) &&
                (inputState != UIButtonInputState::None || prompt->alwaysShowPrompt);
    iconObject->SetActive(show);
    InputManager* manager = InputRoot::CurrentInputManager();
    // Without a prompt the icon is already hidden by now. Without a manager no binding can be
    // looked up, so the icon keeps the sprite it has.
    if (!manager || !prompt) return;
    Engine::SpritePtr sprite = InputActionLookup::BindingSprite(manager, prompt->interactAction);
    // The sprite is refreshed even while the icon is hidden. If none is found the icon is switched
    // off, even when the conditions above had shown it.
    if (sprite)
        icon->sprite = sprite;
    else
        iconObject->SetActive(false);
}

void UIButtonStateStyleData::UpdateHighlight(UIButtonInputState inputState, Engine::UI::Image* highlight,
                                             bool animate) {
    // UIButtonStateController passes null here, so its updates end at this point.
    if (!highlight) return;
    Engine::GameObject* go = highlight->GetGameObject();
    if (inputState == UIButtonInputState::Hovered ||
        (inputState == UIButtonInputState::Pressed && highlight->Alpha() < 1)) {
        // A fade-out still running would pull the alpha back down after it is set to 1.
        Engine::Tweens::Kill(go);
        highlight->SetAlpha(1);
    } else if (highlight->Alpha() > 0) {
        // Replaces a fade already under way, so a repeated update starts again from the present
        // alpha with a full 0.25 seconds. At alpha 0 this branch is not entered and no tween is
        // made.
        Engine::Tweens::Kill(go);
        if (animate)
            Engine::ObjectTweens::Alpha(go, 0, 0.25f)->SetEase(Engine::Ease::InSine).SetRealTime();
        else
            highlight->SetAlpha(0);
    }
}

} // namespace QOVA
