#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectRef.h"

namespace Engine::UI {

class Selectable;

// An open panel (a menu page, a message, a pop-up) that owns the interface while it is on: it
// takes the selection when it opens, so keyboard and gamepad players see the focus frame on it,
// and nothing behind it is pointed at, selected, navigated to or pressed until it closes. When the
// top panel closes, the selection goes back to what it was before the panel opened (one level up).
// Interface on a canvas drawn above the panel's (shared overlays such as a fader or a pop-up
// notice) stays reachable.
class ModalPanel : public Component {
public:
    // Selected when the panel opens; the first interactable selectable in it when empty.
    ObjectRef<Selectable> defaultSelection;

    // The open panel on top, or none.
    static ModalPanel* Top();
    // Whether input may reach the object: no panel is open, it lies inside the top panel, or it
    // is drawn on a canvas above the top panel's.
    static bool Allows(const GameObject* object);
    static const std::vector<ModalPanel*>& OpenPanels();

    // The default selection when it can be selected, else the first selectable in hierarchy order.
    Selectable* FirstSelectable() const;
    // Selects FirstSelectable() (nothing changes when the panel has none).
    void TakeSelection();
    bool Contains(const GameObject* object) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int CanvasOrder() const;
    ObjectRef<GameObject> _selectedBefore;
    ObjectRef<ModalPanel> _openedFrom;
};

} // namespace Engine::UI
