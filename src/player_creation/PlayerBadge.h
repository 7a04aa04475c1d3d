#pragma once
#include <string>

#include "platform/Math.h"

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace QOVA {

class UINameBadge;

namespace PlayerBadge {
// The player's badge under the parent at the position, its portrait mirrored from a rig built under
// `rigs` (kept out of sight) and framed head and shoulders inside the round frame.
UINameBadge* Build(Engine::GameObject* parent, Platform::Vector2 at, Engine::Transform* rigs, const std::string& rigName);
} // namespace PlayerBadge

} // namespace QOVA
