/*
 * Shows a bubble in a speech, thought or tailless style, with optional icons and a gamepad button
 * prompt. Speech, Thought and Floating all go through SetupBubble, which writes the text, switches
 * the matching body and tail on and the others off, refreshes the prompt, and then activates and
 * scales the whole bubble. The prompt depends on the last request and on the current input device,
 * so it is also refreshed by input events while the bubble is enabled. Hide can be told to spare a
 * bubble whose text has been changed.
 */
#include "ui/UISpeechBubble.h"

#include <fmt/format.h>

#include "core/helpers/UIToolbox.h"
#include "engine/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
#include "input/InputManager.h"
#include "input/InputRoot.h"
#include "platform/Log.h"
#include "ui/UIImage.h"

namespace QOVA {

namespace {
// Accepts null, so callers can pass parts that were never supplied.
void SetObjectActive(Engine::Component* component, bool active) {
    if (component) component->GetGameObject()->SetActive(active);
}
} // namespace

void UISpeechBubble::SetParts(const Parts& parts) {
    _scaleParentRT = parts.scaleParent;
    _speechText = parts.speechText;
    _speechTransform = parts.speechTransform;
    _speechTailImage = parts.speechTail;
    _speechLayoutElement = parts.speechLayout;
    _thoughtText = parts.thoughtText;
    _thoughtTransform = parts.thoughtTransform;
    _thoughtTailImage = parts.thoughtTail;
    _thoughtLayoutElement = parts.thoughtLayout;
    _speechPromptIcon = parts.speechPromptIcon;
    _thoughtPromptIcon = parts.thoughtPromptIcon;
    // Remembers the texts the labels arrive with; Hide compares against them to tell whether the
    // bubble has been used. SetParts must therefore run before any text is written.
    _initialSpeechText = _speechText ? _speechText->Text() : std::string();
    _initialThoughtText = _thoughtText ? _thoughtText->Text() : std::string();
}

void UISpeechBubble::SetIconSlots(UIImage* left, Engine::UI::Image* leftBacking, UIImage* middle,
                                  Engine::UI::Image* middleBacking, UIImage* right, Engine::UI::Image* rightBacking) {
    _leftIcon = left;
    _leftIconBacking = leftBacking;
    _middleIcon = middle;
    _middleIconBacking = middleBacking;
    _rightIcon = right;
    _rightIconBacking = rightBacking;
}

void UISpeechBubble::OnEnable() {
    if (InputManager* manager = InputRoot::CurrentInputManager()) {
        // Both events matter: the type decides whether a prompt shows at all, and a change of
        // device may call for a different button sprite. The callbacks capture this, so OnDisable
        // drops them.
        _typeChanged = manager->OnInputTypeChanged.Subscribe([this](InputType) { RefreshPrompt(); });
        _deviceChanged = manager->OnInputDeviceChanged.Subscribe([this](Engine::InputDevice*) { RefreshPrompt(); });
    }
    RefreshPrompt();
}

void UISpeechBubble::OnDisable() {
    _typeChanged.Reset();
    _deviceChanged.Reset();
}

void UISpeechBubble::Speech(const std::string& text, bool animate, bool shouldShowPrompt) {
    SetupBubble(text, TailType::Speech, animate, shouldShowPrompt);
}
void UISpeechBubble::Thought(const std::string& text, bool animate, bool shouldShowPrompt) {
    SetupBubble(text, TailType::Thought, animate, shouldShowPrompt);
}
void UISpeechBubble::Floating(const std::string& text, bool animate, bool shouldShowPrompt) {
    SetupBubble(text, TailType::None, animate, shouldShowPrompt);
}

void UISpeechBubble::SetupBubble(const std::string& text, TailType tailType, bool animate, bool shouldShowPrompt) {
    _shouldShowPrompt = shouldShowPrompt;
    // Captures by reference, which holds because it is called within this function alone. Width is
    // adjusted after the text is set, since it depends on that text.
    auto write = [&](Engine::UI::Label* label, Engine::UI::LayoutElement* layout) {
        if (!label) return;
        label->SetText(text);
        if (shouldAutoSizeWidth && layout)
            VXToolbox::UIToolbox::AutoSizeTextWidth(label, layout, autoMinWidth, autoMaxWidth);
    };
    switch (tailType) {
    case TailType::Speech:
        write(_speechText.Get(), _speechLayoutElement.Get());
        break;
    case TailType::Thought:
        write(_thoughtText.Get(), _thoughtLayoutElement.Get());
        break;
    case TailType::None:
        break;
    default:
        // An unknown value returns here, before any part is switched or the bubble is activated.
        Platform::Log::Error(fmt::format("tailType {} is out of range", static_cast<int>(tailType)));
        return;
    }
    bool speech = tailType == TailType::Speech, thought = tailType == TailType::Thought;
    // Each part is set explicitly, so a bubble reused in another style keeps nothing from the last
    // one. None turns off both bodies and both tails.
    SetObjectActive(_speechTransform.Get(), speech);
    SetObjectActive(_speechTailImage.Get(), speech);
    SetObjectActive(_thoughtTransform.Get(), thought);
    SetObjectActive(_thoughtTailImage.Get(), thought);
    RefreshPrompt();

    GetGameObject()->SetActive(true);
    Engine::UI::RectTransform* scale = _scaleParentRT.Get();
    if (!scale) return;
    // An earlier show may still be animating; left running, its tween would go on overwriting the
    // scale set below.
    Engine::Tweens::Kill(scale->GetGameObject());
    if (!animate) {
        scale->GetTransform().SetLocalScale(VXToolbox::UIToolbox::UIVec3One());
        return;
    }
    // Starts from nothing and grows to full size over ShowSeconds; OutBack goes slightly past full
    // size before settling.
    scale->GetTransform().SetLocalScale(VXToolbox::UIToolbox::UIVec3Zero());
    Engine::ObjectTweens::Scale(scale->GetGameObject(), VXToolbox::UIToolbox::UIVec3One(), ShowSeconds)
        ->SetEase(Engine::Ease::OutBack);
}

// With onlyIfNotUsed, hides the bubble if both labels still hold their initial text. If the speech
// label began as "..." and now reads "Hello", the bubble stays. A missing label counts as
// untouched, and so does one rewritten with its initial text.
void UISpeechBubble::Hide(bool onlyIfNotUsed) {
    if (onlyIfNotUsed) {
        bool speechUntouched = !_speechText || _speechText->Text() == _initialSpeechText;
        bool thoughtUntouched = !_thoughtText || _thoughtText->Text() == _initialThoughtText;
        if (!speechUntouched || !thoughtUntouched) return;
    }
    GetGameObject()->SetActive(false);
}

void UISpeechBubble::SetIcon(UIImage* icon, Engine::UI::Image* backing, const std::string& spriteName,
                             bool showBacking) {
    if (!icon) return;
    icon->ChangeSprite(spriteName);
    icon->GetGameObject()->SetActive(true);
    if (backing) {
        // The backing's object is activated even when the backing isn't wanted, and showBacking
        // decides whether its image is enabled. This undoes HideIcons, which deactivates the
        // object.
        backing->GetGameObject()->SetActive(true);
        backing->SetEnabled(showBacking);
    }
}

void UISpeechBubble::SetLeftIcon(const std::string& spriteName, bool showBacking) {
    SetIcon(_leftIcon.Get(), _leftIconBacking.Get(), spriteName, showBacking);
}
void UISpeechBubble::SetMiddleIcon(const std::string& spriteName, bool showBacking) {
    SetIcon(_middleIcon.Get(), _middleIconBacking.Get(), spriteName, showBacking);
}
void UISpeechBubble::SetRightIcon(const std::string& spriteName, bool showBacking) {
    SetIcon(_rightIcon.Get(), _rightIconBacking.Get(), spriteName, showBacking);
}

void UISpeechBubble::HideIcons() {
    // The casts to the shared base give the list a single element type; empty slots come through
    // as null and are skipped.
    for (Engine::Component* part :
         {static_cast<Engine::Component*>(_leftIcon.Get()), static_cast<Engine::Component*>(_leftIconBacking.Get()),
          static_cast<Engine::Component*>(_middleIcon.Get()), static_cast<Engine::Component*>(_middleIconBacking.Get()),
          static_cast<Engine::Component*>(_rightIcon.Get()), static_cast<Engine::Component*>(_rightIconBacking.Get())})
        SetObjectActive(part, false);
}

// Needs both prompt icons, and leaves everything alone if either is missing. The sprite stays null
// unless a prompt was requested, the input is a gamepad and an action is set.
void UISpeechBubble::RefreshPrompt() {
    Engine::UI::Image* speechIcon = _speechPromptIcon.Get();
    Engine::UI::Image* thoughtIcon = _thoughtPromptIcon.Get();
    if (!speechIcon || !thoughtIcon) return;
    Engine::SpritePtr sprite;
    InputManager* manager = InputRoot::CurrentInputManager();
    if (_shouldShowPrompt && manager && manager->CurrentInputType() == InputType::Gamepad && promptInputAction)
        sprite = manager->GetBindingSprite(promptInputAction);
    for (Engine::UI::Image* icon : {speechIcon, thoughtIcon}) {
        // Without a sprite the icon keeps its previous image but its object is hidden, so a stale
        // button is not shown.
        if (sprite) icon->sprite = sprite;
        icon->GetGameObject()->SetActive(sprite != nullptr);
    }
}

} // namespace QOVA
