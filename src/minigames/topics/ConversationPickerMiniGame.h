#pragma once
#include <cstdint>
#include <string>

#include "engine/Event.h"
#include "engine/Routine.h"
#include "minigames/frame/MiniGameObject.h"
#include "minigames/frame/MiniGameParams.h"
#include "model/progression/ConversationType.h"

namespace QOVA {

class BelvyMessageTitle;
class ConversationPickerLever;
class ConversationPickerWheel;

// The designer's values of the wheel topic picker, read from "ConversationPickerMiniGame" in the tuning folder.
struct ConversationPickerTuning {
    std::int32_t maxNudgeCount = 2;          // 1..5
    float spinSpeed = 60;                    // 10..100, tenths of an entry per second
    float fullVelocityWheelSpinningTime = 1; // 0.5..2 seconds
    float wheelFriction = 40;                // 10..80
    float timeBetweenWheels = 0.5f;          // 0..1 seconds
    std::int32_t jackpotCoins = 25;          // 1..100
    std::int32_t itemsInWheel = 7;           // 5..12, not read
    float itemPadding = 20;                  // 0..100

    static ConversationPickerTuning Load(const std::string& address = "tuning/ConversationPickerMiniGame.json");
};

// Three reels of topic types spun by a lever stop one after the other on a payline; each may be
// nudged a few steps, three alike pay a jackpot, and the player picks one of the three.
class ConversationPickerMiniGame : public MiniGameObject<MiniGameParams> {
public:
    using ConversationType = Model::ConversationType;
    static constexpr const char* PullTitle = "It's time to pull the love handle!";
    static constexpr const char* ChooseTitle = "Choose a topic!";
    static constexpr float JackpotSeconds = 1.5f;

    Engine::Event<ConversationType> OnConversationPicked;

    struct Parts {
        ConversationPickerWheel* leftWheel = nullptr;
        ConversationPickerWheel* middleWheel = nullptr;
        ConversationPickerWheel* rightWheel = nullptr;
        BelvyMessageTitle* belvyMessageTitle = nullptr;
        ConversationPickerLever* lever = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }
    void SetTuning(const ConversationPickerTuning& tuning) { _tuning = tuning; }
    const ConversationPickerTuning& Tuning() const { return _tuning; }

    void Setup(const MiniGameParams& params) override;
    void Spin();
    void ChooseConversationTopic(ConversationType type);
    void ApplyJackpot();
    void StartTopicSelection();
    bool PaylineMatches() const;
    bool IsChoosing() const { return _choosing; }

protected:
    void SubscribeInput() override;
    void UnsubscribeInput() override;
    void OnCheatApplied() override {}

private:
    void OnWheelFinished();
    void OnNudge();
    Engine::Routine JackpotThenChoose(bool thenChoose);

    Parts _parts;
    ConversationPickerTuning _tuning;
    std::vector<Engine::Subscription> _wheelHandlers;
    Engine::Subscription _tapInput;
    bool _choosing = false;
};

} // namespace QOVA
