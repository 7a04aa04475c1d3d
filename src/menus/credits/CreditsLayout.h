#pragma once
#include <vector>

#include "menus/credits/CreditsTable.h"

namespace Engine {
class GameObject;
namespace UI {
class RectTransform;
}
} // namespace Engine

namespace QOVA {

class CreditsGenerator;

// The one look of the credits: the town's world-space columns and the pause menu's copy of them.
namespace CreditsLayout {

// Top and bottom of the columns in the town's sky, in world units.
constexpr float TopY = 7.1f;
constexpr float LowestY = 2.55f;

// The generator with the credits' styles and spacing, writing into `container` from `startX`.
CreditsGenerator Generator(Engine::GameObject* container, float startX);
// Lays the credits out under `container`; returns the right edge of the last column.
float Build(Engine::GameObject* container, float startX, std::vector<CreditsRow> rows);
// Fills the pause menu's strip with the credits as the town shows them, seen through a camera
// like the town's, from a little left of the strip's middle.
void FillStrip(Engine::UI::RectTransform& strip);

} // namespace CreditsLayout
} // namespace QOVA
