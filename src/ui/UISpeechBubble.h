/*
 * Gives a character's line a body, a tail, icons and a prompt, using widgets that a builder hands
 * over. UIWidgetTemplates::BuildSpeechBubble adds the component, then calls SetParts and
 * SetIconSlots, and leaves the root inactive. The speech and thought halves are separate sets of
 * widgets, so label, layout element and prompt icon exist twice. The widgets are held as ObjectRef
 * and read afresh by the getters, so a caller has to allow for null.
 */
#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "engine/input/InputAction.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "platform/EnumInfo.h"

namespace QOVA {

// A forward declaration is enough because this header names UIImage only in pointers and ObjectRef
// fields; code that calls into an icon includes ui/UIImage.h itself.
class UIImage;

// A character's bubble: one line with a speech tail, a thought tail or none, fitted to its text,
// with up to three icons and, while a gamepad is in use, the button prompt of an input action.
class UISpeechBubble : public Engine::Component {
public:
    QOVA_NESTED_ENUM(TailType, None = 0, Speech = 1, Thought = 2)
    static constexpr float ShowSeconds = 0.5f;

    bool shouldAutoSizeWidth = true;
    // The template gives both label layouts a preferred width of 160, the same as this lower
    // bound, but the two numbers are set separately.
    float autoMinWidth = 160;
    float autoMaxWidth = 720;
    // The action whose gamepad button is shown as the prompt.
    Engine::InputAction* promptInputAction = nullptr;

    // The builder's hand-over set, with null defaults so that a field left out reads as absent.
    // BuildSpeechBubble fills all eleven before it calls SetParts.
    struct Parts {
        Engine::UI::RectTransform* scaleParent = nullptr;
        Engine::UI::Label* speechText = nullptr;
        Engine::UI::RectTransform* speechTransform = nullptr;
        Engine::UI::Image* speechTail = nullptr;
        Engine::UI::LayoutElement* speechLayout = nullptr;
        Engine::UI::Label* thoughtText = nullptr;
        Engine::UI::RectTransform* thoughtTransform = nullptr;
        // The thought tail is passed as a rectangle while the speech tail is passed as an image,
        // so swapping one for the other also means changing the stored type.
        Engine::UI::RectTransform* thoughtTail = nullptr;
        Engine::UI::LayoutElement* thoughtLayout = nullptr;
        Engine::UI::Image* speechPromptIcon = nullptr;
        Engine::UI::Image* thoughtPromptIcon = nullptr;
    };
    void SetParts(const Parts& parts);
    // Icon and backing of the left, middle and right slots.
    void SetIconSlots(UIImage* left, Engine::UI::Image* leftBacking, UIImage* middle, Engine::UI::Image* middleBacking,
                      UIImage* right, Engine::UI::Image* rightBacking);

    void Speech(const std::string& text, bool animate = true, bool shouldShowPrompt = false);
    void Thought(const std::string& text, bool animate = true, bool shouldShowPrompt = false);
    void Floating(const std::string& text, bool animate = true, bool shouldShowPrompt = false);
    // With onlyIfNotUsed, only a bubble that was never given a line is hidden.
    void Hide(bool onlyIfNotUsed = false);

    void SetLeftIcon(const std::string& spriteName, bool showBacking);
    void SetMiddleIcon(const std::string& spriteName, bool showBacking);
    void SetRightIcon(const std::string& spriteName, bool showBacking);
    void HideIcons();

    void RefreshPrompt();
    // Like the getters below, this reads null until SetParts has supplied the widget.
    Engine::UI::Label* SpeechText() const { return _speechText.Get(); }
    Engine::UI::Label* ThoughtText() const { return _thoughtText.Get(); }
    Engine::UI::RectTransform* SpeechPart() const { return _speechTransform.Get(); }
    Engine::UI::RectTransform* ThoughtPart() const { return _thoughtTransform.Get(); }
    Engine::UI::Image* SpeechPromptIcon() const { return _speechPromptIcon.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetupBubble(const std::string& text, TailType tailType, bool animate, bool shouldShowPrompt);
    static void SetIcon(UIImage* icon, Engine::UI::Image* backing, const std::string& spriteName, bool showBacking);

    Engine::ObjectRef<Engine::UI::RectTransform> _scaleParentRT;
    Engine::ObjectRef<Engine::UI::Label> _speechText;
    Engine::ObjectRef<Engine::UI::RectTransform> _speechTransform;
    Engine::ObjectRef<Engine::UI::Image> _speechTailImage;
    Engine::ObjectRef<Engine::UI::LayoutElement> _speechLayoutElement;
    Engine::ObjectRef<Engine::UI::Label> _thoughtText;
    Engine::ObjectRef<Engine::UI::RectTransform> _thoughtTransform;
    Engine::ObjectRef<Engine::UI::RectTransform> _thoughtTailImage;
    Engine::ObjectRef<Engine::UI::LayoutElement> _thoughtLayoutElement;
    // Slot order is left, middle, right, matching the arguments of SetIconSlots and the template's
    // indexes 0, 1 and 2.
    Engine::ObjectRef<UIImage> _leftIcon, _middleIcon, _rightIcon;
    Engine::ObjectRef<Engine::UI::Image> _leftIconBacking, _middleIconBacking, _rightIconBacking;
    Engine::ObjectRef<Engine::UI::Image> _speechPromptIcon, _thoughtPromptIcon;
    std::string _initialSpeechText, _initialThoughtText;
    bool _shouldShowPrompt = false;
    Engine::Subscription _typeChanged, _deviceChanged;
};

} // namespace QOVA
