#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "engine/ui/Image.h"

namespace QOVA {

// Shows the "continue" hint that matches the input in use: touch, mouse or controller (with the
// submit action's button glyph).
class UIFullscreenButtonDisplay : public Engine::Component {
public:
    void SetDisplays(Engine::GameObject* touch, Engine::GameObject* mouse, Engine::GameObject* controller) {
        _touchDisplay = touch;
        _mouseDisplay = mouse;
        _controllerDisplay = controller;
    }
    void SetControllerGlyph(Engine::UI::Image* glyph) { _controllerGlyph = glyph; }
    void SetSubmitAction(std::string actionPath) { _submitAction = std::move(actionPath); }

    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::ObjectRef<Engine::GameObject> _touchDisplay, _mouseDisplay, _controllerDisplay;
    Engine::ObjectRef<Engine::UI::Image> _controllerGlyph;
    std::string _submitAction;
    Engine::Subscription _typeChanged, _deviceChanged;
};

} // namespace QOVA
