/*
 * Holds the settings and remembered state for fitting a panel to the safe area. Each axis pairs a
 * constraint type with the sides it acts on, and NONE leaves that axis at its captured anchors.
 * Update reapplies the fit when the area changes.
 */
#pragma once
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/ui/RectTransform.h"
#include "platform/EnumInfo.h"

namespace QOVA {

// Fits a panel's anchors to the screen's safe area (notches, rounded corners) by side.
class UISafeArea : public Engine::Component {
public:
    QOVA_NESTED_ENUM(Constraint, NONE = 0, SNAP = 1, PUSH = 2, ENLARGE = 3)
    QOVA_NESTED_ENUM(HorizontalConstraint, LEFT = 0, RIGHT = 1, LEFT_AND_RIGHT = 2)
    QOVA_NESTED_ENUM(VerticalConstraint, UP = 0, DOWN = 1, UP_AND_DOWN = 2)

    void SetPanel(Engine::UI::RectTransform* panel) { m_Panel = panel; }
    // Stores the settings without touching the panel; a change of constraint shows at the next
    // ApplySafeArea, since Update watches the area alone.
    void SetHorizontal(Constraint type, HorizontalConstraint sides) {
        m_HorizontalConstraintType = type;
        m_HorizontalConstraint = sides;
    }
    void SetVertical(Constraint type, VerticalConstraint sides) {
        m_VerticalConstraintType = type;
        m_VerticalConstraint = sides;
    }

    void ApplySafeArea();
    // x, y, width, height in screen pixels, origin lower-left.
    void ApplySafeArea(Platform::Rect area);
    void Restore();
    static Platform::Rect GetSafeArea();

protected:
    void Update() override;

private:
    // Falls back to the RectTransform of this component's own object when no panel is set.
    Engine::UI::RectTransform* Panel();
    Engine::ObjectRef<Engine::UI::RectTransform> m_Panel;
    Constraint m_HorizontalConstraintType = Constraint::NONE;
    HorizontalConstraint m_HorizontalConstraint = HorizontalConstraint::LEFT_AND_RIGHT;
    Constraint m_VerticalConstraintType = Constraint::NONE;
    VerticalConstraint m_VerticalConstraint = VerticalConstraint::UP_AND_DOWN;
    Platform::Vector2 m_DefaultAnchorMin{-99, -99}, m_DefaultAnchorMax{-99, -99};
    Platform::Rect m_LastSafeArea{-1, -1, -1, -1};
    bool _applied = false;
};

} // namespace QOVA
