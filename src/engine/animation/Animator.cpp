/*
 * Runs the state machine one Step at a time. A step enters the default state if there is none yet,
 * advances the time, fires the clip events passed on the way, poses the object and then takes at
 * most one transition. Enter is the single place that changes the current state, and Play, Start
 * and Step go through it. Triggers and bools only record values, which have no effect until Ready
 * reads them at the end of a step.
 */
#include "engine/animation/Animator.h"

#include "platform/ContentJson.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "platform/Log.h"

namespace Engine {

void Animator::AddState(const std::string& name, AnimationClipPtr clip, float speed) {
    // Adding a name again replaces its clip and speed. The first state added becomes the default,
    // unless one was set before.
    _states[name] = {std::move(clip), speed};
    if (_defaultState.empty()) _defaultState = name;
}

void Animator::AddTransition(Transition transition) { _transitions.push_back(std::move(transition)); }

bool Animator::LoadJson(const std::string& json, std::string* error) {
    auto fail = [&](const Platform::ContentJson& at, const std::string& why) {
        if (error) *error = at.Path() + ": " + why;
        return false;
    };
    const auto doc = Platform::ContentJson::Parse(json, "animator text", {"[Animator] "});
    if (!doc.IsLoaded() || !doc.IsRecord()) return fail(doc, "not a JSON object");
    if (doc["states"].IsList()) {
        for (const auto& s : doc["states"].Items()) {
            if (!s.IsRecord() || !s["name"].IsText()) return fail(s, "state without name");
            AnimationClipPtr clip;
            std::string name, clipName;
            s.Text("name", name);
            // The clip is optional: without a text "clip" the state is added with a null one.
            if (s["clip"].IsText() && s.Text("clip", clipName)) clip = AnimationClip::Load(clipName);
            float speed = 1.0f;
            s.Number("speed", speed, -100.0f, 100.0f);
            AddState(name, clip, speed);
        }
    }
    // Read after the states, because AddState has already made the first of them the default and
    // the authored name must win over it.
    doc.Text("default", _defaultState);
    if (doc["transitions"].IsList()) {
        for (const auto& t : doc["transitions"].Items()) {
            if (!t.IsRecord() || !t["to"].IsText()) return fail(t, "transition without target");
            Transition tr;
            t.Text("from", tr.from);
            t.Text("to", tr.to);
            t.Text("trigger", tr.trigger);
            if (t["bools"].IsRecord())
                for (const auto& field : t["bools"].Fields()) {
                    bool value = false;
                    if (field.second.IsFlag() && field.second.Get(value)) tr.conditions.push_back({field.first, value});
                }
            t.Flag("exitTime", tr.hasExitTime);
            AddTransition(std::move(tr));
        }
    }
    return true;
}

// The presence of the key is what Ready tests, which is why ResetTrigger erases it instead of
// storing false.
void Animator::SetTrigger(const std::string& name) { _triggers[name] = true; }
void Animator::ResetTrigger(const std::string& name) { _triggers.erase(name); }
void Animator::SetBool(const std::string& name, bool value) { _bools[name] = value; }

bool Animator::GetBool(const std::string& name) const {
    // find leaves the map unchanged. A parameter that was never set reads as false, so a condition
    // that asks for false holds from the start.
    auto it = _bools.find(name);
    return it != _bools.end() && it->second;
}

bool Animator::Play(const std::string& state) {
    // Looked up first because Enter uses operator[], which would add an empty state under an
    // unknown name.
    if (!_states.count(state)) {
        Platform::Log::Warning("Animator state " + state + " does not exist");
        return false;
    }
    Enter(state);
    return true;
}

float Animator::NormalizedTime() const {
    auto it = _states.find(_current);
    if (it == _states.end() || !it->second.clip || it->second.clip->length <= 0) return 0;
    // Not wrapped: 5 seconds into a looping clip of length 2 gives 2.5.
    return _time / it->second.clip->length;
}

void Animator::Enter(const std::string& name) {
    _current = name;
    _time = 0;
    auto& state = _states[name];
    // Poses the object at the clip's start at once, without waiting for the next Step.
    if (state.clip && GetGameObject()) state.clip->Sample(*GetGameObject(), 0);
    OnStateEntered.Invoke(name);
}

bool Animator::Ready(const Transition& t) const {
    if (!t.from.empty() && t.from != _current) return false;
    if (t.from.empty() && t.to == _current) return false; // "any state" does not re-enter itself
    if (!t.trigger.empty() && !_triggers.count(t.trigger)) return false;
    for (auto& c : t.conditions)
        if (GetBool(c.parameter) != c.value) return false;
    if (t.hasExitTime) {
        auto it = _states.find(_current);
        // _time keeps growing over the passes of a looping clip, so this holds from the end of the
        // first pass on. A state without a clip has length 0 and does not hold the transition
        // back.
        float length = it != _states.end() && it->second.clip ? it->second.clip->length : 0;
        if (_time < length) return false;
    }
    return true;
}

void Animator::Step(float delta) {
    if (_current.empty()) {
        if (_defaultState.empty()) return;
        Enter(_defaultState);
    }
    auto& state = _states[_current];
    float before = _time;
    _time += delta * state.speed;
    if (state.clip && GetGameObject()) {
        float length = state.clip->length;
        for (auto& e : state.clip->events) {
            // Events of looping clips fire on every pass.
            if (state.clip->wrapMode == WrapMode::Loop && length > 0) {
                // Starts at the pass that `before` lies in. With length 2, an event at 0.5 and a
                // step from 1.8 to 2.7, the passes are 0 and 2: 0.5 is already behind, 2.5 fires.
                // The range leaves out `before` and includes _time, so an event exactly on a
                // step's end does not fire again in the next.
                for (float pass = std::floor(before / length) * length; pass <= _time; pass += length) {
                    float at = pass + e.time;
                    if (at > before && at <= _time) OnEvent.Invoke(e);
                }
            } else if (e.time > before && e.time <= _time) {
                OnEvent.Invoke(e);
            }
        }
        // Only the sampled time is wrapped; _time itself stays whole for the event passes, exit
        // time and NormalizedTime.
        state.clip->Sample(*GetGameObject(), state.clip->WrapTime(_time));
    }
    // Transitions are tried in the order they were added and the first ready one wins, so order is
    // priority.
    for (auto& t : _transitions) {
        if (!Ready(t)) continue;
        // Only the chosen transition uses up its trigger; other triggers stay set for later steps.
        if (!t.trigger.empty()) _triggers.erase(t.trigger);
        if (_states.count(t.to))
            Enter(t.to);
        else
            Platform::Log::Warning("Animator state " + t.to + " does not exist");
        break;
    }
}

void Animator::Start() {
    // Leaves a state alone that Play chose before Start.
    if (_current.empty() && !_defaultState.empty()) Enter(_defaultState);
}

void Animator::Update() { Step(Time::DeltaTime()); }

} // namespace Engine
