#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "platform/Math.h"

namespace Engine::UI {
class Label;
class RectTransform;
} // namespace Engine::UI

namespace QOVA {

// A full-screen catcher that reports the first input of any kind while it is switched on.
class BioDescriptionInputListener : public Engine::Component {
public:
    Engine::Event<> InputWasUsed;
    void Update() override;
    // Whether any key or button went down this frame, a stick or d-pad is off centre, or a touch began.
    static bool AnyInputThisFrame();
};

// The small bubble explaining one bio item.
class BioDescriptionBubble : public Engine::Component {
public:
    bool useInputBlocker = true;
    void SetParts(Engine::UI::RectTransform* image, Engine::UI::Label* text, BioDescriptionInputListener* listener);
    void Show(const std::string& text, Platform::Vector3 position, bool useInputBlocker);
    void Hide();
    void SetPositions(Platform::Vector3 position);
    bool IsShown() const;
    bool IsBlocking() const;
    const std::string& Text() const { return _shownText; }

private:
    Engine::ObjectRef<Engine::UI::RectTransform> _image;
    Engine::ObjectRef<Engine::UI::Label> _text;
    Engine::ObjectRef<BioDescriptionInputListener> _listener;
    Platform::Vector2 _imageStart{};
    Engine::Subscription _inputUsed;
    std::string _shownText;
};

} // namespace QOVA
