/*
 * Plays a set of scale and slide tweens together and reports when the longest finite one ends.
 * Tween drives a run in a fixed order: lock the selectables, cancel and restore what an earlier
 * run left, record the current values, start the entries, then hang the completion on the longest
 * tween. The records are small vectors of pairs keyed by the entry's shared pointer, so two
 * entries on one rectangle keep separate records. OnDisable undoes an unfinished run.
 */
#include "ui/UITweener.h"

#include <limits>

#include <fmt/format.h>

#include "core/helpers/TweenHelper.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioManager.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
#include "platform/Log.h"

namespace QOVA {

namespace {
// Serves both as the start of the search for the longest tween and as the duration of an endless
// one; the strict comparison in TweenData then keeps endless tweens from being chosen.
constexpr float LowestFloat = std::numeric_limits<float>::lowest();

// Linear search by pointer identity, so two entries with equal settings do not match. The returned
// pointer is good until the vector next changes.
template <class T>
T* FindIn(std::vector<std::pair<UITweener::Entry, T>>& map, const UITweener::Entry& entry) {
    for (auto& [key, value] : map)
        if (key == entry) return &value;
    return nullptr;
}
template <class T>
void SetIn(std::vector<std::pair<UITweener::Entry, T>>& map, const UITweener::Entry& entry, T value) {
    if (T* found = FindIn(map, entry))
        *found = value;
    else
        map.emplace_back(entry, value);
}
} // namespace

UITweener::Entry UITweener::AddEntry(Engine::UI::RectTransform* rect, UITweenerDataPreset settings) {
    auto entry = std::make_shared<UITweenerData>();
    entry->rectTransform = rect;
    entry->own = std::move(settings);
    tweenerDatas.push_back(entry);
    return entry;
}

UITweener::Entry UITweener::AddEntry(Engine::UI::RectTransform* rect, std::shared_ptr<const UITweenerDataPreset> preset,
                                     float ownStartDelay) {
    auto entry = std::make_shared<UITweenerData>();
    entry->rectTransform = rect;
    entry->preset = std::move(preset);
    // With a preset, the delay is the only part of own that is read: a preset delay of 0.3 and 0.2
    // here give 0.5.
    entry->own.startDelay = ownStartDelay;
    tweenerDatas.push_back(entry);
    return entry;
}

void UITweener::OnSceneLoaded() {
    if (Enabled() && GetGameObject()->ActiveInHierarchy() && playOnEnable) Tween();
    // The flag goes up after the first play, so an OnEnable that came before the scene was ready
    // starts nothing and this call plays in its place.
    _isSceneLoaded = true;
}

void UITweener::OnEnable() {
    if (_isSceneLoaded && playOnEnable) Tween();
}

void UITweener::OnDisable() {
    CancelAllTweens();
    RestoreOriginalValues();
    RestoreHiddenScales();
    // Cancelled tweens never complete, so the lock they held is lifted here.
    SetSelectablesInteractable(true);
}

void UITweener::Tween(Action onComplete) {
    // A skipped play returns before touching the selectables, and its onComplete is not run.
    if (playOnce && _didPlayOnce) return;
    SetSelectablesInteractable(false);
    CancelAllTweens();
    // Restoring before storing matters on a replay: a scale of 1 caught at 0.6 halfway goes back
    // to 1 first, so 1 is what gets recorded.
    RestoreOriginalValues();
    StoreOriginalValues();
    StartAllTweens();
    SetLongestTweenEvents(std::move(onComplete));
    _didPlayOnce = true;
}

void UITweener::CancelAllTweens() {
    if (debug) Platform::Log::Message("Canceling all tweens on " + GetGameObject()->Name());
    for (auto& [entry, id] : _tweenDataIDs) {
        Engine::UI::RectTransform* rect = entry->RectTransform();
        if (!rect) {
            Platform::Log::Warning("A tweener entry on " + GetGameObject()->Name() +
                                   " has no rectangle, usually because it was destroyed");
            continue;
        }
        if (!Engine::Tweens::IsTweening(id)) continue;
        Engine::Tweens::Kill(rect->GetGameObject(), id, false);
        if (entry->LoopPingPong() >= 0)
            Platform::Log::Message(rect->GetGameObject()->Name() +
                                   " already have tweening, will cancel current tween to avoid stacking.");
    }
    _tweenDataIDs.clear();
}

void UITweener::RestoreOriginalValues() {
    for (auto& [entry, value] : _originalValues) {
        Engine::UI::RectTransform* rect = entry->RectTransform();
        if (!rect) continue;
        // Slide entries keep their position in x and y of the same Vector3, so z is dropped for
        // them.
        if (entry->GetTweenTargetType() == TweenTargetType::Scale)
            rect->GetTransform().SetLocalScale(value);
        else
            rect->SetAnchoredPosition({value.x, value.y});
    }
    _originalValues.clear();
}

void UITweener::RestoreHiddenScales() {
    for (auto& [entry, scale] : _hiddenOriginalScales)
        if (Engine::UI::RectTransform* rect = entry->RectTransform()) rect->GetTransform().SetLocalScale(scale);
    _hiddenOriginalScales.clear();
}

void UITweener::StoreOriginalValues() {
    for (const Entry& entry : tweenerDatas) {
        Engine::UI::RectTransform* rect = entry ? entry->RectTransform() : nullptr;
        if (!rect) {
            Platform::Log::Warning("A tweener entry on " + GetGameObject()->Name() + " has no rectangle");
            continue;
        }
        Platform::Vector2 p = rect->AnchoredPosition();
        SetIn(_originalValues, entry,
              entry->GetTweenTargetType() == TweenTargetType::Scale ? rect->GetTransform().LocalScale()
                                                                    : Platform::Vector3{p.x, p.y, 0});
    }
}

void UITweener::StartAllTweens() {
    if (debug) Platform::Log::Message("Starting all tweens on " + GetGameObject()->Name());
    _longestTween.reset();
    _longestTweenDuration = LowestFloat;
    for (const Entry& entry : tweenerDatas)
        if (entry && entry->RectTransform()) TweenData(entry);
}

Engine::TweenPtr UITweener::TweenData(const Entry& entry) {
    Engine::TweenPtr tween;
    switch (entry->GetTweenTargetType()) {
    case TweenTargetType::Scale:
        tween = TweenLocalScale(entry);
        break;
    case TweenTargetType::AnchoredPositionX:
        tween = TweenAnchoredPosition(entry, true);
        break;
    case TweenTargetType::AnchoredPositionY:
        tween = TweenAnchoredPosition(entry, false);
        break;
    default:
        Platform::Log::Error(fmt::format("A tweener entry on {} has an unknown target type {}", GetGameObject()->Name(),
                                         static_cast<int>(entry->GetTweenTargetType())));
        return nullptr;
    }
    float total = GetTweenTotalDuration(*entry);
    if (total > _longestTweenDuration) {
        _longestTween = tween;
        _longestTweenDuration = total;
    }
    return tween;
}

float UITweener::GetTweenTotalDuration(const UITweenerData& entry) const {
    float d = duration + entry.DurationAdd();
    float s = entry.StartDelay();
    int loops = entry.LoopPingPong();
    if (loops < 0) return LowestFloat;
    if (loops == 0) return d + s;
    return s + d * static_cast<float>(2 * loops + 1);
}

Platform::Vector3 UITweener::OriginalValue(const Entry& entry) const {
    for (auto& [key, value] : _originalValues)
        if (key == entry) return value;
    return entry->RectTransform()->GetTransform().LocalScale();
}

Engine::TweenPtr UITweener::TweenLocalScale(const Entry& entry) {
    Engine::UI::RectTransform* rect = entry->RectTransform();
    Engine::Transform* transform = &rect->GetTransform();
    Platform::Vector3 v = OriginalValue(entry);
    float a = entry->From(), b = entry->To();
    // Cached before the from-scale is applied below, so OnDisable can bring back the scale the
    // rectangle had before this play.
    CacheOriginalScaleIfHidden(entry);
    // From and To are factors of the recorded scale: at a scale of 2, from 0 and to 1 run from 0
    // to 2. The start is applied at once, so it also holds during the delay.
    transform->SetLocalScale(v * a);
    auto tween = Engine::ObjectTweens::Value(rect->GetGameObject(), v * a, v * b, duration + entry->DurationAdd(),
                                             [transform](const Platform::Vector3& s) { transform->SetLocalScale(s); });
    tween->SetDelay(entry->StartDelay()).SetEase(entry->TweenType());
    SetSharedTweenSetting(entry, tween);
    return tween;
}

Engine::TweenPtr UITweener::TweenAnchoredPosition(const Entry& entry, bool alongX) {
    Engine::UI::RectTransform* rect = entry->RectTransform();
    // From is an offset from the resting place p, where the slide ends; To is not used here. At x
    // = 100 with From = -50 the slide runs from 50 to 100.
    Platform::Vector2 p = rect->AnchoredPosition();
    Platform::Vector2 start = alongX ? Platform::Vector2{p.x + entry->From(), p.y}
                                     : Platform::Vector2{p.x, p.y + entry->From()};
    CacheOriginalScaleIfHidden(entry);
    auto tween = TweenHelper::TweenAnchoredPosition(rect, start, p, duration + entry->DurationAdd());
    tween->SetDelay(entry->StartDelay()).SetEase(entry->TweenType());
    SetSharedTweenSetting(entry, tween);
    return tween;
}

void UITweener::CacheOriginalScaleIfHidden(const Entry& entry) {
    if (entry->HiddenDuringDelay())
        SetIn(_hiddenOriginalScales, entry, entry->RectTransform()->GetTransform().LocalScale());
}

void UITweener::SetSharedTweenSetting(const Entry& entry, const Engine::TweenPtr& tween) {
    if (entry->LoopPingPong() != 0) tween->SetPingPong(entry->LoopPingPong());
    if (ignoreTimeScale) tween->SetRealTime(true);
    Engine::UI::RectTransform* rect = entry->RectTransform();
    bool playAudio = entry->PlayStartAudio();
    std::string audioName = entry->StartAudioName();
    if (entry->HiddenDuringDelay()) {
        Engine::Transform* transform = &rect->GetTransform();
        Engine::ObjectRef<Engine::UI::RectTransform> ref(rect);
        // For a scale entry this is already the from-scale, since TweenLocalScale applied it
        // before coming here, so the rectangle reappears at the tween's starting size.
        Platform::Vector3 remembered = transform->LocalScale();
        transform->SetLocalScale({0, 0, 0});
        bool logStart = debug;
        int id = tween->Id();
        tween->OnStart([ref, transform, remembered, playAudio, audioName, logStart, id] {
            // The raw transform is touched only after the reference confirms that the rectangle
            // still exists.
            if (!ref) return;
            transform->SetLocalScale(remembered);
            if (playAudio) Engine::AudioManager::Play(audioName, 1.0f);
            if (logStart) Platform::Log::Message(fmt::format("Tween {} started", id));
        });
    } else if (playAudio) {
        tween->OnStart([audioName] { Engine::AudioManager::Play(audioName, 1.0f); });
    }
    AddTweenDataID(entry, tween->Id());
}

void UITweener::AddTweenDataID(const Entry& entry, int id) { SetIn(_tweenDataIDs, entry, id); }

void UITweener::SetLongestTweenEvents(Action onComplete) {
    // The reference is tested after the caller's action has run, so an action that destroys the
    // tweener does not lead to Complete on a dead object.
    Engine::ObjectRef<UITweener> me(this);
    auto finish = [me, onComplete] {
        if (onComplete) onComplete();
        if (me) me->Complete();
    };
    // With no finite tween, as with an empty list or endless entries alone, completion comes at
    // once and the selectables unlock while endless tweens play on.
    if (_longestTween)
        _longestTween->OnComplete(finish);
    else
        finish();
}

void UITweener::Complete() {
    SetSelectablesInteractable(true);
    OnComplete.Invoke();
}

void UITweener::SetSelectablesInteractable(bool interactable) {
    for (auto& selectable : selectables)
        if (selectable) selectable->SetInteractable(interactable);
}

} // namespace QOVA
