#pragma once
#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "engine/ui/EventData.h"

namespace Engine::UI {

// Finds scene objects under a screen point for the event system (the physics layer gives one
// that hits 2D colliders). Hits nearest first.
class Button;
class Selectable;

class IWorldRaycaster {
public:
    virtual ~IWorldRaycaster() = default;
    virtual void Raycast(Vector2 screen, std::vector<RaycastResult>& hits) = 0;
};

// Routes the pointer and the keyboard to interface objects and keeps the selected object. Fed by
// SDL events through the application hook, or directly (tests, the input layer). Pointer events
// are raycast through the canvases (front canvas and front graphic first), then to the world
// raycasters. Screen positions are pixels with the origin at the lower-left.
class EventSystem : public Component {
public:
    ~EventSystem() override;

    // The enabled event system (the last one enabled), or none.
    static EventSystem* Current();

    GameObject* CurrentSelectedGameObject() const { return _selected.Get(); }
    // Deselects the old object and selects the new one (none clears the selection).
    void SetSelectedGameObject(GameObject* object);
    bool AlreadySelecting() const { return _selecting; }
    // Whether arrows, submit and cancel reach the selected object.
    bool sendNavigationEvents = true;
    // Selected when navigation starts with nothing selected.
    ObjectRef<GameObject> firstSelectedGameObject;
    float pixelDragThreshold = 10;
    // Raised after the selection changed, with the new selection (or none).
    Event<GameObject*> OnSelectionChanged;
    // What Escape does, for every event system, when the focused control does not use the key
    // itself (the game goes one level back from wherever the player is); without it Escape cancels
    // on the selection.
    static inline std::function<void()> cancelKeyRoute;
    // The frame count when the window's Escape was last answered here (by a focused control or the
    // route), so that the key's input action in the same frame does not answer it again.
    static long long EscapeAnsweredOnFrame();

    // Everything under the point, front first.
    std::vector<RaycastResult> RaycastAll(Vector2 screen);
    static void AddWorldRaycaster(IWorldRaycaster* raycaster);
    static void RemoveWorldRaycaster(IWorldRaycaster* raycaster);

    // Input, from SDL or injected.
    void PointerMove(Vector2 screen);
    void PointerDown(Vector2 screen, PointerButton button = PointerButton::Left);
    void PointerUp(Vector2 screen, PointerButton button = PointerButton::Left);
    void Click(Vector2 screen) {
        PointerMove(screen);
        PointerDown(screen);
        PointerUp(screen);
    }
    void Scroll(Vector2 screen, Vector2 delta);
    void Navigate(MoveDirection direction);
    // Tab (+1) and Shift+Tab (-1): the next control in reading order, rows from the top and each
    // row from the left, the controls reached last after all others; round at the ends.
    void NavigateInReadingOrder(int step);
    // Ends the wait in front when one is on (see Button::endsWaitOnSubmit), else submits on the selection.
    void Submit();
    // Cancels on the selection; true when it took the cancel.
    bool Cancel();
    void KeyDown(SDL_Keycode key, Uint16 mod = 0);
    void TextInput(const std::string& text);
    void TextComposition(const std::string& text, int cursor);
    void HandleSdlEvent(const SDL_Event& event);

    const PointerEventData& Pointer() const { return _pointer; }
    // The object under the pointer (its nearest enter handler or the hit itself).
    GameObject* PointerOverObject() const { return _pointer.pointerEnter.Get(); }
    bool IsPointerOverInterface() const;
    // The wait Submit would end now (one on screen with something to do when pressed), the one drawn
    // in front when several are on; none when none is.
    static Button* WaitInFront();
    // The controls a move may land on now, in reading order.
    static std::vector<Selectable*> ReadingOrder();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateHover(GameObject* hit);
    // The selection, when no open panel stands in front of it.
    GameObject* ReachableSelection() const;
    // The interactable control highest on screen (leftmost on a row), for a first move with nothing
    // focused; never one reached last.
    static Selectable* TopLeftSelectable();
    Vector2 FromSdl(int x, int y) const;

    ObjectRef<GameObject> _selected;
    bool _selecting = false;
    PointerEventData _pointer;
    bool _pressed = false;
    Subscription _sdl;
};

} // namespace Engine::UI
