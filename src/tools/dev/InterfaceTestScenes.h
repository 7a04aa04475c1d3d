#pragma once
#include "engine/Component.h"
#include "engine/ObjectRef.h"

namespace QOVA {
class UINameBadge;
}

namespace QOVA::Tools {

// Plays the name badge's reputation gauge whenever the player's reputation changes.
class NameBadgeTesting : public Engine::Component {
public:
    static constexpr const char* SceneName = "NameBadgeTesting";
    static void Register();

    void Setup(UINameBadge* badge);
    // Remembers the player's reputation and starts watching it.
    void OnLoaded();
    int LastReputationAmount() const { return _lastReputationAmount; }

protected:
    // The watch runs after everything else of the frame.
    void LateUpdate() override;

private:
    Engine::ObjectRef<UINameBadge> _nameBadge;
    int _lastReputationAmount = 0;
    bool _watching = false;
};

// Gives the interface tweens of a scene without the game around it the start the game would.
class UITweeningTesting : public Engine::Component {
public:
    int HookedTweeners() const { return _hooked; }

protected:
    void Update() override;

private:
    bool _done = false;
    bool _waitedAFrame = false;
    int _hooked = 0;
};

} // namespace QOVA::Tools
