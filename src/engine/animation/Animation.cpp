/*
 * Plays named clips on the objects under its game object, several at once with weights while they
 * cross-fade. Play, CrossFade and the queue only change the flags, times and weights of the
 * states; a step then advances the enabled ones, fires the events they passed, moves the fades and
 * ends finished clips. Only after that are the remaining states posed and a queued clip started.
 * The map owns the states, so a state pointer lasts until its name is removed or added again.
 */
#include "engine/animation/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace Engine {

void Animation::AddClip(const AnimationClipPtr& clip, const std::string& name) {
    if (!clip) return;
    std::string key = name.empty() ? clip->name : name;
    auto state = std::make_unique<AnimationState>(key, clip);
    // The state starts with the clip's wrap mode, which can then be changed per state. Storing
    // under a name already in use destroys the old state, and with it any playback in progress.
    state->wrapMode = clip->wrapMode;
    _states[key] = std::move(state);
}

void Animation::RemoveClip(const std::string& name) { _states.erase(name); }

AnimationState* Animation::GetState(const std::string& name) {
    auto it = _states.find(name);
    return it == _states.end() ? nullptr : it->second.get();
}

AnimationClipPtr Animation::GetClip(const std::string& name) const {
    auto it = _states.find(name);
    return it == _states.end() ? nullptr : it->second->Clip();
}

bool Animation::Play(const std::string& name) {
    AnimationState* target = GetState(name);
    if (!target) return false;
    for (auto& [key, state] : _states) {
        state->enabled = false;
        state->weight = 0;
        // Clearing the fade matters as much as the weight: a leftover speed would keep moving the
        // weight in the next step.
        state->_fadeSpeed = 0;
    }
    target->enabled = true;
    target->time = 0;
    target->weight = 1;
    target->_fadeTarget = 1;
    return true;
}

bool Animation::CrossFade(const std::string& name, float fadeLength) {
    AnimationState* target = GetState(name);
    if (!target) return false;
    // With nothing playing there is no pose to fade from, so the clip starts at full weight.
    if (fadeLength <= 0 || !IsPlaying()) return Play(name);
    for (auto& [key, state] : _states) {
        if (state.get() == target || !state->enabled) continue;
        state->_fadeTarget = 0;
        // Each clip fades from its present weight and reaches zero after fadeLength seconds. The
        // 0.001 floor keeps the speed above zero for a clip at weight 0; otherwise Step would skip
        // its fade and never disable it.
        state->_fadeSpeed = std::max(state->weight, 0.001f) / fadeLength;
    }
    // A target that is already playing keeps its time and weight and only turns its fade upward,
    // so reversing a cross-fade does not jump.
    if (!target->enabled) {
        target->enabled = true;
        target->time = 0;
        target->weight = 0;
    }
    target->_fadeTarget = 1;
    target->_fadeSpeed = 1 / fadeLength;
    return true;
}

void Animation::PlayQueued(const std::string& name) {
    _queue.push_back(name);
    StartQueuedIfIdle();
}

void Animation::Stop() {
    for (auto& [key, state] : _states) {
        state->enabled = false;
        state->weight = 0;
        state->time = 0;
    }
    _queue.clear();
}

// The queue is kept, unlike in the full stop, so the next step may start a queued clip if this one
// was the last playing.
void Animation::Stop(const std::string& name) {
    if (AnimationState* s = GetState(name)) {
        s->enabled = false;
        s->weight = 0;
        s->time = 0;
    }
}

bool Animation::IsPlaying() const {
    for (auto& [key, state] : _states)
        if (state->enabled) return true;
    return false;
}

bool Animation::IsPlaying(const std::string& name) const {
    auto it = _states.find(name);
    return it != _states.end() && it->second->enabled;
}

void Animation::Sample() {
    GameObject* root = GetGameObject();
    if (!root) return;
    // Fading-out clips first, so the clip fading in blends over them.
    std::vector<AnimationState*> order;
    for (auto& [key, state] : _states)
        if (state->enabled && state->Clip()) order.push_back(state.get());
    // Weights are not normalised; each clip blends over what the previous one left. With a value
    // at 4, a fading-out clip wanting 0 at weight 0.5 gives 2, then the incoming clip wanting 10
    // at 0.5 gives 6.
    std::stable_sort(order.begin(), order.end(),
                     [](AnimationState* a, AnimationState* b) { return a->_fadeTarget < b->_fadeTarget; });
    for (AnimationState* s : order) s->Clip()->Sample(*root, s->Clip()->WrapTime(s->time), s->weight);
}

// Fires the events in the span after `from` up to and including `to`, so an event on a step
// boundary fires once. The start itself counts only at play time 0, which lets an event at 0 fire.
// Standing still or playing backwards fires nothing.
void Animation::FireEvents(AnimationState& state, float from, float to) {
    const AnimationClipPtr& clip = state.Clip();
    if (!clip || clip->events.empty() || to <= from) return;
    float length = clip->length;
    // Walk each pass of the clip between the two play times.
    auto fireBetween = [&](float a, float b, bool includeStart) {
        for (auto& e : clip->events)
            if ((includeStart ? e.time >= a : e.time > a) && e.time <= b) OnEvent.Invoke(e);
    };
    if (state.wrapMode == WrapMode::Loop && length > 0) {
        // Play time keeps growing across loops, so the span is cut into passes. With length 1,
        // going from 0.9 to 2.1 checks 0.9 to 1, then 0 to 1, then 0 to 0.1; later passes include
        // their start.
        float passStart = std::floor(from / length) * length;
        bool first = true;
        while (passStart <= to) {
            float a = std::max(from, passStart) - passStart, b = std::min(to, passStart + length) - passStart;
            fireBetween(a, b, !first || from == 0);
            first = false;
            passStart += length;
            // A handler may have stopped the clip, in which case the passes still to come are
            // dropped.
            if (!state.enabled) break;
        }
    } else {
        fireBetween(from, std::min(to, length), from == 0);
    }
}

void Animation::Step(float delta) {
    // Collected before any handler runs, so a clip started by an event is not advanced in this
    // same step.
    std::vector<AnimationState*> playing;
    for (auto& [key, state] : _states)
        if (state->enabled) playing.push_back(state.get());
    bool anyEnded = false;
    for (AnimationState* s : playing) {
        float before = s->time;
        s->time += delta * s->speed;
        FireEvents(*s, before, s->time);
        if (s->_fadeSpeed > 0) {
            float step = s->_fadeSpeed * delta;
            s->weight = s->_fadeTarget > s->weight ? std::min(s->_fadeTarget, s->weight + step)
                                                   : std::max(s->_fadeTarget, s->weight - step);
            if (s->weight == s->_fadeTarget) s->_fadeSpeed = 0;
            if (s->_fadeTarget == 0 && s->weight <= 0) s->enabled = false;
        }
        if (s->wrapMode == WrapMode::Once && s->time >= s->Length()) {
            s->time = s->Length();
            // The end pose shows before the clip stops.
            if (GameObject* root = GetGameObject(); root && s->Clip()) s->Clip()->Sample(*root, s->Length(), s->weight);
            s->enabled = false;
            s->time = 0;
            anyEnded = true;
        }
    }
    Sample();
    // Comes after the sampling, so the first pose of a queued clip goes over the end pose of the
    // last one.
    if (anyEnded || !_queue.empty()) StartQueuedIfIdle();
}

void Animation::StartQueuedIfIdle() {
    // A name that is not among the clips is dropped and the next one tried; the loop ends once a
    // clip plays. Sampling at once shows the first pose without waiting for another step.
    while (!_queue.empty() && !IsPlaying()) {
        std::string next = _queue.front();
        _queue.pop_front();
        if (Play(next)) Sample();
    }
}

void Animation::Update() { Step(Time::DeltaTime()); }

} // namespace Engine
