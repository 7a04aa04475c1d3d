#pragma once
#include "engine/Component.h"
#include "platform/EnumInfo.h"

namespace QOVA {

QOVA_ENUM(PlatformRestriction, Unknown = 0, MobileOnly = 1, DesktopOnly = 2)

// Makes its graphic catch the pointer only on mobile devices or only on desktops.
class UIPlatformSpecificRaycastTarget : public Engine::Component {
public:
    void SetRestriction(PlatformRestriction restriction) { _enableForPlatform = restriction; }

protected:
    void OnEnable() override;

private:
    PlatformRestriction _enableForPlatform = PlatformRestriction::Unknown;
};

} // namespace QOVA
