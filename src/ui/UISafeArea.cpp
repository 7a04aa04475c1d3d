/*
 * Adjusts a panel's anchors by the safe area's margins, with a separate constraint type and choice
 * of sides for each axis. Update compares the current area with the last one applied and calls
 * ApplySafeArea when they differ. The first application captures the panel's own anchors; later
 * ones start from that capture, not from the current anchors, so repeated changes don't add up.
 * Restore writes the capture back.
 */
#include "ui/UISafeArea.h"

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/ui/SafeArea.h"

namespace QOVA {

namespace {
// Both components at -99 mean the default anchors have not been captured yet.
bool Uncaptured(Platform::Vector2 v) { return v.x == -99 && v.y == -99; }
} // namespace

Platform::Rect UISafeArea::GetSafeArea() { return Engine::UI::SafeArea::Get(); }

Engine::UI::RectTransform* UISafeArea::Panel() {
    if (!m_Panel) m_Panel = Engine::UI::RectTransform::Of(GetGameObject());
    return m_Panel.Get();
}

void UISafeArea::ApplySafeArea() { ApplySafeArea(GetSafeArea()); }

void UISafeArea::ApplySafeArea(Platform::Rect area) {
    Engine::UI::RectTransform* panel = Panel();
    if (!panel) return;
    if (Uncaptured(m_DefaultAnchorMin)) {
        m_DefaultAnchorMin = panel->AnchorMin();
        m_DefaultAnchorMax = panel->AnchorMax();
    }
    m_LastSafeArea = area;
    _applied = true;
    Platform::Vector2 min = m_DefaultAnchorMin, max = m_DefaultAnchorMax;
    float W = static_cast<float>(Engine::Screen::Width()), H = static_cast<float>(Engine::Screen::Height());
    if (W <= 0 || H <= 0) return;
    // Margins in pixels, turned into anchor fractions below. With W = 2000, area.x = 100 and
    // area.width = 1800, L and R are both 100: SNAP on both sides gives 0.05 to 0.95, while PUSH
    // on the left alone moves 0..1 to 0.05..1.05 and keeps the width.
    float L = area.x, R = W - area.x - area.width, B = area.y, T = H - area.y - area.height;
    bool left = m_HorizontalConstraint != HorizontalConstraint::RIGHT;
    bool right = m_HorizontalConstraint != HorizontalConstraint::LEFT;
    switch (m_HorizontalConstraintType) {
    case Constraint::SNAP:
        if (left) min.x = area.x / W;
        if (right) max.x = (area.x + area.width) / W;
        break;
    case Constraint::ENLARGE:
        if (left) max.x += L / W;
        if (right) min.x -= R / W;
        break;
    case Constraint::PUSH:
        if (left) min.x += L / W, max.x += L / W;
        if (right) min.x -= R / W, max.x -= R / W;
        break;
    case Constraint::NONE:
        break;
    }
    bool up = m_VerticalConstraint != VerticalConstraint::DOWN;
    bool down = m_VerticalConstraint != VerticalConstraint::UP;
    switch (m_VerticalConstraintType) {
    case Constraint::SNAP:
        if (down) min.y = area.y / H;
        if (up) max.y = (area.y + area.height) / H;
        break;
    case Constraint::ENLARGE:
        if (up) min.y -= T / H;
        if (down) max.y += B / H;
        break;
    case Constraint::PUSH:
        if (up) min.y -= T / H, max.y -= T / H;
        if (down) min.y += B / H, max.y += B / H;
        break;
    case Constraint::NONE:
        break;
    }
    panel->SetAnchors(min, max);
}

void UISafeArea::Restore() {
    // Before a capture the defaults hold the marker value, which must not reach the panel.
    if (Uncaptured(m_DefaultAnchorMin)) return;
    if (auto* panel = Panel()) panel->SetAnchors(m_DefaultAnchorMin, m_DefaultAnchorMax);
}

void UISafeArea::Update() {
    Platform::Rect area = GetSafeArea();
    if (!_applied || area.x != m_LastSafeArea.x || area.y != m_LastSafeArea.y || area.width != m_LastSafeArea.width ||
        area.height != m_LastSafeArea.height)
        ApplySafeArea(area);
}

} // namespace QOVA
