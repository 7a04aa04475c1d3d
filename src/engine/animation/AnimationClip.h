#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/render/Sprite.h"

namespace Platform {
class ContentJson;
}

namespace Engine {

class GameObject;

enum class WrapMode { Once, Loop, PingPong, ClampForever };

enum class AnimatedProperty {
    PositionX,
    PositionY,
    PositionZ,
    RotationZ,
    ScaleX,
    ScaleY,
    ScaleZ,
    ColorR,
    ColorG,
    ColorB,
    ColorA,
    Active
};

struct AnimationEvent {
    float time = 0;
    std::string name;
    std::string argument;
};

// A keyframed clip in our own JSON form:
//   {"name": "characterAnim_wave", "length": 1.2, "wrap": "once|loop|pingpong|clamp",
//    "tracks": [{"path": "Body/Arm", "property": "position.x", "keys": [[0, 0], [0.5, 0.2]]}],
//    "sprites": [{"path": "Head", "keys": [[0, "face_a"], [0.4, "face_b"]]}],
//    "events": [{"time": 0.6, "name": "Step", "argument": "left"}]}
// Paths are below the animated object ("" is the object itself). Properties: position.x|y|z,
// rotation.z, scale.x|y|z, color.r|g|b|a (the object's colour target), active (steps at 0.5).
// Keys are [time, value] (straight segments) or {"t", "v", "in", "out"} with tangents.
class AnimationClip {
public:
    struct FloatTrack {
        std::string path;
        AnimatedProperty property;
        AnimationCurve curve;
    };
    struct SpriteKey {
        float time;
        SpritePtr sprite; // none clears
    };
    struct SpriteTrack {
        std::string path;
        std::vector<SpriteKey> keys;
    };

    std::string name;
    float length = 0;
    WrapMode wrapMode = WrapMode::Once;
    std::vector<FloatTrack> tracks;
    std::vector<SpriteTrack> spriteTracks;
    std::vector<AnimationEvent> events; // sorted by time

    // nullptr and `error` set when the text is not a clip.
    static std::shared_ptr<AnimationClip> FromJson(const std::string& json, std::string* error = nullptr,
                                                   const std::string& file = "clip text");
    // The same for a clip that is one record of a larger file.
    static std::shared_ptr<AnimationClip> FromContent(const Platform::ContentJson& clip, std::string* error = nullptr);
    // By content address; logs and returns nullptr when missing or malformed.
    static std::shared_ptr<AnimationClip> Load(const std::string& address);

    // The clip's local time for a play time, after its wrap mode.
    float WrapTime(float time) const;
    // Poses `root` at `time` (already wrapped). With weight below 1 the pose is blended with the
    // values the objects have now; sprites switch when weight is at least 0.5.
    void Sample(GameObject& root, float time, float weight = 1) const;

    void AddTrack(std::string path, AnimatedProperty property, AnimationCurve curve);
    void AddEvent(float time, std::string eventName, std::string argument = {});
    // Length from the last key or event when none was given.
    void UpdateLength();
};

using AnimationClipPtr = std::shared_ptr<AnimationClip>;

} // namespace Engine
