/*
 * Keeps a clamped option index with its caption, and builds the open list from scratch on every
 * Show as two children of the root canvas: a full-screen blocker and the list of item buttons.
 * Item clicks come back through SetValue and Hide, and closing destroys both objects, so the list
 * reference alone tells whether the dropdown is open.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RaycastArea.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) options.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    _value = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    if (Label* caption = captionText.Get())
        caption->SetText(_value >= 0 && _value < static_cast<int>(options.size()) ? options[_value].text : "");
}

void Dropdown::Set(int value, bool notify) {
    // With three options a request for 7 becomes 2 and -1 becomes 0; with no options the value is
    // 0.
    int v = options.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options.size()) - 1);
    if (v == _value) {
        // An unchanged index notifies nobody, but the caption is still refreshed because the
        // option's text may have been edited.
        RefreshShownValue();
        return;
    }
    _value = v;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(_value);
}

void Dropdown::Show() {
    if (IsExpanded() || !IsActiveAndEnabled() || !IsInteractable() || options.empty()) return;
    auto* self = GetComponent<RectTransform>();
    Canvas* canvas = self ? self->RootCanvas() : nullptr;
    if (!canvas) return;
    GameObject* root = canvas->GetGameObject();
    // Clicking anywhere outside the list closes it.
    GameObject* blocker = GameObject::Create("Blocker", &root->GetTransform());
    RectTransform::Of(blocker)->Stretch();
    blocker->AddComponent<RaycastArea>();
    auto* closer = blocker->AddComponent<Button>();
    closer->transition = SelectionTransition::None;
    closer->navigation.mode = NavigationMode::None;
    // The listeners hold this reference instead of a bare pointer and test it, so a click arriving
    // after the dropdown is gone does nothing.
    ObjectRef<Dropdown> ref(this);
    closer->onClick.AddListener([ref] {
        if (ref) ref->Hide();
    });
    _blocker = blocker;

    // Created after the blocker: the later sibling draws in front and is hit first, otherwise the
    // blocker would take the clicks meant for the items.
    GameObject* list = GameObject::Create("Dropdown List", &root->GetTransform());
    auto* listRect = RectTransform::Of(list);
    auto corners = self->GetWorldCorners();
    Vector3 bottomLeft = root->GetTransform().InverseTransformPoint(corners[0]);
    Platform::Rect rootRect = canvas->Rectangle()->GetRect();
    listRect->SetAnchors({0, 0}, {0, 0});
    listRect->SetPivot({0, 1});
    listRect->SetSizeDelta({self->Width(), itemHeight * options.size()});
    // Anchored at the root's lower-left corner with a top-left pivot, so the list hangs from the
    // dropdown's lower edge. A corner at local x -200 in a root rectangle starting at -960 gives
    // 760.
    listRect->SetAnchoredPosition({bottomLeft.x - rootRect.x, bottomLeft.y - rootRect.y});
    list->AddComponent<Image>()->SetColor(listColor);
    _list = list;
    Selectable* current = nullptr;
    for (size_t i = 0; i < options.size(); ++i) {
        GameObject* item = GameObject::Create("Item " + std::to_string(i) + ": " + options[i].text,
                                              &list->GetTransform());
        auto* r = RectTransform::Of(item);
        r->SetAnchors({0, 1}, {1, 1});
        r->SetPivot({0.5f, 1});
        r->SetSizeDelta({0, itemHeight});
        // Items hang from the list's top edge: at height 40 the third one (index 2) sits at -80.
        r->SetAnchoredPosition({0, -itemHeight * i});
        auto* bg = item->AddComponent<Image>();
        bg->SetColor(listColor);
        auto* button = item->AddComponent<Button>();
        int index = static_cast<int>(i);
        button->onClick.AddListener([ref, index] {
            if (!ref) return;
            ref->SetValue(index);
            ref->Hide();
        });
        button->onCancel.AddListener([ref] {
            if (ref) ref->Hide();
        });
        GameObject* text = GameObject::Create("Item Label", &item->GetTransform());
        RectTransform::Of(text)->Stretch();
        RectTransform::Of(text)->SetOffsetMin({12, 0});
        auto* label = text->AddComponent<Label>();
        label->SetText(options[i].text);
        label->fontSize = itemFontSize;
        label->SetColor(itemTextColor);
        label->raycastTarget = false;
        if (index == _value) current = button;
    }
    if (current) current->Select();
}

void Dropdown::Hide() {
    // Read before DestroyList clears the reference. Focus returns to the dropdown only if a list
    // was really open, so cancelling a closed one selects nothing.
    bool wasOpen = IsExpanded();
    DestroyList();
    if (wasOpen && IsActiveAndEnabled()) Select();
}

void Dropdown::OnPointerClick(PointerEventData& data) {
    if (data.button == PointerButton::Left) Show();
}

void Dropdown::OnSubmit() { Show(); }
void Dropdown::OnCancel() { Hide(); }

void Dropdown::DestroyList() {
    for (GameObject* go : {_list.Get(), _blocker.Get()})
        if (go) {
            go->SetActive(false); // gone from this frame's drawing already
            Destroy(go);
        }
    // Cleared at once so that IsExpanded is false as soon as this returns.
    _list.Reset();
    _blocker.Reset();
}

void Dropdown::OnDisable() {
    // Not Hide, which is about handing the focus back to a dropdown that stays on.
    DestroyList();
    Selectable::OnDisable();
}

} // namespace Engine::UI
