#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "model/progression/DailyChallengeData.h"
#include "platform/Event.h"
#include "platform/Math.h"

namespace Engine {
class GameObject;
namespace UI {
class Label;
}
} // namespace Engine

namespace QOVA {

class UIButton;
class UIImage;

// One challenge of the day: what to do, how far the player is, the pearls it pays, and the claim
// button once it is done. The focused entry also answers the pad's collect action.
class DailyChallengeListItem : public Engine::Component {
public:
    static constexpr float CollectedPopSeconds = 0.5f;

    struct Parts {
        UIButton* button = nullptr;
        Engine::UI::Label* descriptionLabel = nullptr;
        Engine::GameObject* progressContainer = nullptr;
        Engine::GameObject* progressTextContainer = nullptr;
        UIImage* progressIcon = nullptr;
        Engine::UI::Label* progressLabel = nullptr;
        Engine::UI::Label* rewardAmountLabel = nullptr;
        Engine::GameObject* stateContainer = nullptr;
        Engine::GameObject* collectedContainer = nullptr;
        UIButton* claimButton = nullptr;
        // Where a pearl flight starts from; none pays at once.
        Engine::GameObject* flightParent = nullptr;
        // The claim button's frame while the entry has the focus and while it has not.
        Platform::Color defaultStyle{0.3f, 0.45f, 0.25f, 1};
        Platform::Color selectedStyle{1, 0.85f, 0.2f, 1};
    };
    void SetParts(const Parts& parts);

    void Setup(const Model::DailyChallengeData& data, const std::string& description, int currentProgress);
    void OnClaimClicked();

    const std::string& ChallengeKey() const { return _challengeKey; }
    UIButton* Button() const { return _button.Get(); }
    UIButton* ClaimButton() const { return _claimButton.Get(); }
    Engine::UI::Label* ProgressLabel() const { return _progressLabel.Get(); }
    Engine::UI::Label* RewardLabel() const { return _rewardAmountLabel.Get(); }
    Engine::UI::Label* DescriptionLabel() const { return _descriptionLabel.Get(); }
    bool ShowsCollected() const;
    bool ShowsClaim() const;
    bool ShowsProgress() const;
    bool ListensForCollect() const { return _collectSubscription.IsActive(); }

protected:
    void OnDisable() override;

private:
    void OnSelected();
    void OnDeselected();

    Engine::ObjectRef<UIButton> _button;
    Engine::ObjectRef<Engine::UI::Label> _descriptionLabel;
    Engine::ObjectRef<Engine::GameObject> _progressContainer;
    Engine::ObjectRef<Engine::GameObject> _progressTextContainer;
    Engine::ObjectRef<UIImage> _progressIcon;
    Engine::ObjectRef<Engine::UI::Label> _progressLabel;
    Engine::ObjectRef<Engine::UI::Label> _rewardAmountLabel;
    Engine::ObjectRef<Engine::GameObject> _stateContainer;
    Engine::ObjectRef<Engine::GameObject> _collectedContainer;
    Engine::ObjectRef<UIButton> _claimButton;
    Engine::ObjectRef<Engine::GameObject> _flightParent;
    Platform::Color _defaultStyle;
    Platform::Color _selectedStyle;
    std::string _challengeKey;
    Platform::Subscription _collectSubscription;
};

} // namespace QOVA
