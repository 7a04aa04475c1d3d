#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"

namespace QOVA {

struct TimeSFXNamePair {
    std::string Name;
    float StartTime = 0;
};

// Sound groups played once each at their time after Play, on top of one shared offset.
class TitleScreenSoundEffectTimeline : public Engine::Component {
public:
    float offsetForAll = 0;
    std::vector<TimeSFXNamePair> entries;

    void Play();
    // Reads {"offset": seconds, "entries": [{"group": name, "time": seconds}]}; false (with the
    // reason) leaves the timeline as it was.
    bool LoadJson(const std::string& text, std::string* error = nullptr);
};

} // namespace QOVA
