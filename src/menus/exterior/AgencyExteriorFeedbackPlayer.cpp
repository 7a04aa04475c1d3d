/*
 * Starts and stops lists of particle systems, skipping references that resolve to nothing;
 * disabling the component stops the preview, appear and upgrade lists alike, so an effect started
 * earlier does not play on afterwards.
 */
#include "menus/exterior/AgencyExteriorFeedbackPlayer.h"

#include "engine/render/ParticleSystem.h"

namespace QOVA {

void AgencyExteriorFeedbackPlayer::OnDisable() {
    StopPreviewFeedback();
    StopAppearFeedback();
    StopUpgradeFeedback();
}

void AgencyExteriorFeedbackPlayer::Play(const std::vector<Engine::ObjectRef<Engine::ParticleSystem>>& systems) {
    for (const auto& ref : systems)
        if (Engine::ParticleSystem* system = ref.Get()) system->Play(true);
}

void AgencyExteriorFeedbackPlayer::Stop(const std::vector<Engine::ObjectRef<Engine::ParticleSystem>>& systems) {
    for (const auto& ref : systems)
        if (Engine::ParticleSystem* system = ref.Get()) system->Stop(true, true);
}

} // namespace QOVA
