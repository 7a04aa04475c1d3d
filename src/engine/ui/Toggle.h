#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UIListeners.h"

namespace Engine::UI {

class ToggleGroup;

// An on/off selectable: a click or submit flips it; its graphic (a check mark) shows while on.
// In a group, switching one on switches the others off.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    ObjectRef<Graphic> graphic;
    Listeners<bool> onValueChanged;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    ToggleGroup* Group() const { return _group.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& data) override;
    void OnSubmit() override;

protected:
    void OnEnable() override;

private:
    void Set(bool on, bool notify);
    void ShowGraphic();
    bool _isOn = false;
    ObjectRef<ToggleGroup> _group;
};

} // namespace Engine::UI
