#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "shell/audio/PlayOneShotSound.h"

namespace QOVA {

// The game's table of one-shot sound events. Screens invoke an entry by its name and never pass
// group names; the entries are bound when the component starts at start-up.
class OneShotAudio : public Engine::Component {
public:
    struct EventEntry {
        const char* name;
        const char* group;
        PlayOneShotSound* entry;
    };

    // Plays the group once at full volume with its own pitch, keeping no handle.
    static void PlayOneShot(const std::string& soundName);

    // The entry of the event named so ("BubbleAppearSFX"); a name the table lacks is logged and
    // gives a silent entry.
    static PlayOneShotSound& Event(std::string_view eventName);
    // The entry of the event named so, or null.
    static PlayOneShotSound* Find(std::string_view eventName);

    // The transition-out event of the scene change in progress; the loading screen plays it when
    // it hides. Unbound until a screen starts a change.
    static PlayOneShotSound NextTransitionOutSFX;

    // Every event, in binding order.
    static const std::vector<EventEntry>& Events();
    // Binds every entry to its group; binding again changes nothing.
    static void BindEvents();

protected:
    void Start() override { BindEvents(); }
};

} // namespace QOVA
