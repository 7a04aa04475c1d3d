/*
 * Runs one round of a three-reel topic picker, from the shuffled reels through the lever pull to
 * the player's choice. Setup fills the wheels and subscribes to their events, Spin starts them,
 * and OnWheelFinished waits until no wheel is still running before it pays a jackpot or opens the
 * choice. From then on OnNudge compares the payline again after a nudge, and
 * ChooseConversationTopic ends the round by raising OnConversationPicked and switching the object
 * off. Parts and tuning must be set before Setup, since Setup passes them on to the wheels.
 */
#include "minigames/topics/ConversationPickerMiniGame.h"

#include <fmt/format.h>

#include "core/toolbox/ArrayToolbox.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Wait.h"
#include "input/InputReader.h"
#include "input/InputRoot.h"
#include "minigames/frame/MiniGameTuning.h"
#include "minigames/topics/ConversationPickerLever.h"
#include "minigames/topics/ConversationPickerWheel.h"
#include "minigames/topics/UIConversationPickerItem.h"
#include "model/state/GameState.h"
#include "platform/EnumInfo.h"
#include "platform/Log.h"
#include "ui/BelvyMessageTitle.h"

namespace QOVA {

namespace {
constexpr const char* ConversationPickerPrefix = "[ConversationPicker] ";
std::string TypeName(Model::ConversationType type) {
    return Platform::EnumInfo<Model::ConversationType>::ToString(type);
}
} // namespace

// When the file can't be loaded, the untouched struct with its member defaults is returned, so the
// caller gets a complete set of values either way.
ConversationPickerTuning ConversationPickerTuning::Load(const std::string& address) {
    ConversationPickerTuning tuning;
    MiniGameTuningReader reader(ConversationPickerPrefix, address);
    if (!reader.IsLoaded()) return tuning;
    using T = ConversationPickerTuning;
    // Each value once: its name in the file, its place and its range (the default is the member's).
    static const TuningField<T> fields[] = {
        {"maxNudgeCount", &T::maxNudgeCount, 1, 5},
        {"spinSpeed", &T::spinSpeed, 10.0f, 100.0f},
        {"fullVelocityWheelSpinningTime", &T::fullVelocityWheelSpinningTime, 0.5f, 2.0f},
        {"wheelFriction", &T::wheelFriction, 10.0f, 80.0f},
        {"timeBetweenWheels", &T::timeBetweenWheels, 0.0f, 1.0f},
        {"jackpotCoins", &T::jackpotCoins, 1, 100},
        {"itemsInWheel", &T::itemsInWheel, 5, 12},
        {"itemPadding", &T::itemPadding, 0.0f, 100.0f},
    };
    ReadFields(reader, tuning, fields);
    return tuning;
}

void ConversationPickerMiniGame::Setup(const MiniGameParams& params) {
    MiniGameObject::Setup(params);
    const auto& state = Model::GameState::Current();
    // This is a copy, because the shuffles below must not reorder the unlocked list in the game
    // state. Without a current state it is empty; the wheels then have no entries but still report
    // a finished spin.
    std::vector<ConversationType> topics = state ? state->Progression.ConversationsUnlocked
                                                 : std::vector<ConversationType>{};
    _wheelHandlers.clear();
    _choosing = false;
    for (ConversationPickerWheel* wheel : {_parts.leftWheel, _parts.middleWheel, _parts.rightWheel}) {
        // Shuffling again for each wheel gives the three strips the same topics in separate
        // orders.
        VXToolbox::ArrayToolbox::Shuffle(topics, true);
        if (!wheel) continue;
        // Must come before the wheel's Setup, which adds the padding to the entry height to get
        // the distance between slots.
        wheel->SetItemPadding(_tuning.itemPadding);
        wheel->Setup(topics, _tuning.maxNudgeCount);
        _wheelHandlers.push_back(wheel->OnSpinFinished.Subscribe([this] { OnWheelFinished(); }));
        _wheelHandlers.push_back(wheel->OnNudge.Subscribe([this] { OnNudge(); }));
    }
    if (_parts.belvyMessageTitle) _parts.belvyMessageTitle->Show(PullTitle);
    // Spin hides and locks the lever, so a new round has to bring it back here.
    if (ConversationPickerLever* lever = _parts.lever) {
        lever->GetGameObject()->SetActive(true);
        lever->SetInteractable(true);
    }
}

void ConversationPickerMiniGame::SubscribeInput() {
    MiniGameObject::SubscribeInput();
    // On mobile no tap handler is attached here; elsewhere each primary tap is passed to the lever
    // with its position.
    if (Engine::Device::IsMobile()) {
        Platform::Log::Message("Successfully subscribed to mobile input");
        return;
    }
    InputRoot* root = InputRoot::Current();
    InputReader* reader = root ? root->GetInputReader() : nullptr;
    if (reader)
        _tapInput = reader->OnPrimaryTap.Subscribe([this](Platform::Vector2 at) {
            if (_parts.lever) _parts.lever->HandlePrimaryTap(at);
        });
}

void ConversationPickerMiniGame::UnsubscribeInput() {
    MiniGameObject::UnsubscribeInput();
    _tapInput.Reset();
}

// Starts the wheels together but gives each a longer time at full speed. With the defaults of 1
// and 0.5 seconds they get 1, 1.5 and 2 seconds, and each wheel then shifts its own time by up to
// a quarter second.
void ConversationPickerMiniGame::Spin() {
    if (ConversationPickerLever* lever = _parts.lever) {
        lever->SetInteractable(false);
        lever->GetGameObject()->SetActive(false);
    }
    const float full = _tuning.fullVelocityWheelSpinningTime;
    const float between = _tuning.timeBetweenWheels;
    if (_parts.leftWheel) _parts.leftWheel->StartSpin(_tuning.spinSpeed, _tuning.wheelFriction, full);
    if (_parts.middleWheel) _parts.middleWheel->StartSpin(_tuning.spinSpeed, _tuning.wheelFriction, full + between);
    if (_parts.rightWheel) _parts.rightWheel->StartSpin(_tuning.spinSpeed, _tuning.wheelFriction, full + 2 * between);
    if (_parts.belvyMessageTitle) _parts.belvyMessageTitle->Hide(true);
}

// A missing wheel or an empty payline counts as no match, so a true result also proves that all
// three wheels have a selected entry.
bool ConversationPickerMiniGame::PaylineMatches() const {
    UIConversationPickerItem* items[3] = {};
    ConversationPickerWheel* wheels[3] = {_parts.leftWheel, _parts.middleWheel, _parts.rightWheel};
    for (int i = 0; i < 3; ++i) {
        items[i] = wheels[i] ? wheels[i]->SelectedItem() : nullptr;
        if (!items[i]) return false;
    }
    return items[0]->ConversationType() == items[1]->ConversationType() &&
           items[1]->ConversationType() == items[2]->ConversationType();
}

void ConversationPickerMiniGame::OnWheelFinished() {
    // Each wheel's finish lands here, and only the call that finds them all finished goes on. The
    // order of stopping is not fixed: with timeBetweenWheels below 0.5, the random shift can let a
    // later wheel stop first.
    for (ConversationPickerWheel* wheel : {_parts.leftWheel, _parts.middleWheel, _parts.rightWheel})
        if (wheel && !wheel->Finished()) return;
    if (PaylineMatches()) {
        ApplyJackpot();
        // After a jackpot the choice opens once the title has had its time; without a match it
        // opens at once.
        if (IsActiveAndEnabled()) StartRoutine(JackpotThenChoose(true));
    } else {
        StartTopicSelection();
    }
}

// Pass false when the choice is already open, as after a nudge: the title is then hidden and
// nothing else changes.
Engine::Routine ConversationPickerMiniGame::JackpotThenChoose(bool thenChoose) {
    co_await Engine::Wait::Seconds(JackpotSeconds);
    if (_parts.belvyMessageTitle) _parts.belvyMessageTitle->Hide(false);
    if (thenChoose) StartTopicSelection();
}

// Call only after PaylineMatches has returned true, because the log line reads the selected entry
// of all three wheels without checking for null.
void ConversationPickerMiniGame::ApplyJackpot() {
    if (_parts.belvyMessageTitle)
        _parts.belvyMessageTitle->Show(fmt::format("Jackpot! {0} coins!", _tuning.jackpotCoins));
    if (_player) _player->AddCoins(_tuning.jackpotCoins);
    Platform::Log::Message(fmt::format("Jackpot hit with: {0} {1} {2}",
                                       TypeName(_parts.leftWheel->SelectedItem()->ConversationType()),
                                       TypeName(_parts.middleWheel->SelectedItem()->ConversationType()),
                                       TypeName(_parts.rightWheel->SelectedItem()->ConversationType())));
}

void ConversationPickerMiniGame::StartTopicSelection() {
    _choosing = true;
    for (ConversationPickerWheel* wheel : {_parts.leftWheel, _parts.middleWheel, _parts.rightWheel}) {
        if (!wheel) continue;
        wheel->SetNudgeButtonsActive(true);
        // Only the entry on the payline can be picked; a later nudge hands the button on to the
        // neighbour that takes its place.
        if (auto* item = wheel->SelectedItem()) item->SetButtonActive(true);
    }
    if (_parts.belvyMessageTitle) _parts.belvyMessageTitle->Show(ChooseTitle);
}

void ConversationPickerMiniGame::OnNudge() {
    if (!PaylineMatches()) return;
    ApplyJackpot();
    if (IsActiveAndEnabled()) StartRoutine(JackpotThenChoose(false));
}

void ConversationPickerMiniGame::ChooseConversationTopic(ConversationType type) {
    // Picking switches the object off, so a further call after that returns here and raises no
    // second event.
    if (!GetGameObject()->ActiveInHierarchy()) return;
    OnConversationPicked.Invoke(type);
    Platform::Log::Message(fmt::format("<b>{0}</b> conversation picked.", TypeName(type)));
    GetGameObject()->SetActive(false);
}

} // namespace QOVA
