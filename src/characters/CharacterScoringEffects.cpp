/*
 * Starts particle systems for score changes. PlayEffect indexes a list by intensity and plays the
 * systems found through the chosen object, while PlayChemistryEffect first writes a cycle count
 * into a child system and then decides whether that child may play.
 */
#include "characters/CharacterScoringEffects.h"

#include "engine/GameObject.h"

namespace QOVA {

void CharacterScoringEffects::PlayEffect(const std::vector<Engine::GameObject*>& effects, int intensity) {
    if (intensity < 0 || intensity >= static_cast<int>(effects.size()) || !effects[static_cast<std::size_t>(intensity)])
        return;
    _particleSystemsToPlayList.clear();
    auto systems = effects[static_cast<std::size_t>(intensity)]->GetComponentsInChildren<Engine::ParticleSystem>(false);
    _particleSystemsToPlayList.insert(_particleSystemsToPlayList.end(), systems.begin(), systems.end());
    for (auto* system : _particleSystemsToPlayList) system->Play(true);
}

void CharacterScoringEffects::PlayChemistryEffect(int chemistryAddedValue) {
    if (!_chemistryEffect) return;
    auto& transform = _chemistryEffect->GetTransform();
    // Looked up on first use and kept until Setup clears it.
    if (!_subChemistryEffect && transform.ChildCount() > 0)
        _subChemistryEffect = transform.GetChild(0)->GetGameObject()->GetComponent<Engine::ParticleSystem>();
    // Integer division: a gain of 5 gives 2 cycles, while a gain of 1 gives 0, which keeps a child
    // that has bursts from playing.
    int cycles = chemistryAddedValue / 2;
    bool subBursts = true;
    if (_subChemistryEffect && !_subChemistryEffect->bursts.empty()) {
        _subChemistryEffect->bursts[0].cycles = cycles;
        // The engine reads 0 cycles as endless; a small gain gives no sub-bursts instead.
        subBursts = cycles > 0;
    }
    auto* main = _chemistryEffect->GetComponent<Engine::ParticleSystem>();
    if (main) main->Play(subBursts);
    if (subBursts && !main) {
        for (auto* system : _chemistryEffect->GetComponentsInChildren<Engine::ParticleSystem>(false))
            system->Play(false);
    } else if (!subBursts) {
        // Play(false) on the main system leaves its children out, so the other systems are started
        // one by one, all but the sub-burst system.
        for (auto* system : _chemistryEffect->GetComponentsInChildren<Engine::ParticleSystem>(false))
            if (system != _subChemistryEffect && system != main) system->Play(false);
    }
}

} // namespace QOVA
