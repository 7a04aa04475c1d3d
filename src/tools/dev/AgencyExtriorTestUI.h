/*
 * Declares the component behind the agency building test scene. Register makes the scene available
 * by name; when it loads, Setup has to hand over the built parts before Start previews the first
 * level. The public steps are what the buttons call, and the getters report the resulting state.
 */
#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "platform/Math.h"

namespace Engine {
class GameObject;
namespace UI {
class Label;
}
} // namespace Engine

namespace QOVA {
class AgencyExteriorUpgrader;
}

namespace QOVA::Tools {

// Steps the agency building through its levels, upgrade options and colours.
class AgencyExtriorTestUI : public Engine::Component {
public:
    static constexpr const char* SceneName = "AgencyExtriorTestUI";
    // The highest level that can be previewed: LockedInCurrentLevel does nothing once it is
    // reached.
    static constexpr int TopLevel = 20;
    static void Register();

    // The scene objects the component works on; Setup keeps them as references that are checked at
    // each use.
    struct Parts {
        AgencyExteriorUpgrader* exteriorUpgrader = nullptr;
        Engine::UI::Label* levelText = nullptr;
        Engine::GameObject* colorsCanvas = nullptr;
    };
    void Setup(const Parts& parts, std::vector<Platform::Color> colors, int startLevel);

    void SetCurrentLevel(int level);
    void RemoveLastUpgrade();
    void SetCurrentOption(int option);
    void SetColor(int colorIndex);
    void RandomizeAll();
    void LockedInCurrentLevel();

    int CurrentLevel() const { return _currentLevel; }
    int CurrentOption() const { return _currentOption; }
    bool ColorsShown() const;
    std::string LevelText() const;

protected:
    void Start() override;

private:
    bool HasUpgradeFor(int level) const;

    Parts _parts;
    Engine::ObjectRef<AgencyExteriorUpgrader> _upgrader;
    Engine::ObjectRef<Engine::UI::Label> _levelText;
    Engine::ObjectRef<Engine::GameObject> _colorsCanvas;
    std::vector<Platform::Color> _colors;
    // The level Start and RandomizeAll begin from.
    int _startLevel = 1;
    int _currentLevel = 0;
    int _currentOption = 0;
};

} // namespace QOVA::Tools
