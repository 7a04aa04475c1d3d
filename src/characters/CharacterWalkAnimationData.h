#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace QOVA {

// Where a walk clip really starts and ends on a narrower screen, in clip frames at 60 a second.
// 0 leaves that end of the clip as it is.
struct WalkTimings {
    std::string Animation;
    Platform::Vector2Int Frames16By9;
    Platform::Vector2Int Frames4By3;
};

class CharacterWalkAnimationData {
public:
    CharacterWalkAnimationData() = default;
    explicit CharacterWalkAnimationData(std::vector<WalkTimings> timings) : _walkTimings(std::move(timings)) {}

    const std::vector<WalkTimings>& Clips() const { return _walkTimings; }
    // The first entry for the clip, or none.
    const WalkTimings* GetTimingsForAnimation(const std::string& animationName) const;

    // {"walkTimings": [{"animation": name, "frames16By9": [start, end], "frames4By3": [start, end]}]};
    // a malformed entry is logged and skipped.
    static std::shared_ptr<CharacterWalkAnimationData> FromJson(const std::string& text, std::string* error = nullptr,
                                                                const std::string& file = "walk timings text");
    // The game's walk timings, "characters/walk_timings.json", read once (none when missing).
    static std::shared_ptr<const CharacterWalkAnimationData> Game();

private:
    std::vector<WalkTimings> _walkTimings;
};

} // namespace QOVA
