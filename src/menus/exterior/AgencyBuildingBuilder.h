#pragma once
#include <cstdint>
#include <string>

#include "platform/Math.h"

namespace Engine {
class Camera;
class GameObject;
class Scene;
} // namespace Engine

namespace QOVA {

class AgencyExteriorUI;
class AgencyExteriorUpgrader;

// The building's tuning file: the silhouette's blinks and where the street's camera looks.
struct AgencyExteriorTuning {
    float silhouetteBlinkDuration = 0.4f;
    std::int32_t silhouetteBlinks = 2;
    Platform::Vector2 cameraPosition{1.5f, 2.6f};
    float cameraSize = 6;

    static AgencyExteriorTuning Load(const std::string& address = "tuning/AgencyExterior.json");
};

// The agency building and its street as generated placeholder art: ten sections named by their
// upgrade numbers (ground floor, awning, first floor, fresh paint, sign, side wing, paint again,
// roof, front garden, rooftop heart), each in a few looks with distinct shapes and colours.
namespace AgencyBuildingBuilder {
// The street behind the building: sky, houses across the road and the pavement.
Engine::GameObject* Street(Engine::GameObject* parent);
// The building under the parent; the silhouette camera and image follow the main camera.
AgencyExteriorUpgrader* Building(Engine::GameObject* parent, Engine::Camera* mainCamera,
                                 const AgencyExteriorTuning& tuning = {});
// The upgrade chooser on its own 1920x1080 canvas under the parent.
AgencyExteriorUI* Chooser(Engine::GameObject* parent);
} // namespace AgencyBuildingBuilder

} // namespace QOVA
