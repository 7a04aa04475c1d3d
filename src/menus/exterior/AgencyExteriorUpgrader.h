#pragma once
#include <functional>
#include <vector>

#include <tsl/ordered_map.h>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/Routine.h"
#include "engine/animation/AnimationClip.h"
#include "menus/exterior/AgencyExteriorUpgradeData.h"
#include "platform/Math.h"

namespace Engine {
class Transform;
}

namespace QOVA {

class AgencyExteriorUpgrade;

// The agency building: one section per upgrade number, which of their looks are built, and the
// rules that hide parts of earlier sections once later ones stand. Nothing is saved here; the
// level-up sequence stores the choices in the agency's progression.
class AgencyExteriorUpgrader : public Engine::Component {
public:
    std::vector<Engine::ObjectRef<AgencyExteriorUpgrade>> _upgrades;
    std::vector<UpgradeHidingRule> _upgradeHidingRules;
    Engine::ObjectRef<Engine::GameObject> _upgradesParent;
    Engine::AnimationClipPtr _previewAnimation;
    Engine::AnimationClipPtr _upgradeAnimation;

    // Fills the sections from the children of the upgrades parent, ordered by their names read as numbers.
    void GetUpgradeOptionsInChildren();
    // Switches every section off, the first time only.
    void OnSceneLoaded();

    int CurrentLevel() const { return static_cast<int>(_currentUpgradeOptions.size()); }
    int AmountOfUpgrades() const { return CurrentLevel(); }
    int PreviewedLevel() const { return _previewedLevel; }
    const tsl::ordered_map<int, int>& CurrentUpgradeOptions() const { return _currentUpgradeOptions; }
    int NumberOfSections() const { return static_cast<int>(_upgrades.size()); }
    AgencyExteriorUpgrade* Section(int level) const;

    bool HasLevelTintable(int level, int option) const;
    void PreviewLevel(int level, int option);
    float Upgrade(int level, int option);
    void AddUpgrade(int level, int option);
    void SetColorToLevel(int level, Platform::Color colour);
    void RemoveLastUpgrade();
    void ResetAllUpgrades();
    void UpdateHidden(int level);

    // The silhouette reveal of a new section; onComplete follows about 1.8 s later with the default blink.
    void DoSilhouetteAndPreviewLevel(int level, int option, std::function<void()> onComplete);
    Engine::Routine DoSilhouetteAndPreviewLevelRoutine(int level, int option, std::function<void()> onComplete);

protected:
    void Awake() override { OnSceneLoaded(); }

private:
    void SetSectionActive(int level, bool active) const;

    tsl::ordered_map<int, int> _currentUpgradeOptions;
    int _previewedLevel = -1;
    bool _initialised = false;
};

} // namespace QOVA
