/*
 * Keeps the building's sections in step with the upgrades chosen for them. A level is an index
 * into _upgrades, and Section checks it and gives null for an unknown one, which its callers test
 * for. PreviewLevel and the silhouette routine show a look without recording it and note the level
 * in _previewedLevel, while AddUpgrade, also called by Upgrade, writes the choice to
 * _currentUpgradeOptions. Previews, additions and removals all call UpdateHidden, which applies
 * the hiding rules afresh.
 */
#include "menus/exterior/AgencyExteriorUpgrader.h"

#include <algorithm>
#include <utility>

#include "core/toolbox/StringToolbox.h"
#include "engine/GameObject.h"
#include "engine/Wait.h"
#include "menus/exterior/AgencyExteriorUpgrade.h"
#include "shell/audio/OneShotAudio.h"

namespace QOVA {

// Children whose name is not a number are left out. A level is the place in the sorted list, not
// the number itself: names 1, 2 and 10 become levels 0, 1 and 2, where a sort by text would put 10
// before 2. Without a parent, _upgrades stays as it was.
void AgencyExteriorUpgrader::GetUpgradeOptionsInChildren() {
    Engine::GameObject* parent = _upgradesParent.Get();
    if (!parent) return;
    std::vector<std::pair<int, AgencyExteriorUpgrade*>> found;
    for (AgencyExteriorUpgrade* upgrade : parent->GetComponentsInChildren<AgencyExteriorUpgrade>(true)) {
        std::int32_t number = 0;
        if (!VXToolbox::StringToolbox::TryParseInt(upgrade->GetGameObject()->Name(), number, false)) continue;
        found.emplace_back(number, upgrade);
    }
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    _upgrades.clear();
    for (auto& [number, upgrade] : found) _upgrades.emplace_back(upgrade);
}

void AgencyExteriorUpgrader::OnSceneLoaded() {
    if (_initialised) return;
    _initialised = true;
    for (int level = 0; level < NumberOfSections(); ++level) SetSectionActive(level, false);
}

AgencyExteriorUpgrade* AgencyExteriorUpgrader::Section(int level) const {
    if (level < 0 || level >= NumberOfSections()) return nullptr;
    return _upgrades[static_cast<size_t>(level)].Get();
}

void AgencyExteriorUpgrader::SetSectionActive(int level, bool active) const {
    if (AgencyExteriorUpgrade* section = Section(level)) section->GetGameObject()->SetActive(active);
}

bool AgencyExteriorUpgrader::HasLevelTintable(int level, int option) const {
    AgencyExteriorUpgrade* section = Section(level);
    return section && section->HasTintables(option);
}

void AgencyExteriorUpgrader::PreviewLevel(int level, int option) {
    AgencyExteriorUpgrade* section = Section(level);
    if (!section) return;
    _previewedLevel = level;
    section->GetGameObject()->SetActive(true);
    section->ShowOption(option);
    section->PlayAnimation(_previewAnimation);
    section->PlayPreviewFeedback();
    UpdateHidden(level);
}

float AgencyExteriorUpgrader::Upgrade(int level, int option) {
    AgencyExteriorUpgrade* section = Section(level);
    if (!section) return 0;
    _previewedLevel = -1;
    section->GetGameObject()->SetActive(true);
    section->ShowOption(option);
    const float length = section->PlayAnimation(_upgradeAnimation);
    section->PlayUpgradeFeedback();
    AddUpgrade(level, option);
    return length;
}

void AgencyExteriorUpgrader::AddUpgrade(int level, int option) {
    AgencyExteriorUpgrade* section = Section(level);
    if (!section) return;
    section->GetGameObject()->SetActive(true);
    section->ShowOption(option);
    // An existing record keeps its place in record order.
    _currentUpgradeOptions[level] = option;
    UpdateHidden(level);
}

void AgencyExteriorUpgrader::SetColorToLevel(int level, Platform::Color colour) {
    if (AgencyExteriorUpgrade* section = Section(level)) section->SetColorTint(colour);
}

void AgencyExteriorUpgrader::RemoveLastUpgrade() {
    if (_currentUpgradeOptions.empty()) return;
    // The map keeps insertion order, so this is the newest record and not the highest level: after
    // adding 0, 2 and 1 it is 1. The key is copied because the erase invalidates the iterator.
    const int removed = std::prev(_currentUpgradeOptions.end())->first;
    _currentUpgradeOptions.erase(removed);
    SetSectionActive(_previewedLevel >= 0 ? _previewedLevel : removed, false);
    // The rules follow the last section still standing, as if it had just been added: going by the
    // count of records would keep hiding what the removed section covered.
    UpdateHidden(_currentUpgradeOptions.empty() ? 0 : std::prev(_currentUpgradeOptions.end())->first);
}

void AgencyExteriorUpgrader::ResetAllUpgrades() {
    for (const auto& [level, option] : _currentUpgradeOptions) SetSectionActive(level, false);
    _currentUpgradeOptions.clear();
    _previewedLevel = -1;
    UpdateHidden(0);
}

void AgencyExteriorUpgrader::UpdateHidden(int level) {
    // Each renderer is set either way, so a lower level brings hidden parts back. A rule of level
    // 3 leaves its renderers on at level 2 and turns them off from level 3 up.
    for (const UpgradeHidingRule& rule : _upgradeHidingRules)
        for (const auto& ref : rule.Hidden())
            if (Engine::SpriteRenderer* renderer = ref.Get()) renderer->SetEnabled(level < rule.Level());
}

void AgencyExteriorUpgrader::DoSilhouetteAndPreviewLevel(int level, int option, std::function<void()> onComplete) {
    StartRoutine(DoSilhouetteAndPreviewLevelRoutine(level, option, std::move(onComplete)));
}

// The parameters are taken by value because the coroutine outlives the call that starts it. A
// level without a section ends it at once, and onComplete is then not called.
Engine::Routine AgencyExteriorUpgrader::DoSilhouetteAndPreviewLevelRoutine(int level, int option,
                                                                          std::function<void()> onComplete) {
    // The section may go away during a wait, so it is fetched again from this reference after each
    // one.
    Engine::ObjectRef<AgencyExteriorUpgrade> sectionRef(Section(level));
    AgencyExteriorUpgrade* section = sectionRef.Get();
    if (!section) co_return;
    _previewedLevel = level;
    section->GetGameObject()->SetActive(true);
    section->ShowOption(option);
    UpdateHidden(level);
    section->SwitchToSilhouetteLayer();
    if (OneShotAudio::Event("AgencySectionAppearSFX").IsBound()) OneShotAudio::Event("AgencySectionAppearSFX")();
    co_await StartRoutine(section->BlinkRoutine());

    if ((section = sectionRef.Get())) {
        section->PlayAppearFeedback();
        section->RestoreOriginalLayers();
    }
    co_await Engine::Wait::Seconds(0.5);
    // A negative option reveals the section without choosing a look: ShowOption ignored it above,
    // and the preview animation and feedback are left out here.
    if (option >= 0 && (section = sectionRef.Get())) {
        section->PlayAnimation(_previewAnimation);
        section->PlayPreviewFeedback();
    }
    co_await Engine::Wait::Seconds(0.5);
    if (onComplete) onComplete();
}

} // namespace QOVA
