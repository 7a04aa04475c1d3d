/*
 * Grows a set of objects in together and shrinks them out together for the level-up popups.
 * AnimateIn stores the objects and the bubble, and AnimateOut works on that stored set, so a Close
 * acts on whatever the last AnimateIn was given. Close hides the popup once the shrinking has
 * ended and then calls _onClose.
 */
#include "menus/level_up/LevelUpPopup.h"

#include <memory>

#include "engine/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "ui/UISpeechBubble.h"

namespace QOVA {

namespace {
// Runs `then` once the last of `count` tweens has ended.
std::function<void()> AfterAll(int count, std::function<void()> then) {
    // The count is shared because each tween holds its own copy of the returned function; with
    // three objects it goes 3, 2, 1, 0 and `then` runs on the third call. A count of zero would
    // never reach that point, so callers handle an empty list themselves.
    auto left = std::make_shared<int>(count);
    return [left, then = std::move(then)] {
        if (--*left == 0 && then) then();
    };
}
} // namespace

void LevelUpPopup::AnimateIn(std::vector<Engine::ObjectRef<Engine::GameObject>> objects, UISpeechBubble* speechBubble,
                             const std::string& speechText, std::function<void()> onComplete) {
    _gameObjects = std::move(objects);
    _speechBubble = speechBubble;
    GetGameObject()->GetTransform().SetLocalScale({1, 1, 1});
    if (speechBubble) speechBubble->Hide();
    std::vector<Engine::GameObject*> present;
    for (auto& ref : _gameObjects)
        if (auto* object = ref.Get()) present.push_back(object);
    Engine::ObjectRef<LevelUpPopup> self(this);
    // The popup may be gone when the tweens end; then neither the line nor onComplete runs.
    auto done = [self, speechText, onComplete = std::move(onComplete)] {
        auto* popup = self.Get();
        if (!popup) return;
        if (auto* bubble = popup->_speechBubble.Get(); bubble && !speechText.empty()) bubble->Speech(speechText, true, false);
        if (onComplete) onComplete();
    };
    if (present.empty()) {
        done();
        return;
    }
    auto each = AfterAll(static_cast<int>(present.size()), done);
    for (Engine::GameObject* object : present) {
        object->GetTransform().SetLocalScale({0, 0, 1});
        Engine::ObjectTweens::Scale(object, {1, 1, 1}, GrowSeconds)->SetEase(Engine::Ease::OutBack).OnComplete(each);
    }
}

void LevelUpPopup::AnimateOut(std::function<void()> onComplete) {
    if (auto* bubble = _speechBubble.Get()) bubble->Hide();
    std::vector<Engine::GameObject*> present;
    for (auto& ref : _gameObjects)
        if (auto* object = ref.Get()) present.push_back(object);
    if (present.empty()) {
        if (onComplete) onComplete();
        return;
    }
    auto each = AfterAll(static_cast<int>(present.size()), std::move(onComplete));
    for (Engine::GameObject* object : present)
        Engine::ObjectTweens::Scale(object, {0, 0, 1}, GrowSeconds)->SetEase(Engine::Ease::InBack).OnComplete(each);
}

void LevelUpPopup::Close() {
    Engine::ObjectRef<LevelUpPopup> self(this);
    AnimateOut([self] {
        auto* popup = self.Get();
        if (!popup) return;
        popup->GetGameObject()->SetActive(false);
        // The callback is copied before the call, so it may set a new _onClose while it runs.
        if (auto onClose = popup->_onClose) onClose();
    });
}

} // namespace QOVA
