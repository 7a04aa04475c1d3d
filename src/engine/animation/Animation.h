#pragma once
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/animation/AnimationClip.h"

namespace Engine {

// One clip inside a clip player: its own time, speed and weight.
class AnimationState {
public:
    AnimationState(std::string name, AnimationClipPtr clip) : _name(std::move(name)), _clip(std::move(clip)) {}

    const std::string& Name() const { return _name; }
    const AnimationClipPtr& Clip() const { return _clip; }
    float Length() const { return _clip ? _clip->length : 0; }
    float time = 0;
    float speed = 1;
    float weight = 0;
    bool enabled = false;
    WrapMode wrapMode = WrapMode::Once;
    float NormalizedTime() const { return Length() > 0 ? time / Length() : 0; }
    void SetNormalizedTime(float t) { time = t * Length(); }

private:
    friend class Animation;
    std::string _name;
    AnimationClipPtr _clip;
    float _fadeTarget = 1, _fadeSpeed = 0; // weight per second toward the target
};

// The clip player: named clips, play (stopping the others), cross-fade, queue, stop, and an
// immediate sample of the current pose. Runs on scaled time in Update; clip events raise OnEvent.
class Animation : public Component {
public:
    void AddClip(const AnimationClipPtr& clip, const std::string& name = {});
    void RemoveClip(const std::string& name);
    bool HasClip(const std::string& name) const { return _states.count(name) > 0; }
    AnimationState* GetState(const std::string& name);
    AnimationClipPtr GetClip(const std::string& name) const;
    int ClipCount() const { return static_cast<int>(_states.size()); }

    // Starts the clip from its beginning and stops every other; false when it was never added.
    bool Play(const std::string& name);
    bool CrossFade(const std::string& name, float fadeLength = 0.3f);
    // Starts when everything playing now has finished (at once when nothing plays).
    void PlayQueued(const std::string& name);
    // The names waiting to start, in order.
    const std::deque<std::string>& Queued() const { return _queue; }
    void Stop();
    void Stop(const std::string& name);
    bool IsPlaying() const;
    bool IsPlaying(const std::string& name) const;
    // Poses the objects for the current times now, without advancing.
    void Sample();
    // Advances by `delta` seconds (Update does this with the frame's scaled time).
    void Step(float delta);

    Event<const AnimationEvent&> OnEvent;

protected:
    void Update() override;

private:
    void FireEvents(AnimationState& state, float from, float to);
    void StartQueuedIfIdle();

    std::map<std::string, std::unique_ptr<AnimationState>> _states;
    std::deque<std::string> _queue;
};

} // namespace Engine
