#pragma once
#include <string>
#include <vector>

namespace Engine {

// How a group picks the clip of each play.
enum class SoundVariationOrder { Random, InOrder };

// A named sound: one or more clips (files under the sounds folder, with or without extension),
// a volume, a pitch range drawn per play, looping, and the bus it plays on.
struct SoundGroup {
    std::string name;
    std::vector<std::string> clips;
    SoundVariationOrder order = SoundVariationOrder::Random;
    float volume = 1.0f;
    float pitchMin = 1.0f;
    float pitchMax = 1.0f;
    bool loop = false;
    std::string bus = "SFXBus";
};

} // namespace Engine
