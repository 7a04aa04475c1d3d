#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "engine/ui/Label.h"

namespace QOVA {

// A label whose "@Map/Action" words show the button or key of that action on the device in
// use, optionally with a different text per input type. A person's text put into it should go
// through Platform::TextMarkup::Literal first, like any label text.
class UIInputPromptText : public Engine::Component {
public:
    void SetTextComponent(Engine::UI::Label* label) { _textComponent = label; }
    void SetText(const std::string& rawText);
    void SetText(const std::string& mouseKeyboardText, const std::string& gamepadText, const std::string& touchText);
    // A wait's prompt: the click text under the mouse, the press text while the keys or a pad are in
    // use (Submit ends every wait), the tap text on a touch screen.
    void SetWaitText(const std::string& clickText, const std::string& pressText, const std::string& tapText);
    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::ObjectRef<Engine::UI::Label> _textComponent;
    std::string _rawText, _mouseKeyboardText, _gamepadText, _touchText;
    bool _hasMultiInputText = false;
    bool _pressOnKeyboard = false;
    Engine::Subscription _typeChanged, _deviceChanged;
};

} // namespace QOVA
