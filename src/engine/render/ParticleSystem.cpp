/*
 * Simulates particles on the CPU and queues each one as a sprite. Play resets the emission clock,
 * Simulate ages and moves the particles and then emits new ones through Spawn, and Submit draws
 * whatever is alive. Emission and particle life are separate: a stopped system goes on simulating
 * until its last particle expires.
 */
#include "engine/render/ParticleSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace Engine {
namespace {

SpritePtr SoftDot() {
    // Built on first use, then shared by all systems that have no sprite of their own.
    static SpritePtr dot = [] {
        constexpr int n = 16;
        auto texture = Texture::Create(n, n, "particle");
        SDL_Surface* s = texture->Surface();
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
                float a = std::clamp(1 - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
                Uint8* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
                p[0] = p[1] = p[2] = 255;
                // The factor 1.6 with the cap makes the dot fully opaque out to 0.375 of its
                // radius, and it fades from there to the edge.
                p[3] = static_cast<Uint8>(std::min(1.0f, a * 1.6f) * 255);
            }
        texture->MarkDirty();
        // Passing n as pixels per unit makes the dot one world unit wide.
        return Sprite::FromTexture("particle", texture, n);
    }();
    return dot;
}

} // namespace

void ParticleSystem::Awake() {
    if (playOnAwake) Play(false);
}

void ParticleSystem::Update() { Simulate(Time::DeltaTime()); }

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
    if (!withChildren) return {this};
    return GetGameObject()->GetComponentsInChildren<ParticleSystem>(false);
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* ps : Family(withChildren)) {
        // A system already playing keeps its clock and burst counts; restarting it takes a Stop
        // first.
        if (ps->_playing) continue;
        ps->_playing = true;
        ps->_time = 0;
        ps->_emitDebt = 0;
        ps->_burstFired.assign(ps->bursts.size(), 0);
    }
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    for (ParticleSystem* ps : Family(withChildren)) {
        ps->_playing = false;
        if (clear) ps->_particles.clear();
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* ps : Family(withChildren)) ps->_particles.clear();
}

void ParticleSystem::Emit(int count) { Spawn(count); }

void ParticleSystem::Spawn(int count) {
    if (!GetGameObject()) return;
    Platform::Vector3 origin = GetTransform().Position();
    Platform::Vector3 up = GetTransform().Up();
    float baseAngle = std::atan2(up.y, up.x);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    // Particles beyond maxParticles are dropped, not put off until there is room.
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < maxParticles; ++i) {
        // The spread is centred on the up direction: 30 degrees means up to 15 to either side.
        float angle = baseAngle + (unit(_random) - 0.5f) * spreadDegrees * 3.14159265f / 180.0f;
        float speed = startSpeedMin + (startSpeedMax - startSpeedMin) * unit(_random);
        Particle p;
        p.position = origin.XY();
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        // The lower limit keeps the division by lifetime in Submit away from zero.
        p.lifetime = std::max(0.01f, startLifetime);
        p.size = startSizeMin + (startSizeMax - startSizeMin) * unit(_random);
        p.spin = spinDegreesPerSecond;
        _particles.push_back(p);
    }
}

void ParticleSystem::Simulate(float delta) {
    if (delta <= 0) return;
    for (auto& p : _particles) {
        p.age += delta;
        p.velocity += gravity * delta;
        p.position += p.velocity * delta;
        p.rotation += p.spin * delta;
    }
    // The dead go before anything is emitted, which frees their places under maxParticles.
    _particles.erase(
        std::remove_if(_particles.begin(), _particles.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
        _particles.end());
    if (!_playing) return;
    float before = _time;
    _time += delta;
    // The burst list may change size during play; added entries start with no firings.
    if (_burstFired.size() != bursts.size()) _burstFired.resize(bursts.size(), 0);
    for (size_t i = 0; i < bursts.size(); ++i) {
        const ParticleBurst& b = bursts[i];
        // Each firing time at or before now that has not fired yet.
        while (b.cycles <= 0 || _burstFired[i] < b.cycles) {
            // A burst at 1 s with interval 0.5 and three cycles fires at 1, 1.5 and 2 s. A long
            // step fires all that fell due within it.
            float at = b.time + _burstFired[i] * std::max(0.01f, b.interval);
            if (at > _time) break;
            Spawn(b.count);
            ++_burstFired[i];
            // An endless burst without an interval fires at most once per step.
            if (b.cycles <= 0 && b.interval <= 0) break;
        }
    }
    // Fractions are carried over between steps: a rate of 10 with steps of 0.016 s adds 0.16 each
    // time, so the first particle comes on the seventh step and 0.12 stays owed. Without looping,
    // time past the duration adds nothing.
    _emitDebt += emissionRate *
                 (std::min(_time, looping ? _time : duration) - std::min(before, looping ? before : duration));
    int whole = static_cast<int>(_emitDebt);
    if (whole > 0) {
        Spawn(whole);
        _emitDebt -= whole;
    }
    if (_time >= duration) {
        if (looping) {
            // Subtracting keeps the overshoot, so 5.1 s of a 5 s cycle goes on at 0.1 s. With the
            // counts cleared, bursts due by then fire on the next step.
            _time -= duration;
            std::fill(_burstFired.begin(), _burstFired.end(), 0);
        } else {
            _playing = false;
        }
    }
}

Platform::Rect ParticleSystem::Bounds() const {
    // With no particles the bounds are an empty rectangle at the object's position.
    if (_particles.empty()) {
        Platform::Vector3 p = GetTransform().Position();
        return {p.x, p.y, 0, 0};
    }
    BoundsBuilder bounds;
    for (auto& p : _particles) {
        Platform::Vector2 half(p.size / 2, p.size / 2);
        bounds.Add(p.position - half);
        bounds.Add(p.position + half);
    }
    return bounds.Result();
}

void ParticleSystem::Submit(RenderQueue& queue, const CameraView&) {
    if (_particles.empty()) return;
    const SpritePtr& look = sprite ? sprite : SoftDot();
    Platform::Vector2 unit = look->Size();
    SortKey key = Key();
    for (auto& p : _particles) {
        float t = p.age / p.lifetime;
        Platform::Color c = ApplyMaterial(Platform::Color::Lerp(startColor, endColor, t));
        // The sprite is stretched to a square of the particle's size: size 0.5 with a sprite 2
        // units wide gives 0.25. A side of zero length uses 1 to avoid dividing by it.
        Platform::Vector2 scale(unit.x > 0 ? p.size / unit.x : 1, unit.y > 0 ? p.size / unit.y : 1);
        queue.AddSprite(*look, Affine2D::TRS(p.position, p.rotation, scale), c, false, false, key);
    }
}

} // namespace Engine
