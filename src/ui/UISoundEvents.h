#pragma once
#include <functional>
#include <string>
#include <utility>

namespace QOVA {

// The named one-shot sound events widgets play ("BackSFX", "GenericGUISelectSFX", ...). The
// game's sound-event table installs the player when it binds its events; until then widgets are
// silent. Widgets never name sound groups.
class UISoundEvents {
public:
    using Player = std::function<void(const std::string& eventName)>;
    static void Play(const std::string& eventName) {
        if (_player) _player(eventName);
    }
    static void SetPlayer(Player player) { _player = std::move(player); }

private:
    static inline Player _player;
};

} // namespace QOVA
