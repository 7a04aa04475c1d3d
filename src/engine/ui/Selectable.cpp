/*
 * Keeps a shared list of enabled widgets, derives the visual state of each from its pointer,
 * selection and interactable flags, and picks the neighbour a navigation move goes to. The pointer
 * and selection handlers update a flag and call RefreshState, which fades the graphic and raises
 * the event only when the computed state differs from the shown one. A move runs from OnMove
 * through a directional finder to the scoring search over the list, then to Navigate, which asks
 * the event system to select the target.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ModalPanel.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

namespace {
// The list is built on first use, so it does not depend on the initialisation order of other
// statics. It holds plain pointers and owns nothing; OnDisable has to take a widget out before it
// goes away.
std::vector<Selectable*>& Registry() {
    static std::vector<Selectable*> all;
    return all;
}

Vector2 CenterOf(const Selectable& s) {
    if (auto* r = s.GetComponent<RectTransform>()) return r->WorldCenter().XY();
    return s.GetTransform().Position().XY();
}

// The point on the rectangle's edge in a direction from its centre (world space).
Vector2 EdgePoint(const Selectable& s, Vector2 dir) {
    auto* r = s.GetComponent<RectTransform>();
    if (!r) return s.GetTransform().Position().XY();
    Vector3 local = s.GetTransform().InverseTransformVector({dir.x, dir.y, 0});
    Vector2 d = local.XY();
    Platform::Rect rect = r->GetRect();
    float m = std::max(std::fabs(d.x), std::fabs(d.y));
    // Scaling the larger component to 1 puts the point on the border: (0.5, 0.25) becomes (1,
    // 0.5), which on a 100 by 40 rectangle is 50 across and 10 up from the centre. A zero
    // direction stays at the centre.
    if (m > 0) d = d / m;
    Vector2 p(rect.Center().x + d.x * rect.width / 2, rect.Center().y + d.y * rect.height / 2);
    return s.GetTransform().TransformPoint({p.x, p.y, 0}).XY();
}
} // namespace

const std::vector<Selectable*>& Selectable::AllSelectables() { return Registry(); }

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    auto& all = Registry();
    if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
    // OnDisable cleared the flag, and the event system may hold this object as selected by now, so
    // it is read back.
    if (IsSelected()) _hasSelection = true;
    // Forces the transition to run even when the computed state equals the stored one, as it does
    // for a widget that comes back as Normal.
    _stateShown = false;
    RefreshState(true);
}

void Selectable::OnDisable() {
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    _pointerInside = _pointerDown = _hasSelection = false;
    _state = SelectionState::Normal;
    // Calls the transition directly, so the tint resets at once and OnStateChanged is not raised.
    DoStateTransition(SelectionState::Normal, true);
}

void Selectable::LateUpdate() { RefreshState(); }

void Selectable::SetInteractable(bool interactable) {
    if (_interactable == interactable) return;
    _interactable = interactable;
    if (!interactable) {
        // _interactable is already false at this point, so a refresh caused by the deselection
        // computes Disabled.
        if (EventSystem* es = EventSystem::Current(); es && es->CurrentSelectedGameObject() == GetGameObject())
            es->SetSelectedGameObject(nullptr);
    }
    RefreshState();
}

bool Selectable::IsInteractable() const { return _interactable && CanvasGroup::AllowsInteraction(GetGameObject()); }

bool Selectable::IsSelected() const {
    EventSystem* es = EventSystem::Current();
    return es && es->CurrentSelectedGameObject() == GetGameObject();
}

// The order of the tests is the priority: Disabled hides a press, and a selected widget under the
// pointer shows Selected rather than Highlighted.
SelectionState Selectable::ComputeState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (_pointerDown) return SelectionState::Pressed;
    if (_hasSelection) return SelectionState::Selected;
    if (_pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::RefreshState(bool instant) {
    SelectionState state = ComputeState();
    if (state == _state && _stateShown) return;
    _state = state;
    _stateShown = true;
    DoStateTransition(state, instant);
    OnStateChanged.Invoke(state);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (transition != SelectionTransition::ColorTint) return;
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    Color c = state == SelectionState::Highlighted ? colors.highlightedColor
              : state == SelectionState::Pressed   ? colors.pressedColor
              : state == SelectionState::Selected  ? colors.selectedColor
              : state == SelectionState::Disabled  ? colors.disabledColor
                                                   : colors.normalColor;
    // The multiplier scales alpha too: with 2, the default disabled alpha of 0.5 becomes 1.
    c = {c.r * colors.colorMultiplier, c.g * colors.colorMultiplier, c.b * colors.colorMultiplier,
         c.a * colors.colorMultiplier};
    g->CrossFadeColor(c, instant ? 0 : colors.fadeDuration, true);
}

void Selectable::Select() {
    EventSystem* es = EventSystem::Current();
    // A request made while another selection is being processed is dropped, not queued.
    if (!es || es->AlreadySelecting()) return;
    es->SetSelectedGameObject(GetGameObject());
}

void Selectable::OnPointerEnter(PointerEventData&) {
    _pointerInside = true;
    RefreshState();
}
void Selectable::OnPointerExit(PointerEventData&) {
    _pointerInside = false;
    RefreshState();
}

void Selectable::OnPointerDown(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    if (IsInteractable() && navigation.mode != NavigationMode::None) Select();
    // Set even when the widget is not interactable; ComputeState ranks Disabled first, so Pressed
    // appears only if it becomes interactable while held.
    _pointerDown = true;
    RefreshState();
}

void Selectable::OnPointerUp(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    _pointerDown = false;
    RefreshState();
}

void Selectable::OnSelect() {
    _hasSelection = true;
    RefreshState();
}
void Selectable::OnDeselect() {
    _hasSelection = false;
    RefreshState();
}

bool Selectable::CanBeNavigatedTo() const {
    return IsActiveAndEnabled() && IsInteractable() && navigation.mode != NavigationMode::None &&
           ModalPanel::Allows(GetGameObject());
}

Selectable* Selectable::FindSelectable(Vector2 dir) const {
    dir = dir.Normalized();
    // Distances are measured from the border facing the move, so the size of a wide widget does
    // not count against its neighbours.
    Vector2 from = EdgePoint(*this, dir);
    // The screen's own controls first; the ones reached last only when none lies that way.
    for (bool last : {false, true}) {
        if (last && reachedLast) break; // among themselves they were already in the first round
        // A wrapped result counts as found, so with wrapAround it is returned before the controls
        // reached last are tried.
        if (Selectable* found = FindSelectableAmong(dir, from, last)) return found;
    }
    return nullptr;
}

Selectable* Selectable::FindSelectableAmong(Vector2 dir, Vector2 from, bool reachedLastOnes) const {
    Selectable* best = nullptr;
    float bestScore = -1;
    Selectable* wrap = nullptr;
    float wrapScore = -1;
    for (Selectable* s : Registry()) {
        // The list holds only enabled widgets, so that is not tested again here.
        if (s == this || !s->IsInteractable() || s->navigation.mode == NavigationMode::None) continue;
        if (!ModalPanel::Allows(s->GetGameObject())) continue;
        // From a control reached last, every other is in the first round.
        if (!reachedLast && s->reachedLast != reachedLastOnes) continue;
        Vector2 to = CenterOf(*s) - from;
        float dot = Vector2::Dot(dir, to);
        // The score is the cosine of the angle divided by the distance: an offset of (10, 0) to
        // the right scores 10 / 100 = 0.1, while (10, 10) scores 10 / 200 = 0.05. A positive dot
        // also rules out a zero distance.
        if (dot > 0) {
            // Close and straight ahead wins.
            float score = dot / Vector2::Dot(to, to);
            // On equal scores the widget enabled first is kept.
            if (score > bestScore) {
                bestScore = score;
                best = s;
            }
        } else if (navigation.wrapAround) {
            Vector2 back = CenterOf(*s) - CenterOf(*this);
            // Moving right, a widget 300 to the left and 20 off the row scores 300 - 40 = 260, and
            // beats one 320 to the left and 100 off, which scores 120.
            float along = -Vector2::Dot(dir, back);
            float across = std::fabs(dir.x * back.y - dir.y * back.x);
            // Farthest on the other side, in line with us.
            float score = along - across * 2;
            // The first candidate is taken whatever its score, since one far out of line can fall
            // below the starting -1.
            if (along > 0 && (!wrap || score > wrapScore)) {
                wrapScore = score;
                wrap = s;
            }
        }
    }
    return best ? best : wrap;
}

// An explicit link is returned as it is, even when empty. In the other modes the direction is
// turned from local to world space, so left follows the widget's own rotation; the other three
// finders work the same way.
Selectable* Selectable::FindSelectableOnLeft() const {
    if (navigation.mode == NavigationMode::Explicit) return navigation.selectOnLeft.Get();
    if (navigation.mode == NavigationMode::Horizontal || navigation.mode == NavigationMode::Automatic)
        return FindSelectable(GetTransform().TransformVector({-1, 0, 0}).XY());
    return nullptr;
}

Selectable* Selectable::FindSelectableOnRight() const {
    if (navigation.mode == NavigationMode::Explicit) return navigation.selectOnRight.Get();
    if (navigation.mode == NavigationMode::Horizontal || navigation.mode == NavigationMode::Automatic)
        return FindSelectable(GetTransform().TransformVector({1, 0, 0}).XY());
    return nullptr;
}

Selectable* Selectable::FindSelectableOnUp() const {
    if (navigation.mode == NavigationMode::Explicit) return navigation.selectOnUp.Get();
    if (navigation.mode == NavigationMode::Vertical || navigation.mode == NavigationMode::Automatic)
        return FindSelectable(GetTransform().TransformVector({0, 1, 0}).XY());
    return nullptr;
}

Selectable* Selectable::FindSelectableOnDown() const {
    if (navigation.mode == NavigationMode::Explicit) return navigation.selectOnDown.Get();
    if (navigation.mode == NavigationMode::Vertical || navigation.mode == NavigationMode::Automatic)
        return FindSelectable(GetTransform().TransformVector({0, -1, 0}).XY());
    return nullptr;
}

// The event is marked used only when the target is accepted, so a move that leads nowhere stays
// unused.
void Selectable::Navigate(AxisEventData& data, Selectable* target) {
    if (!target || !target->IsActiveAndEnabled() || !ModalPanel::Allows(target->GetGameObject())) return;
    data.used = true;
    target->Select();
}

void Selectable::OnMove(AxisEventData& data) {
    switch (data.moveDir) {
    case MoveDirection::Left:
        Navigate(data, FindSelectableOnLeft());
        break;
    case MoveDirection::Right:
        Navigate(data, FindSelectableOnRight());
        break;
    case MoveDirection::Up:
        Navigate(data, FindSelectableOnUp());
        break;
    case MoveDirection::Down:
        Navigate(data, FindSelectableOnDown());
        break;
    default:
        break;
    }
}

} // namespace Engine::UI
