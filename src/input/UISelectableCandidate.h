#pragma once
#include "engine/Component.h"
#include "engine/Event.h"

namespace Engine::UI {
class Selectable;
}

namespace QOVA {

// Marks a selectable element as a candidate for the gamepad focus: it registers with the input
// manager while enabled and reports when its element becomes interactable or stops being so.
class UISelectableCandidate : public Engine::Component {
public:
    Engine::UI::Selectable* GetSelectable() const { return _selectable; }
    bool IsInteractable() const;

    Engine::Event<UISelectableCandidate*> OnSetInteractable;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Engine::UI::Selectable* _selectable = nullptr;
    bool _interactable = false;
};

} // namespace QOVA
