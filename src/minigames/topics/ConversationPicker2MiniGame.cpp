/*
 * Runs the slot-machine topic picker from the lever pull to the picked topic. A pull deals one
 * grid of topics per spin, then each button keeps turning through its own events: half spun, it
 * changes topic while its front is hidden; fully spun, it turns again until the set number of
 * spins is reached. When the last button settles, the topics can be picked. The button handlers
 * are dropped at that point, because a row swap drives the same flips itself. A button's position
 * in _buttons decides which grid slot it reads.
 */
#include "minigames/topics/ConversationPicker2MiniGame.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/toolbox/ArrayToolbox.h"
#include "engine/GameObject.h"
#include "engine/Wait.h"
#include "engine/animation/Animation.h"
#include "input/InputReader.h"
#include "input/InputRoot.h"
#include "minigames/frame/MiniGameServices.h"
#include "minigames/frame/MiniGameTuning.h"
#include "minigames/frame/PlayerCoinsController.h"
#include "minigames/topics/ConversationPicker2Button.h"
#include "model/state/GameState.h"
#include "platform/EnumInfo.h"
#include "platform/Log.h"
#include "shell/audio/OneShotAudio.h"
#include "ui/BelvyMessageTitle.h"
#include "ui/UICheatButton.h"

namespace QOVA {

namespace {
constexpr const char* ConversationPicker2Prefix = "[ConversationPicker2] ";
}

ConversationPicker2Tuning ConversationPicker2Tuning::Load(const std::string& address) {
    ConversationPicker2Tuning tuning;
    MiniGameTuningReader reader(ConversationPicker2Prefix, address);
    if (!reader.IsLoaded()) return tuning;
    using T = ConversationPicker2Tuning;
    // Each value once: its name in the file, its place and its range (the default is the member's).
    static const TuningField<T> fields[] = {
        {"topicCheatCost", &T::topicCheatCost, 0, 1000},
        {"numberOfSpinsBeforeSettling", &T::numberOfSpinsBeforeSettling, 1, 6},
        {"spinDelay", &T::spinDelay, 0.0f, 0.1f},
        {"delayAfterReroll", &T::delayAfterReroll, 0.0f, 1.0f},
        {"delayAfterRerollToShowNewButtons", &T::delayAfterRerollToShowNewButtons, 0.0f, 1.0f},
        {"flipSeconds", &T::flipSeconds, 0.05f, 2.0f},
        {"cheatCost", &T::cheatCost, 0, 1000},
        {"timesCanCheat", &T::timesCanCheat, -1, 3},
    };
    ReadFields(reader, tuning, fields);
    tuning.lever.Read(reader);
    return tuning;
}

// The spin count is read from _tuning while the buttons turn, and settling tests for exactly that
// count, so tuning has to be set between spins, not during one.
void ConversationPicker2MiniGame::SetTuning(const ConversationPicker2Tuning& tuning) {
    _tuning = tuning;
    SetCheatCost(tuning.cheatCost);
    SetTimesCanCheat(tuning.timesCanCheat);
}

// Returns a copy, which callers can shuffle or use up without touching the game state's own list.
// Without a game state it is empty, and so are the grids.
std::vector<Model::ConversationType> ConversationPicker2MiniGame::UnlockedTypes() {
    const auto& state = Model::GameState::Current();
    return state ? state->Progression.ConversationsUnlocked : std::vector<ConversationType>{};
}

// With four different types and nine buttons, the first four slots hold each type once, the next
// four hold each once more, and the ninth comes from a refilled pool. If more types are unlocked
// than buttonCount, the grid keeps them all, and SwapRowRoutine can deal from that surplus.
ConversationPicker2MiniGame::Grid ConversationPicker2MiniGame::DrawGrid(const std::vector<ConversationType>& unlocked,
                                                                        std::size_t buttonCount) {
    std::vector<ConversationType> copy = unlocked;
    VXToolbox::ArrayToolbox::Shuffle(copy, true);
    Grid grid = copy;
    if (unlocked.empty()) return grid;
    // The repeats come without replacement, so no type is shown a third time before the others a second.
    while (grid.size() < buttonCount) {
        if (copy.empty()) {
            copy = unlocked;
            VXToolbox::ArrayToolbox::Shuffle(copy, true);
        }
        grid.push_back(VXToolbox::ArrayToolbox::GetRandom(copy, true, true));
    }
    return grid;
}

void ConversationPicker2MiniGame::FillConversationTopicsList() {
    _conversationTopicsList = {};
    const auto unlocked = UnlockedTypes();
    // Nine is also the index where SwapRowRoutine starts reading the last grid for new topics, so
    // the two numbers belong together.
    const std::size_t count = std::max<std::size_t>(_buttons.size(), 9);
    for (int i = 0; i < _tuning.numberOfSpinsBeforeSettling; ++i)
        _conversationTopicsList.push_back(DrawGrid(unlocked, count));
}

void ConversationPicker2MiniGame::ChangeButtonTopic(ConversationPicker2Button* button) {
    auto it = std::find(_buttons.begin(), _buttons.end(), button);
    if (!button || it == _buttons.end()) {
        Platform::Log::Error("Button not found in the list");
        return;
    }
    const auto index = static_cast<std::size_t>(it - _buttons.begin());
    const int spin = button->TimesSpun();
    // With three spins there are grids 0, 1 and 2; a button whose count has reached 3 keeps the
    // type it has.
    if (spin < 0 || spin >= static_cast<int>(_conversationTopicsList.size())) return;
    const Grid& grid = _conversationTopicsList[static_cast<std::size_t>(spin)];
    if (index < grid.size()) button->SetType(grid[index]);
}

// Each call adds two more subscriptions, so DisconnectButtons has to come first, or one event
// would be handled twice.
void ConversationPicker2MiniGame::ConnectButton(ConversationPicker2Button* button) {
    _buttonHandlers.push_back(
        button->OnButtonHalfSpun.Subscribe([this](ConversationPicker2Button* b) { HandleButtonHalfSpun(b); }));
    _buttonHandlers.push_back(
        button->OnButtonSpun.Subscribe([this](ConversationPicker2Button* b) { HandleButtonSpun(b); }));
}

void ConversationPicker2MiniGame::DisconnectButtons() { _buttonHandlers.clear(); }

void ConversationPicker2MiniGame::Setup(const MiniGameParams& params) {
    MiniGameObject::Setup(params);
    _buttons.clear();
    for (auto* row : {&_parts.topButtons, &_parts.middleButtons, &_parts.bottomButtons})
        for (ConversationPicker2Button* button : *row)
            if (button) _buttons.push_back(button);
    // Has to follow the filling of _buttons, whose size sets the grid size, and come before
    // ChangeButtonTopic, which reads the grids.
    FillConversationTopicsList();
    DisconnectButtons();
    for (ConversationPicker2Button* button : _buttons) {
        button->SetInteractable(false);
        button->Setup(this, true);
        ChangeButtonTopic(button);
        ConnectButton(button);
    }
    // The row buttons are kept for the look; each paid topic carries its own price.
    for (UICheatButton* rowButton : {_parts.topCheatButton, _parts.bottomCheatButton})
        if (rowButton) rowButton->GetGameObject()->SetActive(false);
    SetCanCheatInner(false);
    _timesLeverPulled = 0;
    _rerolls = 0;
    _spinning = false;
    if (ConversationPicker2Lever* lever = _parts.lever) {
        // Set-up can run more than once, and a listener left from before would make one pull count
        // twice.
        lever->OnLeverPulled.RemoveAllListeners();
        lever->OnLeverPulled.AddListener([this] { OnLeverPulled(); });
        lever->Show(false);
    }
}

void ConversationPicker2MiniGame::PlayMachine(const char* clip) {
    if (_parts.machineAnimation) _parts.machineAnimation->Play(clip);
}

void ConversationPicker2MiniGame::Show(bool animate) {
    MiniGameObject::Show(animate);
    if (_parts.lever) _parts.lever->Show(false);
    // A fixed line of the picker, not a text key.
    if (_parts.belvyMessageTitle) _parts.belvyMessageTitle->Show(PullTitle);
    PlayMachine("AllLightsBlinking");
    OneShotAudio::Event("LoveHandleAppearSFX")();
}

void ConversationPicker2MiniGame::SubscribeInput() {
    MiniGameObject::SubscribeInput();
    InputRoot* root = InputRoot::Current();
    InputReader* reader = root ? root->GetInputReader() : nullptr;
    if (reader)
        _tapInput = reader->OnPrimaryTap.Subscribe([this](Platform::Vector2 at) {
            if (_parts.lever) _parts.lever->HandlePrimaryTap(at);
        });
}

void ConversationPicker2MiniGame::UnsubscribeInput() {
    MiniGameObject::UnsubscribeInput();
    _tapInput.Reset();
}

void ConversationPicker2MiniGame::OnLeverPulled() {
    if (_parts.belvyMessageTitle) _parts.belvyMessageTitle->Hide(false);
    PlayMachine("AllLightsOn");
    FillConversationTopicsList();
    DisconnectButtons();
    const bool firstPull = _timesLeverPulled == 0;
    for (ConversationPicker2Button* button : _buttons) {
        button->Setup(this, firstPull);
        ConnectButton(button);
    }
    _spinning = true;
    if (IsActiveAndEnabled()) StartRoutine(SpinStartRoutine());
    ++_timesLeverPulled;
}

Engine::Routine ConversationPicker2MiniGame::SpinStartRoutine() {
    // Shuffling _buttons itself also changes which grid slot each button reads, not just the
    // starting order. The copy below keeps the loop valid if Setup rebuilds _buttons during a
    // wait.
    VXToolbox::ArrayToolbox::Shuffle(_buttons, true);
    const auto order = _buttons;
    for (ConversationPicker2Button* button : order) {
        if (button->ButtonHalfSpun())
            button->FlipToFront(0);
        else
            button->FlipToBack(0);
        co_await Engine::Wait::Seconds(_tuning.spinDelay);
    }
}

void ConversationPicker2MiniGame::HandleButtonHalfSpun(ConversationPicker2Button* button) {
    // A button that has done all its spins has no grid left to read, so it turns back to the front
    // with its type unchanged.
    if (button->TimesSpun() < _tuning.numberOfSpinsBeforeSettling) ChangeButtonTopic(button);
    button->FlipToFront(0);
}

void ConversationPicker2MiniGame::HandleButtonSpun(ConversationPicker2Button* button) {
    const int settle = _tuning.numberOfSpinsBeforeSettling;
    if (button->TimesSpun() < settle) {
        button->FlipToBack(0);
        return;
    }
    // The starts are staggered, so buttons finish at different times. An early one fails this test
    // while others are still turning, and the last one to settle passes it.
    const bool allDone = std::all_of(_buttons.begin(), _buttons.end(), [settle](ConversationPicker2Button* b) {
        return !b->ButtonHalfSpun() && b->TimesSpun() == settle;
    });
    if (allDone) AllButtonsFinishedSpinning();
}

void ConversationPicker2MiniGame::AllButtonsFinishedSpinning() {
    const auto& state = Model::GameState::Current();
    IMiniGameServices* services = MiniGameServices::Current();
    // An unseen tutorial comes first, and its callback runs this method again. Until the message
    // counts as seen, the buttons aren't unlocked and _spinning stays set.
    if (services && state && !state->Tutorial.HasSeenMessage(TutorialKey)) {
        Engine::ObjectRef<ConversationPicker2MiniGame> self(this);
        services->ShowTutorial(TutorialKey, [self] {
            if (auto* game = self.Get()) game->AllButtonsFinishedSpinning();
        });
        return;
    }
    _spinning = false;
    // After the first pull the count is 1, so cheating is allowed; after the second it is 2, and
    // cheating is off.
    SetCanCheatInner(_timesLeverPulled < 2);
    PlayMachine("PickTopicLight");
    for (ConversationPicker2Button* button : _buttons) button->SetInteractable(true);
    // Without this, the flips of a later SwapRowRoutine would reach the spin handlers, which turn
    // buttons on their own and would break the exchange of topics.
    DisconnectButtons();
}

bool ConversationPicker2MiniGame::OnTopicCheatAttempt(ConversationType type) {
    const bool paid = PlayerCoinsController::TrySpend(_tuning.topicCheatCost);
    if (paid) {
        Platform::Log::Message(
            fmt::format("<color=red>Cheating with a cost of <b>{0}</b> coins</color>", _tuning.topicCheatCost));
        OneShotAudio::Event("SpendMoneySFX")();
        ChooseConversationTopic(type);
    }
    return paid;
}

void ConversationPicker2MiniGame::ChooseConversationTopic(ConversationType type) {
    // A pick ends by switching the object off, so a second pick arriving after that is ignored
    // here.
    if (!GetGameObject()->ActiveInHierarchy()) return;
    OneShotAudio::Event("LoveHandleChooseTopicSFX")();
    OnConversationPicked.Invoke(type);
    Platform::Log::Message(
        fmt::format("<b>{0}</b> conversation picked.", Platform::EnumInfo<ConversationType>::ToString(type)));
    UnsubscribeInput();
    GetGameObject()->SetActive(false);
}

// Readies the lever for another pull: it travels in with a tween, and the topics stay locked until
// the buttons settle again.
void ConversationPicker2MiniGame::OnCheatApplied() {
    if (_parts.lever) _parts.lever->Show(true);
    for (ConversationPicker2Button* button : _buttons) button->SetInteractable(false);
}

void ConversationPicker2MiniGame::SwapRow(std::vector<ConversationPicker2Button*> fromRow,
                                          std::vector<ConversationPicker2Button*> toRow) {
    // The rows are taken by value and moved into the routine, which runs on after this call has
    // returned.
    if (IsActiveAndEnabled()) StartRoutine(SwapRowRoutine(std::move(fromRow), std::move(toRow)));
}

// Moves the topics of fromRow to toRow and deals new ones to fromRow; the old topics of toRow are
// dropped. If the rows differ in length, the surplus buttons of the longer one are left alone.
Engine::Routine ConversationPicker2MiniGame::SwapRowRoutine(std::vector<ConversationPicker2Button*> fromRow,
                                                            std::vector<ConversationPicker2Button*> toRow) {
    const std::size_t count = std::min(fromRow.size(), toRow.size());
    std::vector<ConversationType> moving, dealt;
    const Grid last = _conversationTopicsList.empty() ? Grid{} : _conversationTopicsList.back();
    std::vector<ConversationType> spare = UnlockedTypes();
    for (std::size_t i = 0; i < count; ++i) {
        moving.push_back(fromRow[i]->ConversationType());
        // The first swap reads slots 9, 10 and 11 of the last grid, the second 12, 13 and 14. With
        // twelve types and nine buttons the grid ends at 11, so the second swap draws from spare,
        // where a topic already on show can come up again.
        const std::size_t index = 9 + i + 3 * static_cast<std::size_t>(_rerolls);
        if (index < last.size()) {
            dealt.push_back(last[index]);
        } else {
            if (spare.empty()) spare = UnlockedTypes();
            dealt.push_back(spare.empty() ? ConversationType::Unknown
                                          : VXToolbox::ArrayToolbox::GetRandom(spare, true, true));
        }
    }
    auto turn = [](ConversationPicker2Button* button) { button->FlipToBack(0); };
    for (std::size_t i = 0; i < count; ++i) {
        co_await Engine::Wait::Seconds(i == 0 ? _tuning.delayAfterReroll : _tuning.delayAfterRerollToShowNewButtons);
        turn(toRow[i]);
        turn(fromRow[i]);
    }
    // Each face changes while it is turned away, then comes back round.
    for (std::size_t i = 0; i < count; ++i) {
        ConversationPicker2Button* to = toRow[i];
        ConversationPicker2Button* from = fromRow[i];
        // Both faces have to be turned away before the types change. Pairs are handled in order,
        // so one that is ready early waits for those before it.
        co_await Engine::Wait::Until([to, from] { return to->ButtonHalfSpun() && from->ButtonHalfSpun(); });
        to->SetType(moving[i]);
        from->SetType(dealt[i]);
        to->FlipToFront(0);
        from->FlipToFront(0);
    }
    // With empty rows there is no last button to index. Otherwise the machine's light waits until
    // the last dealt topic faces front again.
    if (count > 0) {
        ConversationPicker2Button* lastButton = fromRow[count - 1];
        co_await Engine::Wait::Until([lastButton] { return !lastButton->ButtonHalfSpun(); });
    }
    PlayMachine("PickTopicLight");
    // Raised last, because the slot index above counts the swaps already finished.
    ++_rerolls;
}

} // namespace QOVA
