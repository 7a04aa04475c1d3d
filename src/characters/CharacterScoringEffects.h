#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/render/ParticleSystem.h"

namespace QOVA {

// The particle bursts around a scoring character: one effect per intensity for a score that goes
// up or down, and the chemistry burst whose cycle count grows with the gain.
class CharacterScoringEffects : public Engine::Component {
public:
    void Setup(std::vector<Engine::GameObject*> positiveEffects, std::vector<Engine::GameObject*> negativeEffects,
               Engine::GameObject* chemistryEffect) {
        _positiveEffects = std::move(positiveEffects);
        _negativeEffects = std::move(negativeEffects);
        _chemistryEffect = chemistryEffect;
        _subChemistryEffect = nullptr;
    }
    // An intensity outside the effects plays nothing.
    void PlayPositiveEffect(int intensity) { PlayEffect(_positiveEffects, intensity); }
    void PlayNegativeEffect(int intensity) { PlayEffect(_negativeEffects, intensity); }
    void PlayChemistryEffect(int chemistryAddedValue);
    Engine::ParticleSystem* SubChemistryEffect() const { return _subChemistryEffect; }

private:
    void PlayEffect(const std::vector<Engine::GameObject*>& effects, int intensity);

    std::vector<Engine::GameObject*> _positiveEffects;
    std::vector<Engine::GameObject*> _negativeEffects;
    Engine::GameObject* _chemistryEffect = nullptr;
    std::vector<Engine::ParticleSystem*> _particleSystemsToPlayList;
    Engine::ParticleSystem* _subChemistryEffect = nullptr;
};

} // namespace QOVA
