#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectRef.h"

namespace Engine {
class ParticleSystem;
}

namespace QOVA {

// The particle feedback of one building section: sparkles while previewed, a puff when it appears
// and a burst when it is built.
class AgencyExteriorFeedbackPlayer : public Engine::Component {
public:
    std::vector<Engine::ObjectRef<Engine::ParticleSystem>> _previewParticleSystems;
    std::vector<Engine::ObjectRef<Engine::ParticleSystem>> _appearParticleSystems;
    std::vector<Engine::ObjectRef<Engine::ParticleSystem>> _upgradeParticleSystems;

    void PlayPreviewFeedback() { Play(_previewParticleSystems); }
    void PlayAppearFeedback() { Play(_appearParticleSystems); }
    void PlayUpgradeFeedback() { Play(_upgradeParticleSystems); }
    void StopPreviewFeedback() { Stop(_previewParticleSystems); }
    void StopAppearFeedback() { Stop(_appearParticleSystems); }
    void StopUpgradeFeedback() { Stop(_upgradeParticleSystems); }

protected:
    void OnDisable() override;

private:
    static void Play(const std::vector<Engine::ObjectRef<Engine::ParticleSystem>>& systems);
    static void Stop(const std::vector<Engine::ObjectRef<Engine::ParticleSystem>>& systems);
};

} // namespace QOVA
