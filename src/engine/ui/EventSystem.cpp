/*
 * Turns SDL input into interface events. Pointer input is converted to screen pixels, raycast
 * against the canvases' drawing lists and then the world, and the front hit drives hover, press,
 * drag, click and scroll through one shared pointer state. Keys go first to a waiting button in
 * front, then to the selected object's key handlers, and only then become navigation, submit or
 * cancel. An open modal panel limits what can be hit, selected or reached. The system enabled last
 * is the current one, but each enabled system has its own SDL subscription.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <cmath>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ModalPanel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

namespace {
// A function-local static is built on first use, so registering does not depend on the order in
// which other files' statics are initialised.
std::vector<EventSystem*>& Systems() {
    static std::vector<EventSystem*> all;
    return all;
}
std::vector<IWorldRaycaster*>& WorldRaycasters() {
    static std::vector<IWorldRaycaster*> all;
    return all;
}
constexpr double kDoubleClickSeconds = 0.3;
// The frame on which Escape was last used by a key handler or sent to cancelKeyRoute; -1 until
// that happens.
long long g_escapeUsedFrame = -1;
} // namespace

long long EventSystem::EscapeAnsweredOnFrame() { return g_escapeUsedFrame; }

EventSystem::~EventSystem() {
    auto& all = Systems();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

EventSystem* EventSystem::Current() {
    auto& all = Systems();
    return all.empty() ? nullptr : all.back();
}

void EventSystem::OnEnable() {
    auto& all = Systems();
    // Removed before being added again, so a system is listed once and enabling it moves it to the
    // back, where Current looks.
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    all.push_back(this);
    if (Application* app = Application::Instance())
        _sdl = app->OnSdlEvent.Subscribe([this](const SDL_Event& e) { HandleSdlEvent(e); });
}

void EventSystem::OnDisable() {
    auto& all = Systems();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    // The subscribed lambda holds a bare this, so the subscription has to end when the system goes
    // off.
    _sdl.Reset();
}

void EventSystem::AddWorldRaycaster(IWorldRaycaster* raycaster) {
    auto& all = WorldRaycasters();
    // Null and duplicates are ignored; a raycaster listed twice would report its hits twice.
    if (raycaster && std::find(all.begin(), all.end(), raycaster) == all.end()) all.push_back(raycaster);
}

void EventSystem::RemoveWorldRaycaster(IWorldRaycaster* raycaster) {
    auto& all = WorldRaycasters();
    all.erase(std::remove(all.begin(), all.end(), raycaster), all.end());
}

// Moves the focus, or clears it when given null. Selecting the same object again, or one an open
// panel shuts out, changes nothing and calls no handlers.
void EventSystem::SetSelectedGameObject(GameObject* object) {
    if (_selecting) return; // a select handler selecting again would recurse
    if (object == _selected.Get()) return;
    // Nothing behind an open panel can take the selection.
    if (object && !ModalPanel::Allows(object)) return;
    _selecting = true;
    ObjectRef<GameObject> previous = _selected;
    if (GameObject* old = previous.Get())
        ExecuteEvents::Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    // Changed between the two calls: the old object is still the selected one during OnDeselect,
    // and the new one already is during OnSelect.
    _selected = object;
    if (object) ExecuteEvents::Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
    // Lowered before the listeners run, so a selection listener, unlike a select handler, may
    // select something else.
    _selecting = false;
    OnSelectionChanged.Invoke(_selected.Get());
}

// Lists the hits front to back, interface before world, so callers take the first as the object
// under the pointer. The canvases are updated first because the test reads their drawing lists,
// which must match the current layout.
std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screen) {
    Canvas::ForceUpdateCanvases();
    std::vector<RaycastResult> hits;
    auto canvases = Canvas::ActiveRootCanvases();
    // Front canvas first.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Canvas* canvas = *it;
        const auto& list = canvas->DrawList();
        // Walked backwards because what is drawn later lies in front. The index is also stored as
        // the hit's depth.
        for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
            const Canvas::DrawItem& item = list[i];
            Graphic* g = item.graphic;
            if (!g->raycastTarget || !item.blocksRaycasts || !g->IsActiveAndEnabled()) continue;
            // An item without a clip rectangle is not limited by any mask; one with it can be hit
            // only inside the visible part.
            if (item.clipScreen && !item.clipScreen->Contains(screen)) continue;
            if (!g->IsRaycastLocationValid(screen)) continue;
            if (!ModalPanel::Allows(g->GetGameObject())) continue;
            hits.push_back({g->GetGameObject(), g, canvas->sortingOrder, i, screen, canvas->ScreenToWorld(screen)});
        }
    }
    // The world lies behind every open panel.
    if (!ModalPanel::Top())
        for (IWorldRaycaster* r : WorldRaycasters()) r->Raycast(screen, hits);
    return hits;
}

bool EventSystem::IsPointerOverInterface() const { return _pointer.pointerCurrentRaycast.graphic != nullptr; }

// Sends exits and enters for the change of hovered object. Moving from one button to another in
// the same panel exits the first and enters the second, while the panel, their common ancestor,
// hears nothing. With no common ancestor, or nothing hit, the walks run to the root.
void EventSystem::UpdateHover(GameObject* hit) {
    GameObject* old = _pointer.pointerEnter.Get();
    if (old == hit) return;
    // Exit up to the common ancestor, enter down from it.
    GameObject* common = nullptr;
    if (old && hit)
        for (Transform* t = &old->GetTransform(); t && !common; t = t->Parent())
            if (hit->GetTransform().IsChildOf(t)) common = t->GetGameObject();
    for (Transform* t = old ? &old->GetTransform() : nullptr; t; t = t->Parent()) {
        GameObject* go = t->GetGameObject();
        if (go == common) break;
        ExecuteEvents::Execute<IPointerExitHandler>(go, [&](IPointerExitHandler& h) { h.OnPointerExit(_pointer); });
    }
    // Set between the two rounds, so exit handlers still see the old object here and enter
    // handlers see the new one.
    _pointer.pointerEnter = hit;
    std::vector<GameObject*> entered;
    for (Transform* t = hit ? &hit->GetTransform() : nullptr; t; t = t->Parent()) {
        GameObject* go = t->GetGameObject();
        if (go == common) break;
        // The chain is collected before any enter handler runs, so a handler that changes the
        // hierarchy cannot disturb the walk. Innermost objects are entered first.
        entered.push_back(go);
    }
    for (GameObject* go : entered)
        ExecuteEvents::Execute<IPointerEnterHandler>(go, [&](IPointerEnterHandler& h) { h.OnPointerEnter(_pointer); });
}

void EventSystem::PointerMove(Vector2 screen) {
    _pointer.delta = screen - _pointer.position;
    _pointer.position = screen;
    auto hits = RaycastAll(screen);
    // With no hit this is an empty result whose null object makes UpdateHover exit everything.
    _pointer.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    UpdateHover(_pointer.pointerCurrentRaycast.gameObject);
    if (!_pressed) return;
    GameObject* drag = _pointer.pointerDrag.Get();
    if (!drag) return;
    // With a threshold of 10, a press at (100, 100) moved to (106, 108) is exactly 10 away and
    // starts the drag; smaller jitters remain a click.
    if (!_pointer.dragging &&
        (!_pointer.useDragThreshold || Vector2::Distance(screen, _pointer.pressPosition) >= pixelDragThreshold)) {
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(_pointer); });
        // Raised after the handlers, so OnBeginDrag still sees dragging as false.
        _pointer.dragging = true;
    }
    if (!_pointer.dragging) return;
    // A drag takes the press away from what was pressed.
    if (GameObject* press = _pointer.pointerPress.Get(); press && press != drag) {
        // The pressed object gets its release now and can no longer be clicked, as when a list is
        // dragged by a button inside it. An object that is both pressed and dragged keeps its
        // press.
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(_pointer); });
        _pointer.eligibleForClick = false;
        _pointer.pointerPress.Reset();
    }
    // Fetched again because the handlers above may have destroyed the dragged object.
    if (GameObject* d = _pointer.pointerDrag.Get())
        ExecuteEvents::Execute<IDragHandler>(d, [&](IDragHandler& h) { h.OnDrag(_pointer); });
}

void EventSystem::PointerDown(Vector2 screen, PointerButton button) {
    if (screen != _pointer.position)
        PointerMove(screen);
    else {
        // The pointer has not moved, but the interface under it may have, so the hit is looked up
        // afresh.
        auto hits = RaycastAll(screen);
        _pointer.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
        UpdateHover(_pointer.pointerCurrentRaycast.gameObject);
    }
    GameObject* current = _pointer.pointerCurrentRaycast.gameObject;
    _pressed = true;
    _pointer.button = button;
    _pointer.pressPosition = screen;
    _pointer.eligibleForClick = true;
    _pointer.dragging = false;
    _pointer.delta = {};
    _pointer.used = false;
    _pointer.pointerPressRaycast = _pointer.pointerCurrentRaycast;
    // Pressing somewhere else drops the selection.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(current) != _selected.Get()) SetSelectedGameObject(nullptr);
    // Runs after the old selection is dropped, so a handler that selects its own object here keeps
    // the focus.
    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        current, [&](IPointerDownHandler& h) { h.OnPointerDown(_pointer); });
    // An object that handles clicks but not presses still becomes the pressed one, otherwise its
    // click could not be matched on release.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    double now = Time::UnscaledTime();
    if (pressed && pressed == _pointer.pointerPress.Get() && now - _pointer.clickTime < kDoubleClickSeconds)
        ++_pointer.clickCount;
    else
        _pointer.clickCount = 1;
    _pointer.clickTime = now;
    _pointer.pointerPress = pressed;
    _pointer.rawPointerPress = current;
    // Looked up separately from the press, since the nearest drag handler may be an ancestor of
    // the pressed object. It stays unset when nothing there can be dragged.
    _pointer.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(current);
}

// Ends a press in a fixed order: release, click, then end of drag. The state is cleared as it
// goes, so OnEndDrag still sees dragging as true but no pressed object.
void EventSystem::PointerUp(Vector2 screen, PointerButton button) {
    // Brings the hit and hover up to the release point, and gives a drag its last step, before
    // anything is decided.
    if (screen != _pointer.position) PointerMove(screen);
    _pointer.button = button;
    GameObject* current = _pointer.pointerCurrentRaycast.gameObject;
    if (GameObject* press = _pointer.pointerPress.Get())
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(_pointer); });
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    // Read again because the release handler may have destroyed the object. A click needs the
    // release to land on the same handler as the press; sliding off a button before letting go
    // gives none.
    GameObject* press = _pointer.pointerPress.Get();
    if (press && press == clickHandler && _pointer.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(press,
                                                     [&](IPointerClickHandler& h) { h.OnPointerClick(_pointer); });
    _pointer.eligibleForClick = false;
    _pointer.pointerPress.Reset();
    _pointer.rawPointerPress.Reset();
    if (_pointer.dragging)
        if (GameObject* d = _pointer.pointerDrag.Get())
            ExecuteEvents::Execute<IEndDragHandler>(d, [&](IEndDragHandler& h) { h.OnEndDrag(_pointer); });
    _pointer.dragging = false;
    _pointer.pointerDrag.Reset();
    _pressed = false;
}

void EventSystem::Scroll(Vector2 screen, Vector2 delta) {
    if (screen != _pointer.position) PointerMove(screen);
    _pointer.scrollDelta = delta;
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(_pointer.pointerCurrentRaycast.gameObject,
                                                    [&](IScrollHandler& h) { h.OnScroll(_pointer); });
    // Cleared so that later pointer events do not carry this wheel movement.
    _pointer.scrollDelta = {};
}

void EventSystem::Navigate(MoveDirection direction) {
    if (!sendNavigationEvents || direction == MoveDirection::None) return;
    GameObject* selected = _selected.Get();
    ModalPanel* panel = ModalPanel::Top();
    // Without a usable focus, the key press is spent on placing one and does not also move it.
    if (!selected || !selected->ActiveInHierarchy() || !ModalPanel::Allows(selected)) {
        // The first move shows where the focus is: on the open panel, else the screen's first object
        // (also when the focused object has left the screen).
        if (panel)
            panel->TakeSelection();
        else if (GameObject* first = firstSelectedGameObject.Get())
            SetSelectedGameObject(first);
        else if (Selectable* topLeft = TopLeftSelectable())
            // A screen that names no first control still answers the arrows: its top-left one.
            SetSelectedGameObject(topLeft->GetGameObject());
        return;
    }
    Canvas::ForceUpdateCanvases(); // neighbours are found by where they are now
    AxisEventData data;
    data.moveDir = direction;
    data.moveVector = direction == MoveDirection::Left    ? Vector2{-1, 0}
                      : direction == MoveDirection::Right ? Vector2{1, 0}
                      : direction == MoveDirection::Up    ? Vector2{0, 1}
                                                          : Vector2{0, -1};
    // A component that takes the move (a list's page jump) runs before the selectable's own
    // navigation when its execution order is lower, and a used move goes no further.
    auto handlers = ExecuteEvents::Handlers<IMoveHandler>(selected);
    // The sort is stable, so handlers of equal execution order keep the order in which they were
    // found; a handler that is not a component counts as 0.
    std::stable_sort(handlers.begin(), handlers.end(), [](IMoveHandler* a, IMoveHandler* b) {
        auto order = [](IMoveHandler* h) {
            auto* c = dynamic_cast<Component*>(h);
            return c ? c->ExecutionOrder() : 0;
        };
        return order(a) < order(b);
    });
    // One reference per handler at the same index. A handler destroyed by an earlier one is
    // skipped, and so is one that is not a component, as its reference is null.
    std::vector<ObjectRef<Component>> alive;
    for (IMoveHandler* h : handlers) alive.emplace_back(dynamic_cast<Component*>(h));
    for (size_t i = 0; i < handlers.size() && !data.used; ++i)
        if (alive[i]) handlers[i]->OnMove(data);
}

Selectable* EventSystem::TopLeftSelectable() {
    Canvas::ForceUpdateCanvases();
    Selectable* best = nullptr;
    Vector2 bestAt{};
    for (Selectable* s : Selectable::AllSelectables()) {
        if (!s->IsInteractable() || s->navigation.mode == NavigationMode::None || !ModalPanel::Allows(s->GetGameObject()))
            continue;
        // The shared overlays' controls are reached from the screen's own, never from nothing (where
        // the arrows may be the screen's play).
        if (s->reachedLast) continue;
        // Where navigation measures it from: the rectangle's centre, or a world object's position.
        auto* rect = s->GetComponent<RectTransform>();
        const Vector2 at = rect ? rect->WorldCenter().XY() : s->GetTransform().Position().XY();
        // Higher wins, but heights within 1 unit count as one row, where the left one wins: (100,
        // 499.5) beats (300, 500).
        if (!best || at.y > bestAt.y + 1 || (std::abs(at.y - bestAt.y) <= 1 && at.x < bestAt.x)) {
            best = s;
            bestAt = at;
        }
    }
    return best;
}

// The selection that may receive keys: none when the object is gone or lies behind an open panel,
// even though it stays recorded as selected.
GameObject* EventSystem::ReachableSelection() const {
    GameObject* s = _selected.Get();
    return s && ModalPanel::Allows(s) ? s : nullptr;
}

namespace {
// Where a graphic is drawn among all: its root canvas's order, then its place in that canvas's list.
std::pair<int, int> DrawPlace(const Graphic* graphic) {
    // Reads the lists as last gathered, so callers update the canvases first.
    const auto canvases = Canvas::ActiveRootCanvases();
    for (std::size_t c = 0; c < canvases.size(); ++c) {
        const auto& list = canvases[c]->DrawList();
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].graphic == graphic) return {static_cast<int>(c), static_cast<int>(i)};
    }
    // A graphic in no list sorts behind all drawn ones.
    return {-1, -1};
}
} // namespace

// Finds the frontmost button that is marked to end a wait, has a click listener and can be used
// now. It need not be selected. Submit and KeyDown let it go before the focused control.
Button* EventSystem::WaitInFront() {
    std::vector<Button*> waits;
    for (Selectable* s : Selectable::AllSelectables())
        if (auto* button = dynamic_cast<Button*>(s);
            button && button->endsWaitOnSubmit && button->onClick.ListenerCount() > 0 && button->IsActiveAndEnabled() &&
            button->IsInteractable() && ModalPanel::Allows(button->GetGameObject()))
            waits.push_back(button);
    // Draw places matter only between rivals, so with one candidate or none the canvas update is
    // saved.
    if (waits.size() < 2) return waits.empty() ? nullptr : waits.front();
    Canvas::ForceUpdateCanvases();
    Button* front = nullptr;
    std::pair<int, int> frontPlace{-2, -2};
    for (Button* wait : waits) {
        Graphic* g = wait->targetGraphic.Get();
        if (!g) g = wait->GetComponent<Graphic>();
        const auto place = g ? DrawPlace(g) : std::pair<int, int>{-1, -1};
        // Pairs compare the canvas first, then the place in its list: (1, 0) is in front of (0,
        // 57). On a tie the one found earlier stays.
        if (!front || place > frontPlace) {
            front = wait;
            frontPlace = place;
        }
    }
    return front;
}

void EventSystem::Submit() {
    if (!sendNavigationEvents) return;
    // A player facing a wait sees nothing to move to: Submit goes on, as a click anywhere would.
    if (Button* wait = WaitInFront()) {
        wait->OnSubmit();
        return;
    }
    if (GameObject* s = ReachableSelection())
        ExecuteEvents::Execute<ISubmitHandler>(s, [](ISubmitHandler& h) { h.OnSubmit(); });
}

// Returns whether the selected object took the cancel, so that a caller can pass an untaken one
// on.
bool EventSystem::Cancel() {
    if (!sendNavigationEvents) return false;
    GameObject* s = ReachableSelection();
    if (!s) return false;
    bool taken = false;
    // All handlers are asked before any runs, because running one may change what the others would
    // answer.
    for (ICancelHandler* h : ExecuteEvents::Handlers<ICancelHandler>(s)) taken = taken || h->TakesCancel();
    if (!taken) return false;
    ExecuteEvents::Execute<ICancelHandler>(s, [](ICancelHandler& h) {
        if (h.TakesCancel()) h.OnCancel();
    });
    return true;
}

// Orders the reachable controls as text is read, rows from top to bottom and each row from left to
// right.
std::vector<Selectable*> EventSystem::ReadingOrder() {
    Canvas::ForceUpdateCanvases();
    struct Entry {
        Selectable* selectable;
        Vector2 at;
        float halfHeight;
    };
    std::vector<Entry> entries;
    for (Selectable* s : Selectable::AllSelectables()) {
        if (!s->CanBeNavigatedTo()) continue;
        auto* rect = s->GetComponent<RectTransform>();
        const Platform::Rect area = rect ? rect->ScreenRect() : Platform::Rect{};
        const Vector2 at = rect ? area.Center() : s->GetTransform().Position().XY();
        entries.push_back({s, at, rect ? area.height / 2 : 0});
    }
    // Rows: a control whose middle lies within the height of the row's first control joins it.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.at.y > b.at.y; });
    std::vector<std::vector<Entry>> rows;
    for (const Entry& e : entries) {
        if (!rows.empty()) {
            const Entry& first = rows.back().front();
            // Measured from the row's first control, not the previous one, so a staircase of
            // controls does not merge into one row. With a first control at y 500 and 40 high, one
            // at 485 joins and one at 470 starts a new row. The minimum of 1 serves controls with
            // no height.
            if (first.at.y - e.at.y <= std::max(first.halfHeight, 1.0f)) {
                rows.back().push_back(e);
                continue;
            }
        }
        rows.push_back({e});
    }
    std::vector<Selectable*> order, last;
    for (auto& row : rows) {
        std::stable_sort(row.begin(), row.end(), [](const Entry& a, const Entry& b) { return a.at.x < b.at.x; });
        // Controls marked reachedLast are set aside and follow all the others, still in reading
        // order among themselves.
        for (const Entry& e : row) (e.selectable->reachedLast ? last : order).push_back(e.selectable);
    }
    order.insert(order.end(), last.begin(), last.end());
    return order;
}

// Moves the focus one place and wraps at the ends; only the sign of the step counts.
void EventSystem::NavigateInReadingOrder(int step) {
    if (!sendNavigationEvents || step == 0) return;
    const std::vector<Selectable*> order = ReadingOrder();
    if (order.empty()) return;
    GameObject* selected = ReachableSelection();
    auto* current = selected ? selected->GetComponent<Selectable>() : nullptr;
    auto at = std::find(order.begin(), order.end(), current);
    if (at == order.end()) {
        // Nothing focused yet: the open panel's first control, else the first (or last) in order.
        if (ModalPanel* panel = ModalPanel::Top()) {
            panel->TakeSelection();
            // A panel that selected nothing falls through to the first or last control in order.
            if (ReachableSelection()) return;
        }
        SetSelectedGameObject((step > 0 ? order.front() : order.back())->GetGameObject());
        return;
    }
    const auto n = static_cast<long>(order.size());
    // Adding n keeps the remainder from going negative: with 5 controls, stepping back from index
    // 0 gives (0 - 1 + 5) % 5 = 4.
    const long next = ((at - order.begin()) + (step > 0 ? 1 : -1) + n) % n;
    order[static_cast<std::size_t>(next)]->Select();
}

void EventSystem::KeyDown(SDL_Keycode key, Uint16 mod) {
    // A line in front takes Return and Space before the control under it (a game's own keys).
    if ((key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_SPACE) && sendNavigationEvents && WaitInFront()) {
        Submit();
        return;
    }
    bool used = false;
    // The handler is called before the || is evaluated, so each one gets the key even if an
    // earlier one used it.
    if (GameObject* s = ReachableSelection())
        ExecuteEvents::Execute<IKeyDownHandler>(s, [&](IKeyDownHandler& h) { used = h.OnKeyDown(key, mod) || used; });
    if (used) {
        // Recorded so that code asking EscapeAnsweredOnFrame can tell that this frame's Escape is
        // already spent.
        if (key == SDLK_ESCAPE) g_escapeUsedFrame = Time::FrameCount();
        return;
    }
    switch (key) {
    case SDLK_LEFT:
        Navigate(MoveDirection::Left);
        break;
    case SDLK_RIGHT:
        Navigate(MoveDirection::Right);
        break;
    case SDLK_UP:
        Navigate(MoveDirection::Up);
        break;
    case SDLK_DOWN:
        Navigate(MoveDirection::Down);
        break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_SPACE:
        Submit();
        break;
    case SDLK_TAB:
        NavigateInReadingOrder((mod & KMOD_SHIFT) ? -1 : 1);
        break;
    case SDLK_ESCAPE:
        if (cancelKeyRoute) {
            // Recorded before the route runs, so code called by it already finds Escape answered.
            // A set route replaces Cancel here entirely.
            g_escapeUsedFrame = Time::FrameCount();
            cancelKeyRoute();
        } else {
            Cancel();
        }
        break;
    default:
        break;
    }
}

void EventSystem::TextInput(const std::string& text) {
    // Text goes to the same object as keys and is dropped when there is none.
    if (GameObject* s = ReachableSelection())
        ExecuteEvents::Execute<ITextInputHandler>(s, [&](ITextInputHandler& h) { h.OnTextInput(text); });
}

void EventSystem::TextComposition(const std::string& text, int cursor) {
    if (GameObject* s = ReachableSelection())
        ExecuteEvents::Execute<ITextInputHandler>(s, [&](ITextInputHandler& h) { h.OnTextComposition(text, cursor); });
}

Vector2 EventSystem::FromSdl(int x, int y) const {
    // Window coordinates (y down) to renderer pixels (y up); they differ on high-density displays.
    float sx = 1, sy = 1;
    int height = Graphics::ScreenHeight();
    // Without a window, or when a size is zero, the factors stay 1, which also avoids dividing by
    // zero.
    if (Application* app = Application::Instance(); app && app->Window()) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(app->Window(), &ww, &wh);
        if (ww > 0 && wh > 0 && Graphics::ScreenWidth() > 0) {
            sx = static_cast<float>(Graphics::ScreenWidth()) / ww;
            sy = static_cast<float>(height) / wh;
        }
    }
    // In an 800x600 window drawn at 1600x1200, both factors are 2 and window point (100, 50)
    // becomes (200, 1100).
    return {x * sx, height - y * sy};
}

void EventSystem::HandleSdlEvent(const SDL_Event& e) {
    auto buttonOf = [](Uint8 b) {
        // Buttons other than right and middle, including extra side buttons, count as left.
        return b == SDL_BUTTON_RIGHT    ? PointerButton::Right
               : b == SDL_BUTTON_MIDDLE ? PointerButton::Middle
                                        : PointerButton::Left;
    };
    switch (e.type) {
    case SDL_MOUSEMOTION:
        PointerMove(FromSdl(e.motion.x, e.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
        PointerDown(FromSdl(e.button.x, e.button.y), buttonOf(e.button.button));
        break;
    case SDL_MOUSEBUTTONUP:
        PointerUp(FromSdl(e.button.x, e.button.y), buttonOf(e.button.button));
        break;
    case SDL_MOUSEWHEEL: {
        // SDL marks reversed scrolling as flipped; negating it gives handlers the same sign on
        // every setup.
        float dir = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        // Uses the last known pointer position, so a wheel turn causes no pointer move.
        Scroll(_pointer.position, {e.wheel.x * dir, e.wheel.y * dir});
        break;
    }
    case SDL_KEYDOWN:
        KeyDown(e.key.keysym.sym, e.key.keysym.mod);
        break;
    case SDL_TEXTINPUT:
        TextInput(e.text.text);
        break;
    case SDL_TEXTEDITING:
        TextComposition(e.edit.text, e.edit.start);
        break;
    default:
        break;
    }
}

} // namespace Engine::UI
