#pragma once
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "model/progression/ConversationType.h"
#include "platform/Math.h"

namespace Engine {
class GameObject;
namespace UI {
class RectTransform;
}
} // namespace Engine

namespace QOVA {

class UICheatButton;
class UIConversationPickerItem;

// One reel of the wheel topic picker: a strip of entries that runs down at full speed, slows by
// friction, snaps onto the payline and can then be nudged a step up or down.
class ConversationPickerWheel : public Engine::Component {
public:
    static constexpr float SnapSeconds = 0.25f;
    static constexpr float NudgeSeconds = 0.25f;
    // Speeds and friction count tenths of an entry (entry height and padding) per second.
    static constexpr float DistanceUnitsPerEntry = 10;

    using ItemFactory = std::function<UIConversationPickerItem*(Engine::GameObject* container)>;
    struct Parts {
        UICheatButton* upArrowButton = nullptr;
        UICheatButton* downArrowButton = nullptr;
        Engine::UI::RectTransform* conversationPickerItemContainer = nullptr;
        // Makes one entry under the container; stands for the entry template.
        ItemFactory itemTemplate;
        float templateHeight = 120;
        Engine::GameObject* arrowsParent = nullptr; // where the arrows go when shown
    };
    // The gap between two topics on the wheel.
    void SetItemPadding(float padding) { _itemPadding = padding; }
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    Engine::Event<> OnSpinFinished;
    Engine::Event<> OnNudge;

    void Setup(const std::vector<Model::ConversationType>& topics, int maxNudgeCount);
    void StartSpin(float velocity, float friction, float fullVelocitySpinTime);
    void SetNudgeButtonsActive(bool active);
    void NudgeUp();
    void NudgeDown();

    bool Started() const { return _started; }
    bool Stopped() const { return _stopped; }
    bool Finished() const { return _finished; }
    int NudgeCount() const { return _nudgeCount; }
    int CorrectIndex() const { return _correctIndex; }
    float Spacing() const { return _spacing; }
    float FullVelocitySpinTime() const { return _fullVelocitySpinTime; }
    // The entry on the payline: the container's child at the payline index.
    UIConversationPickerItem* SelectedItem() const;
    UIConversationPickerItem* ItemAtChild(int childIndex) const;
    const std::vector<UIConversationPickerItem*>& Items() const { return _items; }

protected:
    void Update() override;

private:
    float _itemPadding = 20;
    void InstantiateItems(const std::vector<Model::ConversationType>& topics);
    void SetPositions();
    void MoveStrip(float distance);
    void StopSpin();
    void WrapIfBelow(UIConversationPickerItem* item);
    void ReplaceIfNeeded(UIConversationPickerItem* item);
    void ArmArrows();
    void FinishRunningNudge();
    static bool Near(float a, float b);

    Parts _parts;
    std::vector<UIConversationPickerItem*> _items;
    float _spinSpeed = 0, _friction = 0, _fullVelocitySpinTime = 0, _spinningTimer = 0;
    std::vector<Platform::Vector2> _initialPositions;
    float _lowestYPosition = 0, _highestYPosition = 0, _spacing = 0;
    bool _started = false, _stopped = false, _finished = false;
    int _nudgeCount = 0;
    int _correctIndex = 0;
    int _maxNudgeCount = 1;
};

} // namespace QOVA
