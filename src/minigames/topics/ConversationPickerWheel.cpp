/*
 * Moves a strip of equally spaced entries as an endless loop and brings it to rest with one entry
 * on the payline. Setup creates the entries and records their slots, StartSpin sets the speed,
 * Update drives MoveStrip until friction has used the speed up, and StopSpin tweens the strip onto
 * the nearest slots before OnSpinFinished is raised. The child order of the container follows the
 * order on screen from top to bottom, while _items keeps the order of creation. Selection goes by
 * child index, so code that carries an entry round the loop must also change its sibling position.
 */
#include "minigames/topics/ConversationPickerWheel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/toolbox/RandomToolbox.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "minigames/topics/UIConversationPickerItem.h"
#include "ui/UICheatButton.h"

namespace QOVA {

namespace {
float YOf(UIConversationPickerItem* item) { return item->RectTransform()->AnchoredPosition().y; }
void SetY(UIConversationPickerItem* item, float y) {
    auto* rect = item->RectTransform();
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
}
} // namespace

// Tweened positions may miss a slot by rounding, so the tolerance grows with the values: at 420 it
// is about 0.0004. The tiny floor lets two zeros count as near, which the strict comparison would
// otherwise refuse.
bool ConversationPickerWheel::Near(float a, float b) {
    const float larger = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(a - b) < std::max(0.000001f * larger, 8 * std::numeric_limits<float>::min());
}

void ConversationPickerWheel::Setup(const std::vector<Model::ConversationType>& topics, int maxNudgeCount) {
    _maxNudgeCount = maxNudgeCount;
    SetNudgeButtonsActive(false);
    InstantiateItems(topics);
    // Needs the entries in place, since the slots and loop limits are read from them.
    SetPositions();
    _started = _stopped = _finished = false;
    _nudgeCount = 0;
    // Same n / 2 as in InstantiateItems, so this child starts at y = 0. With five topics it is
    // index 2; with six it is index 3, leaving three entries above and two below.
    _correctIndex = static_cast<int>(topics.size()) / 2;
}

void ConversationPickerWheel::InstantiateItems(const std::vector<Model::ConversationType>& topics) {
    Engine::UI::RectTransform* container = _parts.conversationPickerItemContainer;
    _items.clear();
    if (!container) return;
    Engine::Transform& parent = container->GetTransform();
    // Old entries leave the container now, so the new ones' child order starts clean.
    while (parent.ChildCount() > 0) {
        // Detaching the child is what lowers ChildCount and ends the loop, so taking child 0 each
        // time works whenever Destroy takes effect.
        Engine::GameObject* old = parent.GetChild(0)->GetGameObject();
        old->SetActive(false);
        old->GetTransform().SetParent(nullptr, false);
        Engine::Destroy(old);
    }
    _spacing = _parts.templateHeight + _itemPadding;
    const int n = static_cast<int>(topics.size());
    for (int i = 0; i < n; ++i) {
        UIConversationPickerItem* item = _parts.itemTemplate ? _parts.itemTemplate(container->GetGameObject())
                                                             : nullptr;
        if (!item || !item->RectTransform()) continue;
        item->GetGameObject()->SetName("Item " + std::to_string(i));
        // Entries run from top to bottom around y = 0. Five topics at a distance of 140 land at
        // 280, 140, 0, -140 and -280.
        item->RectTransform()->SetAnchoredPosition({0, _spacing * static_cast<float>(n / 2 - i)});
        item->GetTransform().SetLocalScale({1, 1, 1});
        item->Setup(topics[static_cast<std::size_t>(i)]);
        _items.push_back(item);
    }
}

void ConversationPickerWheel::SetPositions() {
    _initialPositions.clear();
    if (_items.empty()) return;
    _highestYPosition = YOf(_items.front());
    // The lower limit is one slot below the last entry, which makes the loop exactly n slots long.
    // For the five entries above it runs from 280 down to -420.
    _lowestYPosition = YOf(_items.back()) - _spacing;
    for (UIConversationPickerItem* item : _items)
        _initialPositions.push_back(item->RectTransform()->AnchoredPosition());
}

// Returns null for a missing container or an index outside the children, so callers can ask for a
// neighbour without checking the ends.
UIConversationPickerItem* ConversationPickerWheel::ItemAtChild(int childIndex) const {
    Engine::UI::RectTransform* container = _parts.conversationPickerItemContainer;
    if (!container || childIndex < 0 || childIndex >= container->GetTransform().ChildCount()) return nullptr;
    return container->GetTransform().GetChild(childIndex)->GetGameObject()->GetComponent<UIConversationPickerItem>();
}

UIConversationPickerItem* ConversationPickerWheel::SelectedItem() const { return ItemAtChild(_correctIndex); }

void ConversationPickerWheel::StartSpin(float velocity, float friction, float fullVelocitySpinTime) {
    _finished = _stopped = false;
    _started = true;
    // The random shift keeps the wheels from stopping in a fixed rhythm: a time of 1 second
    // becomes 0.75 to 1.25.
    _fullVelocitySpinTime = fullVelocitySpinTime + VXToolbox::RandomToolbox::Range(-0.25f, 0.25f, true);
    _spinSpeed = velocity;
    _friction = friction;
    _spinningTimer = 0;
    _nudgeCount = 0;
    SetNudgeButtonsActive(false);
    for (UIConversationPickerItem* item : _items) item->SetButtonActive(false);
}

void ConversationPickerWheel::Update() {
    if (!_started) return;
    const float dt = Engine::Time::DeltaTime();
    if (_spinSpeed > 0) {
        // Speed counts tenths of an entry, so 60 moves six entries per second, or 840 units at a
        // distance of 140.
        MoveStrip(dt * _spinSpeed * _spacing / DistanceUnitsPerEntry);
        _spinningTimer += dt;
        // Friction acts only after the full-speed time. A speed of 60 with friction 40 then takes
        // about 1.5 seconds to run out.
        if (_spinningTimer >= _fullVelocitySpinTime) _spinSpeed -= dt * _friction;
    }
    // _started stays true after the stop, so _stopped is what keeps StopSpin from running again
    // every frame.
    if (_spinSpeed <= 0 && !_stopped) StopSpin();
}

void ConversationPickerWheel::WrapIfBelow(UIConversationPickerItem* item) {
    const float y = YOf(item);
    if (y > _lowestYPosition) return;
    // Carries the overshoot over to the top so the spacing stays even: with limits of 280 and
    // -420, an entry at -430 reappears at 270.
    SetY(item, _highestYPosition - (_lowestYPosition - y));
    item->GetTransform().SetAsFirstSibling();
}

void ConversationPickerWheel::MoveStrip(float distance) {
    if (_items.empty()) return;
    // Only the first entry is moved by the distance; the others are placed one slot below their
    // predecessor, so frame rounding can't pull the gaps apart. The entry that follows the
    // bottommost one is first placed below the limit and then wrapped back to the top.
    SetY(_items.front(), YOf(_items.front()) - distance);
    WrapIfBelow(_items.front());
    for (std::size_t i = 1; i < _items.size(); ++i) {
        SetY(_items[i], YOf(_items[i - 1]) - _spacing);
        WrapIfBelow(_items[i]);
    }
}

void ConversationPickerWheel::StopSpin() {
    _spinSpeed = 0;
    _spinningTimer = 0;
    _stopped = true;
    UIConversationPickerItem* first = ItemAtChild(0);
    // A wheel without entries must still report its finish, or the mini-game would wait for it
    // forever. Past this check the container is known to exist.
    if (!first || _initialPositions.empty()) {
        _finished = true;
        OnSpinFinished.Invoke();
        return;
    }
    const Platform::Vector2 at = first->RectTransform()->AnchoredPosition();
    auto nearest = std::min_element(_initialPositions.begin(), _initialPositions.end(),
                                    [&](const Platform::Vector2& a, const Platform::Vector2& b) {
                                        return Platform::Vector2::Distance(a, at) < Platform::Vector2::Distance(b, at);
                                    });
    // One shift serves the whole strip. If the top entry rests at 150, its nearest slot is 140 and
    // all entries move by -10; in a strip of five the bottom one goes from -410 to -420 and is
    // then wrapped to 280.
    const float delta = nearest->y - at.y;
    const int count = _parts.conversationPickerItemContainer->GetTransform().ChildCount();
    UIConversationPickerItem* lastChild = ItemAtChild(count - 1);
    std::vector<UIConversationPickerItem*> children;
    for (int i = 0; i < count; ++i) children.push_back(ItemAtChild(i));
    Engine::ObjectRef<ConversationPickerWheel> self(this);
    for (UIConversationPickerItem* item : children) {
        if (!item) continue;
        Engine::ObjectRef<UIConversationPickerItem> ref(item);
        const bool last = item == lastChild;
        Engine::ObjectTweens::AnchoredY(item->GetGameObject(), YOf(item) + delta, SnapSeconds)
            ->SetEase(Engine::Ease::OutBack)
            .OnComplete([self, ref, last] {
                ConversationPickerWheel* wheel = self.Get();
                UIConversationPickerItem* live = ref.Get();
                if (!wheel || !live) return;
                // Only the one pushed past the bottom goes round; the rest keep their slots.
                if (Near(YOf(live), wheel->_lowestYPosition)) {
                    SetY(live, wheel->_highestYPosition);
                    live->GetTransform().SetAsFirstSibling();
                }
                // The bottom entry is the one that may wrap, and its callback does so before
                // raising the event, so listeners read the new payline order.
                if (last) {
                    wheel->_finished = true;
                    wheel->OnSpinFinished.Invoke();
                }
            });
    }
}

void ConversationPickerWheel::ArmArrows() {
    // A nudge takes no coins, so the arrows carry no price tag.
    auto arm = [](UICheatButton* arrow, std::function<void()> action) {
        if (!arrow) return;
        arrow->Setup(0, std::move(action), false);
        for (auto* label : arrow->GetGameObject()->GetComponentsInChildren<Engine::UI::Label>(true))
            if (label->GetGameObject()->Name() == "Cost")
                if (Engine::Transform* tag = label->GetTransform().Parent()) tag->GetGameObject()->SetActive(false);
    };
    arm(_parts.upArrowButton, [this] { NudgeUp(); });
    arm(_parts.downArrowButton, [this] { NudgeDown(); });
}

// Also moves the arrows to their parent and arms them again, whether they are being shown or
// hidden.
void ConversationPickerWheel::SetNudgeButtonsActive(bool active) {
    for (UICheatButton* arrow : {_parts.upArrowButton, _parts.downArrowButton}) {
        if (!arrow) continue;
        arrow->GetGameObject()->SetActive(active);
        if (_parts.arrowsParent) arrow->GetTransform().SetParent(&_parts.arrowsParent->GetTransform(), true);
    }
    ArmArrows();
}

void ConversationPickerWheel::FinishRunningNudge() {
    // A nudge pressed while the last one still moves would start from between two slots.
    for (UIConversationPickerItem* item : _items) Engine::Tweens::Kill(item->GetGameObject(), true);
}

void ConversationPickerWheel::NudgeUp() {
    // Up and down share one count, so one nudge each way uses up a limit of 2. Before the spin has
    // finished, nudges are ignored.
    if (_nudgeCount >= _maxNudgeCount || !_finished || _items.empty()) return;
    // Must come before the payline is read, because a downward nudge changes the child order only
    // when its tween completes.
    FinishRunningNudge();
    if (auto* on = SelectedItem()) on->SetButtonActive(false);
    if (auto* below = ItemAtChild(_correctIndex + 1)) below->SetButtonActive(true);
    // The list is taken first because the loop moves the top entry to the end of the children;
    // reading by index meanwhile would skip the entry after it.
    std::vector<UIConversationPickerItem*> children;
    for (int i = 0; i < static_cast<int>(_items.size()); ++i) children.push_back(ItemAtChild(i));
    for (UIConversationPickerItem* item : children) {
        if (!item) continue;
        if (Near(YOf(item), _highestYPosition)) {
            // The top entry jumps below the strip and rises into the last slot with the others,
            // for instance from 280 to -420 and then up to -280.
            SetY(item, _lowestYPosition);
            item->GetTransform().SetAsLastSibling();
        }
        Engine::ObjectTweens::AnchoredY(item->GetGameObject(), YOf(item) + _spacing, NudgeSeconds)
            ->SetEase(Engine::Ease::OutBack);
    }
    // The child order is already final here, so the payline can be compared while the tweens are
    // still running.
    OnNudge.Invoke();
    ++_nudgeCount;
    SetNudgeButtonsActive(_nudgeCount < _maxNudgeCount);
}

void ConversationPickerWheel::NudgeDown() {
    if (_nudgeCount >= _maxNudgeCount || !_finished || _items.empty()) return;
    FinishRunningNudge();
    if (auto* on = SelectedItem()) on->SetButtonActive(false);
    // The button moves to the entry above at once, although SelectedItem returns that entry only
    // after the wrap in the callback.
    if (auto* above = ItemAtChild(_correctIndex - 1)) above->SetButtonActive(true);
    Engine::ObjectRef<ConversationPickerWheel> self(this);
    UIConversationPickerItem* lastItem = _items.back();
    for (UIConversationPickerItem* item : _items) {
        Engine::ObjectRef<UIConversationPickerItem> ref(item);
        const bool last = item == lastItem;
        Engine::ObjectTweens::AnchoredY(item->GetGameObject(), YOf(item) - _spacing, NudgeSeconds)
            ->SetEase(Engine::Ease::OutBack)
            .OnComplete([self, ref, last] {
                ConversationPickerWheel* wheel = self.Get();
                UIConversationPickerItem* live = ref.Get();
                if (!wheel || !live) return;
                // The bottom entry goes round only after its move, for instance from -280 down to
                // -420 and then to 280. This shifts each other child index by one, which puts the
                // entry above on the payline.
                if (Near(YOf(live), wheel->_lowestYPosition)) {
                    SetY(live, wheel->_highestYPosition);
                    live->GetTransform().SetAsFirstSibling();
                }
                // Unlike the upward nudge, the event waits for a finished tween, because the order
                // it reports on changes in these callbacks.
                if (last) wheel->OnNudge.Invoke();
            });
    }
    ++_nudgeCount;
    // With the last allowed nudge the arrows disappear, while the entry's pick button stays
    // available.
    SetNudgeButtonsActive(_nudgeCount < _maxNudgeCount);
}

} // namespace QOVA
