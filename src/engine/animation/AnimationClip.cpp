/*
 * Reads keyframed clips from JSON, maps play time to clip time and writes the resulting pose onto
 * a tree of objects. Loading by address goes through the text parser to the record reader, which
 * builds the clip in full or returns nothing. Posing takes a time that is already wrapped, looks
 * up each track's object by path, evaluates the curve and blends the value into what the object
 * holds now. A clip keeps no playback state, so several players can share one.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/ContentJson.h"

#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/tween/TweenTargets.h"
#include "platform/Log.h"
#include "platform/TextAssets.h"

namespace Engine {
namespace {

// Property names as written in clip files; "rotation" and "rotation.z" mean the same. The enum
// value found here also selects the case in Apply, so a new property needs both.
const std::map<std::string, AnimatedProperty>& PropertyNames() {
    static const std::map<std::string, AnimatedProperty> names{
        {"position.x", AnimatedProperty::PositionX}, {"position.y", AnimatedProperty::PositionY},
        {"position.z", AnimatedProperty::PositionZ}, {"rotation.z", AnimatedProperty::RotationZ},
        {"rotation", AnimatedProperty::RotationZ},   {"scale.x", AnimatedProperty::ScaleX},
        {"scale.y", AnimatedProperty::ScaleY},       {"scale.z", AnimatedProperty::ScaleZ},
        {"color.r", AnimatedProperty::ColorR},       {"color.g", AnimatedProperty::ColorG},
        {"color.b", AnimatedProperty::ColorB},       {"color.a", AnimatedProperty::ColorA},
        {"active", AnimatedProperty::Active}};
    return names;
}

// The path is looked up again at each sample, so objects may come and go while a clip plays. A
// path that leads nowhere gives nullptr and its track is skipped.
GameObject* Resolve(GameObject& root, const std::string& path) {
    if (path.empty()) return &root;
    Transform* t = root.GetTransform().Find(path);
    return t ? t->GetGameObject() : nullptr;
}

// The first matching component in the object's component order takes the colour; others are left
// alone.
ITweenColorTarget* ColorTarget(GameObject& go) {
    for (auto& c : go.Components())
        if (auto* t = ComponentCast<ITweenColorTarget>(c.get())) return t;
    return nullptr;
}

// Moves `now` toward `target` by the weight: from 2 toward 10 at 0.25 gives 4. Full weight returns
// the target itself, so no rounding from the old value remains.
float Blend(float now, float target, float weight) { return weight >= 1 ? target : now + (target - now) * weight; }

// Reads the current vector, replaces one axis and writes it back, so separate x and y tracks on
// one object add up instead of overwriting each other.
void Apply(GameObject& go, AnimatedProperty property, float value, float weight) {
    Transform& t = go.GetTransform();
    Platform::Vector3 p = t.LocalPosition(), s = t.LocalScale();
    switch (property) {
    case AnimatedProperty::PositionX:
        p.x = Blend(p.x, value, weight);
        t.SetLocalPosition(p);
        break;
    case AnimatedProperty::PositionY:
        p.y = Blend(p.y, value, weight);
        t.SetLocalPosition(p);
        break;
    case AnimatedProperty::PositionZ:
        p.z = Blend(p.z, value, weight);
        t.SetLocalPosition(p);
        break;
    case AnimatedProperty::RotationZ:
        t.SetLocalRotation(Blend(t.LocalRotation(), value, weight));
        break;
    case AnimatedProperty::ScaleX:
        s.x = Blend(s.x, value, weight);
        t.SetLocalScale(s);
        break;
    case AnimatedProperty::ScaleY:
        s.y = Blend(s.y, value, weight);
        t.SetLocalScale(s);
        break;
    case AnimatedProperty::ScaleZ:
        s.z = Blend(s.z, value, weight);
        t.SetLocalScale(s);
        break;
    case AnimatedProperty::Active:
        // An on/off state cannot be blended, so clips below half weight leave it alone.
        if (weight >= 0.5f) go.SetActive(value >= 0.5f);
        break;
    // The four colour channels end up here, with alpha as the last choice. A new enum value
    // without its own case would also land here and be written to alpha.
    default: {
        ITweenColorTarget* target = ColorTarget(go);
        if (!target) break;
        Platform::Color c = target->TweenColor();
        float* channel = property == AnimatedProperty::ColorR   ? &c.r
                         : property == AnimatedProperty::ColorG ? &c.g
                         : property == AnimatedProperty::ColorB ? &c.b
                                                                : &c.a;
        *channel = Blend(*channel, value, weight);
        target->SetTweenColor(c);
    }
    }
}

} // namespace

// Neither this nor AddEvent updates the length. A clip built in code needs UpdateLength
// afterwards, because at length 0 WrapTime returns 0 for every play time.
void AnimationClip::AddTrack(std::string path, AnimatedProperty property, AnimationCurve curve) {
    tracks.push_back({std::move(path), property, std::move(curve)});
}

void AnimationClip::AddEvent(float time, std::string eventName, std::string argument) {
    AnimationEvent e{time, std::move(eventName), std::move(argument)};
    // Inserting after events of equal time keeps them in the order they were added.
    auto at = std::upper_bound(events.begin(), events.end(), time,
                               [](float t, const AnimationEvent& x) { return t < x.time; });
    events.insert(at, std::move(e));
}

// Takes the latest end among curves, sprite keys and events, and never less than 0. Reading only
// the last sprite key and not the largest relies on the keys being sorted.
void AnimationClip::UpdateLength() {
    float end = 0;
    for (auto& t : tracks) end = std::max(end, t.curve.EndTime());
    for (auto& t : spriteTracks)
        if (!t.keys.empty()) end = std::max(end, t.keys.back().time);
    for (auto& e : events) end = std::max(end, e.time);
    length = end;
}

float AnimationClip::WrapTime(float time) const {
    // Also keeps fmod below from dividing by zero.
    if (length <= 0) return 0;
    switch (wrapMode) {
    case WrapMode::Loop: {
        // With length 2, time 5 gives 1. fmod keeps the sign, so -0.5 is shifted up to 1.5. A time
        // of exactly 2 gives 0, the start of the next pass.
        float t = std::fmod(time, length);
        return t < 0 ? t + length : t;
    }
    case WrapMode::PingPong: {
        // One round trip is twice the length. With length 2, time 3 lies on the way back and gives
        // 1, while time 5 is in the next trip and also gives 1.
        float t = std::fmod(time, 2 * length);
        if (t < 0) t += 2 * length;
        return t <= length ? t : 2 * length - t;
    }
    // Once and ClampForever both hold the end pose here; stopping a finished clip is up to the
    // player.
    default:
        return std::clamp(time, 0.0f, length);
    }
}

void AnimationClip::Sample(GameObject& root, float time, float weight) const {
    if (weight <= 0) return;
    for (auto& track : tracks) {
        if (GameObject* go = Resolve(root, track.path)) Apply(*go, track.property, track.curve.Evaluate(time), weight);
    }
    if (weight < 0.5f) return;
    for (auto& track : spriteTracks) {
        if (track.keys.empty()) continue;
        GameObject* go = Resolve(root, track.path);
        SpriteRenderer* renderer = go ? go->GetComponent<SpriteRenderer>() : nullptr;
        if (!renderer) continue;
        // Starting from the first key means its sprite shows even before its time. With keys at
        // 0.2 and 0.6, time 0 shows the first and time 0.7 the second; of keys with equal times
        // the last one wins.
        const SpriteKey* current = &track.keys.front();
        for (auto& key : track.keys)
            if (key.time <= time) current = &key;
        renderer->SetSprite(current->sprite);
    }
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const std::string& json, std::string* error,
                                                       const std::string& file) {
    const auto doc = Platform::ContentJson::Parse(json, file, {"[Animation] "});
    if (!doc.IsLoaded()) {
        if (error) *error = "not valid JSON";
        return nullptr;
    }
    return FromContent(doc, error);
}

// Fills a new clip section by section and returns it only when everything was accepted, so a
// caller never gets half a clip. The first problem ends the reading, with the place in the
// document at the front of the error. Each section may be left out.
std::shared_ptr<AnimationClip> AnimationClip::FromContent(const Platform::ContentJson& doc, std::string* error) {
    auto fail = [&](const Platform::ContentJson& at, const std::string& why) -> std::shared_ptr<AnimationClip> {
        if (error) *error = at.Path() + ": " + why;
        return nullptr;
    };
    auto found = [](const Platform::ContentJson& at) { return ", found " + at.Describe(); };
    // Times and values beyond this are no animation anyone authored; they are clamped, never cast blind.
    constexpr float Limit = 1e6f;
    if (!doc.IsRecord()) return fail(doc, "expected a record" + found(doc));
    auto clip = std::make_shared<AnimationClip>();
    doc.Text("name", clip->name);
    // Without this entry the clip keeps its default of playing once, but an unknown name is an
    // error and does not fall back to it.
    if (doc.Has("wrap")) {
        std::string wrap;
        if (!doc["wrap"].IsText()) return fail(doc["wrap"], "expected a wrap name" + found(doc["wrap"]));
        doc.Text("wrap", wrap);
        if (wrap == "loop")
            clip->wrapMode = WrapMode::Loop;
        else if (wrap == "pingpong")
            clip->wrapMode = WrapMode::PingPong;
        else if (wrap == "clamp")
            clip->wrapMode = WrapMode::ClampForever;
        else if (wrap == "once")
            clip->wrapMode = WrapMode::Once;
        else
            return fail(doc["wrap"], "unknown wrap \"" + wrap + "\"");
    }
    if (doc.Has("tracks")) {
        if (!doc["tracks"].IsList()) return fail(doc["tracks"], "tracks is not a list" + found(doc["tracks"]));
        for (const auto& t : doc["tracks"].Items()) {
            if (!t.IsRecord()) return fail(t, "expected a track record" + found(t));
            if (!t["property"].IsText()) return fail(t["property"], "track without property" + found(t["property"]));
            std::string property;
            t.Text("property", property);
            auto it = PropertyNames().find(property);
            if (it == PropertyNames().end()) return fail(t["property"], "unknown property \"" + property + "\"");
            AnimationCurve curve;
            if (!AnimationCurve::FromJson(t["keys"], curve)) return fail(t["keys"], "bad keys" + found(t["keys"]));
            std::string path;
            // The path is optional: left out, it stays empty and the track drives the animated
            // object itself. One of the wrong kind is refused, since the track would otherwise
            // move the wrong object.
            if (t.Has("path") && !t["path"].IsText()) return fail(t["path"], "expected a path" + found(t["path"]));
            t.Text("path", path);
            clip->AddTrack(path, it->second, std::move(curve));
        }
    }
    if (doc.Has("sprites")) {
        if (!doc["sprites"].IsList()) return fail(doc["sprites"], "sprites is not a list" + found(doc["sprites"]));
        for (const auto& t : doc["sprites"].Items()) {
            if (!t.IsRecord()) return fail(t, "expected a sprite track record" + found(t));
            if (!t["keys"].IsList()) return fail(t["keys"], "sprite track without keys" + found(t["keys"]));
            SpriteTrack track;
            if (t.Has("path") && !t["path"].IsText()) return fail(t["path"], "expected a path" + found(t["path"]));
            t.Text("path", track.path);
            for (const auto& k : t["keys"].Items()) {
                if (!k.IsList() || k.Size() != 2 || !k.At(0).IsNumber()) return fail(k, "bad sprite key" + found(k));
                float time = 0;
                k.At(0).Get(time, -Limit, Limit);
                SpritePtr sprite;
                std::string spriteName;
                // Anything but a non-empty name leaves the sprite null, which is how a key clears
                // the picture.
                if (k.At(1).IsText() && k.At(1).Get(spriteName) && !spriteName.empty())
                    sprite = Sprites::Get(spriteName);
                track.keys.push_back({time, sprite});
            }
            // Sample takes the last key that is not after the given time, which is the latest one
            // only in sorted order. The stable sort lets file order decide between equal times.
            std::stable_sort(track.keys.begin(), track.keys.end(),
                             [](const SpriteKey& a, const SpriteKey& b) { return a.time < b.time; });
            clip->spriteTracks.push_back(std::move(track));
        }
    }
    if (doc.Has("events")) {
        if (!doc["events"].IsList()) return fail(doc["events"], "events is not a list" + found(doc["events"]));
        for (const auto& e : doc["events"].Items()) {
            if (!e.IsRecord()) return fail(e, "expected an event record" + found(e));
            if (!e["time"].IsNumber()) return fail(e["time"], "expected an event time" + found(e["time"]));
            if (!e["name"].IsText()) return fail(e["name"], "expected an event name" + found(e["name"]));
            float time = 0;
            std::string name, argument;
            e["time"].Get(time, -Limit, Limit);
            e.Text("name", name);
            e.Text("argument", argument);
            clip->AddEvent(time, name, argument);
        }
    }
    // The computed length comes first as the default, and a length in the file then replaces it.
    // With the last key at 0.5 and a length of 1.2, a looping clip holds its final values for 0.7
    // seconds in each pass.
    clip->UpdateLength();
    if (doc.Has("length")) doc.Number("length", clip->length, 0.0f, Limit);
    return clip;
}

std::shared_ptr<AnimationClip> AnimationClip::Load(const std::string& address) {
    auto text = Platform::TextAssets::ReadNow(address);
    if (!text) {
        Platform::Log::Error("Animation clip " + address + " not found");
        return nullptr;
    }
    std::string error;
    // The address goes along as the file name for the parser's messages.
    auto clip = FromJson(*text, &error, address);
    if (!clip) {
        Platform::Log::Error("Animation clip " + address + " could not be read: " + error);
        return nullptr;
    }
    // A player adding the clip without a name files it under this one, so two nameless clips would
    // otherwise replace each other.
    if (clip->name.empty()) clip->name = address;
    return clip;
}

} // namespace Engine
