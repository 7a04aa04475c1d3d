#pragma once
#include <functional>
#include <utility>

namespace QOVA {

// One named sound event: invoking it plays its sound group once. An entry that is not bound
// (yet) does nothing, so a screen never has to check before playing.
class PlayOneShotSound {
public:
    PlayOneShotSound() = default;
    explicit PlayOneShotSound(std::function<void()> play) : _play(std::move(play)) {}

    void operator()() const {
        if (_play) _play();
    }
    bool IsBound() const { return static_cast<bool>(_play); }

private:
    std::function<void()> _play;
};

namespace OneShotSounds {
// Plays the sound when one is bound; an unbound one stays silent.
inline void Play(const PlayOneShotSound& sound) {
    if (sound.IsBound()) sound();
}
} // namespace OneShotSounds

} // namespace QOVA
