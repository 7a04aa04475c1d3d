#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/helpers/ISceneLoadedCallback.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Selectable.h"
#include "platform/Math.h"
#include "ui/UITweenerData.h"

namespace QOVA {

// Declarative entry animation of interface elements: every entry plays together when the
// component is enabled (once its scene has loaded) or when Tween is called. The listed
// selectables are locked while it plays; disabling it puts every rectangle back as authored.
class UITweener : public Engine::Component, public ISceneLoadedCallback {
public:
    using Action = std::function<void()>;
    using Entry = std::shared_ptr<UITweenerData>;

    bool debug = false;
    bool playOnEnable = true;
    bool playOnce = false;
    bool ignoreTimeScale = false;
    float duration = 0.4f;
    std::vector<Engine::ObjectRef<Engine::UI::Selectable>> selectables;
    std::vector<Entry> tweenerDatas;

    // When every finite entry has completed.
    Engine::Event<> OnComplete;

    Entry AddEntry(Engine::UI::RectTransform* rect, UITweenerDataPreset settings);
    Entry AddEntry(Engine::UI::RectTransform* rect, std::shared_ptr<const UITweenerDataPreset> preset,
                   float ownStartDelay = 0);

    // Plays every entry; the action runs when the longest finite entry ends (at once when none).
    void Tween(Action onComplete = {});
    void OnSceneLoaded() override;

    // Delay plus play time of an entry; the lowest float for one that loops without end.
    float GetTweenTotalDuration(const UITweenerData& entry) const;
    float LongestTweenDuration() const { return _longestTweenDuration; }
    bool DidPlayOnce() const { return _didPlayOnce; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    template <class T>
    using EntryMap = std::vector<std::pair<Entry, T>>;

    void CancelAllTweens();
    void RestoreOriginalValues();
    void RestoreHiddenScales();
    void StoreOriginalValues();
    void StartAllTweens();
    Engine::TweenPtr TweenData(const Entry& entry);
    Engine::TweenPtr TweenLocalScale(const Entry& entry);
    Engine::TweenPtr TweenAnchoredPosition(const Entry& entry, bool alongX);
    void SetSharedTweenSetting(const Entry& entry, const Engine::TweenPtr& tween);
    void CacheOriginalScaleIfHidden(const Entry& entry);
    void AddTweenDataID(const Entry& entry, int id);
    void SetLongestTweenEvents(Action onComplete);
    void Complete();
    void SetSelectablesInteractable(bool interactable);
    Platform::Vector3 OriginalValue(const Entry& entry) const;

    bool _didPlayOnce = false;
    float _longestTweenDuration = 0;
    Engine::TweenPtr _longestTween;
    bool _isSceneLoaded = false;
    EntryMap<Platform::Vector3> _originalValues;
    EntryMap<Platform::Vector3> _hiddenOriginalScales;
    EntryMap<int> _tweenDataIDs;
};

} // namespace QOVA
