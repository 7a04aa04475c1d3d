#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/tween/TweenTargets.h"
#include "platform/Log.h"
#include "platform/TextAssets.h"

namespace Engine {
namespace {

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

GameObject* Resolve(GameObject& root, const std::string& path) {
    if (path.empty()) return &root;
    Transform* t = root.GetTransform().Find(path);
    return t ? t->GetGameObject() : nullptr;
}

ITweenColorTarget* ColorTarget(GameObject& go) {
    for (auto& c : go.Components())
        if (auto* t = dynamic_cast<ITweenColorTarget*>(c.get())) return t;
    return nullptr;
}

float Blend(float now, float target, float weight) { return weight >= 1 ? target : now + (target - now) * weight; }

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
        if (weight >= 0.5f) go.SetActive(value >= 0.5f);
        break;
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

void AnimationClip::AddTrack(std::string path, AnimatedProperty property, AnimationCurve curve) {
    tracks.push_back({std::move(path), property, std::move(curve)});
}

void AnimationClip::AddEvent(float time, std::string eventName, std::string argument) {
    AnimationEvent e{time, std::move(eventName), std::move(argument)};
    auto at = std::upper_bound(events.begin(), events.end(), time,
                               [](float t, const AnimationEvent& x) { return t < x.time; });
    events.insert(at, std::move(e));
}

void AnimationClip::UpdateLength() {
    float end = 0;
    for (auto& t : tracks) end = std::max(end, t.curve.EndTime());
    for (auto& t : spriteTracks)
        if (!t.keys.empty()) end = std::max(end, t.keys.back().time);
    for (auto& e : events) end = std::max(end, e.time);
    length = end;
}

float AnimationClip::WrapTime(float time) const {
    if (length <= 0) return 0;
    switch (wrapMode) {
    case WrapMode::Loop: {
        float t = std::fmod(time, length);
        return t < 0 ? t + length : t;
    }
    case WrapMode::PingPong: {
        float t = std::fmod(time, 2 * length);
        if (t < 0) t += 2 * length;
        return t <= length ? t : 2 * length - t;
    }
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
        const SpriteKey* current = &track.keys.front();
        for (auto& key : track.keys)
            if (key.time <= time) current = &key;
        renderer->SetSprite(current->sprite);
    }
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const std::string& json, std::string* error) {
    auto fail = [&](const std::string& why) -> std::shared_ptr<AnimationClip> {
        if (error) *error = why;
        return nullptr;
    };
    auto doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return fail("not a JSON object");
    auto clip = std::make_shared<AnimationClip>();
    if (doc.contains("name") && doc["name"].is_string()) clip->name = doc["name"].get<std::string>();
    if (doc.contains("wrap") && doc["wrap"].is_string()) {
        std::string wrap = doc["wrap"].get<std::string>();
        if (wrap == "loop")
            clip->wrapMode = WrapMode::Loop;
        else if (wrap == "pingpong")
            clip->wrapMode = WrapMode::PingPong;
        else if (wrap == "clamp")
            clip->wrapMode = WrapMode::ClampForever;
        else if (wrap == "once")
            clip->wrapMode = WrapMode::Once;
        else
            return fail("unknown wrap \"" + wrap + "\"");
    }
    if (doc.contains("tracks")) {
        if (!doc["tracks"].is_array()) return fail("tracks is not a list");
        for (auto& t : doc["tracks"]) {
            if (!t.is_object() || !t.contains("property") || !t["property"].is_string())
                return fail("track without property");
            auto it = PropertyNames().find(t["property"].get<std::string>());
            if (it == PropertyNames().end())
                return fail("unknown property \"" + t["property"].get<std::string>() + "\"");
            AnimationCurve curve;
            if (!t.contains("keys") || !AnimationCurve::FromJson(t["keys"], curve)) return fail("bad keys");
            clip->AddTrack(t.value("path", std::string()), it->second, std::move(curve));
        }
    }
    if (doc.contains("sprites")) {
        if (!doc["sprites"].is_array()) return fail("sprites is not a list");
        for (auto& t : doc["sprites"]) {
            if (!t.is_object() || !t.contains("keys") || !t["keys"].is_array())
                return fail("sprite track without keys");
            SpriteTrack track;
            track.path = t.contains("path") && t["path"].is_string() ? t["path"].get<std::string>() : "";
            for (auto& k : t["keys"]) {
                if (!k.is_array() || k.size() != 2 || !k[0].is_number()) return fail("bad sprite key");
                SpritePtr sprite;
                if (k[1].is_string() && !k[1].get<std::string>().empty())
                    sprite = Sprites::Get(k[1].get<std::string>());
                track.keys.push_back({k[0].get<float>(), sprite});
            }
            std::stable_sort(track.keys.begin(), track.keys.end(),
                             [](const SpriteKey& a, const SpriteKey& b) { return a.time < b.time; });
            clip->spriteTracks.push_back(std::move(track));
        }
    }
    if (doc.contains("events")) {
        if (!doc["events"].is_array()) return fail("events is not a list");
        for (auto& e : doc["events"]) {
            if (!e.is_object() || !e.contains("time") || !e["time"].is_number() || !e.contains("name") ||
                !e["name"].is_string())
                return fail("bad event");
            std::string argument = e.contains("argument") && e["argument"].is_string()
                                       ? e["argument"].get<std::string>()
                                       : "";
            clip->AddEvent(e["time"].get<float>(), e["name"].get<std::string>(), argument);
        }
    }
    clip->UpdateLength();
    if (doc.contains("length") && doc["length"].is_number()) clip->length = std::max(0.0f, doc["length"].get<float>());
    return clip;
}

std::shared_ptr<AnimationClip> AnimationClip::Load(const std::string& address) {
    auto text = Platform::TextAssets::ReadNow(address);
    if (!text) {
        Platform::Log::Error("Animation clip " + address + " not found");
        return nullptr;
    }
    std::string error;
    auto clip = FromJson(*text, &error);
    if (!clip) {
        Platform::Log::Error("Animation clip " + address + " could not be read: " + error);
        return nullptr;
    }
    if (clip->name.empty()) clip->name = address;
    return clip;
}

} // namespace Engine
