#pragma once
#include "engine/GameObject.h"
#include "ui/UINameBadge.h"

namespace QOVA {

// The badge and its reputation gauge built into an object, with placeholder art drawn at run time.
class UINameBadgeTemplates {
public:
    static constexpr float Width = 640, Height = 240;
    // Enough images for the largest rig a portrait mirrors.
    static constexpr int PortraitPoolSize = 96;
    static UINameBadge* BuildNameBadge(Engine::GameObject& go);
    static ReputationMeter* BuildReputationMeter(Engine::GameObject& go, float radius);
};

} // namespace QOVA
