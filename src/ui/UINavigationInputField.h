#pragma once
#include "engine/Event.h"
#include "engine/Routine.h"
#include "engine/ui/InputField.h"

namespace QOVA {

// A text field that still lets the gamepad or the arrow keys move on to its explicit neighbours
// while it is selected.
class UINavigationInputField : public Engine::UI::InputField {
public:
    void OnSelect() override;
    void OnDeselect() override;
    // A navigation direction from the input reader.
    void Navigate(Platform::Vector2 direction);

protected:
    void OnDestroy() override;

private:
    Engine::Routine SelectLater(Engine::ObjectRef<Engine::UI::Selectable> target);
    Engine::Subscription _navigate;
};

} // namespace QOVA
