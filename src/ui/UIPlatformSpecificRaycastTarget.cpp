/*
 * Sets whether the graphic on the same object catches the pointer, according to the kind of
 * device. The choice is made in OnEnable, so a restriction set later takes effect at the next
 * enable.
 */
#include "ui/UIPlatformSpecificRaycastTarget.h"

#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "platform/Log.h"

namespace QOVA {

void UIPlatformSpecificRaycastTarget::OnEnable() {
    auto* graphic = GetComponent<Engine::UI::Graphic>();
    if (!graphic) return;
    // No console build exists, so a desktop is any machine that is not mobile.
    switch (_enableForPlatform) {
    case PlatformRestriction::MobileOnly:
        graphic->raycastTarget = Engine::Device::IsMobile();
        break;
    case PlatformRestriction::DesktopOnly:
        graphic->raycastTarget = !Engine::Device::IsMobile();
        break;
    // This is also the field's initial value, so a component whose restriction was never set ends
    // up here.
    case PlatformRestriction::Unknown:
        graphic->raycastTarget = true;
        Platform::Log::Warning(
            "UIPlatformSpecificRaycastTarget on " + GetGameObject()->Name() +
            " has Unknown restriction. It will be a raycast target on all platforms, which may be unwanted.");
        break;
    }
}

} // namespace QOVA
