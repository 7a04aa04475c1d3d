#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/render/Sprite.h"

namespace Engine {
class GameObject;
namespace UI {
class Image;
class Label;
} // namespace UI
} // namespace Engine

namespace QOVA {

// One row of the achievements list: icon, name, description, a trophy by grade once unlocked,
// a lock and "current/target" progress while locked.
class AchievementListItem : public Engine::Component {
public:
    struct Parts {
        Engine::UI::Image* icon = nullptr;
        Engine::UI::Label* nameLabel = nullptr;
        Engine::UI::Label* descriptionLabel = nullptr;
        Engine::GameObject* progressContainer = nullptr;
        Engine::UI::Label* progressLabel = nullptr;
        Engine::GameObject* lockedIcon = nullptr;
        Engine::UI::Image* trophyIcon = nullptr;
        Engine::UI::Image* trophyBackground = nullptr;
        Engine::SpritePtr lockedBackground;
        Engine::SpritePtr unlockedBackground;
    };
    void SetParts(const Parts& parts) { _parts = parts; }

    void Setup(const std::string& iconSpriteName, const std::string& achievementName, const std::string& description,
               const std::string& grade, bool isUnlocked, int currentProgress, int targetProgress);

    // "IC_Trophy_Silver", "IC_Trophy_Gold", "IC_Trophy_Platinum", else "IC_Trophy_Bronze".
    static std::string TrophySpriteName(const std::string& grade);
    const Parts& GetParts() const { return _parts; }

private:
    Parts _parts;
};

} // namespace QOVA
