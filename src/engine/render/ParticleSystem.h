#pragma once
#include <random>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

struct ParticleBurst {
    float time = 0; // seconds into each emission cycle
    int count = 10;
    int cycles = 1; // how many times it fires; 0 = every interval without end
    float interval = 0.1f;
};

// Simple particles in world space: emitted from the object's position at a rate and in bursts,
// moving with a start speed inside a cone around the object's up, pulled by gravity, fading
// from the start colour to the end colour over their life. Runs on scaled time.
class ParticleSystem : public Renderer {
public:
    struct Particle {
        Platform::Vector2 position, velocity;
        float age = 0, lifetime = 1, size = 0.1f, rotation = 0, spin = 0;
    };

    // Settings
    float duration = 5;
    bool looping = true;
    bool playOnAwake = true;
    float emissionRate = 10; // per second
    std::vector<ParticleBurst> bursts;
    float startLifetime = 1;
    float startSpeedMin = 1, startSpeedMax = 1;
    float startSizeMin = 0.1f, startSizeMax = 0.1f;
    float spreadDegrees = 30; // full cone angle
    float spinDegreesPerSecond = 0;
    Platform::Vector2 gravity{0, 0};
    Platform::Color startColor = Platform::Color::White();
    Platform::Color endColor{1, 1, 1, 0};
    int maxParticles = 1000;
    SpritePtr sprite; // a soft dot when none

    // Children's systems follow Play/Stop/Clear unless `withChildren` is false.
    void Play(bool withChildren = true);
    // Stops emitting; live particles finish their lives (or go at once with `clear`).
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    void Emit(int count);
    // Emitting (between Play and Stop, or the end of a non-looping duration).
    bool IsPlaying() const { return _playing; }
    // Emitting or with particles still alive.
    bool IsAlive() const { return _playing || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    const std::vector<Particle>& Particles() const { return _particles; }
    float Time() const { return _time; }

    // Advances the simulation (Update does this with the frame's scaled time).
    void Simulate(float delta);

    Platform::Rect Bounds() const override;
    void Submit(RenderQueue& queue, const CameraView& view) override;

protected:
    void Awake() override;
    void Update() override;

private:
    std::vector<ParticleSystem*> Family(bool withChildren);
    void Spawn(int count);

    std::vector<Particle> _particles;
    std::vector<int> _burstFired;
    bool _playing = false;
    float _time = 0;
    float _emitDebt = 0;
    std::minstd_rand _random{12345};
};

} // namespace Engine
