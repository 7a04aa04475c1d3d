#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI {

class Selectable;

enum class NavigationMode { None, Horizontal, Vertical, Automatic, Explicit };

// How the selection moves from a selectable: to the nearest one in the direction (automatic,
// horizontal or vertical only), along explicit links, or not at all. With wrapAround, a move
// that finds nothing goes to the farthest one on the other side.
struct Navigation {
    NavigationMode mode = NavigationMode::Automatic;
    bool wrapAround = false;
    ObjectRef<Selectable> selectOnUp, selectOnDown, selectOnLeft, selectOnRight;
};

enum class SelectionTransition { None, ColorTint };
enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f; // real seconds
};

// Base of the widgets that can be selected and navigated: own interactable flag combined with
// the canvas groups above, a state (normal, highlighted, pressed, selected, disabled) shown by a
// colour cross-fade of its target graphic in real time, and navigation to its neighbours.
class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
public:
    Navigation navigation;
    // Reached only after the screen's own controls (a shared overlay's phone button): an arrow
    // comes to it only when nothing else lies that way, and Tab only after every other control.
    bool reachedLast = false;
    SelectionTransition transition = SelectionTransition::ColorTint;
    ColorBlock colors;
    // The graphic the transition tints (the object's own graphic when left empty).
    ObjectRef<Graphic> targetGraphic;

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // Own flag and every canvas group above allowing interaction.
    bool IsInteractable() const;
    SelectionState CurrentState() const { return _state; }
    bool IsPointerInside() const { return _pointerInside; }
    bool IsPointerDown() const { return _pointerDown; }
    bool IsSelected() const;

    void Select();
    // The neighbour a move in that direction goes to (none when there is none).
    Selectable* FindSelectableOnLeft() const;
    Selectable* FindSelectableOnRight() const;
    Selectable* FindSelectableOnUp() const;
    Selectable* FindSelectableOnDown() const;
    // Nearest in a world direction among the selectables that can be navigated to.
    Selectable* FindSelectable(Vector2 direction) const;
    // Whether a move or Tab may land here now: interactable, navigable, not behind an open panel.
    bool CanBeNavigatedTo() const;

    // Raised when the shown state changes (button styles follow it).
    Event<SelectionState> OnStateChanged;

    // Every active and enabled selectable, in the order they were enabled.
    static const std::vector<Selectable*>& AllSelectables();

    void OnPointerEnter(PointerEventData&) override;
    void OnPointerExit(PointerEventData&) override;
    void OnPointerDown(PointerEventData&) override;
    void OnPointerUp(PointerEventData&) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnMove(AxisEventData& data) override;

    // Re-evaluates the state now (changes of canvas groups are also picked up every frame).
    void RefreshState(bool instant = false);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    virtual void DoStateTransition(SelectionState state, bool instant);
    void Navigate(AxisEventData& data, Selectable* target);

private:
    Selectable* FindSelectableAmong(Vector2 direction, Vector2 from, bool reachedLastOnes) const;
    SelectionState ComputeState() const;
    bool _interactable = true;
    bool _pointerInside = false;
    bool _pointerDown = false;
    bool _hasSelection = false;
    SelectionState _state = SelectionState::Normal;
    bool _stateShown = false;
};

} // namespace Engine::UI
