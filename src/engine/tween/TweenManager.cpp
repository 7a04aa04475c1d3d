/*
 * Owns the running tweens and advances them once per Update. While an update runs, _tweens is not
 * resized: new tweens wait in _added, and ended or adopted ones are only skipped until Compact
 * removes them afterwards. Lookups and kills work on the snapshot from Live, which leaves out
 * tweens that have ended or belong to a sequence.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace Engine {

TweenManager& TweenManager::Instance() {
    static TweenManager manager;
    return manager;
}

// Duplicates are not filtered: a tween added twice advances twice per update.
void TweenManager::Add(const TweenPtr& tween) {
    if (!tween || tween->_owned) return;
    if (_updating)
        _added.push_back(tween);
    else
        _tweens.push_back(tween);
}

void TweenManager::Detach(const TweenPtr& tween) {
    tween->_owned = true;
    auto drop = [&](std::vector<TweenPtr>& list) {
        list.erase(std::remove(list.begin(), list.end(), tween), list.end());
    };
    // Erasing during an update would shift the indices and make the loop skip a tween. The _owned
    // flag set above keeps it from playing until Compact drops it.
    if (!_updating) drop(_tweens);
    drop(_added);
}

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
    _updating = true;
    for (size_t i = 0; i < _tweens.size(); ++i) {
        TweenPtr tween = _tweens[i];
        // A callback of an earlier tween in this same loop may have ended or adopted this one.
        if (!tween->IsActive() || tween->_owned) continue;
        if (!tween->TargetAlive()) {
            tween->Kill(false);
            continue;
        }
        tween->Advance(tween->IsRealTime() ? unscaledDelta : scaledDelta);
    }
    // Must be cleared before Compact, which does nothing while an update is running.
    _updating = false;
    Compact();
    for (auto& t : _added)
        if (!t->_owned) _tweens.push_back(t);
    _added.clear();
}

void TweenManager::Compact() {
    if (_updating) return;
    _tweens.erase(
        std::remove_if(_tweens.begin(), _tweens.end(), [](const TweenPtr& t) { return !t->IsActive() || t->_owned; }),
        _tweens.end());
}

// Returns a copy because a completing Kill runs callbacks, and these may add tweens and so
// reallocate the lists being walked.
std::vector<TweenPtr> TweenManager::Live() const {
    std::vector<TweenPtr> result;
    result.reserve(_tweens.size() + _added.size());
    for (auto* list : {&_tweens, &_added})
        for (auto& t : *list)
            if (t->IsActive() && !t->_owned) result.push_back(t);
    return result;
}

int TweenManager::Kill(int id, bool complete) {
    int count = 0;
    for (auto& t : Live())
        if (t->Id() == id) {
            t->Kill(complete);
            ++count;
        }
    Compact();
    return count;
}

int TweenManager::KillTarget(const void* target, bool complete) {
    // Tweens without a target store null, so a null argument would otherwise match all of them.
    if (!target) return 0;
    int count = 0;
    // Activity is tested again because the completion of one tween may have ended a later one in
    // the snapshot; that one is not counted.
    for (auto& t : Live())
        if (t->Target() == target && t->IsActive()) {
            t->Kill(complete);
            ++count;
        }
    Compact();
    return count;
}

int TweenManager::KillTarget(const void* target, int id, bool complete) {
    int count = 0;
    for (auto& t : Live())
        if (t->Target() == target && t->Id() == id && t->IsActive()) {
            t->Kill(complete);
            ++count;
        }
    Compact();
    return count;
}

void TweenManager::KillAll(bool complete) {
    for (auto& t : Live()) t->Kill(complete);
    // During an update the lists stay as they are, since Update is still indexing _tweens; the
    // killed tweens are removed by Compact.
    if (!_updating) {
        _tweens.clear();
        _added.clear();
    }
}

bool TweenManager::IsTweening(int id) const {
    for (auto* list : {&_tweens, &_added})
        for (auto& t : *list)
            if (t->Id() == id && t->IsActive() && !t->_owned) return true;
    return false;
}

// No callbacks run here, so the lists are walked directly without a snapshot.
bool TweenManager::IsTweening(const void* target) const {
    if (!target) return false;
    for (auto* list : {&_tweens, &_added})
        for (auto& t : *list)
            if (t->Target() == target && t->IsActive() && !t->_owned) return true;
    return false;
}

TweenPtr TweenManager::Find(int id) const {
    for (auto& t : Live())
        if (t->Id() == id) return t;
    return nullptr;
}

std::vector<TweenPtr> TweenManager::FindByTarget(const void* target) const {
    std::vector<TweenPtr> result;
    for (auto& t : Live())
        if (t->Target() == target) result.push_back(t);
    return result;
}

size_t TweenManager::Count() const { return Live().size(); }

} // namespace Engine
