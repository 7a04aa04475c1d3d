/*
 * Runs a slot machine of conversation topics in which a pulled lever sends nine slots through
 * random grids and the player then picks a topic. Setup deals the grids and hides what comes
 * later, and Show brings in the machine and frees the lever once it has landed. A pull deals again
 * and starts ShuffleRoutine, which waits for the slots, flashes the middle row and hands over to
 * FinishRoutine. That turns the middle row into buttons and chains the other two, which
 * OpenRowRoutine opens after a hint. The position of a slot in _slots is also its index in every
 * grid, so that order must not change.
 */
#include "minigames/topics/ConversationPicker3MiniGame.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/helpers/DelayedCall.h"
#include "core/helpers/GameTweenLibrary.h"
#include "core/toolbox/ArrayToolbox.h"
#include "core/toolbox/RandomToolbox.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Wait.h"
#include "engine/audio/AudioManager.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "input/InputReader.h"
#include "input/InputRoot.h"
#include "minigames/frame/IMiniGameRestaurant.h"
#include "minigames/frame/MiniGameTuning.h"
#include "minigames/frame/PlayerCoinsController.h"
#include "minigames/topics/ConversationPicker3Slot.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "platform/EnumInfo.h"
#include "platform/Log.h"
#include "shell/audio/OneShotAudio.h"
#include "ui/BelvyMessageMultilineTitle.h"
#include "ui/BelvyMessageTitle.h"
#include "ui/UICheatButton.h"

namespace QOVA {

namespace {
constexpr const char* ConversationPicker3Prefix = "[ConversationPicker3] ";

void SetLampsOn(std::vector<Engine::UI::Image*>& lights, bool on) {
    for (Engine::UI::Image* lamp : lights)
        if (lamp) lamp->SetEnabled(on);
}

// Null when no restaurant is found, so callers test the result before using it.
IPersonalityTraitPanels* TraitPanels() {
    IMiniGameRestaurant* restaurant = IMiniGameRestaurant::Find();
    return restaurant ? restaurant->PersonalityTraits() : nullptr;
}

bool PersonalityConversationsUnlocked() {
    const auto& state = Model::GameState::Current();
    return state && state->Progression.PersonalityConversationsUnlocked();
}
} // namespace

ConversationPicker3Tuning ConversationPicker3Tuning::Load(const std::string& address) {
    ConversationPicker3Tuning tuning;
    MiniGameTuningReader reader(ConversationPicker3Prefix, address);
    // Without the file, the defaults of the members stand, those of the lever included.
    if (!reader.IsLoaded()) return tuning;
    using T = ConversationPicker3Tuning;
    // Each value once: its name in the file, its place and its range (the default is the member's).
    static const TuningField<T> fields[] = {
        {"numberOfShuffles", &T::numberOfShuffles, 1, 3},
        {"flipSeconds", &T::flipSeconds, 0.05f, 1.0f},
        {"spinSpeedModifier", &T::spinSpeedModifier, 0.25f, 4.0f},
        {"cheatCost", &T::cheatCost, 0, 1000},
        {"timesCanCheat", &T::timesCanCheat, -1, 2},
    };
    ReadFields(reader, tuning, fields);
    tuning.lever.Read(reader);
    return tuning;
}

// Call this after the parts are set and before Setup. The speed goes to the slots found in _parts
// at this moment, and Setup passes the shuffle count to the slots and the cost to the bottom row's
// button, so a later change would not reach those.
void ConversationPicker3MiniGame::SetTuning(const ConversationPicker3Tuning& tuning) {
    _tuning = tuning;
    _numberOfShuffles = tuning.numberOfShuffles;
    SetCheatCost(tuning.cheatCost);
    SetTimesCanCheat(tuning.timesCanCheat);
    for (auto* row : {&_parts.topSlots, &_parts.middleSlots, &_parts.bottomSlots})
        for (ConversationPicker3Slot* slot : *row)
            if (slot) slot->SetSpinSpeedModifier(tuning.spinSpeedModifier);
}

// With no game state the list is empty, and DrawGrid then leaves every slot Unknown.
std::vector<Model::ConversationType> ConversationPicker3MiniGame::UnlockedTypes() {
    const auto& state = Model::GameState::Current();
    if (!state) return {};
    return state->Progression.ConversationsUnlocked;
}

// The three records must change together, since later placements trust filled and rowSets instead
// of searching the grid. The row is the slot divided by ROW_SIZE: with rows of three, slot 7 is in
// row 2.
void ConversationPicker3MiniGame::PlaceTopic(ConversationType type, int slotIndex, Grid& grid,
                                             std::vector<bool>& filled,
                                             std::vector<std::set<ConversationType>>& rowSets) {
    grid[static_cast<std::size_t>(slotIndex)] = type;
    filled[static_cast<std::size_t>(slotIndex)] = true;
    rowSets[static_cast<std::size_t>(slotIndex / ROW_SIZE)].insert(type);
}

// Takes the first free slot, in the given order, whose row does not show the type yet. When none
// fits it returns false and changes nothing.
bool ConversationPicker3MiniGame::TryPlaceTopicInSlots(ConversationType type,
                                                       const std::vector<int>& shuffledSlotIndices, Grid& grid,
                                                       std::vector<bool>& filled,
                                                       std::vector<std::set<ConversationType>>& rowSets) {
    for (int slot : shuffledSlotIndices) {
        if (filled[static_cast<std::size_t>(slot)]) continue;
        if (rowSets[static_cast<std::size_t>(slot / ROW_SIZE)].count(type)) continue;
        PlaceTopic(type, slot, grid, filled, rowSets);
        return true;
    }
    return false;
}

// Deals one grid in two passes: each unlocked type once, then repeats for the gaps. No row shows a
// type twice, and a slot that nothing fits stays Unknown. With two types unlocked, a row of three
// therefore has at least one Unknown.
ConversationPicker3MiniGame::Grid ConversationPicker3MiniGame::DrawGrid(const std::vector<ConversationType>& unlocked) {
    Grid grid(GRID_SIZE, ConversationType::Unknown);
    std::vector<bool> filled(GRID_SIZE, false);
    std::vector<std::set<ConversationType>> rowSets(GRID_SIZE / ROW_SIZE);
    // Lists every slot index once, so it has to cover exactly GRID_SIZE slots.
    std::vector<int> order{0, 1, 2, 3, 4, 5, 6, 7, 8};
    VXToolbox::ArrayToolbox::Shuffle(order, true);

    std::vector<ConversationType> first = unlocked;
    // Shuffling the types matters when more are unlocked than there are slots: with eleven types,
    // the last two in this order find the grid full and are left out. Shuffling the slots decides
    // where the gaps fall when there are fewer.
    VXToolbox::ArrayToolbox::Shuffle(first, true);
    for (ConversationType type : first) TryPlaceTopicInSlots(type, order, grid, filled, rowSets);

    // Topping up draws from a fresh pool, so the first pass's types may come again in other rows.
    std::vector<ConversationType> pool = unlocked;
    for (int slot = 0; slot < GRID_SIZE; ++slot) {
        if (filled[static_cast<std::size_t>(slot)]) continue;
        // The pool is refilled only when it is empty, which spreads the repeats over the types
        // instead of favouring one.
        if (pool.empty()) pool = unlocked;
        VXToolbox::ArrayToolbox::Shuffle(pool, true);
        const auto& rowSet = rowSets[static_cast<std::size_t>(slot / ROW_SIZE)];
        // The pool has just been shuffled, so the first type that the row lacks is a random choice
        // among those that fit.
        auto it = std::find_if(pool.begin(), pool.end(), [&](ConversationType t) { return !rowSet.count(t); });
        if (it == pool.end()) continue;
        PlaceTopic(*it, slot, grid, filled, rowSets);
        // A used type leaves the pool until the next refill. The iterator is still good here
        // because PlaceTopic does not touch the pool.
        pool.erase(it);
    }
    return grid;
}

// Replaces all grids with one per shuffle. The first index is the flip and the second the slot, as
// ChangeSlotTopic reads them.
void ConversationPicker3MiniGame::FillConversationTopicsList() {
    _conversationTopicsList = {};
    const std::vector<ConversationType> unlocked = UnlockedTypes();
    for (int i = 0; i < _numberOfShuffles; ++i) _conversationTopicsList.push_back(DrawGrid(unlocked));
}

void ConversationPicker3MiniGame::Setup(const MiniGameParams& params) {
    MiniGameObject::Setup(params);
    // Filled on the first Setup only, as a second pass would list the slots twice. The top,
    // middle, bottom order matches the rows DrawGrid works with, and null entries are kept so that
    // the indices of the others do not shift.
    if (_slots.empty())
        for (auto* row : {&_parts.topSlots, &_parts.middleSlots, &_parts.bottomSlots})
            _slots.insert(_slots.end(), row->begin(), row->end());
    FillConversationTopicsList();
    for (ConversationPicker3Slot* slot : _slots)
        if (slot) slot->Setup(_numberOfShuffles);

    // The hint buttons, chains and titles start hidden. FinishRoutine brings back the buttons and
    // chains once the slots have settled.
    if (UICheatButton* hint = CheatButton()) hint->GetGameObject()->SetActive(false);
    if (auto* bottom = _parts.unlockBottomCheatButton) bottom->GetGameObject()->SetActive(false);
    for (Engine::UI::Image* chain : {_parts.topChainImage, _parts.bottomChainImage})
        if (chain) chain->GetGameObject()->SetActive(false);
    if (_parts.belvyMessageTitle) _parts.belvyMessageTitle->GetGameObject()->SetActive(false);
    if (_parts.belvyMessageMultilineTitle) _parts.belvyMessageMultilineTitle->GetGameObject()->SetActive(false);
    // Hiding the buttons is not enough, as the alternate cheat input calls TryUnlockBottomRowCheat
    // directly. FinishRoutine allows cheats again as its last step.
    SetCanCheatInner(false);
    _isTopRowUnlocked = _isBottomRowUnlocked = false;

    if (ConversationPicker2Lever* lever = _parts.lever) {
        // Clearing first keeps a repeated Setup from adding a second listener, which would start
        // two shuffles for one pull. It also drops listeners added by others.
        lever->OnLeverPulled.RemoveAllListeners();
        lever->OnLeverPulled.AddListener([this] { OnLeverPulled(); });
        lever->Show(false);
    }
    SetupLightsList(_lightsLeftList, _parts.lightsLeftParent);
    SetupLightsList(_lightsRightList, _parts.lightsRightParent);
    // The tag shows what a purchase takes: the hint cost.
    if (auto* bottom = _parts.unlockBottomCheatButton)
        bottom->Setup(
            CheatCost(), [this] { TryUnlockBottomRowCheat(); }, false);
}

// Collects the images once; later calls only turn the known lamps off. Each lamp's image sits on
// its first child, and lamps without one are skipped, so the list holds no null and the pattern
// routines use its entries unchecked.
void ConversationPicker3MiniGame::SetupLightsList(std::vector<Engine::UI::Image*>& list, Engine::GameObject* parent) {
    if (!list.empty() || !parent) {
        TurnOffAllLights(list);
        return;
    }
    Engine::Transform& column = parent->GetTransform();
    for (int i = 0; i < column.ChildCount(); ++i) {
        Engine::Transform* lamp = column.GetChild(i);
        if (!lamp || lamp->ChildCount() == 0) continue;
        auto* image = lamp->GetChild(0)->GetGameObject()->GetComponent<Engine::UI::Image>();
        if (!image) continue;
        image->SetEnabled(false);
        list.push_back(image);
    }
}

void ConversationPicker3MiniGame::TurnOffAllLights(std::vector<Engine::UI::Image*>& list) { SetLampsOn(list, false); }

// Stops the two pattern routines but leaves the lamps as they were, so callers that want them dark
// turn them off afterwards. The blinking in _blink is separate and is not stopped here.
void ConversationPicker3MiniGame::StopLamps() {
    StopRoutine(_leftLamps);
    StopRoutine(_rightLamps);
    _leftLamps = {};
    _rightLamps = {};
}

// The old pattern always ends first, or two routines would switch the same lamps. On an inactive
// object no new one starts.
void ConversationPicker3MiniGame::StartLampPattern(Pattern pattern) {
    StopLamps();
    if (!IsActiveAndEnabled()) return;
    if (pattern == Pattern::Trail) {
        _leftLamps = StartRoutine(TrailRoutine(&_lightsLeftList));
        _rightLamps = StartRoutine(TrailRoutine(&_lightsRightList));
    } else {
        _leftLamps = StartRoutine(AlternatingRoutine(&_lightsLeftList));
        _rightLamps = StartRoutine(AlternatingRoutine(&_lightsRightList));
    }
}

// Three lit lamps, two apart, move one step every 0.4 s until the routine is stopped. With ten
// lamps, 0, 2 and 4 become 1, 3 and 5, and after lamp 9 comes lamp 0.
Engine::Routine ConversationPicker3MiniGame::TrailRoutine(std::vector<Engine::UI::Image*>* lights) {
    const int count = static_cast<int>(lights->size());
    // An empty column must leave here, since the modulo below would divide by zero.
    if (count == 0) co_return;
    int lit[3] = {0 % count, 2 % count, 4 % count};
    auto set = [&](bool on) {
        for (int index : lit) (*lights)[static_cast<std::size_t>(index)]->SetEnabled(on);
    };
    set(true);
    while (true) {
        co_await Engine::Wait::Seconds(0.4);
        set(false);
        // The old lamps were turned off before the indices move; afterwards nothing would remember
        // which ones were lit.
        for (int& index : lit) index = (index + 1) % count;
        set(true);
    }
}

// Lights every second lamp and swaps the halves each 0.25 s: 0, 2, 4 and so on, then 1, 3, 5. It
// runs until it is stopped.
Engine::Routine ConversationPicker3MiniGame::AlternatingRoutine(std::vector<Engine::UI::Image*>* lights) {
    bool even = true;
    auto apply = [&] {
        for (std::size_t i = 0; i < lights->size(); ++i) (*lights)[i]->SetEnabled((i % 2 == 0) == even);
    };
    TurnOffAllLights(*lights);
    apply();
    while (true) {
        co_await Engine::Wait::Seconds(0.25);
        even = !even;
        apply();
    }
}

// Switches both columns together. The first change comes after one interval and turns the lamps
// on, so at 0.4 s a full on and off cycle takes 0.8 s.
Engine::Routine ConversationPicker3MiniGame::BlinkRoutine(float interval) {
    bool on = false;
    while (true) {
        co_await Engine::Wait::Seconds(interval);
        on = !on;
        SetLampsOn(_lightsLeftList, on);
        SetLampsOn(_lightsRightList, on);
    }
}

void ConversationPicker3MiniGame::Show(bool animate) {
    MiniGameObject::Show(animate);
    if (_parts.lever) _parts.lever->Show(false);
    StartLampPattern(Pattern::Trail);
    // Clears the types of the last round; the slots get new ones as they flip after a pull.
    for (ConversationPicker3Slot* slot : _slots)
        if (slot) slot->SetType(ConversationType::Unknown);
    OneShotAudio::Event("LoveHandleAppearSFX")();
    TweenMachineAndLever();
}

// Slides the machine and the lever up into place, and keeps the lever locked until it has arrived.
void ConversationPicker3MiniGame::TweenMachineAndLever() {
    ConversationPicker2Lever* lever = _parts.lever;
    if (lever) lever->SetInteractable(false);
    auto drop = [](Engine::GameObject* object, float seconds) -> Engine::TweenPtr {
        if (!object) return nullptr;

        Engine::Tweens::Kill(object);
        // The current position is the resting place. An object at y 50 starts at 50 - IntroDrop
        // and is tweened back to 50, with a slight overshoot from OutBack.
        Platform::Vector3 at = object->GetTransform().LocalPosition();
        object->GetTransform().SetLocalPosition({at.x, at.y - IntroDrop, at.z});
        Engine::TweenPtr tween = Engine::ObjectTweens::MoveLocalY(object, at.y, seconds);
        tween->SetEase(Engine::Ease::OutBack);
        return tween;
    };
    drop(_parts.topicPickerTransform ? _parts.topicPickerTransform->GetGameObject() : nullptr, 0.75f);
    // The lever takes 1 s against the machine's 0.75 s, so the end of its tween means that both
    // have landed.
    Engine::TweenPtr leverTween = drop(lever ? lever->GetGameObject() : nullptr, 1.0f);
    // The tween may finish after the game object is gone, so the callback holds a reference it can
    // test instead of a plain this.
    Engine::ObjectRef<ConversationPicker3MiniGame> self(this);
    auto arrived = [self] {
        ConversationPicker3MiniGame* game = self.Get();
        if (!game) return;
        if (auto* title = game->_parts.belvyMessageMultilineTitle)
            title->Show(Model::GameText::GetString("#belvygame01"), Model::GameText::GetString("#belvygame01a"));
        if (game->_parts.lever) game->_parts.lever->SetInteractable(true);
    };
    // Without a lever there is no tween to wait for, and the title is shown at once.
    if (leverTween)
        leverTween->OnComplete(arrived);
    else
        arrived();
}

void ConversationPicker3MiniGame::SubscribeInput() {
    MiniGameObject::SubscribeInput();
    InputRoot* root = InputRoot::Current();
    InputReader* reader = root ? root->GetInputReader() : nullptr;
    if (!reader) return;
    // Every primary tap is passed on with its position, and the lever decides what to do with it.
    _tapInput = reader->OnPrimaryTap.Subscribe([this](Platform::Vector2 position) {
        if (_parts.lever) _parts.lever->HandlePrimaryTap(position);
    });
    // Takes the same path as the bottom row's button, so the checks and the price are the same.
    _cheatAltInput = reader->OnCheatAlt.Subscribe([this] { TryUnlockBottomRowCheat(); });
}

void ConversationPicker3MiniGame::UnsubscribeInput() {
    MiniGameObject::UnsubscribeInput();
    _tapInput.Reset();
    _cheatAltInput.Reset();
}

// Ends the waiting state and deals new grids. The deal must come before ShuffleRoutine, because
// the slots read their types from those grids while they flip.
void ConversationPicker3MiniGame::OnLeverPulled() {
    if (_parts.belvyMessageMultilineTitle && _parts.belvyMessageMultilineTitle->GetGameObject()->ActiveSelf())
        _parts.belvyMessageMultilineTitle->Hide(true);
    StopLamps();
    TurnOffAllLights(_lightsLeftList);
    TurnOffAllLights(_lightsRightList);
    FillConversationTopicsList();
    OneShotAudio::Event("LoveHandleSpinningPanelsStartSFX")();
    if (IsActiveAndEnabled()) StartRoutine(ShuffleRoutine());
}

// Times the round from the first flip to the hand-over. The slots start at random moments, so it
// polls for the end instead of waiting a fixed time.
Engine::Routine ConversationPicker3MiniGame::ShuffleRoutine() {
    OneShotAudio::Event("LoveHandleSpinningPanelsMusicalSFX")();
    Engine::SoundHandle loop = Engine::AudioManager::Play(SpinLoopGroup, 1.0f);
    _blink = StartRoutine(BlinkRoutine(0.4f));
    StartRoutine(RandomSlotStartRoutine());
    co_await Engine::Wait::Seconds(0.05);
    // Counts the slots that report the end of their spin; the loop below checks again every 0.05 s
    // until the count reaches the size of _slots.
    auto finished = [this] {
        return std::count_if(_slots.begin(), _slots.end(),
                             [](ConversationPicker3Slot* s) { return s && s->HasFinishedSpinning; });
    };
    while (finished() < static_cast<long>(_slots.size())) co_await Engine::Wait::Seconds(0.05);
    loop.Stop();
    OneShotAudio::Event("LoveHandleSpinningPanelsStopSFX")();
    co_await Engine::Wait::Seconds(0.4);

    // The slow blink has to end before the faster one starts, or both would switch the same lamps
    // and the only handle to the first would be lost.
    StopRoutine(_blink);
    TurnOffAllLights(_lightsLeftList);
    TurnOffAllLights(_lightsRightList);
    OneShotAudio::Event("LoveHandleOptionsFlashSFX")();
    _blink = StartRoutine(BlinkRoutine(0.2f));
    // Three flashes of 0.4 s make 1.2 s. The lamps change every 0.2 s, so they go on and off once
    // in each flash.
    for (int flash = 0; flash < 3; ++flash) {
        for (ConversationPicker3Slot* slot : _parts.middleSlots)
            if (slot) slot->AnimateBackingColor(0.4f);
        OneShotAudio::Event("RewardsHeartAppearSFX")();
        co_await Engine::Wait::Seconds(0.4);
    }
    StopRoutine(_blink);
    TurnOffAllLights(_lightsLeftList);
    TurnOffAllLights(_lightsRightList);
    StartRoutine(FinishRoutine());
}

// Gives each slot its own delay of up to 0.75 s, so that they do not flip in step.
Engine::Routine ConversationPicker3MiniGame::RandomSlotStartRoutine() {
    co_await Engine::Wait::NextFrame();
    Engine::ObjectRef<ConversationPicker3MiniGame> self(this);
    for (ConversationPicker3Slot* slot : _slots) {
        if (!slot) continue;
        const float delay = VXToolbox::RandomToolbox::Range(0.0f, 0.75f, true);
        // Both the delayed start and the flip callback can run after the slot or the game is gone,
        // so each looks its object up again when it runs.
        Engine::ObjectRef<ConversationPicker3Slot> slotRef(slot);
        DelayedCall::AfterSeconds(delay, [self, slotRef] {
            ConversationPicker3Slot* live = slotRef.Get();
            if (!live || !live->IsActiveAndEnabled()) return;
            live->PlaySpinningAnimation([self, slotRef](int flip) {
                if (auto* game = self.Get()) game->ChangeSlotTopic(slotRef.Get(), flip);
            });
        });
    }
}

// Called at each flip to show the slot's type from that flip's grid. With rows of three, the last
// slot of the middle row has index 5, and flip 1 reads entry 5 of grid 1.
void ConversationPicker3MiniGame::ChangeSlotTopic(ConversationPicker3Slot* slot, int shuffleIndex) {
    auto it = std::find(_slots.begin(), _slots.end(), slot);
    // The null test is needed besides the search, because _slots may hold null entries and the
    // search would then find one.
    if (!slot || it == _slots.end()) {
        Platform::Log::Error("Button not found in the list");
        return;
    }
    // A flip beyond the dealt grids leaves the slot's present type in place.
    if (shuffleIndex < 0 || shuffleIndex >= static_cast<int>(_conversationTopicsList.size())) return;
    const auto index = static_cast<std::size_t>(it - _slots.begin());
    slot->SetType(_conversationTopicsList[static_cast<std::size_t>(shuffleIndex)][index]);
}

void ConversationPicker3MiniGame::BounceAppear(Engine::GameObject* object) {
    if (!object) return;
    object->SetActive(true);
    GameTweenLibrary::BounceAppear(object);
}

// The list is taken by value because the routine goes on after its caller has moved on, and a
// reference might not last that long. All slots start together, and the time returned by the last
// one is the wait; an empty row does not wait.
Engine::Routine ConversationPicker3MiniGame::RowToButtons(std::vector<ConversationPicker3Slot*> slots) {
    float wait = 0;
    for (ConversationPicker3Slot* slot : slots)
        if (slot) wait = slot->HideBackingAndShowButton();
    OneShotAudio::Event("GenericHUDAppearSFX")();
    if (wait > 0) co_await Engine::Wait::Seconds(wait);
}

// Moves from spinning to choosing: the chains close over the outer rows, the middle row becomes
// buttons, and only then are the canvas and the cheats opened.
Engine::Routine ConversationPicker3MiniGame::FinishRoutine() {
    if (_parts.lever) _parts.lever->Hide();
    OneShotAudio::Event("LoveHandleChainsAppearSFX")();
    for (Engine::UI::Image* chain : {_parts.topChainImage, _parts.bottomChainImage}) {
        if (!chain) continue;
        Engine::GameObject* object = chain->GetGameObject();
        object->SetActive(true);
        Engine::Color colour = chain->GetColor();
        // The chain starts fully transparent and at scale zero, so it does not show at full size
        // before its tweens begin.
        colour.a = 0;
        chain->SetColor(colour);
        object->GetTransform().SetLocalScale({0, 0, 0});
        Engine::ObjectTweens::Alpha(object, 1, 0.35f);
        Engine::ObjectTweens::Scale(object, {1, 1, 1}, 0.35f)->SetEase(Engine::Ease::InCubic);
    }
    for (auto* row : {&_parts.topSlots, &_parts.bottomSlots})
        for (ConversationPicker3Slot* slot : *row)
            if (slot) slot->PartiallyFadeOutIcons(0.35f);

    if (PersonalityConversationsUnlocked())
        if (IPersonalityTraitPanels* panels = TraitPanels()) {
            panels->Setup();
            panels->MoveOnscreen(true);
            // A narrow screen needs room beside the machine for the panels: 1024x768 gives 1.33
            // and moves it to x -120, while 1920x1080 gives 1.78 and leaves it. The lower bound of
            // 1 on the height avoids a division by zero.
            const float aspect = static_cast<float>(Engine::Screen::Width()) /
                                 static_cast<float>(std::max(1, Engine::Screen::Height()));
            if (aspect < 1.5f && _parts.machineTransform)
                Engine::ObjectTweens::AnchoredX(_parts.machineTransform->GetGameObject(), -120, 1.0f)
                    ->SetEase(Engine::Ease::OutBack);
        }
    // As long as the chain and fade tweens above, so the middle row turns only when they are done.
    co_await Engine::Wait::Seconds(0.35);
    co_await RowToButtons(_parts.middleSlots);

    // Comes after the middle row has turned, so no choice can go through the canvas group while it
    // is still moving.
    if (_parts.gameCanvasGroup) _parts.gameCanvasGroup->interactable = true;
    ShowChooseTopicBelvyMessage();
    StartLampPattern(Pattern::Alternating);
    if (UICheatButton* hint = CheatButton()) BounceAppear(hint->GetGameObject());
    if (auto* bottom = _parts.unlockBottomCheatButton) BounceAppear(bottom->GetGameObject());
    SetCanCheatInner(true);
}

void ConversationPicker3MiniGame::ShowChooseTopicBelvyMessage() {
    if (_parts.belvyMessageTitle) _parts.belvyMessageTitle->Show(Model::GameText::GetString("#belvygame05"));
}

// With the top row open the hint has nothing left to sell, so the request ends before the base
// class sees it.
void ConversationPicker3MiniGame::OnCheat() {
    if (_isTopRowUnlocked) return;
    MiniGameObject::OnCheat();
}

void ConversationPicker3MiniGame::UnlockTopRowCheat() {
    _isTopRowUnlocked = true;
    if (UICheatButton* hint = CheatButton()) hint->GetGameObject()->SetActive(false);
    if (IsActiveAndEnabled()) StartRoutine(OpenRowRoutine(_parts.topSlots, _parts.topChainImage));
}

// Sells the bottom row. All refusals come before or at the payment, so a refused attempt changes
// neither the count nor the row.
void ConversationPicker3MiniGame::TryUnlockBottomRowCheat() {
    if (_isBottomRowUnlocked) return;
    if (!CanCheat()) {
        Platform::Log::Warning(fmt::format("<b>Can't cheat right now!</b> CheatCount: {0}/{1} - CanCheatInner: {2}",
                                           _cheatCount, _timesCanCheat, CanCheatInner() ? "True" : "False"));
        return;
    }
    if (!PlayerCoinsController::TrySpend(CheatCost())) return;
    // Set before the routine starts, so a second tap or the alternate input during the opening
    // returns at the top and is not charged.
    _isBottomRowUnlocked = true;
    ++_cheatCount;
    Platform::Log::Message(fmt::format("<color=red>Cheating with a cost of <b>{0}</b> coins</color>", CheatCost()));
    OneShotAudio::Event("SpendMoneySFX")();
    // With the top row already open the hint button would sell nothing, so it stays away.
    if (UICheatButton* hint = CheatButton()) hint->GetGameObject()->SetActive(CanCheat() && !_isTopRowUnlocked);
    if (auto* bottom = _parts.unlockBottomCheatButton) bottom->GetGameObject()->SetActive(false);
    if (IsActiveAndEnabled()) StartRoutine(OpenRowRoutine(_parts.bottomSlots, _parts.bottomChainImage));
}

// Shared by both outer rows. It locks the canvas while the chain closes up and the slots turn,
// then restores the title and lamps of the choosing state.
Engine::Routine ConversationPicker3MiniGame::OpenRowRoutine(std::vector<ConversationPicker3Slot*> slots,
                                                            Engine::UI::Image* chain) {
    if (_parts.belvyMessageTitle) _parts.belvyMessageTitle->Hide(false);
    if (_parts.gameCanvasGroup) _parts.gameCanvasGroup->interactable = false;
    StopLamps();
    TurnOffAllLights(_lightsLeftList);
    TurnOffAllLights(_lightsRightList);
    constexpr float chainSeconds = 0.25f;
    if (chain) {
        Engine::GameObject* object = chain->GetGameObject();
        // Ends any tween still running on the chain, which would work against the new scale.
        Engine::Tweens::Kill(object);

        Platform::Vector3 scale = object->GetTransform().LocalScale();
        // Only x goes to zero, so the chain narrows to a line while keeping its height.
        Engine::ObjectTweens::Scale(object, {0, scale.y, scale.z}, chainSeconds)->SetEase(Engine::Ease::InBack);
    }
    // The wait applies without a chain image too, so the timing of the row stays the same.
    co_await Engine::Wait::Seconds(chainSeconds);
    co_await RowToButtons(std::move(slots));
    if (_parts.gameCanvasGroup) _parts.gameCanvasGroup->interactable = true;
    ShowChooseTopicBelvyMessage();
    StartLampPattern(Pattern::Alternating);
}

void ConversationPicker3MiniGame::ChooseConversationTopic(ConversationType type) {
    // The method ends by deactivating the object, so a second pick arriving afterwards stops here
    // and the event fires once.
    if (!GetGameObject()->ActiveInHierarchy()) return;
    if (PersonalityConversationsUnlocked())
        if (IPersonalityTraitPanels* panels = TraitPanels()) panels->MoveOffscreen(true);
    OneShotAudio::Event("LoveHandleChooseTopicSFX")();
    // Listeners run while the game is still active and subscribed to input; both end only after
    // they return.
    OnConversationPicked.Invoke(type);
    Platform::Log::Message(
        fmt::format("<b>{0}</b> conversation picked.", Platform::EnumInfo<ConversationType>::ToString(type)));
    UnsubscribeInput();
    GetGameObject()->SetActive(false);
}

} // namespace QOVA
