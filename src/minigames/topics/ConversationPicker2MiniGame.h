#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "engine/Routine.h"
#include "minigames/frame/MiniGameObject.h"
#include "minigames/frame/MiniGameParams.h"
#include "minigames/topics/ConversationPicker2Lever.h"
#include "model/progression/ConversationType.h"

namespace Engine {
class Animation;
}

namespace QOVA {

class BelvyMessageTitle;
class ConversationPicker2Button;
class UICheatButton;

// The designer's values of the flip-button picker, read from "ConversationPicker2MiniGame" in the tuning folder.
struct ConversationPicker2Tuning {
    std::int32_t topicCheatCost = 5;
    std::int32_t numberOfSpinsBeforeSettling = 3; // 1..6
    float spinDelay = 0.05f;                      // 0..0.1
    float delayAfterReroll = 0.2f;                // 0..1
    float delayAfterRerollToShowNewButtons = 0.1f;
    float flipSeconds = 0.3f; // each flip clip at its own speed, 0.05..2
    std::int32_t cheatCost = 15;
    std::int32_t timesCanCheat = 1;
    LeverTuning lever;

    static ConversationPicker2Tuning Load(const std::string& address = "tuning/ConversationPicker2MiniGame.json");
};

// Pull the lever, nine buttons flip through random topic types and settle; the middle row is
// free, the top and bottom rows cost coins per pick, and the hint buys one more pull.
class ConversationPicker2MiniGame : public MiniGameObject<MiniGameParams> {
public:
    using ConversationType = Model::ConversationType;
    using Grid = std::vector<ConversationType>;
    static constexpr const char* TutorialKey = "#tutorial28";
    static constexpr const char* PullTitle = "It's time to pull the love handle!";

    Engine::Event<ConversationType> OnConversationPicked;

    struct Parts {
        Engine::Animation* machineAnimation = nullptr;
        UICheatButton* topCheatButton = nullptr;
        UICheatButton* bottomCheatButton = nullptr;
        std::vector<ConversationPicker2Button*> topButtons, middleButtons, bottomButtons;
        ConversationPicker2Lever* lever = nullptr;
        BelvyMessageTitle* belvyMessageTitle = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }
    void SetTuning(const ConversationPicker2Tuning& tuning);
    const ConversationPicker2Tuning& Tuning() const { return _tuning; }
    std::int32_t TopicCheatCost() const { return _tuning.topicCheatCost; }

    void Setup(const MiniGameParams& params) override;
    void Show(bool animate) override;

    void FillConversationTopicsList();
    void ChangeButtonTopic(ConversationPicker2Button* button);
    void OnLeverPulled();
    void AllButtonsFinishedSpinning();
    bool OnTopicCheatAttempt(ConversationType type);
    void ChooseConversationTopic(ConversationType type);
    // Moves the types `fromRow` shows onto `toRow` and deals `fromRow` new ones.
    void SwapRow(std::vector<ConversationPicker2Button*> fromRow, std::vector<ConversationPicker2Button*> toRow);

    // One grid: every unlocked type once in a random order, topped up to nine without repeats.
    static Grid DrawGrid(const std::vector<ConversationType>& unlocked, std::size_t buttonCount);

    const std::vector<Grid>& ConversationTopicsList() const { return _conversationTopicsList; }
    const std::vector<ConversationPicker2Button*>& Buttons() const { return _buttons; }
    int TimesLeverPulled() const { return _timesLeverPulled; }
    int Rerolls() const { return _rerolls; }
    bool IsSpinning() const { return _spinning; }

protected:
    void SubscribeInput() override;
    void UnsubscribeInput() override;
    void OnCheatApplied() override;

private:
    void ConnectButton(ConversationPicker2Button* button);
    void DisconnectButtons();
    void HandleButtonHalfSpun(ConversationPicker2Button* button);
    void HandleButtonSpun(ConversationPicker2Button* button);
    void PlayMachine(const char* clip);
    Engine::Routine SpinStartRoutine();
    Engine::Routine SwapRowRoutine(std::vector<ConversationPicker2Button*> fromRow,
                                   std::vector<ConversationPicker2Button*> toRow);
    static std::vector<ConversationType> UnlockedTypes();

    Parts _parts;
    ConversationPicker2Tuning _tuning;
    std::vector<ConversationPicker2Button*> _buttons;
    std::vector<Grid> _conversationTopicsList;
    std::vector<Engine::Subscription> _buttonHandlers;
    int _rerolls = 0;
    int _timesLeverPulled = 0;
    bool _spinning = false;
    Engine::Subscription _tapInput;
};

} // namespace QOVA
