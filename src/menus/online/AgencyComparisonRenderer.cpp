/*
 * Dresses two agency buildings from their progressions and has a camera film each into its own
 * texture. CreateTextures has to run before the textures are handed to the screen. The cameras are
 * enabled only between Show and Hide, so nothing is filmed while the comparison is out of sight.
 */
#include "menus/online/AgencyComparisonRenderer.h"

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "menus/exterior/AgencyExteriorUpgrader.h"
#include "model/state/GameState.h"

namespace QOVA {

void AgencyComparisonRenderer::CreateTextures() {
    _localAgencyTexture = std::make_shared<Engine::RenderTexture>(_textureWidth, _textureHeight, 24, "LocalAgency");
    _friendAgencyTexture = std::make_shared<Engine::RenderTexture>(_textureWidth, _textureHeight, 24, "FriendAgency");
    if (auto* camera = _localAgencyCamera.Get()) camera->SetTargetTexture(_localAgencyTexture);
    if (auto* camera = _friendAgencyCamera.Get()) camera->SetTargetTexture(_friendAgencyTexture);
    SetCamerasOn(false);
}

// The cameras let go of the textures first, so neither is left drawing into one that has been
// released.
void AgencyComparisonRenderer::OnDestroy() {
    if (auto* camera = _localAgencyCamera.Get()) camera->SetTargetTexture(nullptr);
    if (auto* camera = _friendAgencyCamera.Get()) camera->SetTargetTexture(nullptr);
    for (auto* texture : {&_localAgencyTexture, &_friendAgencyTexture}) {
        if (*texture) (*texture)->Release();
        texture->reset();
    }
}

Model::AgencyProgression AgencyComparisonRenderer::FakeFriendProgression() {
    Model::AgencyProgression progression;
    const int options[] = {0, 1, 0, 1};
    for (int level = 0; level < 4; ++level) progression.SetUpgrade(level, options[level], 1, 1, 1, 1);
    return progression;
}

void AgencyComparisonRenderer::ApplyProgressionToUpgrader(AgencyExteriorUpgrader& upgrader,
                                                          const Model::AgencyProgression* progression) {
    // Upgrades are added on top of what stands, so the building is cleared first; otherwise parts
    // of the last friend's agency would remain.
    upgrader.ResetAllUpgrades();
    if (progression)
        for (const auto& [level, upgrade] : progression->Upgrades) {
            upgrader.AddUpgrade(level, upgrade.OptionIndex);
            // Sections without a tint keep their own colours.
            if (upgrader.HasLevelTintable(level, upgrade.OptionIndex))
                upgrader.SetColorToLevel(level, upgrade.Color());
        }
    // Every agency stands on its ground floor and awning, as the street shows it.
    if (!progression || !progression->Upgrades.count(0)) {
        // Level 0 alone decides: a null or empty progression gets both parts, one that holds level
        // 0 gets neither.
        upgrader.AddUpgrade(0, 0);
        upgrader.AddUpgrade(1, 0);
    }
}

// Without a game the progression is null, which leaves just the ground floor and awning.
void AgencyComparisonRenderer::SetupLocalAgency() {
    auto* upgrader = _localAgencyUpgrader.Get();
    const auto& state = Model::GameState::Current();
    if (upgrader) ApplyProgressionToUpgrader(*upgrader, state ? &state->Progression.AgencyProgression : nullptr);
}

void AgencyComparisonRenderer::SetupFriendAgency(const std::optional<Model::AgencyProgression>& agencyProgression) {
    auto* upgrader = _friendAgencyUpgrader.Get();
    if (!upgrader) return;
    // The sample wins even when a real progression is passed in.
    if (_useFakeDataForFriend) {
        const auto fake = FakeFriendProgression();
        ApplyProgressionToUpgrader(*upgrader, &fake);
        return;
    }
    // An empty optional becomes a null pointer, so a friend without a known agency gets the plain
    // starting building.
    ApplyProgressionToUpgrader(*upgrader, agencyProgression ? &*agencyProgression : nullptr);
}

void AgencyComparisonRenderer::SetCamerasOn(bool on) {
    for (auto* camera : {_localAgencyCamera.Get(), _friendAgencyCamera.Get()})
        if (camera) camera->SetEnabled(on);
}

void AgencyComparisonRenderer::Show() { SetCamerasOn(true); }
void AgencyComparisonRenderer::Hide() { SetCamerasOn(false); }

// Both cameras are switched together, so the local one answers for the pair. Without a local
// camera the answer is false.
bool AgencyComparisonRenderer::IsShowing() const {
    const auto* camera = _localAgencyCamera.Get();
    return camera && camera->Enabled();
}

} // namespace QOVA
