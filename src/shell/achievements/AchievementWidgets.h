#pragma once

namespace Engine {
class GameObject;
}

namespace QOVA {

class AchievementList;
class AchievementListItem;

// The achievements list's parts, built by code under a rectangle of a canvas.
class AchievementWidgets {
public:
    static constexpr float ItemHeight = 150;

    // A row of the list under the parent.
    static AchievementListItem* BuildListItem(Engine::GameObject* parent);
    // The heading between the base set and the later achievements.
    static Engine::GameObject* BuildSubHeader(Engine::GameObject* parent);
    // A scrolling list filling the object, with both templates set.
    static AchievementList* BuildList(Engine::GameObject& object);
};

} // namespace QOVA
